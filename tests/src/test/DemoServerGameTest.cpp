// The demo server's game-server scripts: every one answered with the members its reader takes, and
// the state a play changes (gifts taken, promotion touches, gacha steps, event points, the dinner
// guest, ranking pages).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "db/JpDinnerRecords.h"
#include "db/JpEventDinnerFoodsData.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpRequest.h"
#include "game/user/PlayerUser.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"
#include "test/DemoServer.h"
#include "test/TestHttpResponseDataFactory.h"

namespace {

// Fixture for tests that start from the server's first state: one gift in the box, 120 points in
// event 2, the guest of day 1 and index 1. A test may therefore change that state freely, but must
// not count on what another test left behind.
class DemoServerGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver is reset before the search path is added. The later tests that destroy the
        // singletons have to add the path again, so a path added ahead of such a reset could be
        // lost.
        engine::TestDriver::reset();
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        // Dropping the instance makes the next getInstance() build a new DataDB, so rows read by
        // an earlier test are not carried into this one. TearDown does the same for whatever runs
        // next.
        DataDB::destroyInstance();
    }
    void TearDown() override {
        DataDB::destroyInstance();
        engine::TestDriver::reset();
    }

    // Sends one request and hands back the reply by value. An unanswered script only records a
    // failure naming the script, and the test goes on with whatever the reply holds; reading a
    // member of a null reply gives null, so the comparisons that follow fail too. Results and
    // numbers come back as JSON strings, which is why callers compare with "0" and not 0: the two
    // are unequal as JSON values.
    static Json::Value ask(const std::string& script,
                           const Json::Value& request = Json::Value(Json::objectValue)) {
        Json::Value reply;
        EXPECT_TRUE(demoserver::answer(script, request, &reply)) << script;
        return reply;
    }
    // The event scripts find their event through event_no; the tests use 1 to 5, matching the 51_
    // to 55_ prefixes of the script names.
    static Json::Value eventRequest(int eventNo) {
        Json::Value request(Json::objectValue);
        request["event_no"] = eventNo;
        return request;
    }
    // Turns a JSON array into plain strings, so that a whole list, its length and order included,
    // can be compared with one vector literal.
    static std::vector<std::string> texts(const Json::Value& list) {
        std::vector<std::string> out;
        for (const Json::Value& v : list) out.push_back(v.asString());
        return out;
    }
};

// One row of the table below. An empty member list still has its script asked and its result
// checked, but nothing more is looked for in the reply.
struct ScriptCase {
    const char* script;
    std::vector<const char*> members;  // what the script's reader takes
};

// The rows are asked in this order within a single test, so a later script sees the state the
// earlier ones changed. That does no harm as long as the check is only that members are present:
// an emptied list is still a member.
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
    {"54_event_rank.php", {"frn_rank", "frn_point", "rank_list", "rank_total"}},
    {"55_event_rank_total.php", {"rank", "rank_list", "rank_total"}},
};

TEST_F(DemoServerGameTest, EveryScriptIsAnsweredWithWhatItsReaderTakes) {
    for (const ScriptCase& c : kScripts) {
        SCOPED_TRACE(c.script);
        // Each script gets event_no 2, whatever its own event, so a script has to answer with
        // result "0" even when the number is not the one its tab would send.
        const Json::Value reply = ask(c.script, eventRequest(2));
        EXPECT_EQ(reply["result"], "0");
        // isMember() is true for an empty or null value as well; the contents are left to the
        // tests below. EXPECT rather than ASSERT lets one run name each absent member of each
        // script.
        for (const char* member : c.members) EXPECT_TRUE(reply.isMember(member)) << member;
    }
}

TEST_F(DemoServerGameTest, AScriptNoDomainKnowsIsNotAnswered) {
    // Starts as an empty object, and answer() is called directly, because ask() would count the
    // expected false as a failure.
    Json::Value reply(Json::objectValue);
    EXPECT_FALSE(demoserver::answer("99_no_such_script.php", Json::Value(Json::objectValue), &reply));
    EXPECT_TRUE(reply.empty()) << "nothing written";
}

// Follows one chain from 830010100 through 830020100 to 830030100. The top of the chain and a
// number outside it, 12345, are both refused with result "1".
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
        // The null marks a refused upgrade, for which object_no is not looked at. The guard is
        // needed because a null pointer cannot be turned into a JSON string for the comparison.
        if (c.next) {
            EXPECT_EQ(reply["object_no"], c.next);
        }
    }
}

