// Screenshots of the area shop at 1920 x 1080 on the packaged sheets, of both area types, on a
// sub-tab with a level-locked, a sold-out and a badged cell and the focus arrow. Probes look at the
// selected main tab, an overlay's mark and a price bar.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/AreaShopSubTabLayer.h"
#include "game/ui/shop/AreaShopTabLayer.h"
#include "src/game/ui/popup/PopupTestSupport.h"

using namespace engine;

namespace {

// Four items listed under a sub-tab of each area type's second main tab (10102 and 12103): an open
// one, a level-locked one (level 99), a hot one and one marked sold out by the test.
const char* kRows = R"SQL(
INSERT INTO t_shop_area_category VALUES (10102, 'farm test', 101, 1, 1, 1, 0, 1),
                                        (12103, 'store test', 121, 3, 1, 1, 0, 2);
INSERT INTO t_product_item VALUES
    (109201, 'open', 10, 0, 1, 0, 0, 2, 0, 300, 10, 1001, 1, 1, 0, '', '', '', '', 'item_icon/item_1001.png', 0, '', 1, 1),
    (109202, 'locked', 10, 0, 1, 0, 0, 4, 0, 9, 10, 1002, 1, 99, 0, '', '', '', '', 'item_icon/item_1002.png', 0, '', 2, 2),
    (109203, 'hot', 10, 0, 1, 0, 0, 2, 0, 800, 10, 1003, 1, 1, 0, '', '', '', '', 'item_icon/item_1003.png', 2, '', 3, 3),
    (109204, 'sold', 10, 0, 1, 0, 0, 2, 0, 50, 10, 5002, 1, 1, 0, '', '', '', '', 'item_icon/item_5002.png', 0, '', 4, 4);
INSERT INTO t_shop_area VALUES
    (101, 10102, 1, 0, 10, 109201, 0, 1), (101, 10102, 2, 0, 10, 109202, 0, 1),
    (101, 10102, 3, 0, 10, 109203, 0, 1), (101, 10102, 4, 0, 10, 109204, 0, 1),
    (121, 12103, 1, 0, 10, 109201, 0, 2), (121, 12103, 2, 0, 10, 109202, 0, 2),
    (121, 12103, 3, 0, 10, 109203, 0, 2), (121, 12103, 4, 0, 10, 109204, 0, 2);
)SQL";

class AreaShopScreenshotTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        addDataRows(kRows);
        // The data reload leaves the fixture's store with its old rows: it stays undrawn under the
        // full-screen window.
        store->setVisible(false);
        ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
        ShopSortManager::getInstance()->setType(0);
        PlayerUser::getInstance()->setGold(5000);
        PlayerUser::getInstance()->setRuby(20);
    }
    void TearDown() override {
        if (shop) {
            shop->removeFromParent();
            shop->release();
        }
        ShopFixture::TearDown();
    }
    ShopItem* cellOf(AreaShopSubTabLayer* list, int productNo) const {
        ui::Layout* entry = list->getItemLayout(productNo);
        return entry ? dynamic_cast<ShopItem*>(ShopListFrame::cellOf(entry)) : nullptr;
    }
    // The window of the area type on its test sub-tab, 109204 sold out and 109203 focused.
    AreaShopSubTabLayer* show(int areaType, int subTab) {
        shop = AreaShop::create(&owner, areaType);
        if (!shop) return nullptr;
        shop->retain();
        scene->addChild(shop);
        shop->focusCategory(subTab);
        TestDriver::step();
        AreaShopSubTabLayer* list = shop->getCurrentTabLayer()->getSelectedTabLayer();
        if (ShopItem* sold = cellOf(list, 109204)) sold->setSoldout(true);
        shop->focusProduct(109203);
        return list;
    }
    void probe(AreaShopSubTabLayer* list, int selectedTab) {
        ASSERT_NE(list, nullptr);
        // The selected main tab draws its "_p" frame on top; the first tab its plain one.
        auto* tab = dynamic_cast<MenuItemToggle*>(shop->getCurrentTabItem());
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTag(), 1);
        EXPECT_EQ(static_cast<AreaShopTabLayer*>(shop->getTabLayers().at(1))->getCategoryNo(), selectedTab);
        popuptest::expectOnTop(tab->getSelectedItem(), "the selected main tab");
        auto* first = dynamic_cast<MenuItemToggle*>(shop->getTabMenu()->getChildren().at(0));
        // Near the left edge, clear of the tab's number.
        auto edge = [](Node* item) {
            return TestDriver::pixelAt(item->convertToWorldSpace(Vec2(8, item->getContentSize().height / 2)));
        };
        const Color4B selectedPixel = edge(tab);
        const Color4B plainPixel = edge(first);
        EXPECT_NE(selectedPixel, plainPixel) << "selected and plain tabs look different";
        // The level lock's and the sold-out overlays with their marks over the cards.
        for (int no : {109202, 109204}) {
            ShopItem* cell = cellOf(list, no);
            ASSERT_NE(cell, nullptr) << no;
            Node* overlay = cell->getStateOverlay();
            ASSERT_NE(overlay, nullptr) << no;
            const char* mark =
                no == 109202 ? "shop_itemstatemark_locked.png" : "shop_itemstatemark_soldout.png";
            popuptest::expectOnTop(overlay->getChildByName(mark), mark);
        }
        // The open cell's price bar shows; the badge and the focus arrow of the hot cell.
        ShopItem* open = cellOf(list, 109201);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->getStateOverlay(), nullptr);
        popuptest::expectOnTop(open->getChildByName("price"), "the price bar", 0.5f, 0.5f);
        ShopItem* hot = cellOf(list, 109203);
        ASSERT_NE(hot, nullptr);
        ASSERT_NE(hot->getBadge(), nullptr);
        popuptest::expectOnTop(hot->getBadge(), "the hot badge");
        ASSERT_NE(hot->getFocusArrow(), nullptr);
        popuptest::expectOnTop(hot->getFocusArrow(), "the focus arrow");
    }
    AreaShop* shop = nullptr;
};

TEST_F(AreaShopScreenshotTest, TheFarmShop) {
    AreaShopSubTabLayer* list = show(1, 10102);
    screenshot("area_shop_farm");
    probe(list, 101);
}

TEST_F(AreaShopScreenshotTest, TheStoreShop) {
    AreaShopSubTabLayer* list = show(2, 12103);
    screenshot("area_shop_store");
    probe(list, 121);
}

TEST_F(AreaShopScreenshotTest, TheFarmShopCashTabShowsThePurificationLine) {
    shop = AreaShop::create(&owner, 1);
    ASSERT_NE(shop, nullptr);
    shop->retain();
    scene->addChild(shop);
    shop->focusCategory(18101);
    TestDriver::step();
    AreaShopSubTabLayer* list = shop->getCurrentTabLayer()->getSelectedTabLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCategory2No(), 18101);
    screenshot("area_shop_farm_cash");
    // The line of the farm's other tabs, not a keep-stand count.
    Label* info = list->getFrame().getInfoLabel();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), std::string(DownDic::getInstance()->get("mnginfo_purify")) + " : " +
                                     commifyStr(store->getPurify()));
    popuptest::expectTextShows(info, "the information line");
}

}  // namespace
