// Growing and harvesting on the own shop: the exact bodies of the field requests and their replies
// handled for success and failure on the virtual clock.
#include <gtest/gtest.h>

#include "HarvestTestSupport.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/popup/BatchHarvestCheckPopupLayer.h"

using namespace engine;
using harvesttest::parse;

namespace {

constexpr int kWheat = 110010100;  // ingredient 1
constexpr int kBatchHouse = 330010100;

// The fixture enters the own shop and looks up its wheat field before the test body runs. The
// tests then script a reply in `replies`, send one request, compare the recorded body, and move
// the virtual clock to the point where the reply takes effect. A failed ASSERT in SetUp skips the
// body, so tests use `field` without checking it again.
class UserGameHarvestTest : public harvesttest::OwnShopTest {
protected:
    void SetUp() override {
        OwnShopTest::SetUp();
        ASSERT_NE(enter(), nullptr);
        // The cast yields null both when nothing is placed under that number and when the object
        // is of another class, so one assertion covers both.
        field = dynamic_cast<FixedObjectMaterial*>(placed(kWheat));
        ASSERT_NE(field, nullptr);
    }
    // Read from a singleton, so the tests take the value before the request and compare the
    // difference, not an absolute amount.
    static int stock(int ingredient) { return InvenMaterialManager::getInstance()->getNum(ingredient, 0); }
    // The amount labels a drop left on the scene, in the order shown.
    std::vector<std::string> labels() const {
        // Looks at direct children of the scene only and keeps their order. The exact comparison
        // in SingleHarvest therefore also fails on an extra label or a swapped pair.
        std::vector<std::string> out;
        for (Node* child : game->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) out.push_back(l->getString());
        return out;
    }
    FixedObjectMaterial* field = nullptr;
};

// With levelsCrossed at 1 the experience field is ignored and the amount is computed from the
// player's level. The value is also the expected number of level-up popups.
struct HarvestCase {
    const char* name;
    int levelsCrossed;  // 0: the experience given below, 1: exactly to the next level
    int experience;
};

class SingleHarvest : public UserGameHarvestTest, public ::testing::WithParamInterface<HarvestCase> {};

TEST_P(SingleHarvest, StoresTheCropRestartsTheFieldAndGrantsTheExperience) {
    const HarvestCase& c = GetParam();
    // Level and experience are fixed before xpToNextLevel() is asked, since the amount that just
    // fills the level depends on both.
    PlayerUser::getInstance()->setLevel(3);
    PlayerUser::getInstance()->setXp(0);
    const int before = stock(1);
    const int level = PlayerUser::getInstance()->getLevel();
    const int64_t xp = PlayerUser::getInstance()->getXp();
    const int64_t experience = c.levelsCrossed ? xpToNextLevel() : c.experience;
    Json::Value reply = parse(R"({"result":"0","obj_no":"1","count":"7","start_time":"1700000100",
                                  "end_time":"1700000700","help_state":"1"})");
    // The amount goes in as text like the other numbers of the reply. It is set here because in
    // the level case it is known only at run time.
    reply["reward_exp"] = std::to_string(experience);
    replies["16_farm_harvest.php"] = reply;
    // Taken before the send, so the expected body does not depend on what handling the reply does
    // to the field. The stock follows the reply's own count, 7, and not this value.
    const int count = field->getOutputCount();

    game->sendDataHarvestMaterial(field);
    const harvesttest::Sent* s = lastSent("16_farm_harvest.php");
    ASSERT_NE(s, nullptr);
    Json::Value body = objectBody(field);
    body["count"] = count;
    EXPECT_EQ(s->body, body);
    // The field stays locked while the gauge runs, and the crop is not credited early.
    EXPECT_TRUE(field->isNetworking());
    EXPECT_EQ(stock(1), before) << "nothing before the gauge's 3 s";

