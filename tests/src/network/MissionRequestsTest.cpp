// The mission and award rows, and the client-side award manager's award-complete request.
#include <set>

#include "NetTestSupport.h"
#include "game/manager/AwardManager.h"
#include "game/manager/ClientAwardManager.h"
#include "network/requests/MissionRequests.h"

namespace {

const char* kAwardSql = R"SQL(
CREATE TABLE t_award (no INTEGER, name TEXT, type INTEGER, step INTEGER, total_step INTEGER, [group] INTEGER,
                      target_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER,
                      desc TEXT, hint TEXT, show_order INTEGER, post_reward_type INTEGER, post_reward_no INTEGER,
                      post_reward_count INTEGER, is_cooktable INTEGER);
INSERT INTO t_award VALUES (300102, 'Cook 50', 3001, 2, 3, 0, 50, 1, 0, 10, '', '', 3, 0, 0, 0, 0);
INSERT INTO t_popup VALUES (3012, 0, 'Busy', 'Try later', '', 'ok', '', 0, 0, 0);
)SQL";

class MissionRequestsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        gametest::execDataSql(kAwardSql);
        AwardManager::destroyInstance();
        ClientAwardManager::destroyInstance();
    }
    void TearDown() override {
        ClientAwardManager::destroyInstance();
        AwardManager::destroyInstance();
        NetTest::TearDown();
    }
};

constexpr const char* kCommon = R"("session":"sess-7f3a","user_id":"player-1")";

