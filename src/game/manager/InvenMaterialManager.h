// The inventory of cooking materials; every shown ingredient is listed, count 0 included.
#pragma once

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three units is non-null.
class IInvenMaterialObserver {
public:
    virtual void onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                                       InvenMaterial* modified) = 0;

protected:
    ~IInvenMaterialObserver() = default;
};

class InvenMaterialManager : public InvenUnitManager, public engine::Singleton<InvenMaterialManager> {
    friend class engine::Singleton<InvenMaterialManager>;

public:
    InvenUnit* createUnit(int no, long endTime, int num) override;
    void add(InvenUnit* unit) override;
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override;
    void modify(InvenUnit* unit) override;
    using InvenUnitManager::init;
    virtual bool init();
    // Keeps every unit and sets its count to 0; nobody is told.
    void clear() override;

    void attach(IInvenMaterialObserver* observer);
    void detach(IInvenMaterialObserver* observer);
    void notifyAdd(InvenMaterial* unit);
    void notifyRemove(InvenMaterial* unit);
    void notifyModify(InvenMaterial* unit);

private:
    ObserverList<IInvenMaterialObserver> _observers;
};
