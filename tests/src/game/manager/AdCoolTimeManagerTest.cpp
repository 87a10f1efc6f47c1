/*
 * Checks two countdown managers, one for cook items and one for ad objects, which take an offer
 * from state 1 (waiting) to state 2 (ready) when its end time is reached. The fixture loads one
 * reward row for each manager, attaches one recorder to both and moves a virtual clock. The tests
 * then compare the recorded states in order. State 0 stands for no information and state 3 for an
 * offer number of zero or below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SecondHalfTestSupport.h"
#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "db/EnchantRecords.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/ObjectAdManager.h"

namespace {

// End times are written relative to this start, so kNow + 90 leaves 90 seconds to wait.
const long long kNow = 1700000000;

// Offer 1 has a row only in the cook item table and offer 4 only in the ad object table, so a
// lookup in the wrong table finds nothing.
const char* kAdSql = R"SQL(
CREATE TABLE t_cooltimead_cookitem_reward (ad_no INTEGER, delay_time_sec INTEGER, reward_type INTEGER,
                                           reward_no INTEGER, reward_count INTEGER);
INSERT INTO t_cooltimead_cookitem_reward VALUES (1, 90, 3, 7, 2);
CREATE TABLE t_object_ad_reward (ad_no INTEGER, delay_time_sec INTEGER, reward_type INTEGER, reward_no INTEGER,
                                 reward_count INTEGER);
INSERT INTO t_object_ad_reward VALUES (4, 60, 1, 0, 100);
)SQL";

// Serves both managers but keeps a list for each, so a notification that came from the wrong
// manager would show up in the other list.
struct Recorder : ICoolTimeAdCookItemObserver, IObjectAdObserver {
    std::vector<int> cook, object;
    void onCoolTimeAdCookItemUpdate(int state) override { cook.push_back(state); }
    void onObjectAdUpdate(int state) override { object.push_back(state); }
};

class AdCoolTimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetManagers(kNow, kAdSql);
        GameManager::getInstance()->setLocaleType(4);
        edition::set(edition::KoreaFree);
        // The ad reward tables belong to that edition's data.
        DataDB::destroyInstance();
        // The instance is made again only after the edition has been set, so the order of set,
        // destroy and get matters here.
        DataDB::getInstance();
        cook()->attach(&_r);
        object()->attach(&_r);
    }
    void TearDown() override {
        // The recorder is a member of the fixture and goes away with it, so both managers have to
        // let go of it first.
        cook()->detach(&_r);
        object()->detach(&_r);
        edition::set(edition::Korea);
        gametest::resetManagers();
    }
    CoolTimeAdCookItemManager* cook() { return CoolTimeAdCookItemManager::getInstance(); }
    ObjectAdManager* object() { return ObjectAdManager::getInstance(); }
    Recorder _r;
};

TEST_F(AdCoolTimeManagerTest, OtherEditionsStayWithoutInformation) {
    for (int locale : {1, 2, 3}) {
        cook()->detach(&_r);
        // The old instance goes before the locale changes, and the attach below then works on a
        // new instance made under the new locale.
        CoolTimeAdCookItemManager::destroyInstance();
        GameManager::getInstance()->setLocaleType(locale);
        cook()->attach(&_r);
        EXPECT_FALSE(cook()->isEnable());
        // Neither setter has an effect on a manager that isn't enabled: state and number stay 0
        // and the recorder hears nothing.
        cook()->setAd(1, kNow + 90);
        cook()->setState(2);
        EXPECT_EQ(cook()->getState(), 0);
        EXPECT_EQ(cook()->getAdNo(), 0);
        EXPECT_EQ(cook()->getAdRewardData(), nullptr);
    }
    EXPECT_TRUE(_r.cook.empty());
}

TEST_F(AdCoolTimeManagerTest, TheStateFollowsOfferNumberAndEndTime) {
    struct Case {
        int adNo;
        long long endTime;
        int state;
        bool hasRecord;
    };
    // The number decides first: 0 and -2 give state 3 whatever the end time. After that an end
    // time of kNow or earlier is ready, while kNow + 1 still waits. Offer 99 has no row, yet its
    // state follows the time in the same way.
    const Case cases[] = {
        {0, kNow + 90, 3, false}, {-2, kNow - 5, 3, false},  {1, kNow - 1, 2, true},
        {1, 0, 2, true},          {1, -7, 2, true},          {1, kNow, 2, true},
        {1, kNow + 1, 1, true},   {99, kNow + 30, 1, false}, {99, kNow - 30, 2, false},
    };
    for (const auto& c : cases) {
        cook()->setAd(c.adNo, c.endTime);
        EXPECT_EQ(cook()->getState(), c.state) << c.adNo << " @ " << c.endTime - kNow;
        EXPECT_EQ(cook()->getAdRewardData() != nullptr, c.hasRecord) << c.adNo;
        EXPECT_EQ(cook()->getAdNo(), c.adNo);
        EXPECT_EQ(cook()->getEndTime(), c.endTime);
    }
    // Each setAd() call notifies once, also where the state repeats, as in the four cases in a row
    // that give 2.
    ASSERT_EQ(_r.cook.size(), sizeof(cases) / sizeof(cases[0]));
    // The last case is offer 99, so the record found earlier for offer 1 must not linger.
    EXPECT_EQ(cook()->getAdRewardData(), nullptr);
}

TEST_F(AdCoolTimeManagerTest, TheCountdownReachesReadyOnTheVirtualClock) {
    cook()->setAd(1, kNow + 90);
    EXPECT_EQ(cook()->getState(), 1);
    EXPECT_FLOAT_EQ(cook()->getRemainTime(), 90.0f);
    ASSERT_NE(cook()->getAdRewardData(), nullptr);
    EXPECT_EQ(cook()->getAdRewardData()->getDelayTimeSec(), 90);
    engine::TestDriver::advance(45.0f);
    EXPECT_EQ(cook()->getState(), 1);
    EXPECT_NEAR(cook()->getRemainTime(), 45.0f, 1.0f);
    // 45 + 44 = 89 seconds have passed, one short of the 90; the 2.5 below carry the clock past
    // the end.
    engine::TestDriver::advance(44.0f);
    EXPECT_EQ(cook()->getState(), 1);
    engine::TestDriver::advance(2.5f);
    EXPECT_EQ(cook()->getState(), 2);
    EXPECT_FLOAT_EQ(cook()->getRemainTime(), 0.0f);
    EXPECT_EQ(_r.cook, (std::vector<int>{1, 2}));
    engine::TestDriver::advance(10.0f);
    EXPECT_EQ(_r.cook, (std::vector<int>{1, 2})) << "the countdown stopped";
}

TEST_F(AdCoolTimeManagerTest, SettingTheSameOfferAgainRestartsAndNotifies) {
    cook()->setAd(1, kNow + 10);
    engine::TestDriver::advance(5.0f);
    // The end time is absolute, so 5 of the 10 seconds are left here. The call reports 1 again,
    // and the single 2 at the end shows that the restart leaves no second countdown behind.
    cook()->setAd(1, kNow + 10);
    EXPECT_EQ(_r.cook, (std::vector<int>{1, 1}));
    engine::TestDriver::advance(6.0f);
    EXPECT_EQ(cook()->getState(), 2);
    EXPECT_EQ(_r.cook, (std::vector<int>{1, 1, 2}));
}

TEST_F(AdCoolTimeManagerTest, ClearTellsNobodyAndALeftoverStepDoesNothing) {
    cook()->setAd(1, kNow + 3);
    cook()->clear();
    EXPECT_EQ(cook()->getState(), 0);
    EXPECT_EQ(cook()->getAdNo(), 0);
    EXPECT_EQ(cook()->getEndTime(), 0);
    // This passes the old end time of 3 seconds; only the 1 sent by setAd() may be on record.
    engine::TestDriver::advance(5.0f);
    EXPECT_EQ(cook()->getState(), 0);
    EXPECT_EQ(_r.cook, std::vector<int>{1});
}

TEST_F(AdCoolTimeManagerTest, TheAdObjectRunsTheSameWayOnItsOwnRecords) {
    object()->setAd(4, kNow + 60);
    EXPECT_EQ(object()->getState(), 1);
    ASSERT_NE(object()->getAdRewardData(), nullptr);
    EXPECT_EQ(object()->getAdRewardData()->getDelayTimeSec(), 60);
    // A second attachment of the same recorder makes the ready state arrive twice, which gives 1,
    // 2, 2.
    object()->attach(&_r);
    engine::TestDriver::advance(61.0f);
    EXPECT_EQ(object()->getState(), 2);
    EXPECT_EQ(_r.object, (std::vector<int>{1, 2, 2}));
    object()->detach(&_r);
    // The offer number exists in the cook item table only. The end time still lies ahead, so the
    // state is 1 even without a record.
    object()->setAd(1, kNow + 600);
    EXPECT_EQ(object()->getAdRewardData(), nullptr) << "offer 1 has no ad-object record";
    EXPECT_EQ(object()->getState(), 1);
    object()->clear();
    EXPECT_EQ(object()->getState(), 0);
    EXPECT_TRUE(_r.cook.empty());
}

}  // namespace
