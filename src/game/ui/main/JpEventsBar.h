// The own shop's Japan-event bar: follows JpEventManager from its constructor to its destructor.
// Events that have not started wait, hidden and outside the bar, until a change reports them
// started.
#pragma once

#include "engine/Ref.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/main/EventsBar.h"
#include "game/ui/main/JpEventsBarItem.h"

class JpEventsBar : public EventsBar, public IJpEventObserver {
public:
    // Null on failure.
    static JpEventsBar* create(const engine::ccMenuCallback& callback);
    JpEventsBar();
    ~JpEventsBar() override;
    void onJpEventUpdate(JpEvent* added, JpEvent* removed, JpEvent* modified) override;

    const engine::Vector<JpEventsBarItem*>& getWaitingList() const { return _waiting; }

    using EventsBar::init;
    bool init(const engine::ccMenuCallback& callback);

private:
    // The first waiting item of that event, or null.
    JpEventsBarItem* waitingItem(int eventNo) const;

    engine::ccMenuCallback _callback;
    engine::Vector<JpEventsBarItem*> _waiting;
};
