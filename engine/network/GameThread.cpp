#include "engine/network/GameThread.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace engine {

void runInGameThread(std::function<void()> fn) {
    Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(fn));
}

}  // namespace engine
