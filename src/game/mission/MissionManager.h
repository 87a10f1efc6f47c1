// The missions of one kind: the active list shown to the player, the wait list of follow-up quests not
// yet shown, and the numbers removed since the last clear. The manager owns every record it took.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"
#include "game/mission/Mission.h"

class MissionManager : public engine::Ref {
public:
    ~MissionManager() override { clear(); }
    virtual bool init() { return true; }
    // Frees both lists and forgets the removed numbers; nobody is told.
    virtual void clear() {
        for (Mission* m : _missions) delete m;
        _missions.clear();
        for (Mission* m : _waiting) delete m;
        _waiting.clear();
        _removed.clear();
    }
    // Appends unless the active list holds that number already.
    virtual void addMission(Mission* m) {
        if (!m || activeMission(m->getNo())) return;
        _missions.push_back(m);
    }
    // Only that very record of the active list: its number is recorded and the record freed.
    virtual void removeMission(Mission* m) {
        auto it = std::find(_missions.begin(), _missions.end(), m);
        if (it == _missions.end()) return;
        _removed.push_back(m->getNo());
        _missions.erase(it);
        delete m;
    }
    virtual void removeMissionByNo(int no) { removeMission(getMission(no)); }
    virtual void modifyMission(Mission* m) = 0;
    // Appends to the wait list unless a waiting mission has that number.
    virtual void addWaitMission(Mission* m) {
        if (!m) return;
        for (Mission* w : _waiting) {
            if (w->getNo() == m->getNo()) return;
        }
        _waiting.push_back(m);
    }
    // Each waiting mission goes through the kind's addMission, in the order it waited.
    virtual void pushWaitMissions() {
        if (_waiting.empty()) return;
        std::vector<Mission*> waited;
        waited.swap(_waiting);
        for (Mission* m : waited) {
            addMission(m);
            if (std::find(_missions.begin(), _missions.end(), m) == _missions.end()) delete m;
        }
    }

    // The active list first, then the wait list; null when neither holds the number.
    Mission* getMission(int no) const {
        if (Mission* m = activeMission(no)) return m;
        for (Mission* m : _waiting) {
            if (m->getNo() == no) return m;
        }
        return nullptr;
    }
    const std::vector<Mission*>& getMissions() const { return _missions; }
    const std::vector<Mission*>& getWaitMissions() const { return _waiting; }
    bool isRemoved(int no) const { return std::find(_removed.begin(), _removed.end(), no) != _removed.end(); }

protected:
    // A mission that only waits leaves the wait list as a removed one: recorded and freed.
    void removeWaiting(Mission* m) {
        auto it = std::find(_waiting.begin(), _waiting.end(), m);
        if (it == _waiting.end()) return;
        _removed.push_back(m->getNo());
        _waiting.erase(it);
        delete m;
    }

private:
    Mission* activeMission(int no) const {
        for (Mission* m : _missions) {
            if (m->getNo() == no) return m;
        }
        return nullptr;
    }

    std::vector<Mission*> _missions;
    std::vector<Mission*> _waiting;
    std::vector<int> _removed;
};

// Every hand-over of a new record: one the manager refused (its number is held) is freed here.
inline void addOrFree(MissionManager* manager, Mission* m) {
    if (!m) return;
    manager->addMission(m);
    if (manager->getMission(m->getNo()) != m) delete m;
}
inline void addWaitOrFree(MissionManager* manager, Mission* m) {
    if (!m) return;
    manager->addWaitMission(m);
    const auto& waiting = manager->getWaitMissions();
    if (std::find(waiting.begin(), waiting.end(), m) == waiting.end()) delete m;
}

// A kind's manager: refuses a number held in either list and tells its observers of each add, remove
// (before the record is freed) and change. `Update` is the observer's one operation.
template <class Derived, class Kind, class Observer, void (Observer::*Update)(Kind*, Kind*, Kind*)>
class KindMissionManager : public MissionManager, public engine::Singleton<Derived> {
public:
    void addMission(Mission* m) override {
        if (!m || getMission(m->getNo())) return;
        beforeAdd(m);
        MissionManager::addMission(m);
        notifyAdd(static_cast<Kind*>(m));
    }
    void removeMission(Mission* m) override {
        if (!m || !getMission(m->getNo())) return;
        beforeRemove(m);
        notifyRemove(static_cast<Kind*>(m));
        const auto& active = getMissions();
        if (std::find(active.begin(), active.end(), m) != active.end()) {
            MissionManager::removeMission(m);
        } else {
            removeWaiting(m);
        }
    }
    void modifyMission(Mission* m) override { notifyModify(static_cast<Kind*>(m)); }

    void attach(Observer* observer) { _observers.attach(observer); }
    void detach(Observer* observer) { _observers.detachFirst(observer); }
    void notifyAdd(Kind* m) {
        _observers.notify([m](Observer* o) { (o->*Update)(m, nullptr, nullptr); });
    }
    void notifyRemove(Kind* m) {
        _observers.notify([m](Observer* o) { (o->*Update)(nullptr, m, nullptr); });
    }
    void notifyModify(Kind* m) {
        _observers.notify([m](Observer* o) { (o->*Update)(nullptr, nullptr, m); });
    }

protected:
    virtual void beforeAdd(Mission*) {}
    virtual void beforeRemove(Mission*) {}

private:
    ObserverList<Observer> _observers;
};
