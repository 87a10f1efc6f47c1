// Stand-in: GCTodayManager of the framework popups, with only what the landed code calls.
#pragma once

#include "engine/Singleton.h"

class GCTodayManager : public engine::Singleton<GCTodayManager> {
    friend class engine::Singleton<GCTodayManager>;

public:
    void start() {}
};
