/*
 * Swaps the tagged invitation balloon; the old one goes first, so repeated enabling does not stack
 * balloons.
 */
#include "game/object/FixedObjectBuilding.h"

void FixedObjectBuilding::setAlbaEnable(bool enable) {
    if (getGameType() != 2) return;
    removeBalloonByTag(kTagAlbaEnable);
    if (!enable) return;
    if (engine::Node* balloon = createAlbaEnableBalloon()) addBalloon(balloon, kTagAlbaEnable);
}
