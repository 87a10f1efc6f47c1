#include "game/manager/ObjectManager.h"

#include "game/manager/AreaManager.h"
#include "game/manager/InvenObjectManager.h"

namespace {
ObjectManager* s_instance = nullptr;
}

ObjectManager* ObjectManager::getInstance() {
    if (!s_instance) {
        s_instance = new ObjectManager();
        s_instance->init();
    }
    return s_instance;
}

void ObjectManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

bool ObjectManager::init() {
    return true;
}

int ObjectManager::getObjectNumByGroupNo(int group) {
    return AreaManager::getInstance()->getObjectNumByGroupNo(group) +
           InvenObjectManager::getInstance()->getObjectNumByGroupNo(group);
}
