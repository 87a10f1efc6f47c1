// The test server behind the game-server transport's test mode, and test mode's login step.
#include <gtest/gtest.h>

#include "adaptor/GameCenterAdaptor.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/manager/GameManager.h"
#include "gamecenter/layer/LoginLayer.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/LoginRequests.h"
#include "scene/Intro.h"
#include "src/network/NetTestSupport.h"
#include "src/support/DataFolder.h"
#include "src/support/SceneQuery.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestLoginScene.h"
#include "test/TestServer.h"

namespace {

class TestServerTransportTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        HttpClientHelper::getInstance()->setTestMode(true);
    }
    static int hostCalls(const char* method) {
        return static_cast<int>(host::ScriptedHost::callsTo("util/progress/ProgressJNI", method).size());
    }
};

TEST_F(TestServerTransportTest, TheReplyIsHandledBeforeSendReturnsFromTheRequestsOwnBody) {
    CallbackSpy spy;
    GameLoginHandler::create(kPlayer, spy.callback())->request();
    ASSERT_EQ(spy.count(), 1u) << "answered inside send";
    EXPECT_EQ(spy.replies[0]["user_id"], kPlayer) << "the builder read the class's body";
    EXPECT_EQ(spy.replies[0]["gold"], "888888");
    EXPECT_EQ(engine::TestDriver::journal("testserver"), std::vector<std::string>{"4_game_login.php"});
    EXPECT_TRUE(server->received().empty()) << "nothing reached the network";
}

TEST_F(TestServerTransportTest, ABlockingRequestLeavesNoBlockAndNoWheel) {
    CallbackSpy spy;
    SetOptionHandler::create(std::vector<bool>{true, false}, spy.callback())->requestWithBlock();
    ASSERT_EQ(spy.count(), 1u);
    EXPECT_EQ(spy.replies[0]["award"], "0");
    EXPECT_EQ(blocksOnScene(), 0);
    EXPECT_EQ(hostCalls("showProgressWheel"), hostCalls("hideProgressWheel"));
    EXPECT_EQ(HttpClientHelper::getInstance()->getHandlerCount(), 0u);
    engine::TestDriver::step();
    EXPECT_EQ(blocksOnScene(), 0);
}

TEST_F(TestServerTransportTest, ScriptsWithoutARowTakeTheFailureRoadWithoutPopups) {
    CallbackSpy spy;
    ServerStateCheckHandler::create(spy.callback())->request();
    ManitoListHandler::create(spy.callback())->request();
    ASSERT_EQ(spy.count(), 2u) << "a result-1 reply still reaches its caller";
    for (const Json::Value& reply : spy.replies) EXPECT_EQ(reply, testreply::failureReply());
    EXPECT_EQ(popupsShown(1), 0) << "no protocol failure popup";
    EXPECT_EQ(engine::TestDriver::journal("testserver"),
              (std::vector<std::string>{"unanswered " + url("chk_service.php"),
                                        "unanswered " + url("17_manito_list.php")}));
}

// Test mode's login step over the packaged data.
class TestLoginSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TestDriver::reset();
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        DataDB::destroyInstance();
    }
    void TearDown() override { DataDB::destroyInstance(); }
};

TEST_F(TestLoginSceneTest, TestModeSignsInTheDemoPlayerAndGoesIntoTheGame) {
    EXPECT_NE(testsupport::findNode<LoginLayer>(GameCenterAdaptor::createLoginScene()), nullptr)
        << "without test mode the framework's login";

    HttpClientHelper::getInstance()->setTestMode(true);
    engine::Scene* login = GameCenterAdaptor::createLoginScene();
    ASSERT_NE(dynamic_cast<TestLoginScene*>(login), nullptr);
    engine::Director::getInstance()->runWithScene(login);
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "") << "nothing before its first frame";
    engine::TestDriver::step(2);
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), TestLoginScene::kUserId);
    EXPECT_EQ(GCInfo::getInstance()->getSession(), TestLoginScene::kSession);
    engine::TestDriver::step();
    EXPECT_NE(testsupport::findInRunningScene<Intro>(), nullptr) << "a fresh folder plays the intro";

    engine::UserDefault::getInstance()->setBoolForKey("gm_intro_played", true);
    engine::Director::getInstance()->replaceScene(GameCenterAdaptor::createLoginScene());
    engine::TestDriver::step(2);
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 1) << "on to the own shop";
}

}  // namespace
