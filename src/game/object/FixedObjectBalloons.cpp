// Stand-in: filled by the balloon work
// The balloons the base adds itself: the time-over balloon and the touch reward balloon. Until the
// balloon classes exist no balloon is made, and the object goes on without one.
#include "game/object/FixedObject.h"

engine::Node* FixedObject::createTimeOverBalloon() {
    return nullptr;
}

engine::Node* FixedObject::createTouchRewardBalloon(const std::string&) {
    return nullptr;
}
