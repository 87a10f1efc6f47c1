// How many objects of one group the player owns: placed in the listed areas plus stored.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class ObjectManager : public engine::Ref, public engine::Singleton<ObjectManager> {
    friend class engine::Singleton<ObjectManager>;

public:
    virtual bool init();
    int getObjectNumByGroupNo(int group);
};