    pastGauge();
    EXPECT_FALSE(field->isNetworking());
    EXPECT_EQ(stock(1), before + 7);
    // The reply carries server times and the field keeps device times, so the expected values go
    // through deviceTime().
    EXPECT_EQ(field->getProduceStartTime(), deviceTime(1700000100));
    EXPECT_EQ(field->getProduceEndTime(), deviceTime(1700000700));
    EXPECT_EQ(field->getHelpState(), 1);
    EXPECT_EQ(sounds(41), 1);
    const auto pushes = hostCalls("setLocalPush");
    // Must stop the test here: back() on an empty list is undefined.
    ASSERT_FALSE(pushes.empty());
    // The latest push has to carry this field's id and the new end time, so that the notice
    // belongs to the restarted growth and not to the harvested one.
    EXPECT_EQ(pushes.back().args[0].i, field->getLocalPushId());
    EXPECT_EQ(pushes.back().args[2].i, deviceTime(1700000700));
    EXPECT_TRUE(TestDriver::journalContains("log", "ingredient_1_harvest"));
    // The crop label comes first, then the experience. A grant of zero is still shown: the first
    // case expects "V7" and "X0".
    EXPECT_EQ(labels(), (std::vector<std::string>{"V7", "X" + std::to_string(experience)}));
    EXPECT_EQ(PlayerUser::getInstance()->getLevel(), level + c.levelsCrossed);
    // Exactly the required amount lifts level 3 to 4 and leaves 0. Otherwise the level stays and
    // the amount is added, such as 0 + 3 = 3.
    if (c.levelsCrossed) {
        EXPECT_EQ(PlayerUser::getInstance()->getXp(), 0);
    } else {
        EXPECT_EQ(PlayerUser::getInstance()->getXp(), xp + c.experience);
    }
    EXPECT_EQ(levelUpPopups(), c.levelsCrossed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleHarvest,
                         ::testing::Values(HarvestCase{"NoExperience", 0, 0},
                                           HarvestCase{"SomeExperience", 0, 3},
                                           HarvestCase{"ToTheNextLevel", 1, 0}),
                         [](const ::testing::TestParamInfo<HarvestCase>& i) {
                             // The case name becomes the last part of the test name, so it must be
                             // unique and use only characters gtest accepts there.
                             return std::string(i.param.name);
                         });

TEST_F(UserGameHarvestTest, AFailedHarvestDrainsTheGaugeAndKeepsTheCrop) {
    const int before = stock(1);
    const int64_t end = field->getProduceEndTime();
    const int64_t xp = PlayerUser::getInstance()->getXp();
    // The failed reply still names a count and a reward, so the unchanged stock and experience
    // below show that a non-zero result keeps them from being applied.
    replies["16_farm_harvest.php"] = parse(R"({"result":"4","obj_no":"1","count":"7","reward_exp":"5"})");
    game->sendDataHarvestMaterial(field);
    pastGauge();
    // A failure takes two stretches of time: the gauge fills, then drains, and the field is
    // released only after the second.
    EXPECT_TRUE(field->isNetworking()) << "the gauge runs back";
    pastDrain();
    EXPECT_FALSE(field->isNetworking());
    EXPECT_EQ(stock(1), before);
    EXPECT_EQ(field->getProduceEndTime(), end);
    EXPECT_EQ(PlayerUser::getInstance()->getXp(), xp);
    EXPECT_EQ(sounds(41), 0);
    EXPECT_EQ(popupsShown(4), 0) << "no popup on the gauge road";
}

TEST_F(UserGameHarvestTest, BatchHarvestAppliesEachFieldSkipsAnUnknownOneAndPlaysTheSoundOnce) {
    FixedObject* building = placed(kBatchHouse);
    ASSERT_NE(building, nullptr);
    PlayerUser::getInstance()->setLevel(3);
    PlayerUser::getInstance()->setXp(0);
    // The two entries lift the player from 3 to 5, so the level cap must lie above that or the
    // gains could be cut short.
    ASSERT_GT(PlayerUser::getInstance()->getMaxLevel(), 5);
    const int level = 3;
    const int64_t first = xpToNextLevel();
    // The second gain is what level 4 needs, because the first entry has already used up level 3's
    // requirement when this one is applied.
    const int64_t second = requiredXp(level + 1);
    const Vec2 net = field->getTileCoordNet();
    Json::Value reply = parse(R"({"result":"0","touch_time":"1700009000","list":[]})");
    // Builds one list entry with its numbers as text. Entries differ in tile, count and
    // experience, while the times are the same throughout.
    auto entry = [&](int objNo, const Vec2& tile, int ingredient, int count, int64_t exp) {
        Json::Value e(Json::objectValue);
        e["x_no"] = std::to_string(static_cast<int>(tile.x));
        e["y_no"] = std::to_string(static_cast<int>(tile.y));
        e["obj_no"] = std::to_string(objNo);
        e["no"] = std::to_string(ingredient);
        e["count"] = std::to_string(count);
        e["start_time"] = "1700000100";
        e["end_time"] = "1700000900";
        e["help_state"] = "0";
        e["reward_exp"] = std::to_string(exp);
        reply["list"].append(e);
    };
    // The same field is listed twice on purpose: 4 + 3 = 7 units and one level from each entry.
    // The entry between them would add 50 if it were applied, and the one after it shows that the
    // loop goes on past a bad entry.
    entry(kWheat, net, 1, 4, first);
    entry(kWheat, Vec2(net.x + 9, net.y + 9), 1, 50, 0);  // no field there
    entry(kWheat, net, 1, 3, second);
    replies["16_batch_harvest.php"] = reply;
    const int before = stock(1);

    game->sendDataHarvestMaterialAll(building);
    const harvesttest::Sent* s = lastSent("16_batch_harvest.php");
    ASSERT_NE(s, nullptr);
    // The request names just the building. Which fields were harvested is learned from the reply's
    // list.
    EXPECT_EQ(s->body, objectBody(building));
    // One step is enough, as the batch request has no 3 s gauge to wait for.
    TestDriver::step();
    EXPECT_EQ(stock(1), before + 7) << "the entry naming no field is skipped";
    EXPECT_TRUE(TestDriver::journalContains("assert", "batch-harvest entry names no field"));
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:onObjectRecvDataHarvestMaterialAll"));
    // Two entries were applied, yet the harvest sound is played once for the whole reply.
    EXPECT_EQ(sounds(41), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getLevel(), level + 2) << "gains " << first << ", " << second;
    EXPECT_EQ(levelUpPopups(), 2);
    EXPECT_EQ(field->getProduceEndTime(), deviceTime(1700000900));
    // The building's own end time comes from touch_time at the top of the reply, not from the
    // end_time of the entries.
    EXPECT_EQ(building->getProduceEndTime(), deviceTime(1700009000));
}

TEST_F(UserGameHarvestTest, AFailedBatchHarvestShowsItsRowAndChangesNothing) {
    FixedObject* building = placed(kBatchHouse);
    ASSERT_NE(building, nullptr);
    const int before = stock(1);
    // The list holds a wheat entry worth 5 units but there is no result, so the unchanged stock
    // shows that the list is not applied without a success code.
    replies["16_batch_harvest.php"] = parse(R"({"list":[{"x_no":"2","y_no":"2","obj_no":"110010100","no":"1",
                                                          "count":"5"}]})");
    game->sendDataHarvestMaterialAll(building);
    TestDriver::step();
    EXPECT_EQ(popupsShown(1), 1) << "a reply without result is code 1";
    EXPECT_EQ(stock(1), before);
    EXPECT_EQ(sounds(41), 0);
}

