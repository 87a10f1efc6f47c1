// The main screen's fold-outs (material panel, game menu, store fan, buddy panel) take and give up
// control one way: the one that opens tells the others through GameManager's control notices; each
// other one folds at once unless pinned, and nobody folds on its own notice. A touch on the shop map
// notifies with the touched area, which folds every unpinned fold-out.
#pragma once

#include <functional>
#include <vector>

#include "engine/Types.h"
#include "game/manager/GameManager.h"

namespace engine {
class Menu;
class MenuItemToggle;
class Node;
class Ref;
}  // namespace engine

// A fold-out's link to the control notices, held as a member by a class that is itself the
// IControlObserver: attached while the link lives.
class FoldOutControl {
public:
    // `self` is the node this fold-out notifies with.
    FoldOutControl(IControlObserver* observer, engine::Node* self);
    ~FoldOutControl();
    FoldOutControl(const FoldOutControl&) = delete;
    FoldOutControl& operator=(const FoldOutControl&) = delete;

    // Tells every other fold-out to fold.
    void takeControl() const;
    // Whether a notice sent with `control` folds this fold-out: not pinned, and not sent by itself
    // or by one of its own nodes.
    bool foldsOn(const engine::Node* control, bool pinned = false) const;
    // A node whose notices count as this fold-out's own (a list that reports its scrolling).
    void addOwnNode(const engine::Node* node);
    engine::Node* getSelf() const { return _self; }

private:
    IControlObserver* _observer;
    engine::Node* _self;
    std::vector<const engine::Node*> _own;
};

// The three-state switch of the material panel and the store fan: a toggle of three frames whose tap
// advances folded (0) → open (1) → pinned (2) → folded. Opening clears the pin; only the pinned state
// survives control notices. The owner shows and hides what folds out, and adds the switch's menu
// where it wants it.
class FoldOutSwitch {
public:
    enum State { Folded = 0, Open = 1, Pinned = 2 };
    struct Hooks {
        std::function<void()> show;         // after the switch opened
        std::function<void()> hide;         // after the switch folded
        std::function<void(int)> afterTap;  // after a tap was handled, with the new index; may be empty
    };

    FoldOutSwitch() = default;
    ~FoldOutSwitch();
    FoldOutSwitch(const FoldOutSwitch&) = delete;
    FoldOutSwitch& operator=(const FoldOutSwitch&) = delete;

    // frames: index 0 folded, 1 open, 2 pinned. The menu holding the toggle stands at `folded`.
    // A missing frame is logged and shows nothing. False only when built already.
    bool init(const FoldOutControl* control, const char* const frames[3], const engine::Vec2& folded,
              const engine::Vec2& open, Hooks hooks);
    bool isBuilt() const { return _toggle != nullptr; }

    // Only while built and not open: open, unpinned, index 1, menu at the open position, then show.
    void expand();
    // Only while open: folded, unpinned, index 0, menu at the folded position, then hide.
    void fold();
    // Only while built: pinned, index 2; what is shown stays as it is.
    void pin();
    // The folded state as fold leaves it, without calling hide (for an owner that rebuilds).
    void reset();

    // The toggle's callback (the toggle has advanced already): takes control, then opens, pins or
    // folds by the new index, plays sound 24 and calls afterTap.
    void onTap(engine::Ref* sender);
    // A control notice: folds unless pinned or sent by the owner.
    void onControl(const engine::Node* control);

    bool isOpen() const { return _open; }
    bool isPinned() const { return _pinned; }
    engine::Menu* getMenu() const { return _menu; }
    engine::MenuItemToggle* getToggle() const { return _toggle; }

private:
    const FoldOutControl* _control = nullptr;
    engine::Menu* _menu = nullptr;  // retained
    engine::MenuItemToggle* _toggle = nullptr;
    engine::Vec2 _foldedPosition;
    engine::Vec2 _openPosition;
    Hooks _hooks;
    bool _pinned = false;
    bool _open = false;
};
