// The insert and edit menus of a held object, its run and buy colouring and the confirmations of
// selling and storing all. The object's menu operations hand their work to these.
#pragma once

#include <functional>

#include "engine/2d/MenuItem.h"

class FixedObject;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class ObjectMenu {
public:
    ObjectMenu() = delete;

    // Opens the insert menu: close, rotate (objects that turn), ok, and all (batch placement, shown
    // only while nothing of the area waits for the server). The tutorial flags put an arrow beside
    // ok (pointing left) or close (pointing right).
    static void showInsertMenu(FixedObject* object, int networkingNum, bool focusOk, bool focusCancel);
    // Opens the edit menu: close, store, sell, store all, rotate, ok and buy.
    static void showEditMenu(FixedObject* object, int networkingNum);
    // Closes whichever menu is open.
    static void hideMenu(FixedObject* object);
    static engine::Sprite* getMenuBar(FixedObject* object);
    static engine::Node* getMenuNode(FixedObject* object);

    // A button's tag: 7 opens the sell window, 9 asks before storing all (fixed types 1 to 12), any
    // other tag goes to the object's delegate.
    static void menuCallback(FixedObject* object, engine::Ref* sender);
    static void sellCallback(FixedObject* object);
    static void storeAllCallback(FixedObject* object);

    // White when true, grey when false, every call.
    static void colourRun(FixedObject* object, bool enabled);
    // White when true, red when false.
    static void colourBuy(FixedObject* object, bool enabled);

    // The sell window of a placed object (object number, end time, the sell confirmation), added to
    // the running scene: ObjectSellLayerArea unless another maker is set (null puts it back).
    using SellWindowMaker =
        std::function<engine::Node*(int objectNo, long endTime, const engine::ccMenuCallback&)>;
    static void setSellWindowMaker(const SellWindowMaker& maker);

private:
    // The open menu as the object keeps it (null, null when closed).
    static void keepOpen(FixedObject* object, engine::Sprite* bar, engine::Node* holder);
};
