// The inventory of employee costumes; the default employee (number 0, untimed, 999999) is always held and
// never counted.
#pragma once

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three units is non-null.
class IInvenEmployeeObserver {
public:
    virtual void onInvenEmployeeUpdate(InvenEmployee* added, InvenEmployee* removed,
                                       InvenEmployee* modified) = 0;

protected:
    ~IInvenEmployeeObserver() = default;
};

class InvenEmployeeManager : public InvenUnitManager, public engine::Singleton<InvenEmployeeManager> {
    friend class engine::Singleton<InvenEmployeeManager>;

public:
    InvenUnit* createUnit(int no, long endTime, int num) override;
    void add(InvenUnit* unit) override;
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override;
    void modify(InvenUnit* unit) override;
    using InvenUnitManager::init;
    virtual bool init();
    void clear() override;
    int getSum() const override;
    virtual int getWorkNum() const { return _workNum; }
    virtual void setWorkNum(int num) { _workNum = num; }

    void attach(IInvenEmployeeObserver* observer);
    void detach(IInvenEmployeeObserver* observer);
    void notifyAdd(InvenEmployee* unit);
    void notifyRemove(InvenEmployee* unit);
    void notifyModify(InvenEmployee* unit);

private:
    ObserverList<IInvenEmployeeObserver> _observers;
    int _workNum = 0;
};
