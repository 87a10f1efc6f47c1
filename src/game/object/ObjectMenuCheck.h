// The confirmations the cook station and the keep put before selling or storing: the muted-or-not
// sell warnings and the edit-menu item held while a question is open.
#pragma once

#include <functional>
#include <memory>

#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
class Node;
}

namespace objmenu {

// The edit-menu choices that sell or store the object: sell 7, store 8, store all 9.
inline bool isSellOrStore(int tag) {
    return tag == 7 || tag == 8 || tag == 9;
}

// Adds the popup to the running scene; false (nothing added) without popup or scene.
bool addToRunningScene(engine::Node* popup);

// The menu item of an edit-menu choice kept while its question is open (retained, so a closed menu
// cannot leave it dangling).
class HeldSender {
public:
    HeldSender() = default;
    HeldSender(const HeldSender&) = delete;
    HeldSender& operator=(const HeldSender&) = delete;
    ~HeldSender() { hold(nullptr); }
    void hold(engine::Node* sender);
    engine::Node* get() const { return _sender; }
    // Hands the held item to `fn` once and forgets it; nothing without one.
    template <class F>
    void runOnce(F fn) {
        engine::Node* sender = _sender;
        if (!sender) return;
        _sender = nullptr;
        fn(sender);
        sender->release();
    }

private:
    engine::Node* _sender = nullptr;
};

// A callback that keeps `object` alive until it is destroyed and calls `fn(object, sender)`.
template <class T>
engine::ccMenuCallback bind(T* object, void (T::*fn)(engine::Ref*)) {
    object->retain();
    std::shared_ptr<T> keep(object, [](T* o) { o->release(); });
    return [keep, fn](engine::Ref* sender) { ((*keep).*fn)(sender); };
}

// Puts the warning `Popup` before the sale `sender` chose, holding the choice until its yes runs
// `yes` on `object`. True while the question is open, and when the warning could not be built (no
// consent: nothing is sold); false when the player muted it, so the caller goes on at once.
template <class Popup, class T>
bool warnBeforeSale(T* object, HeldSender& held, engine::Node* sender, void (T::*yes)(engine::Ref*)) {
    if (Popup::IsNotSeeAgain()) return false;
    held.hold(sender);
    if (addToRunningScene(Popup::create(bind(object, yes)))) return true;
    held.hold(nullptr);
    engine::log("%s: no sell warning could be shown; nothing is sold", __func__);
    return true;
}

}  // namespace objmenu
