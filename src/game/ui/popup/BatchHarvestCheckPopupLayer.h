// Stand-in: BatchHarvestCheckPopupLayer, the batch-harvest confirmation, with only what the game
// scenes call. Its null means "muted, harvest at once": until the popup is built, create records its
// call and gives null; a caller harvests on that null only while notice 1 is muted (IsNotSeeAgain).
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/manager/ConfigManager.h"
#include "game/object/FixedObject.h"

class BatchHarvestCheckPopupLayerDelegate;

class BatchHarvestCheckPopupLayer : public engine::Layer {
public:
    // The player muted the confirmation for good (notice 1).
    static bool IsNotSeeAgain() { return ConfigManager::getInstance()->isNotSeeAgain(1); }
    static BatchHarvestCheckPopupLayer* create(BatchHarvestCheckPopupLayerDelegate*, FixedObject* object) {
        SeamLog::record("BatchHarvestCheckPopupLayer::create(" +
                        std::to_string(object ? object->getNo() : 0) + ")");
        return nullptr;
    }
    // What a tap does with the confirmation `create` gave: harvest at once only when there is none
    // because the player muted it.
    static bool harvestsAtOnce(const BatchHarvestCheckPopupLayer* popup) { return !popup && IsNotSeeAgain(); }
};
