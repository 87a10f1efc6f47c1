#pragma once

#include <cstdlib>

class MyUtil {
public:
    static int Rand() {
        long a = lrand48() & 0xfff;
        long b = lrand48() & 0xfff;
        long c = lrand48() & 0x7f;
        return static_cast<int>(((a << 19) | (b << 7) | c) % 2147483647L);
    }
};
