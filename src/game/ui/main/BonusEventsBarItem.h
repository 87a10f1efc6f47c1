// A bonus event of the own shop's bonus events bar: the event's icon on the edition's background,
// counting down to the event's end.
#pragma once

#include <string>

#include "game/ui/main/EventsBar.h"

class BonusEventsBarItem : public EventsBarItem {
public:
    // Times in device Unix seconds; null on failure.
    static BonusEventsBarItem* create(int type, int percent, const std::string& url, long startTime,
                                      long endTime, const engine::ccMenuCallback& callback);
    virtual int getType() const { return _type; }
    virtual int getPercent() const { return _percent; }
    virtual const std::string& getUrl() const { return _url; }
    virtual long getStartTime() const { return _startTime; }
    virtual long getEndTime() const { return _endTime; }

    using EventsBarItem::init;
    bool init(int type, int percent, const std::string& url, long startTime, long endTime,
              const engine::ccMenuCallback& callback);

private:
    int _type = 0;
    int _percent = 0;
    std::string _url;
    long _startTime = 0;
    long _endTime = 0;
};
