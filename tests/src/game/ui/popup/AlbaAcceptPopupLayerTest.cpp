// The part-timer accept popup: the reduction mark by the view rate, the time with the part-timer by the
// real rate and what is left, the closeness on both sides, the part-timer's record, the costume's bonus
// table, and the two buttons with and without their callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlbaPopupFixture.h"
#include "base/ui/UserPhoto.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/ObjectPropertyData.h"
#include "engine/Random.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/ui/popup/AlbaAcceptPopupLayer.h"
#include "src/support/SampleDataRows.h"

using engine::Clock;

namespace {

// The tests place a cook station, start its production, attach a part-timer's offer and open the
// accept popup on it, then compare labels, marks and panels with values worked out from the
// station and the rates. The two button callbacks only record their sender in the fixture's lists,
// which shows which button fired and with what argument. A derived fixture changes one sample row
// to test the closeness, and the time calculation is tested on its own without a popup.
class AlbaAcceptPopupLayerTest : public AlbaPopupFixture {
protected:
    // A grill cooking for `remain` seconds with a part-timer's offer in costume `costume`.
    FixedObjectCook* offered(int objectNo, long remain, int costume) {
        auto* cook = dynamic_cast<FixedObjectCook*>(placeRow(store, objectNo));
        EXPECT_NE(cook, nullptr);
        if (!cook) return nullptr;
        // The clock is read once and used for both ends, so the production lasts exactly `remain`
        // seconds.
        const long now = static_cast<long>(Clock::now());
        cook->startProduce(now, now + remain);
        cook->updateAlba(2, "alba-1", "Helper", 12, 0, 0, "", costume, 0);
        engine::TestDriver::step();
        return cook;
    }
    // `view` feeds the reduction mark and `real` the time calculation; tests pass different values
    // to tell the two apart.
    AlbaAcceptPopupLayer* openOn(FixedObjectCook* cook, int view, int real) {
        return open(AlbaAcceptPopupLayer::create(
            cook, view, real, [this](engine::Ref* p) { denied.push_back(p); },
            [this](engine::Ref* p) { accepted.push_back(p); }));
    }
    std::vector<engine::Ref*> denied, accepted;
};

TEST_F(AlbaAcceptPopupLayerTest, TimeWithThePartTimerIsAtMostWhatIsLeft) {
    // The part-timer's time is cut by the rate and then capped by what is left: 1800 s at 50 % is
    // 900, but with 600 s left the answer is 600. Fractions are dropped, so 3 s at 50 % gives 1,
    // and a rate of 100 gives 0.
    const struct {
        long remain;
        int p, rate;
        long expected;
    } cases[] = {{600, 1800, 50, 600}, {5000, 1800, 50, 900}, {5000, 300, 0, 300},
                 {5000, 300, 100, 0},  {100, 300, 0, 100},    {5000, 3, 50, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(AlbaAcceptPopupLayer::timeWithAlba(c.remain, c.p, c.rate), c.expected)
            << c.remain << " left, " << c.p << " s at " << c.rate << "%";
    }
}

TEST_F(AlbaAcceptPopupLayerTest, ShowsTheTimesTheMarkAndTheCloseness) {
    // The grill cooks for 10 minutes (closeness 0), the large fryer for an hour (closeness 1).
    const struct {
        // With 5000 s left the cap does not apply, so the grill's 300 s at the real rate of 50 %
        // gives 150. The view rate of 20 in the second row must not change the time, which stays
        // at half. Closeness 0 is written without a sign, and a gain has no plus.
        int station, view;
        long withAlba;
        const char *lost, *gained;
    } cases[] = {{kGrill, 0, 150, "0", "0"}, {520020100, 20, 900, "-1", "1"}};
    for (const auto& c : cases) {
        const int view = c.view;
        FixedObjectCook* cook = offered(c.station, 5000, 11003);
        ASSERT_NE(cook, nullptr);
        // Read back from the station just before opening, so the expected text follows its own
        // count instead of assuming 5000.
        const long remain = static_cast<long>(cook->getProduceRemainTime());
        auto* popup = openOn(cook, view, 50);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup->getNamed("time_now")), timeStr(remain));
        EXPECT_EQ(text(popup->getNamed("time_alba")), timeStr(c.withAlba))
            << "the part-timer time at 50 % off";
        EXPECT_EQ(text(popup->getNamed("time_alba_title")),
                  DownDic::getInstance()->get("alba_accept_remaintime"));
        engine::Node* mark = popup->getNamed("time_reduce_mark");
        // A view rate of 0 means the mark node is absent altogether, not merely hidden.
        EXPECT_EQ(mark != nullptr, view > 0);
        if (mark) {
            EXPECT_EQ(text(mark->getChildByName("rate")), "-20%");
        }
        ObjectPropertyData* property = cook->getPropertyData();
        const std::string closeness = DownDic::getInstance()->get("closeness");
        EXPECT_EQ(text(popup->getNamed("closeness_lost")), closeness + " " + c.lost);
        EXPECT_EQ(text(popup->getNamed("closeness_gained")), closeness + " " + c.gained);
        EXPECT_EQ(text(popup->getNamed("station_name")), property->getName());
        popup->removeFromParent();
    }
}

