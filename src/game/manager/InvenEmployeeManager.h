// The inventory of employee costumes; the default employee (number 0, untimed, 999999) is always held and
// never counted.
#pragma once

#include "game/manager/InvenKindManager.h"

// Exactly one of the three units is non-null.
class IInvenEmployeeObserver {
public:
    virtual void onInvenEmployeeUpdate(InvenEmployee* added, InvenEmployee* removed,
                                       InvenEmployee* modified) = 0;

protected:
    ~IInvenEmployeeObserver() = default;
};

class InvenEmployeeManager
    : public InvenKindManager<InvenEmployeeManager, InvenEmployee, IInvenEmployeeObserver,
                              &IInvenEmployeeObserver::onInvenEmployeeUpdate> {
public:
    using InvenKindManager::init;
    bool init() override;
    void clear() override;
    int getSum() const override;
    virtual int getWorkNum() const { return _workNum; }
    virtual void setWorkNum(int num) { _workNum = num; }

private:
    int _workNum = 0;
};
