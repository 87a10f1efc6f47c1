#include "engine/Singleton.h"

#include <algorithm>
#include <vector>

#include "engine/SingletonRegistry.h"

namespace engine {
namespace {
std::vector<SingletonDestroyer>& destroyers() {
    static std::vector<SingletonDestroyer> list;
    return list;
}
}  // namespace

void registerSingleton(SingletonDestroyer destroyer) {
    auto& list = destroyers();
    if (std::find(list.begin(), list.end(), destroyer) == list.end()) list.push_back(destroyer);
}

void unregisterSingleton(SingletonDestroyer destroyer) {
    auto& list = destroyers();
    list.erase(std::remove(list.begin(), list.end(), destroyer), list.end());
}

void destroyAllSingletons() {
    auto& list = destroyers();
    while (!list.empty()) {
        SingletonDestroyer last = list.back();
        last();
        // A destroyer always unregisters itself; guard against one that does not.
        if (!list.empty() && list.back() == last) list.pop_back();
    }
}

std::vector<SingletonDestroyer> liveSingletons() {
    return destroyers();
}

void destroySingletonsExcept(const std::vector<SingletonDestroyer>& kept) {
    auto& list = destroyers();
    // A destructor may make or destroy others: look again from the newest after each one.
    for (;;) {
        auto made = std::find_if(list.rbegin(), list.rend(), [&kept](SingletonDestroyer d) {
            return std::find(kept.begin(), kept.end(), d) == kept.end();
        });
        if (made == list.rend()) return;
        const SingletonDestroyer doomed = *made;
        doomed();
        // A destroyer always unregisters itself; guard against one that does not.
        list.erase(std::remove(list.begin(), list.end(), doomed), list.end());
    }
}

}  // namespace engine
