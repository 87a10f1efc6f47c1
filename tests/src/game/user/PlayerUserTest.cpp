/*
 * Drives the singleton player record through its setters, costs and rewards, and checks both the
 * stored values and the notifications that observers receive. Recorders write each notification as
 * a line of text, so a test compares the whole log, including order and repeats. Costs and rewards
 * are checked by reading the record and the inventory managers afterwards, while faults are looked
 * for in the journal under "assert". Since the record and the managers are singletons shared by
 * the tests, state is reset around each test, and recorders living on the stack are taken off the
 * record before they go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "../GameTestSupport.h"
#include "engine/Log.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/user/BuddyUser.h"
#include "game/user/PlayerUser.h"

namespace {

// Records every player notification in order, as "what value".
class Recorder : public IPlayerLevelObserver,
                 public IPlayerXpObserver,
                 public IPlayerGoldObserver,
                 public IPlayerRubyObserver,
                 public IPlayerAreaLevelObserver,
                 public IPlayerPopularObserver,
                 public IPlayerAlbaObserver,
                 public IPlayerPhotoObserver,
                 public IPlayerFranchiseObserver,
                 public IPlayerNickNameObserver {
public:
    // One list for all the interfaces, so a test can check the order between different kinds of
    // notification and not just within one kind.
    std::vector<std::string> log;
    void onPlayerLevelUpdate(int level) override { add("level " + std::to_string(level)); }
    void onPlayerXpUpdate(int64_t xp) override { add("xp " + std::to_string(xp)); }
    void onPlayerGoldUpdate(int gold) override { add("gold " + std::to_string(gold)); }
    void onPlayerRubyUpdate(int ruby) override { add("ruby " + std::to_string(ruby)); }
    void onPlayerAreaLevelUpdate(int index, int level) override {
        add("area " + std::to_string(index) + "=" + std::to_string(level));
    }
    void onPlayerPopularUpdate(int popular, int maxPopular) override {
        add("popular " + std::to_string(popular) + "/" + std::to_string(maxPopular));
    }
    void onPlayerAlbaUpdate(int alba, int maxAlba) override {
        add("alba " + std::to_string(alba) + "/" + std::to_string(maxAlba));
    }
    void onPlayerPhotoUpdate() override { add("photo"); }
    void onPlayerFranchiseUpdate(const std::string& id) override { add("franchise " + id); }
    void onPlayerNickNameUpdate(const std::string& name) override { add("nick " + name); }

    // Attaches level, xp, gold and ruby only. A test that watches one of the other interfaces has
    // to attach it itself, as the photo and franchise test does.
    void attachAll(PlayerUser* p) {
        p->attachLevel(this);
        p->attachXp(this);
        p->attachGold(this);
        p->attachRuby(this);
    }

private:
    void add(const std::string& s) { log.push_back(s); }
};

static_assert(std::has_virtual_destructor_v<User>, "player records are deleted through User");

class PlayerUserTest : public ::testing::Test {
protected:
    // The reset comes first because the tests rely on initial values, such as level 1 and gold 0,
    // and on an empty "assert" journal.
    void SetUp() override {
        gametest::resetState();
        player = PlayerUser::getInstance();
    }
    void TearDown() override { gametest::resetState(); }
    PlayerUser* player = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(PlayerUserTest, FreshAndClearedRecordHaveInitialValues) {
    EXPECT_EQ(player->getLevel(), 1);
    EXPECT_EQ(player->getMaxLevel(), 1);
    EXPECT_EQ(player->getXp(), 0);
    EXPECT_EQ(player->getID(), "");
    player->setID("u1");
    player->setNickName("nick");
    player->setFranchiseId("f1");
    player->setLevel(7);
    player->setMaxLevel(9);
    player->setGold(5);
    // Index 5 is the last area slot, so the check after clear() shows that the reset reaches the
    // end of the array.
    player->setAreaLevel(5, 3);
    player->clear();
    EXPECT_EQ(player->getLevel(), 1);
    EXPECT_EQ(player->getMaxLevel(), 1);
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(player->getAreaLevel(5), 0);
    EXPECT_EQ(player->getID(), "");
    EXPECT_EQ(player->getNickName(), "");
    EXPECT_EQ(player->getFranchiseId(), "");
}

// An add reports the new total, not the amount added: 200 with -300 added is logged as "gold
// -100". The balance may go below zero, so a caller that must not overspend has to ask isCostLack
// first.
TEST_F(PlayerUserTest, AddsGoThroughSettersAndDoNotClamp) {
    Recorder r;
    player->attachGold(&r);
    player->setGold(200);
    player->addGold(-300);
    EXPECT_EQ(player->getGold(), -100);
    EXPECT_EQ(r.log, (Log{"gold 200", "gold -100"}));
    player->detachGold(&r);
}

TEST_F(PlayerUserTest, AreaSlotsAreSixAndOutOfRangeIsIgnored) {
    player->setAreaLevel(0, 4);
    player->setAreaLevel(5, 9);
    player->setAreaBackgroundNo(5, 77);
    EXPECT_EQ(player->getAreaLevel(0), 4);
    EXPECT_EQ(player->getAreaLevel(5), 9);
    EXPECT_EQ(player->getAreaBackgroundNo(5), 77);
    // Index 6 is the first one past the end. The write is dropped, the read gives 0, and the
    // journal gets an assertion entry instead of the program stopping.
    player->setAreaLevel(6, 1);
    EXPECT_EQ(player->getAreaLevel(6), 0);
    EXPECT_FALSE(gametest::journal("assert").empty());
}

// One change is sent as six calls, one for each slot in index order, whichever slot was set. Two
// sets therefore give 12 lines, and the last six show the full state after both: slot 1 keeps its
// 3 while slot 2 becomes 5.
TEST_F(PlayerUserTest, SetAreaLevelTellsEachObserverSixTimes) {
    Recorder r;
    player->attachAreaLevel(&r);
    player->setAreaLevel(1, 3);
    player->setAreaLevel(2, 5);
    EXPECT_EQ(r.log.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(r.log.begin() + 6, r.log.end()),
              (Log{"area 0=0", "area 1=3", "area 2=5", "area 3=0", "area 4=0", "area 5=0"}));
    player->detachAreaLevel(&r);
}

// A value and its maximum travel in one notification, so changing either sends both: setPopular(5)
// gives "5/0", then setMaxPopular(9) gives "5/9". The last setAlba(2) repeats the value already
// held and still adds a line, so observers must cope with repeats.
TEST_F(PlayerUserTest, PairedValuesNotifyBothAndUnchangedValuesStillNotify) {
    Recorder r;
    player->attachPopular(&r);
    player->attachAlba(&r);
    player->setPopular(5);
    player->setMaxPopular(9);
    player->setMaxAlba(4);
    player->addAlba(2);
    player->setAlba(2);
    EXPECT_EQ(r.log, (Log{"popular 5/0", "popular 5/9", "alba 0/4", "alba 2/4", "alba 2/4"}));
    player->detachPopular(&r);
    player->detachAlba(&r);
}

TEST_F(PlayerUserTest, SilentSettersNotifyNobody) {
    Recorder r;
    r.attachAll(player);
    player->setMaxLevel(10);
    player->setRelationType(3);
    player->setID("x");
    // clear() also resets values that are being watched, yet tells nobody. Code that displays them
    // has to read them again after a clear.
    player->clear();
    EXPECT_TRUE(r.log.empty());
    player->clearObserver();
}

// Attaching is not checked for duplicates: two attaches mean two calls for each change. A single
// detach removes both entries, so attaches and detaches need not be paired. Detaching an observer
// that was never attached has no effect.
TEST_F(PlayerUserTest, ListSubjectDetachRemovesEveryEntry) {
    Recorder r;
    player->attachGold(&r);
    player->attachGold(&r);
    player->setGold(1);
    EXPECT_EQ(r.log, (Log{"gold 1", "gold 1"}));
    player->detachGold(&r);
    player->setGold(2);
    EXPECT_EQ(r.log.size(), 2u);
    Recorder never;
    player->detachGold(&never);
    player->setGold(3);
    EXPECT_TRUE(never.log.empty());
}

TEST_F(PlayerUserTest, ClearObserverKeepsOnlyFranchiseObservers) {
    Recorder r;
    r.attachAll(player);
    player->attachPhoto(&r);
    player->attachFranchise(&r);
    player->clearObserver();
    player->setGold(1);
    player->updatePhoto();
    player->setFranchiseId("fr");
    EXPECT_EQ(r.log, (Log{"franchise fr"}));
    // The franchise entry outlives clearObserver(), so it must be removed by hand here; otherwise
    // the record would keep a pointer to a recorder that has left the stack.
    player->detachFranchise(&r);
}

// Level table of the fixture: required 100, 200, 300, 400; rewards gold 10*L, ruby L.
struct LevelCase {
    const char* name;
    // The level and maximum the record is given before the reward; the want fields below hold the
    // state after it. Gold and ruby start at 0, so their wanted values are exactly the level
    // rewards.
    int level, maxLevel;
    int64_t xp, gain;
    int wantLevel;
    int64_t wantXp;
    int wantGold, wantRuby;
    bool wantLeveledUp;
};

// Inherits the fixture's reset, so each case starts from a fresh record and gains cannot add up
// across cases.
class LevelUpTest : public PlayerUserTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelUpTest, AppliesTheLevelUpRule) {
    const LevelCase& c = GetParam();
    player->setMaxLevel(c.maxLevel);
    player->setLevel(c.level);
    player->setXp(c.xp);
    // Starts as the opposite of the wanted result, so the check fails if plusReward leaves the
    // flag untouched in either direction.
    bool leveledUp = !c.wantLeveledUp;
    // Reward kind 1 is experience. The gain is narrowed to int here, so a case must not use a gain
    // beyond the int range even though its field is 64-bit.
    player->plusReward(RewardInfo(1, 0, static_cast<int>(c.gain)), 0, &leveledUp);
    EXPECT_EQ(player->getLevel(), c.wantLevel) << c.name;
    EXPECT_EQ(player->getXp(), c.wantXp) << c.name;
    EXPECT_EQ(player->getGold(), c.wantGold) << c.name;
    EXPECT_EQ(player->getRuby(), c.wantRuby) << c.name;
    EXPECT_EQ(leveledUp, c.wantLeveledUp) << c.name;
}

// Each level passed subtracts its requirement and pays its own row. A gain of 350 from level 1
// leaves 250 after 100 and 50 after 200, ending at level 3 with gold 10 + 20 and ruby 1 + 2. At
// the maximum level experience is capped at that level's requirement: 100 + 500 becomes 300, and
// 5000 less 100 and 200 also becomes 300. Test names use the index because gtest names cannot hold
// the spaces and commas of the case names.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpTest,
    ::testing::Values(
        LevelCase{"below the requirement", 1, 5, 10, 50, 1, 60, 0, 0, false},
        LevelCase{"exact threshold", 1, 5, 40, 60, 2, 0, 10, 1, true},
        LevelCase{"one level with surplus", 2, 5, 150, 100, 3, 50, 20, 2, true},
        LevelCase{"two levels at once pay both rows", 1, 5, 0, 350, 3, 50, 30, 3, true},
        LevelCase{"at maximum, gain reaching the requirement", 3, 3, 100, 500, 3, 300, 0, 0, false},
        LevelCase{"at maximum, smaller gain is added", 3, 3, 100, 50, 3, 150, 0, 0, false},
        LevelCase{"a large gain stops at the maximum level", 1, 3, 0, 5000, 3, 300, 30, 3, true}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return "Case" + std::to_string(info.index); });

// Gold and ruby are paid inside the level loop, so they are reported once per level with running
// totals: 10 then 30, 1 then 3. Level and experience are reported once, after the loop, so an
// observer of gold is called before the new level has been announced.
TEST_F(PlayerUserTest, LevelUpNotifiesGoldAndRubyPerLevelThenLevelThenXp) {
    // A fresh record has maximum level 1, and at the maximum no level is gained, so tests that
    // expect a level-up raise it first.
    player->setMaxLevel(5);
    Recorder r;
    r.attachAll(player);
    bool leveledUp = false;
    player->plusReward(RewardInfo(1, 0, 350), 0, &leveledUp);
    EXPECT_EQ(r.log, (Log{"gold 10", "ruby 1", "gold 30", "ruby 3", "level 3", "xp 50"}));
    player->clearObserver();
}

// Entering a level needs that level's row. From level 1 the gain pays 100 and reaches level 2 with
// 900 left; that exceeds the 200 needed there, but without row 3 the loop stops before subtracting
// or paying anything for level 2. The surplus is kept, not capped.
TEST_F(PlayerUserTest, LevelUpStopsAtAMissingLevelRowKeepingTheSurplus) {
    gametest::execDataSql("DELETE FROM t_level WHERE no = 3;");
    player->setMaxLevel(5);
    bool leveledUp = false;
    player->plusReward(RewardInfo(1, 0, 1000), 0, &leveledUp);
    EXPECT_TRUE(leveledUp);
    EXPECT_EQ(player->getLevel(), 2);
    EXPECT_EQ(player->getXp(), 900) << "1000 earned less the 100 that level 1 required";
    EXPECT_EQ(player->getGold(), 10);
    EXPECT_EQ(player->getRuby(), 1);
    EXPECT_TRUE(engine::Journal::instance().contains("assert", "no level row"));
}

// With no row for level 8 there is no requirement to compare with, so the whole 1000 is stored
// uncapped and no level is gained, although the maximum of 9 would allow one.
TEST_F(PlayerUserTest, MissingRowOfTheCurrentLevelJustAddsTheExperience) {
    player->setMaxLevel(9);
    player->setLevel(8);
    bool leveledUp = true;
    player->plusReward(RewardInfo(1, 0, 1000), 0, &leveledUp);
    EXPECT_FALSE(leveledUp);
    EXPECT_EQ(player->getLevel(), 8);
    EXPECT_EQ(player->getXp(), 1000);
}

// The gain is 0, so the result rests on the comparison alone. 4999999999 lies beyond the 32-bit
// range; narrowing either the held experience or the requirement could produce a false level-up or
// a changed total.
TEST_F(PlayerUserTest, RequiredExperienceIsSixtyFourBit) {
    player->setMaxLevel(6);
    player->setLevel(5);
    player->setXp(4999999999LL);
    bool leveledUp = true;
    player->plusReward(RewardInfo(1, 0, 0), 0, &leveledUp);
    EXPECT_FALSE(leveledUp);
    EXPECT_EQ(player->getXp(), 4999999999LL);
}

// Cost kinds: 0 and 13 never lack and never change anything; 2 gold, 4 ruby, 8 materials, 10 items.
struct CostCase {
    int type;
    bool changes;
};

class CostTest : public PlayerUserTest, public ::testing::WithParamInterface<CostCase> {
protected:
    // Reads the balance that a cost of this kind draws on. Kinds without a balance fall to the sum
    // of gold and ruby, so an unwanted change to either one would show.
    int held(int type) {
        switch (type) {
            case 2:
                return player->getGold();
            case 4:
                return player->getRuby();
            case 8:
                return InvenMaterialManager::getInstance()->getNum(3, 0);
            case 10:
                return InvenItemManager::getInstance()->getNum(5001, 0);
            default:
                return player->getGold() + player->getRuby();
        }
    }
};

TEST_P(CostTest, LackSpendAndRestore) {
    const int type = GetParam().type;
    // Materials and items need a unit number matching the stock set below; the currency kinds use
    // 0.
    const int no = type == 8 ? 3 : (type == 10 ? 5001 : 0);
    player->setGold(50);
    player->setRuby(50);
    InvenMaterialManager::getInstance()->setNum(3, 0, 50);
    InvenItemManager::getInstance()->setNum(5001, 0, 50);
    // The 500 timed units would easily cover a cost of 51. For kind 10 the lack check below must
    // still report a shortage, which proves that only the units under time 0 are counted.
    InvenItemManager::getInstance()->setNum(5001, 100, 500);  // a timed unit does not pay
    // 50 for the kinds that change; for kinds 0 and 13 it is 50 + 50 = 100.
    const int before = held(type);

    EXPECT_FALSE(player->isCostLack(CostInfo(type, no, 50))) << "a count equal to what is held is enough";
    // One more than the 50 held is a shortage for kinds with a balance, and never for kinds 0 and
    // 13, hence the comparison with the changes flag.
    EXPECT_EQ(player->isCostLack(CostInfo(type, no, 51)), GetParam().changes);

    player->minusCost(CostInfo(type, no, 20));
    EXPECT_EQ(held(type), GetParam().changes ? before - 20 : before);
    // Restoring is the exact inverse of spending: 50 falls to 30 and returns to 50. For kinds 0
    // and 13 both calls leave the sum as it was.
    player->restoreCost(CostInfo(type, no, 20));
    EXPECT_EQ(held(type), before);
    EXPECT_TRUE(gametest::journal("assert").empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, CostTest,
                         ::testing::Values(CostCase{0, false}, CostCase{2, true}, CostCase{4, true},
                                           CostCase{8, true}, CostCase{10, true}, CostCase{13, false}),
                         [](const ::testing::TestParamInfo<CostCase>& info) {
                             return "Kind" + std::to_string(info.param.type);
                         });

// Kind 13 is not paid from the record, so the amount plays no part: a million passes the check
// with nothing held, and spending it does not push gold or ruby below zero.
TEST_F(PlayerUserTest, RealMoneyCostNeverLacksEvenWithNothingHeld) {
    EXPECT_FALSE(player->isCostLack(CostInfo(13, 1, 1000000)));
    player->minusCost(CostInfo(13, 1, 1000000));
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(player->getRuby(), 0);
}

// An unknown kind counts as not lacking, so a false from isCostLack does not prove that a cost was
// valid. Kind 7 is accepted as a reward but not as a cost.
TEST_F(PlayerUserTest, UnknownCostKindIsLoggedAndChangesNothing) {
    player->setGold(10);
    EXPECT_FALSE(player->isCostLack(CostInfo(9999, 0, 100)));
    player->minusCost(CostInfo(7, 0, 5));
    EXPECT_EQ(player->getGold(), 10);
    EXPECT_EQ(gametest::journal("assert").size(), 4u);  // two failures, two lines each
}

// Spending 9 of 5 stops at 0 instead of reaching -4, unlike addGold, which may go negative. The
// emptied unit stays in the inventory, so get() still finds it, and having an entry does not mean
// having stock.
TEST_F(PlayerUserTest, MaterialSpendBelowZeroKeepsTheUnitAtZero) {
    InvenMaterialManager::getInstance()->setNum(3, 0, 5);
    player->minusCost(CostInfo(8, 3, 9));
    ASSERT_NE(InvenMaterialManager::getInstance()->get(3, 0), nullptr);
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(3, 0), 0);
}

// Two pairs of kinds share a balance: 2 and 3 both add gold, 5 + 6 = 11, and 4 and 5 both add
// ruby, 7 + 8 = 15. Objects and items are stored under the time passed with the reward, so they
// are read back with 500 and 900.
TEST_F(PlayerUserTest, RewardsGoToTheirInventories) {
    bool up = true;
    player->plusReward(RewardInfo(2, 0, 5), 0, &up);
    // The flag started as true, so a reward that is not experience still has to write false to it.
    EXPECT_FALSE(up);
    player->plusReward(RewardInfo(3, 0, 6), 0, &up);
    player->plusReward(RewardInfo(4, 0, 7), 0, &up);
    player->plusReward(RewardInfo(5, 0, 8), 0, &up);
    player->plusReward(RewardInfo(7, 101, 2), 500, &up);
    player->plusReward(RewardInfo(8, 3, 4), 0, &up);
    player->plusReward(RewardInfo(10, 5001, 3), 900, &up);
    player->plusReward(RewardInfo(11, 21, 1), 0, &up);
    player->plusReward(RewardInfo(12, 12, 1), 0, &up);
    EXPECT_EQ(player->getGold(), 11);
    EXPECT_EQ(player->getRuby(), 15);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(101, 500), 2);
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(3, 0), 4);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(5001, 900), 3);
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(21, 0), 1);
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(12, 0), 1);
    EXPECT_TRUE(gametest::journal("assert").empty());
}

// Unlike items and objects, a material reward ignores its time and joins the units under time 0:
// 10 + 5 = 15. Costs read only there, so stored under its own time the reward could never be
// spent; here all 15 can.
TEST_F(PlayerUserTest, ATimedMaterialRewardIsCreditedWhereMaterialsAreRead) {
    InvenMaterialManager::getInstance()->setNum(3, 0, 10);
    bool up = true;
    player->plusReward(RewardInfo(8, 3, 5), 1700003600, &up);
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(3, 0), 15);
    EXPECT_FALSE(player->isCostLack(CostInfo(8, 3, 15)));
    player->minusCost(CostInfo(8, 3, 15));
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(3, 0), 0);
}

TEST_F(PlayerUserTest, PackageAndGiftBoxRewardsChangeNothing) {
    bool up = true;
    player->plusReward(RewardInfo(15, 3, 1), 0, &up);
    EXPECT_FALSE(up);
    // Checked between the two rewards because they differ: kind 15 is passed over silently, while
    // kind 14 leaves an assertion entry. Checked at the end, the journal would not show which one
    // wrote it.
    EXPECT_TRUE(gametest::journal("assert").empty());
    player->plusReward(RewardInfo(14, 3, 1), 0, &up);
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(InvenItemManager::getInstance()->getSum(), 0);
    EXPECT_TRUE(engine::Journal::instance().contains("assert", "function:plusReward"));
}

// The object number argument replaces the reward's own number: the reward names 101, but the unit
// lands on 202 and 101 stays at 0. A kind that is not known, such as 99, is reported in the
// journal under this function's name.
TEST_F(PlayerUserTest, PopupShopObjectRewardUsesTheGivenObjectNumber) {
    bool up = true;
    player->plusRewardByPopupShop(RewardInfo(7, 101, 1), 202, 0, &up);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(101, 0), 0);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(202, 0), 1);
    player->plusRewardByPopupShop(RewardInfo(99, 0, 1), 0, 0, &up);
    EXPECT_TRUE(engine::Journal::instance().contains("assert", "function:plusRewardByPopupShop"));
}

// 100 is exactly what level 1 requires, so the popup shop path must apply the same rule as
// plusReward, with an equal amount being enough.
TEST_F(PlayerUserTest, PopupShopExperienceLevelsUpToo) {
    player->setMaxLevel(5);
    bool up = false;
    player->plusRewardByPopupShop(RewardInfo(1, 0, 100), 0, 0, &up);
    EXPECT_TRUE(up);
    EXPECT_EQ(player->getLevel(), 2);
}

// Runs outside the fixture, so it resets the state itself. After destroyInstance() the pointer b
// no longer refers to a live record, which is why the instance is fetched again for each check.
// The last destroy removes the record that those checks created.
TEST(BuddyUserTest, SingletonIsFreshAfterDestroy) {
    gametest::resetState();
    BuddyUser* b = BuddyUser::getInstance();
    EXPECT_EQ(b, BuddyUser::getInstance());
    b->setID("buddy");
    b->setRelationType(3);
    BuddyUser::destroyInstance();
    EXPECT_EQ(BuddyUser::getInstance()->getID(), "");
    EXPECT_EQ(BuddyUser::getInstance()->getRelationType(), 0);
    BuddyUser::destroyInstance();
}

}  // namespace

namespace {

// Every watched value, one observer for all of them: each setter tells exactly its own list.
class AllRecorder : public IPlayerTypeObserver,
                    public IPlayerNickNameObserver,
                    public IPlayerLevelObserver,
                    public IPlayerXpObserver,
                    public IPlayerGoldObserver,
                    public IPlayerRubyObserver,
                    public IPlayerAreaLevelObserver,
                    public IPlayerAreaBackgroundObserver,
                    public IPlayerPollutionObserver,
                    public IPlayerPurifyObserver,
                    public IPlayerMaterialStorageObserver,
                    public IPlayerBatchHarvestObserver,
                    public IPlayerPopularObserver,
                    public IPlayerCustomerIntervalObserver,
                    public IPlayerAlbaObserver,
                    public IPlayerMessageObserver,
                    public IPlayerFollowerObserver,
                    public IPlayerPhotoObserver,
                    public IPlayerFranchiseObserver {
public:
    std::vector<std::string> log;
    void onPlayerTypeUpdate(int v) override { add("type", v); }
    void onPlayerNickNameUpdate(const std::string& v) override { log.push_back("nick " + v); }
    void onPlayerLevelUpdate(int v) override { add("level", v); }
    // Written without add(), whose int parameter could not hold the 5000000000 used by the setXp
    // case.
    void onPlayerXpUpdate(int64_t v) override { log.push_back("xp " + std::to_string(v)); }
    void onPlayerGoldUpdate(int v) override { add("gold", v); }
    void onPlayerRubyUpdate(int v) override { add("ruby", v); }
    void onPlayerAreaLevelUpdate(int i, int v) override {
        // setAreaLevel reports all six slots, so only slot 4, the one the case sets, is logged.
        // That keeps the expected log at one line.
        if (i == 4) add("areaLevel4", v);
    }
    void onPlayerAreaBackgroundUpdate(int i, int v) override {
        if (i == 4) add("areaBg4", v);
    }
    void onPlayerPollutionUpdate(int v) override { add("pollution", v); }
    void onPlayerPurifyUpdate(int v) override { add("purify", v); }
    void onPlayerMaterialStorageUpdate(int v) override { add("storage", v); }
    void onPlayerBatchHarvestUpdate(int v) override { add("batch", v); }
    // Packs the pair into one number, value times 1000 plus maximum: setPopular(15) gives 15000
    // and setMaxPopular(16) gives 16. It stays unambiguous only while the maximum is between 0 and
    // 999.
    void onPlayerPopularUpdate(int a, int b) override { add("popular", a * 1000 + b); }
    void onPlayerCustomerIntervalUpdate(int v) override { add("interval", v); }
    void onPlayerAlbaUpdate(int a, int b) override { add("alba", a * 1000 + b); }
    void onPlayerMessageUpdate(int v) override { add("message", v); }
    void onPlayerFollowerUpdate(int v) override { add("follower", v); }
    void onPlayerPhotoUpdate() override { log.push_back("photo"); }
    void onPlayerFranchiseUpdate(const std::string& v) override { log.push_back("franchise " + v); }

    // Joins every list the class has an interface for, so a setter that tells a wrong list adds a
    // line and fails its case. A new observer interface needs an entry in the base list, here and
    // in detach().
    void attach(PlayerUser* p) {
        p->attachType(this);
        p->attachNickName(this);
        p->attachLevel(this);
        p->attachXp(this);
        p->attachGold(this);
        p->attachRuby(this);
        p->attachAreaLevel(this);
        p->attachAreaBackground(this);
        p->attachPollution(this);
        p->attachPurify(this);
        p->attachMaterialStorage(this);
        p->attachBatchHarvest(this);
        p->attachPopular(this);
        p->attachCustomerInterval(this);
        p->attachAlba(this);
        p->attachMessage(this);
        p->attachFollower(this);
        p->attachPhoto(this);
        p->attachFranchise(this);
    }
    // Mirrors attach() list by list. clearObserver() would not be enough, because it leaves the
    // franchise observers in place.
    void detach(PlayerUser* p) {
        p->detachType(this);
        p->detachNickName(this);
        p->detachLevel(this);
        p->detachXp(this);
        p->detachGold(this);
        p->detachRuby(this);
        p->detachAreaLevel(this);
        p->detachAreaBackground(this);
        p->detachPollution(this);
        p->detachPurify(this);
        p->detachMaterialStorage(this);
        p->detachBatchHarvest(this);
        p->detachPopular(this);
        p->detachCustomerInterval(this);
        p->detachAlba(this);
        p->detachMessage(this);
        p->detachFollower(this);
        p->detachPhoto(this);
        p->detachFranchise(this);
    }

private:
    void add(const char* what, int v) { log.push_back(std::string(what) + " " + std::to_string(v)); }
};

// An empty expected list is a claim too: the setter must notify nobody.
struct SetterCase {
    const char* name;
    std::function<void(PlayerUser*)> set;
    std::vector<std::string> expected;
};

TEST(PlayerUserSettersTest, EachSetterTellsOnlyItsOwnObservers) {
    const std::vector<SetterCase> cases = {
        {"setType", [](PlayerUser* p) { p->setType(8); }, {"type 8"}},
        {"setNickName", [](PlayerUser* p) { p->setNickName("kim"); }, {"nick kim"}},
        {"setLevel", [](PlayerUser* p) { p->setLevel(4); }, {"level 4"}},
        {"setXp", [](PlayerUser* p) { p->setXp(5000000000LL); }, {"xp 5000000000"}},
        {"addXp", [](PlayerUser* p) { p->addXp(-1); }, {"xp -1"}},
        {"setGold", [](PlayerUser* p) { p->setGold(9); }, {"gold 9"}},
        {"addGold", [](PlayerUser* p) { p->addGold(3); }, {"gold 3"}},
        {"setRuby", [](PlayerUser* p) { p->setRuby(2); }, {"ruby 2"}},
        {"addRuby", [](PlayerUser* p) { p->addRuby(-2); }, {"ruby -2"}},
        {"setAreaLevel", [](PlayerUser* p) { p->setAreaLevel(4, 6); }, {"areaLevel4 6"}},
        {"setAreaBackgroundNo", [](PlayerUser* p) { p->setAreaBackgroundNo(4, 301); }, {"areaBg4 301"}},
        {"setPollution", [](PlayerUser* p) { p->setPollution(11); }, {"pollution 11"}},
        {"setPurify", [](PlayerUser* p) { p->setPurify(12); }, {"purify 12"}},
        {"setMaterialStorageVolume", [](PlayerUser* p) { p->setMaterialStorageVolume(13); }, {"storage 13"}},
        {"setBatchHarvestCount", [](PlayerUser* p) { p->setBatchHarvestCount(14); }, {"batch 14"}},
        {"setPopular", [](PlayerUser* p) { p->setPopular(15); }, {"popular 15000"}},
        {"setMaxPopular", [](PlayerUser* p) { p->setMaxPopular(16); }, {"popular 16"}},
        {"setCustomerInterval", [](PlayerUser* p) { p->setCustomerInterval(17); }, {"interval 17"}},
        {"setAlba", [](PlayerUser* p) { p->setAlba(2); }, {"alba 2000"}},
        {"addAlba", [](PlayerUser* p) { p->addAlba(1); }, {"alba 1000"}},
        {"setMaxAlba", [](PlayerUser* p) { p->setMaxAlba(5); }, {"alba 5"}},
        {"setMessageCount", [](PlayerUser* p) { p->setMessageCount(18); }, {"message 18"}},
        {"setFollowerCount", [](PlayerUser* p) { p->setFollowerCount(19); }, {"follower 19"}},
        {"updatePhoto", [](PlayerUser* p) { p->updatePhoto(); }, {"photo"}},
        {"setFranchiseId", [](PlayerUser* p) { p->setFranchiseId("fr9"); }, {"franchise fr9"}},
        {"setMaxLevel", [](PlayerUser* p) { p->setMaxLevel(50); }, {}},
        {"setRelationType", [](PlayerUser* p) { p->setRelationType(3); }, {}},
        {"setID", [](PlayerUser* p) { p->setID("u"); }, {}},
    };
    for (const SetterCase& c : cases) {
        // Each case needs zeroed values, because the logs show totals: addXp(-1) gives "xp -1" and
        // addAlba(1) gives 1000 only when starting from 0. The reset comes before the instance is
        // fetched, so nothing holds a pointer across it.
        gametest::resetState();
        PlayerUser* p = PlayerUser::getInstance();
        AllRecorder r;
        r.attach(p);
        c.set(p);
        // Comparing the whole log catches a missing, repeated or misdirected notification alike.
        EXPECT_EQ(r.log, c.expected) << c.name;
        // The recorder ends with this loop pass, so it must leave the lists before the next reset
        // and case.
        r.detach(p);
    }
    gametest::resetState();
}

}  // namespace
