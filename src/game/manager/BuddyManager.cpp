/*
 * Owns the buddy records and reports edits to the attached observers. Additions and flag changes
 * are made first and reported afterwards, while a removal is reported first so that observers can
 * still read the record. Observers may call back into the manager, so removal and mark clearing
 * look at the list again after each notification. clear and sort change the list without telling
 * anyone.
 */
#include "game/manager/BuddyManager.h"

#include <algorithm>

#include "game/manager/BuddySortManager.h"

BuddyManager::~BuddyManager() {
    clear();
}

bool BuddyManager::init() {
    return true;
}

void BuddyManager::clear() {
    std::vector<BuddyInfo*> old;
    old.swap(_list);
    for (BuddyInfo* info : old) delete info;
}

void BuddyManager::setBuddyList(const std::vector<BuddyInfo*>& list) {
    // A record handed back in the new list is kept; only the dropped ones are destroyed.
    std::vector<BuddyInfo*> old;
    old.swap(_list);
    _list = list;
    for (BuddyInfo* info : old) {
        if (std::find(_list.begin(), _list.end(), info) == _list.end()) delete info;
    }
    // The dropped records are already deleted here, so observers must work from the list they are
    // given.
    notifySet(_list);
}

void BuddyManager::addBuddy(BuddyInfo* info) {
    // getBuddy returns the first match, so a second record with the same id could not be reached
    // by id.
    if (!info || getBuddy(info->getId())) return;
    _list.push_back(info);
    notifyAdd(info);
}

void BuddyManager::removeBuddy(BuddyInfo* info) {
    // This compares addresses only and does not read the record, so a pointer that is not in the
    // list ends the call here.
    if (std::find(_list.begin(), _list.end(), info) == _list.end()) return;
    notifyRemove(info);
    // An observer may have replaced the list meanwhile, which destroyed the record.
    auto it = std::find(_list.begin(), _list.end(), info);
    if (it == _list.end()) return;
    _list.erase(it);
    delete info;
}

void BuddyManager::removeBuddyById(const std::string& id) {
    if (BuddyInfo* info = getBuddy(id)) removeBuddy(info);
}

// Reports a record the caller has already changed; the list is neither searched nor altered.
void BuddyManager::mofidyBuddy(BuddyInfo* info) {
    notifyModify(info);
}

BuddyInfo* BuddyManager::getBuddy(const std::string& id) const {
    for (BuddyInfo* info : _list) {
        if (info->getId() == id) return info;
    }
    return nullptr;
}

void BuddyManager::setHelpEnable(const std::string& id, bool enable) {
    if (BuddyInfo* info = getBuddy(id)) {
        info->setIsHelp(enable);
        // The report goes out even if the flag already had this value.
        notifyModify(info);
    }
}

void BuddyManager::setAlbaEnable(const std::string& id, bool enable) {
    if (BuddyInfo* info = getBuddy(id)) {
        info->setIsAlba(enable);
        notifyModify(info);
    }
}

void BuddyManager::removeBuddyNewMarkAll(int relationType) {
    // A copy: an observer may change the list while it is told.
    const std::vector<BuddyInfo*> list = _list;
    for (BuddyInfo* info : list) {
        // This must come before any use of info: an observer told about an earlier record may have
        // caused this one to be deleted.
        if (std::find(_list.begin(), _list.end(), info) == _list.end()) continue;
        if (!info->getIsVisit() && info->getRelationType() == relationType) {
            info->setIsVisit(true);
            mofidyBuddy(info);
        }
    }
    // Sent once per call, even when no mark was cleared.
    notifyUpdate();
}

void BuddyManager::sort() {
    std::vector<BuddyInfo*> promotion;
    std::vector<BuddyInfo*> others;
    for (BuddyInfo* info : _list) (info->getUserType() == 8 ? promotion : others).push_back(info);
    switch (BuddySortManager::getInstance()->getType()) {
        case 0:
            BuddyInfo::SortClosenessHigh(others);
            break;
        case 1:
            BuddyInfo::SortClosenessLow(others);
            break;
        case 2:
            BuddyInfo::SortLoginHigh(others);
            break;
        case 3:
            BuddyInfo::SortLoginLow(others);
            break;
        case 4:
            BuddyInfo::SortLevelHigh(others);
            break;
        case 5:
            BuddyInfo::SortLevelLow(others);
            break;
        // Any other sort type keeps the current relative order of the non-promotion records.
        default:
            break;
    }
    std::vector<BuddyInfo*> visited;
    // The split by visit state follows the sort and keeps its order within each group. With
    // promotion P and sorted A (visited), B (new), C (visited), D (new), the result is P, B, D, A,
    // C.
    _list = promotion;
    for (BuddyInfo* info : others) (info->getIsVisit() ? visited : _list).push_back(info);
    _list.insert(_list.end(), visited.begin(), visited.end());
}

void BuddyManager::attach(IBuddyObserver* observer) {
    _observers.attach(observer);
}

void BuddyManager::detach(IBuddyObserver* observer) {
    _observers.detachFirst(observer);
}

void BuddyManager::notifySet(const std::vector<BuddyInfo*>& list) {
    // onBuddyListSet takes its vector by value, so each observer gets its own copy of the
    // pointers, not of the records.
    _observers.notify([&list](IBuddyObserver* o) { o->onBuddyListSet(list); });
}

void BuddyManager::notifyAdd(BuddyInfo* info) {
    _observers.notify([info](IBuddyObserver* o) { o->onBuddyUpdate(info, nullptr, nullptr); });
}

void BuddyManager::notifyRemove(BuddyInfo* info) {
    _observers.notify([info](IBuddyObserver* o) { o->onBuddyUpdate(nullptr, info, nullptr); });
}

void BuddyManager::notifyModify(BuddyInfo* info) {
    _observers.notify([info](IBuddyObserver* o) { o->onBuddyUpdate(nullptr, nullptr, info); });
}

void BuddyManager::notifyUpdate() {
    _observers.notify([](IBuddyObserver* o) { o->onBuddyUpdate(); });
}
