// The Japan-edition events the player can see. Every second each record's time state is worked out
// anew: a change is reported, a record past its reward time is removed.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/JpEvent.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three is set in each call.
class IJpEventObserver {
public:
    virtual ~IJpEventObserver() = default;
    virtual void onJpEventUpdate(JpEvent* added, JpEvent* removed, JpEvent* modified) = 0;
};

class JpEventManager : public engine::Ref, public engine::Singleton<JpEventManager> {
    friend class engine::Singleton<JpEventManager>;

public:
    ~JpEventManager() override;
    bool init();

    // Takes ownership; no duplicate check.
    void addJpEvent(JpEvent* event);
    // A quest event drops its quest mission; observers are told; a listed record is freed.
    void removeJpEvent(JpEvent* event);
    void removeJpEventByNo(int no);
    // A quest event that is not running drops its quest mission; observers are told.
    void modifyJpEvent(JpEvent* event);
    // The first record of that number, or null.
    JpEvent* getJpEvent(int no) const;
    const std::vector<JpEvent*>& getJpEvents() const { return _events; }
    // True while a franchise event (type 4) runs.
    bool isFranchiseRun();
    // Frees every record; observers stay and are not told.
    void clear();

    void attach(IJpEventObserver* observer) { _observers.attach(observer); }
    void detach(IJpEventObserver* observer) { _observers.detachFirst(observer); }

    // The once-a-second pass.
    void step();

private:
    JpEventManager() = default;
    void dropQuestMission(JpEvent* event);
    bool holds(const JpEvent* event) const;

    std::vector<JpEvent*> _events;
    ObserverList<IJpEventObserver> _observers;
};
