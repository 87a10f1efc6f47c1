// Stand-in: TimeOverListPopupLayer, with only what the game scenes call: create records its call and
// gives null until the window is built.
#pragma once

#include <string>
#include <vector>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

// One expired time-limited piece: kind 12 costume, 11 background; expiry in device time.
struct TimeOverInfo {
    int kind;
    int objectNo;
    long time;
};

class TimeOverListPopupLayer : public engine::Layer {
public:
    // Each piece as "kind:object:time;".
    static TimeOverListPopupLayer* create(const std::vector<TimeOverInfo>& list) {
        std::string pieces;
        for (const auto& info : list) {
            pieces += std::to_string(info.kind) + ":" + std::to_string(info.objectNo) + ":" +
                      std::to_string(info.time) + ";";
        }
        SeamLog::record("TimeOverListPopupLayer::create(" + pieces + ")");
        return nullptr;
    }
};
