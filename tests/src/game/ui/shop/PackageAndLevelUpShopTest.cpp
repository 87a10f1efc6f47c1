// The package and level-up shop: its pages by flag, level and edition, paging with the arrows, the
// new mark, the keep-time bars, the buy confirmation and decision, the product-buy reply and the
// store branch against the loopback server, closing, and the page overlays of the package cells.
#include <gtest/gtest.h>

#include "PackageShopFixture.h"
#include "engine/text/Label.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/PackageAndLevelUpShopItem.h"
#include "game/ui/shop/PackageAndLevelUpShopLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using host::PurchaseOutcome;
using host::ScriptedHost;
using testsupport::findInRunningScene;

namespace {

// 150001 (package 1, 50 ruby, own limit 1) and 150011 (package 11, 30 ruby, limit 1) at level 0;
// 154001 (package 7, real money, levels 1 to 50) at level 5; 154002 (package 8, 45 ruby, levels 15
// to 50) at level 15; levels 5 and 15 keep their offers 172,800 s.
const char* kSecondPackage = "INSERT INTO t_shop_package_n_levelup VALUES (0, 0, 2, 0, 15, 150011, 0);";

// Opens the package and level-up shop with chosen flags, level and level-up time, then checks its
// pages, the buying paths and the ways it closes. Most cases call the window's callbacks directly;
// a few use real taps to prove that touches arrive. A purchase runs in a fixed order:
// menuItemCallback selects the page's product, buyCheckYesCallback acts on that selection, and
// settle runs frames until the server's reply has been handled. Held units, rebuy times, ruby,
// edition and player level live in shared singletons, so cases set or clear them before they open
// the window.
class PackageAndLevelUpShopTest : public PackageShopFixture {
protected:
    PackageAndLevelUpShopLayer* open(bool packages, bool levelUps, int level, long levelUpTime) {
        PackageAndLevelUpShopLayer* window =
            PackageAndLevelUpShopLayer::create(packages, levelUps, level, levelUpTime);
        // A fatal assertion cannot be used in a function that returns a value, so a null window is
        // reported here, kept off the scene and returned to the caller.
        EXPECT_NE(window, nullptr);
        if (window) scene->addChild(window);
        TestDriver::step();
        return window;
    }
    // Lists the product numbers in page order, so one comparison checks both which pages exist and
    // how they are sorted.
    static std::vector<int> pages(PackageAndLevelUpShopLayer* window) {
        std::vector<int> out;
        for (int i = 0; i < window->getPageCount(); ++i) out.push_back(window->getPage(i)->getProductNo());
        return out;
    }
    // Returns the index of the visible page, -1 when none is visible and -2 when several are. A
    // match with an expected index thus also proves that no second page shows.
    static int shownPage(PackageAndLevelUpShopLayer* window) {
        int shown = -1, count = 0;
        for (int i = 0; i < window->getPageCount(); ++i)
            if (window->getPage(i)->isVisible()) {
                shown = i;
                ++count;
            }
        return count == 0 ? -1 : count == 1 ? shown : -2;
    }
};

TEST_F(PackageAndLevelUpShopTest, PagesFollowTheFlagsAndTheLevelsKeepTime) {
    struct Case {
        bool packages, levelUps;
        int level;
        std::vector<int> pages;
    } cases[] = {
        {true, true, 5, {150001, 154001}}, {true, false, 5, {150001}},
        {false, true, 5, {154001}},        {false, false, 5, {}},
        {true, true, 7, {150001}},  // no keep-time record: no level-up offers
        {false, true, 15, {154002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packages << c.levelUps << " level " << c.level);
        // Passing the current time as the level-up time puts the offers at the very start of their
        // keep time.
        PackageAndLevelUpShopLayer* window = open(c.packages, c.levelUps, c.level, now());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(pages(window), c.pages);
        // The window opens on page 0, or shows no page at all when the list is empty.
        EXPECT_EQ(shownPage(window), c.pages.empty() ? -1 : 0);
        EXPECT_FALSE(window->getPrevArrow()->isVisible());
        EXPECT_EQ(window->getNextArrow()->isVisible(), c.pages.size() >= 2);
        EXPECT_TRUE(window->getCloseButton()->isVisible());
        for (int i = 0; i < window->getPageCount(); ++i) {
            EXPECT_EQ(window->getPage(i)->getTag(), c.pages[static_cast<size_t>(i)]);
            EXPECT_EQ(window->getPage(i)->getPosition(), Vec2(1254 / 2.0f, 964 / 2.0f));
        }
        window->removeFromParent();
    }
}

TEST_F(PackageAndLevelUpShopTest, WindowLayout) {
    PackageAndLevelUpShopLayer* window = open(true, true, 5, now());
    EXPECT_EQ(window->getBackground()->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(window->getBackground()->getOpacity(), 192);
    Node* box = window->getContainer();
    EXPECT_EQ(box->getContentSize(), Size(1254, 964));
    // The box is centred on a 1920 by 1080 screen, at 960 and 540.
    EXPECT_EQ(box->getBoundingBox().getMidX(), 960);
    EXPECT_EQ(box->getBoundingBox().getMidY(), 540);
    EXPECT_EQ(window->getCloseButton()->getPosition(), Vec2(1254, 964));
    EXPECT_EQ(window->getCloseButton()->getAnchorPoint(), Vec2(1, 1));
    // Both arrows stand 8 outside the box at half its height, 964 / 2 = 482. The previous arrow's
    // right edge is at -8, the next arrow's left edge at 1254 + 8 = 1262.
    EXPECT_EQ(window->getPrevArrow()->getPosition(), Vec2(-8, 482));
    EXPECT_EQ(window->getPrevArrow()->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(window->getNextArrow()->getPosition(), Vec2(1262, 482));
    EXPECT_EQ(window->getNextArrow()->getAnchorPoint(), Vec2(0, 0.5f));
}

TEST_F(PackageAndLevelUpShopTest, PagingToTheEnds) {
    // The extra row goes in before the window opens and gives three pages, so there is a middle
    // page on which both arrows show.
    addDataRows(kSecondPackage);
    PackageAndLevelUpShopLayer* window = open(true, true, 5, now());
    ASSERT_EQ(pages(window), (std::vector<int>{150001, 150011, 154001}));
    struct Step {
        bool next;
        int page;
        bool prevShown, nextShown;
    } steps[] = {
        {true, 1, true, true}, {true, 2, true, false}, {false, 1, true, true}, {false, 0, false, true}};
    int turns = 0;
    for (const Step& s : steps) {
        s.next ? window->menuNextCallback(nullptr) : window->menuPrevCallback(nullptr);
        ++turns;
        EXPECT_EQ(window->getCurrentPage(), s.page);
        EXPECT_EQ(shownPage(window), s.page);
        EXPECT_EQ(window->getPrevArrow()->isVisible(), s.prevShown) << s.page;
        EXPECT_EQ(window->getNextArrow()->isVisible(), s.nextShown) << s.page;
        // The sound count runs on through the loop, so it is compared with the turns made so far:
        // each page turn plays sound 32 once.
        EXPECT_EQ(sounds(32), turns);
    }
    // A tap on the shown arrow turns the page on screen.
    TestDriver::tap(centreOf(window->getNextArrow()));
    // The steps above ended on page 0, so one tap on next leads to page 1.
    EXPECT_EQ(window->getCurrentPage(), 1);
}

TEST_F(PackageAndLevelUpShopTest, EditionFilterOfThePages) {
    struct Case {
        edition::Type edition;
        int playerLevel;
        std::vector<int> pages;
    } cases[] = {
        {edition::Korea, 10, {150001, 154002}},  {edition::KoreaFree, 10, {150001, 154002}},
        {edition::Japan, 10, {150001}},          {edition::Global, 10, {150001}},
        {edition::Global, 15, {150001, 154002}}, {edition::Japan, 50, {150001, 154002}},
        {edition::Global, 51, {150001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " level " << c.playerLevel);
        edition::set(c.edition);
        PlayerUser::getInstance()->setLevel(c.playerLevel);
        // The level passed here stays 15, so the same offer is up for selection each time and only
        // the edition and the player's own level decide whether it shows.
        PackageAndLevelUpShopLayer* window = open(true, true, 15, now());
        EXPECT_EQ(pages(window), c.pages);
        window->removeFromParent();
    }
}

TEST_F(PackageAndLevelUpShopTest, OpeningClearsTheNewMarkOnce) {
    PackageAndLevelUpShopManager* offers = PackageAndLevelUpShopManager::getInstance();
    offers->setNewMarkWithSave(true);
    ASSERT_TRUE(offers->isNewMark());
    // Both flags are off, so the window has no pages; the mark is cleared by the opening alone.
    PackageAndLevelUpShopLayer* window = open(false, false, 0, 0);
    EXPECT_FALSE(offers->isNewMark());
    // Sets the mark again while the window is open. Pressing next, here with no page to turn to,
    // must leave it set.
    offers->setNewMark(true);
    window->menuNextCallback(nullptr);
    EXPECT_TRUE(offers->isNewMark()) << "only at the opening";
}

TEST_F(PackageAndLevelUpShopTest, KeepTimeBarOfTheLevelUpOffers) {
    struct Case {
        long levelUpTime;
        int shown;  // seconds
        bool counting;
    } cases[] = {
        {now() - 100, 172700, true},
        {0, 0, false},                   // level-up time 0
        {now() - 172800 - 5, 0, false},  // an end already past
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelUpTime);
        PackageAndLevelUpShopLayer* window = open(true, true, 5, c.levelUpTime);
        ASSERT_EQ(window->getPageCount(), 2);
        EXPECT_EQ(window->getPage(0)->getRemainTimeBar(), nullptr) << "a package has no bar";
        PackageAndLevelUpShopItem* offer = window->getPage(1);
        Sprite* bar = offer->getRemainTimeBar();
        ASSERT_NE(bar, nullptr);
        const Size cell = offer->getContentSize();
        // The bar is anchored at the middle of its right edge, so it ends 88 left of the cell's
        // right side and lies 297 below its top.
        EXPECT_EQ(bar->getPosition(), Vec2(cell.width - 88, cell.height - 297));
        EXPECT_EQ(bar->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(bar->getScale(), 1.5f);
        ASSERT_NE(offer->getRemainTimeLabel(), nullptr);
        EXPECT_EQ(offer->getRemainTimeLabel()->getString(), remainText(c.shown));
        // Slightly more than a second, so that the one-second countdown fires once: 172,700
        // becomes 172,699, and a bar already at 0 stays there.
        TestDriver::advance(1.05f);
        EXPECT_EQ(offer->getRemainTimeLabel()->getString(), remainText(c.counting ? c.shown - 1 : 0));
        EXPECT_TRUE(offer->isEnabled()) << "still buyable";
        window->removeFromParent();
    }
}

TEST_F(PackageAndLevelUpShopTest, KeepTimeCountsToZeroAndTheOfferStays) {
    // Places the end of the keep time 2 seconds ahead.
    PackageAndLevelUpShopLayer* window = open(false, true, 5, now() - 172800 + 2);
    PackageAndLevelUpShopItem* offer = window->getPage(0);
    EXPECT_EQ(offer->getRemainTimeLabel()->getString(), remainText(2));
    // Three seconds against a rest of two: the last one runs at 0 and must not take the count
    // below it.
    for (int i = 0; i < 3; ++i) TestDriver::advance(1.0f);
    EXPECT_EQ(offer->getRemainTime(), 0);
    EXPECT_EQ(offer->getRemainTimeLabel()->getString(), remainText(0));
    EXPECT_TRUE(offer->isVisible());
    EXPECT_TRUE(offer->isEnabled());
}

TEST_F(PackageAndLevelUpShopTest, TapOpensRow5201WithoutSound) {
    PackageAndLevelUpShopLayer* window = open(true, true, 5, now());
    TestDriver::tap(centreOf(window->getPage(0)));
    EXPECT_EQ(window->getSelectedProductNo(), 150001);
    auto* box = findInRunningScene<BasePopupLayer>();
    ASSERT_NE(box, nullptr);
    // The expected text is built from the popup row with the product's name filled in, so it
    // checks the row used and the name together.
    EXPECT_EQ(box->getMsgLabel()->getString(), fmtChecked(DataDB::getInstance()->getPopupData(5201)->getMsg(),
                                                          std::string("농장 시작 패키지")));
    EXPECT_EQ(sounds(32), 0);
    EXPECT_TRUE(onScene(window));
}

TEST_F(PackageAndLevelUpShopTest, ConfirmedBuyByPrice) {
    struct Case {
        int page;  // 0: 150001 for 50 ruby; 1: 154001 for real money
        int ruby;
        bool lack;
        const char* pid;
        bool productBuy;
    } cases[] = {
        {0, 49, true, nullptr, false},
        {0, 50, false, nullptr, true},
        {1, 0, false, "kr.shopgame.package_growth", false},
    };
    // The store answers with a cancel, so the real-money case ends at the purchase call and
    // delivers nothing.
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Cancel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        PackageAndLevelUpShopLayer* window = open(true, true, 5, now());
        TestDriver::clearJournal();
        ScriptedHost::clearCalls();
        PlayerUser::getInstance()->setRuby(c.ruby);
        // The request log is not reset between cases, so its size is taken before the buy and
        // subtracted afterwards.
        const size_t before = bodies("13_product_buy.php").size();
        // Selects the product first, since the yes callback buys whatever was selected last.
        // Calling both directly skips the taps on the page and on the box.
        window->menuItemCallback(window->getPage(c.page));
        window->buyCheckYesCallback(nullptr);
        settle();
        EXPECT_EQ(popupsShown(23), c.lack ? 1 : 0) << "the ruby-lack box";
        EXPECT_EQ(purchases(), c.pid ? std::vector<std::string>{c.pid} : std::vector<std::string>{});
        const auto sent = bodies("13_product_buy.php");
        // Must be a fatal check, because sent.back() below needs at least one request.
        ASSERT_EQ(sent.size() - before, c.productBuy ? 1u : 0u);
        if (c.productBuy) {
            EXPECT_EQ(sent.back()["product"].asInt(), 150001);
            EXPECT_EQ(sent.back()["count"].asInt(), 1);
            EXPECT_EQ(sent.back()["obj_no"].asInt(), 0);
        }
        // Sound 32 belongs to a confirmed buy that goes ahead, by ruby or through the store; the
        // lack box comes without it.
        EXPECT_EQ(sounds(32), c.lack ? 0 : 1);
        window->removeFromParent();
    }
}

TEST_F(PackageAndLevelUpShopTest, ProductBuyReply) {
    struct Case {
        const char* result;
        long enableIn;  // seconds from now, 0 for no "enable_time"
        bool bought;
        const char* mark;  // the bought page's overlay afterwards
    } cases[] = {
        {"0", 3600, true, "shop_itemstatemark_locked.png"},
        {"0", 0, true, "shop_itemstatemark_soldout.png"},  // own limit 1 reached, no rebuy time
        {"7", 3600, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A unit left from the case before would reach the own limit of 1 and open the page
        // already sold out.
        InvenPackageManager::getInstance()->clear();
        PlayerUser::getInstance()->setRuby(100);
        PackageAndLevelUpShopLayer* window = open(true, true, 5, now());
        TestDriver::clearJournal();
        ScriptedHost::clearCalls();
        Json::Value reply(Json::objectValue);
        reply["result"] = c.result;
        // The reply carries an absolute time as text, not a duration; leaving the key out means
        // that no rebuy lock is set.
        if (c.enableIn > 0) reply["enable_time"] = std::to_string(now() + c.enableIn);
        answer(reply);
        window->menuItemCallback(window->getPage(0));
        window->buyCheckYesCallback(nullptr);
        settle();
        PackageAndLevelUpShopItem* page = window->getPage(0);
        // 100 ruby less the price of 50 leaves 50; a refused buy keeps the full 100.
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), c.bought ? 50 : 100);
        EXPECT_EQ(held(1), c.bought ? 1 : 0);
        EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(1),
                  c.bought && c.enableIn > 0 ? now() + c.enableIn : 0);
        EXPECT_EQ(retentions() > 0, c.bought);
        EXPECT_EQ(sounds(37), c.bought ? 1 : 0);
        EXPECT_EQ(popupsShown(5104), c.bought ? 1 : 0);
        EXPECT_EQ(failShown(7), c.bought ? 0 : 1);
        EXPECT_EQ(overlayMark(page), c.mark);
        EXPECT_EQ(page->isEnabled(), !c.bought);
        if (c.bought && c.enableIn > 0) {
            ASSERT_NE(page->getRebuyTimeLabel(), nullptr);
            EXPECT_EQ(page->getRebuyTimeLabel()->getString(), remainText(static_cast<int>(c.enableIn)));
        }
        EXPECT_TRUE(onScene(window)) << "the window stays";
        window->removeFromParent();
    }
}

TEST_F(PackageAndLevelUpShopTest, StoreBranchDeliversThePackage) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.9");
    Json::Value reply(Json::objectValue);
    // No "result" is set here, so the fixture's default "0" stays in the reply and the charge
    // counts as accepted.
    reply["enable_time"] = std::to_string(now() + 600);
    answer(reply);
    PackageAndLevelUpShopLayer* window = open(false, true, 5, now());
    window->menuItemCallback(window->getPage(0));
    window->buyCheckYesCallback(nullptr);
    settle();
    const auto charged = bodies("18_charge_inapp.php");
    ASSERT_EQ(charged.size(), 1u);
    EXPECT_EQ(charged[0]["charge_no"].asInt(), 11);
    EXPECT_EQ(charged[0]["order_no"].asString(), "GPA.9");
    EXPECT_EQ(charged[0]["payment_data"].asString(), "sign-GPA.9");
    // The product 154001 delivers package 7, so the unit and the rebuy time are looked up under 7
    // and not under the product number.
    EXPECT_EQ(held(7), 1);
    EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(7), now() + 600);
    EXPECT_TRUE(ScriptedHost::owned().empty()) << "consumed";
    EXPECT_EQ(popupsShown(5104), 1);
    EXPECT_EQ(popupsShown(5102), 1);
    // The ruby purchase plays sound 37 on delivery; the store branch does not, and shows box 5102
    // besides 5104.
    EXPECT_EQ(sounds(37), 0);
    EXPECT_TRUE(window->getPage(0)->isRebuyLocked());
    EXPECT_TRUE(onScene(window));
}

