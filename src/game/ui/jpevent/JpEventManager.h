// Stand-in: JpEventManager of the Japan-edition events, with only what the landed code calls.
#pragma once

#include "engine/Singleton.h"

class JpEventManager : public engine::Singleton<JpEventManager> {
    friend class engine::Singleton<JpEventManager>;

public:
    bool isFranchiseRun() { return false; }
};
