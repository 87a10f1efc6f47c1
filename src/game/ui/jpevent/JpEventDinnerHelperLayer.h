// Stand-in: the list of buddies who helped the player's dinner, an empty layer until the dinner's help
// windows are built; the dinner info tab's help-list button opens it with the event number.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class JpEventDinnerHelperLayer : public engine::Layer {
public:
    static JpEventDinnerHelperLayer* create(int eventNo) {
        SeamLog::record("JpEventDinnerHelperLayer::create(" + std::to_string(eventNo) + ")");
        auto* layer = new JpEventDinnerHelperLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
};
