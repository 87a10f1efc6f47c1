// The balloons the base adds itself: the time-over balloon and the touch reward balloon. A balloon
// that cannot be made (its picture missing) is null, and the object goes on without one.
#include "game/object/FixedObject.h"
#include "game/ui/balloon/ObjectBalloons.h"

engine::Node* FixedObject::createTimeOverBalloon() {
    return TimeOverBalloon::create();
}

engine::Node* FixedObject::createTouchRewardBalloon(const std::string& iconPath) {
    return TouchRewardBalloon::create(iconPath);
}
