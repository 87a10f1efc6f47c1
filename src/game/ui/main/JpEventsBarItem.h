// A Japan-edition event of the own shop's Japan-event bar: the event's new or running main icon on
// the edition's background, chosen by its time state and new flag; tagged with the event number by
// its bar.
#pragma once

#include "game/ui/main/EventsBar.h"

class JpEventsBarItem : public EventsBarItem {
public:
    static JpEventsBarItem* create(int eventNo, int timeState, bool isNew,
                                   const engine::ccMenuCallback& callback);
    ~JpEventsBarItem() override;
    virtual int getTimeState() const { return _timeState; }

    int getEventNo() const { return _eventNo; }
    bool isNew() const { return _isNew; }
    // State 0 the new image; 2 the new image while new, else the running one; 3 and 4 the running
    // image; any other state keeps the image shown.
    void refresh();
    // Both store and refresh only on a change.
    void setTimeState(int timeState);
    void setNew(bool isNew);
    engine::Node* getNewImage() const { return _newImage; }
    engine::Node* getRunImage() const { return _runImage; }

    using EventsBarItem::init;
    bool init(int eventNo, int timeState, bool isNew, const engine::ccMenuCallback& callback);

private:
    int _eventNo = 0;
    int _timeState = 0;
    bool _isNew = false;
    engine::Node* _newImage = nullptr;
    engine::Node* _runImage = nullptr;
};
