/*
 * Checks the filter and sort managers against the key-value store and the observers attached to
 * them. A set call changes the manager's values, writes them under fixed keys and tells the
 * observers; restart() then drops the managers and the store's memory, so that the next
 * getInstance() has to rebuild its state from what was saved. The managers differ in two ways that
 * the tests pin down: the shop filter skips a call that changes nothing, and the award and buddy
 * filters leave the flush to the store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "engine/UserDefault.h"
#include "game/manager/AwardFilterManager.h"
#include "game/manager/BuddyFilterManager.h"
#include "game/manager/BuddySortManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The order is that of the arguments of ShopFilterManager::set() and of the getter lists below, so
// one index means the same flag in all three places.
const char* kShopKeys[8] = {"gm_shopfilter_buyenable", "gm_shopfilter_gold", "gm_shopfilter_ruby",
                            "gm_shopfilter_new",       "gm_shopfilter_hot",  "gm_shopfilter_event",
                            "gm_shopfilter_sale",      "gm_shopfilter_bonus"};

// Besides the arguments it was called with, it keeps what the manager's getters return during the
// call. Comparing the two shows whether the manager updates its values before it notifies.
struct ShopRecorder : IShopFilterObserver {
    std::vector<std::vector<bool>> calls;
    ShopFilterManager* seen = nullptr;
    std::vector<bool> getters;
    void onShopFilterUpdate(bool a, bool b, bool c, bool d, bool e, bool f, bool g, bool h) override {
        calls.push_back({a, b, c, d, e, f, g, h});
        auto* m = ShopFilterManager::getInstance();
        getters = {m->isBuyEnable(), m->isGold(),  m->isRuby(), m->isNew(),
                   m->isHot(),       m->isEvent(), m->isSale(), m->isBonus()};
    }
};

// One object serves as observer of both managers; separate lists keep their calls apart.
struct FourRecorder : IAwardFilterObserver, IBuddyFilterObserver {
    std::vector<std::vector<bool>> award, buddy;
    void onAwardFilterUpdate(bool a, bool b, bool c, bool d) override { award.push_back({a, b, c, d}); }
    void onBuddyFilterUpdate(bool a, bool b, bool c, bool d) override { buddy.push_back({a, b, c, d}); }
};

// The lists keep repeated values, so a test can count notifications as well as check their
// numbers.
struct SortRecorder : IBuddySortObserver, IInvenSortObserver, IShopSortObserver {
    std::vector<int> buddy, inven, shop;
    void onBuddySortUpdate(int t) override { buddy.push_back(t); }
    void onInvenSortUpdate(int t) override { inven.push_back(t); }
    void onShopSortUpdate(int t) override { shop.push_back(t); }
};

class FilterSortManagerTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetManagers(); }
    void TearDown() override { gametest::resetManagers(); }
    // A new process: the singletons read the store again.
    void restart() {
        AwardFilterManager::destroyInstance();
        BuddyFilterManager::destroyInstance();
        ShopFilterManager::destroyInstance();
        BuddySortManager::destroyInstance();
        InvenSortManager::destroyInstance();
        ShopSortManager::destroyInstance();
        // Drops the store's values in memory, so what was not flushed before this point is lost to
        // the new managers.
        store()->reset();
    }
};

TEST_F(FilterSortManagerTest, AFirstRunShowsEverythingUnsorted) {
    EXPECT_TRUE(AwardFilterManager::getInstance()->isAll());
    EXPECT_TRUE(BuddyFilterManager::getInstance()->isAll());
    EXPECT_TRUE(ShopFilterManager::getInstance()->isAll());
    EXPECT_EQ(BuddySortManager::getInstance()->getType(), 0);
    EXPECT_EQ(InvenSortManager::getInstance()->getType(), 0);
    EXPECT_EQ(ShopSortManager::getInstance()->getType(), 0);
}

// One flag at a time is on, so two swapped arguments, keys or getters would show. For i = 1 just
// gm_shopfilter_gold may be true, in the store and again after the restart. From the second round
// on, the flag of the round before must also be switched off and saved as such.
TEST_F(FilterSortManagerTest, EachShopFlagComesBackFromItsOwnKeyAfterARestart) {
    for (int i = 0; i < 8; ++i) {
        bool f[8] = {};
        f[i] = true;
        ShopFilterManager::getInstance()->set(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(store()->getBoolForKey(kShopKeys[k], false), k == i) << kShopKeys[k];
        // No flush is asked for here, unlike in the award and buddy test: the shop filter's set
        // has to save by itself.
        restart();
        auto* m = ShopFilterManager::getInstance();
        const bool got[8] = {m->isBuyEnable(), m->isGold(),  m->isRuby(), m->isNew(),
                             m->isHot(),       m->isEvent(), m->isSale(), m->isBonus()};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], k == i) << "flag " << i << " getter " << k;
        EXPECT_FALSE(m->isAll());
    }
}

TEST_F(FilterSortManagerTest, TheShopFilterIgnoresUnchangedValuesAndObserversSeeNewGetters) {
    ShopRecorder r;
    auto* m = ShopFilterManager::getInstance();
    m->attach(&r);
    // Eight times false is the state of a first run, so this call changes nothing.
    m->set(false, false, false, false, false, false, false, false);
    EXPECT_TRUE(r.calls.empty()) << "unchanged: nobody told";
    EXPECT_FALSE(store()->hasKey("gm_shopfilter_gold")) << "unchanged: nothing written";
    // Gold and event, the second and the sixth flag.
    m->set(false, true, false, false, false, true, false, false);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0], r.getters) << "getters already hold the new values";
    m->set(false, true, false, false, false, true, false, false);
    EXPECT_EQ(r.calls.size(), 1u);
    m->set(false, false, false, false, false, false, false, false);
    // No flag set means no restriction: isAll() is true exactly in the state a first run has.
    EXPECT_TRUE(m->isAll());
    // The fallback is true, so a false result proves that the key was written as false and not
    // just left out.
    EXPECT_FALSE(store()->getBoolForKey("gm_shopfilter_gold", true));
    EXPECT_EQ(r.calls.size(), 2u);
    // The recorder is local to this test and the manager outlives it, so it has to be detached
    // before it goes out of scope.
    m->detach(&r);
}

TEST_F(FilterSortManagerTest, AwardAndBuddyFiltersAlwaysWriteAndNotify) {
    FourRecorder r;
    auto* award = AwardFilterManager::getInstance();
    auto* buddy = BuddyFilterManager::getInstance();
    award->attach(&r);
    buddy->attach(&r);
    // These values equal the defaults, and still the observer is told and the keys are written.
    award->set(false, false, false, false);
    award->set(true, false, true, false);
    buddy->set(false, false, false, false);
    buddy->set(false, true, false, true);
    EXPECT_EQ(r.award,
              (std::vector<std::vector<bool>>{{false, false, false, false}, {true, false, true, false}}));
    EXPECT_EQ(r.buddy,
              (std::vector<std::vector<bool>>{{false, false, false, false}, {false, true, false, true}}));
    EXPECT_TRUE(store()->hasKey("gm_awardfilter_run"));
    EXPECT_TRUE(store()->getBoolForKey("gm_awardfilter_rewaded", false))
        << "the stored key keeps its spelling";
    EXPECT_TRUE(store()->getBoolForKey("gm_buddyfilter_following", false));
    EXPECT_TRUE(store()->getBoolForKey("gm_buddyfilter_help_enable", false));
    award->detach(&r);
    buddy->detach(&r);
    // The two are not flushed by their own set; the store writes them at its next flush.
    store()->flush();
    restart();
    EXPECT_TRUE(AwardFilterManager::getInstance()->isRun());
    EXPECT_TRUE(AwardFilterManager::getInstance()->isRewarded());
    EXPECT_FALSE(AwardFilterManager::getInstance()->isCookTable());
    EXPECT_TRUE(BuddyFilterManager::getInstance()->isFollowing());
    EXPECT_TRUE(BuddyFilterManager::getInstance()->isHelpEnable());
    EXPECT_FALSE(BuddyFilterManager::getInstance()->isEach());
}

// Unlike the shop filter, the sort managers take a number as it comes: 42 is stored and passed on,
// and setting the same number twice notifies twice.
TEST_F(FilterSortManagerTest, SortNumbersAreStoredAndToldWithoutRangeCheck) {
    SortRecorder r;
    BuddySortManager::getInstance()->attach(&r);
    BuddySortManager::getInstance()->attach(&r);
    InvenSortManager::getInstance()->attach(&r);
    ShopSortManager::getInstance()->attach(&r);
    BuddySortManager::getInstance()->setType(3);
    InvenSortManager::getInstance()->setType(0);
    InvenSortManager::getInstance()->setType(0);
    ShopSortManager::getInstance()->setType(42);
    EXPECT_EQ(r.buddy, (std::vector<int>{3, 3})) << "attached twice, told twice";
    EXPECT_EQ(r.inven, (std::vector<int>{0, 0})) << "unchanged values still notify";
    EXPECT_EQ(r.shop, std::vector<int>{42});
    // Takes away one of the two registrations, so the 5 set next arrives once. The second detach
    // further down removes the other.
    BuddySortManager::getInstance()->detach(&r);
    BuddySortManager::getInstance()->setType(5);
    EXPECT_EQ(r.buddy, (std::vector<int>{3, 3, 5}));
    BuddySortManager::getInstance()->detach(&r);
    InvenSortManager::getInstance()->detach(&r);
    ShopSortManager::getInstance()->detach(&r);
    EXPECT_EQ(store()->getIntegerForKey("gm_buddysort", -1), 5);
    EXPECT_EQ(store()->getIntegerForKey("gm_shopsort", -1), 42);
    restart();
    EXPECT_EQ(BuddySortManager::getInstance()->getType(), 5);
    EXPECT_EQ(InvenSortManager::getInstance()->getType(), 0);
    EXPECT_EQ(ShopSortManager::getInstance()->getType(), 42);
}

// The three sort managers share one body: each keeps its own key, and a stored key feeds only its own
// manager after a restart.
TEST_F(FilterSortManagerTest, EachSortManagerKeepsItsOwnKey) {
    // The lambdas capture nothing and so convert to plain function pointers. They fetch the
    // instance at the time of the call, which keeps the table valid across restart(), where the
    // managers are destroyed.
    struct Case {
        const char* key;
        int (*get)();
        void (*set)(int);
    };
    const Case cases[] = {
        {"gm_buddysort", [] { return BuddySortManager::getInstance()->getType(); },
         [](int t) { BuddySortManager::getInstance()->setType(t); }},
        {"gm_invensort", [] { return InvenSortManager::getInstance()->getType(); },
         [](int t) { InvenSortManager::getInstance()->setType(t); }},
        {"gm_shopsort", [] { return ShopSortManager::getInstance()->getType(); },
         [](int t) { ShopSortManager::getInstance()->setType(t); }},
    };
    for (const Case& c : cases) {
        // The keys are cleared first and the managers dropped after that, so the 7 of the round
        // before survives in neither place.
        store()->clearAll();
        restart();
        c.set(7);
        // Comparing addresses finds the row being tested. The fallback -1 marks a key that was not
        // written, which a stored 0 could not be told from if the fallback were 0.
        for (const Case& other : cases)
            EXPECT_EQ(store()->getIntegerForKey(other.key, -1), &other == &c ? 7 : -1)
                << c.key << " " << other.key;
        restart();
        // For gm_invensort the three getters must give 0, 7, 0: a manager without a stored key
        // falls back to 0.
        for (const Case& other : cases)
            EXPECT_EQ(other.get(), &other == &c ? 7 : 0) << c.key << " " << other.key;
    }
}

}  // namespace
