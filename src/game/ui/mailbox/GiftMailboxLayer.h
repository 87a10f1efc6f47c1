// Stand-in: GiftMailboxLayer of the gift mailbox, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class GiftMailboxLayer : public engine::Layer {
public:
    static GiftMailboxLayer* create() {
        SeamLog::record(std::string("GiftMailboxLayer::create()"));
        return nullptr;
    }
};
