// Test mode's login step: on its first frame it leaves in GCInfo what the framework's login chain
// would (a demo user id and a session) and goes on into the game.
#pragma once

#include "engine/Layer.h"

class TestLoginScene : public engine::Scene {
public:
    static constexpr const char* kUserId = "user_0";
    static constexpr const char* kSession = "test_session";

    static TestLoginScene* create() { return engine::createWithInit<TestLoginScene>(); }
    bool init() override;

private:
    void signIn();
};
