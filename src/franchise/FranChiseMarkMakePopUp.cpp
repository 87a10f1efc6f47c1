#include "franchise/FranChiseMarkMakePopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMark.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const Size kFrame(1315, 1025);
const Size kPanel(1249, 699);
const Size kTable(587, 623);
const float kTabHeight = 129;

engine::Node* stretchable(const char* file, const Size& size) {
    engine::Scale9Sprite* s = engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(17, file));
    engine::Node* node = s ? static_cast<engine::Node*>(s) : engine::Node::create();
    node->setContentSize(size);
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    return node;
}
}  // namespace

FranChiseMarkMakePopUp* FranChiseMarkMakePopUp::create(const Completed& completed) {
    auto* popup = new FranChiseMarkMakePopUp();
    GCTextDb* texts = GCTextDb::getInstance();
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
    engine::Scale9Sprite* image = GCCommonUtil::makeBackgroundPopUpImage(kFrame, "", false);
    background = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    background->setContentSize(kFrame);
    background->setIgnoreAnchorPointForPosition(false);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size mine = getContentSize();
    background->setPosition(Vec2(mine.width / 2, mine.height / 2));
    addChild(background);

    engine::Node* tab = stretchable("bg_tab_popup_big.png", Size(kFrame.width, kTabHeight));
    tab->setPosition(Vec2(kFrame.width / 2, kFrame.height - kTabHeight / 2));
    background->addChild(tab);
    engine::Label* title =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(208), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(1));
    title->setPosition(Vec2(kFrame.width / 2, kFrame.height - kTabHeight / 2));
    background->addChild(title, 1);

    // The panel under the tab strip: preview on the left, the three choosers on the right.
    engine::Node* panel = stretchable("bg_user9.png", kPanel);
    const float panelTop = kFrame.height - kTabHeight - 20;
    panel->setPosition(Vec2(kFrame.width / 2, panelTop - kPanel.height / 2));
    background->addChild(panel);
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
    const float step = kTable.height / 3;
    for (int i = 0; i < 3; ++i) {
        if (!rows[i]) continue;
        rows[i]->setPosition(Vec2(kTable.width / 2, kTable.height - step * (static_cast<float>(i) + 0.5f)));
        table->addChild(rows[i]);
    }

    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "bg_dashline_popup_big.png"))) {
        line->setPosition(Vec2(kFrame.width / 2, panelTop - kPanel.height - 20));
        background->addChild(line);
    }
    const struct {
        const std::string& caption;
        engine::extension::Control::Handler handler;
        float x;
    } buttons[] = {
        {caption1, cccontrol_selector(GCPopUp::clickClose), kFrame.width / 2 - 260},
        {caption2, cccontrol_selector(FranChiseMarkMakePopUp::clickComplete), kFrame.width / 2 + 260},
    };
    for (const auto& b : buttons) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_basic_normal.png"), b.caption,
            LabelTypeManager::getInstance()->preset(1), this, b.handler);
        if (!button) continue;
        button->setPosition(Vec2(b.x, 84));
        background->addChild(button);
    }
}

FranChiseSubMarkLayer* FranChiseMarkMakePopUp::getChooser(int kind) const {
    return kind == 1 ? topChooser : kind == 2 ? middleChooser : kind == 3 ? bottomChooser : nullptr;
}

void FranChiseMarkMakePopUp::setFranchise(int bottom, int middle, int top) {
    preview->refreshImage(bottom, middle, top);
    if (bottomChooser) bottomChooser->setNumber(bottom);
    if (middleChooser) middleChooser->setNumber(middle);
    if (topChooser) topChooser->setNumber(top);
}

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
    ++okClickCount;
    if (completedCallback)
        completedCallback(preview->getBottomNo(), preview->getMidNo(), preview->getTopNo());
    close();
}
