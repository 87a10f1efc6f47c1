// Stand-in: BatchHarvestCheckPopupLayer of the game popups, the batch-harvest confirmation, with only
// what the own shop calls. `create` gives null until it is built; each call is recorded in the seam
// log. A null popup means "harvest at once" only while the player has muted it (notice 1): unmuted,
// the tap shows nothing and harvests nothing.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/manager/ConfigManager.h"
#include "game/object/FixedObject.h"
#include "scene/SceneDelegates.h"

class BatchHarvestCheckPopupLayer : public engine::Layer {
public:
    // The player muted the confirmation for good (notice 1).
    static bool IsNotSeeAgain() { return ConfigManager::getInstance()->isNotSeeAgain(1); }
    static BatchHarvestCheckPopupLayer* create(BatchHarvestCheckPopupLayerDelegate*, FixedObject* object) {
        SeamLog::record("BatchHarvestCheckPopupLayer::create " +
                        std::to_string(object ? object->getNo() : 0));
        return nullptr;
    }
    // What a tap does with the confirmation `create` gave: harvest at once only when there is none
    // because the player muted it.
    static bool harvestsAtOnce(const BatchHarvestCheckPopupLayer* popup) { return !popup && IsNotSeeAgain(); }
};