TEST_F(PackageAndLevelUpShopTest, ClosingByButtonKeyAndAnUntakenTouch) {
    PackageAndLevelUpShopLayer* window = open(true, false, 0, 0);
    // A key other than back must leave the window open.
    window->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
    EXPECT_TRUE(onScene(window));
    window->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_FALSE(onScene(window));
    window = open(true, false, 0, 0);
    TestDriver::tap(centreOf(window->getCloseButton()));
    EXPECT_FALSE(onScene(window));
    // A locked page takes no touch, so the touch ends on the window.
    InvenPackageManager::getInstance()->setRebuyEnableTime(1, now() + 60);
    window = open(true, false, 0, 0);
    ASSERT_FALSE(window->getPage(0)->isEnabled());
    TestDriver::tap(centreOf(window->getPage(0)));
    EXPECT_FALSE(onScene(window));
    EXPECT_EQ(findInRunningScene<BasePopupLayer>(), nullptr);
    // Counts cannot be negative, so a sum of 0 proves that neither sound was played.
    EXPECT_EQ(sounds(55) + sounds(32), 0);
}

// The page overlays follow their flags: the rebuy lock shows over a sold-out page, the sold-out
// overlay once the lock ends, and a count that reaches 0 early goes on with the rest.
TEST_F(PackageAndLevelUpShopTest, PageOverlaysFollowTheFlags) {
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    // One unit reaches the own limit of 1, so together with the rebuy time below the page has two
    // reasons to be blocked when it opens.
    packages->addNum(1, 0, 1);
    packages->setRebuyEnableTime(1, now() + 2);
    PackageAndLevelUpShopLayer* window = open(true, false, 0, 0);
    PackageAndLevelUpShopItem* page = window->getPage(0);
    EXPECT_TRUE(page->isSoldout());
    EXPECT_TRUE(page->isRebuyLocked());
    EXPECT_EQ(overlayMark(page), "shop_itemstatemark_locked.png");
    Node* overlay = page->getStateOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getContentSize(), page->getContentSize());
    Node* mark = overlay->getChildByName("shop_itemstatemark_locked.png");
    EXPECT_EQ(mark->getScale(), 2.0f);
    EXPECT_EQ(mark->getPosition(), Vec2(page->getContentSize().width / 2, page->getContentSize().height / 2));
    Node* bar = page->getRebuyTimeLabel()->getParent();
    EXPECT_EQ(bar->getPosition(), Vec2(page->getContentSize().width / 2, 190));
    EXPECT_EQ(bar->getScale(), 1.5f);
    // The clock stands still while the count runs: at 0 the stored time is still ahead.
    Clock::setFixed(Clock::now());
    // A step of 2 seconds uses up the whole count while the stored end is still 2 seconds ahead.
    // The page checks the clock, stays locked and starts again from 2.
    page->rebuyRemainTimeStep(2.0f);
    EXPECT_TRUE(page->isRebuyLocked());
    EXPECT_EQ(page->getRebuyTimeLabel()->getString(), remainText(2)) << "the rest counts on";
    // Now the clock has reached the stored end, so the next count to 0 lifts the lock and uncovers
    // the sold-out mark.
    Clock::setFixed(Clock::now() + 2);
    page->rebuyRemainTimeStep(2.0f);
    EXPECT_FALSE(page->isRebuyLocked());
    EXPECT_EQ(overlayMark(page), "shop_itemstatemark_soldout.png") << "still sold out";
    EXPECT_FALSE(page->isEnabled());
    // A level lock shows once nothing else is set.
    packages->clear();
    PlayerUser::getInstance()->setLevel(1);
    addDataRows("UPDATE t_product_package SET unlock_level = 5 WHERE no = 150001;");
    window->removeFromParent();
    window = open(true, false, 0, 0);
    page = window->getPage(0);
    EXPECT_EQ(overlayMark(page), "shop_itemstatemark_locked.png");
    // The level lock uses the same mark as the rebuy lock, so the picture alone cannot tell which
    // one is active; the flag does.
    EXPECT_TRUE(page->isLevelLocked());
    EXPECT_FALSE(page->isEnabled());
}

