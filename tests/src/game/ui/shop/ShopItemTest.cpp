// The product cell: the class per product type, the state overlays as one model (the overlay of the
// first state left, in the order sold out, rebuy lock, level lock, completed), the rebuy countdown,
// the sold count, expansions by step, badges, area marks and award stars, focus, and the six sorts.
#include <gtest/gtest.h>

#include <typeinfo>

#include "ShopFixture.h"
#include "engine/text/Label.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Cells are built straight from the product records without a shop around them. The tests then
// change the player's level, the inventory or the clock and look at what the cell shows, either
// after a refresh or as time is advanced.
class ShopItemTest : public ShopFixture {
protected:
    // Returns null both for a product the data lacks and for one that ShopItem::create refuses, so
    // the tests check the result before they use it.
    static ShopItem* make(int productNo) {
        ProductData* p = DataDB::getInstance()->getProductData(productNo);
        // The type is taken from the product's own record, so a test cannot pair a product with
        // the wrong class. The null callback is enough because nothing here taps the cell itself.
        return p ? ShopItem::create(p->getType(), productNo, nullptr) : nullptr;
    }
    // The mark the overlay shows, "" for none.
    static std::string overlayMark(ShopItem* cell) {
        // Three outcomes are kept apart: no overlay gives "", an overlay with a mark gives that
        // child's name, and an overlay lacking one gives "<no mark>". The last matches no expected
        // value, so an overlay without its mark cannot pass for a cell without an overlay.
        Node* overlay = cell->getStateOverlay();
        if (!overlay) return "";
        for (Node* child : overlay->getChildren())
            if (child->getName().rfind("shop_itemstatemark_", 0) == 0) return child->getName();
        return "<no mark>";
    }
    // The expected countdown text is built from seconds by the framework's own splitter, so the
    // tests need no literal text. An empty result is reported here, since it could otherwise match
    // an empty label.
    static std::string remainText(int seconds) {
        std::string text;
        GCCommonUtil::splitRemainTimeData(seconds, text);
        EXPECT_FALSE(text.empty()) << "the framework texts are there";
        return text;
    }
    // A star that is null counts as 0, like a hidden one, so the count can be taken on cells
    // without stars too.
    static int visibleStars(ShopItem* cell, bool full) {
        int n = 0;
        for (int i = 0; i < ShopItem::kStars; ++i)
            n += cell->getStar(i, full) && cell->getStar(i, full)->isVisible();
        return n;
    }
};

// In the data, kPackage may be owned once and kPackageLevel10 unlocks at level 10. The countdown
// tests rely on both.
constexpr int kItem = 100001, kItemLevel3 = 100006, kPackage = 150001, kPackageLevel10 = 153001;

TEST_F(ShopItemTest, CreateMakesTheClassOfTheTypeAndNothingForTheOthers) {
    struct Case {
        int product;
        // A type_info cannot be copied, so the case holds a reference. The object a typeid
        // expression refers to lives until the program ends.
        const std::type_info& type;
    };
    const Case cases[] = {
        {30001, typeid(ShopItemGold)},       {50001, typeid(ShopItemRuby)},
        {60203, typeid(ShopItemAreaExpand)}, {5100101, typeid(ShopItemObject)},
        {100001, typeid(ShopItemItem)},      {110001, typeid(ShopItemBackground)},
        {120002, typeid(ShopItemCostume)},   {140001, typeid(ShopItemGiftbox)},
        {150001, typeid(ShopItemPackage)},   {160001, typeid(ShopItemAdbrixOfferWall)},
    };
    for (const Case& c : cases) {
        ShopItem* cell = make(c.product);
        ASSERT_NE(cell, nullptr) << c.product;
        // On a dereferenced pointer typeid gives the exact dynamic class, so a base or a further
        // derived class would fail. The null check above has to come first, because typeid of a
        // dereferenced null pointer throws.
        EXPECT_EQ(typeid(*cell), c.type) << c.product;
        EXPECT_EQ(cell->getTag(), c.product);
        EXPECT_EQ(cell->getProductNo(), c.product);
        EXPECT_EQ(cell->getProductType(), DataDB::getInstance()->getProductData(c.product)->getType());
        EXPECT_EQ(cell->getCostInfo(), DataDB::getInstance()->getProductData(c.product)->getCostInfo());
    }
    for (int type : {4, 8, 9, 13, 17}) {
        // Cleared in each round, or the assert logged for one type would also satisfy the check
        // for the next.
        TestDriver::clearJournal();
        EXPECT_EQ(ShopItem::create(type, kItem, nullptr), nullptr) << type;
        EXPECT_TRUE(TestDriver::journalContains("assert", "function:create")) << type;
    }
    EXPECT_EQ(make(60102), nullptr) << "an expansion of the farm while the store is current";
    EXPECT_EQ(ShopItem::GetSize(), Size(340, 535));
    EXPECT_EQ(make(kItem)->getContentSize(), ShopItem::GetSize());
}

