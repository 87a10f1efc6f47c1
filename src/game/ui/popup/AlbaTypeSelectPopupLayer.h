// Stand-in: AlbaTypeSelectPopupLayer, with only what the game scenes call: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObjectCook.h"

// A successful part-timer assignment, reported once after the station took it over.
class AlbaTypeSelectDelegate {
public:
    virtual void onAlbaTypeSelected(FixedObjectCook* station, int type, const std::string& userId) = 0;

protected:
    ~AlbaTypeSelectDelegate() = default;
};

class AlbaTypeSelectPopupLayer : public engine::Layer {
public:
    static AlbaTypeSelectPopupLayer* create(AlbaTypeSelectDelegate*, FixedObjectCook* station, int type,
                                            const std::string& userId) {
        SeamLog::record("AlbaTypeSelectPopupLayer::create(" +
                        (station ? std::to_string(station->getNo()) : "") + ", " + std::to_string(type) +
                        ", " + userId + ")");
        return nullptr;
    }
};
