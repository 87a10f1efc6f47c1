// Stand-in: EmployeeSelectPopupLayerSellStand, the choice of a sell stand's seller, with only what the
// game scenes call: create records its call and gives null until the popup is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class EmployeeSelectPopupLayerSellStand : public engine::Layer {
public:
    static EmployeeSelectPopupLayerSellStand* create(FixedObject* object) {
        SeamLog::record("EmployeeSelectPopupLayerSellStand::create(" +
                        std::to_string(object ? object->getNo() : 0) + ")");
        return nullptr;
    }
};
