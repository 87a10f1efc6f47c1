/*
 * Stays registered with AlbaManager from construction to destruction and drops the invitation
 * balloon on a visit when requests are disabled.
 */
#include "game/object/FixedObjectBuildingStoreLink.h"

FixedObjectBuildingStoreLink::FixedObjectBuildingStoreLink() {
    AlbaManager::getInstance()->attach(this);
}

FixedObjectBuildingStoreLink::~FixedObjectBuildingStoreLink() {
    AlbaManager::getInstance()->detach(this);
}

void FixedObjectBuildingStoreLink::onAlbaUpdate(bool requestEnable) {
    if (getGameType() == 2 && !requestEnable) removeBalloonByTag(kTagAlbaEnable);
}
