// The areas of the shop on screen, which one is current, and counts summed over them. The areas are
// neither owned nor retained: the scene that built them keeps them alive and takes them out when it
// goes.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class Area;
class FixedObject;

// Exactly one of the four areas is set, except that a current area may be null.
class IAreaObserver {
public:
    virtual void onAreaUpdate(Area* added, Area* removed, Area* modified, Area* current) = 0;

protected:
    ~IAreaObserver() = default;
};

class AreaManager : public engine::Ref, public engine::Singleton<AreaManager> {
    friend class engine::Singleton<AreaManager>;

public:
    virtual bool init();
    virtual const std::vector<Area*>& getList() const;

    // Empties the list and the current area; observers stay attached; nobody is told.
    void clear();
    void addArea(Area* area);
    void removeArea(Area* area);
    // Takes every listing of the area out, and out of the current area; nobody is told.
    void forget(Area* area);
    void modifyArea(Area* area);

    // The first listed area of that number (99 is not translated here), or null.
    Area* getArea(int no) const;
    // Null (logged) when the index is outside the list.
    Area* getAreaByIndex(int index) const;
    // The position of the first listed area with the given area's number; -1 (logged) when none.
    int getAreaIndex(Area* area);
    int getAreaCount();
    Area* getCurrArea() const;
    void setCurrArea(Area* area);
    // 99 stands for 2; no such area makes null current (logged).
    void setCurrAreaByNo(int no);
    // An index outside the list is logged and changes nothing.
    void setCurrAreaByIndex(int index);

    void attach(IAreaObserver* observer);
    void detach(IAreaObserver* observer);
    void notifyAdd(Area* area);
    void notifyRemove(Area* area);
    void notifyModify(Area* area);
    void notifyCurr(Area* area);

    bool isAreaExistByType(int type);
    bool isObjectExist(FixedObject* object);
    int getObjectNumByGroupNo(int group);
    int getFoodNum(int food);
    int getMaxAlba();
    int getAlbaObjectNumMine();
    int getObjectNumManitoLink();
    int getObjectNumFranchiseLink();
    int getObjectNumMiniLotteryLink();
    int getObjectNumObjectEnchantLink();
    std::vector<FixedObject*> findOutOfMapObjects();

private:
    template <class Fn>
    int sum(Fn fn) const;

    std::vector<Area*> _areas;
    ObserverList<IAreaObserver> _observers;
    Area* _currArea = nullptr;
};
