// The award and quest replies: request -> reply over the sample data.
#include <gtest/gtest.h>

#include "TestRepliesFixture.h"

using replytest::call;
using replytest::withBlock;
using TRF = TestHttpResponseDataFactory;

namespace {

class TestRepliesQuestsTest : public TestRepliesFixture {};

TEST_F(TestRepliesQuestsTest, EachScriptAnswersItsReply) {
    replytest::expectReplies({
        {"award", TRF::create9AwardData, R"({"user_id":"u"})",
         R"({"award_list":[{"no":"1","level":"1","state":"1","count":"10","target":"10"},)"
         R"({"no":"2","level":"1","state":"0","count":"0","target":"50"},)"
         R"({"no":"3","level":"1","state":"0","count":"0","target":"100000"},)"
         R"({"no":"11","level":"1","state":"0","count":"0","target":"100"},)"
         R"({"no":"12","level":"1","state":"0","count":"0","target":"100"},)"
         R"({"no":"13","level":"1","state":"0","count":"0","target":"200"},)"
         R"({"no":"14","level":"1","state":"0","count":"0","target":"10"}]})"},
        {"award reward", TRF::create9AwardRewardData, R"({"award_no":3})",
         R"({"reward_type":"2","reward_no":"0","reward_qty":"1","level_up":"0"})"},
        {"level quest, sample data", TRF::create9LevelQuestData, R"({"quest_no":110001})",
         R"({"quest":[{"sub_quest":"1100011","state":"1","current":"0"},
                      {"sub_quest":"1100012","state":"1","current":"0"}]})"},
        {"level quest unknown", TRF::create9LevelQuestData, R"({"quest_no":999})", R"({"quest":[]})"},
        {"level quest without number", TRF::create9LevelQuestData, R"({})", R"({"quest":[]})"},
        {"level reward", TRF::create9LevelRewardData, R"({"quest_no":110001})", R"({"next_quest":"0"})"},
        {"level start echoes", TRF::create9LevelStartData, R"({"quest_no":110002})",
         R"({"quest_no":"110002","rate_no":"10","state":"1"})"},
        {"level clear", TRF::create9LevelClearData, R"({"quest_no":110002})", "{}"},
        {"daily quest, sample data", TRF::create9DailyQuestData, R"({"quest_no":310002})",
         R"({"quest":[{"sub_quest":"3100021","state":"1","current":"0"},
                      {"sub_quest":"3100022","state":"1","current":"0"}]})"},
        {"daily quest unknown", TRF::create9DailyQuestData, R"({"quest_no":110001})", R"({"quest":[]})"},
        {"daily reward", TRF::create9DailyRewardData, R"({"quest_no":310001})", "{}"},
        {"daily start without number", TRF::create9DailyStartData, R"({"user_id":"u"})",
         R"({"quest_no":"0","rate_no":"10","state":"1"})"},
        {"daily sub reward", TRF::create9DailySubRewardData, R"({"sub_quest_no":3100011})", "{}"},
        {"event quest", TRF::create9EventQuestData, R"({"quest_no":5})", R"({"result":"1"})"},
        {"event reward", TRF::create9EventRewardData, R"({"quest_no":5})", R"({"result":"1"})"},
        {"event start echoes", TRF::create9EventStartData, R"({"quest_no":-4})",
         R"({"quest_no":"-4","rate_no":"10","state":"1"})"},
    });
}

TEST_F(TestRepliesQuestsTest, SubQuestsFollowTheShowOrderNotTheirNumbers) {
    testsupport::addSampleDataRows(
        "INSERT INTO t_level_sub_quest (no, level_quest_no, show_order) VALUES "
        "(1100091, 110009, 3), (1100092, 110009, 1), (1100093, 110009, 2);"
        "INSERT INTO t_daily_sub_quest (no, daily_quest_no, show_order) VALUES "
        "(3100091, 310009, 2), (3100092, 310009, 1);");
    auto subQuests = [](const Json::Value& reply) {
        std::vector<std::string> out;
        for (const Json::Value& q : reply["quest"]) out.push_back(q["sub_quest"].asString());
        return out;
    };
    EXPECT_EQ(subQuests(call(TRF::create9LevelQuestData, R"({"quest_no":110009})")),
              (std::vector<std::string>{"1100092", "1100093", "1100091"}));
    EXPECT_EQ(subQuests(call(TRF::create9DailyQuestData, R"({"quest_no":310009})")),
              (std::vector<std::string>{"3100092", "3100091"}));
}

}  // namespace