// One cell goes through all the steps, so each expected mark depends on the states that earlier
// steps left on. Inserting or reordering a step changes what the later rows must say.
TEST_F(ShopItemTest, StatesAsATransitionTableShowTheOverlayOfTheStateLeft) {
    enum Op { Level, Sold, Done, Rebuy };
    struct Step {
        Op op;
        bool on;
        const char* mark;  // shown after the step
        bool blocks;
    };
    const std::string lock = "shop_itemstatemark_locked.png", sold = "shop_itemstatemark_soldout.png",
                      done = "shop_itemstatemark_completed.png";
    // Traced from the fourth step: completed is set while the level lock is on, so the lock still
    // shows; dropping the lock reveals completed, which does not block buying; the rebuy lock
    // covers it with the same mark as the level lock. Sold out covers that in turn, and clearing
    // the states one by one uncovers them in reverse.
    const Step steps[] = {
        {Level, true, "locked", true}, {Sold, true, "soldout", true},  // sold out replaces the lock
        {Sold, false, "locked", true},                                 // the lock left shows again
        {Done, true, "locked", true},  {Level, false, "completed", false}, {Rebuy, true, "locked", true},
        {Sold, true, "soldout", true}, {Sold, false, "locked", true},      {Rebuy, false, "completed", false},
        {Done, false, "", false},
    };
    ShopItem* cell = make(kItem);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(overlayMark(cell), "");
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        const Step& s = steps[i];
        switch (s.op) {
            case Level:
                cell->setLevelLocked(s.on, 12);
                break;
            case Sold:
                cell->setSoldout(s.on);
                break;
            case Done:
                cell->setCompleted(s.on);
                break;
            case Rebuy:
                cell->setRebuyLocked(s.on, 90);
                break;
        }
        // An empty mark stands for no overlay at all, which overlayMark reports as "".
        const std::string want = *s.mark ? "shop_itemstatemark_" + std::string(s.mark) + ".png" : "";
        EXPECT_EQ(overlayMark(cell), want) << "step " << i;
        EXPECT_EQ(cell->getState().blocksBuy(), s.blocks) << "step " << i;
        // The overlays are counted among the children as well, because overlayMark sees just the
        // current one. A replaced overlay that stayed attached would still be drawn and would go
        // unnoticed there.
        int overlays = 0;
        for (Node* child : cell->getChildren()) overlays += child->getName() == "state_overlay";
        EXPECT_EQ(overlays, *s.mark ? 1 : 0) << "one overlay at most, step " << i;
    }
    // The level overlay names the unlock level.
    cell->setLevelLocked(true, 1234);
    ASSERT_NE(cell->getState().getBarLabel(), nullptr);
    // The level is written with a thousands separator, which is why a four-digit level is used.
    EXPECT_EQ(cell->getState().getBarLabel()->getString(), "Lv.1,234");
    EXPECT_EQ(cell->getRebuyTimeLabel(), nullptr);
}

