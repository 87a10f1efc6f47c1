#include "game/manager/ServerManager.h"

#include <climits>

#include "engine/Random.h"

namespace {
// Times from replies may be anything a long holds: sums and differences stop at the long's ends.
long clampedAdd(long a, long b) {
    long r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? LONG_MAX : LONG_MIN;
    return r;
}
long clampedSub(long a, long b) {
    long r;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? LONG_MAX : LONG_MIN;
    return r;
}
}  // namespace

bool ServerManager::init() {
    return true;
}

void ServerManager::setServerTime(long serverNow) {
    _offset = clampedSub(serverNow, static_cast<long>(engine::Clock::now()));
}

long ServerManager::getTime(long serverTime) const {
    return serverTime == 0 ? 0 : clampedSub(serverTime, _offset);
}

long ServerManager::getTimeForServer(long deviceTime) const {
    return deviceTime == 0 ? 0 : clampedAdd(deviceTime, _offset);
}
