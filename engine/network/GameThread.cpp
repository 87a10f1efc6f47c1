#include "engine/network/GameThread.h"

#include <deque>
#include <mutex>

namespace engine {

// Until the scheduler's queue is available the functions wait here.
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void runInGameThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void drainGameThreadQueueForTest() {
    std::deque<std::function<void()>> q;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        q.swap(g_queue);
    }
    for (auto& f : q) f();
}

}  // namespace engine
