// The common part of the six inventories: owns the units, counts them by number and end time and
// applies the count rule (setNum is the only way counts change).
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/manager/InvenUnit.h"

class InvenUnitManager : public engine::Ref {
public:
    static constexpr int MAX_NUM = 999999;

    InvenUnitManager();
    ~InvenUnitManager() override;

    // Empties the inventory without announcing the removals.
    virtual void clear();
    virtual InvenUnit* createUnit(int no, long endTime, int num) = 0;
    // Lists the unit unless one with its number and end time is listed already; a rejected unit
    // (not the listed one itself) is destroyed, since the manager owns what it is given.
    virtual void add(InvenUnit* unit);
    // Destroys the unit and takes it out of the list when it is listed.
    virtual void remove(InvenUnit* unit);
    virtual void modify(InvenUnit* unit) = 0;
    virtual int getNum(int no, long endTime) const;
    virtual void setNum(int no, long endTime, int num);
    virtual void addNum(int no, long endTime, int delta);
    virtual InvenUnit* get(int no, long endTime) const;
    virtual InvenUnit* getById(const std::string& id) const;
    virtual int getFreeNum(int no, long endTime) const;
    virtual int getSum() const;
    virtual const std::vector<InvenUnit*>& getList() const;
    virtual bool init(bool removeAtZero);

protected:
    // Appends the unit when its number and end time are absent; true when it was appended.
    bool listUnit(InvenUnit* unit);
    void destroyUnits();

    bool _removeAtZero = true;
    std::vector<InvenUnit*> _units;
};
