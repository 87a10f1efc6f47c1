// How many objects of one group the player owns: placed in the listed areas plus stored.
#pragma once

#include "engine/Ref.h"

class ObjectManager : public engine::Ref {
public:
    static ObjectManager* getInstance();
    static void destroyInstance();

    virtual bool init();
    int getObjectNumByGroupNo(int group);
};
