// Stand-in: AlbaAcceptPopupLayer, a part-timer's request on a cook station, with only what the game
// scenes call: create records its call (object and the two rates) and gives null until it is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class AlbaAcceptPopupLayer : public engine::Layer {
public:
    static AlbaAcceptPopupLayer* create(FixedObject* object, int rateView, int rateReal,
                                        const engine::ccMenuCallback&, const engine::ccMenuCallback&) {
        SeamLog::record("AlbaAcceptPopupLayer::create(" + std::to_string(object ? object->getNo() : 0) +
                        ", " + std::to_string(rateView) + ", " + std::to_string(rateReal) + ")");
        return nullptr;
    }
};
