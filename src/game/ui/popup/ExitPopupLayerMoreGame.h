// Stand-in: ExitPopupLayerMoreGame of the game popups, with only what the game scenes call: create
// records its call and gives null until the popup is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ExitPopupLayerMoreGame : public engine::Layer {
public:
    static ExitPopupLayerMoreGame* create(const std::string& url) {
        SeamLog::record("ExitPopupLayerMoreGame::create(" + url + ")");
        return nullptr;
    }
};
