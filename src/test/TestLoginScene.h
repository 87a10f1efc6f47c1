// Test mode's login step: on its first frame it leaves in GCInfo what the framework's login chain
// would (the version reply's server bases, a demo user id, a session and the app login's
// configuration rows), puts the packaged
// framework texts where the framework's first run copies them, and goes on into the game.
#pragma once

#include "engine/Layer.h"

class TestLoginScene : public engine::Scene {
public:
    static constexpr const char* kUserId = "user_0";
    static constexpr const char* kSession = "test_session";

    static TestLoginScene* create() { return engine::createWithInit<TestLoginScene>(); }
    bool init() override;

    // "download/files/gc/db/GCDownDb" to "files/gc/db/" of the writable folder, unless a copy is
    // there already; false when it is missing and cannot be copied.
    static bool copyFrameworkTexts();

private:
    void signIn();
};