// The closeness is the station's cooking time in whole hours, counted in single precision: two hours
// give 2 (7200 / 86400 * 24 is a hair over 2 in floats), 5399 s give 1.
class AlbaAcceptClosenessTest : public AlbaAcceptPopupLayerTest {
protected:
    static constexpr int kCoffeeMachine = 530020100;  // cooks 7200 s
    static constexpr int kLargeFryer = 520020100;     // cooks 5399 s here
    // 5399 s is 1.4997 hours, so the expected 1 shows that the part of an hour is dropped and not
    // rounded up. The row is changed in this hook so that the station's property already carries
    // the new time when a test reads it.
    void beforeLogin() override {
        testsupport::addSampleDataRows("UPDATE t_object_property SET food_produce_time = 5399 WHERE no = " +
                                       std::to_string(kLargeFryer) + ";");
    }
};

TEST_F(AlbaAcceptClosenessTest, WholeHoursOfTheCookingTime) {
    const struct {
        int station;
        int seconds;
        const char *lost, *gained;
    } cases[] = {{kCoffeeMachine, 7200, "-2", "2"}, {kLargeFryer, 5399, "-1", "1"}};
    const std::string closeness = DownDic::getInstance()->get("closeness");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        FixedObjectCook* cook = offered(c.station, 5000, 11003);
        ASSERT_NE(cook, nullptr);
        // Confirms the row's time first, so a change in the sample data fails here and not as a
        // puzzling closeness text.
        ASSERT_EQ(cook->getPropertyData()->getFoodProduceTime(), c.seconds);
        auto* popup = openOn(cook, 0, 0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup->getNamed("closeness_lost")), closeness + " " + c.lost);
        EXPECT_EQ(text(popup->getNamed("closeness_gained")), closeness + " " + c.gained);
        popup->removeFromParent();
    }
}

TEST_F(AlbaAcceptPopupLayerTest, ThePartTimerIsAFollowerUnlessTheBuddyListKnowsBetter) {
    UserInfo stranger = albapopup::otherPlayer("alba-1", "Helper", 12);
    EXPECT_EQ(stranger.type, 1);
    EXPECT_EQ(stranger.relationType, 2);
    // The buddy gets type 4 and relation 3, both unlike the 1 and 2 of an unlisted player, so the
    // second lookup cannot pass by falling back to those values.
    BuddyManager::getInstance()->addBuddy(
        BuddyInfo::create("alba-1", "Helper", 4, 3, 12, false, false, false, "", 0, 0, 0, false));
    UserInfo buddy = albapopup::otherPlayer("alba-1", "Helper", 12);
    EXPECT_EQ(buddy.type, 4);
    EXPECT_EQ(buddy.relationType, 3);
    EXPECT_EQ(buddy.level, 12);

    FixedObjectCook* cook = offered(kGrill, 5000, 11003);
    auto* popup = openOn(cook, 0, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getUserBar(), nullptr);
    EXPECT_EQ(text(popup->getUserBar()->getNickNameLabel()), "Helper");
}

TEST_F(AlbaAcceptPopupLayerTest, TheBonusTableOnlyForACostumeWithBonuses) {
    const struct {
        int costume;
        bool shown;
    } cases[] = {{11003, true}, {11001, false}, {11005, false}};
    for (const auto& c : cases) {
        auto* popup = openOn(offered(kGrill, 5000, c.costume), 0, 0);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getBonusTable().getPanel(), nullptr);
        // The panel exists for each of these costumes and only its visibility differs, which is
        // why a null panel is a failure even where nothing is shown.
        EXPECT_EQ(popup->getBonusTable().getPanel()->isVisible(), c.shown) << c.costume;
        popup->removeFromParent();
    }
    // Goes straight to create() because openOn() would report the expected null as a failure.
    EXPECT_EQ(AlbaAcceptPopupLayer::create(offered(kGrill, 5000, 99999), 0, 0, nullptr, nullptr), nullptr)
        << "a costume without its row";
}

TEST_F(AlbaAcceptPopupLayerTest, EachButtonCallsItsOwnCallbackWithItsSoundThenCloses) {
    FixedObjectCook* cook = offered(kGrill, 5000, 11003);
    auto* deny = openOn(cook, 0, 0);
    // Cleared after opening, so only sounds made by the button and the closing are counted.
    clearRecords();
    deny->menuRejectCallback(nullptr);
    settle();
    EXPECT_EQ(denied, (std::vector<engine::Ref*>{deny}));
    EXPECT_TRUE(accepted.empty());
    EXPECT_EQ(sounds(28), 1);
    EXPECT_FALSE(onScene(deny));

    auto* accept = openOn(cook, 0, 0);
    EXPECT_EQ(accept->getObject(), cook);
    clearRecords();
    accept->menuAcceptCallback(nullptr);
    settle();
    EXPECT_EQ(accepted, (std::vector<engine::Ref*>{accept}));
    // Still one entry from the first popup: accepting must not also call the deny callback.
    EXPECT_EQ(denied.size(), 1u);
    EXPECT_EQ(sounds(32), 1);

    // Without a callback each button must still close the popup, so a null function has to be
    // tested for before it is called.
    for (bool denyButton : {true, false}) {
        auto* silent = open(AlbaAcceptPopupLayer::create(cook, 0, 0, nullptr, nullptr));
        ASSERT_NE(silent, nullptr);
        clearRecords();
        if (denyButton) {
            silent->menuRejectCallback(nullptr);
        } else {
            silent->menuAcceptCallback(nullptr);
        }
        settle();
        EXPECT_FALSE(onScene(silent));
        EXPECT_EQ(sounds(28) + sounds(32), 0) << "empty callbacks close silently";
    }
}

}  // namespace