TEST_F(MissionRequestsTest, EachRowSendsItsScriptExactBodyAndKeepsItsNumbers) {
    using Make = std::function<RequestHandler*(const RequestHandler::Callback&)>;
    using Read = std::function<std::vector<int>(RequestHandler*)>;
    const Read none = [](RequestHandler*) { return std::vector<int>{}; };
    auto no = [](auto* typed) {
        return Read(
            [](RequestHandler* h) { return std::vector<int>{static_cast<decltype(typed)>(h)->getNo()}; });
    };
    auto noSub = [](auto* typed) {
        return Read([](RequestHandler* h) {
            auto* r = static_cast<decltype(typed)>(h);
            return std::vector<int>{r->getNo(), r->getSubNo()};
        });
    };
    struct Case {
        Make make;
        const char* script;
        std::string keys;  // besides the common ones
        Read read;
        std::vector<int> values;
    } cases[] = {
        {[](auto cb) { return AwardHandler::create(cb); }, "9_award.php", "", none, {}},
        {[](auto cb) { return LevelQuestHandler::create(11, cb); },
         "9_level_quest.php",
         R"("quest_no":11)",
         no((LevelQuestHandler*)nullptr),
         {11}},
        {[](auto cb) { return DailyQuestHandler::create(12, cb); },
         "9_daily_quest.php",
         R"("quest_no":12)",
         no((DailyQuestHandler*)nullptr),
         {12}},
        {[](auto cb) { return EventQuestHandler::create(13, cb); },
         "9_event_quest.php",
         R"("quest_no":13)",
         no((EventQuestHandler*)nullptr),
         {13}},
        {[](auto cb) { return LevelQuestRewardHandler::create(14, cb); },
         "9_level_reward.php",
         R"("quest_no":14)",
         no((LevelQuestRewardHandler*)nullptr),
         {14}},
        {[](auto cb) { return DailyQuestRewardHandler::create(15, cb); },
         "9_daily_reward.php",
         "",
         no((DailyQuestRewardHandler*)nullptr),
         {15}},
        {[](auto cb) { return EventQuestRewardHandler::create(16, cb); },
         "9_event_reward.php",
         R"("quest_no":16)",
         no((EventQuestRewardHandler*)nullptr),
         {16}},
        {[](auto cb) { return LevelQuestStartHandler::create(17, cb); },
         "9_level_start.php",
         R"("quest_no":17)",
         no((LevelQuestStartHandler*)nullptr),
         {17}},
        {[](auto cb) { return DailyQuestStartHandler::create(18, cb); },
         "9_daily_start.php",
         "",
         no((DailyQuestStartHandler*)nullptr),
         {18}},
        {[](auto cb) { return EventQuestStartHandler::create(19, cb); },
         "9_event_start.php",
         R"("quest_no":19)",
         no((EventQuestStartHandler*)nullptr),
         {19}},
        {[](auto cb) { return LevelQuestSubClearHandler::create(20, 3, cb); },
         "9_level_clear.php",
         R"("main_no":20,"sub_no":3)",
         noSub((LevelQuestSubClearHandler*)nullptr),
         {20, 3}},
        {[](auto cb) { return DailyQuestSubRewardHandler::create(21, 4, cb); },
         "9_daily_sub_reward.php",
         R"("sub_no":4)",
         noSub((DailyQuestSubRewardHandler*)nullptr),
         {21, 4}},
        {[](auto cb) { return DailyQuestSubRewardAllHandler::create(22, cb); },
         "9_daily_sub_all.php",
         "",
         no((DailyQuestSubRewardAllHandler*)nullptr),
         {22}},
        {[](auto cb) { return AwardRewardHandler::create(300102, cb); },
         "9_award_reward.php",
         R"("award_no":3001)",
         no((AwardRewardHandler*)nullptr),
         {300102}},
        {[](auto cb) { return AwardCompleteHandler::create(2006, cb); },
         "9_award_complete.php",
         R"("award_no":2006)",
         [](RequestHandler* h) { return std::vector<int>{static_cast<AwardCompleteHandler*>(h)->getType()}; },
         {2006}},
        {[](auto cb) { return QuestInfoHandler::create(cb); }, "9_quest_info.php", "", none, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CallbackSpy spy;
        std::vector<int> afterReply;
        spy.inspect = [&](RequestHandler* h) { afterReply = c.read(h); };
        RequestHandler* r = c.make(spy.callback());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(c.read(r), c.values);
        r->request();
        pump();
        EXPECT_EQ(server->last().path, std::string("/gs/") + c.script);
        Json::Value expected;
        ASSERT_TRUE(
            Json::Reader().parse("{" + c.keys + (c.keys.empty() ? "" : ",") + kCommon + "}", expected));
        EXPECT_EQ(server->last().body, expected) << "exactly the row's keys";
        EXPECT_EQ(server->last().json, GameServerStub::compact(expected));
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(afterReply, c.values) << "accessors after the reply";
    }
}

TEST_F(MissionRequestsTest, AnAwardRewardWithoutARecordIsRefused) {
    EXPECT_EQ(AwardRewardHandler::create(999999, [](RequestHandler*) {}), nullptr);
    EXPECT_EQ(countLog("Request refused: 9_award_reward.php, no award-step record"), 1);
}

TEST_F(MissionRequestsTest, RowTableNamesSixteenClassesOnce) {
    std::set<std::string> names;
    for (const auto& row : kMissionRequestRows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(std::string(row.script).rfind("9_", 0), 0u) << row.script;
    }
    EXPECT_EQ(names.size(), 16u);
}

TEST_F(MissionRequestsTest, ClientAwardCompleteGoesOverTheServerAndReadsItsResult) {
    struct Case {
        Json::Value result;
        bool completed;
        int popupRow;  // 0: none
    } cases[] = {{"0", true, 0}, {"907", false, 0}, {"3012", false, 3012}, {0, true, 0}, {"4444", false, 1}};
    int award = 2100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.toStyledString());
        ++award;
        server->setAnswer([&c](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = c.result;
            return reply;
        });
        engine::TestDriver::clearJournal();
        ClientAwardManager* manager = ClientAwardManager::getInstance();
        EXPECT_FALSE(manager->isCompleted(award));
        manager->sendDataAwardComplete(award);
        pump();
        EXPECT_EQ(server->last().path, "/gs/9_award_complete.php");
        EXPECT_EQ(server->last().body["award_no"], award);
        EXPECT_EQ(manager->isCompleted(award), c.completed);
        EXPECT_EQ(popupsShown(), c.popupRow ? 1 : 0) << "907 is silent, other codes show their row";
        if (c.popupRow) {
            EXPECT_EQ(popupsShown(c.popupRow), 1) << "a code without a row shows row 1";
        }
    }
}

}  // namespace