TEST_F(ShopItemTest, ObjectLevelLockedThenSoldOutKeepsItsLockOnceNoLongerSoldOut) {
    // The fixture's player is level 30, so unlock level 40 locks the cell, and an own limit of 1
    // lets a single owned object sell it out. The rows are changed before the cell is made so that
    // it starts out locked.
    addDataRows("UPDATE t_product_object SET own_limit = 1, unlock_level = 40 WHERE no = 5200101;");
    ShopItem* cell = make(5200101);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isLevelLocked());
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyData(520010100);
    ASSERT_NE(property, nullptr);
    // Owning 1 of 1 reaches the limit. Both states now hold, and sold out is the one shown.
    InvenObjectManager::getInstance()->addNum(520010100, 0, 1);
    cell->refresh();
    EXPECT_EQ(overlayMark(cell), "shop_itemstatemark_soldout.png");
    // Back to 0 owned. The level lock must have been kept beneath the sold-out state, or the cell
    // would look open although level 30 is still below 40.
    InvenObjectManager::getInstance()->addNum(520010100, 0, -1);
    cell->refresh();
    EXPECT_FALSE(cell->isSoldout());
    EXPECT_TRUE(cell->isLevelLocked());
    EXPECT_EQ(overlayMark(cell), "shop_itemstatemark_locked.png")
        << "a cell that cannot be bought looks locked";
}

