// The demo server's game-server scripts: every one answered with the members its reader takes, and
// the state a play changes (gifts taken, promotion touches, gacha steps, event points, the dinner
// guest, ranking pages).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"
#include "test/DemoServer.h"

namespace {

class DemoServerGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TestDriver::reset();
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        DataDB::destroyInstance();
    }
    void TearDown() override {
        DataDB::destroyInstance();
        engine::TestDriver::reset();
    }

    static Json::Value ask(const std::string& script,
                           const Json::Value& request = Json::Value(Json::objectValue)) {
        Json::Value reply;
        EXPECT_TRUE(demoserver::answer(script, request, &reply)) << script;
        return reply;
    }
    static Json::Value eventRequest(int eventNo) {
        Json::Value request(Json::objectValue);
        request["event_no"] = eventNo;
        return request;
    }
    static std::vector<std::string> texts(const Json::Value& list) {
        std::vector<std::string> out;
        for (const Json::Value& v : list) out.push_back(v.asString());
        return out;
    }
};

struct ScriptCase {
    const char* script;
    std::vector<const char*> members;  // what the script's reader takes
};

const ScriptCase kScripts[] = {
    {"11_enchant_farm.php", {"obj_state", "grow_start", "grow_end", "help_state", "award_list"}},
    {"11_enchant_store.php", {"award_list"}},
    {"11_enchant_inven.php", {"award_list"}},
    {"12_inven_gift_rcv_all.php", {"reward"}},
    {"12_inven_object_put_all.php", {"obj_list"}},
    {"13_costume_del_all.php", {"award_list"}},
    {"15_sell_food_ad.php", {"cost_cash", "reward_gold"}},
    {"16_batch_harvest.php", {"touch_time", "list"}},
    {"16_farm_complete_ad.php", {"cost_cash"}},
    {"16_help_auto.php", {"drop_type", "drop_no", "drop_qty"}},
    {"17_alba_assign.php", {"cost"}},
    {"17_cook_complete_ad.php", {"cost_cash"}},
    {"17_cook_item.php", {"cost_cash"}},
    {"17_manito_list.php", {"manito"}},
    {"17_manito_request.php", {"drop_type", "drop_no", "drop_qty"}},
    {"8_alba_list.php", {"costume_alba"}},
    {"20_rebuy_object.php", {"obj_time"}},
    {"20_rebuy_inven.php", {"obj_time"}},
    {"20_remove_object.php", {"award_list"}},
    {"20_remove_inven.php", {"award_list"}},
    {"6_ad_main.php", {"play_no", "reward_type", "reward_qty", "next_no", "next_time"}},
    {"6_ad_video.php", {"play_no", "reward_type", "reward_qty", "next_no", "next_time"}},
    {"6_evaluate.php", {}},
    {"6_set_evaluate.php", {}},
    {"6_set_coupon.php", {}},
    {"6_set_shop_pr.php", {}},
    {"9_award_complete.php", {"award_list"}},
    {"9_daily_sub_all.php", {"daily_quest"}},
    {"9_quest_info.php", {"sub_quest"}},
    {"114_get_info.php", {"c_cash", "r_cash"}},
    {"118_check_inapp.php", {}},
    {"214_language.php", {}},
    {"214_facebook.php", {}},
    {"214_linkage_code.php", {"code"}},
    {"214_linkage_check.php", {}},
    {"214_linkage_user.php", {}},
    {"214_linkage_assign.php", {}},
    {"314_linkage_assign.php", {}},
    {"19_buddy_visit.php",
     {"buddy_nick", "farm_info", "store_info", "farm_factory", "store_factory", "help", "alba"}},
    {"19_farm_touch.php", {"drop_type", "drop_qty", "drop_time"}},
    {"19_cooker_touch.php", {"drop_type", "drop_qty", "drop_time"}},
    {"19_gacha_touch.php", {"drop_type", "drop_qty", "drop_time"}},
    {"61_gacha_info.php", {"gacha_list"}},
    {"61_gacha_play.php", {"reward"}},
    {"161_gacha_info.php", {"gacha_list"}},
    {"51_event_info.php", {"event_point", "event_rank", "reward_point"}},
    {"51_event_quest_info.php", {"sub_quest"}},
    {"51_event_quest_start.php", {"quest_no", "state", "rate_no", "reward"}},
    {"51_event_quest_pass.php", {}},
    {"51_event_quest_clear.php", {}},
    {"51_event_quest_reward.php", {"next_quest"}},
    {"52_event_info.php", {"event_state", "char_day", "char_idx", "char_time", "food"}},
    {"52_event_point_info.php", {"event_point", "reward_point"}},
    {"52_dinner_reward.php", {"point"}},
    {"52_dinner_clear.php", {"point"}},
    {"52_char_reward.php", {"point"}},
    {"52_char_next.php", {"char_day", "char_idx", "char_time"}},
    {"52_dinner_request.php", {}},
    {"52_dinner_help_list.php", {"dinner"}},
    {"52_dinner_accept.php", {"point", "next_help"}},
    {"52_dinner_help_clear.php", {}},
    {"52_dinner_accept_list.php", {"buddy"}},
    {"53_event_info.php", {"event_point", "reward_point"}},
    {"54_event_info.php", {"event_point", "frn_name", "rank_list"}},
    {"54_event_point_info.php", {"event_point", "reward_point"}},
    {"55_event_info.php", {"rank", "point", "rank_list"}},
    {"55_event_point_info.php", {"point", "reward_point"}},
    {"55_entry_info.php", {"state", "realm"}},
    {"55_entry_join.php", {"state", "realm"}},
    {"51_event_point_reward_all.php", {"reward_point"}},
    {"51_event_rank_reward.php", {}},
    {"52_event_rank_reward.php", {}},
    {"53_event_rank_reward.php", {}},
    {"54_event_rank_reward.php", {}},
    {"55_event_rank_reward.php", {}},
    {"51_event_rank.php", {"rank", "rank_list", "rank_total", "reward_type"}},
    {"52_event_rank.php", {"rank", "rank_list", "rank_total"}},
    {"53_event_rank.php", {"rank", "rank_list", "rank_total"}},
    {"54_event_rank.php", {"rank", "rank_list", "rank_total"}},
    {"55_event_rank_total.php", {"rank", "rank_list", "rank_total"}},
};

