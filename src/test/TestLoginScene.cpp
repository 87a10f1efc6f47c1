/*
 * Fills the GCInfo singleton from the factory's version and login replies, then hands control to
 * the game, all in one scheduled call after init has returned.
 */
#include "test/TestLoginScene.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "gamecenter/GCInfo.h"
#include "test/TestHttpResponseDataFactory.h"

bool TestLoginScene::init() {
    if (!engine::Scene::init()) return false;
    // Sign-in ends by leaving for the game, so it runs from the scheduler with zero delay and not
    // inside init.
    scheduleOnce([this](float) { signIn(); }, 0, "test_login");
    return true;
}

bool TestLoginScene::copyFrameworkTexts() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
    const std::string copy = folder + "GCDownDb";
    // An existing copy wins, so a changed packaged text is not picked up until the copy is
    // deleted.
    if (files->isFileExist(copy)) return true;
    files->createDirectory(folder);
    return FileManager::getInstance()->copyFile("download/files/gc/db/GCDownDb", copy);
}

void TestLoginScene::signIn() {
    copyFrameworkTexts();
    GCInfo* info = GCInfo::getInstance();
    info->setUserId(kUserId);
    info->setSession(kSession);
    // The bases the version reply hands out, so no request goes to an empty address.
    const Json::Value version = TestHttpResponseDataFactory::createAppVersionData();
    info->setLoginServer(version["game_svr"].asString());
    info->setImageServer(version["img_svr"].asString());
    const Json::Value login = TestHttpResponseDataFactory::createAppLoginData();
    info->setCFGDateInfo(login["cfg_date"]);
    info->setCFGServerDateInfo(login["cfg_svr_date"]);
    // Must stay last: the user, session, servers and date rows are stored by then.
    GameAdaptor::GoGame();
}