TEST_F(ShopItemTest, RebuyCountdownRunsToZeroThenTheLevelRuleApplies) {
    PlayerUser::getInstance()->setLevel(5);
    // The rebuy time is stored under the package number from the reward info, not under the
    // product number. It is set before the cell is made, so the cell is rebuy-locked from the
    // start.
    InvenPackageManager::getInstance()->setRebuyEnableTime(
        DataDB::getInstance()->getProductData(kPackageLevel10)->getRewardInfo().no,
        static_cast<long>(Clock::now()) + 90);
    ShopItem* cell = make(kPackageLevel10);
    ASSERT_NE(cell, nullptr);
    // The cell has to be on the scene for the advanced frames to drive its countdown.
    scene->addChild(cell);
    EXPECT_TRUE(cell->isRebuyLocked());
    EXPECT_FALSE(cell->isLevelLocked()) << "the level rule waits for the rebuy time";
    EXPECT_FALSE(cell->isEnabled());
    ASSERT_NE(cell->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(cell->getRebuyTimeLabel()->getString(), remainText(90));
    TestDriver::advance(1.0f, 0.5f);
    EXPECT_EQ(cell->getRebuyTimeLabel()->getString(), remainText(89));
    // With the second already run this makes 90, exactly the stored time. The rebuy lock ends
    // there and the level rule takes over without a call to refresh.
    TestDriver::advance(89.0f, 0.5f);
    EXPECT_FALSE(cell->isRebuyLocked());
    EXPECT_TRUE(cell->isLevelLocked()) << "level 5 below unlock level 10";
    EXPECT_EQ(overlayMark(cell), "shop_itemstatemark_locked.png");
    EXPECT_FALSE(cell->isEnabled());
    // Level 12 passes unlock level 10; the refresh then drops the lock that remained after the
    // countdown.
    PlayerUser::getInstance()->setLevel(12);
    cell->refresh();
    EXPECT_EQ(overlayMark(cell), "");
    EXPECT_TRUE(cell->isEnabled());
}

TEST_F(ShopItemTest, CountdownAtZeroWithTheStoredTimeStillAheadKeepsTheLockAndCountsTheRest) {
    const int packageNo = DataDB::getInstance()->getProductData(kPackage)->getRewardInfo().no;
    InvenPackageManager::getInstance()->setRebuyEnableTime(packageNo, static_cast<long>(Clock::now()) + 90);
    ShopItem* cell = make(kPackage);
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    // The count runs a second ahead of the clock.
    Clock::setFixed(Clock::now() - 1);
    // With T as the starting time, the stored time is T+90 and the clock was put back to T-1.
    // After 90 seconds the count is at zero but the clock reads T+89, so the cell must stay locked
    // and count the one second left.
    TestDriver::advance(90.0f, 1.0f);
    EXPECT_TRUE(cell->isRebuyLocked());
    ASSERT_NE(cell->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(cell->getRebuyTimeLabel()->getString(), remainText(1));
    EXPECT_TRUE(cell->getState().isCounting());
    // The clock now reaches T+90 and the lock is released.
    TestDriver::advance(1.0f, 1.0f);
    EXPECT_FALSE(cell->isRebuyLocked());
    EXPECT_EQ(overlayMark(cell), "");
    EXPECT_TRUE(cell->isEnabled());
}

TEST_F(ShopItemTest, ACellTakenOffWithCleanupCountsAgainOnceRefreshedOnScreen) {
    const int packageNo = DataDB::getInstance()->getProductData(kPackage)->getRewardInfo().no;
    InvenPackageManager::getInstance()->setRebuyEnableTime(packageNo, static_cast<long>(Clock::now()) + 90);
    ShopItem* cell = make(kPackage);
    ASSERT_NE(cell, nullptr);
    // Taking the cell off the scene drops the parent's reference. Without this one the cell would
    // be destroyed before it is added again.
    cell->retain();
    scene->addChild(cell);
    TestDriver::advance(10.0f, 1.0f);
    ASSERT_NE(cell->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(cell->getRebuyTimeLabel()->getString(), remainText(80));
    // A list switched away removes its cells with cleanup, which stops their timers.
    cell->removeFromParentAndCleanup(true);
    scene->addChild(cell);
    // Being back on the scene does not restart the timers that cleanup stopped; the refresh does.
    // No time passes while the cell is off, so 80 seconds less the next 5 leaves 75.
    cell->refresh();
    TestDriver::advance(5.0f, 1.0f);
    ASSERT_NE(cell->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(cell->getRebuyTimeLabel()->getString(), remainText(75)) << "the countdown runs again";
    // Gives back the reference taken above; the scene still holds the cell.
    cell->release();
}

TEST_F(ShopItemTest, RebuyOverlayRebuiltAfterSoldOutCountsFromTheStoredTime) {
    ShopItem* cell = make(kItem);
    scene->addChild(cell);
    cell->setRebuyLocked(true, 100);
    // Sold out replaces the rebuy overlay and its time label goes with it, so for the next 30
    // seconds no label is there to count down.
    cell->setSoldout(true);
    EXPECT_EQ(cell->getRebuyTimeLabel(), nullptr);
    TestDriver::advance(30.0f, 1.0f);
    // The rebuilt label must show 100 - 30 = 70 seconds. Restarting from the 100 first given would
    // show that the hidden time was lost.
    cell->setSoldout(false);
    ASSERT_NE(cell->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(cell->getRebuyTimeLabel()->getString(), remainText(70));
    EXPECT_NEAR(cell->getRebuyRemainTime(), 70, 0.01);
}

TEST_F(ShopItemTest, PackageSoldOutByItsOwnLimitAndNeverWithLimitZero) {
    // The inventory counts packages by the package number in the reward info, so the product
    // number would not do here.
    const int ownLimited = DataDB::getInstance()->getProductData(kPackage)->getRewardInfo().no;
    ShopItem* limited = make(kPackage);  // own limit 1
    ShopItem* unlimited = make(150011);  // own limit 0
    ASSERT_NE(limited, nullptr);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_FALSE(limited->isSoldout());
    // Set before the package is added, so the refresh that follows finds both reasons at once and
    // has to choose sold out over the rebuy lock.
    InvenPackageManager::getInstance()->setRebuyEnableTime(ownLimited, static_cast<long>(Clock::now()) + 500);
    InvenPackageManager::getInstance()->addNum(ownLimited, 0, 1);  // observers refresh the cells
    EXPECT_TRUE(limited->isSoldout());
    EXPECT_FALSE(limited->isRebuyLocked()) << "the rebuy time is not looked at once sold out";
    EXPECT_FALSE(limited->isEnabled());
    const int other = DataDB::getInstance()->getProductData(150011)->getRewardInfo().no;
    // An own limit of 0 means no limit: five owned packages still leave the cell on sale.
    InvenPackageManager::getInstance()->addNum(other, 0, 5);
    EXPECT_FALSE(unlimited->isSoldout());
    EXPECT_TRUE(unlimited->isEnabled());
}

TEST_F(ShopItemTest, SoldCountAgainstTheOwnLimit) {
    // Unlock level 1 keeps the level lock out of the way, so any overlay seen below comes from the
    // sold-out state.
    addDataRows("UPDATE t_product_object SET own_limit = 3, unlock_level = 1 WHERE no = 5200101;");
    struct Case {
        int owned;
        const char* text;
        bool soldout;
    } cases[] = {{3, "구매: 3/3", true}, {2, "구매: 2/3", false}};
    for (const Case& c : cases) {
        // The count is set first and a new cell made for each case, so the text is the one the
        // cell builds at creation.
        InvenObjectManager::getInstance()->setNum(520010100, 0, c.owned);
        ShopItem* cell = make(5200101);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getSoldLabel(), nullptr);
        EXPECT_EQ(cell->getSoldLabel()->getString(), c.text);
        EXPECT_EQ(cell->isSoldout(), c.soldout);
        EXPECT_EQ(overlayMark(cell), c.soldout ? "shop_itemstatemark_soldout.png" : "");
        EXPECT_EQ(cell->getSoldLabel()->getAnchorPoint(), Vec2(1, 1));
        // The anchor is the label's top right corner, so longer counts grow to the left. The
        // corner lies at (322, 433) in the 340 by 535 cell.
        EXPECT_EQ(cell->getSoldLabel()->getPosition(), Vec2(340 - 18, 535 - 102));
    }
}

// The fixture's store is at level 2. Step 2 is therefore already owned and sold out, step 3 is the
// next to buy, and steps 4 and 5 are locked until the one before is bought.
TEST_F(ShopItemTest, ExpansionsByStepOfTheCurrentArea) {
    // Level 99 rules out the level lock, so a lock seen in the cases comes from the step alone.
    PlayerUser::getInstance()->setLevel(99);
    struct Case {
        int product;
        bool soldout, locked;
    } cases[] = {{60202, true, false}, {60203, false, false}, {60204, false, true}, {60205, false, true}};
    for (const Case& c : cases) {
        ShopItem* cell = make(c.product);
        ASSERT_NE(cell, nullptr) << c.product;
        EXPECT_EQ(cell->isSoldout(), c.soldout) << c.product;
        EXPECT_EQ(cell->isLevelLocked(), c.locked) << c.product << ": two steps ahead is locked at any level";
    }
    PlayerUser::getInstance()->setLevel(9);
    EXPECT_TRUE(make(60203)->isLevelLocked()) << "the next step keeps the level rule (unlock level 10)";
}

TEST_F(ShopItemTest, BadgesAreaMarksAndAwardStars) {
    struct Badge {
        int product;
        const char* frame;
    } badges[] = {{100009, "shop_itemmark_new.png"},
                  {100005, "shop_itemmark_hot.png"},
                  {140002, "shop_itemmark_event.png"},
                  {100002, "shop_itemmark_sale.png"},
                  {153001, nullptr},
                  {100001, nullptr}};
    for (const Badge& b : badges) {
        ShopItem* cell = make(b.product);
        ASSERT_NE(cell, nullptr) << b.product;
        // A null frame marks a product without a badge; there is nothing further to compare.
        if (!b.frame) {
            EXPECT_EQ(cell->getBadge(), nullptr) << b.product;
            continue;
        }
        ASSERT_NE(cell->getBadge(), nullptr) << b.product;
        EXPECT_EQ(cell->getBadge()->getName(), b.frame);
        EXPECT_EQ(cell->getBadge()->getPosition(), Vec2(61, 535 - 145));
    }
    addDataRows(
        "UPDATE t_product_object SET badge_type = 5 WHERE no = 5100101;"
        "UPDATE t_award SET total_step = 3 WHERE no = 1101;");
    // The award is registered before the cell is made, since the cell looks it up by number and
    // reports a missing one in a message box.
    AwardManager::getInstance()->setAward(11, Award::create(11, 2, 3, 0, 0));
    ShopItem* cook = make(5100101);
    ASSERT_NE(cook, nullptr);
    EXPECT_EQ(cook->getBadge()->getName(), "shop_itemmark_bonus.png");
    EXPECT_NE(cook->getChildByName("shop_itemmark_area_2.png"), nullptr);
    EXPECT_EQ(cook->getChildByName("shop_itemmark_area_2.png")->getPosition(), Vec2(72, 150));
    EXPECT_EQ(cook->getAwardNo(), 11);
    EXPECT_EQ(visibleStars(cook, false), 3);
    EXPECT_EQ(visibleStars(cook, true), 2);
    // Stars stand 46 apart starting at x 47, so index 3 is at 185.
    EXPECT_EQ(cook->getStar(3, false)->getPosition(), Vec2(47 + 46 * 3, 134));
    EXPECT_EQ(make(3100101)->getChildByName("shop_itemmark_area_1.png"), nullptr) << "marks for areas 2 to 6";
}

// No award is registered here for the cook's award number. The cell is still made and shows its
// four empty stars, with none filled.
TEST_F(ShopItemTest, MissingAwardShowsTheMessageBoxAndKeepsTheStars) {
    ShopItem* cook = make(5100101);
    ASSERT_NE(cook, nullptr);
    EXPECT_TRUE(TestDriver::journalContains("msgbox", "Cook Award Error|award no : 11"));
    EXPECT_EQ(visibleStars(cook, true), 0);
    EXPECT_EQ(visibleStars(cook, false), 4);
}

TEST_F(ShopItemTest, PackageInfoButtonShowsThePackagesRewardPicture) {
    PackageData* package = DataDB::getInstance()->getPackageData(1);
    ASSERT_NE(package, nullptr);
    // Puts a picture at the path the package record names, so the popup has a file to show.
    writeIcon(package->getRewardFullPath(), 400, 300, Color4B(40, 160, 90, 255));
    ShopItem* cell = make(kPackage);
    ASSERT_NE(cell, nullptr);
    Node* menu = nullptr;
    // The button sits one level down, in a menu found by its child "info" rather than by a name of
    // its own.
    for (Node* child : cell->getChildren())
        if (child->getChildByName("info")) menu = child;
    ASSERT_NE(menu, nullptr);
    auto* info = dynamic_cast<MenuItem*>(menu->getChildByName("info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getTag(), kPackage);
    EXPECT_EQ(info->getContentSize(), Size(120, 120));
    EXPECT_EQ(info->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(info->getPosition(), Vec2(cell->getContentSize().width, cell->getContentSize().height - 52));
    // Runs the button's callback directly, without a touch; the step after it lets the popup come
    // onto the running scene before it is searched for.
    info->activate();
    TestDriver::step();
    EXPECT_EQ(sounds(32), 1);
    EXPECT_NE(testsupport::findInRunningScene<RewardInfoPopupLayerPackage>(), nullptr);
}

TEST_F(ShopItemTest, FocusAddsOneBobbingArrowAndASecondFocusLogs) {
    ShopItem* cell = make(kItem);
    scene->addChild(cell);
    cell->focus();
    Sprite* arrow = cell->getFocusArrow();
    ASSERT_NE(arrow, nullptr);
    // The arrow starts 50 above the cell's centre, which is (170, 267.5).
    EXPECT_EQ(arrow->getPosition(), Vec2(170, 267.5f + 50));
    // Half a second takes the arrow up another 50, from 317.5 to 367.5. The tolerance allows for
    // the frame steps of the movement.
    TestDriver::advance(0.5f, 0.1f);
    EXPECT_NEAR(arrow->getPositionY(), 267.5f + 100, 0.5f);
    // The second call must log an assert and leave the first arrow in place, not add another.
    cell->focus();
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:focus"));
    EXPECT_EQ(cell->getFocusArrow(), arrow);
    cell->unfocus();
    EXPECT_EQ(cell->getFocusArrow(), nullptr);
    // The child is looked up too, since a cleared pointer alone would not show that the arrow left
    // the cell.
    EXPECT_EQ(cell->getChildByName("focus_arrow"), nullptr);
}

TEST_F(ShopItemTest, SixSortsByTheirColumnCostOrderNotPrice) {
    // 100007 costs 9000 gold with cost order 9; 100002 22 ruby with cost order 22; 100004 3 ruby, order 3.
    const int products[] = {100007, 100002, 100004, 100001};
    // The sorts take list entries, not cells: each cell is the first child of a plain node, and
    // that is where the order is read back from.
    std::vector<Node*> entries;
    for (int no : products) {
        Node* entry = Node::create();
        entry->addChild(make(no));
        entries.push_back(entry);
    }
    // Captures the list by reference, so each call reads the order left by the latest sort.
    auto order = [&entries] {
        std::vector<int> out;
        for (Node* e : entries) out.push_back(e->getChildren().front()->getTag());
        return out;
    };
    using V = std::vector<int>;
    struct Case {
        int sortType;
        V want;
    } cases[] = {
        {6, V{100004, 100001, 100007, 100002}},  // cost order 3, 5, 9, 22
        {5, V{100002, 100007, 100001, 100004}},
        {1, V{100007, 100004, 100002, 100001}},  // update order 16, 13, 11, 10
        {2, V{100001, 100002, 100004, 100007}},
    };
    for (const Case& c : cases) {
        // Each sort starts from the order the previous one left. The four products differ in both
        // columns, so the result does not depend on that start.
        ShopItem::sortBy(c.sortType, entries);
        EXPECT_EQ(order(), c.want) << c.sortType;
    }
    // Just the end of the list is checked for the level sorts, where 100004 has the highest unlock
    // level; the order of the others is left open.
    ShopItem::SortLevelHigh(entries);
    EXPECT_EQ(order().front(), 100004) << "unlock level 2 is the highest";
    ShopItem::SortLevelLow(entries);
    EXPECT_EQ(order().back(), 100004);
    const V before = order();
    ShopItem::sortBy(0, entries);
    EXPECT_EQ(order(), before) << "type 0 keeps the order";
}

}  // namespace

namespace {

// A row of cells as a shop list shows them: open, level-locked, sold out, rebuy-locked (a package),
// completed, and focused with a badge.
TEST_F(ShopItemTest, ScreenshotOfTheCellStates) {
    // Level 1 leaves 100006 locked by its level while 100001 stays open for comparison.
    PlayerUser::getInstance()->setLevel(1);
    InvenPackageManager::getInstance()->setRebuyEnableTime(1, static_cast<long>(Clock::now()) + 3 * 3600);
    const int products[] = {100001, 100006, 100002, 150001, 140001, 100009};
    std::vector<ShopItem*> cells;
    for (size_t i = 0; i < 6; ++i) {
        ShopItem* cell = make(products[i]);
        ASSERT_NE(cell, nullptr) << products[i];
        cell->setAnchorPoint(Vec2::ZERO);
        // A cell scaled to 0.9 is 306 wide, so a spacing of 315 leaves a gap of 9 between
        // neighbours.
        cell->setPosition(Vec2(20 + 315.0f * i, 300));
        cell->setScale(0.9f);
        scene->addChild(cell);
        cells.push_back(cell);
    }
    // Sold out and completed are set by hand, as the data alone does not put these two products in
    // those states; the locks of the second and fourth cells come from the level and the stored
    // rebuy time.
    cells[2]->setSoldout(true);
    cells[4]->setCompleted(true);
    cells[5]->focus();
    screenshot("shop_cells");
    // A point of the card clear of name, icon and price: the card, or the state table over it.
    auto probe = [](ShopItem* cell, float x, float y) {
        // Converting from the cell's own coordinates takes in its position and scale, so the same
        // x and y hit the same spot of each card.
        return TestDriver::pixelAt(cell->convertToWorldSpace(Vec2(x, y)));
    };
    const Color4B open = probe(cells[0], 30, 300), locked = probe(cells[1], 30, 300),
                  soldout = probe(cells[2], 30, 300), done = probe(cells[4], 30, 300);
    EXPECT_NE(open, locked) << "the overlay covers the card";
    EXPECT_EQ(locked, soldout) << "one state table for the card states";
    EXPECT_EQ(locked, done);
    EXPECT_EQ(probe(cells[5], 30, 300), open);
    // The level bar at 132 on the locked cell, not on the open one.
    Node* bar = cells[1]->getStateOverlay()->getChildren().back();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), Vec2(170, 132));
    // Probed at x 30, near the bar's left end, where the locked cell must differ from the open
    // one.
    EXPECT_NE(probe(cells[1], 170 - 140, 132), probe(cells[0], 170 - 140, 132));
    ASSERT_NE(cells[3]->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(cells[3]->getRebuyTimeLabel()->getString(), remainText(3 * 3600));
}

}  // namespace
