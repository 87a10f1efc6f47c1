/*
 * Sets up the node first and records the kind only when that succeeds.
 */
#include "game/object/TouchObject.h"

bool TouchObject::init(int touchObjectType) {
    if (!engine::Node::init()) return false;
    _touchObjectType = touchObjectType;
    return true;
}