// The result is both the reply's code and the popup code expected on failure. The ruby taken is
// listed separately because the video request costs nothing even when it succeeds.
struct CompleteCase {
    const char* name;
    bool byAd;
    const char* result;
    int rubyTaken;
    bool grown;
};

class InstantComplete : public UserGameHarvestTest, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(InstantComplete, TakesTheRepliedRubyAndGrowsTheField) {
    const CompleteCase& c = GetParam();
    const char* script = c.byAd ? "16_farm_complete_ad.php" : "16_farm_complete.php";
    Json::Value reply(Json::objectValue);
    reply["result"] = c.result;
    // The same cost is present in the four cases. Only the paid success may take it, 100 - 9 = 91;
    // the others must leave 100.
    reply["cost_cash"] = "9";
    replies[script] = reply;
    PlayerUser::getInstance()->setRuby(100);
    const int state = field->getState();
    // Counts the cancelled pushes of this field alone. Earlier calls may already be recorded, so
    // the test compares the count before and after the request.
    auto unsets = [this] {
        size_t n = 0;
        for (const host::HostCall& h : hostCalls("unsetLocalPush"))
            n += h.args[0].i == field->getLocalPushId();
        return n;
    };
    const size_t unsetBefore = unsets();
    if (c.byAd) {
        game->sendDataInstantlyCompleteGrowByAd(field);
    } else {
        game->sendDataInstantlyCompleteGrow(field);
    }
    const harvesttest::Sent* s = lastSent(script);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body, objectBody(field));
    TestDriver::step();
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 100 - c.rubyTaken);
    // State 3 is the grown field. On failure the state read before the request must still stand.
    EXPECT_EQ(field->getState(), c.grown ? 3 : state);
    EXPECT_EQ(unsets() - unsetBefore, c.grown ? 1u : 0u);
    EXPECT_EQ(popupsShown(std::atoi(c.result)), c.grown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstantComplete,
                         ::testing::Values(CompleteCase{"Ruby", false, "0", 9, true},
                                           CompleteCase{"RubyFailed", false, "6", 0, false},
                                           CompleteCase{"Video", true, "0", 0, true},
                                           CompleteCase{"VideoFailed", true, "7", 0, false}),
                         [](const ::testing::TestParamInfo<CompleteCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(UserGameHarvestTest, HelpAcceptStartsTheHelpAFailureOpensTheFieldAgain) {
    replies["16_help_accept.php"] =
        parse(R"({"result":"0","help_start":"1700000700","help_end":"1700009000"})");
    game->sendDataHelpAccept(field);
    const harvesttest::Sent* s = lastSent("16_help_accept.php");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body, objectBody(field));
    pastGauge();
    EXPECT_EQ(field->getHelpState(), 3);
    EXPECT_EQ(field->getHelpStartTime(), deviceTime(1700000700));
    EXPECT_EQ(field->getHelpEndTime(), deviceTime(1700009000));

    // Sets up a field with an offer open, so the failure below has a state to reset: it must end
    // at 1, neither staying at 2 nor reaching 3.
    field->setHelpState(2);
    replies["16_help_accept.php"] = parse(R"({"result":"2"})");
    game->sendDataHelpAccept(field);
    pastGauge();
    // The help state is already back when the gauge fills, but the field is released only after
    // the drain.
    EXPECT_EQ(field->getHelpState(), 1) << "the buddy's offer is dropped";
    pastDrain();
    EXPECT_FALSE(field->isNetworking());
}

TEST_F(UserGameHarvestTest, TheBatchConfirmationIsBuiltForTheBuildingUntilMuted) {
    FixedObject* building = placed(kBatchHouse);
    ASSERT_NE(building, nullptr);
    BatchHarvestCheckPopupLayer* popup = BatchHarvestCheckPopupLayer::create(game, building);
    ASSERT_NE(popup, nullptr) << "the sample data's row 5801";
    EXPECT_EQ(popup->getObject(), building);
    // The popup is built once before muting, so the null afterwards can only come from the setting
    // and not from absent sample data.
    ConfigManager::getInstance()->setNotSeeAgain(1, true);
    EXPECT_EQ(BatchHarvestCheckPopupLayer::create(game, building), nullptr) << "muted: not built";
}

}  // namespace
