// Which game is being played (edition, own shop or visit, the running game scene), the control and
// area-touched notifications between play area, HUD and scene, and the entry points through which
// successful replies update the award and mission models.
#pragma once

#include <json/json.h>

#include <string>

#include "base/util/Edition.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

namespace engine {
class Node;
}
class MyGame;

// A control (play area or HUD bar) took the focus.
class IControlObserver {
public:
    virtual void onControlUpdate(engine::Node* control) = 0;

protected:
    ~IControlObserver() = default;
};

class IAreaTouchedObserver {
public:
    virtual void onAreaTouchedUpdate(bool first, bool moved, bool ended) = 0;

protected:
    ~IAreaTouchedObserver() = default;
};

class GameManager : public engine::Singleton<GameManager> {
    friend class engine::Singleton<GameManager>;

public:
    GameManager();
    virtual ~GameManager();
    bool init();

    // The edition (edition::current()); the build fixes it, tests of other editions set it.
    int getLocaleType() const { return edition::current(); }
    void setLocaleType(int type) { edition::set(type); }
    // 0 before the first scene switch, 1 own shop, 2 visit.
    virtual int getGameType() const { return _gameType; }
    virtual void setGameType(int type) { _gameType = type; }
    virtual const std::string& getVisitBuddyId() const { return _visitBuddyId; }
    virtual void setVisitBuddyId(const std::string& id) { _visitBuddyId = id; }
    virtual MyGame* getCurrentGame() const { return _currentGame; }
    virtual void setCurrentGame(MyGame* game) { _currentGame = game; }

    bool isPlayerGame() const { return _gameType == 1; }

    // Detach removes every equal entry.
    void attachControl(IControlObserver* observer);
    void detachControl(IControlObserver* observer);
    void notifyControl(engine::Node* control);
    void attachAreaTouched(IAreaTouchedObserver* observer);
    void detachAreaTouched(IAreaTouchedObserver* observer);
    void notifyAreaTouched(bool first, bool moved, bool ended);

    // Hands both, unchanged, to the award manager.
    void updateAward(bool rewardWaiting, Json::Value awardList);
    // Applies the level, daily, event and Japanese-event quest arrays of a reply to the four
    // mission managers; an absent array has no elements.
    void updateMission(Json::Value levelQuests, Json::Value dailyQuests, Json::Value eventQuests,
                       Json::Value jpQuests);

private:
    int _gameType = 0;
    std::string _visitBuddyId;
    ObserverList<IControlObserver> _controlObservers;
    ObserverList<IAreaTouchedObserver> _areaTouchedObservers;
    MyGame* _currentGame = nullptr;
};
