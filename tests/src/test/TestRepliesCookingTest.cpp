// The cooking, part-timer, manito and purchase replies over a small live store.
#include <gtest/gtest.h>

#include <set>

#include "TestRepliesFixture.h"
#include "base/util/StringUtil.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "test/DemoServer.h"

using replytest::call;
using replytest::kNow;
using replytest::withBlock;
using TRF = TestHttpResponseDataFactory;

namespace {

constexpr int kFryer = 520010100;      // fries (103): 30 portions in 300 s for 3 potatoes, 6 experience
constexpr int kFriesKeep = 620010100;  // keeps of kind 62 take fries
constexpr int kBurgerKeep = 610010100;
// Points at the fryer SetUp places: area 2 is the fixture's store and (3, 3) its tile. All four
// values must agree with the placed object, as the lookup test below shows by changing them.
const char* const kFryerAt = R"({"area_no":2,"x_no":3,"y_no":3,"obj_no":520010100})";

// Adds one fryer to the fixture's live store. The builders find it through the area manager from
// the request's area, tile and number, so a test sets the state on the object and then reads it
// back out of the reply.
class TestRepliesCookingTest : public TestRepliesFixture {
protected:
    void SetUp() override {
        // The base must run first: it creates the store the fryer is placed on and fixes the clock
        // at kNow.
        TestRepliesFixture::SetUp();
        fryer = place<FixedObjectCook>(store, kFryer, {3, 3});
        ASSERT_NE(fryer, nullptr);
        // A fryer without its cook record could not give the time and cost checked below, so a
        // failure here stops the test before its body.
        ASSERT_NE(fryer->getCookData(), nullptr);
    }
    // Puts the fryer in the state harvesting needs: the 300 s cook began at kNow - 300 and ends
    // exactly at kNow.
    void cooked() { fryer->setProduce(3, kNow - 300, kNow, 0, "", "", 0, 0, 0, "", 0, 0); }
    FixedObjectCook* fryer = nullptr;
};

TEST_F(TestRepliesCookingTest, CookStartGivesTheProduceTimeAndFiveCostEntries) {
    // The times run from the fixed clock: 1700000000 plus the fryer's 300 s gives 1700000300. The
    // ingredient list has five entries whatever the recipe needs; here the first holds the 3
    // potatoes and the other four are filled with zeros.
    const Json::Value reply = call(TRF::create17CookStart, kFryerAt);
    const Json::Value expected = withBlock(
        R"({"start_time":"1700000000","end_time":"1700000300","ingredient":[
              {"type":"8","no":"2","count":"3"},{"type":"0","no":"0","count":"0"},
              {"type":"0","no":"0","count":"0"},{"type":"0","no":"0","count":"0"},
              {"type":"0","no":"0","count":"0"}]})");
    EXPECT_EQ(reply, expected) << replytest::text(reply);
}

TEST_F(TestRepliesCookingTest, CookCompleteCostsTheRemainingTime) {
    // A cook 60 s in with 240 s to go, which together make the fryer's 300 s.
    fryer->setProduce(2, kNow - 60, kNow + 240, 0, "", "", 0, 0, 0, "", 0, 0);
    fryer->process(kNow);
    // The expected price is asked of the same live object the builder looks up, so the test holds
    // for whatever the price rule gives. The check above zero keeps the comparison from passing on
    // an unset cost.
    const int cost = fryer->getInstantlyCompleteCostRuby();
    EXPECT_GT(cost, 0);
    const Json::Value reply = call(TRF::create17CookComplete, kFryerAt);
    EXPECT_EQ(reply, withBlock(fmtStr(R"({"cost_cash":"%d"})", cost))) << replytest::text(reply);
}

TEST_F(TestRepliesCookingTest, HarvestGoesIntoTheKeepHoldingTheFood) {
    // Three keeps of the right kind stand in a row and only the middle one holds the food. A
    // builder that took the first or the last one, or drew among them, would give another stand_x
    // than 7.
    cooked();
    ASSERT_NE(place<FixedObjectKeep>(store, kFriesKeep, {6, 2}), nullptr);
    auto* holding = place<FixedObjectKeep>(store, kFriesKeep, {7, 2});
    ASSERT_NE(place<FixedObjectKeep>(store, kFriesKeep, {8, 2}), nullptr);
    ASSERT_NE(holding, nullptr);
    holding->setFood(103, 4);
    // The player stands 6 experience short of the next level and the harvest gives 6, so the
    // threshold is met exactly: level 89 with 0 experience left over. The level's rewards are read
    // from its record and not written out here.
    const LevelData* level = DataDB::getInstance()->getLevelData(88);
    ASSERT_NE(level, nullptr);
    setPlayer(88, level->getRequiredXp() - 6);
    // Five equal replies show that the keep is not drawn at random and that the builder leaves the
    // live state alone. Had it added the 6 experience to the player, the second reply would
    // differ.
    for (int i = 0; i < 5; ++i) {
        const Json::Value reply = call(TRF::create17CookHarvest, kFryerAt);
        const Json::Value expected = withBlock(fmtStr(
            R"({"food_no":"103","food_qty":"30","reward_exp":"6","stand_x":"7","stand_y":"2",
                "stand_no":"620010100","drop_no":"0","drop_qty":"0","is_level_up":"1","current_exp":"0",
                "current_level":"89","levelup_gold":"%d","levelup_cash":"%d"})",
            level->getRewardGold(), level->getRewardRuby()));
        EXPECT_EQ(reply, expected) << replytest::text(reply);
    }
}

