/*
 * Keeps the list of areas and the current one, and tells observers about changes. Changes go
 * through addArea, removeArea, modifyArea and setCurrArea, each of which sends one notification
 * with the area in the argument position that names the change. Lookups and totals walk the list
 * and call into each area they visit, so an area has to be taken out before it is destroyed.
 */
#include "game/manager/AreaManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/area/Area.h"

bool AreaManager::init() {
    return true;
}

const std::vector<Area*>& AreaManager::getList() const {
    return _areas;
}

void AreaManager::clear() {
    _areas.clear();
    _currArea = nullptr;
}

void AreaManager::addArea(Area* area) {
    _areas.push_back(area);
    notifyAdd(area);
}

void AreaManager::removeArea(Area* area) {
    // Observers are told while the area is still listed. Only its first listing is then erased,
    // and the current area is left alone, unlike in forget.
    notifyRemove(area);
    auto it = std::find(_areas.begin(), _areas.end(), area);
    if (it != _areas.end()) _areas.erase(it);
}

void AreaManager::forget(Area* area) {
    // std::remove only shifts the kept pointers forward; the erase then cuts off the tail, which
    // takes out duplicates as well.
    _areas.erase(std::remove(_areas.begin(), _areas.end(), area), _areas.end());
    if (_currArea == area) _currArea = nullptr;
}

void AreaManager::modifyArea(Area* area) {
    notifyModify(area);
}

Area* AreaManager::getArea(int no) const {
    for (Area* a : _areas) {
        if (a->getNo() == no) return a;
    }
    return nullptr;
}

Area* AreaManager::getAreaByIndex(int index) const {
    if (!GAME_ASSERT(index >= 0 && index < static_cast<int>(_areas.size()), "area index out of range"))
        return nullptr;
    return _areas[static_cast<size_t>(index)];
}

int AreaManager::getAreaIndex(Area* area) {
    if (area) {
        // Matches by number, not by pointer: with areas numbered 1, 2, 2 listed, asking for the
        // last one returns 1.
        const int no = area->getNo();
        for (size_t i = 0; i < _areas.size(); ++i) {
            if (_areas[i]->getNo() == no) return static_cast<int>(i);
        }
    }
    GAME_ASSERT(false, "the area is not in the list");
    return -1;
}

int AreaManager::getAreaCount() {
    return static_cast<int>(_areas.size());
}

Area* AreaManager::getCurrArea() const {
    return _currArea;
}

void AreaManager::setCurrArea(Area* area) {
    // Stored before the notification, so an observer that calls getCurrArea already gets the new
    // area.
    _currArea = area;
    notifyCurr(area);
}

void AreaManager::setCurrAreaByNo(int no) {
    if (no == 99) no = 2;
    Area* area = getArea(no);
    if (!area) GAME_ASSERT(false, "no area with this number");
    // Runs for a missing area too, so observers then receive four nulls, meaning there is no
    // current area.
    setCurrArea(area);
}

void AreaManager::setCurrAreaByIndex(int index) {
    if (!GAME_ASSERT(index >= 0 && index < static_cast<int>(_areas.size()), "area index out of range"))
        return;
    setCurrArea(_areas[static_cast<size_t>(index)]);
}

void AreaManager::attach(IAreaObserver* observer) {
    _observers.attach(observer);
}
void AreaManager::detach(IAreaObserver* observer) {
    _observers.detachFirst(observer);
}

void AreaManager::notifyAdd(Area* area) {
    _observers.notify([area](IAreaObserver* o) { o->onAreaUpdate(area, nullptr, nullptr, nullptr); });
}
void AreaManager::notifyRemove(Area* area) {
    _observers.notify([area](IAreaObserver* o) { o->onAreaUpdate(nullptr, area, nullptr, nullptr); });
}
void AreaManager::notifyModify(Area* area) {
    _observers.notify([area](IAreaObserver* o) { o->onAreaUpdate(nullptr, nullptr, area, nullptr); });
}
void AreaManager::notifyCurr(Area* area) {
    _observers.notify([area](IAreaObserver* o) { o->onAreaUpdate(nullptr, nullptr, nullptr, area); });
}

// Adds up what fn returns for each listed area. An empty list gives 0, and an area listed twice
// counts twice.
template <class Fn>
int AreaManager::sum(Fn fn) const {
    int total = 0;
    for (Area* a : _areas) total += fn(a);
    return total;
}

bool AreaManager::isAreaExistByType(int type) {
    return std::any_of(_areas.begin(), _areas.end(), [type](Area* a) { return a->getType() == type; });
}

bool AreaManager::isObjectExist(FixedObject* object) {
    // Stops at the first area that has the object; an empty list gives false.
    return std::any_of(_areas.begin(), _areas.end(), [object](Area* a) { return a->isObjectExist(object); });
}

int AreaManager::getObjectNumByGroupNo(int group) {
    return sum([group](Area* a) { return a->getObjectNumByGroupNo(group); });
}
int AreaManager::getFoodNum(int food) {
    return sum([food](Area* a) { return a->getFoodNum(food); });
}
int AreaManager::getMaxAlba() {
    return sum([](Area* a) { return a->getMaxAlba(); });
}
int AreaManager::getAlbaObjectNumMine() {
    return sum([](Area* a) { return a->getAlbaObjectNumMine(); });
}
int AreaManager::getObjectNumManitoLink() {
    return sum([](Area* a) { return a->getObjectNumManitoLink(); });
}
int AreaManager::getObjectNumFranchiseLink() {
    return sum([](Area* a) { return a->getObjectNumFranchiseLink(); });
}
int AreaManager::getObjectNumMiniLotteryLink() {
    return sum([](Area* a) { return a->getObjectNumMiniLotteryLink(); });
}
int AreaManager::getObjectNumObjectEnchantLink() {
    return sum([](Area* a) { return a->getObjectNumObjectEnchantLink(); });
}

std::vector<FixedObject*> AreaManager::findOutOfMapObjects() {
    std::vector<FixedObject*> all;
    for (Area* a : _areas) {
        std::vector<FixedObject*> found = a->findOutOfMapObjects();
        // Results are joined in list order and duplicates are kept.
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}
