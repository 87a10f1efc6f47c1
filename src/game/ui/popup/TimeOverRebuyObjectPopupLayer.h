// Stand-in: TimeOverRebuyObjectPopupLayer, the rebuy offer of an object whose time ran out, with only
// what the game scenes call: create records its call and gives null until the popup is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class TimeOverRebuyObjectPopupLayer : public engine::Layer {
public:
    static TimeOverRebuyObjectPopupLayer* create(FixedObject* object) {
        SeamLog::record("TimeOverRebuyObjectPopupLayer::create(" +
                        std::to_string(object ? object->getNo() : 0) + ")");
        return nullptr;
    }
};