TEST_F(TestRepliesCookingTest, HarvestDrawsAnEmptyKeepWhenNoneHoldsTheFood) {
    cooked();
    setPlayer(88, 0);
    ASSERT_NE(place<FixedObjectKeep>(store, kBurgerKeep, {5, 2}), nullptr);  // not of the fries' kind
    // Kept as text, because the reply gives its coordinates as strings.
    std::set<std::string> empty;
    // The cast is needed: the tile is built from a braced list, which does not allow an int
    // variable to be narrowed to float.
    for (int x : {6, 8, 10}) {
        ASSERT_NE(place<FixedObjectKeep>(store, kFriesKeep, {float(x), 4}), nullptr);
        empty.insert(std::to_string(x));
    }
    // Harvests once and returns the x of the chosen keep. The y and the number are checked on each
    // call, which also rules out the burger keep at (5, 2).
    auto standX = [this] {
        const Json::Value reply = call(TRF::create17CookHarvest, kFryerAt);
        EXPECT_EQ(reply["stand_y"].asString(), "4");
        EXPECT_EQ(reply["stand_no"].asString(), "620010100");
        return reply["stand_x"].asString();
    };
    engine::seedRandom(11);
    const std::string first = standX();
    EXPECT_EQ(empty.count(first), 1u) << first;
    // Setting the same seed again restarts the generator, so the next draw must repeat the first
    // one.
    engine::seedRandom(11);
    EXPECT_EQ(standX(), first) << "the same seed draws the same keep";
    std::set<std::string> seen;
    // With three keeps and an even draw, the chance that 60 draws miss a given one is (2/3)^60,
    // about 3 in 10^11. The seed set above also makes each run draw the same sequence.
    for (int i = 0; i < 60; ++i) seen.insert(standX());
    EXPECT_EQ(seen, empty) << "every empty keep can be drawn";
}

TEST_F(TestRepliesCookingTest, HarvestWithoutAKeepToTakeTheFoodFails1701) {
    cooked();
    // This failure is the bare result code without the update block, so it is parsed as it is and
    // not passed through withBlock().
    const Json::Value full = replytest::parse(R"({"result":"1701"})");
    EXPECT_EQ(call(TRF::create17CookHarvest, kFryerAt), full) << "no keep at all";
    auto* other = place<FixedObjectKeep>(store, kFriesKeep, {6, 2});
    ASSERT_NE(other, nullptr);
    // Now each keep is ruled out for its own reason: this one is of the right kind but holds food
    // 104, and the empty one beside it is of the wrong kind.
    other->setFood(104, 3);
    ASSERT_NE(place<FixedObjectKeep>(store, kBurgerKeep, {7, 2}), nullptr);
    EXPECT_EQ(call(TRF::create17CookHarvest, kFryerAt), full) << "the fries keep holds another food";
}

TEST_F(TestRepliesCookingTest, CookLookupMissesGetTheFailureReply) {
    // Gives the last row a real object to hit, so that row fails because the object is no cook
    // station and not because the tile is empty.
    ASSERT_NE(place<FixedObjectKeep>(store, kFriesKeep, {6, 2}), nullptr);
    struct Row {
        const char* request;
        const char* why;
    };
    // The first three rows each change one value of the good request: the tile, then the area to
    // the farm, then the area to one the manager was never given.
    const Row rows[] = {
        {R"({"area_no":2,"x_no":4,"y_no":3,"obj_no":520010100})", "wrong tile"},
        {R"({"area_no":1,"x_no":3,"y_no":3,"obj_no":520010100})", "wrong area"},
        {R"({"area_no":7,"x_no":3,"y_no":3,"obj_no":520010100})", "no such area"},
        {R"({"area_no":2,"x_no":6,"y_no":2,"obj_no":620010100})", "not a cook station"},
    };
    const Json::Value failure = replytest::parse(R"({"result":"1"})");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Only the first entry spells out its type; the element type of the list is deduced from
        // it, and the others convert to it. The name is what the builder's assert line is searched
        // for.
        for (auto [build, op] :
             {std::pair<replytest::Builder, const char*>{TRF::create17CookStart, "create17CookStart"},
              {TRF::create17CookComplete, "create17CookComplete"},
              {TRF::create17CookHarvest, "create17CookHarvest"}}) {
            // Cleared before each call, so the count of one below belongs to this builder and this
            // request alone.
            engine::Journal::instance().clear("assert");
            EXPECT_EQ(call(build, r.request), failure) << op;
            EXPECT_EQ(replytest::assertLines(op), 1) << op;
        }
    }
    // From here the harvest has all it needs, a finished cook and an empty keep at (6, 2), except
    // a record for level 5000. The failure and its assert line therefore come from the level
    // lookup.
    cooked();
    setPlayer(5000, 0);
    engine::Journal::instance().clear("assert");
    EXPECT_EQ(call(TRF::create17CookHarvest, kFryerAt), failure) << "a level without record";
    EXPECT_EQ(replytest::assertLines("getLevelData"), 1);
}

