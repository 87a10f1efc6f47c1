// The test server behind the game-server transport's test mode.
#include <gtest/gtest.h>

#include <ctime>

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/manager/GameManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/util/GCTextDb.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/LoginRequests.h"
#include "network/requests/PlacementRequests.h"
#include "platform/ProgressManager.h"
#include "scene/Intro.h"
#include "src/network/NetTestSupport.h"
#include "src/support/DataFolder.h"
#include "src/support/Pictures.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"
#include "test/DemoServerLogin.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestServer.h"

namespace {

// Exercises requests sent through HttpClientHelper while TestServer answers them. Each test sends,
// checks that nothing has arrived yet, steps one frame and then checks the callback, the journal
// and the screen. The inherited loopback server is there to show that it received nothing.
class TestServerTransportTest : public NetTest {
protected:
    // The base set-up runs first, so test mode and the installed server go on top of what it
    // prepares and are in place before a test sends its first request.
    void SetUp() override {
        NetTest::SetUp();
        HttpClientHelper::getInstance()->setTestMode(true);
        TestServer::install();
    }
    // Cast to int so that counts can be added and compared with plain literals without mixing
    // signed and unsigned.
    static int hostCalls(const char* method) {
        return static_cast<int>(host::ScriptedHost::callsTo("util/progress/ProgressJNI", method).size());
    }
};

// As a network's: the answer reaches the request at a later frame, never inside its send.
TEST_F(TestServerTransportTest, TheReplyIsHandledAtTheNextFrameFromTheRequestsOwnBody) {
    CallbackSpy spy;
    GameLoginHandler::create(kPlayer, spy.callback())->request();
    EXPECT_EQ(spy.count(), 0u) << "not inside send";
    // The handler stays registered between the send and the answer, so a count of 1 here shows the
    // request is waiting, not lost.
    EXPECT_EQ(HttpClientHelper::getInstance()->getHandlerCount(), 1u) << "in flight";
    engine::TestDriver::step();
    ASSERT_EQ(spy.count(), 1u);
    EXPECT_EQ(spy.replies[0]["user_id"], kPlayer) << "the builder read the class's body";
    EXPECT_EQ(spy.replies[0]["gold"], "888888");
    // An answered request is journalled by its bare script name; an unanswered one also carries
    // its full address.
    EXPECT_EQ(engine::TestDriver::journal("testserver"), std::vector<std::string>{"4_game_login.php"});
    EXPECT_TRUE(server->received().empty()) << "nothing reached the network";
}

// A blocking request holds its block and wheel up until the answer, which takes them down.
TEST_F(TestServerTransportTest, ABlockingRequestHoldsItsBlockAndWheelUntilTheAnswer) {
    CallbackSpy spy;
    SetOptionHandler::create(std::vector<bool>{true, false}, spy.callback())->requestWithBlock();
    EXPECT_EQ(spy.count(), 0u);
    EXPECT_EQ(blocksOnScene(), 1);
    // Compared as a difference, so the check does not depend on how many wheel calls were recorded
    // before: one show and no hide gives 1 == 0 + 1, and after the answer the two are equal.
    EXPECT_EQ(hostCalls("showProgressWheel"), hostCalls("hideProgressWheel") + 1);
    engine::TestDriver::step();
    ASSERT_EQ(spy.count(), 1u);
    EXPECT_EQ(spy.replies[0]["award"], "0");
    EXPECT_EQ(blocksOnScene(), 0);
    EXPECT_EQ(hostCalls("showProgressWheel"), hostCalls("hideProgressWheel"));
    EXPECT_EQ(HttpClientHelper::getInstance()->getHandlerCount(), 0u);
    // A further frame with nothing in flight: a second delivery or a second removal of the block
    // would show up here.
    engine::TestDriver::step();
    EXPECT_EQ(blocksOnScene(), 0);
}

TEST_F(TestServerTransportTest, TheStateCheckIsAnsweredAsARunningServiceWithoutAMessage) {
    CallbackSpy spy;
    ServerStateCheckHandler::create(spy.callback())->request();
    engine::TestDriver::step();
    ASSERT_EQ(spy.count(), 1u);
    // The whole object is compared, not just its result, so a reply with any extra member, such as
    // a message, fails the test.
    Json::Value running(Json::objectValue);
    running["result"] = "0";
    EXPECT_EQ(spy.replies[0], running);
    EXPECT_EQ(engine::TestDriver::journal("testserver"), std::vector<std::string>{"chk_service.php"});
    EXPECT_TRUE(engine::TestDriver::journal("assert").empty());
    EXPECT_EQ(popupsShown(), 0) << "no toast, no popup";
}

TEST_F(TestServerTransportTest, ScriptsWithoutARowTakeTheFailureRoadWithoutPopups) {
    CallbackSpy spy;
    InvenObjectPutAllHandler::create(1, 2, spy.callback())->request();
    // Both requests are sent before the step, so a single frame has to deliver both failures, and
    // the journal must list them in sending order.
    ManitoListHandler::create(spy.callback())->request();
    engine::TestDriver::step();
    // Asserted before the loop, which would otherwise pass without checking anything if no reply
    // had come.
    ASSERT_EQ(spy.count(), 2u) << "a result-1 reply still reaches its caller";
    for (const Json::Value& reply : spy.replies) EXPECT_EQ(reply, testreply::failureReply());
    EXPECT_EQ(popupsShown(1), 0) << "no protocol failure popup";
    EXPECT_EQ(engine::TestDriver::journal("testserver"),
              (std::vector<std::string>{"unanswered " + url("12_inven_object_put_all.php"),
                                        "unanswered " + url("17_manito_list.php")}));
}

// The framework transport's test mode: the test server answers, and the answer comes at the next
// frame, as a network's does.
class FrameworkTestModeTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // This switch belongs to GCHttpClientHelper and is separate from the one on
        // HttpClientHelper, though the same TestServer is installed behind both.
        GCHttpClientHelper::setTestMode(true);
        TestServer::install();
    }
    // Sends json to url and steps one frame; the number of callbacks run then (none ran inside the
    // send), the parsed reply.
    int send(const std::string& address, const Json::Value& json, bool* parsed, Json::Value* reply) {
        // The callback holds this local by reference, so it must run during the step below, before
        // this method returns. If it does not run at all, parsed and reply keep the caller's
        // values and the returned count is 0.
        int calls = 0;
        GCHttpClientHelper::send(
            address, json, [&calls, parsed, reply](engine::HttpClient*, engine::HttpResponse* response) {
                ++calls;
                int code = -1;
                *parsed = GCHttpClientHelper::parseData(response, code, *reply);
            });
        // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
        // returning void. Callers assert on the returned count instead.
        EXPECT_EQ(calls, 0) << "not inside send";
        engine::TestDriver::step();
        return calls;
    }
};

