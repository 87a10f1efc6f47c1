// Stand-in: ShopEventsBarItem, an offer icon of the shop events bar, with only what the own shop
// reads: the offer's kind.
#pragma once

#include "engine/2d/MenuItem.h"

class ShopEventsBarItem : public engine::MenuItem {
public:
    static ShopEventsBarItem* create(int type) {
        auto* item = new ShopEventsBarItem();
        item->init();
        item->_type = type;
        item->autorelease();
        return item;
    }
    int getType() const { return _type; }

private:
    int _type = 0;
};
