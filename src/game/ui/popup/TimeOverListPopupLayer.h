// The list at login of the costumes and backgrounds whose time ran out while the player was away:
// one card per unit (name and icon) on the card row, closed by the frame's close button or the back key.
#pragma once

#include <vector>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

// One expired time-limited unit: kind 12 costume, 11 background, 7 object; expiry in device time.
struct TimeOverInfo {
    int kind;
    int objectNo;
    long time;
};

// One expired unit: its name and icon.
class TimeOverListListItem : public engine::MenuItemSprite {
public:
    static TimeOverListListItem* create(int type, int no, long endTime);
    using engine::MenuItemSprite::init;
    virtual bool init(int type, int no, long endTime);
};

class TimeOverListPopupLayer : public PopupLayer {
public:
    static TimeOverListPopupLayer* create(const std::vector<TimeOverInfo>& list);

    using PopupLayer::init;
    virtual bool init(std::vector<TimeOverInfo> list);

    // The units shown, in card order.
    const std::vector<TimeOverInfo>& getList() const { return _list; }
    const engine::Vector<engine::MenuItem*>& getCards() const { return _cards; }

private:
    std::vector<TimeOverInfo> _list;
    engine::Vector<engine::MenuItem*> _cards;
};
