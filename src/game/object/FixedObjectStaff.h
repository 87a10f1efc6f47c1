// A staff object, which may belong to an upgrade chain.
#pragma once

#include "game/object/FixedObject.h"

class StaffUpgradeData;

class FixedObjectStaff : public FixedObject {
public:
    static FixedObjectStaff* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectStaff>(objectNo, gameType, isFromStorage, endTime);
    }

    using FixedObject::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;
    // Part of an upgrade chain: a level other than 1 or a next object. A number without an upgrade
    // row is no upgrade object.
    bool isUpgradeObject() const;
    // The last step of its chain; false without an upgrade row.
    bool isMaxUpgrade() const;
    virtual StaffUpgradeData* getUpgradeData() const { return _upgradeData; }

private:
    StaffUpgradeData* _upgradeData = nullptr;  // owned by the data store
};
