// The package shops: both windows with their table and banner, the edition filter, the list's
// selection rule, locked cells and their information button, the buy reply's refresh and the cell
// overlays.
#include <gtest/gtest.h>

#include "PackageShopFixture.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "game/ui/shop/PackageShopItem.h"
#include "game/ui/shop/PackageShopLayerJpInapp.h"
#include "game/ui/shop/PackageShopLayerNormal.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// The normal table lists 150001 (package 1, 50 ruby, limit 1), 151001 (package 3, 80 ruby, limit 1)
// and 152001 (package 4, real money, unlock 1 to 40); the in-app table 150012.
class PackageShopLayerTest : public PackageShopFixture {
protected:
    // The window type is a template argument so that the caller gets its own class back and not
    // just the common base.
    template <class W>
    W* open() {
        W* window = W::create();
        return show(window);
    }
    // The numbers come out in cell order, so comparing them checks the sorting as well as the
    // choice of products.
    static std::vector<int> products(PackageShopLayer* window) {
        std::vector<int> out;
        for (int i = 0; i < window->getItemCount(); ++i) out.push_back(window->getItem(i)->getProductNo());
        return out;
    }
    // The selection rule counts highlighted rows. A simulated selection leaves its highlight on,
    // and it has to be taken off by hand as the end of a real touch would do.
    static void release(ui::ListView* list) {
        for (ui::Widget* row : list->getItems()) row->setHighlighted(false);
    }
};

