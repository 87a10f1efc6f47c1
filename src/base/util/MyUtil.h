// Number and geometry helpers, the pixel-exact touch test, and the application's exit.
#pragma once

#include "engine/Types.h"

namespace engine {
class Armature;
class Node;
}  // namespace engine

class MyUtil {
public:
    // Truncation toward zero, plus one when the fraction is above 0.5 (2.5 -> 2, -1.7 -> -1).
    static int Round(float x);
    // Truncation toward zero, plus one when the fraction is above 0 (2.01 -> 3, -1.5 -> -1).
    static int RoundUp(float x);

    // 0 to 2147483646, from three draws of the one lrand48 sequence.
    static int Rand();
    // a to b.
    static int Rand(int a, int b);

    // Degrees of the direction from `from` to `to`: 0 along +x, 90 along +y, -180 to 180.
    static float getDegree(const engine::Vec2& from, const engine::Vec2& to);

    // Alpha (0-255) of the node's own drawing at a world point; 0 outside its content box.
    static unsigned char getPixelColorAt(engine::Node* node, const engine::Vec2& worldPoint);
    // The same for a skeletal armature, whose drawing is displaced from its origin by its offset
    // point.
    static unsigned char getPixelColorAtArmature(engine::Armature* armature, const engine::Vec2& worldPoint);
};

class System {
public:
    // Ends the director, and with it the main loop and the application.
    static void Exit();
};
