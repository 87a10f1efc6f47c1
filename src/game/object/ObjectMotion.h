// The movement an object's armature plays for its state, function type and direction, and whether
// the picture is mirrored: the one table behind FixedObject::refreshAnim.
#pragma once

#include <string>

struct ObjectMotion {
    std::string name;
    bool mirrored = false;
    // State 0: "build", with mirroring and anchor left as they are.
    bool keepsMirror = false;
    // False for a producing or complete state of a function type without such a movement.
    bool known = true;
};

// directionNum: how the object turns (1, 2 or 4); imageNum: how many directions have their own
// pictures; the others are drawn mirrored.
ObjectMotion objectMotion(int state, int subState, int functionType, int directionNum, int imageNum,
                          int direction);
