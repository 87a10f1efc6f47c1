/*
 * Lets the user put together an emblem and returns its three part numbers. The preview holds the
 * current choice: an arrow tap in a chooser calls changeImage, which replaces one number in the
 * preview, and clickComplete reads the result back from it. setFranchise goes the other way and
 * loads an existing emblem into the preview and the choosers.
 */
#include "franchise/FranChiseMarkMakePopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
using franchisepopup::kFrame;
using franchisepopup::kPanel;
using franchisepopup::stretchable;
const Size kTable(587, 623);

}  // namespace

FranChiseMarkMakePopUp* FranChiseMarkMakePopUp::create(const Completed& completed) {
    auto* popup = new FranChiseMarkMakePopUp();
    GCTextDb* texts = GCTextDb::getInstance();
    // The base class's two callbacks stay empty because the result travels through
    // completedCallback. That is set only after init, so code run during init cannot use it.
    if (!popup->init("", texts->getGameCenterText(4), texts->getGameCenterText(20), Callback(), Callback())) {
        delete popup;
        return nullptr;
    }
    popup->completedCallback = completed;
    popup->autorelease();
    return popup;
}

void FranChiseMarkMakePopUp::setImage(const std::string&, const std::string& caption1,
                                      const std::string& caption2) {
    background = franchisepopup::addFrame(this, GCTextDb::getInstance()->getGameCenterText(208));

    // The panel under the tab strip: preview on the left, the three choosers on the right.
    engine::Node* panel = franchisepopup::addPanel(background);
    // Starts with part 1 of each kind, matching the number given to the three choosers below; the
    // two must agree until setFranchise changes them together.
    preview = FranChiseMark::create(Size(500, 500), 1, 1, 1);
    preview->setIgnoreAnchorPointForPosition(false);
    preview->setAnchorPoint(Vec2(0.5f, 0.5f));
    preview->setPosition(Vec2(kPanel.width / 4 + 10, kPanel.height / 2 + 40));
    panel->addChild(preview);
    engine::Label* caption =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(213), "fonts/GodoB.ttf", 40);
    GCCommonUtil::setLabelFontDefinition(caption, LabelTypeManager::getInstance()->preset(14));
    caption->setPosition(Vec2(preview->getPosition().x, 50));
    panel->addChild(caption);

    engine::Node* table = stretchable("bg_innertable_light.png", kTable);
    table->setPosition(Vec2(kPanel.width - kTable.width / 2 - 30, kPanel.height / 2));
    panel->addChild(table);
    auto change = [this](int kind, int number) { changeImage(kind, number); };
    middleChooser = FranChiseSubMarkLayer::create(2, 1, change);
    topChooser = FranChiseSubMarkLayer::create(1, 1, change);
    bottomChooser = FranChiseSubMarkLayer::create(3, 1, change);
    FranChiseSubMarkLayer* rows[] = {middleChooser, topChooser, bottomChooser};
    // Each row gets a third of the table, about 207.7, and is centred in it, so the rows stand at
    // y of about 519, 311.5 and 104, from top to bottom.
    const float step = kTable.height / 3;
    for (int i = 0; i < 3; ++i) {
        if (!rows[i]) continue;
        rows[i]->setPosition(Vec2(kTable.width / 2, kTable.height - step * (static_cast<float>(i) + 0.5f)));
        table->addChild(rows[i]);
    }

    franchisepopup::addFooter(background, this, caption1, cccontrol_selector(GCPopUp::clickClose), caption2,
                              cccontrol_selector(FranChiseMarkMakePopUp::clickComplete));
}

FranChiseSubMarkLayer* FranChiseMarkMakePopUp::getChooser(int kind) const {
    return kind == 1 ? topChooser : kind == 2 ? middleChooser : kind == 3 ? bottomChooser : nullptr;
}

// setNumber does not call back, so the preview is redrawn once here and not again by each chooser.
void FranChiseMarkMakePopUp::setFranchise(int bottom, int middle, int top) {
    preview->refreshImage(bottom, middle, top);
    if (bottomChooser) bottomChooser->setNumber(bottom);
    if (middleChooser) middleChooser->setNumber(middle);
    if (topChooser) topChooser->setNumber(top);
}

// The two other numbers are read from the preview and passed back unchanged. With bottom 4, middle
// 2 and top 7, kind 2 and number 3 give 4, 3, 7. An unknown kind changes nothing.
void FranChiseMarkMakePopUp::changeImage(int kind, int number) {
    const int b = preview->getBottomNo();
    const int m = preview->getMidNo();
    const int t = preview->getTopNo();
    if (kind == 2) preview->refreshImage(b, number, t);
    if (kind == 3) preview->refreshImage(number, m, t);
    if (kind == 1) preview->refreshImage(b, m, number);
}

void FranChiseMarkMakePopUp::clickComplete(engine::Ref*, EventType) {
    if (okClickCount > 0) return;
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // Counted before the callback and close, so a further tap returns at the check above and the
    // numbers are delivered once.
    ++okClickCount;
    if (completedCallback)
        completedCallback(preview->getBottomNo(), preview->getMidNo(), preview->getTopNo());
    close();
}