// Having no next object is not an error here, unlike the staff upgrade: the result stays "0" and
// obj_no is "0". So 510010100 gives "510030100", while the top step 510040100 gives "0".
TEST_F(DemoServerGameTest, AnEnchantGivesTheNextObjectOfItsRecordOrLeavesTheObject) {
    struct Case {
        int objectNo;
        const char* next;
    };
    // The grill's two steps and the wheat field's first; the grill's top step and the fryer (a gold
    // reward) have no next object, nor has the flower bed, which has no record.
    const Case cases[] = {{510010100, "510030100"}, {510030100, "510040100"}, {110010100, "110030100"},
                          {510040100, "0"},         {520010100, "0"},         {350330100, "0"}};
    // The farm, store and inventory scripts have to agree on each object, so the same six cases
    // run against all three.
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
    // Fatal on a mismatch, because the next line reads the first element. The second request must
    // still succeed, with an empty list in place of an error.
    ASSERT_EQ(first["reward"].size(), 1u);
    EXPECT_EQ(first["reward"][0]["msg_no"], "1") << "the gift the gift list shows";
    const Json::Value again = ask("12_inven_gift_rcv_all.php");
    EXPECT_EQ(again["result"], "0");
    EXPECT_TRUE(again["reward"].empty());
}

// A touch is remembered by its kind and its place. Of the four touches, the first farm touch, the
// cooker touch on the same field and the farm touch at x 5 are accepted; only the repeated farm
// touch is refused.
TEST_F(DemoServerGameTest, APromotionObjectRewardsOnceAndTheShopOffersOneFewer) {
    Json::Value field(Json::objectValue);
    field["buddy_id"] = "promo_8";
    field["area_no"] = 1;
    field["x_no"] = 2;
    field["y_no"] = 2;
    field["obj_no"] = 110010100;
    // The starting number is read before any touch, so the check at the end is relative and
    // survives a change of the starting offer. It must exceed 1 because two farm touches are taken
    // off it later.
    const int offered = std::stoi(ask("19_buddy_visit.php")["help"].asString());
    ASSERT_GT(offered, 1);

    const Json::Value paid = ask("19_farm_touch.php", field);
    EXPECT_EQ(paid["result"], "0");
    EXPECT_EQ(paid["drop_qty"], "30");
    // The clock is read after the reply was made, so the equality holds only while engine::Clock
    // shows the same whole value for both. The cast drops any fraction, as the reply's text has
    // none.
    EXPECT_EQ(paid["drop_time"], std::to_string(static_cast<long long>(engine::Clock::now())));
    EXPECT_EQ(ask("19_farm_touch.php", field)["result"], "1") << "the same field again";
    EXPECT_EQ(ask("19_cooker_touch.php", field)["result"], "0") << "another kind's touch is its own";
    Json::Value other = field;
    other["x_no"] = 5;
    EXPECT_EQ(ask("19_farm_touch.php", other)["result"], "0");

    const Json::Value visit = ask("19_buddy_visit.php");
    // Two fewer, for the farm touches at x 2 and x 5. Neither the refused repeat nor the cooker
    // touch lowers help.
    EXPECT_EQ(visit["help"], std::to_string(offered - 2));
    EXPECT_EQ(visit["alba"], std::to_string(std::stoi(ask("19_buddy_visit.php")["alba"].asString())));
}

// The step gacha's rows are the Japanese edition's.
TEST_F(DemoServerGameTest, TheStepGachaMovesThroughItsStepsAndBackToTheFirst) {
    // Set before the first request, so that no reply of this test is made from another edition's
    // rows.
    edition::set(edition::Japan);
    Json::Value play(Json::objectValue);
    play["gacha_no"] = 1;
    play["type"] = 1;
    // Indexed by step - 1: playing step 1 leads to "2", step 2 to "3", and step 3 to "1".
    const char* const nexts[] = {"2", "3", "1"};
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // Asked before each play, this shows that the previous play really moved the stored step
        // and did not merely announce it in next_step.
        EXPECT_EQ(ask("161_gacha_info.php")["gacha_list"][0]["step"], std::to_string(step));
        play["step"] = step;
        const Json::Value reply = ask("161_gacha_play.php", play);
        EXPECT_EQ(reply["result"], "0");
        EXPECT_EQ(reply["next_step"], nexts[step - 1]);
        EXPECT_EQ(reply["reward"].size(), 10u) << "the step's ten plays";
    }
    // The loop has gone round, so the current step is 1 again and a play of step 2 is refused.
    play["step"] = 2;
    EXPECT_EQ(ask("161_gacha_play.php", play)["result"], "1") << "a step that is not the current one";
    // Step 1 is used here so that the step cannot be the reason for the refusal; only the gacha
    // number differs from a play that was accepted.
    play["gacha_no"] = 9;
    play["step"] = 1;
    EXPECT_EQ(ask("161_gacha_play.php", play)["result"], "1") << "a gacha without rows";
}

