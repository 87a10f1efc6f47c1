// Stand-in: BuddyMenuBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class BuddyMenuBar : public engine::Layer {
public:
    static BuddyMenuBar* create(const std::string& userId, const engine::ccMenuCallback&,
                                const engine::ccMenuCallback&) {
        SeamLog::record(std::string("BuddyMenuBar::create(") + userId + ")");
        return nullptr;
    }
    bool isExpanded() const { return false; }
    void foldSubNoAnim() {}
    void expandSub() {}
};
