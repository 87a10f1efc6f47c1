/*
 * Builds buddy records and supplies the six orderings that BuddyManager::sort chooses from. create
 * allocates and hands the values to init, and the finished record belongs to the caller. Each sort
 * function pairs std::sort with one of the free comparators.
 */
#include "game/manager/BuddyInfo.h"

#include <algorithm>
#include <new>

BuddyInfo* BuddyInfo::create(const std::string& id, const std::string& nickName, int userType,
                             int relationType, int level, bool isHelp, bool isAlba, bool isMini,
                             const std::string& franchiseName, int closeness, int64_t loginTime,
                             int64_t pictureTime, bool isVisit) {
    // The nothrow form yields null when the allocation fails; that path skips init and reaches the
    // delete below, which ignores null.
    BuddyInfo* info = new (std::nothrow) BuddyInfo();
    if (info && info->init(id, nickName, userType, relationType, level, isHelp, isAlba, isMini, franchiseName,
                           closeness, loginTime, pictureTime, isVisit)) {
        return info;
    }
    delete info;
    return nullptr;
}

bool BuddyInfo::init(const std::string& id, const std::string& nickName, int userType, int relationType,
                     int level, bool isHelp, bool isAlba, bool isMini, const std::string& franchiseName,
                     int closeness, int64_t loginTime, int64_t pictureTime, bool isVisit) {
    _id = id;
    _nickName = nickName;
    _userType = userType;
    _relationType = relationType;
    _level = level;
    _isHelp = isHelp;
    _isAlba = isAlba;
    _isMini = isMini;
    _franchiseName = franchiseName;
    _closeness = closeness;
    _loginTime = loginTime;
    _pictureTime = pictureTime;
    _isVisit = isVisit;
    return true;
}

// Closeness 30 goes before 10. Two equal values give false both ways, as std::sort requires; using
// >= here would make the sort undefined.
bool compareClosenessHigh(BuddyInfo* a, BuddyInfo* b) {
    return a->getCloseness() > b->getCloseness();
}
bool compareClosenessLow(BuddyInfo* a, BuddyInfo* b) {
    return a->getCloseness() < b->getCloseness();
}
// A larger time is a later login, so the most recent buddy comes first.
bool compareLoginHigh(BuddyInfo* a, BuddyInfo* b) {
    return a->getLoginTime() > b->getLoginTime();
}
// A record whose login time is 0 comes ahead of those with a positive time.
bool compareLoginLow(BuddyInfo* a, BuddyInfo* b) {
    return a->getLoginTime() < b->getLoginTime();
}
bool compareLevelHigh(BuddyInfo* a, BuddyInfo* b) {
    return a->getLevel() > b->getLevel();
}
bool compareLevelLow(BuddyInfo* a, BuddyInfo* b) {
    return a->getLevel() < b->getLevel();
}

// Only the pointers in the vector move, so record addresses held elsewhere stay valid. The
// comparators dereference both arguments, so the list must hold no null.
void BuddyInfo::SortClosenessHigh(std::vector<BuddyInfo*>& list) {
    std::sort(list.begin(), list.end(), compareClosenessHigh);
}
void BuddyInfo::SortClosenessLow(std::vector<BuddyInfo*>& list) {
    std::sort(list.begin(), list.end(), compareClosenessLow);
}
void BuddyInfo::SortLoginHigh(std::vector<BuddyInfo*>& list) {
    std::sort(list.begin(), list.end(), compareLoginHigh);
}
void BuddyInfo::SortLoginLow(std::vector<BuddyInfo*>& list) {
    std::sort(list.begin(), list.end(), compareLoginLow);
}
void BuddyInfo::SortLevelHigh(std::vector<BuddyInfo*>& list) {
    std::sort(list.begin(), list.end(), compareLevelHigh);
}
void BuddyInfo::SortLevelLow(std::vector<BuddyInfo*>& list) {
    std::sort(list.begin(), list.end(), compareLevelLow);
}
