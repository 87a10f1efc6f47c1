// The buttons of an object's insert and edit menus: their tags, pictures, slots around the bar and
// when each is made and shown; and the store-all confirmation text of each fixed type.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace objectmenu {

// Button tags, handed unchanged to the object's delegate.
enum Tag {
    kInsertOk = 0,
    kInsertClose = 1,
    kInsertRotate = 2,
    kInsertAll = 3,
    kEditOk = 4,
    kEditClose = 5,
    kEditRotate = 6,
    kEditSell = 7,
    kEditStore = 8,
    kEditStoreAll = 9,
    kEditBuy = 10,
};

enum class Menu { Insert, Edit };

// What the buttons' conditions read of the object and its area.
struct Conditions {
    int directionNum = 1;
    bool batchEnable = false;
    bool keepEnable = false;
    bool sellEnable = false;
    int state = 1;
    int networkingNum = 0;  // the area's objects waiting for a server reply
};

struct Button {
    int tag = 0;
    std::string frame;    // idle picture; the pressed one is frame + "_p.png"
    engine::Vec2 offset;  // from the bar's centre, in the bar's unscaled space
    bool shown = true;
};

// The buttons of a menu in making order; rotate is made only for objects with more than one
// direction, the others are made always and hidden when their condition fails.
std::vector<Button> buttonsFor(Menu menu, const Conditions& conditions);

const char* barFrame();
std::string idleFrame(const Button& button);
std::string pressedFrame(const Button& button);

// The dictionary key of the store-all message for a fixed type; empty outside 1 to 12.
std::string storeAllMessageKey(int fixedType);
const char* storeAllTitleKey();

}  // namespace objectmenu
