#pragma once

#include "engine/Singleton.h"

class GCTodayManager : public engine::Singleton<GCTodayManager> {
    friend class engine::Singleton<GCTodayManager>;

public:
    void start() {}
};
