// Hands a function to the game thread: it runs at the start of the next frame (the scheduler's
// game-thread queue). Safe to call from any thread.
#pragma once

#include <functional>

namespace engine {

void runInGameThread(std::function<void()> fn);

}  // namespace engine
