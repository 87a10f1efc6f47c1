// Stand-in: the review-lead popup of the exit and review popups, with only what the level-up popup
// calls. `create` gives null until it is built; each call is recorded in the seam log.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ReviewLeadPopupLayer : public engine::Layer {
public:
    static ReviewLeadPopupLayer* create(int level) {
        SeamLog::record("ReviewLeadPopupLayer::create " + std::to_string(level));
        return nullptr;
    }
};
