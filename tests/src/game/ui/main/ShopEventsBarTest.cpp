// The shop-offer bar: the icon of each offer type on the edition's background, the level-up offers
// replaced by the shop managers' notices with their keep times, and the package offer's new mark.
#include <string>
#include <vector>

#include "EventsBarsTestSupport.h"
#include "base/util/Edition.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/main/ShopEventsBarItem.h"

using namespace engine;

namespace {

// Drives a ShopEventsBar from a fixture that places a bar in the scene and records each sender its
// callback receives. Offers reach the bar in two ways: directly through setData and addData, or
// through the singleton shop managers, whose notices add and replace the offers of types 6 and 7.
// Expectations read back the types in list order, the item pointers and the end times; comparing
// pointers tells an item that was kept from one that was made again. Each test makes its bar
// before it changes a manager, so that the bar is there to hear the notice.
class ShopEventsBarTest : public EventsBarsFixture {
protected:
    // The callback captures the fixture, so taps fills whenever the bar runs it. A second call
    // overwrites the pointer and leaves the earlier bar in the scene; a test that makes several
    // bars removes the old one first.
    ShopEventsBar* makeBar() {
        bar = place(ShopEventsBar::create([this](Ref* sender) { taps.push_back(sender); }));
        return bar;
    }
    // The types of the bar's items in list order.
    std::vector<int> types() const {
        std::vector<int> out;
        // The cast is unchecked and relies on the bar holding nothing but ShopEventsBarItem
        // objects.
        for (int i = 0; i < bar->getItemCount(); ++i)
            out.push_back(static_cast<ShopEventsBarItem*>(bar->getItemAt(i))->getType());
        return out;
    }
    // Null until makeBar runs, and not owned here: after removeFromParent the pointer must not be
    // used before the next makeBar. types() reads it without a check.
    ShopEventsBar* bar = nullptr;
    std::vector<Ref*> taps;
};

TEST_F(ShopEventsBarTest, EveryOfferTypeHasItsIconOnTheEditionsBackground) {
    for (int locale : {1, 2, 3, 4}) {
        SCOPED_TRACE(locale);
        useEdition(static_cast<edition::Type>(locale));
        ASSERT_NE(makeBar(), nullptr);
        EXPECT_EQ(bar->getContentSize(), locale == 3 ? Size(160, 160) : Size(197, 117));
        // Types 1 to 8 have a picture; 9 is one past them and covers the fallback.
        for (int type = 1; type <= 9; ++type) {
            SCOPED_TRACE(type);
            // The item is made on its own and never joins the bar, so its look is checked apart
            // from the bar's list.
            ShopEventsBarItem* item = ShopEventsBarItem::create(type, 0, nullptr);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getType(), type);
            expectBackground(item->getNormalImage(), locale);
            Sprite* icon = iconOf(item->getNormalImage());
            if (type <= 8) {
                ASSERT_NE(icon, nullptr) << "the offer's picture file";
                EXPECT_EQ(icon->getPosition(),
                          Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
            } else {
                EXPECT_EQ(icon, nullptr) << "a type outside the table shows the bare background";
            }
        }
        // Takes this edition's bar away before the next pass makes one with another background.
        bar->removeFromParent();
    }
}

TEST_F(ShopEventsBarTest, AnOfferWithoutIconStillRunsTheScenesCallback) {
    ASSERT_NE(makeBar(), nullptr);
    bar->addData(ShopEventData(9, 0));
    ASSERT_EQ(bar->getItemCount(), 1);
    tapBar(bar);
    // An ASSERT, because the next line reads taps[0].
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], bar->getCurrentItem());
}

TEST_F(ShopEventsBarTest, DataMakesOneItemPerOfferCountingDownWhereItEnds) {
    ASSERT_NE(makeBar(), nullptr);
    // Of the three offers just type 8 has an end, 2 s ahead; an end time of 0 means the offer does
    // not run out.
    bar->setData({ShopEventData(2, 0), ShopEventData(8, now() + 2), ShopEventData(1, 0)});
    EXPECT_EQ(types(), (std::vector<int>{2, 8, 1}));
    bar->addData(ShopEventData(3, 0));
    EXPECT_EQ(types(), (std::vector<int>{2, 8, 1, 3}));
    // Has to stand before the clock is advanced, as now() must still give the value used in
    // setData.
    EXPECT_EQ(bar->getItemByType(8)->getEndTime(), now() + 2);
    // 2.5 s carries the clock past the end at 2 s. Type 8 leaves and the others close up in their
    // old order.
    TestDriver::advance(2.5f);
    EXPECT_EQ(types(), (std::vector<int>{2, 1, 3})) << "the event shop's offer ended";
}

