/*
 * Assembles the shared popup frame as children of one background node. `addFrame` centres that
 * background in the popup and returns it, and `addPanel` and `addFooter` then take it as their
 * parent. Those two place things by `kFrame` and `kPanelTop`, not by the background's real size,
 * so their positions fit a frame of the default size.
 */
#include "franchise/FranChisePopUpFrame.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace franchisepopup {

using engine::Size;
using engine::Vec2;

engine::Node* stretchable(const char* file, const Size& size) {
    engine::Scale9Sprite* s = engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(17, file));
    // The plain node keeps callers free of null checks, and the size and anchor set below apply to
    // either kind.
    engine::Node* node = s ? static_cast<engine::Node*>(s) : engine::Node::create();
    node->setContentSize(size);
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    return node;
}

engine::Node* addBackground(engine::Node* popup, const Size& size) {
    engine::Scale9Sprite* image = GCCommonUtil::makeBackgroundPopUpImage(size, "", false);
    engine::Node* background = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    background->setContentSize(size);
    background->setIgnoreAnchorPointForPosition(false);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The centre is worked out once, so the popup must have its final size before this call.
    const Size mine = popup->getContentSize();
    background->setPosition(Vec2(mine.width / 2, mine.height / 2));
    popup->addChild(background);
    return background;
}

engine::Node* addFrame(engine::Node* popup, const std::string& titleText, const Size& size) {
    engine::Node* background = addBackground(popup, size);
    engine::Node* tab = stretchable("bg_tab_popup_big.png", Size(size.width, kTab));
    // Flush with the top edge: in a frame 1025 high the strip's centre is at 1025 - 64.5 = 960.5.
    tab->setPosition(Vec2(size.width / 2, size.height - kTab / 2));
    background->addChild(tab);
    engine::Label* title = engine::Label::createWithTTF(titleText, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(1));
    title->setPosition(tab->getPosition());
    // The higher order draws the title over the strip.
    background->addChild(title, 1);
    return background;
}

engine::Node* addPanel(engine::Node* background) {
    engine::Node* panel = stretchable("bg_user9.png", kPanel);
    // The top edge is at 1025 - 129 - 20 = 876, so the centre lies at 526.5 and the bottom edge at
    // 177. The footer's line follows 20 lower, at 157.
    panel->setPosition(Vec2(kFrame.width / 2, kPanelTop - kPanel.height / 2));
    background->addChild(panel);
    return panel;
}

void addFooter(engine::Node* background, engine::Ref* target, const std::string& cancelCaption,
               engine::extension::Control::Handler cancel, const std::string& confirmCaption,
               engine::extension::Control::Handler confirm) {
    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "bg_dashline_popup_big.png"))) {
        line->setPosition(Vec2(kFrame.width / 2, kPanelTop - kPanel.height - 20));
        background->addChild(line);
    }
    // The captions are held by reference, which works because the table is used only within this
    // call. The buttons stand 260 to each side of the middle, at 397.5 and 917.5.
    const struct {
        const std::string& caption;
        engine::extension::Control::Handler handler;
        float x;
    } buttons[] = {
        {cancelCaption, cancel, kFrame.width / 2 - 260},
        {confirmCaption, confirm, kFrame.width / 2 + 260},
    };
    for (const auto& b : buttons) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_basic_normal.png"), b.caption,
            LabelTypeManager::getInstance()->preset(1), target, b.handler);
        // A button that could not be made is left out, and the other keeps its place.
        if (!button) continue;
        button->setPosition(Vec2(b.x, 84));
        background->addChild(button);
    }
}

}  // namespace franchisepopup