TEST_F(DemoServerGameTest, EveryScriptIsAnsweredWithWhatItsReaderTakes) {
    for (const ScriptCase& c : kScripts) {
        SCOPED_TRACE(c.script);
        const Json::Value reply = ask(c.script, eventRequest(2));
        EXPECT_EQ(reply["result"], "0");
        for (const char* member : c.members) EXPECT_TRUE(reply.isMember(member)) << member;
    }
}

TEST_F(DemoServerGameTest, AScriptNoDomainKnowsIsNotAnswered) {
    Json::Value reply(Json::objectValue);
    EXPECT_FALSE(demoserver::answer("99_no_such_script.php", Json::Value(Json::objectValue), &reply));
    EXPECT_TRUE(reply.empty()) << "nothing written";
}

TEST_F(DemoServerGameTest, AnUpgradedStaffIsTheNextObjectOfItsChain) {
    struct Case {
        int objectNo;
        const char* result;
        const char* next;
    };
    const Case cases[] = {{830010100, "0", "830020100"},
                          {830020100, "0", "830030100"},
                          {830030100, "1", nullptr},
                          {12345, "1", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectNo);
        Json::Value request(Json::objectValue);
        request["obj_no"] = c.objectNo;
        const Json::Value reply = ask("17_staff_upgrade.php", request);
        EXPECT_EQ(reply["result"], c.result);
        if (c.next) {
            EXPECT_EQ(reply["object_no"], c.next);
        }
    }
}

TEST_F(DemoServerGameTest, AnEnchantGivesTheNextObjectOfItsRecordOrLeavesTheObject) {
    struct Case {
        int objectNo;
        const char* next;
    };
    // The grill's two steps and the wheat field's first; the grill's top step and the fryer (a gold
    // reward) have no next object, nor has the flower bed, which has no record.
    const Case cases[] = {{510010100, "510030100"}, {510030100, "510040100"}, {110010100, "110030100"},
                          {510040100, "0"},         {520010100, "0"},         {350330100, "0"}};
    for (const char* script : {"11_enchant_farm.php", "11_enchant_store.php", "11_enchant_inven.php"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(script) + " " + std::to_string(c.objectNo));
            Json::Value request(Json::objectValue);
            request["obj_no"] = c.objectNo;
            const Json::Value reply = ask(script, request);
            EXPECT_EQ(reply["result"], "0");
            EXPECT_EQ(reply["obj_no"], c.next);
        }
    }
}