// The dinner event (2) has the rewards at 100, 500 and 2000 points; the player has 120.
TEST_F(DemoServerGameTest, AnEventPointRewardIsClaimedOnceAndOnlyWithinThePoints) {
    Json::Value claim = eventRequest(2);
    claim["point"] = 500;
    // 500 is more than 120, so the claim is refused and must leave no trace: the claimed list
    // further down holds "100" alone.
    EXPECT_EQ(ask("52_event_point_reward.php", claim)["result"], "1") << "beyond the points";
    claim["point"] = 100;
    const Json::Value claimed = ask("52_event_point_reward.php", claim);
    EXPECT_EQ(claimed["result"], "0");
    EXPECT_EQ(texts(claimed["reward_point"]), std::vector<std::string>{"100"});
    EXPECT_EQ(ask("52_event_point_reward.php", claim)["result"], "1") << "claimed already";
    // The info reply's reward_point lists the rewards already claimed, not those still open, so
    // the claim has to be visible there too.
    EXPECT_EQ(texts(ask("52_event_point_info.php", eventRequest(2))["reward_point"]),
              std::vector<std::string>{"100"});
    // Nothing is left to take: 100 is claimed, and 500 and 2000 lie beyond the 120 points. The
    // claim-all reply lists only what this request claimed, hence an empty list.
    EXPECT_TRUE(ask("52_event_point_reward_all.php", eventRequest(2))["reward_point"].empty());
    EXPECT_TRUE(ask("53_event_info.php", eventRequest(3))["reward_point"].empty()) << "another event's own";
}

TEST_F(DemoServerGameTest, ClaimingAllTakesEveryRewardThePointsReach) {
    const Json::Value all = ask("51_event_point_reward_all.php", eventRequest(1));
    EXPECT_EQ(all["result"], "0");
    // Without this the loop below would pass on an empty list and prove nothing about the limit.
    ASSERT_FALSE(all["reward_point"].empty());
    // No reward above 300 points may be taken in event 1. An equal value is allowed, since a
    // reward is reached at its own number.
    for (const Json::Value& point : all["reward_point"]) EXPECT_LE(std::stoi(point.asString()), 300);
    // Straight after the first claim the two lists match: the claim reply names what was just
    // taken and the info reply all that is taken. A second claim then returns an empty list,
    // although the info reply would keep its entries.
    EXPECT_EQ(ask("51_event_info.php", eventRequest(1))["reward_point"], all["reward_point"]);
    EXPECT_TRUE(ask("51_event_point_reward_all.php", eventRequest(1))["reward_point"].empty());
}

