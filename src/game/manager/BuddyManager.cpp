#include "game/manager/BuddyManager.h"

#include <new>

BuddyInfo* BuddyInfo::create(const std::string& id, const std::string& nickName, int userType,
                             int relationType, int level, bool isHelp, bool isAlba, bool isMini,
                             const std::string& franchiseName, int closeness, int loginTime, int pictureTime,
                             bool isVisit) {
    auto* info = new (std::nothrow) BuddyInfo();
    if (info && info->init(id, nickName, userType, relationType, level, isHelp, isAlba, isMini, franchiseName,
                           closeness, loginTime, pictureTime, isVisit)) {
        return info;
    }
    delete info;
    return nullptr;
}

bool BuddyInfo::init(const std::string& id_, const std::string& nickName_, int userType_, int relationType_,
                     int level_, bool isHelp_, bool isAlba_, bool isMini_, const std::string& franchiseName_,
                     int closeness_, int loginTime_, int pictureTime_, bool isVisit_) {
    id = id_;
    nickName = nickName_;
    userType = userType_;
    relationType = relationType_;
    level = level_;
    isHelp = isHelp_;
    isAlba = isAlba_;
    isMini = isMini_;
    franchiseName = franchiseName_;
    closeness = closeness_;
    loginTime = loginTime_;
    pictureTime = pictureTime_;
    isVisit = isVisit_;
    return true;
}

namespace {
BuddyManager* s_buddyManager = nullptr;
}

BuddyManager* BuddyManager::getInstance() {
    if (!s_buddyManager) {
        s_buddyManager = new BuddyManager();
        s_buddyManager->init();
    }
    return s_buddyManager;
}

void BuddyManager::destroyInstance() {
    if (s_buddyManager) s_buddyManager->release();
    s_buddyManager = nullptr;
}

BuddyManager::~BuddyManager() {
    clear();
}

void BuddyManager::clear() {
    for (BuddyInfo* info : list) delete info;
    list.clear();
}

void BuddyManager::addBuddy(BuddyInfo* info) {
    if (!info || getBuddy(info->getId())) return;
    list.push_back(info);
}

void BuddyManager::removeBuddyById(const std::string& id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->getId() == id) {
            BuddyInfo* info = *it;
            list.erase(it);
            delete info;
            return;
        }
    }
}

void BuddyManager::removeBuddyNewMarkAll(int relationType) {
    for (BuddyInfo* info : list) {
        if (!info->getIsVisit() && info->getRelationType() == relationType) info->setIsVisit(true);
    }
}

BuddyInfo* BuddyManager::getBuddy(const std::string& id) const {
    for (BuddyInfo* info : list) {
        if (info->getId() == id) return info;
    }
    return nullptr;
}
