/*
 * Gives the pickers their common frame and their single answer. A derived picker calls makeFrame
 * from its setImage, adds its options to the returned node, and passes the tapped value to choose,
 * which calls the opener and closes the popup.
 */
#include "franchise/FranChiseSignPicker.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

void FranChiseSignPicker::choose(int value) {
    if (okClickCount > 0) return;
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // Raised before the callback runs, so a second choice made from within it is already refused.
    ++okClickCount;
    if (selectedCallback) selectedCallback(value);
    close();
}

engine::Node* FranChiseSignPicker::makeFrame(float width, float height, int titleText) {
    const Size size(width, height);
    background = franchisepopup::addBackground(this, size);

    // Without its picture only the bar is left out; the title and the rest of the frame are still
    // built.
    if (engine::Scale9Sprite* bar =
            engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(17, "bg_tab_popup_small.png"))) {
        bar->setContentSize(Size(width, 129));
        bar->setAnchorPoint(Vec2(0.5f, 1));
        bar->setPosition(Vec2(width / 2, height));
        background->addChild(bar);
    }
    engine::Label* title = engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(titleText),
                                                        "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(1));
    // Centres the title in the 129-high bar. The 2.0f matters: integer division would give 64
    // instead of 64.5.
    title->setPosition(Vec2(width / 2, height - 129 / 2.0f));
    background->addChild(title, 1);
    if (engine::Node* exit = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_exit_normal.png"), "",
            LabelTypeManager::getInstance()->preset(1), this, cccontrol_selector(GCPopUp::clickClose))) {
        exit->setPosition(Vec2(width - 30, height - 40));
        background->addChild(exit, 2);
    }
    return background;
}
