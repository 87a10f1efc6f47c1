/*
 * Owns a list of buddy records, frees them when they leave it, and finds the one that follows a
 * given id.
 */
#include "game/manager/NextBuddyManager.h"

NextBuddyManager::~NextBuddyManager() {
    clear();
}

bool NextBuddyManager::init() {
    return true;
}

void NextBuddyManager::clear() {
    std::vector<BuddyInfo*> old;
    old.swap(_list);
    for (BuddyInfo* info : old) delete info;
}

void NextBuddyManager::setNextBuddyList(const std::vector<BuddyInfo*>& list) {
    // The same record may come back in the new list; only the dropped ones are destroyed.
    std::vector<BuddyInfo*> old;
    old.swap(_list);
    _list = list;
    for (BuddyInfo* info : old) {
        bool kept = false;
        // Records are matched by address, so a new record with the same id does not keep the old
        // one alive.
        for (BuddyInfo* n : _list) kept = kept || n == info;
        if (!kept) delete info;
    }
}

BuddyInfo* NextBuddyManager::findNextBuddy(const std::string& id) const {
    for (size_t i = 0; i < _list.size(); ++i) {
        if (_list[i]->getId() == id) return i + 1 < _list.size() ? _list[i + 1] : nullptr;
    }
    return nullptr;
}
