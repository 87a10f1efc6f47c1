// Stand-in: the review-lead popup of the exit and review popups, with only what the level-up popup
// calls. `create` gives null until it is built; each call is recorded on the "seam" channel.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Log.h"

class ReviewLeadPopupLayer : public engine::Layer {
public:
    static ReviewLeadPopupLayer* create(int level) {
        engine::Journal::instance().record("seam", "ReviewLeadPopupLayer::create " + std::to_string(level));
        return nullptr;
    }
};
