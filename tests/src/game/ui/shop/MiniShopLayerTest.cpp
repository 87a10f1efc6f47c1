// The mini shop: the product of an object kind by object and by product, the buy limits in order,
// the product selection window's flags, and the product-buy reply into storage with its boxes.
#include <gtest/gtest.h>

#include "PackageShopFixture.h"
#include "common/DownDic.h"
#include "engine/text/Label.h"
#include "game/manager/InvenObjectManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/MiniShopLayer.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// Object 510010200 (property 510010100): products 5100101 (listed, level 1, 400 gold). Object
// 510020100: 5100201 (listed, level 8) and 5100202 (not listed). 2100101 unlocks at 15; 3100101 has
// an own limit of 1.
class MiniShopLayerTest : public PackageShopFixture {
protected:
    // Resolves a text key through DownDic, so expected messages follow the loaded dictionary and a
    // change of wording does not break the tests.
    static std::string text(const char* key) { return DownDic::getInstance()->get(key); }
    MiniShopLayer* shown(MiniShopLayer* window) { return show(window); }
};

// The window stores whichever number it was opened from. Object 510010200 stays as given, while
// product 5100101 yields its property number 510010100. Product 5100202 has no listing, so the
// window moves to 5100201 under the same property 510020100.
TEST_F(MiniShopLayerTest, ByObjectAndByProduct) {
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda without captures converts to. It delays
        // creation until the case's own turn, so no window exists before the loop reaches it.
        MiniShopLayer* (*make)();
        int object, product;
    } cases[] = {
        {"by object", [] { return MiniShopLayer::createByObject(510010200); }, 510010200, 5100101},
        {"by product", [] { return MiniShopLayer::createByProduct(5100101); }, 510010100, 5100101},
        {"by an unlisted product: the lowest listed", [] { return MiniShopLayer::createByProduct(5100202); },
         510020100, 5100201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniShopLayer* window = shown(c.make());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getObjectNo(), c.object);
        EXPECT_EQ(window->getProductNo(), c.product);
        ASSERT_NE(window->getCell(), nullptr);
        EXPECT_EQ(window->getCell()->getProductNo(), c.product);
        const Rect r = window->getTableRect();
        // The cell is centred across the table rect and sits 449 above its bottom edge.
        EXPECT_EQ(window->getCell()->getPosition(), Vec2(r.getMidX(), r.origin.y + 449));
        EXPECT_EQ(window->getCell()->getParent(), window) << "a picture, not a button";
        EXPECT_EQ(window->getBuyButton()->getPosition(), Vec2(r.getMidX(), r.origin.y + 92));
        // The message shares the button's exact point. The two must therefore exclude each other:
        // a visible button goes with an empty message.
        EXPECT_EQ(window->getMessageLabel()->getPosition(), Vec2(r.getMidX(), r.origin.y + 92));
        EXPECT_EQ(window->getTitleLabel()->getString(), text("minishop_title"));
        window->removeFromParent();
    }
}

TEST_F(MiniShopLayerTest, NoListedProductShowsTheCard) {
    // 5100202 has no listing to begin with, so removing the row of 5100201 leaves object 510020100
    // with nothing to sell. The product number then falls to 0 and a card takes the place of the
    // cell.
    addDataRows("DELETE FROM t_shop_area WHERE product_no = 5100201;");
    MiniShopLayer* window = shown(MiniShopLayer::createByObject(510020100));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getProductNo(), 0);
    EXPECT_EQ(window->getCell(), nullptr);
    Sprite* card = window->getCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition(),
              Vec2(window->getTableRect().getMidX(), window->getTableRect().origin.y + 449));
    // The order of the card's children matters here: the name label is read from index 0 and the
    // node scaled to 1.5 from index 1.
    auto* name = dynamic_cast<Label*>(card->getChildren().at(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), DataDB::getInstance()->getObjectPropertyData(510020100)->getName());
    // Measured in the card's own space: centred, 51 below its top edge.
    EXPECT_EQ(name->getPosition(),
              Vec2(card->getContentSize().width / 2, card->getContentSize().height - 51));
    EXPECT_EQ(card->getChildren().at(1)->getScale(), 1.5f);
    EXPECT_EQ(window->getMessageLabel()->getString(), text("minishop_buylimit_no_product"));
    EXPECT_FALSE(window->getBuyButton()->isVisible());
}

