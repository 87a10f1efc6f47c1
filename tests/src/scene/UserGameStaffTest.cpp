// Staff upgrade, touch rewards and the two rewarded-video rewards of the own shop: the exact bodies
// and the replies handled for success and failure.
#include <gtest/gtest.h>

#include "HarvestTestSupport.h"
#include "base/util/Edition.h"
#include "engine/text/Label.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"

using namespace engine;
using harvesttest::parse;

namespace {

constexpr int kCook1 = 830010100;  // upgrades to 830020100 for 20000 gold or 30 ruby
constexpr int kCook2 = 830020100;
constexpr int kBalloon = 760020100;  // a touch-reward object

// Starts each test in the entered shop with 50000 gold and 100 ruby. The amounts are set after
// entering so that they are the ones in force when the request is made.
class UserGameStaffTest : public harvesttest::OwnShopTest {
protected:
    void SetUp() override {
        OwnShopTest::SetUp();
        ASSERT_NE(enter(), nullptr);
        PlayerUser::getInstance()->setGold(50000);
        PlayerUser::getInstance()->setRuby(100);
    }
    int gold() const { return PlayerUser::getInstance()->getGold(); }
    int ruby() const { return PlayerUser::getInstance()->getRuby(); }
};

// One upgrade request, its reply and the outcome. Cost index 1 pays in gold, 2 in ruby, and
// another index pays nothing although the upgrade itself goes through.
struct UpgradeCase {
    const char* name;
    int costIndex;
    const char* reply;
    int goldPaid, rubyPaid;
    int placedNo;  // 0: the old staff stays
    bool mismatchLogged;
};

class StaffUpgrade : public UserGameStaffTest, public ::testing::WithParamInterface<UpgradeCase> {};

// Nothing is charged when the request is sent. The reply decides whether the price is taken and
// which object replaces the old staff.
TEST_P(StaffUpgrade, PaysTheChosenPriceAfterTheReplyAndReplacesTheStaff) {
    const UpgradeCase& c = GetParam();
    FixedObject* old = place(2, kCook1, Vec2(10, 10));
    ASSERT_NE(old, nullptr);
    // Direction 1 and product 77 are marks to recognise later: the replacement must take both over
    // from the old staff.
    old->setDirection(1);
    old->setProductNo(77);
    // Taken now because a successful upgrade removes the old staff from its area, after which it
    // should no longer be asked for it.
    Area* area = old->getArea();
    replies["17_staff_upgrade.php"] = parse(c.reply);
    game->sendDataStaffUpgrade(old, c.costIndex);
    const harvesttest::Sent* s = lastSent("17_staff_upgrade.php");
    ASSERT_NE(s, nullptr);
    // The expected body is the usual object body plus the cost index. Comparing whole objects also
    // catches a key too many.
    Json::Value body = objectBody(old);
    body["cost_no"] = c.costIndex;
    EXPECT_EQ(s->body, body);
    TestDriver::step();
    EXPECT_EQ(gold(), 50000 - c.goldPaid);
    EXPECT_EQ(ruby(), 100 - c.rubyPaid);
    // Looks up by type and tile instead of number, so the same call finds the new staff after a
    // success and the old one after a failure.
    FixedObject* now = area->findObjectByType(83, Vec2(10, 10));
    ASSERT_NE(now, nullptr);
    if (c.placedNo) {
        EXPECT_EQ(now->getNo(), c.placedNo);
        EXPECT_EQ(now->getDirection(), 1);
        EXPECT_EQ(now->getProductNo(), 77);
        // Finding the new staff is not enough: the old one could still stand beside it on the
        // list.
        EXPECT_EQ(area->getObjectListByNo(kCook1).size(), 0u) << "the old staff left the area";
    } else {
        EXPECT_EQ(now, old);
        EXPECT_EQ(popupsShown(3), 1);
    }
    // The assert entry must appear exactly when the reply's number differs from the upgrade the
    // client expects, and be absent in the other rows.
    EXPECT_EQ(TestDriver::journalContains("assert", "staff upgrade reply names another next object"),
              c.mismatchLogged);
}

// In ReplyNamesAnother the client expects 830020100 but the reply says 830030100. The reply wins,
// the 30 ruby are still paid, and the difference is only logged. Failed names a valid object too,
// yet its code 3 must stop both payment and replacement.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaffUpgrade,
    ::testing::Values(
        UpgradeCase{"Gold", 1, R"({"result":"0","object_no":"830020100"})", 20000, 0, kCook2, false},
        UpgradeCase{"Ruby", 2, R"({"result":"0","object_no":"830020100"})", 0, 30, kCook2, false},
        UpgradeCase{"OtherIndexPaysNothing", 3, R"({"result":"0","object_no":"830020100"})", 0, 0, kCook2,
                    false},
        UpgradeCase{"ReplyNamesAnother", 2, R"({"result":"0","object_no":"830030100"})", 0, 30, 830030100,
                    true},
        UpgradeCase{"Failed", 2, R"({"result":"3","object_no":"830020100"})", 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<UpgradeCase>& i) { return std::string(i.param.name); });

// One reply to a touch. The timer's restart is listed apart from the gain because a success
// without a reward still restarts it.
struct TouchCase {
    const char* name;
    const char* reply;
    int goldGained;
    const char* label;  // "" for none
    bool restarted;
};

class TouchReward : public UserGameStaffTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchReward, GrantsAndDropsTheRewardAndRestartsTheTimer) {
    const TouchCase& c = GetParam();
    FixedObject* balloon = place(2, kBalloon, Vec2(12, 12));
    ASSERT_NE(balloon, nullptr);
    // A known end time, so that a timer left alone can be told from one moved to the reply's
    // touch_time.
    balloon->setTouchProduce(1700000000);
    replies["15_touch_reward.php"] = parse(c.reply);
    game->sendDataTouchReward(balloon);
    const harvesttest::Sent* s = lastSent("15_touch_reward.php");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body, objectBody(balloon));
    // The amount label is looked for after the first wait and the gold and timer after the second.
    // Later the label could already be gone.
    pastGauge();
    std::string shown;
    // With no label on the scene the text stays empty, which is what the rows without a label
    // expect.
    for (Node* child : game->getChildren())
        if (auto* l = dynamic_cast<Label*>(child)) shown = l->getString();
    EXPECT_EQ(shown, c.label);
    pastDrain();
    EXPECT_FALSE(balloon->isNetworking());
    EXPECT_EQ(gold(), 50000 + c.goldGained);
    // The server's time passes through deviceTime before it is stored, while the untouched value
    // is the plain number set above.
    EXPECT_EQ(balloon->getProduceEndTime(), c.restarted ? deviceTime(1700003600) : 1700000000);
}

