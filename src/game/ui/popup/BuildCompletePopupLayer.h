// Stand-in: BuildCompletePopupLayer, the finish-building offer of an object still being built, with
// only what the game scenes call: create records its call and gives null until the popup is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class BuildCompletePopupLayer : public engine::Layer {
public:
    static BuildCompletePopupLayer* create(FixedObject* object) {
        SeamLog::record("BuildCompletePopupLayer::create(" + std::to_string(object ? object->getNo() : 0) +
                        ")");
        return nullptr;
    }
};
