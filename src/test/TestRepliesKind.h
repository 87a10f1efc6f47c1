// The object a reply builder's lookup found, as the kind the builder needs: an object of another
// kind logs the assertion naming the builder and gives null, as a miss does.
#pragma once

#include "engine/Log.h"
#include "game/object/FixedObject.h"

namespace testreply {

template <class T>
T* ofKind(FixedObject* found, const char* op) {
    T* typed = dynamic_cast<T*>(found);
    if (found && !typed) engine::assertLog(false, "", engine::sourcePath(__FILE__), op, __LINE__);
    return typed;
}

}  // namespace testreply
