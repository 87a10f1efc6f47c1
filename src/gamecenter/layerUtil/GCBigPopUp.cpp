#include "gamecenter/layerUtil/GCBigPopUp.h"

#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "game/manager/GameManager.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

bool GCBigPopUp::checkTypedTextLength(const std::string& text) {
    const int shortest = GameManager::getInstance()->getLocaleType() == 2 ? 1 : 2;
    if (utf8Count(text.c_str()) >= shortest) return true;
    gcShowPopUp(GCPopUp::create(GCTextDb::getInstance()->getGameCenterText(33), nullptr));
    return false;
}

void GCBigPopUp::makeBigFrame(bool closeButton) {
    engine::Scale9Sprite* frame = GCCommonUtil::makeBackgroundPopUpImage(
        Size(1314, 1030), GCCommonUtil::gcImageFilePath(11, "bg_tab_popup_big.png"), true);
    background = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    if (!frame) background->setContentSize(Size(1314, 1030));
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(background);
    if (!closeButton) return;
    const Size f = background->getContentSize();
    if (engine::extension::ControlButton* close = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(11, "btn_exit_touch.png"), "",
            LabelTypeManager::getInstance()->preset(1), this, cccontrol_selector(GCPopUp::clickClose))) {
        close->setPosition(Vec2(f.width - 30, f.height - 40));
        background->addChild(close);
    }
}

GCScrollMenu* GCBigPopUp::makeMoreItem(const std::function<void(engine::Ref*)>& callback) {
    engine::MenuItemSprite* more = GCCommonUtil::makeMenuItemLabelSprite(
        GCCommonUtil::gcImageFilePath(13, "btn_rect_small_normal.png"),
        GCCommonUtil::gcImageFilePath(13, "btn_rect_small_touch.png"),
        GCTextDb::getInstance()->getGameCenterText(89), LabelTypeManager::getInstance()->preset(8),
        Size::ZERO, callback);
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setContentSize(Size(1730, 158));
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (more) {
        more->setPosition(Vec2(865, 79));
        menu->addChild(more);
    }
    menu->retain();
    return menu;
}
