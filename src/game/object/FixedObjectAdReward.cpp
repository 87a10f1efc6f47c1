/*
 * Ties an object's reward balloon to the shared ad manager: the object is attached from
 * construction to destruction, and the balloon is added on entering the scene or rebuilt by
 * onObjectAdUpdate, in both cases only in manager state 2.
 */
#include "game/object/FixedObjectAdReward.h"

#include "db/EnchantRecords.h"

FixedObjectAdReward::FixedObjectAdReward() {
    ObjectAdManager::getInstance()->attach(this);
}

FixedObjectAdReward::~FixedObjectAdReward() {
    ObjectAdManager::getInstance()->detach(this);
}

bool FixedObjectAdReward::offerShown() const {
    ObjectAdManager* ads = ObjectAdManager::getInstance();
    return ads->isEnable() && getGameType() == 1;
}

void FixedObjectAdReward::addOfferBalloon() {
    ObjectAdRewardData* offer = ObjectAdManager::getInstance()->getAdRewardData();
    if (!offer) return;
    if (engine::Node* balloon = createAdRewardBalloon(offer->getRewardInfo()))
        addBalloon(balloon, kTagAdReward);
}

void FixedObjectAdReward::onEnter() {
    // The tag check keeps an object that enters again with its balloon still on from getting a
    // second one.
    if (offerShown() && ObjectAdManager::getInstance()->getState() == 2 && !getBalloonByTag(kTagAdReward))
        addOfferBalloon();
    FixedObject::onEnter();
}

void FixedObjectAdReward::onObjectAdUpdate(int) {
    if (!offerShown()) return;
    // Removal comes before the state check, so an update in state 2 rebuilds the balloon from the
    // current offer and one in another state just clears it.
    removeBalloonByTag(kTagAdReward);
    if (ObjectAdManager::getInstance()->getState() == 2) addOfferBalloon();
}
