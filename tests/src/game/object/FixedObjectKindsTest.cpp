/*
 * Checks which class each object row turns into and when buildings show or drop their balloons,
 * plus the upgrade flags of staff. The fixture writes object and upgrade rows into the test data
 * first, because the objects are built from them. Building classes are wrapped in a template that
 * overrides the balloon hooks, so a test can tell from a node's name which balloon is up and how
 * many were made before it. State changes reach the buildings directly, through the clock value
 * given to process, or through the part-timer and advertisement managers, which are shared
 * singletons. The advertisement fixture therefore drops its manager after changing the edition and
 * the table. A last table test checks the mapping from object type to kind at its range edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectKindTestSupport.h"
#include "base/util/Edition.h"
#include "db/EnchantRecords.h"
#include "engine/Random.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/object/FixedObjectAdReward.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectBuildingNormal.h"
#include "game/object/FixedObjectBuildingStoreLink.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectPlainKinds.h"
#include "game/object/FixedObjectStaff.h"
#include "src/game/GameTestSupport.h"

using objecttest::ObjectRow;

namespace {

// The production cases expect the remaining time to equal the offset from this value, so it has to
// match the time the game clock reads during the test.
constexpr int64_t kNow = 1700000000;

// Each building kind with balloons a test can see: a named node per balloon made.
template <class Base>
class Shown : public Base {
public:
    // Counts the balloons ever made and is not lowered when one is taken away, so 0 proves that
    // none was even tried.
    int made = 0;

protected:
    engine::Node* createAlbaEnableBalloon() override { return balloon("alba"); }
    engine::Node* createBatchHarvestBalloon() override { return balloon("batch"); }
    engine::Node* createAdRewardBalloon(const RewardInfo&) override { return balloon("ad"); }

private:
    // One counter serves all balloon kinds of an object, and the name joins kind and count:
    // "batch2" is a harvest balloon and the second balloon this object made. A replaced balloon
    // can thus be told from one that was kept.
    engine::Node* balloon(const char* name) {
        ++made;
        engine::Node* n = engine::Node::create();
        n->setName(name + std::to_string(made));
        return n;
    }
};

// Returns "-" when no balloon has the tag, so that tables can hold presence, kind and count in one
// string.
std::string balloonName(FixedObject* o, int tag) {
    engine::Node* b = o->getBalloonByTag(tag);
    return b ? b->getName() : std::string("-");
}

class FixedObjectKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string rows;
        // The values are number, object type, fixed type and, where given, function type. Function
        // type 5 makes type 31 a batch harvest building, and 15 makes type 33 an advertisement
        // building; with 4, row 304 stays plain.
        rows += objecttest::rowSql({301, 31, 3, 5});   // batch harvest
        rows += objecttest::rowSql({302, 32, 4, 0});   // store-linked building
        rows += objecttest::rowSql({303, 33, 3, 15});  // advertisement
        rows += objecttest::rowSql({304, 31, 3, 4});   // plain building
        rows += objecttest::rowSql({740, 74, 7});      // floor tile
        rows += objecttest::rowSql({770, 77, 6});      // inner wall decoration
        // Four staff objects, but only 901 to 903 get an upgrade row below. 904 covers the lookup
        // that finds nothing.
        for (int no : {901, 902, 903, 904}) rows += objecttest::rowSql({no, 83, 8, 9});
        // The last value is the number of the next step: 902 leads to 903, while the 0 of 901 and
        // 903 ends the chain.
        rows +=
            "INSERT INTO t_staff_upgrade VALUES (901, 1, 1, 'alone', 0, 0, 0, 0, 0, 0, 0),"
            " (902, 2, 1, 'first', 2, 0, 100, 0, 0, 0, 903), (903, 2, 2, 'last', 0, 0, 0, 0, 0, 0, 0);";
        objecttest::setUp(rows);
    }
    template <class T>
    T* make(int no, int gameType) {
        T* o = FixedObject::make<T>(no, gameType, false, 0);
        // A fatal assertion is not possible in a function that returns a value, so a failed build
        // is reported here and the null still goes back to the caller.
        EXPECT_NE(o, nullptr) << no;
        return o;
    }
};

TEST_F(FixedObjectKindsTest, FactoryBuildsTheKindsOfTheirObjectTypes) {
    FixedObject* batch = FixedObjectFactory::create(301, 1, false, 0);
    // The same row gives a normal building in the game and a store-link building in the preview
    // call below.
    FixedObject* link = FixedObjectFactory::create(302, 2, false, 0);
    FixedObject* ad = FixedObjectFactory::create(303, 1, false, 0);
    FixedObject* staff = FixedObjectFactory::create(902, 1, false, 0);
    EXPECT_NE(dynamic_cast<FixedObjectBuildingBatchHarvest*>(batch), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectBuildingNormal*>(link), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectAdReward*>(ad), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectStaff*>(staff), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectBottomTile*>(FixedObjectFactory::create(740, 1, false, 0)), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectInnerWallDeco*>(FixedObjectFactory::create(770, 1, false, 0)), nullptr);
    EXPECT_NE(dynamic_cast<FixedObjectBuildingStoreLink*>(FixedObjectFactory::createForPreview(302)),
              nullptr);
    // Every building class takes the part-timer invitation: the buddy visit needs no cast beyond it.
    for (FixedObject* o : {batch, link, ad}) EXPECT_NE(dynamic_cast<FixedObjectBuilding*>(o), nullptr);
}

TEST_F(FixedObjectKindsTest, AlbaInvitationOnEveryBuildingClassOnlyInABuddyVisit) {
    struct Case {
        int gameType;
        bool enable;
        const char* expected;
    };
    // Only game type 2 together with true gives an invitation. Each row runs on all four building
    // classes with fresh objects, so the count in the name starts at 1 again.
    const Case cases[] = {{2, true, "alba1"}, {2, false, "-"}, {1, true, "-"}, {3, true, "-"}};
    for (const auto& c : cases) {
        auto* normal = make<Shown<FixedObjectBuildingNormal>>(302, c.gameType);
        auto* link = make<Shown<FixedObjectBuildingStoreLink>>(302, c.gameType);
        auto* batch = make<Shown<FixedObjectBuildingBatchHarvest>>(301, c.gameType);
        auto* ad = make<Shown<FixedObjectAdReward>>(303, c.gameType);
        // The list type is spelled out because the four pointers have different classes, and a
        // bare braced list could not deduce their common base.
        for (FixedObjectBuilding* b : std::initializer_list<FixedObjectBuilding*>{normal, link, batch, ad}) {
            b->setAlbaEnable(c.enable);
            EXPECT_EQ(balloonName(b, 0), c.expected) << c.gameType << " " << c.enable;
        }
    }
    // A second call replaces the balloon; false takes it away.
    auto* normal = make<Shown<FixedObjectBuildingNormal>>(302, 2);
    normal->setAlbaEnable(true);
    // The second call makes a new balloon, hence "alba2", and takes the old one off, so the count
    // stays at one.
    normal->setAlbaEnable(true);
    EXPECT_EQ(balloonName(normal, 0), "alba2");
    EXPECT_EQ(normal->getBalloons().size(), 1u);
    normal->setAlbaEnable(false);
    EXPECT_TRUE(normal->getBalloons().empty());
}

TEST_F(FixedObjectKindsTest, StoreLinkDropsTheInvitationWhenRequestsEnd) {
    auto* visit = make<Shown<FixedObjectBuildingStoreLink>>(302, 2);
    auto* own = make<Shown<FixedObjectBuildingStoreLink>>(302, 1);
    visit->setAlbaEnable(true);
    // Turning requests on leaves the invitation as it was: the name is still "alba1", not "alba2".
    AlbaManager::getInstance()->setRequestEnable(true);
    EXPECT_EQ(balloonName(visit, 0), "alba1");
    // The store-link building hears this from the manager and drops its balloon without any call
    // on the object itself.
    AlbaManager::getInstance()->setRequestEnable(false);
    EXPECT_EQ(balloonName(visit, 0), "-");
    EXPECT_EQ(own->made, 0);
    // A destroyed building leaves the manager's list: a later notification reaches nobody freed.
    {
        auto* gone = make<Shown<FixedObjectBuildingStoreLink>>(302, 2);
        gone->retain();
        gone->release();
    }
    AlbaManager::getInstance()->setRequestEnable(false);
}

TEST_F(FixedObjectKindsTest, BatchHarvestStatesAndBalloons) {
    struct Case {
        const char* name;
        int gameType;
        int64_t endOffset;
        int state;
        const char* balloon;
    };
    // An end time equal to the present already counts as finished. A visit reaches state 3 as well
    // but gets no harvest balloon, so state and balloon are checked separately. The remaining time
    // is not cut off at zero: the second row expects -30.
    const Case cases[] = {
        {"ends now, own shop", 1, 0, 3, "batch1"},
        {"ended, own shop", 1, -30, 3, "batch1"},
        {"ends now, visit", 2, 0, 3, "-"},
        {"producing", 1, 60, 2, "-"},
    };
    for (const auto& c : cases) {
        auto* b = make<Shown<FixedObjectBuildingBatchHarvest>>(301, c.gameType);
        b->setProduce(static_cast<long>(kNow + c.endOffset));
        EXPECT_EQ(b->getState(), c.state) << c.name;
        EXPECT_EQ(b->getProduceEndTime(), kNow + c.endOffset) << c.name;
        EXPECT_EQ(b->getProduceRemainTime(), c.endOffset) << c.name;
        EXPECT_EQ(balloonName(b, 17), c.balloon) << c.name;
    }
}

TEST_F(FixedObjectKindsTest, BatchHarvestCompletesWhenItsTimeComesAndRenewsItsBalloon) {
    auto* b = make<Shown<FixedObjectBuildingBatchHarvest>>(301, 1);
    b->setProduce(static_cast<long>(kNow + 60));
    // One second before the end nothing may change; at exactly 60 the production completes. The
    // comparison therefore has to include the end time itself.
    b->process(static_cast<long>(kNow + 59));
    EXPECT_EQ(b->getState(), 2);
    b->process(static_cast<long>(kNow + 60));
    EXPECT_EQ(b->getState(), 3);
    EXPECT_EQ(balloonName(b, 17), "batch1");
    // Each state change takes the old balloon away; state 3 brings a fresh one.
    b->setState(3);
    EXPECT_EQ(balloonName(b, 17), "batch2");
    EXPECT_EQ(b->getBalloons().size(), 1u);
    b->setState(1);
    EXPECT_EQ(balloonName(b, 17), "-");
    EXPECT_TRUE(b->getBalloons().empty());
    // The harvest reply sets the next production.
    b->setProduce(static_cast<long>(kNow + 600));
    EXPECT_EQ(b->getState(), 2);
    // Starting the next production makes no balloon, so the two made in state 3 remain the total.
    EXPECT_EQ(b->made, 2);
}

class AdRewardTest : public FixedObjectKindsTest {
protected:
    void SetUp() override {
        // The base fixture runs first, and the edition and the advertisement table follow. The
        // manager is destroyed last, so that the next getInstance builds a new one under these
        // settings instead of returning one from an earlier test.
        FixedObjectKindsTest::SetUp();
        edition::set(edition::KoreaFree);
        gametest::execDataSql(
            "CREATE TABLE t_object_ad_reward (ad_no INTEGER, delay_time INTEGER, reward_type INTEGER,"
            " reward_no INTEGER, reward_count INTEGER); INSERT INTO t_object_ad_reward VALUES (7, 60, 2, 0, "
            "500);");
        ObjectAdManager::destroyInstance();
    }
};

TEST_F(AdRewardTest, BalloonFollowsTheOfferInTheOwnShopOnly) {
    auto* own = make<Shown<FixedObjectAdReward>>(303, 1);
    auto* visit = make<Shown<FixedObjectAdReward>>(303, 2);
    ObjectAdManager* ads = ObjectAdManager::getInstance();
    ASSERT_TRUE(ads->isEnable());
    // The time lies one second in the past, so the offer goes straight to state 2 and the manager
    // tells the buildings that exist already.
    ads->setAd(7, kNow - 1);  // ready at once
    ASSERT_EQ(ads->getState(), 2);
    ASSERT_NE(ads->getAdRewardData(), nullptr);
    EXPECT_EQ(balloonName(own, 16), "ad1");
    EXPECT_EQ(visit->made, 0);
    ads->setState(1);  // waiting again: the balloon goes, none comes
    EXPECT_EQ(balloonName(own, 16), "-");
    // Back in state 2, the building makes a second balloon instead of showing the first again.
    // Both state 1 and state 3 take it away.
    ads->setState(2);
    EXPECT_EQ(balloonName(own, 16), "ad2");
    ads->setState(3);
    EXPECT_EQ(balloonName(own, 16), "-");
    EXPECT_EQ(visit->made, 0);
}

TEST_F(AdRewardTest, EnteringTheSceneCatchesUpWithAReadyOffer) {
    ObjectAdManager* ads = ObjectAdManager::getInstance();
    ads->setAd(7, kNow - 1);
    // Built after the offer became ready, so this object missed the notification. It has no
    // balloon until onEnter asks for the current state.
    auto* own = make<Shown<FixedObjectAdReward>>(303, 1);
    EXPECT_EQ(balloonName(own, 16), "-");
    own->onEnter();
    EXPECT_EQ(balloonName(own, 16), "ad1");
    own->onExit();
    own->onEnter();  // a balloon already there is kept
    EXPECT_EQ(balloonName(own, 16), "ad1");
    EXPECT_EQ(own->made, 1);
    own->onExit();
}

TEST_F(AdRewardTest, WithoutTheOfferEnabledNothingChanges) {
    edition::set(edition::Korea);
    // The fixture has already reset the manager, but the edition changed after that, so it is
    // dropped once more before anything uses it.
    ObjectAdManager::destroyInstance();
    auto* own = make<Shown<FixedObjectAdReward>>(303, 1);
    ObjectAdManager::getInstance()->setAd(7, kNow - 1);
    // Calls the observer method directly with the ready state: even then the building must make
    // nothing while the offer is disabled.
    own->onObjectAdUpdate(2);
    own->onEnter();
    EXPECT_EQ(own->made, 0);
    own->onExit();
}

TEST_F(FixedObjectKindsTest, StaffUpgradeCases) {
    struct Case {
        int no;
        bool hasRow, upgrade, max;
    };
    // The two flags are independent. 901 has a row but no other step, so it is at its maximum
    // without being an upgrade object; 903 is both. Without a row, as for 904, both are false.
    const Case cases[] = {
        {901, true, false, true},    // level 1, no next: alone
        {902, true, true, false},    // level 1 with a next step
        {903, true, true, true},     // level 2, last step
        {904, false, false, false},  // no upgrade row
    };
    for (const auto& c : cases) {
        auto* s = FixedObjectStaff::create(c.no, 1, false, 0);
        ASSERT_NE(s, nullptr) << c.no;
        EXPECT_EQ(s->getUpgradeData() != nullptr, c.hasRow) << c.no;
        EXPECT_EQ(s->isUpgradeObject(), c.upgrade) << c.no;
        EXPECT_EQ(s->isMaxUpgrade(), c.max) << c.no;
    }
    EXPECT_EQ(FixedObjectStaff::create(999, 1, false, 0), nullptr);  // no object row
}

}  // namespace

// The one table of kinds that the factory, the area's object lists, the menus and the state bar
// read: each range edge and the type just past it.
TEST(FixedObjectKindTable, KindOfEachTypeAtTheRangeEdges) {
    using Kind = FixedObjectFactory::Kind;
    struct Case {
        int type;
        Kind kind;
    };
    // Only the type is passed here, so types 31 and 33 give the plain building kind. The kinds
    // that depend on the function type, such as batch harvest for 31 with 5, need the longer call.
    const Case cases[] = {
        {10, Kind::None},           {11, Kind::Material},      {22, Kind::Material},
        {23, Kind::None},           {30, Kind::None},          {31, Kind::BuildingNormal},
        {33, Kind::BuildingNormal}, {34, Kind::BottomDeco},    {35, Kind::BottomDeco},
        {36, Kind::BottomTile},     {37, Kind::BottomTile},    {38, Kind::Staff},
        {39, Kind::None},           {50, Kind::None},          {51, Kind::Cook},
        {54, Kind::Cook},           {55, Kind::None},          {60, Kind::None},
        {61, Kind::Keep},           {64, Kind::Keep},          {65, Kind::None},
        {70, Kind::None},           {71, Kind::SellStand},     {72, Kind::Table},
        {73, Kind::Chair},          {74, Kind::BottomTile},    {75, Kind::InnerWallTile},
        {76, Kind::BottomDeco},     {77, Kind::InnerWallDeco}, {78, Kind::BottomTile},
        {79, Kind::OuterWallTile},  {80, Kind::BottomDeco},    {81, Kind::OuterWallDeco},
        {82, Kind::Door},           {83, Kind::Staff},         {85, Kind::Staff},
        {86, Kind::None},           {1001, Kind::None},
    };
    // Both kinds are cast to int so that a failure prints plain numbers, followed by the type that
    // caused it.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(FixedObjectFactory::kindOf(c.type)), static_cast<int>(c.kind)) << c.type;
}