TEST_F(FrameworkTestModeTest, AnInstalledAnswerIsTheReplyAtTheNextFrame) {
    std::string seen;
    // The installed answer records what it was asked before replying, so the test can check the
    // request as the server saw it, address and decoded body.
    TestServer::getInstance()->setAnswer([&](const std::string& address, const std::string& json) {
        seen = address + " " + json;
        return std::string(R"({"result":"0","friend_cnt":"3"})");
    });
    Json::Value body;
    body["user_id"] = kGcUser;
    bool parsed = false;
    Json::Value reply;
    ASSERT_EQ(send(url("5_friend_list.php"), body, &parsed, &reply), 1);
    // The body arrives as compact JSON with a newline at its end, and that newline is part of the
    // expected text.
    EXPECT_EQ(seen, url("5_friend_list.php") + " {\"user_id\":\"gc-user-9\"}\n") << "the body decoded";
    ASSERT_TRUE(parsed);
    EXPECT_EQ(reply["friend_cnt"], "3");
    // The prefix tells these entries from those of the other transport, which are journalled by
    // script name alone.
    EXPECT_EQ(engine::TestDriver::journal("testserver"),
              std::vector<std::string>{"framework 5_friend_list.php"})
        << "marked as the framework's";
    EXPECT_TRUE(server->received().empty()) << "nothing reached the network";
}

