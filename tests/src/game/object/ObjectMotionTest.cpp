// The movement table: name, mirroring and whether the mirror is left alone, by state, sub-state,
// function type, direction number, direction image number and direction.
#include <gtest/gtest.h>

#include "game/object/ObjectMotion.h"

namespace {

struct Case {
    int state, subState, functionType, directionNum, imageNum, direction;
    const char* name;
    bool mirrored, keepsMirror, known;
};

const Case kCases[] = {
    // A cook station: mirrored in direction 3 with one picture, its own "_r" with two.
    {2, 0, 2, 2, 1, 3, "cook", true, false, true},
    {2, 0, 2, 2, 2, 3, "cook_r", false, false, true},
    {2, 0, 2, 2, 1, 1, "cook", false, false, true},
    {3, 0, 2, 2, 1, 1, "cook_complete", false, false, true},
    {1, 0, 2, 2, 1, 1, "ready", false, false, true},
    // Four directions with two pictures: back views "_rb", the far sides mirrored.
    {1, 0, 0, 4, 2, 0, "ready_rb", false, false, true},
    {1, 0, 0, 4, 2, 2, "ready_rb", true, false, true},
    {1, 0, 0, 4, 2, 1, "ready", false, false, true},
    {1, 0, 0, 4, 2, 3, "ready", true, false, true},
    // Four pictures: every direction its own.
    {1, 0, 0, 4, 4, 0, "ready_rb", false, false, true},
    {1, 0, 0, 4, 4, 2, "ready_b", false, false, true},
    {1, 0, 0, 4, 4, 3, "ready_r", false, false, true},
    // One direction: direction 3 mirrors too; other direction numbers never change the name.
    {1, 0, 0, 1, 1, 3, "ready", true, false, true},
    {1, 0, 0, 3, 1, 3, "ready", false, false, true},
    // A field's stages.
    {1, 0, 1, 1, 1, 1, "grow", false, false, true},
    {2, 0, 1, 1, 1, 1, "grow", false, false, true},
    {2, 1, 1, 1, 1, 1, "grow_2", false, false, true},
    {3, 0, 1, 1, 1, 1, "grow_complete", false, false, true},
    // Touch rewards and batch harvests.
    {2, 0, 3, 1, 1, 1, "ready", false, false, true},
    {3, 0, 3, 1, 1, 1, "touch_enable", false, false, true},
    {3, 0, 5, 2, 2, 3, "touch_enable_r", false, false, true},
    // The ad gacha machine: finished or not, its one standing movement.
    {3, 0, 16, 1, 1, 1, "ready", false, false, true},
    {2, 0, 16, 2, 1, 3, "ready", true, false, true},
    // Under construction: "build" in any direction, the mirror as it was.
    {0, 0, 2, 2, 1, 3, "build", false, true, true},
    {0, 0, 0, 4, 2, 2, "build", false, true, true},
    // Producing or complete without such a movement: no name, no suffix.
    {2, 0, 0, 2, 2, 3, "", false, false, false},
    {3, 0, 7, 1, 1, 1, "", false, false, false},
    // Any other state.
    {5, 0, 1, 1, 1, 1, "ready", false, false, true},
};

TEST(ObjectMotionTest, TheTableGivesNameMirrorAndAnchorRule) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " sub " << c.subState << " function "
                                        << c.functionType << " directions " << c.directionNum << "/"
                                        << c.imageNum << " direction " << c.direction);
        const ObjectMotion m =
            objectMotion(c.state, c.subState, c.functionType, c.directionNum, c.imageNum, c.direction);
        EXPECT_EQ(m.name, c.name);
        EXPECT_EQ(m.mirrored, c.mirrored);
        EXPECT_EQ(m.keepsMirror, c.keepsMirror);
        EXPECT_EQ(m.known, c.known);
    }
}

}  // namespace