// A ranking pages by the rows already listed, as its tab asks for the next page; every rank once,
// the points falling, the own entry (the player, or its franchise) once at the rank the reply gives.
TEST_F(DemoServerGameTest, RankingsPageByTheRowsAlreadyListed) {
    // Needed before the first request: without a franchise the ranking of event 4 has no entry of
    // its own, and neither its total of 26 nor the id "fr-1" would fit.
    PlayerUser::getInstance()->setFranchiseId("fr-1");
    struct Case {
        const char* script;
        int eventNo;
        int total;
        const char* ownId;
        const char* ownRank;
    };
    const Case cases[] = {{"51_event_rank.php", 1, 46, "user_0", "rank"},
                          {"52_event_rank.php", 2, 46, "user_0", "rank"},
                          {"53_event_rank.php", 3, 46, "user_0", "rank"},
                          {"54_event_rank.php", 4, 26, "fr-1", "frn_rank"},
                          {"55_event_rank_total.php", 5, 46, "user_0", "rank"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // These four live outside the page loop, so a repeated id, a rise in points or a gap in
        // the ranks is also caught where one page meets the next.
        std::set<std::string> ids;
        long long lastPoint = -1;
        int listed = 0;
        int ownSeen = 0;
        // Four pages run past the end of each ranking. With 46 rows the pages hold 20, 20, 6 and
        // 0; with 26 rows they hold 20, 6, 0 and 0. An offset equal to the total must give an
        // empty page, not an error.
        for (int page = 0; page < 4; ++page) {
            Json::Value request = eventRequest(c.eventNo);
            // Despite its name, page_no carries the number of rows received so far: 0, 20, 40 and
            // then 46, not 0, 1, 2 and 3.
            request["page_no"] = listed;
            const Json::Value reply = ask(c.script, request);
            EXPECT_EQ(reply["rank_total"], std::to_string(c.total));
            const Json::Value& rows = reply["rank_list"];
            // A page is full at 20 rows or holds what remains. The total is checked first as text,
            // because this size depends on it.
            ASSERT_EQ(rows.size(), static_cast<Json::ArrayIndex>(std::min(20, c.total - listed)))
                << "page " << page;
            for (const Json::Value& row : rows) {
                // Counted before the comparison because ranks start at 1: the first row of the
                // second page is the 21st and must say "21".
                ++listed;
                EXPECT_EQ(row["rank"], std::to_string(listed));
                EXPECT_TRUE(ids.insert(row["id"].asString()).second) << row["id"].asString();
                const long long point = std::stoll(row["point"].asString());
                // The starting -1 means no row has been seen, so the first has nothing to be
                // compared with. Equal points are allowed, yet such rows still get different
                // ranks.
                if (lastPoint >= 0) {
                    EXPECT_LE(point, lastPoint) << "rank " << listed;
                }
                lastPoint = point;
                if (row["id"] == c.ownId) {
                    ++ownSeen;
                    // The own entry may be on a later page, but each page's reply names its rank,
                    // so the row is compared with the reply it came in.
                    EXPECT_EQ(row["rank"], reply[c.ownRank]);
                }
            }
        }
        EXPECT_EQ(listed, c.total);
        EXPECT_EQ(ownSeen, 1) << "the own entry in its place";
    }
}

// The point-reward tab, the play-info tab and the ranking give the player one number of points and
// one rank in each event, under the player's name and level.
TEST_F(DemoServerGameTest, ThePlayerHasOneStandingInEachEvent) {
    // Set before any request so that the expected "57" can only come from the player object and
    // not from a fixed value in a reply.
    PlayerUser::getInstance()->setLevel(57);
    struct Case {
        int eventNo;
        const char* rewardTab;
        const char* points;
        const char* rank;
        const char* ranking;
    };
    // The tabs name the points differently ("event_point" or "point"), the rankings of these four
    // events do not. Event 4 is left out because its ranking lists franchises, not players; its
    // member list is checked further down.
    const Case cases[] = {{1, "51_event_info.php", "event_point", "event_rank", "51_event_rank.php"},
                          {2, "52_event_point_info.php", "event_point", "event_rank", "52_event_rank.php"},
                          {3, "53_event_info.php", "event_point", "event_rank", "53_event_rank.php"},
                          {5, "55_event_point_info.php", "point", "rank", "55_event_rank_total.php"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardTab);
        const Json::Value tab = ask(c.rewardTab, eventRequest(c.eventNo));
        const Json::Value ranking = ask(c.ranking, eventRequest(c.eventNo));
        EXPECT_EQ(tab[c.points], ranking["point"]);
        EXPECT_EQ(tab[c.rank], ranking["rank"]);
        EXPECT_EQ(ranking["nick"], "nickname_0");
        EXPECT_EQ(ranking["level"], "57");
    }
    // The dinner's play tab counts the same points.
    EXPECT_EQ(ask("52_event_info.php", eventRequest(2))["event_point"],
              ask("52_event_point_info.php", eventRequest(2))["event_point"]);
    // The group's and the franchise's members: the player's row with its points, name and level.
    const struct {
        int eventNo;
        const char* playInfo;
        const char* rewardTab;
        const char* points;
    } lists[] = {{5, "55_event_info.php", "55_event_point_info.php", "point"},
                 {4, "54_event_info.php", "54_event_point_info.php", "event_point"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.playInfo);
        const Json::Value info = ask(l.playInfo, eventRequest(l.eventNo));
        const Json::Value points = ask(l.rewardTab, eventRequest(l.eventNo))[l.points];
        EXPECT_EQ(info["point"], points);
        EXPECT_EQ(info["level"], "57");
        // Counts the player's rows, since the loop skips all others and would otherwise pass
        // without having compared anything.
        int mine = 0;
        for (const Json::Value& row : info["rank_list"]) {
            if (row["id"] != "user_0") continue;
            ++mine;
            EXPECT_EQ(row["rank"], info["rank"]);
            EXPECT_EQ(row["point"], points);
            EXPECT_EQ(row["nick"], "nickname_0");
            EXPECT_EQ(row["level"], "57");
        }
        EXPECT_EQ(mine, 1);
    }
    // The franchise's points, rank, name and emblem are the same on its play tab and its ranking.
    PlayerUser::getInstance()->setFranchiseId("fr-1");
    const Json::Value franchise = ask("54_event_info.php", eventRequest(4));
    const Json::Value franchiseRanking = ask("54_event_rank.php", eventRequest(4));
    EXPECT_EQ(franchise["event_point"], franchiseRanking["frn_point"]);
    EXPECT_EQ(franchise["event_rank"], franchiseRanking["frn_rank"]);
    for (const char* key : {"frn_name", "frn_base", "frn_center", "frn_border"})
        EXPECT_EQ(franchise[key], franchiseRanking[key]) << key;
}

// The app-info page's bought and won rubies add up to the rubies the player holds, whatever was
// spent; the won ones never more than the player has.
TEST_F(DemoServerGameTest, BoughtAndWonRubiesAddUpToTheHeldRubies) {
    const struct {
        int held;
        const char* bought;
        const char* won;
    } cases[] = {{688, "600", "88"}, {888, "800", "88"}, {50, "0", "50"}, {0, "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        PlayerUser::getInstance()->setRuby(c.held);
        const Json::Value reply = ask("114_get_info.php");
        EXPECT_EQ(reply["result"], "0");
        EXPECT_EQ(reply["c_cash"], c.bought);
        EXPECT_EQ(reply["r_cash"], c.won);
    }
}

// The demo buddy is one player at one level: in the buddy panel, on its visited farm and in the
// manito list as on its profile (which the friends list follows).
TEST_F(DemoServerGameTest, TheDemoBuddyHasOneLevelEverywhere) {
    Json::Value request(Json::objectValue);
    request["buddy_id"] = "buddy_1";
    const Json::Value profile = ask("8_get_profile.php", request);
    // Fatal, because the level read next is the yardstick for the rest. If the profile were not
    // the buddy's, a null level here could equal a null level elsewhere and the test would pass
    // for nothing.
    ASSERT_EQ(profile["nickname"], "민준네");
    const Json::Value level = profile["level"];
    EXPECT_EQ(ask("17_manito_list.php")["manito"][0]["level"], level) << "the manito list";
    // The buddy panel and the visited farm are made by the response factory's builders, which take
    // an HTTP request, so they cannot go through ask().
    const auto built = [](TestHttpResponseDataFactory::Builder builder) {
        auto* http = new engine::HttpRequest();
        // The body has the form the builders read, with the JSON in data and its length in size:
        // "{}" is 2 characters.
        const std::string body = R"(tag=1&size=2&data={})";
        http->setRequestData(body.data(), body.size());
        Json::Value reply = builder(http);
        // The request is reference counted and given up with release(), not delete. That has to
        // come after the builder has run; the reply is a value of its own and outlives it.
        http->release();
        return reply;
    };
    EXPECT_EQ(built(&TestHttpResponseDataFactory::create7BuddyList)["buddy_list"][0]["level"], level)
        << "the buddy panel";
    EXPECT_EQ(built(&TestHttpResponseDataFactory::create7BuddyVisit)["level"], level) << "the visited farm";
}

// A player in no franchise, whom the franchise event's info tab tells to join one, is no franchise of
// the ranking: its own row names no franchise, unranked and without points, and the list holds the
// other franchises alone.
TEST_F(DemoServerGameTest, APlayerInNoFranchiseIsNotRankedAmongTheFranchises) {
    // No franchise id is set in this test, which is the condition it is about. The own members are
    // still present, with "0" and empty text, so a reader finds each of them.
    const Json::Value first = ask("54_event_rank.php", eventRequest(4));
    EXPECT_EQ(first["frn_rank"], "0");
    EXPECT_EQ(first["frn_id"], "");
    EXPECT_EQ(first["frn_point"], "0");
    EXPECT_EQ(first["frn_name"], "가입한 가맹점 없음");
    EXPECT_FALSE(first.isMember("no_frn_name"));
    // The franchise list read here is the yardstick for the ranking: the same number of entries in
    // the same order, with rank i + 1 for the entry at index i.
    const Json::Value lists = demoserver::fileReply("30_frn_rc.php");
    EXPECT_EQ(first["rank_total"], std::to_string(lists["rc_list"].size()));
    Json::Value request = eventRequest(4);
    // The size of the first page is the offset of the second. Two pages of at most 20 rows are
    // enough for up to 40 franchises; a longer list would fail the size check below.
    request["page_no"] = first["rank_list"].size();
    const Json::Value second = ask("54_event_rank.php", request);
    Json::Value rows = first["rank_list"];
    for (const Json::Value& row : second["rank_list"]) rows.append(row);
    // Fatal, so that the loop can index both lists with the same i.
    ASSERT_EQ(rows.size(), lists["rc_list"].size());
    for (Json::ArrayIndex i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["rank"], std::to_string(i + 1));
        EXPECT_EQ(rows[i]["id"], lists["rc_list"][i]["frn_id"]) << "the franchises in their order";
    }
}

// Rank rows show each player's level as its profile does, and each franchise's as the franchise
// lists do.
TEST_F(DemoServerGameTest, RankRowsShowTheirEntriesLevels) {
    for (const char* script : {"52_event_rank.php", "55_event_rank_total.php"}) {
        SCOPED_TRACE(script);
        const Json::Value ranking = ask(script, eventRequest(2));
        for (const Json::Value& row : ranking["rank_list"]) {
            // The player's own row follows the player object, which the standing test covers; the
            // other rows must match the profile found under the same id.
            if (row["id"] == "user_0") continue;
            Json::Value request(Json::objectValue);
            request["buddy_id"] = row["id"];
            const Json::Value profile = ask("8_get_profile.php", request);
            EXPECT_EQ(row["level"], profile["level"]) << row["id"].asString();
            EXPECT_EQ(row["nick"], profile["nickname"]);
        }
    }
    // Keyed by franchise id, as the ranking has its own order. The list calls the name "name"
    // while a rank row calls it "nick".
    std::map<std::string, Json::Value> franchises;
    const Json::Value lists = demoserver::fileReply("30_frn_rc.php");
    for (const Json::Value& row : lists["rc_list"]) franchises[row["frn_id"].asString()] = row;
    const Json::Value ranking = ask("54_event_rank.php", eventRequest(4));
    for (const Json::Value& row : ranking["rank_list"]) {
        if (row["id"] == "fr-1") continue;
        SCOPED_TRACE(row["id"].asString());
        // Checked before the lookups below, because operator[] on a map would quietly insert a
        // null entry for an unknown id. Fatal, so an unknown id ends the test here.
        ASSERT_EQ(franchises.count(row["id"].asString()), 1u) << "a franchise of the lists";
        EXPECT_EQ(row["nick"], franchises[row["id"].asString()]["name"]);
        EXPECT_EQ(row["level"], franchises[row["id"].asString()]["level"]);
    }
}

// The group event's ranking lists rivals of each team the event has, as its story names them, in
// more than one group; every row plays on one of those teams.
TEST_F(DemoServerGameTest, TheGroupRankingListsRivalsOfEveryTeam) {
    // The teams are read from the event's own data rather than written out, so the rows are held
    // against what the database has for event 5.
    const std::vector<int> modes = DataDB::getInstance()->getDataNoList(
        "SELECT mode FROM t_jpevent_group_mode WHERE event_no=5 ORDER BY mode");
    ASSERT_EQ(modes.size(), 2u);
    std::map<int, int> rowsOfMode;
    std::set<std::string> groups;
    // Offsets 0, 20 and 40 cover the 46 rows of this ranking as pages of 20, 20 and 6, the
    // player's own row included.
    for (int from = 0; from < 46; from += 20) {
        Json::Value request = eventRequest(5);
        request["page_no"] = from;
        const Json::Value page = ask("55_event_rank_total.php", request);
        for (const Json::Value& row : page["rank_list"]) {
            const int mode = std::stoi(row["realm"].asString());
            EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end()) << row["id"].asString();
            ++rowsOfMode[mode];
            groups.insert(row["group"].asString());
        }
    }
    // A team without any row reads as 0 from the map and fails here, so each team needs at least 6
    // rows.
    for (int mode : modes) EXPECT_GT(rowsOfMode[mode], 5) << "team " << mode;
    EXPECT_GT(groups.size(), 1u);
}

