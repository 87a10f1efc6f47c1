// The selling, farm and help replies over a small live farm and store.
#include <gtest/gtest.h>

#include "TestRepliesFixture.h"
#include "base/util/StringUtil.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"

using replytest::call;
using replytest::kNow;
using replytest::withBlock;
using TRF = TestHttpResponseDataFactory;

namespace {

constexpr int kPotatoField = 120010100;  // ingredient 2: 10 units of 90 s, 1 experience each
constexpr int kFriesKeep = 620010100;

class TestRepliesSellingTest : public TestRepliesFixture {
protected:
    FixedObjectMaterial* readyField(Area* area, engine::Vec2 tile) {
        auto* field = place<FixedObjectMaterial>(area, kPotatoField, tile);
        if (field) field->setProduce(2, kNow - 900, kNow - 1, 0, "", "", 0, 0);
        return field;
    }
};

TEST_F(TestRepliesSellingTest, TheFixedRepliesCarryTheirMembersAndClockGaps) {
    const char* const at = R"({"area_no":2,"x_no":1,"y_no":1,"obj_no":620010100})";
    replytest::expectReplies({
        {"sell from inventory", TRF::create15SellObjectInvenData, at, "{}"},
        {"sell from the shop", TRF::create15SellObjectEditData, at, "{}"},
        {"sell ingredients", TRF::create15SellIngredientData, at, "{}"},
        {"sales save", TRF::create15SellSaveData, at, "{}"},
        {"touch reward", TRF::create15TouchRewardData, at,
         R"({"touch_time":"1700000010","reward_type":"2","reward_no":"0","reward_qty":"1"})"},
        {"help request", TRF::create16HelpRequestData, at,
         R"({"drop_type":"2","drop_no":"0","drop_qty":"1"})"},
        {"help accept", TRF::create16HelpAcceptData, at,
         R"({"help_start":"1700000000","help_end":"1700000060"})"},
    });
}

TEST_F(TestRepliesSellingTest, SaleAndPickupAnswerFromTheKeepFound) {
    auto* keep = place<FixedObjectKeep>(store, kFriesKeep, {4, 5});
    ASSERT_NE(keep, nullptr);
    keep->setFood(103, 20);
    store->refreshArea();  // the guest interval the sale time follows
    const std::string at = fmtStr(R"({"area_no":2,"x_no":4,"y_no":5,"obj_no":%d})", kFriesKeep);
    const int cost = keep->getInstantlySellFoodCostRuby();
    EXPECT_GT(cost, 0);
    Json::Value reply = call(TRF::create15SellFoodData, at);
    EXPECT_EQ(reply, withBlock(fmtStr(R"({"cost_cash":"%d"})", cost))) << replytest::text(reply);
    reply = call(TRF::create15SellPickupData, at);
    EXPECT_EQ(reply, withBlock(R"({"food_no":"103","food_count":"0"})")) << "the count is always 0";
    EXPECT_EQ(replytest::assertLines("TestHttpResponseDataFactory"), 0);
}

TEST_F(TestRepliesSellingTest, FarmCompleteCostsTheFieldsRemainingTime) {
    auto* field = place<FixedObjectMaterial>(farm, kPotatoField, {6, 2});
    ASSERT_NE(field, nullptr);
    field->setProduce(2, kNow - 100, kNow + 800, 0, "", "", 0, 0);
    field->process(kNow);
    const int cost = field->getInstantlyCompleteCostRuby();
    EXPECT_GT(cost, 0);
    const Json::Value reply =
        call(TRF::create16FarmCompleteData, R"({"x_no":6,"y_no":2,"obj_no":120010100})");
    EXPECT_EQ(reply, withBlock(fmtStr(R"({"cost_cash":"%d"})", cost))) << replytest::text(reply);
}

TEST_F(TestRepliesSellingTest, HarvestLevelsUpOnceWhenTheRewardReachesTheRequirement) {
    ASSERT_NE(readyField(farm, {2, 3}), nullptr);
    const LevelData* level88 = DataDB::getInstance()->getLevelData(88);
    const LevelData* level89 = DataDB::getInstance()->getLevelData(89);
    ASSERT_NE(level88, nullptr);
    ASSERT_NE(level89, nullptr);
    const long long q = level88->getRequiredXp();
    const long long reward = 10;  // 10 potatoes of 1 experience
    struct Row {
        const char* name;
        long long xp;
        bool up;
    };
    const Row rows[] = {
        {"reward reaches the requirement", q - reward, true},
        {"one short", q - reward - 1, false},
        {"past the next level too: one level", q + level89->getRequiredXp(), true},
        {"experience above 2^31", 3000000000LL, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        setPlayer(88, r.xp);
        const long long total = r.xp + reward;
        const Json::Value reply =
            call(TRF::create16FarmHarvestData, R"({"area_no":2,"x_no":2,"y_no":3,"obj_no":120010100})");
        const Json::Value expected = withBlock(fmtStr(
            R"({"obj_no":"2","count":"10","start_time":"1700000000","end_time":"1700000900","help_state":"0",
                "reward_exp":"10","is_level_up":"%s","current_exp":"%lld","current_level":"%d",
                "levelup_gold":"%d","levelup_cash":"%d"})",
            r.up ? "1" : "0", r.up ? total - q : total, r.up ? 89 : 88, level88->getRewardGold(),
            level88->getRewardRuby()));
        EXPECT_EQ(reply, expected) << replytest::text(reply);
    }
}

