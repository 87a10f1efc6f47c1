// The inventory of cooking materials; every shown ingredient is listed, count 0 included.
// Materials are untimed: every lookup and count change reads the end time as 0, so a credit with
// an end time lands on the one unit the readers see.
#pragma once

#include "game/manager/InvenKindManager.h"

// Exactly one of the three units is non-null.
class IInvenMaterialObserver {
public:
    virtual void onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                                       InvenMaterial* modified) = 0;

protected:
    ~IInvenMaterialObserver() = default;
};

class InvenMaterialManager
    : public InvenKindManager<InvenMaterialManager, InvenMaterial, IInvenMaterialObserver,
                              &IInvenMaterialObserver::onInvenMaterialUpdate> {
public:
    InvenUnit* get(int no, long endTime) const override;
    using InvenKindManager::init;
    bool init() override;
    // Keeps every unit and sets its count to 0; nobody is told.
    void clear() override;

    // The end time is ignored.
    static InvenMaterial* makeUnit(int no, long endTime, int num);
};
