/*
 * Holds one award's step and state; the caller owns what create returns.
 */
#include "game/manager/Award.h"

#include <new>

Award* Award::create(int no, int level, int state, int count, int target) {
    Award* award = new (std::nothrow) Award();
    if (award && award->init(no, level, state, count, target)) return award;
    delete award;
    return nullptr;
}

bool Award::init(int no, int level, int state, int count, int target) {
    _no = no;
    _level = level;
    _state = state;
    _count = count;
    _target = target;
    return true;
}

int Award::getCompleteLevelWithReward() const {
    // Unless the state is 3, the current step is still unrewarded: level 3 in state 2 gives 2, in
    // state 3 gives 3.
    return _state == 3 ? _level : _level - 1;
}

bool Award::isLevelCompleteWithReward(int step) const {
    return step <= getCompleteLevelWithReward();
}
