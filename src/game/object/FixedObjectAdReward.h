// A farm building that offers a reward for watching an advertisement: its balloon follows the offer.
#pragma once

#include "game/manager/ObjectAdManager.h"
#include "game/object/FixedObjectBuilding.h"

class FixedObjectAdReward : public FixedObjectBuilding, public IObjectAdObserver {
public:
    static FixedObjectAdReward* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectAdReward>(objectNo, gameType, isFromStorage, endTime);
    }

    FixedObjectAdReward();
    ~FixedObjectAdReward() override;

    // Catches up with an offer that became ready while the building was off the scene.
    void onEnter() override;
    // Reads the manager's state anew; the argument is not looked at.
    void onObjectAdUpdate(int adState) override;

private:
    bool offerShown() const;
    void addOfferBalloon();
};
