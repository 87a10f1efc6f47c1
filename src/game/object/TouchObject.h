// A node that can tell whether a touch hits it: the base of fixed objects, characters and wall pieces.
#pragma once

#include "engine/Node.h"

namespace engine {
class Touch;
}

class TouchObject : public engine::Node {
public:
    // 1 fixed object, 2 character, 3 wall piece.
    enum { kFixedObject = 1, kCharacter = 2, kWallPiece = 3 };

    virtual bool containsTouch(engine::Touch* touch) = 0;
    // Initialises the node and stores the kind; false when the node cannot be initialised.
    virtual bool init(int touchObjectType);
    virtual int getTouchObjectType() const { return _touchObjectType; }

    using engine::Node::init;

private:
    int _touchObjectType = 0;
};
