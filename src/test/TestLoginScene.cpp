#include "test/TestLoginScene.h"

#include "adaptor/GameAdaptor.h"
#include "gamecenter/GCInfo.h"

bool TestLoginScene::init() {
    if (!engine::Scene::init()) return false;
    scheduleOnce([this](float) { signIn(); }, 0, "test_login");
    return true;
}

void TestLoginScene::signIn() {
    GCInfo* info = GCInfo::getInstance();
    info->setUserId(kUserId);
    info->setSession(kSession);
    GameAdaptor::GoGame();
}
