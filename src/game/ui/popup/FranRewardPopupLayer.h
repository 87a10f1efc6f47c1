// Stand-in: the franchise quest reward popup, a seam until the popups issue builds it.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "game/ui/WindowSeam.h"

class FranRewardPopupLayer : public engine::Layer {
public:
    static FranRewardPopupLayer* create(const std::string& franchiseId, const std::string& questTime,
                                        int gold, int ruby) {
        return windowseam::none("FranRewardPopupLayer", franchiseId, questTime, gold, ruby);
    }
};
