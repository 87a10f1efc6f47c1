// The own shop's bonus events bar: one item per bonus event of the server's configuration, each
// counting down to its end.
#pragma once

#include <vector>

#include "game/ui/main/EventsBar.h"

class BonusEventData;

class BonusEventsBar : public EventsBar {
public:
    // Null on failure.
    static BonusEventsBar* create(const engine::ccMenuCallback& callback);
    // One item per record, in order, then the list; no record changes nothing.
    void setData(const std::vector<BonusEventData>& data);

    using EventsBar::init;
    bool init(const engine::ccMenuCallback& callback);

private:
    engine::ccMenuCallback _callback;
};