// KindZero names a quantity of 9 but no reward kind, so nothing is granted or shown. Failed
// carries a full reward and a new time, and neither may be used.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchReward,
    ::testing::Values(TouchCase{"Gold", R"({"result":"0","touch_time":"1700003600","reward_type":"2",
                                           "reward_no":"0","reward_qty":"1500"})",
                                1500, "G1,500", true},
                      TouchCase{"KindZero", R"({"result":"0","touch_time":"1700003600","reward_type":"0",
                                               "reward_no":"0","reward_qty":"9"})",
                                0, "", true},
                      TouchCase{"Failed", R"({"result":"2","touch_time":"1700003600","reward_type":"2",
                                             "reward_qty":"1500"})",
                                0, "", false}),
    [](const ::testing::TestParamInfo<TouchCase>& i) { return std::string(i.param.name); });

// The offer managers run in the edition that shows rewarded videos.
class UserGameAdRewardTest : public UserGameStaffTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which enters the shop, so that entering already happens
        // in this edition.
        edition::set(edition::KoreaFree);
        UserGameStaffTest::SetUp();
    }
};

// The reply's own play number decides nothing: a reply for offer 5 to a request for offer 4 is
// logged, and the reward and the following offer are still taken.
TEST_F(UserGameAdRewardTest, ObjectAdRewardGrantsAnnouncesAndInstallsTheNextOffer) {
    ObjectAdManager::getInstance()->setAd(4, 0);
    // No "reward_no" nor "reward_time", and an offer number the client does not hold.
    replies["6_ad_video.php"] =
        parse(R"({"result":"0","play_no":"5","reward_type":"2","reward_qty":"300","next_no":"6",
                  "next_time":"1700007200"})");
    game->sendDataAdRewardObjectReward();
    const harvesttest::Sent* s = lastSent("6_ad_video.php");
    ASSERT_NE(s, nullptr);
    // Built from nothing rather than from objectBody, because this request concerns no placed
    // object: player, session and offer number are the whole body.
    Json::Value body(Json::objectValue);
    body["user_id"] = PlayerUser::getInstance()->getID();
    body["session"] = "sess-1";
    body["play_no"] = 4;
    EXPECT_EQ(s->body, body);
    TestDriver::step();
    EXPECT_EQ(gold(), 50300);
    EXPECT_TRUE(TestDriver::journalContains("log", "object ad reward: offer 4, reply for 5"));
    // Offer 6 is installed with the reply's end time even though the client has no data for that
    // number.
    EXPECT_EQ(ObjectAdManager::getInstance()->getAdNo(), 6);
    EXPECT_EQ(ObjectAdManager::getInstance()->getEndTime(), deviceTime(1700007200));
    // The announcement is a child of the running scene, not of the shop scene, so it is counted
    // there.
    int achieved = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        achieved += dynamic_cast<RewardAchievePopupLayer*>(child) != nullptr;
    EXPECT_EQ(achieved, 1);

    // The refused reply names a reward and offer 7. The popup for code 8 appears, the gold stays
    // at 50300 and offer 6 remains, ready to be tried again.
    replies["6_ad_video.php"] = parse(R"({"result":"8","play_no":"6","reward_type":"2","reward_qty":"300",
                                          "next_no":"7"})");
    game->sendDataAdRewardObjectReward();
    TestDriver::step();
    EXPECT_EQ(popupsShown(8), 1);
    EXPECT_EQ(gold(), 50300);
    EXPECT_EQ(ObjectAdManager::getInstance()->getAdNo(), 6) << "the offer stays";
}