TEST_F(MiniShopLayerTest, APropertyWithoutObjectRowsGivesNothing) {
    // Copies a complete row so that every other column stays valid, then renumbers the copy. The
    // insert must run first, because the update finds the copy as the row with the highest rowid.
    addDataRows(
        "INSERT INTO t_product_object SELECT * FROM t_product_object WHERE no = 5100101;"
        "UPDATE t_product_object SET no = 5199901, reward_no = 519990100 "
        "WHERE rowid = (SELECT max(rowid) FROM t_product_object);");
    // Creation fails with a null window and also leaves an assert entry naming initByProduct in
    // the journal.
    EXPECT_EQ(MiniShopLayer::createByProduct(5199901), nullptr);
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:initByProduct"));
    EXPECT_EQ(MiniShopLayer::createByObject(999999999), nullptr);
}

// The checks run in the order on sale, own limit, level, and the first that fails supplies the
// message. The cell's level lock is separate from that choice, so it can be set while the message
// names another limit.
TEST_F(MiniShopLayerTest, BuyLimitsInOrder) {
    struct Case {
        const char* name;
        const char* sql;
        int object, playerLevel;
        const char* message;  // nullptr: the buy button
        bool levelLocked;     // the cell, by its own level rule or the window's
    } cases[] = {
        {"buyable", "", 510010200, 30, nullptr, false},
        {"not on sale before the rest",
         "UPDATE t_product_object SET is_purchase = 0, own_limit = 1, unlock_level = 99 WHERE no = 5100101;",
         510010200, 30, "minishop_buylimit_no_product", true},
        {"own limit before the level", "", 310010100, 1, "minishop_buylimit_only_mytown", true},
        {"level equal passes", "", 210010100, 15, nullptr, false},
        {"one level below", "", 210010100, 14, "minishop_buylimit_under_level", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.sql) addDataRows(c.sql);
        // Set before the window is created, so that its limits are worked out for this level.
        PlayerUser::getInstance()->setLevel(c.playerLevel);
        MiniShopLayer* window = shown(MiniShopLayer::createByObject(c.object));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getBuyButton()->isVisible(), c.message == nullptr);
        EXPECT_EQ(window->getMessageLabel()->getString(), c.message ? text(c.message) : "");
        EXPECT_EQ(window->getCell()->isLevelLocked(), c.levelLocked);
        window->removeFromParent();
    }
}

TEST_F(MiniShopLayerTest, BuyButtonOpensTheSelectionWindowWithItsFlags) {
    MiniShopLayer* window = shown(MiniShopLayer::createByObject(510010200));
    // A real tap at the button's centre, so the button's touch handling is covered along with the
    // callback.
    TestDriver::tap(centreOf(window->getBuyButton()));
    EXPECT_EQ(sounds(32), 1);
    auto* select = findInRunningScene<ProductSelectLayer>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getProductNo(), 5100101);
    EXPECT_TRUE(select->isBuyEnabled());
    EXPECT_TRUE(select->isConfirmObjectBuy());
    EXPECT_FALSE(select->isCheckAreaLimits());
    EXPECT_TRUE(onScene(window)) << "under the selection window";
}

