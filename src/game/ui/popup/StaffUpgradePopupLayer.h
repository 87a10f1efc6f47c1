// Stand-in: StaffUpgradePopupLayer, the upgrade offer of a staff object, with only what the game
// scenes call: create records its call and gives null until the popup is built; getObject is the
// object the callbacks are handed the popup for.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class StaffUpgradePopupLayer : public engine::Layer {
public:
    explicit StaffUpgradePopupLayer(FixedObject* object = nullptr) : _object(object) {}

    static StaffUpgradePopupLayer* create(FixedObject* object, const engine::ccMenuCallback&,
                                          const engine::ccMenuCallback&) {
        SeamLog::record("StaffUpgradePopupLayer::create(" + std::to_string(object ? object->getNo() : 0) +
                        ")");
        return nullptr;
    }
    FixedObject* getObject() const { return _object; }

private:
    FixedObject* _object;
};
