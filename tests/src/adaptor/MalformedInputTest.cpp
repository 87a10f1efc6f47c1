// Replies handed to the game adaptor whose result code is missing or of the wrong kind: only a
// result that reads as 0 lets the reply's quests in.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "adaptor/GameAdaptor.h"
#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/LevelMissionManager.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Every test here works on process-wide singletons, so the fixture empties them both before and
// after each test. Inside a test, a reply or a buddy text goes through a static GameAdaptor call,
// and the outcome is then read back from LevelMissionManager or BuddyManager.
class AdaptorReplyMalformedInput : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        testsupport::keepFileManagerFolder();
        FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        DataDB::destroyInstance();
        BuddyManager::getInstance()->clear();
        LevelMissionManager::destroyInstance();
    }
    void TearDown() override {
        BuddyManager::getInstance()->clear();
        // The buddy time test leaves the server clock 100 seconds ahead of the device. Setting it
        // back keeps that lead out of login times converted by later tests.
        ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()));
        LevelMissionManager::destroyInstance();
        DataDB::destroyInstance();
    }
};

// A null pointer leaves the "result" key out, while a pointer to a null value writes the key with
// null in it, so the two cases stay distinct. The quest itself is the same in every reply, which
// leaves the result code as the only thing that can decide.
Json::Value replyWithResult(const Json::Value* result) {
    Json::Value reply(Json::objectValue);
    if (result) reply["result"] = *result;
    Json::Value quest(Json::objectValue);
    quest["quest_no"] = "110001";
    quest["state"] = "1";
    quest["rate_no"] = "3";
    quest["reward"] = "0";
    reply["level_quest"].append(quest);
    return reply;
}

TEST_F(AdaptorReplyMalformedInput, OnlyAResultCodeOfZeroLetsTheQuestsIn) {
    struct Case {
        const char* what;
        bool present;
        // Not used when present is false.
        Json::Value result;
        bool accepted;
    } cases[] = {
        {"missing", false, Json::Value(), false},
        {"null", true, Json::Value(), false},
        {"object", true, Json::Value(Json::objectValue), false},
        {"list", true, Json::Value(Json::arrayValue), false},
        {"false", true, Json::Value(false), false},
        {"true", true, Json::Value(true), false},
        {"error code text", true, Json::Value("3012"), false},
        {"error code number", true, Json::Value(3012), false},
        {"zero text", true, Json::Value("0"), true},
        {"zero number", true, Json::Value(0), true},
    };
    for (const Case& c : cases) {
        // The two accepted cases come one after the other. Without a new manager, the quest let in
        // by the text "0" would still be there and the number 0 would pass without being read.
        LevelMissionManager::destroyInstance();
        GameAdaptor::CheckAwardAndMissionComplete(replyWithResult(c.present ? &c.result : nullptr));
        EXPECT_EQ(LevelMissionManager::getInstance()->getMission(110001) != nullptr, c.accepted) << c.what;
    }
}

// Login times past the long range are turned into device time without overflowing (the clamped
// value is then held in the record's int, as every login time is).
TEST_F(AdaptorReplyMalformedInput, BuddyTimesPastTheLongRangeAreTaken) {
    struct Case {
        const char* what;
        // The lead is taken off the login time, so its sign picks the end of the range that is put
        // under strain: the smallest long less 100 falls below the range, and the largest long
        // less -100 rises above it.
        long serverAhead;  // seconds the server clock runs ahead of the device
        const char* loginTime;
    } cases[] = {
        {"far past, server ahead", 100, "-99999999999999999999"},
        {"smallest long, server ahead", 100, "-9223372036854775808"},
        {"far future, server behind", -100, "99999999999999999999"},
        {"largest long, server behind", -100, "9223372036854775807"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + c.serverAhead);
        // A new id for each row, so that the lookup below cannot be met by a buddy from an earlier
        // row.
        const std::string id = "t" + std::to_string(n++);
        GameAdaptor::AddBuddy("{\"id\":\"" + id + "\",\"login_time\":\"" + c.loginTime + "\"}");
        EXPECT_NE(BuddyManager::getInstance()->getBuddy(id), nullptr) << c.what;
    }
    // An ordinary time next to them is still converted exactly.
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + 100);
    GameAdaptor::AddBuddy(R"({"id":"ordinary","login_time":"1800000000"})");
    BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy("ordinary");
    ASSERT_NE(buddy, nullptr);
    // The server runs 100 seconds ahead, so 1800000000 in server time is 1799999900 on the device.
    EXPECT_EQ(buddy->getLoginTime(), 1800000000 - 100);
}

TEST_F(AdaptorReplyMalformedInput, BuddyTextsTheReaderThrowsOnAreRefused) {
    // The first text is nested 3000 deep and never closed. The second closes all of its 1200
    // brackets, so only its depth, beyond JsonCpp's default limit of 1000, can make the reader
    // throw.
    const std::string deep = "{\"id\":\"deep\",\"nick\":" + std::string(3000, '[');
    const std::string deepClosed =
        "{\"id\":\"deep\",\"nick\":" + std::string(1200, '[') + std::string(1200, ']') + "}";
    for (const std::string& text : {deep, deepClosed, std::string(3000, '{')}) {
        // Each text must leave an assert entry of its own; an entry kept from the previous text
        // would satisfy the check.
        Journal::instance().clear();
        EXPECT_NO_THROW(GameAdaptor::AddBuddy(text));
        EXPECT_TRUE(
            TestDriver::journalContains("assert", "src/adaptor/GameAdaptor.cpp function:AddBuddy line:"));
    }
    // No refused text may leave a half-built buddy behind, and the next well-formed text must
    // still be taken.
    EXPECT_TRUE(BuddyManager::getInstance()->getList().empty());
    GameAdaptor::AddBuddy(R"({"id":"after"})");
    EXPECT_NE(BuddyManager::getInstance()->getBuddy("after"), nullptr);
}

}  // namespace