TEST_F(PackageShopLayerTest, BothWindowsTheirTableAndBanner) {
    struct Case {
        const char* name;
        // Both windows are made through one plain function pointer. The lambdas capture nothing,
        // which is what lets them convert to it, and each casts its window to the common base.
        PackageShopLayer* (*make)();
        std::vector<int> products;
        const char* banner;
    } cases[] = {
        {"normal",
         [] { return static_cast<PackageShopLayer*>(PackageShopLayerNormal::create()); },
         {150001, 151001, 152001},
         "popupshop_image/packageshop_banner.png"},
        {"jp in-app",
         [] { return static_cast<PackageShopLayer*>(PackageShopLayerJpInapp::create()); },
         {150012},
         "popupshop_image/packageshop_banner_jpinapp.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackageShopLayer* window = show(c.make());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(products(window), c.products);
        const Rect r = window->getTableRect();
        ASSERT_NE(window->getBanner(), nullptr);
        EXPECT_EQ(window->getBanner()->getPosition(), Vec2(r.getMidX(), r.getMaxY() - 197));
        EXPECT_NE(window->getBanner()->getTexture(), nullptr);
        // A second banner is built from the expected path and its size compared, which ties the
        // window's banner to the right picture without reading a file name from it.
        EXPECT_EQ(packageShopBanner(c.banner)->getContentSize(), window->getBanner()->getContentSize());
        ui::ListView* list = window->getListView();
        // The list leaves 30 free on either side of the table, and its height of 581 is exactly
        // that of one cell.
        EXPECT_EQ(list->getContentSize(), Size(r.size.width - 60, 581));
        // The list is placed by its lower left corner, so half its width is taken off the middle
        // to centre it.
        EXPECT_EQ(list->getPosition(), Vec2(r.getMidX() - (r.size.width - 60) / 2, r.origin.y + 52));
        EXPECT_EQ(list->getItemsMargin(), 8);
        EXPECT_EQ(list->getDirection(), ui::ScrollView::Direction::HORIZONTAL);
        PackageShopItem* cell = window->getItem(0);
        // The cell and its information button both carry the product number as their tag, so
        // either can be traced to its product.
        EXPECT_EQ(cell->getTag(), c.products[0]);
        ASSERT_NE(cell->getInfoButton(), nullptr);
        // With the anchor at the right middle, the button's right edge lies on the cell's right
        // edge, 52 below the top.
        EXPECT_EQ(cell->getInfoButton()->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(cell->getInfoButton()->getPosition(),
                  Vec2(cell->getContentSize().width, cell->getContentSize().height - 52));
        EXPECT_EQ(cell->getInfoButton()->getTag(), c.products[0]);
        window->removeFromParent();
    }
    EXPECT_EQ(packageShopBanner("popupshop_image/none.png"), nullptr) << "a missing banner is left out";
    EXPECT_EQ(PackageShopItem::GetSize(), Size(396, 581));
}

TEST_F(PackageShopLayerTest, EditionFilter) {
    struct Case {
        edition::Type edition;
        int level;
        std::vector<int> products;
    } cases[] = {
        {edition::Korea, 45, {150001, 151001, 152001}},
        {edition::KoreaFree, 45, {150001, 151001, 152001}},
        {edition::Global, 45, {150001, 151001}},
        {edition::Japan, 40, {150001, 151001, 152001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition and the level are set before the window is made, because its list is filled
        // from them.
        edition::set(c.edition);
        PlayerUser::getInstance()->setLevel(c.level);
        PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
        EXPECT_EQ(products(window), c.products);
        window->removeFromParent();
    }
}

TEST_F(PackageShopLayerTest, ASelectionEndOpensTheBoxOnlyWithOneRowHighlighted) {
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    ui::ListView* list = window->getListView();
    // The index is set by hand and the event is called directly, so the rule is tested apart from
    // real touches. The index alone must not be enough: with no highlighted row nothing opens.
    list->setCurSelectedIndex(1);
    window->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(boxesShown(), 0) << "no row highlighted";
    list->getItem(0)->setHighlighted(true);
    list->getItem(1)->setHighlighted(true);
    window->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(boxesShown(), 0) << "two rows highlighted";
    // Row 1 stays highlighted, matching the selected index. The start event that follows is
    // therefore ignored for its type and not for the highlights.
    list->getItem(0)->setHighlighted(false);
    window->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_START);
    EXPECT_EQ(boxesShown(), 0) << "the start of a selection";
    window->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    // The highlights come off as soon as the accepted event has run.
    release(list);
    EXPECT_EQ(boxesShown(), 1);
    EXPECT_EQ(window->getSelectedProductNo(), 151001);
    // The count covers the whole test, so the refused events made no selection sound.
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(PackageShopLayerTest, ALockedCellIgnoresTapsAndItsInformationStillOpens) {
    // The package is added before the window opens, so the cell is built as sold out: 1 held
    // against a limit of 1.
    InvenPackageManager::getInstance()->addNum(1, 0, 1);  // 150001 sold out
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    PackageShopItem* cell = window->getItem(0);
    ASSERT_TRUE(cell->isSoldout());
    EXPECT_FALSE(cell->isEnabled());
    ui::ListView* list = window->getListView();
    // One highlighted row and a matching index would be a valid selection, so only the cell's own
    // lock can keep the box from opening.
    list->getItem(0)->setHighlighted(true);
    list->setCurSelectedIndex(0);
    window->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    release(list);
    EXPECT_EQ(boxesShown(), 0);
    EXPECT_TRUE(onScene(window));
    // The information button is an item of its own and does not follow the cell's disabled state.
    cell->getInfoButton()->activate();
    auto* contents = findInRunningScene<RewardInfoPopupLayerPackage>();
    EXPECT_NE(contents, nullptr) << "the package's contents";
}

TEST_F(PackageShopLayerTest, BuyWithAFutureEnableTimeLocksThatCellAtOnce) {
    // The product costs 80, so 200 ruby become 120 after the buy.
    PlayerUser::getInstance()->setRuby(200);
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    Json::Value reply(Json::objectValue);
    // The time travels as text, in seconds on the device clock, and lies 90 seconds ahead.
    reply["enable_time"] = std::to_string(now() + 90);
    answer(reply);
    window->listItemCallback(window->getItem(1));
    window->buyCheckYesCallback(nullptr);
    settle();
    ASSERT_EQ(bodies("13_product_buy.php").size(), 1u);
    EXPECT_EQ(bodies("13_product_buy.php")[0]["product"].asInt(), 151001);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 120);
    EXPECT_EQ(held(3), 1);
    EXPECT_EQ(popupsShown(5104), 1);
    EXPECT_EQ(sounds(37), 1);
    // Only the bought cell changes. Package 3 is now both at its limit and under a rebuy lock, and
    // the lock's mark is the one shown; the label starts at the full 90 seconds.
    PackageShopItem* bought = window->getItem(1);
    EXPECT_TRUE(bought->isRebuyLocked());
    EXPECT_EQ(overlayMark(bought), "shop_itemstatemark_locked.png");
    ASSERT_NE(bought->getRebuyTimeLabel(), nullptr);
    EXPECT_EQ(bought->getRebuyTimeLabel()->getString(), remainText(90));
    EXPECT_EQ(overlayMark(window->getItem(0)), "") << "other cells keep their states";
    EXPECT_TRUE(window->getItem(0)->isEnabled());
    EXPECT_TRUE(onScene(window));
    // The count runs to the stored time; the package's own limit of 1 is reached, so the sold-out
    // overlay shows and the cell stays shut.
    for (int i = 0; i < 91; ++i) TestDriver::advance(1.0f, 1.0f);
    // The loop's 91 steps of one second end one second past the 90-second lock, so the change does
    // not hang on the exact boundary.
    EXPECT_FALSE(bought->isRebuyLocked());
    EXPECT_EQ(overlayMark(bought), "shop_itemstatemark_soldout.png");
    EXPECT_FALSE(bought->isEnabled());
}

TEST_F(PackageShopLayerTest, CellOverlaysFollowTheFlags) {
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    packages->addNum(1, 0, 1);
    // Package 1 gets both reasons to be shut before the window opens, sold out and a lock ending
    // one second later. That makes the order between the two marks visible.
    packages->setRebuyEnableTime(1, now() + 1);
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    PackageShopItem* cell = window->getItem(0);
    EXPECT_EQ(overlayMark(cell), "shop_itemstatemark_locked.png") << "the rebuy lock over sold out";
    Node* overlay = cell->getStateOverlay();
    // The overlay's first child is the table that darkens the cell, so the order in which the
    // overlay's children are added matters here.
    Node* table = overlay->getChildren().at(0);
    EXPECT_EQ(table->getPosition(),
              Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
    // The time label sits inside a bar, and it is the bar that is placed on the cell, centred and
    // 132 above its foot.
    EXPECT_EQ(cell->getRebuyTimeLabel()->getParent()->getPosition(),
              Vec2(cell->getContentSize().width / 2, 132));
    EXPECT_EQ(overlay->getChildByName("shop_itemstatemark_locked.png")->getScale(), 1.0f);
    // Two steps of one second carry the clock beyond the stored time, which lies one second ahead.
    TestDriver::advance(1.0f, 1.0f);
    TestDriver::advance(1.0f, 1.0f);
    EXPECT_FALSE(cell->isRebuyLocked());
    EXPECT_EQ(overlayMark(cell), "shop_itemstatemark_soldout.png") << "sold out once the lock ends";
    // The end of the lock must not open the cell by itself, because the limit is still reached.
    EXPECT_FALSE(cell->isEnabled());
}

TEST_F(PackageShopLayerTest, OwnLimitZeroNeverSoldOut) {
    addDataRows("UPDATE t_product_package SET own_limit = 0 WHERE no = 150001;");
    // Nine held against a limit of 0 would count as reached in a plain comparison, so 0 has to be
    // handled apart as no limit at all.
    InvenPackageManager::getInstance()->addNum(1, 0, 9);
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    EXPECT_FALSE(window->getItem(0)->isSoldout());
    EXPECT_TRUE(window->getItem(0)->isEnabled());
}

TEST_F(PackageShopLayerTest, ClosesOnTheFramesButtonAndTheBackKey) {
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    // The window reacts when the back key is released. The 0.3 seconds that follow let the closing
    // finish before the scene is checked.
    window->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    TestDriver::advance(0.3f);
    EXPECT_FALSE(onScene(window));
    // The first window is gone by now, so the close button is tried on a fresh one.
    window = open<PackageShopLayerNormal>();
    window->getCloseItem()->activate();
    TestDriver::advance(0.3f);
    EXPECT_FALSE(onScene(window));
    // Nothing clears the journal between the two closings, so the single sound 55 is the total for
    // both.
    EXPECT_EQ(sounds(55), 1);
}

TEST_F(PackageShopLayerTest, Screenshot) {
    // The game loads the sheet of the information button's frame at its start.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
    // Level 30 lies inside the 1 to 40 range of the third product.
    PlayerUser::getInstance()->setLevel(30);
    // Package 3 belongs to the second product, so cell 1 opens locked with two hours left while
    // cell 0 stays open. That gives one cell of each state to compare.
    InvenPackageManager::getInstance()->setRebuyEnableTime(3, now() + 7200);
    PackageShopLayerNormal* window = open<PackageShopLayerNormal>();
    screenshot("package_shop");
    Sprite* banner = window->getBanner();
    // The point lies 500 to the left of the banner's centre. The screen and the banner drawn alone
    // have to agree there.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(banner) + Vec2(-500, 0)),
              TestDriver::nodePixelAt(banner, centreOf(banner) + Vec2(-500, 0)));
    // From here on the name hides the fixture's open function, so further windows could not be
    // opened by that name in this test.
    PackageShopItem* open = window->getItem(0);
    PackageShopItem* locked = window->getItem(1);
    // The lambda takes a point in the cell's own coordinates, so the same spot can be read on two
    // cells standing side by side.
    auto at = [](PackageShopItem* cell, float x, float y) {
        return TestDriver::pixelAt(cell->convertToWorldSpace(Vec2(x, y)));
    };
    EXPECT_EQ(at(open, 30, 300), TestDriver::nodePixelAt(open, open->convertToWorldSpace(Vec2(30, 300))));
    EXPECT_NE(at(locked, 30, 300), at(open, 30, 300)) << "the state table covers the locked cell";
    // The information buttons draw their frame, not a placeholder; the open cell's on top.
    SpriteFrame* infoFrame = SpriteFrameCache::getInstance()->getSpriteFrameByName("shop_iteminfo.png");
    ASSERT_NE(infoFrame, nullptr);
    for (PackageShopItem* cell : {open, locked}) {
        // The frame's sprite is the first child of the button's normal image. The cast gives null
        // if something other than a sprite stands there, and the assertion stops the test before
        // it is used.
        auto* picture = dynamic_cast<Sprite*>(
            static_cast<MenuItemSprite*>(cell->getInfoButton())->getNormalImage()->getChildren().at(0));
        ASSERT_NE(picture, nullptr);
        // Frames cut from one sheet share its texture, so an equal texture shows that the picture
        // came from the loaded sheet.
        EXPECT_EQ(picture->getTexture(), infoFrame->getTexture());
        if (cell == open) {
            EXPECT_EQ(TestDriver::pixelAt(centreOf(picture)),
                      TestDriver::nodePixelAt(picture, centreOf(picture)));
        }
    }
    // The bar is reached through the label it holds. It is read on the locked cell, the one with a
    // running rebuy time.
    Node* bar = locked->getRebuyTimeLabel()->getParent();
    EXPECT_EQ(TestDriver::pixelAt(centreOf(bar) + Vec2(-90, 0)),
              TestDriver::nodePixelAt(bar, centreOf(bar) + Vec2(-90, 0)));
}

}  // namespace