TEST_F(DemoServerGameTest, TheGiftBoxIsEmptyOnceItsGiftsAreTaken) {
    const Json::Value first = ask("12_inven_gift_rcv_all.php");
    ASSERT_EQ(first["reward"].size(), 1u);
    EXPECT_EQ(first["reward"][0]["msg_no"], "1") << "the gift the gift list shows";
    const Json::Value again = ask("12_inven_gift_rcv_all.php");
    EXPECT_EQ(again["result"], "0");
    EXPECT_TRUE(again["reward"].empty());
}

TEST_F(DemoServerGameTest, APromotionObjectRewardsOnceAndTheShopOffersOneFewer) {
    Json::Value field(Json::objectValue);
    field["buddy_id"] = "promo_8";
    field["area_no"] = 1;
    field["x_no"] = 2;
    field["y_no"] = 2;
    field["obj_no"] = 110010100;
    const int offered = std::stoi(ask("19_buddy_visit.php")["help"].asString());
    ASSERT_GT(offered, 1);

    const Json::Value paid = ask("19_farm_touch.php", field);
    EXPECT_EQ(paid["result"], "0");
    EXPECT_EQ(paid["drop_qty"], "30");
    EXPECT_EQ(paid["drop_time"], std::to_string(static_cast<long long>(engine::Clock::now())));
    EXPECT_EQ(ask("19_farm_touch.php", field)["result"], "1") << "the same field again";
    EXPECT_EQ(ask("19_cooker_touch.php", field)["result"], "0") << "another kind's touch is its own";
    Json::Value other = field;
    other["x_no"] = 5;
    EXPECT_EQ(ask("19_farm_touch.php", other)["result"], "0");

    const Json::Value visit = ask("19_buddy_visit.php");
    EXPECT_EQ(visit["help"], std::to_string(offered - 2));
    EXPECT_EQ(visit["alba"], std::to_string(std::stoi(ask("19_buddy_visit.php")["alba"].asString())));
}

// The step gacha's rows are the Japanese edition's.
TEST_F(DemoServerGameTest, TheStepGachaMovesThroughItsStepsAndBackToTheFirst) {
    edition::set(edition::Japan);
    Json::Value play(Json::objectValue);
    play["gacha_no"] = 1;
    play["type"] = 1;
    const char* const nexts[] = {"2", "3", "1"};
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(ask("161_gacha_info.php")["gacha_list"][0]["step"], std::to_string(step));
        play["step"] = step;
        const Json::Value reply = ask("161_gacha_play.php", play);
        EXPECT_EQ(reply["result"], "0");
        EXPECT_EQ(reply["next_step"], nexts[step - 1]);
        EXPECT_EQ(reply["reward"].size(), 10u) << "the step's ten plays";
    }
    play["step"] = 2;
    EXPECT_EQ(ask("161_gacha_play.php", play)["result"], "1") << "a step that is not the current one";
    play["gacha_no"] = 9;
    play["step"] = 1;
    EXPECT_EQ(ask("161_gacha_play.php", play)["result"], "1") << "a gacha without rows";
}

// The dinner event (2) has the rewards at 100, 500 and 2000 points; the player has 300.
TEST_F(DemoServerGameTest, AnEventPointRewardIsClaimedOnceAndOnlyWithinThePoints) {
    Json::Value claim = eventRequest(2);
    claim["point"] = 500;
    EXPECT_EQ(ask("52_event_point_reward.php", claim)["result"], "1") << "beyond the points";
    claim["point"] = 100;
    const Json::Value claimed = ask("52_event_point_reward.php", claim);
    EXPECT_EQ(claimed["result"], "0");
    EXPECT_EQ(texts(claimed["reward_point"]), std::vector<std::string>{"100"});
    EXPECT_EQ(ask("52_event_point_reward.php", claim)["result"], "1") << "claimed already";
    EXPECT_EQ(texts(ask("52_event_point_info.php", eventRequest(2))["reward_point"]),
              std::vector<std::string>{"100"});
    EXPECT_TRUE(ask("52_event_point_reward_all.php", eventRequest(2))["reward_point"].empty());
    EXPECT_TRUE(ask("53_event_info.php", eventRequest(3))["reward_point"].empty()) << "another event's own";
}

TEST_F(DemoServerGameTest, ClaimingAllTakesEveryRewardThePointsReach) {
    const Json::Value all = ask("51_event_point_reward_all.php", eventRequest(1));
    EXPECT_EQ(all["result"], "0");
    ASSERT_FALSE(all["reward_point"].empty());
    for (const Json::Value& point : all["reward_point"]) EXPECT_LE(std::stoi(point.asString()), 300);
    EXPECT_EQ(ask("51_event_info.php", eventRequest(1))["reward_point"], all["reward_point"]);
    EXPECT_TRUE(ask("51_event_point_reward_all.php", eventRequest(1))["reward_point"].empty());
}

