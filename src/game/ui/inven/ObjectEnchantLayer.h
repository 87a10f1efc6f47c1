// Stand-in: ObjectEnchantLayer, the enchant window, with only what the game scenes call: the creates
// (for a farm object, a store object, or with no object) record their call and give null until the
// window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class ObjectEnchantDelegate;

class ObjectEnchantLayer : public engine::Layer {
public:
    static ObjectEnchantLayer* create() {
        SeamLog::record("ObjectEnchantLayer::create()");
        return nullptr;
    }
    static ObjectEnchantLayer* createWithFarmObject(ObjectEnchantDelegate*, FixedObject* object) {
        SeamLog::record("ObjectEnchantLayer::createWithFarmObject(" + number(object) + ")");
        return nullptr;
    }
    static ObjectEnchantLayer* createWithStoreObject(ObjectEnchantDelegate*, FixedObject* object) {
        SeamLog::record("ObjectEnchantLayer::createWithStoreObject(" + number(object) + ")");
        return nullptr;
    }
    void setFarmObject(FixedObject*) {}
    void setStoreObject(FixedObject*) {}

private:
    static std::string number(FixedObject* object) { return object ? std::to_string(object->getNo()) : ""; }
};
