// Stand-in: BonusEventsBarItem, a bonus event icon of the bonus events bar, with only what the own
// shop reads: the address of the event's description page.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"

class BonusEventsBarItem : public engine::MenuItem {
public:
    static BonusEventsBarItem* create(const std::string& url) {
        auto* item = new BonusEventsBarItem();
        item->init();
        item->_url = url;
        item->autorelease();
        return item;
    }
    const std::string& getUrl() const { return _url; }

private:
    std::string _url;
};