TEST_F(FrameworkTestModeTest, TheVersionReplyHandsOutTheSystemServerBase) {
    const std::string base = GCInfo::getInstance()->getSystemServer();
    bool parsed = false;
    Json::Value reply;
    ASSERT_EQ(send(base + "1_update.php", Json::Value(Json::objectValue), &parsed, &reply), 1);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(reply["result"], "0");
    // Both addresses must be the very base the request went to, read from GCInfo and not written
    // out here, so the test holds for whatever base is configured.
    EXPECT_EQ(reply["game_svr"], base);
    EXPECT_EQ(reply["img_svr"], base);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(FrameworkTestModeTest, AScriptWithoutAnAnswerFailsWithOneLogLine) {
    // Starts as the opposite of the expected value, so the check below passes only if the callback
    // ran and the parse really failed.
    bool parsed = true;
    Json::Value reply;
    ASSERT_EQ(send(url("5_friend_list.php"), Json::Value(Json::objectValue), &parsed, &reply), 1);
    EXPECT_FALSE(parsed) << "the failure reply";
    EXPECT_EQ(countLog("TestServer: no framework reply for 5_friend_list.php"), 1);
    EXPECT_EQ(engine::TestDriver::journal("testserver"),
              std::vector<std::string>{"framework unanswered " + url("5_friend_list.php")});
    // One more frame, to show that the failure was final: nothing is delivered late or left
    // pending in the engine's own client.
    engine::TestDriver::step();
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_TRUE(server->received().empty()) << "never the network";
}

// A request that shows the progress wheel shows it until its answer comes, which takes it away.
TEST_F(FrameworkTestModeTest, AWheelRequestShowsTheWheelUntilItsAnswer) {
    TestServer::getInstance()->setAnswer(
        [](const std::string&, const std::string&) { return std::string(R"({"result":"1"})"); });
    GCPacketUtil::getInstance()->requestLotteryStart(nullptr);
    // Checked before any step: the server is asked during the send, and only the delivery of its
    // answer waits for the next frame.
    EXPECT_EQ(engine::TestDriver::journal("testserver"),
              std::vector<std::string>{"framework 23_start_giftbox.php"});
    const auto calls = [](const char* method) {
        return host::ScriptedHost::callsTo("util/progress/ProgressJNI", method).size();
    };
    EXPECT_TRUE(ProgressManager::getInstance()->isProgressWheelShown());
    EXPECT_EQ(calls("hideProgressWheel"), 0u);
    engine::TestDriver::step();
    EXPECT_FALSE(ProgressManager::getInstance()->isProgressWheelShown());
    // Exact counts on top of the shown state, so a wheel shown or hidden twice fails even though
    // it ends up hidden.
    EXPECT_EQ(calls("showProgressWheel"), 1u);
    EXPECT_EQ(calls("hideProgressWheel"), 1u);
}

// The player-info window's requests: the packaged reply file's records, the profile the demo
// player's own at the player's level; the same scripts at another server are not its.
TEST_F(FrameworkTestModeTest, TheProfileWindowsRequestsAreAnsweredFromThePackagedReplyFile) {
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    // Set before the requests are sent, since the profile reply must carry this level, as the
    // string "42".
    PlayerUser::getInstance()->setLevel(42);
    Json::Value packaged;
    // The expected replies come from the packaged file itself, so its records can change without
    // touching the comparison below. Only the level and birth year are worked out here.
    ASSERT_TRUE(engine::parseJson(
        engine::FileUtils::getInstance()->getStringFromFile(GAME_RES_DIR + "/testserver/social.json"),
        &packaged));
    const char* scripts[] = {"8_get_profile.php", "8_guestbook_list.php", "8_msgbox_list.php"};
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        bool parsed = false;
        Json::Value reply;
        ASSERT_EQ(send(url(script), Json::Value(Json::objectValue), &parsed, &reply), 1);
        ASSERT_TRUE(parsed);
        Json::Value expected = packaged[script];
        if (std::string(script) == "8_get_profile.php") {
            expected["level"] = "42";
            // No birth year stored: the one the age gives in the clock's year.
            const std::time_t now = static_cast<std::time_t>(engine::Clock::now());
            std::tm day{};
            // The year is taken in UTC, so near New Year the expected birth year does not depend
            // on the machine's time zone.
            gmtime_r(&now, &day);
            // tm_year counts from 1900. With the clock in 2024 it is 124, and 124 + 1900 - 28
            // gives "1996".
            expected["birth"] = std::to_string(day.tm_year + 1900 - 28);
        }
        EXPECT_EQ(reply, expected);
        // Equality alone could pass with two null values if the packaged file lacked the script;
        // this requires a real record.
        EXPECT_EQ(reply["result"], "0");
    }
    std::vector<std::string> marked;
    for (const char* script : scripts) marked.push_back(std::string("framework ") + script);
    // Compared before the request to the other server below, which is not one of these three.
    EXPECT_EQ(engine::TestDriver::journal("testserver"), marked);
    Json::Value profile = packaged["8_get_profile.php"];
    EXPECT_EQ(profile["user_id"], demoserver::login::kDemoUserId);
    EXPECT_EQ(profile["relation"], "4") << "the player's own";
    EXPECT_EQ(packaged["8_msgbox_list.php"]["msg_list"].size(), 1u);

    bool parsed = true;
    Json::Value reply;
    // The same script name at a different host: the packaged records are chosen by address as well
    // as by script, so this one fails.
    ASSERT_EQ(send("http://other.test/8_get_profile.php", Json::Value(Json::objectValue), &parsed, &reply),
              1);
    EXPECT_FALSE(parsed);
    EXPECT_EQ(countLog("TestServer: no framework reply for 8_get_profile.php"), 1);
    EXPECT_TRUE(server->received().empty());
}

}  // namespace

