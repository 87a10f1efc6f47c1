/*
 * Exercises the level-up shop manager and the combined package and level-up manager: which calls
 * reach observers, and when the "new" mark goes up or down. The mark depends on a sum of the
 * offered product numbers. refreshNewMark() compares that sum with the one in UserDefault; a
 * different sum raises the mark and is saved, an equal one brings back the saved mark. The tests
 * set the offer flags and level first and refresh afterwards, since the refresh works from that
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"

namespace {

// Package offer (level 0): products 101 + 102; level-up offers: level 5 203, level 6 100 + 103, level
// 7 50 + 153 (levels 6 and 7 have the same sum as the package, 203).
const char* kOfferSql = R"SQL(
CREATE TABLE t_shop_package_n_levelup (product_no INTEGER, level INTEGER);
INSERT INTO t_shop_package_n_levelup VALUES (101, 0), (102, 0), (203, 5), (100, 6), (103, 6), (50, 7), (153, 7);
)SQL";

const char* kMarkKey = "gm_package_n_levelup_shop_newmark_key";
const char* kSumKey = "gm_package_n_levelup_shop_checksum_key";

// Writes both managers' calls into one list as short text, so a single comparison checks order,
// number and arguments. "offer:PL5@77" means package on, level-up on, level 5, time 77; a flag
// that is off shows as "-".
struct Recorder : ILevelUpShopObserver, IPackageAndLevelUpShopObserver {
    std::vector<std::string> events;
    void onLevelUpShopUpdate(int level, long time) override {
        events.push_back("levelup:" + std::to_string(level) + "@" + std::to_string(time));
    }
    void onPackageAndLevelUpShopUpdate(bool package, bool levelUp, int level, long time) override {
        events.push_back(std::string("offer:") + (package ? "P" : "-") + (levelUp ? "L" : "-") +
                         std::to_string(level) + "@" + std::to_string(time));
    }
    void onPackageAndLevelUpShopUpdateNewMark(bool mark) override {
        events.push_back(mark ? "mark:on" : "mark:off");
    }
};

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

class ShopOfferManagerTest : public ::testing::Test {
protected:
    // The fixed clock matters as well as the rows: levelUp() stamps its event with 1700000000.
    void SetUp() override { gametest::resetManagers(1700000000, kOfferSql); }
    void TearDown() override { gametest::resetManagers(); }
    PackageAndLevelUpShopManager* combined() { return PackageAndLevelUpShopManager::getInstance(); }
    // The next run of the game: flags come anew, the saved mark and sum stay.
    void restart() {
        // Enable flags, level and the mark in memory go with the instance, so a test must switch
        // its offers on again before refreshing.
        PackageAndLevelUpShopManager::destroyInstance();
        store()->reset();
    }
};

TEST_F(ShopOfferManagerTest, TheLevelUpOfferTellsOnlyWhileEnabled) {
    Recorder r;
    auto* m = LevelUpShopManager::getInstance();
    m->attach(&r);
    // Level and time are stored even while the offer is disabled; only the telling is held back.
    m->setLevelWithLevelUpTime(3, 500);
    EXPECT_EQ(m->getLevel(), 3);
    EXPECT_EQ(m->getLevelUpTime(), 500);
    m->setEnable(true);
    EXPECT_TRUE(r.events.empty()) << "neither storing while disabled nor enabling tells anyone";
    // Takes just the level and uses the current time, unlike setLevelWithLevelUpTime, where the
    // caller supplies both.
    m->levelUp(4);
    EXPECT_EQ(r.events, std::vector<std::string>{"levelup:4@1700000000"});
    m->clear();
    EXPECT_FALSE(m->isEnable());
    EXPECT_EQ(m->getLevel(), 0);
    EXPECT_EQ(m->getLevelUpTime(), 0);
    EXPECT_EQ(r.events.size(), 1u);
    // clear() left the first attachment in place, so this makes two; the single detach below has
    // to remove both.
    m->attach(&r);
    m->detach(&r);
    m->setEnable(true);
    m->levelUp(5);
    EXPECT_EQ(r.events.size(), 1u) << "detach removes every attachment";
}

TEST_F(ShopOfferManagerTest, TheCombinedOfferNotifiesAsDescribed) {
    Recorder r;
    combined()->attach(&r);
    combined()->setLevelUpEnable(true);
    EXPECT_TRUE(r.events.empty());
    combined()->setPackageEnable(true);
    // Offer changes are told on every call, even when the value stays the same, hence the doubled
    // events in the list below.
    combined()->setPackageEnable(true);
    combined()->setLevelWithLevelUpTime(5, 77);
    combined()->setLevelWithLevelUpTime(5, 77);
    // The mark is told only when it changes: lowering a mark that is down is silent, and raising
    // it twice gives one "mark:on".
    combined()->setNewMark(false);
    combined()->setNewMark(true);
    combined()->setNewMark(true);
    EXPECT_EQ(r.events, (std::vector<std::string>{"offer:PL0@0", "offer:PL0@0", "offer:PL5@77",
                                                  "offer:PL5@77", "mark:on"}));
    // Resets the flags, level and mark without telling anyone, so the count stays at five although
    // the mark was up.
    combined()->clear();
    EXPECT_FALSE(combined()->isPackageEnable());
    EXPECT_FALSE(combined()->isNewMark());
    EXPECT_EQ(combined()->getLevel(), 0);
    EXPECT_EQ(r.events.size(), 5u);
    combined()->attach(&r);
    combined()->detach(&r);
    combined()->notify();
    EXPECT_EQ(r.events.size(), 5u);
}

TEST_F(ShopOfferManagerTest, NoOfferLowersTheMarkWithoutTouchingTheStore) {
    combined()->setNewMark(true);
    combined()->refreshNewMark();
    EXPECT_FALSE(combined()->isNewMark());
    EXPECT_FALSE(store()->hasKey(kMarkKey));
    EXPECT_FALSE(store()->hasKey(kSumKey));
}

TEST_F(ShopOfferManagerTest, ChangedProductsRaiseTheMarkAndOpeningTheWindowKeepsItDownAcrossRuns) {
    combined()->setPackageEnable(true);
    // 101 + 102 = 203 differs from the empty store, so the mark goes up and both mark and sum are
    // saved.
    combined()->refreshNewMark();
    EXPECT_TRUE(combined()->isNewMark());
    EXPECT_EQ(store()->getIntegerForKey(kSumKey, 0), 203);
    EXPECT_TRUE(store()->getBoolForKey(kMarkKey, false));

    restart();
    combined()->setPackageEnable(true);
    // The sum is 203 again, so nothing counts as new and the saved mark decides.
    combined()->refreshNewMark();
    EXPECT_TRUE(combined()->isNewMark()) << "the saved mark comes back while the window is unopened";
    combined()->setNewMarkWithSave(false);

    restart();
    combined()->setPackageEnable(true);
    combined()->refreshNewMark();
    EXPECT_FALSE(combined()->isNewMark()) << "same products, window opened: stays down";

    // Both offers with level 5: 101 + 102 + 203.
    combined()->setLevelUpEnable(true);
    combined()->setLevelWithLevelUpTime(5, 1);
    // 406 differs from the saved 203, which raises the mark again despite the saved `false`.
    combined()->refreshNewMark();
    EXPECT_TRUE(combined()->isNewMark());
    EXPECT_EQ(store()->getIntegerForKey(kSumKey, 0), 406);
}

TEST_F(ShopOfferManagerTest, OnlyTheSumOfTheProductNumbersCounts) {
    struct Case {
        bool package, levelUp;
        int level, sum;
    };
    // Level 6 (100 + 103) and level 7 (50 + 153) both sum to 203.
    const Case cases[] = {
        {false, true, 6, 203}, {false, true, 7, 203}, {false, true, 9, 0}, {true, true, 9, 203}};
    // The stored sum carries over from case to case. Case 0 finds none and saves 203: up. Case 1
    // has other products but again 203: down. Case 2 has no rows for level 9, and 0 differs from
    // 203: up. Case 3 adds the package to an empty level, and 203 differs from 0: up.
    const bool marks[] = {true, false, true, true};
    for (size_t i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        // Saves a lowered mark first, so an unchanged sum gives `false` and a raised mark can only
        // come from a changed sum.
        combined()->setNewMarkWithSave(false);
        combined()->clear();
        combined()->setPackageEnable(c.package);
        combined()->setLevelUpEnable(c.levelUp);
        combined()->setLevelWithLevelUpTime(c.level, 0);
        combined()->refreshNewMark();
        EXPECT_EQ(combined()->isNewMark(), marks[i]) << "case " << i;
        // The default of -1 tells a saved sum of 0 from a missing key.
        EXPECT_EQ(store()->getIntegerForKey(kSumKey, -1), c.sum) << "case " << i;
    }
}

TEST_F(ShopOfferManagerTest, AnEmptyOfferOnAFirstRunShowsTheSavedMark) {
    combined()->setLevelUpEnable(true);
    combined()->setLevelWithLevelUpTime(9, 0);
    combined()->setNewMark(true);
    // The mark raised in memory does not survive the refresh, which takes the saved one instead. A
    // sum of 0 is written only when it replaces another sum, as in case 2 of the test above.
    combined()->refreshNewMark();
    EXPECT_FALSE(combined()->isNewMark()) << "sum 0 equals the default sum; the saved mark is false";
    EXPECT_FALSE(store()->hasKey(kSumKey));
}

}  // namespace
