// A shop offer of the own shop's shop-offer bar: the offer's icon by type on the edition's
// background, counting down to the offer's end when it has one.
#pragma once

#include "game/ui/main/EventsBar.h"

class ShopEventsBarItem : public EventsBarItem {
public:
    // An end time of 0 counts nothing down; a type without an icon shows the bare background.
    static ShopEventsBarItem* create(int type, long endTime, const engine::ccMenuCallback& callback);
    virtual int getType() const { return _type; }
    virtual long getEndTime() const { return _endTime; }

    using EventsBarItem::init;
    bool init(int type, long endTime, const engine::ccMenuCallback& callback);

private:
    int _type = 0;
    long _endTime = 0;
};
