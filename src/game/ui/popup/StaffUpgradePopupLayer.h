// Stand-in: StaffUpgradePopupLayer, the upgrade offer of a staff object, with only what the game
// scenes call: create records its call and gives null until the popup is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class StaffUpgradePopupLayer : public engine::Layer {
public:
    static StaffUpgradePopupLayer* create(FixedObject* object, const engine::ccMenuCallback&,
                                          const engine::ccMenuCallback&) {
        SeamLog::record("StaffUpgradePopupLayer::create(" + std::to_string(object ? object->getNo() : 0) +
                        ")");
        return nullptr;
    }
};
