// Stand-in: EnchantObjectInvenLayer, the enchant storage list, with only what the enchant window
// calls: its create records the call and gives null until the list is built; the interface through
// which the list reports a pick is the list's own.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class EnchantObjectInvenLayer;

class EnchantObjectInvenDelegate {
public:
    // The picked storage unit's id ("number:end time"); the list removes itself after this call.
    virtual void enchantObjectInvenItemEnchant(EnchantObjectInvenLayer* list, const std::string& unitId) = 0;

protected:
    ~EnchantObjectInvenDelegate() = default;
};

class EnchantObjectInvenLayer : public engine::Layer {
public:
    static EnchantObjectInvenLayer* create(EnchantObjectInvenDelegate*) {
        SeamLog::record("EnchantObjectInvenLayer::create()");
        return nullptr;
    }
};