TEST_F(DemoServerGameTest, RankingsPageAsAServerWould) {
    struct Page {
        int pageNo;
        size_t rows;
        const char* firstRank;
    };
    const Page pages[] = {{1, 20, "1"}, {2, 20, "21"}, {3, 5, "41"}, {4, 0, nullptr}};
    for (const char* script : {"51_event_rank.php", "54_event_rank.php", "55_event_rank_total.php"}) {
        for (const Page& p : pages) {
            SCOPED_TRACE(std::string(script) + " page " + std::to_string(p.pageNo));
            Json::Value request = eventRequest(1);
            request["page_no"] = p.pageNo;
            const Json::Value reply = ask(script, request);
            EXPECT_EQ(reply["rank_total"], "45");
            ASSERT_EQ(reply["rank_list"].size(), p.rows);
            if (p.firstRank) {
                EXPECT_EQ(reply["rank_list"][0]["rank"], p.firstRank);
            }
        }
    }
    EXPECT_EQ(ask("52_event_rank.php", eventRequest(2))["nick"], "nickname_0") << "the demo player's row";
}

TEST_F(DemoServerGameTest, TheDinnerGuestRoundMovesOnToTheNextDay) {
    const long long now = static_cast<long long>(engine::Clock::now());
    const Json::Value info = ask("52_event_info.php", eventRequest(2));
    EXPECT_EQ(info["char_day"], "1");
    EXPECT_EQ(info["char_idx"], "1");
    EXPECT_EQ(info["char_time"], std::to_string(now + 600)) << "on the play's clock";
    const char* const guests[][2] = {{"1", "2"}, {"1", "3"}, {"2", "1"}};
    for (const auto& guest : guests) {
        const Json::Value next = ask("52_char_next.php", eventRequest(2));
        EXPECT_EQ(next["char_day"], guest[0]);
        EXPECT_EQ(next["char_idx"], guest[1]);
    }
    EXPECT_EQ(ask("52_event_info.php", eventRequest(2))["char_day"], "2");
}

TEST_F(DemoServerGameTest, EveryPlayStartsWithTheServersFirstState) {
    ask("12_inven_gift_rcv_all.php");
    ask("52_char_next.php", eventRequest(2));
    engine::destroyAllSingletons();
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    EXPECT_EQ(ask("12_inven_gift_rcv_all.php")["reward"].size(), 1u);
    EXPECT_EQ(ask("52_event_info.php", eventRequest(2))["char_idx"], "1");
}

TEST_F(DemoServerGameTest, AServedScenarioAddsItsRowsToItsScriptsRepliesTillTheResetClearsIt) {
    const long long now = static_cast<long long>(engine::Clock::now());
    Json::Value login(Json::objectValue);
    login["result"] = "0";
    login["jp_event"] = Json::Value(Json::arrayValue);
    Json::Value untouched = login;
    demoserver::addScenarioMembers("4_game_login.php", &untouched);
    EXPECT_EQ(untouched, login) << "nothing served yet";

    EXPECT_FALSE(demoserver::serve("no_such_scenario"));
    ASSERT_TRUE(demoserver::serve("jp_events"));
    Json::Value served = login;
    demoserver::addScenarioMembers("4_game_login.php", &served);
    ASSERT_EQ(served["jp_event"].size(), 4u) << "appended to the reply's empty list";
    EXPECT_EQ(served["jp_event"][0]["event_no"], "1");
    EXPECT_EQ(served["jp_event"][0]["start"], std::to_string(now - 3600)) << "on the play's clock";
    EXPECT_EQ(served["jp_event"][0]["end"], std::to_string(now + 604800));
    ASSERT_EQ(served["jp_group"].size(), 1u) << "a key the reply lacks is added";
    EXPECT_EQ(served["jp_group"][0]["entry_end"], std::to_string(now + 302400));
    EXPECT_EQ(served["result"], "0");
    Json::Value other = login;
    demoserver::addScenarioMembers("7_buddy_list.php", &other);
    EXPECT_EQ(other, login) << "a script the scenario does not name";

    engine::destroyAllSingletons();
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    Json::Value afterReset = login;
    demoserver::addScenarioMembers("4_game_login.php", &afterReset);
    EXPECT_EQ(afterReset, login);
}

}  // namespace