TEST_F(MiniShopLayerTest, APackageProductLogsAndOpensNothing) {
    // Changes the type before the window is created, so the window is built on the altered row.
    addDataRows("UPDATE t_product_object SET type = 15 WHERE no = 5100101;");
    MiniShopLayer* window = shown(MiniShopLayer::createByObject(510010200));
    ASSERT_NE(window, nullptr);
    // Called directly with a null sender, so the callback must work without one. The click sound
    // 32 still plays once although no window opens.
    window->buyCallback(nullptr);
    EXPECT_TRUE(TestDriver::journalContains("assert", "function:buyCallback"));
    EXPECT_EQ(findInRunningScene<ProductSelectLayer>(), nullptr);
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(MiniShopLayerTest, ReplyGrantsIntoStorageWithTheChosenObject) {
    struct Case {
        edition::Type edition;
        const char* result;
        bool bought;
    } cases[] = {{edition::Korea, "0", true}, {edition::Korea, "5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        edition::set(c.edition);
        // Storage and gold are reset each turn. A purchase at 400 then gives exactly one object
        // and 1000 - 400 = 600 gold, and a refusal gives none and 1000.
        InvenObjectManager::getInstance()->clear();
        PlayerUser::getInstance()->setGold(1000);
        MiniShopLayer* window = shown(MiniShopLayer::createByObject(510010200));
        // Drops what earlier steps recorded, including the opening of this window. The second turn
        // expects no sound 37 although the first one played it.
        TestDriver::clearJournal();
        host::ScriptedHost::clearCalls();
        Json::Value reply(Json::objectValue);
        reply["result"] = c.result;
        reply["obj_time"] = "0";
        // Set up before the call below, which sends the request this reply answers.
        answer(reply);
        // Skips the selection window and hands over its result directly: the product and the
        // chosen object, which is 510010200 and not the property number 510010100.
        window->productSelectItemCallback(5100101, 510010200);
        settle();
        const auto sent = bodies("13_product_buy.php");
        // Must stop the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()["obj_no"].asInt(), 510010200);
        EXPECT_EQ(sent.back()["count"].asInt(), 1);
        TestDriver::advance(0.5f);
        EXPECT_EQ(InvenObjectManager::getInstance()->getNum(510010200, 0), c.bought ? 1 : 0);
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), c.bought ? 600 : 1000);
        EXPECT_EQ(sounds(37), c.bought ? 1 : 0);
        EXPECT_EQ(popupsShown(5104), 0) << "not a package";
        EXPECT_EQ(retentions() > 0, c.bought);
        EXPECT_EQ(onScene(window), !c.bought) << "closes after a buy";
        if (c.bought) {
            auto* box = findInRunningScene<BasePopupLayer>();
            ASSERT_NE(box, nullptr) << "the box stays";
            EXPECT_EQ(box->getMsgLabel()->getString(),
                      fmtChecked(DataDB::getInstance()->getPopupData(5106)->getMsg(),
                                 DataDB::getInstance()->getProductData(5100101)->getName()));
            box->removeFromParent();
        } else {
            // Only a refused buy leaves the window on the scene. After a successful one it has
            // already closed and must not be removed again.
            window->removeFromParent();
        }
    }
}

TEST_F(MiniShopLayerTest, APackageRewardShowsRow5104ExceptInTheGlobalEdition) {
    for (edition::Type e : {edition::Korea, edition::Global}) {
        SCOPED_TRACE(e);
        edition::set(e);
        // Emptied each turn, so that held(1) is 1 in both editions and does not add up.
        InvenPackageManager::getInstance()->clear();
        MiniShopLayer* window = shown(MiniShopLayer::createByObject(510010200));
        TestDriver::clearJournal();
        Json::Value reply(Json::objectValue);
        // Sent as text and read back below as a number. The reply has no result field, and the
        // package is still granted.
        reply["enable_time"] = std::to_string(now() + 60);
        answer(reply);
        PlayerUser::getInstance()->setRuby(100);
        // Buys 150001 through a window opened for another object, so the grant follows the product
        // that was sent and not the one on display.
        window->sendDataProductBuy(150001, 0);
        settle();
        EXPECT_EQ(held(1), 1);
        EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(1), now() + 60);
        // The edition changes the popup alone; the package and its rebuy time are stored in both.
        EXPECT_EQ(popupsShown(5104), e == edition::Global ? 0 : 1);
    }
}

TEST_F(MiniShopLayerTest, ScreenshotsBuyableAndLevelLocked) {
    struct Case {
        const char* file;
        int level;
    } cases[] = {{"mini_shop", 30}, {"mini_shop_level_locked", 14}};
    // Filled by the buyable case and compared in the locked one, so the buyable case must stay
    // first.
    Color4B buyableCorner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PlayerUser::getInstance()->setLevel(c.level);
        MiniShopLayer* window = shown(MiniShopLayer::createByObject(210010100));
        screenshot(c.file);
        ShopItem* cell = window->getCell();
        // A point in the cell's own space, converted because the pixel is read from the whole
        // screen.
        const Vec2 corner = cell->convertToWorldSpace(Vec2(30, 300));
        // Product 2100101 unlocks at 15, so level 30 takes this branch and 14 the other.
        if (c.level >= 15) {
            buyableCorner = TestDriver::pixelAt(corner);
            // Compares the screen with the button's own pixel at its centre; something drawn over
            // the button would make them differ.
            EXPECT_EQ(TestDriver::pixelAt(centreOf(window->getBuyButton())),
                      TestDriver::nodePixelAt(window->getBuyButton(), centreOf(window->getBuyButton())));
            EXPECT_EQ(cell->getStateOverlay(), nullptr);
        } else {
            ASSERT_NE(cell->getStateOverlay(), nullptr);
            EXPECT_NE(TestDriver::pixelAt(corner), buyableCorner) << "the lock covers the card";
            EXPECT_FALSE(window->getBuyButton()->isVisible());
            EXPECT_EQ(window->getMessageLabel()->getString(), text("minishop_buylimit_under_level"));
        }
        window->removeFromParent();
    }
}

}  // namespace
