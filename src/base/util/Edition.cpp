/*
 * Keeps the edition in one process-wide variable that starts from a build macro.
 */
#include "base/util/Edition.h"

#ifndef GAME_LOCALE_TYPE
#define GAME_LOCALE_TYPE 1
#endif

namespace {
int s_current = GAME_LOCALE_TYPE;
}

namespace edition {

int current() {
    return s_current;
}
void set(int type) {
    s_current = type;
}

}  // namespace edition