// Each guest comes with the food set its record names: the info reply's and the next-guest reply's
// set, and each food of the info reply the set's food of its slot, for the event's guests in their
// order and round again.
TEST_F(DemoServerGameTest, TheDinnersGuestsComeWithTheirFoodSets) {
    const long long now = static_cast<long long>(engine::Clock::now());
    // The set the reply names, which the guest's record names; null, failing, when either is missing.
    const auto setOf = [](const Json::Value& reply) -> JpEventDinnerFoodsData* {
        JpEventDinnerGuestData* guest = DataDB::getInstance()->getJpEventDinnerGuestData(
            2, std::stoi(reply["char_day"].asString()), std::stoi(reply["char_idx"].asString()));
        if (!guest) {
            ADD_FAILURE() << "a guest without a record";
            return nullptr;
        }
        EXPECT_EQ(reply["food_type"], std::to_string(guest->getFoodsType()));
        JpEventDinnerFoodsData* set = DataDB::getInstance()->getJpEventDinnerFoodsData(
            std::stoi(reply["food_type"].asString()), std::stoi(reply["food_idx"].asString()));
        EXPECT_NE(set, nullptr) << "a food set the data has";
        return set;
    };
    const Json::Value first = ask("52_event_info.php", eventRequest(2));
    EXPECT_EQ(first["char_day"], "1");
    EXPECT_EQ(first["char_idx"], "1");
    EXPECT_EQ(first["char_time"], std::to_string(now + 600)) << "on the play's clock";
    // The expected round: two guests on day 1, one on day 2, then the first again. The fourth
    // entry is there to prove the wrap.
    const char* const guests[][2] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"1", "1"}};
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        // Turn 0 looks at the guest the event starts with; only later turns move on. Each move is
        // then confirmed by a separate info request, so the new guest must have been stored.
        if (turn > 0) {
            const Json::Value next = ask("52_char_next.php", eventRequest(2));
            EXPECT_EQ(next["char_day"], guests[turn][0]);
            EXPECT_EQ(next["char_idx"], guests[turn][1]);
            // Called for the checks inside it; the foods themselves are compared through the info
            // reply below.
            setOf(next);
        }
        const Json::Value info = ask("52_event_info.php", eventRequest(2));
        EXPECT_EQ(info["char_day"], guests[turn][0]);
        EXPECT_EQ(info["char_idx"], guests[turn][1]);
        const JpEventDinnerFoodsData* set = setOf(info);
        // Fatal, because the set is dereferenced for each slot below.
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(info["food"].size(), 4u);
        for (int slot = 0; slot < 4; ++slot) {
            // food_index counts from 1 in the reply, while the array and getFoodNo() count from 0.
            EXPECT_EQ(info["food"][slot]["food_index"], std::to_string(slot + 1));
            EXPECT_EQ(info["food"][slot]["food_no"], std::to_string(set->getFoodNo(slot))) << "slot " << slot;
        }
    }
}