namespace {

// The image server in test mode: every picture fetch is answered, with the uploaded picture or
// "not found", and journalled by its folder; the upload's reply is plain JSON.
TEST_F(FrameworkTestModeTest, PicturesAreFetchedFromWhatTheUploadStored) {
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    const std::string base = "http://img.test/";
    GCInfo::getInstance()->setImageServer(base);
    // Counts callbacks over the whole test: 1 after the first fetch, 2 after the upload, 3 after
    // the second fetch.
    int calls = 0;
    // Starts true so that the first fetch has to turn it false; later fetches overwrite both this
    // and body.
    bool succeeded = true;
    std::string body;
    const auto fetch = [&](const std::string& path) {
        GCHttpClientHelper::getPhoto(
            base + path,
            [&](engine::HttpClient*, engine::HttpResponse* response) {
                ++calls;
                succeeded = response->isSucceed();
                GCHttpClientHelper::parseGetPhoto(response, body);
            },
            "tag");
        // The step is part of the helper, so the results are ready when it returns.
        engine::TestDriver::step();
    };
    fetch("PS/0123abcd");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(succeeded) << "no picture under that name";

    Json::Value upload;
    const std::string png = testsupport::onePixelPng();
    char* photo = nullptr;
    const int n = GCBase64P::base64_encode_photo(png.data(), static_cast<int>(png.size()), &photo);
    // The encoder allocates the buffer and the caller owns it. The text is copied by its returned
    // length, and only then may the buffer be released with delete[].
    upload["photo_data"] = std::string(photo, static_cast<size_t>(n));
    delete[] photo;
    upload["photo_name"] = "0123abcd";
    Json::Value stored;
    GCHttpClientHelper::sendPhotoData(base + "set_photo.php", upload,
                                      [&](engine::HttpClient*, engine::HttpResponse* response) {
                                          ++calls;
                                          EXPECT_TRUE(GCHttpClientHelper::parseSendPhoto(response, stored));
                                      });
    engine::TestDriver::step();
    // Here "1" comes with a stored picture, as the next fetch proves; do not read it like the
    // result-1 failure replies of the other transport.
    EXPECT_EQ(stored["result"], "1");
    // The same name as uploaded, now under another folder than the first fetch: the picture is
    // found by its name.
    fetch("PB/0123abcd");
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(succeeded);
    // The fetched bytes equal the original PNG, not its base64 text, so the encoding made for the
    // upload has been undone.
    EXPECT_EQ(body, png);
    // Pictures are journalled by folder without their name, and the fetch that found nothing is
    // still listed as answered, with no "unanswered" mark.
    EXPECT_EQ(engine::TestDriver::journal("testserver"),
              (std::vector<std::string>{"framework PS", "framework set_photo.php", "framework PB"}));
    EXPECT_TRUE(server->received().empty());
}

}  // namespace