TEST_F(ShopEventsBarTest, TheLevelUpOfferEndsItsKeepTimeAfterTheLevelUpOrStays) {
    // Level 41 keeps its offer for 3600 s and level 42 has a keep time of 0. Level 43, used
    // further down, has no row.
    testsupport::addSampleDataRows("INSERT INTO t_shop_levelup_keeptime VALUES (41, 3600), (42, 0);");
    ASSERT_NE(makeBar(), nullptr);
    bar->addData(ShopEventData(2, 0));
    LevelUpShopManager* offer = LevelUpShopManager::getInstance();
    offer->setEnable(true);
    // Reached 3590 s ago: 10 s are left.
    const long t = now() - 3590;
    offer->setLevelWithLevelUpTime(41, t);
    ASSERT_NE(bar->getItemByType(6), nullptr);
    EXPECT_EQ(bar->getItemByType(6)->getEndTime(), t + 3600);
    // 8 of the 10 s left pass here and the offer stays; the 3 s after that make 11 and take it
    // away.
    TestDriver::advance(8, 0.5f);
    EXPECT_EQ(types(), (std::vector<int>{2, 6}));
    TestDriver::advance(3, 0.5f);
    EXPECT_EQ(types(), (std::vector<int>{2})) << "gone at t + 3600";

    offer->setLevelWithLevelUpTime(42, t);
    ASSERT_NE(bar->getItemByType(6), nullptr);
    EXPECT_EQ(bar->getItemByType(6)->getEndTime(), 0) << "a keep time of 0 gives no countdown";
    TestDriver::advance(100, 1.0f);
    EXPECT_EQ(types(), (std::vector<int>{2, 6}));

    // A level without a row changes nothing; a new notice re-adds the offer at the end.
    ShopEventsBarItem* kept = bar->getItemByType(6);
    offer->setLevelWithLevelUpTime(43, t);
    EXPECT_EQ(bar->getItemByType(6), kept);
    bar->addData(ShopEventData(3, 0));
    // The list is 2, 6, 3 before this notice and 2, 3, 6 after it: the old item is taken out and a
    // new one appended, not changed in place.
    offer->setLevelWithLevelUpTime(41, now());
    EXPECT_EQ(types(), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(bar->getItemByType(6)->getEndTime(), now() + 3600);
}

TEST_F(ShopEventsBarTest, EnablingThePackageShopReplacesTheCountingOfferByOneWithoutCountdown) {
    ASSERT_NE(makeBar(), nullptr);
    PackageAndLevelUpShopManager* offer = PackageAndLevelUpShopManager::getInstance();
    offer->setLevelUpEnable(true);
    offer->setLevelWithLevelUpTime(5, now());
    ShopEventsBarItem* counting = bar->getItemByType(7);
    ASSERT_NE(counting, nullptr);
    // 172800 s is 48 hours, counted from the level-up time passed in.
    EXPECT_EQ(counting->getEndTime(), now() + 172800);
    // A level without a keep time changes nothing while only the level-up offer is on.
    offer->setLevelWithLevelUpTime(6, now());
    EXPECT_EQ(bar->getItemByType(7), counting);

    offer->setPackageEnable(true);
    ASSERT_EQ(types(), (std::vector<int>{7}));
    // The type stays 7, so the changed pointer is what shows that the item was replaced.
    EXPECT_NE(bar->getItemByType(7), counting);
    EXPECT_EQ(bar->getItemByType(7)->getEndTime(), 0);

    offer->setNewMark(true);
    EXPECT_TRUE(bar->getItemByType(7)->isNewMark());
    offer->setNewMark(false);
    EXPECT_FALSE(bar->getItemByType(7)->isNewMark());

    // With both offers off nothing changes.
    ShopEventsBarItem* current = bar->getItemByType(7);
    // The level-up offer goes off while the package offer is still on, then the package offer too.
    // The same item must survive both steps.
    offer->setLevelUpEnable(false);
    offer->setPackageEnable(false);
    EXPECT_EQ(bar->getItemByType(7), current);
}

TEST_F(ShopEventsBarTest, ABarThatIsGoneHearsNoMoreNotices) {
    testsupport::addSampleDataRows("INSERT INTO t_shop_levelup_keeptime VALUES (41, 3600);");
    // This bar gets no parent, so the autorelease pool holds its last reference. It is made before
    // the live bar to have had its chance to sign up with the managers.
    ShopEventsBar* gone = ShopEventsBar::create(nullptr);
    ASSERT_NE(gone, nullptr);
    TestDriver::step();  // the pool drains: the bar is destroyed
    ASSERT_NE(makeBar(), nullptr);
    LevelUpShopManager::getInstance()->setEnable(true);
    LevelUpShopManager::getInstance()->setLevelWithLevelUpTime(41, now());
    // Enabling the package offer is enough to add type 7, with no level-up notice. It comes second
    // here, hence the order 6, 7.
    PackageAndLevelUpShopManager::getInstance()->setPackageEnable(true);
    EXPECT_EQ(types(), (std::vector<int>{6, 7})) << "the live bar hears both managers";
}

}  // namespace