TEST_F(TestRepliesSellingTest, HarvestWithNothingReadyStillStartsAFullCycle) {
    auto* field = place<FixedObjectMaterial>(farm, kPotatoField, {3, 3});
    ASSERT_NE(field, nullptr);
    field->setProduce(2, kNow, kNow + 900, 0, "", "", 0, 0);
    setPlayer(88, 5);
    const Json::Value reply = call(TRF::create16FarmHarvestData, R"({"x_no":3,"y_no":3,"obj_no":120010100})");
    EXPECT_EQ(reply["count"].asString(), "0");
    EXPECT_EQ(reply["reward_exp"].asString(), "0");
    EXPECT_EQ(reply["start_time"].asString(), "1700000000");
    EXPECT_EQ(reply["end_time"].asString(), "1700000900");
    EXPECT_EQ(reply["is_level_up"].asString(), "0");
    EXPECT_EQ(reply["current_exp"].asString(), "5");
}

TEST_F(TestRepliesSellingTest, LookupMissesGetTheFailureReplyAndOneAssertionLine) {
    ASSERT_NE(readyField(store, {2, 3}), nullptr);  // a field standing in a store is not on the farm
    ASSERT_NE(place<FixedObjectKeep>(store, kFriesKeep, {4, 5}), nullptr);
    ASSERT_NE(readyField(farm, {7, 7}), nullptr);
    struct Row {
        const char* name;
        replytest::Builder build;
        const char* op;
        const char* request;
    };
    const Row rows[] = {
        {"sell food: wrong tile", TRF::create15SellFoodData, "create15SellFoodData",
         R"({"area_no":2,"x_no":4,"y_no":6,"obj_no":620010100})"},
        {"sell food: no such area", TRF::create15SellFoodData, "create15SellFoodData",
         R"({"area_no":9,"x_no":4,"y_no":5,"obj_no":620010100})"},
        {"sell food: not a keep", TRF::create15SellFoodData, "create15SellFoodData",
         R"({"area_no":1,"x_no":7,"y_no":7,"obj_no":120010100})"},
        {"pickup: wrong number", TRF::create15SellPickupData, "create15SellPickupData",
         R"({"area_no":2,"x_no":4,"y_no":5,"obj_no":610010100})"},
        {"farm complete looks only on the farm", TRF::create16FarmCompleteData, "create16FarmCompleteData",
         R"({"area_no":2,"x_no":2,"y_no":3,"obj_no":120010100})"},
        {"harvest looks only on the farm", TRF::create16FarmHarvestData, "create16FarmHarvestData",
         R"({"area_no":2,"x_no":2,"y_no":3,"obj_no":120010100})"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Journal::instance().clear("assert");
        EXPECT_EQ(call(r.build, r.request), replytest::parse(R"({"result":"1"})"));
        EXPECT_EQ(engine::Journal::instance().lines("assert").size(), 1u);
        EXPECT_EQ(replytest::assertLines(r.op), 1);
    }
}

TEST_F(TestRepliesSellingTest, AHarvestAtALevelWithoutRecordGetsTheFailureReply) {
    ASSERT_NE(readyField(farm, {2, 3}), nullptr);
    setPlayer(5000, 0);
    EXPECT_EQ(call(TRF::create16FarmHarvestData, R"({"x_no":2,"y_no":3,"obj_no":120010100})"),
              replytest::parse(R"({"result":"1"})"));
    EXPECT_EQ(replytest::assertLines("getLevelData"), 1) << "the data's own miss line";
}

}  // namespace
