// Stand-in: BuddyMenuItem, a buddy of the buddy panel, with only what the own shop reads: the
// buddy's id.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"

class BuddyMenuItem : public engine::MenuItem {
public:
    static BuddyMenuItem* create(const std::string& id) {
        auto* item = new BuddyMenuItem();
        item->init();
        item->_id = id;
        item->autorelease();
        return item;
    }
    const std::string& getId() const { return _id; }

private:
    std::string _id;
};