// Unlike the object offer, this reply leads to no grant on the client: gold and ruby keep their
// starting amounts and only the box and the next offer follow.
TEST_F(UserGameAdRewardTest, CookItemAdRewardShowsItsBoxAndTheNextOfferOnly) {
    CoolTimeAdCookItemManager::getInstance()->setAd(2, 0);
    replies["6_ad_main.php"] =
        parse(R"({"result":"0","play_no":"2","next_no":"3","next_time":"1700001800"})");
    game->sendDataAdRewardCookItemReward();
    const harvesttest::Sent* s = lastSent("6_ad_main.php");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->body["play_no"], 2);
    // Three keys in total, as many as the object offer's body has.
    EXPECT_EQ(s->body.size(), 3u);
    TestDriver::step();
    EXPECT_EQ(popupsShown(6002), 1);
    EXPECT_EQ(gold(), 50000);
    EXPECT_EQ(ruby(), 100);
    EXPECT_EQ(CoolTimeAdCookItemManager::getInstance()->getAdNo(), 3);
    EXPECT_EQ(CoolTimeAdCookItemManager::getInstance()->getEndTime(), deviceTime(1700001800));
    // Request and reply both say offer 2, so the mismatch entry must not be written.
    EXPECT_FALSE(TestDriver::journalContains("log", "cook-item ad reward: offer"));

    // The missing result must count as a failure, otherwise offer 4 would be installed without the
    // server having confirmed anything.
    replies["6_ad_main.php"] = parse(R"({"play_no":"3","next_no":"4"})");
    game->sendDataAdRewardCookItemReward();
    TestDriver::step();
    EXPECT_EQ(popupsShown(1), 1) << "no result is code 1";
    EXPECT_EQ(CoolTimeAdCookItemManager::getInstance()->getAdNo(), 3);
}

}  // namespace
