#include "engine/Singleton.h"

#include <algorithm>
#include <vector>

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

}  // namespace engine