// A round as the Japanese tour plays it: the buddy's food served, one asked of buddies, the rest
// skipped, the guest's reward. The foods keep their states, the points add up on every tab and the
// rank follows them; the next guest brings new foods and the points stay.
TEST_F(DemoServerGameTest, ADinnerRoundsFoodsAndPointsStayAsPlayed) {
    // The request's food_index counts from 0, unlike the one in the reply: food(1) means the
    // second food, which the reply calls "2".
    const auto food = [](int slot) {
        Json::Value request = eventRequest(2);
        request["food_index"] = slot;
        return request;
    };
    // Asks again on every call, so each comparison sees what the server has stored rather than a
    // reply made before the last step.
    const auto states = [] {
        const Json::Value info = ask("52_event_info.php", eventRequest(2));
        std::vector<std::string> out;
        for (const Json::Value& f : info["food"]) out.push_back(f["state"].asString());
        return out;
    };
    const Json::Value start = ask("52_event_info.php", eventRequest(2));
    EXPECT_EQ(states(), (std::vector<std::string>{"1", "3", "1", "1"})) << "the second brought by a buddy";
    EXPECT_EQ(start["food"][1]["help_id"], "buddy_1");
    // Kept before any points are earned, to be compared with the rank at the end. A smaller number
    // is a better rank.
    const int startRank = std::stoi(ask("52_event_rank.php", eventRequest(2))["rank"].asString());

    // Taking the food the buddy brought moves the second slot from "3" to "4" and earns 10. Asking
    // buddies for the first moves it from "1" to "2" and earns nothing.
    EXPECT_EQ(ask("52_dinner_reward.php", food(1))["result"], "0");
    EXPECT_EQ(ask("52_dinner_request.php", food(0))["result"], "0");
    EXPECT_EQ(states(), (std::vector<std::string>{"2", "4", "1", "1"}));
    // Covers both kinds of unfinished food: slot 0, still in state "2" after being asked of
    // buddies, and slots 2 and 3, untouched in state "1". Each earns 20 and ends in "4".
    for (int slot : {0, 2, 3}) EXPECT_EQ(ask("52_dinner_clear.php", food(slot))["result"], "0");
    EXPECT_EQ(states(), (std::vector<std::string>{"4", "4", "4", "4"}));
    EXPECT_EQ(ask("52_char_reward.php", eventRequest(2))["result"], "0");
    // Slots run from 0 to 3, so 4 is refused. It must earn nothing either, which the sum of 290
    // below confirms.
    EXPECT_EQ(ask("52_dinner_clear.php", food(4))["result"], "1") << "no fifth food";

    const Json::Value after = ask("52_event_info.php", eventRequest(2));
    EXPECT_EQ(after["event_point"], "290") << "120 + 10 + 3 x 20 + 100";
    EXPECT_EQ(after["char_state"], "3") << "the reward taken";
    EXPECT_EQ(ask("52_event_point_info.php", eventRequest(2))["event_point"], "290");
    const Json::Value ranking = ask("52_event_rank.php", eventRequest(2));
    EXPECT_EQ(ranking["point"], "290");
    EXPECT_LT(std::stoi(ranking["rank"].asString()), startRank) << "more points, a better rank";
    EXPECT_EQ(ask("52_event_point_info.php", eventRequest(2))["event_rank"], ranking["rank"]);

    ask("52_char_next.php", eventRequest(2));
    const Json::Value next = ask("52_event_info.php", eventRequest(2));
    EXPECT_EQ(states(), (std::vector<std::string>{"1", "1", "1", "1"}));
    EXPECT_EQ(next["char_state"], "1");
    // The first guest's second food had come from buddy_1. The helper's id must go along with the
    // old food's state, or the new food would seem to have been brought by that buddy.
    EXPECT_EQ(next["food"][1]["help_id"], "");
    EXPECT_EQ(next["event_point"], "290");
}

