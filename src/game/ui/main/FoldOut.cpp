/*
 * Folds an open menu away when another control is used, unless it is pinned. A control announces
 * its use through GameManager; a switch told of it through onControl asks foldsOn whether to fold.
 * The switch is a three-state toggle in a menu it holds itself, and it calls its owner's hooks to
 * show and hide the content. Taps and notifications end in expand, pin or fold, which keep the
 * flags, the toggle's picture and the menu's position in step.
 */
#include "game/ui/main/FoldOut.h"

#include <algorithm>

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {
constexpr int kSwitchSound = 24;
}  // namespace

FoldOutControl::FoldOutControl(IControlObserver* observer, Node* self) : _observer(observer), _self(self) {
    GameManager::getInstance()->attachControl(_observer);
}

// A subject already destroyed is not made again just to detach from it (the bars do the same).
FoldOutControl::~FoldOutControl() {
    if (GameManager::hasInstance()) GameManager::getInstance()->detachControl(_observer);
}

void FoldOutControl::takeControl() const {
    GameManager::getInstance()->notifyControl(_self);
}

bool FoldOutControl::foldsOn(const Node* control, bool pinned) const {
    if (pinned || control == _self) return false;
    return std::find(_own.begin(), _own.end(), control) == _own.end();
}

// Only the address is kept, for foldsOn to compare; the node isn't retained.
void FoldOutControl::addOwnNode(const Node* node) {
    if (node) _own.push_back(node);
}

FoldOutSwitch::~FoldOutSwitch() {
    if (_menu) _menu->release();
}

bool FoldOutSwitch::init(const FoldOutControl* control, const char* const frames[3], const Vec2& folded,
                         const Vec2& open, Hooks hooks) {
    if (_toggle) return false;
    Vector<MenuItem*> items;
    for (int i = 0; i < 3; ++i) {
        // A missing frame leaves an empty state picture rather than no switch; the log names it.
        Sprite* sprite = Sprite::createWithSpriteFrameName(frames[i]);
        GAME_ASSERT(sprite, "fold-out switch frame missing");
        MenuItemSprite* item = MenuItemSprite::create(sprite ? sprite : Sprite::create(), nullptr);
        if (!item) return false;
        items.pushBack(item);
    }
    MenuItemToggle* toggle = NamedButton(
        MenuItemToggle::createWithCallback([this](Ref* sender) { onTap(sender); }, items), frames[0]);
    Menu* menu = toggle ? Menu::createWithItem(toggle) : nullptr;
    if (!menu) return false;
    // Set only once everything is built, so after a failed init _toggle is still null and the
    // other methods do nothing.
    _control = control;
    _toggle = toggle;
    _menu = menu;
    _menu->retain();
    _foldedPosition = folded;
    _openPosition = open;
    _hooks = std::move(hooks);
    _menu->setPosition(_foldedPosition);
    return true;
}

void FoldOutSwitch::expand() {
    if (!_toggle || _open) return;
    // Opening clears the pin, so a caller restoring a pinned state must call expand first and pin
    // second.
    _open = true;
    _pinned = false;
    _toggle->setSelectedIndex(Open);
    _menu->setPosition(_openPosition);
    if (_hooks.show) _hooks.show();
}

void FoldOutSwitch::fold() {
    if (!_toggle || !_open) return;
    reset();
    if (_hooks.hide) _hooks.hide();
}

void FoldOutSwitch::pin() {
    if (!_toggle) return;
    _pinned = true;
    _toggle->setSelectedIndex(Pinned);
}

// Unlike fold, runs no hook and acts even when already folded.
void FoldOutSwitch::reset() {
    if (!_toggle) return;
    _open = false;
    _pinned = false;
    _toggle->setSelectedIndex(Folded);
    _menu->setPosition(_foldedPosition);
}

void FoldOutSwitch::onTap(Ref*) {
    if (!_toggle) return;
    // The index at this point names the state to enter, not the one left. It is read before
    // takeControl, so nothing the notified observers do can change the choice.
    const int index = static_cast<int>(_toggle->getSelectedIndex());
    if (_control) _control->takeControl();
    switch (index) {
        case Open:
            expand();
            break;
        case Pinned:
            pin();
            break;
        default:
            fold();
            break;
    }
    SoundManager::getInstance()->playSoundByNo(kSwitchSound, false);
    if (_hooks.afterTap) _hooks.afterTap(index);
}

void FoldOutSwitch::onControl(const Node* control) {
    if (_control && !_control->foldsOn(control, _pinned)) return;
    // Without a FoldOutControl there are no own nodes to spare, so any control folds an unpinned
    // switch.
    if (!_control && _pinned) return;
    fold();
}
