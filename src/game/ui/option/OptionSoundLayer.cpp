/*
 * Builds one panel with a row per sound setting, then keeps the settings and the running music in
 * step with the switches. The init method walks the row table, reads each flag's present value
 * through a ConfigManager getter and gives every switch it builds the row's index as its tag. A
 * tap comes back through menuCallback, which finds the setting by that tag alone, so the row table
 * and the switch cases must stay in the same order. Nothing is saved on closing, since the flag is
 * written during the tap.
 */
#include "game/ui/option/OptionSoundLayer.h"

#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/option/OptionKit.h"

using namespace engine;

namespace {

// A member pointer to the getter lets one loop serve all rows; the matching setter is picked by
// tag in menuCallback.
struct SoundRow {
    const char* textKey;
    bool (ConfigManager::*get)();
};
// The position here is the tag: 0 is handled as music and 1 as effects, so a new row goes last and
// needs its own case.
const SoundRow kRows[] = {
    {"option_sound_bgm", &ConfigManager::isSoundBGM},
    {"option_sound_effect", &ConfigManager::isSoundEffect},
};
constexpr float kPanelBottom = 137;
constexpr float kFirstRowBelowTop = 108, kRowPitch = 138;
constexpr float kLabelInset = 105, kSwitchInset = 90;
constexpr int kTextStyle = 25, kTapSound = 21;
const char* const kGameMusic = "sound/bgm/bgm_game.ogg";

}  // namespace

OptionSoundLayer* OptionSoundLayer::create(const Size& size) {
    return createWithInit<OptionSoundLayer>(size);
}

bool OptionSoundLayer::init(const Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    const Size panel(size.width - 60, size.height - 294);
    // For a 1002 by 768 tab the panel is 942 by 474 with left 30 and top 611, which puts the rows
    // at y 503 and 365.
    const float left = (size.width - panel.width) / 2, top = kPanelBottom + panel.height;
    optionkit::addPanel(this, Rect(left, kPanelBottom, panel.width, panel.height));

    Vector<MenuItem*> switches;
    int tag = 0;
    for (const SoundRow& row : kRows) {
        const float y = top - kFirstRowBelowTop - kRowPitch * static_cast<float>(tag);
        if (Sprite* back = Sprite::createWithSpriteFrameName("option_itemtable.png")) {
            back->setPosition(Vec2(left + panel.width / 2, y));
            addChild(back);
        }
        if (Label* label = optionkit::styledLabel(kTextStyle, DownDic::getInstance()->get(row.textKey))) {
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPosition(Vec2(left + kLabelInset, y));
            addChild(label);
        }
        const bool on = (ConfigManager::getInstance()->*row.get)();
        if (MenuItemToggle* toggle = optionkit::makeSwitch(on, [this](Ref* s) { menuCallback(s); })) {
            toggle->setAnchorPoint(Vec2(1, 0.5f));
            toggle->setPosition(Vec2(left + panel.width - kSwitchInset, y));
            toggle->setTag(tag);
            NamedButton(toggle, "togglebutton_off.png", std::to_string(tag));
            switches.pushBack(toggle);
        }
        // Counted even when a switch could not be made, so later rows keep their tag and their
        // height.
        ++tag;
    }
    toggleMenu = Menu::createWithArray(switches);
    toggleMenu->setPosition(Vec2::ZERO);
    addChild(toggleMenu);
    return true;
}

void OptionSoundLayer::menuCallback(Ref* sender) {
    // Requested before the flag changes, so the tap that turns effects off still asks for its
    // sound under the old setting.
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    const bool on = optionkit::isOn(sender);
    switch (node->getTag()) {
        case 0:
            ConfigManager::getInstance()->setSoundBGM(on);
            // The flag alone does not touch music already playing, so it is started or stopped
            // here as well.
            if (on)
                SoundManager::getInstance()->playMusic(kGameMusic, true);
            else
                SoundManager::getInstance()->stopMusic();
            break;
        case 1:
            ConfigManager::getInstance()->setSoundEffect(on);
            break;
        default:
            break;
    }
}
