// Stand-in: the touch base of objects and walkers, until the object base lands.
#pragma once

#include "engine/Node.h"

namespace engine {
class Touch;
}

class TouchObject : public engine::Node {
public:
    virtual bool containsTouch(engine::Touch* touch) = 0;
    virtual bool init(int touchObjectType) {
        if (!engine::Node::init()) return false;
        type = touchObjectType;
        return true;
    }
    virtual int getTouchObjectType() const { return type; }
    using engine::Node::init;

private:
    int type = 0;
};
