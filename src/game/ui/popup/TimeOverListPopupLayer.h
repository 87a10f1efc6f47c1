// Stand-in: the expiry popup of time-limited costumes and backgrounds, a seam until the popups issue
// builds it.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "game/ui/WindowSeam.h"
#include "scene/LoginReplies.h"

class TimeOverListPopupLayer : public engine::Layer {
public:
    static TimeOverListPopupLayer* create(const std::vector<loginreply::TimeOverInfo>& list) {
        std::ostringstream pieces;
        for (const auto& info : list) pieces << info.kind << ':' << info.objectNo << ':' << info.time << ';';
        return windowseam::none("TimeOverListPopupLayer", pieces.str());
    }
};