// The part-timer sent and received is a demo buddy under the id, nickname and level the friends
// list gives it.
TEST_F(TestRepliesCookingTest, ThePartTimerIsTheBuddyTheFriendsListShows) {
    // Asks the demo server for the friends list directly, to compare two sources that must agree:
    // the part-timer reply and the list the player sees.
    Json::Value request(Json::objectValue);
    request["relation"] = 3;
    request["page_no"] = 0;
    Json::Value friends;
    ASSERT_TRUE(demoserver::answer("7_buddy_list_type.php", request, &friends));
    const Json::Value info = call(TRF::create17AlbaInfo, "{}");
    for (const char* list : {"snd_alba", "rcv_alba"}) {
        SCOPED_TRACE(list);
        ASSERT_EQ(info[list].size(), 1u);
        const Json::Value& alba = info[list][0];
        const Json::Value* listed = nullptr;
        // Matches on the id alone; the nickname and level are compared afterwards, so a mismatch
        // there is reported as such and not as a missing friend.
        for (const Json::Value& row : friends["buddy_list"])
            if (row["id"] == alba["id"]) listed = &row;
        ASSERT_NE(listed, nullptr) << alba["id"].asString() << " is no friend";
        EXPECT_EQ(alba["nick"], (*listed)["nick"]);
        EXPECT_EQ(alba["level"], (*listed)["level"]);
    }
}

TEST_F(TestRepliesCookingTest, PartTimerManitoAndPurchaseReplies) {
    // The same part-timer is expected as sent and as received. Its end time is kNow + 3600, while
    // the accept reply below ends at kNow + 360.
    const char* alba =
        R"({"id":"buddy_2","nick":"서아네","level":"75","obj_no":"110010100","costume":"11001",
            "end_time":"1700003600"})";
    // A named local, because the table keeps only the pointer from c_str(), and the text must live
    // until expectReplies() returns.
    const std::string info = fmtStr(R"({"max":"1","cur":"1","snd_alba":[%s],"rcv_alba":[%s]})", alba, alba);
    // Each row lists only what the reply has beyond the update block, so "{}" means the block
    // alone.
    replytest::expectReplies({
        {"part-timer request", TRF::create17AlbaRequest, kFryerAt, "{}"},
        {"part-timer cancel", TRF::create17AlbaCancel, kFryerAt, "{}"},
        {"part-timer accept", TRF::create17AlbaAccept, kFryerAt,
         R"({"alba_start":"1700000000","alba_end":"1700000360"})"},
        {"part-timer reject", TRF::create17AlbaReject, kFryerAt, "{}"},
        {"part-timer overview", TRF::create17AlbaInfo, "{}", info.c_str()},
        {"manito list", TRF::create17ManitoList, "{}",
         R"({"manito":[{"id":"id_0","nick":"nick_0","level":"1","state":"0"}]})"},
        {"manito request", TRF::create17ManitoRequest, R"({"id":"id_0"})", "{}"},
        {"charge", TRF::create18ChargeInappData, R"({"charge_no":1})", R"({"product":"30001"})"},
        {"gift", TRF::create18GiftInappData, R"({"charge_no":1})", R"({"product":"30001"})"},
        {"charge of a package", TRF::create18ChargeInappData, R"({"charge_no":8,"user_id":"u"})",
         R"({"product":"150002"})"},
        {"gift of a ruby bonus", TRF::create18GiftInappData, R"({"charge_no":6})", R"({"product":"50011"})"},
    });
}

TEST_F(TestRepliesCookingTest, PurchaseMissesGetTheFailureReply) {
    // Adds an in-app record whose product number has no product record. That separates the two
    // lookups: 999 already fails at the first, while 99 passes it and fails at the second.
    testsupport::addSampleDataRows("INSERT INTO t_iap (no, product_no) VALUES (99, 77777);");
    const Json::Value failure = replytest::parse(R"({"result":"1"})");
    for (replytest::Builder build : {TRF::create18ChargeInappData, TRF::create18GiftInappData}) {
        EXPECT_EQ(call(build, R"({"charge_no":999})"), failure) << "no in-app record";
        EXPECT_EQ(call(build, R"({"charge_no":99})"), failure) << "no product record";
        EXPECT_EQ(call(build, R"({})"), failure) << "no number";
    }
}

}  // namespace
