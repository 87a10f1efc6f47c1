// The inventory of bought packages and their rebuy-enable times.
#pragma once

#include <map>

#include "game/manager/InvenKindManager.h"

// Exactly one of the three units is non-null.
class IInvenPackageObserver {
public:
    virtual void onInvenPackageUpdate(InvenPackage* added, InvenPackage* removed, InvenPackage* modified) = 0;

protected:
    ~IInvenPackageObserver() = default;
};

class InvenPackageManager : public InvenKindManager<InvenPackageManager, InvenPackage, IInvenPackageObserver,
                                                    &IInvenPackageObserver::onInvenPackageUpdate> {
public:
    // Also forgets every rebuy-enable time.
    void clear() override;
    long getRebuyEnableTime(int no) const;
    void setRebuyEnableTime(int no, long time);

private:
    std::map<int, long> _rebuyEnableTimes;
};
