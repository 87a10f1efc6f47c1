/*
 * Assembles the frame and the captioned widgets of a popup from pictures of the franchise folder.
 * addFrame comes first, since the node it returns is the one addCloseButton measures and adds its
 * button to. Labels and other buttons are handed back without a parent, so the caller has to place
 * and add them. Nothing is kept between calls.
 */
#include "franchise/FranChiseChatFrame.h"

#include <algorithm>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

namespace franchisechat {

using engine::Size;
using engine::Vec2;

engine::Node* addFrame(engine::Node* popup, const Size& size) {
    engine::Node* background = franchisepopup::addBackground(popup, size);
    engine::Node* strip = franchisepopup::stretchable("bg_tab_popup_big.png", Size(size.width, kStrip));
    // Half a strip below the top: for a height of 1000 the centre is at 935.5 and the strip covers
    // 871 to 1000.
    strip->setPosition(Vec2(size.width / 2, size.height - kStrip / 2));
    background->addChild(strip);
    return background;
}

void addCloseButton(engine::Node* frame, engine::Ref* target, engine::extension::Control::Handler close) {
    engine::extension::ControlButton* button = makeButton("btn_exit_normal.png", "", target, close);
    if (!button) return;
    const Size f = frame->getContentSize();
    button->setPosition(Vec2(f.width - 30, f.height - 40));
    // Order 2 draws the button above the strip, which was added with the default order.
    frame->addChild(button, 2);
}

engine::Label* makeLabel(const std::string& caption, int preset, engine::TextHAlignment align, float width) {
    engine::Label* label =
        engine::Label::createWithTTF(caption, "fonts/GodoB.ttf", 48, Size(width, 0), align);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    return label;
}

engine::extension::ControlButton* makeButton(const char* file, const std::string& caption,
                                             engine::Ref* target,
                                             engine::extension::Control::Handler handler) {
    const std::string path = GCCommonUtil::gcImageFilePath(17, file);
    // The caption shrinks into the picture less a small margin, so small buttons keep it readable.
    engine::Sprite* picture = engine::Sprite::create(path);
    // A missing picture counts as size zero, and the floor at 0 below then keeps the caption box
    // from going negative. A 300 by 100 picture leaves 276 by 88.
    const Size size = picture ? picture->getContentSize() : Size::ZERO;
    return GCCommonUtil::makeControlButtonLabelSprite(
        path, caption, LabelTypeManager::getInstance()->preset(1),
        Size(std::max(0.0f, size.width - 24), std::max(0.0f, size.height - 12)), target, handler);
}

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

}  // namespace franchisechat
