// Stand-in: ObjectEnchantLayer, the enchant window, with only what the game scenes and the staff shop
// call: the creates (for a farm object, a store object, an inventory unit, or with no object) record
// their call and give null until the window is built; handing it an inventory unit is recorded too.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/manager/InvenUnit.h"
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
    static ObjectEnchantLayer* createWithInvenObject(ObjectEnchantDelegate*, InvenUnit* unit) {
        SeamLog::record("ObjectEnchantLayer::createWithInvenObject(" + unitText(unit) + ")");
        return nullptr;
    }
    void setFarmObject(FixedObject*) {}
    void setStoreObject(FixedObject*) {}
    void setInvenObject(InvenUnit* unit) {
        SeamLog::record("ObjectEnchantLayer::setInvenObject(" + unitText(unit) + ")");
    }

private:
    static std::string number(FixedObject* object) { return object ? std::to_string(object->getNo()) : ""; }
    // "number, end time, count" of a unit.
    static std::string unitText(InvenUnit* unit) {
        return unit ? std::to_string(unit->getNo()) + ", " + std::to_string(unit->getEndTime()) + ", " +
                          std::to_string(unit->getNum())
                    : "null";
    }
};
