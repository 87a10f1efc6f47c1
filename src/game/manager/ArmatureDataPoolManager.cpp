/*
 * Counts the users of each armature file in one table and loads or unloads the file in the engine
 * cache as entries appear and vanish. Each add should be paired with a remove; the pool's extra
 * count then keeps an unused file loaded until eviction takes that count away.
 */
#include "game/manager/ArmatureDataPoolManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/armature/ArmatureData.h"

namespace {

// lastUse is in clock seconds and is refreshed by adds, not by removes.
struct PoolEntry {
    int lastUse = 0;
    int count = 0;
};

// The pool is process-wide, independent of the manager object.
std::map<std::string, PoolEntry>& pool() {
    static std::map<std::string, PoolEntry> table;
    return table;
}

// The engine's armature data cache.
void cacheAddFile(const std::string& path) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
}
void cacheRemoveFile(const std::string& path) {
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(path);
}

int nowSeconds() {
    return static_cast<int>(engine::Clock::now());
}

}  // namespace

ArmatureDataPoolManager::ArmatureDataPoolManager() = default;

ArmatureDataPoolManager::~ArmatureDataPoolManager() {
    auto& table = pool();
    for (auto& kv : table) cacheRemoveFile(kv.first);
    table.clear();
}

bool ArmatureDataPoolManager::init() {
    return true;
}

void ArmatureDataPoolManager::addArmatureFileInfo(const std::string& path) {
    auto& table = pool();
    auto it = table.find(path);
    if (it != table.end()) {
        it->second.count += 1;
        it->second.lastUse = nowSeconds();
        return;
    }
    // After the first add and its matching remove the count is 2 - 1 = 1, so the file stays cached
    // for the next user.
    table[path] = PoolEntry{nowSeconds(), 2};
    cacheAddFile(path);
}

void ArmatureDataPoolManager::removeArmatureFileInfo(const std::string& path) {
    auto& table = pool();
    auto it = table.find(path);
    if (it == table.end()) return;
    it->second.count -= 1;
    if (it->second.count <= 0) {
        cacheRemoveFile(path);
        table.erase(it);
    }
}

bool ArmatureDataPoolManager::compare(const _SortData& a, const _SortData& b) {
    return a.lastUse < b.lastUse;
}

void ArmatureDataPoolManager::removeArmatureFileInfosByPercent(int percent) {
    auto& table = pool();
    const int total = static_cast<int>(table.size());
    // The fraction is dropped: 50 percent of 7 entries is 3.5, so 3 are taken.
    int n = static_cast<int>(static_cast<double>(total) * percent * 0.01);
    engine::log("ArmatureDataPoolManager - total: %d, remove: %d", total, n);
    // A percent above 100 evicts at most every entry once.
    n = std::min(n, total);
    if (n <= 0) return;
    std::vector<_SortData> sorted;
    sorted.reserve(table.size());
    // Paths are copied because the removals below can erase the map entries they came from.
    for (auto& kv : table) sorted.push_back(_SortData{kv.first, kv.second.lastUse});
    std::sort(sorted.begin(), sorted.end(), compare);
    // An entry at count 1 is unloaded here, while one at 2 only drops to 1 and stays until its
    // user removes it.
    for (int i = 0; i < n; ++i) removeArmatureFileInfo(sorted[static_cast<size_t>(i)].path);
}
