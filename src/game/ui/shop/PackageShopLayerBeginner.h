// Stand-in: PackageShopLayerBeginner, with only what the game scenes call: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class PackageShopLayerBeginner : public engine::Layer {
public:
    static PackageShopLayerBeginner* create(long beginnerTime, bool force) {
        SeamLog::record("PackageShopLayerBeginner::create(" + std::to_string(beginnerTime) + ", " +
                        (force ? "true" : "false") + ")");
        return nullptr;
    }
};
