// The edition the game runs as: one value, read by every layer. The build fixes it (locale type 1,
// Korea); tests switch it to reach the other editions' code.
#pragma once

namespace edition {

enum Type : int { Korea = 1, Japan = 2, Global = 3, KoreaFree = 4 };

int current();
void set(int type);

inline bool is(Type t) {
    return current() == t;
}

}  // namespace edition