TEST_F(PackageAndLevelUpShopTest, OwnLimitZeroNeverSellsOut) {
    addDataRows("UPDATE t_product_package SET own_limit = 0 WHERE no = 150001;");
    // Five units would be far over a limit of 1, but an own limit of 0 means no limit.
    InvenPackageManager::getInstance()->addNum(1, 0, 5);
    PackageAndLevelUpShopLayer* window = open(true, false, 0, 0);
    EXPECT_FALSE(window->getPage(0)->isSoldout());
    EXPECT_TRUE(window->getPage(0)->isEnabled());
}

// The window on its rebuy-locked page, the level-up offer with its keep time behind the next arrow.
TEST_F(PackageAndLevelUpShopTest, ScreenshotOfARebuyLockedPage) {
    InvenPackageManager::getInstance()->setRebuyEnableTime(1, now() + 5400);
    PackageAndLevelUpShopLayer* window = open(true, true, 5, now() - 3600);
    PackageAndLevelUpShopItem* page = window->getPage(0);
    ASSERT_TRUE(page->isRebuyLocked());
    screenshot("package_and_levelup_shop");
    const Size cell = page->getContentSize();
    // Turns a point of the page into world coordinates and reads the pixel drawn there.
    auto at = [page](float x, float y) { return TestDriver::pixelAt(page->convertToWorldSpace(Vec2(x, y))); };
    // The warning table covers the page: a corner of the page differs from the same picture unlocked.
    const Color4B lockedCorner = at(20, cell.height - 20);
    // The pixel on screen equals the arrow's own pixel only if nothing drawn later changes it, so
    // the locked page's overlay must not reach over the arrow.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(window->getNextArrow())),
              TestDriver::nodePixelAt(window->getNextArrow(), centreOf(window->getNextArrow())));
    EXPECT_FALSE(window->getPrevArrow()->isVisible());
    Node* bar = page->getRebuyTimeLabel()->getParent();
    EXPECT_EQ(TestDriver::pixelAt(centreOf(bar) + Vec2(-140, 0)),
              TestDriver::nodePixelAt(bar, centreOf(bar) + Vec2(-140, 0)))
        << "the countdown bar is on top";
    // A rebuy time of 0 lifts the lock. The refresh applies it to the page and the step draws a
    // new frame; without both, the corner would be read from the old picture.
    InvenPackageManager::getInstance()->setRebuyEnableTime(1, 0);
    page->refresh();
    TestDriver::step();
    EXPECT_NE(at(20, cell.height - 20), lockedCorner);
}

}  // namespace