TEST_F(DemoServerGameTest, EveryPlayStartsWithTheServersFirstState) {
    // These two requests change the state: the gift box is emptied and the guest moves on to index
    // 2. Without them the checks at the end would hold even if nothing had been reset.
    ask("12_inven_gift_rcv_all.php");
    ask("52_char_next.php", eventRequest(2));
    // The server's play state goes with the singletons. FileUtils goes too, so its search path has
    // to be added again before the next request.
    engine::destroyAllSingletons();
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    EXPECT_EQ(ask("12_inven_gift_rcv_all.php")["reward"].size(), 1u);
    EXPECT_EQ(ask("52_event_info.php", eventRequest(2))["char_idx"], "1");
}

TEST_F(DemoServerGameTest, AServedScenarioAddsItsRowsToItsScriptsRepliesTillTheResetClearsIt) {
    const long long now = static_cast<long long>(engine::Clock::now());
    // A cut-down login reply with an empty jp_event and no jp_group, so that both ways of adding
    // rows are seen: appending to a list that is there and creating one that is not.
    Json::Value login(Json::objectValue);
    login["result"] = "0";
    login["jp_event"] = Json::Value(Json::arrayValue);
    // Each check works on its own copy, because addScenarioMembers() changes the reply in place
    // and login has to stay as the yardstick.
    Json::Value untouched = login;
    demoserver::addScenarioMembers("4_game_login.php", &untouched);
    EXPECT_EQ(untouched, login) << "nothing served yet";

    // An unknown name is refused, and the real scenario is served only afterwards, so a refusal
    // must not get in the way of a later one.
    EXPECT_FALSE(demoserver::serve("no_such_scenario"));
    ASSERT_TRUE(demoserver::serve("jp_events"));
    Json::Value served = login;
    demoserver::addScenarioMembers("4_game_login.php", &served);
    ASSERT_EQ(served["jp_event"].size(), 4u) << "appended to the reply's empty list";
    EXPECT_EQ(served["jp_event"][0]["event_no"], "1");
    // The scenario's times are offsets from the clock, not fixed dates: start lies 3600 before now
    // and end 604800 after it, so the event is running whenever the test is run. The group's
    // entry_end, at 302400, falls halfway to the end.
    EXPECT_EQ(served["jp_event"][0]["start"], std::to_string(now - 3600)) << "on the play's clock";
    EXPECT_EQ(served["jp_event"][0]["end"], std::to_string(now + 604800));
    ASSERT_EQ(served["jp_group"].size(), 1u) << "a key the reply lacks is added";
    EXPECT_EQ(served["jp_group"][0]["entry_end"], std::to_string(now + 302400));
    EXPECT_EQ(served["result"], "0");
    Json::Value other = login;
    demoserver::addScenarioMembers("7_buddy_list.php", &other);
    EXPECT_EQ(other, login) << "a script the scenario does not name";

    // A served scenario lasts until the singletons are destroyed. After that the same script's
    // reply must come back unchanged, as it did before anything was served.
    engine::destroyAllSingletons();
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    Json::Value afterReset = login;
    demoserver::addScenarioMembers("4_game_login.php", &afterReset);
    EXPECT_EQ(afterReset, login);
}

}  // namespace
