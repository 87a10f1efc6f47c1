// Stand-in: AlbaTypeSelectPopupLayer, the part-timer type select popup, with only what the game scenes
// and the cook start popup call, and the interface through which it reports an assignment. `create`
// records its call ("delegate" or "none", the station's number, the type, the reserved id) and gives
// null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObjectCook.h"

// Told once, after the station has taken over a new part-timer type (and reserved id for type 2).
class AlbaTypeSelectDelegate {
public:
    virtual ~AlbaTypeSelectDelegate() = default;
    virtual void onAlbaTypeSelected(FixedObjectCook* station, int type, const std::string& userId) = 0;
};

class AlbaTypeSelectPopupLayer : public engine::Layer {
public:
    static AlbaTypeSelectPopupLayer* create(AlbaTypeSelectDelegate* delegate, FixedObjectCook* station,
                                            int type, const std::string& userId) {
        SeamLog::record(std::string("AlbaTypeSelectPopupLayer::create(") + (delegate ? "delegate" : "none") +
                        ", " + (station ? std::to_string(station->getNo()) : "") + ", " +
                        std::to_string(type) + ", " + userId + ")");
        return nullptr;
    }
};
