// Stand-in: the cook-fast popups of the game popups (the confirmation and the item choice of the
// Japanese edition), with only what the object state bar calls. `create` gives null until they are
// built; each call is recorded in the seam log with its arguments.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/manager/ConfigManager.h"

class CookFastPopupLayer : public engine::Layer {
public:
    // The player muted the confirmation for good (notice 4).
    static bool IsNotSeeAgain() { return ConfigManager::getInstance()->isNotSeeAgain(4); }
    static CookFastPopupLayer* create(const engine::ccMenuCallback&) {
        SeamLog::record("CookFastPopupLayer::create");
        return nullptr;
    }
};

class CookFastItemSelectPopupLayerJp : public engine::Layer {
public:
    static CookFastItemSelectPopupLayerJp* create(int objectNo, long remain, long total,
                                                  const engine::ccMenuCallback&) {
        SeamLog::record("CookFastItemSelectPopupLayerJp::create " + std::to_string(objectNo) + " " +
                        std::to_string(remain) + " " + std::to_string(total));
        return nullptr;
    }
};
