#include "base/util/MyUtil.h"

#include <cmath>
#include <cstdlib>

int MyUtil::Round(float x) {
    int t = static_cast<int>(x);
    return (x - static_cast<float>(t)) > 0.5f ? t + 1 : t;
}

int MyUtil::RoundUp(float x) {
    int t = static_cast<int>(x);
    return (x - static_cast<float>(t)) > 0.0f ? t + 1 : t;
}

int MyUtil::Rand() {
    long r1 = lrand48();
    long r2 = lrand48();
    long r3 = lrand48();
    unsigned long v = (static_cast<unsigned long>(r1) & 0xfffUL) |
                      ((static_cast<unsigned long>(r2) & 0xfffUL) << 12) |
                      ((static_cast<unsigned long>(r3) & 0x7fUL) << 24);
    return static_cast<int>(v % 2147483647UL);
}

int MyUtil::Rand(int a, int b) {
    double span = static_cast<double>(b) - static_cast<double>(a) + 1.0;
    return a + static_cast<int>(span * (static_cast<double>(Rand()) / 2147483648.0));
}

float MyUtil::getDegree(const engine::Vec2& from, const engine::Vec2& to) {
    double dy = static_cast<double>(to.y) - static_cast<double>(from.y);
    double dx = static_cast<double>(to.x) - static_cast<double>(from.x);
    return static_cast<float>(std::atan2(dy, dx) * 180.0 / M_PI);
}
