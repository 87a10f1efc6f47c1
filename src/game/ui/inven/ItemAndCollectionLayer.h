// Stand-in: ItemAndCollectionLayer of the inventories, with only what the own shop calls: create records its
// call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ItemAndCollectionLayer : public engine::Layer {
public:
    static ItemAndCollectionLayer* create() {
        SeamLog::record(std::string("ItemAndCollectionLayer::create()"));
        return nullptr;
    }
};
