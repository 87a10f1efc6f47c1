// Stand-in: MissionManager of the missions, with only what the landed code calls.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Ref.h"
#include "game/mission/Mission.h"

class MissionManager : public engine::Ref {
public:
    ~MissionManager() override { clear(); }
    virtual bool init() { return true; }
    virtual void clear() {
        for (Mission* m : _missions) delete m;
        _missions.clear();
        _removed.clear();
    }
    virtual void addMission(Mission* m) {
        if (!m || getMission(m->getNo())) return;
        _missions.push_back(m);
    }
    virtual void removeMission(Mission* m) {
        auto it = std::find(_missions.begin(), _missions.end(), m);
        if (it == _missions.end()) return;
        _removed.push_back(m->getNo());
        _missions.erase(it);
        delete m;
    }
    virtual void modifyMission(Mission*) {}
    Mission* getMission(int no) const {
        for (Mission* m : _missions) {
            if (m->getNo() == no) return m;
        }
        return nullptr;
    }
    const std::vector<Mission*>& getMissions() const { return _missions; }
    bool isRemoved(int no) const { return std::find(_removed.begin(), _removed.end(), no) != _removed.end(); }

private:
    std::vector<Mission*> _missions;
    std::vector<int> _removed;
};
