/*
 * Adds two managers' counts for a group on each call; nothing is cached here, so the sum follows
 * their current state.
 */
#include "game/manager/ObjectManager.h"

#include "game/manager/AreaManager.h"
#include "game/manager/InvenObjectManager.h"

bool ObjectManager::init() {
    return true;
}

int ObjectManager::getObjectNumByGroupNo(int group) {
    return AreaManager::getInstance()->getObjectNumByGroupNo(group) +
           InvenObjectManager::getInstance()->getObjectNumByGroupNo(group);
}
