// The shop base's buy flow over a small test window: the cell tap and the confirmed buy routed by
// product type, the package confirmation, the product-buy and background-buy replies against the
// loopback game server, and the store purchase delivery with the scripted host's store.
#include <gtest/gtest.h>

#include <map>

#include "ShopFixture.h"
#include "base/util/StringUtil.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/popup/AreaExpandPopupLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PurchaseCheckLayerJp.h"
#include "game/ui/shop/CashShopLayer.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/ShopBuy.h"
#include "network/requests/InappRequests.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using host::PurchaseOutcome;
using host::ScriptedHost;
using testsupport::findInRunningScene;

namespace {

// Added products: 159001 a package for 1000 gold (package 1); 109001 an item that gives 100,000
// experience; 50031 a ruby product whose store row 3 delivers 50001. The sample data's 50021 is a
// ruby product of the store row 12 in hundredths of a dollar.
const char* kExtraRows = R"SQL(
INSERT INTO t_product_package VALUES
    (159001, 'gold package', 15, 0, 1, 0, 0, 2, 0, 1000, 15, 21, 1, 1, 0, '', '', '', '',
     'package_icon/package_01.png', 0, '', 90, 1000, 999);
INSERT INTO t_product_item VALUES
    (109001, 'experience book', 10, 0, 1, 0, 0, 4, 0, 1, 1, 0, 100000, 1, 0, '', '', '', '',
     'item_icon/item_1001.png', 0, '', 91, 1);
INSERT INTO t_product_iap VALUES
    (50031, 'ruby by row 3', 5, 0, 1, 0, 0, 13, 3, 3300, 4, 0, 999, 1, 0, '', '', '', '',
     'shop_icon/ruby_01.png', 0, '', 92, 3300);
)SQL";

class ShopTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        addDataRows(kExtraRows);
        // Every script answered with the result, times and extra keys the case sets (result 0 else).
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = "0";
            for (const auto& kv : reply_.getMemberNames()) reply[kv] = reply_[kv];
            if (reply_.isMember("result") && reply_["result"].isNull()) reply.removeMember("result");
            scripts.push_back(script);
            return reply;
        });
        shop = openShop();
    }
    void answer(const Json::Value& reply) { reply_ = reply; }
    static Json::Value with(const char* key, const Json::Value& value) {
        Json::Value v(Json::objectValue);
        v[key] = value;
        return v;
    }
    int sent() const { return static_cast<int>(server->received().size()) - mark; }
    // Counts requests from here on.
    void markSent() { mark = static_cast<int>(server->received().size()); }
    std::vector<Json::Value> bodiesSince(const std::string& script) const {
        std::vector<Json::Value> out;
        const auto received = server->received();
        for (size_t i = static_cast<size_t>(mark); i < received.size(); ++i)
            if (received[i].path.size() >= script.size() &&
                received[i].path.compare(received[i].path.size() - script.size(), script.size(), script) == 0)
                out.push_back(received[i].body);
        return out;
    }

    TestShop* shop = nullptr;
    int mark = 0;
    Json::Value reply_{Json::objectValue};
    std::vector<std::string> scripts;
};

TEST_F(ShopTest, BuildsTheBodyAndTheCloseButton) {
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->getChildByName("body"), nullptr);
    Node* menu = shop->getChildren().back();
    MenuItem* close = menu ? dynamic_cast<MenuItem*>(menu->getChildByName("btn_close")) : nullptr;
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(close->getPosition(),
              Vec2(shop->getContentSize().width - 8, shop->getContentSize().height - 8));
    EXPECT_EQ(shop->getDelegate(), &owner);
}

TEST_F(ShopTest, EnteringTheSceneAgainClearsTheSelection) {
    shop->menuItemCallback(cellOf(shop, 150001));
    ASSERT_EQ(shop->getSelectedProductNo(), 150001);
    shop->retain();
    shop->removeFromParent();
    scene->addChild(shop);
    shop->release();
    EXPECT_EQ(shop->getSelectedProductNo(), 0);
}

TEST_F(ShopTest, CellTapRoutingByProductType) {
    PlayerUser::getInstance()->setLevel(2);
    struct Case {
        int product;
        int select;      // the selection window's buy-enabled flag, or -1 for no window
        int packageBox;  // row 5201 boxes shown
        int offerWalls;
    };
    const Case cases[] = {
        {30001, 1, 0, 0},   {50001, 1, 0, 0},   {60203, 0, 0, 0},   {5100101, 1, 0, 0}, {5100201, 0, 0, 0},
        {100001, 1, 0, 0},  {100006, 0, 0, 0},  {110001, 0, 0, 0},  {120002, 0, 0, 0},  {140001, 1, 0, 0},
        {150001, -1, 1, 0}, {153001, -1, 0, 0}, {160001, -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        TestDriver::clearJournal();
        SeamLog::getInstance()->clear();
        ScriptedHost::clearCalls();
        ShopItem* cell = cellOf(shop, c.product);
        ASSERT_NE(cell, nullptr);
        shop->menuItemCallback(cell);
        TestDriver::step();
        EXPECT_EQ(sounds(32), 1);
        // The selection window opens on the running scene with the shop's three flags.
        int windows = 0;
        for (Node* child : scene->getChildren()) {
            auto* window = dynamic_cast<ProductSelectLayer*>(child);
            if (!window) continue;
            ++windows;
            EXPECT_EQ(window->getProductNo(), c.product);
            EXPECT_EQ(window->isBuyEnabled(), c.select == 1);
            EXPECT_FALSE(window->isConfirmObjectBuy());
            EXPECT_TRUE(window->isCheckAreaLimits());
        }
        EXPECT_EQ(windows, c.select < 0 ? 0 : 1);
        for (Node* child : std::vector<Node*>(scene->getChildren().begin(), scene->getChildren().end()))
            if (dynamic_cast<ProductSelectLayer*>(child)) child->removeFromParent();
        // The confirmation is a Yes/No box with row 5201's title.
        int boxes = 0;
        for (Node* child : scene->getChildren()) {
            auto* box = dynamic_cast<BasePopupLayer*>(child);
            if (!box) continue;
            boxes += box->getTitleLabel() && box->getTitleLabel()->getString() ==
                                                 DataDB::getInstance()->getPopupData(5201)->getTitle();
            box->removeFromParent();
        }
        EXPECT_EQ(boxes, c.packageBox);
        EXPECT_EQ(hostCalls(host::classes::kIgaw, "showOfferWall").size(), static_cast<size_t>(c.offerWalls));
        cell->removeFromParent();
    }
    // The enabled package's box names it and holds the selection; the disabled one changed nothing.
    EXPECT_EQ(shop->getSelectedProductNo(), 150001);
}

TEST_F(ShopTest, PackageBoxMessageIsRow5201WithTheName) {
    ShopItem* cell = cellOf(shop, 150001);
    ASSERT_TRUE(cell->isEnabled());
    cell->activate();
    auto* box = findInRunningScene<BasePopupLayer>();
    ASSERT_NE(box, nullptr);
    PopupData* row = DataDB::getInstance()->getPopupData(5201);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(box->getMsgLabel()->getString(), fmtChecked(row->getMsg(), std::string("농장 시작 패키지")));
}

TEST_F(ShopTest, ConfirmedBuyRoutingByProductType) {
    PlayerUser::getInstance()->setGold(0);
    PlayerUser::getInstance()->setRuby(0);
    struct Case {
        int product, objectNo;
        const char* pid;     // the store purchase started
        const char* script;  // the request sent
        bool handedOver, asserted;
    };
    const Case cases[] = {
        {30001, -1, "kr.shopgame.gold_01", nullptr, false, false},
        {50001, -1, "kr.shopgame.ruby_01", nullptr, false, false},
        {60203, -1, nullptr, "13_product_buy.php", false, false},
        {100001, -1, nullptr, "13_product_buy.php", false, false},
        {5100101, 510010200, nullptr, nullptr, true, false},
        {110001, -1, nullptr, "13_bgimg_buy.php", false, false},
        {120002, -1, nullptr, nullptr, false, true},
        {140001, -1, nullptr, nullptr, false, true},
    };
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Cancel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        TestDriver::clearJournal();
        ScriptedHost::clearCalls();
        owner.calls.clear();
        markSent();
        if (!onScene(shop)) shop = openShop();
        shop->productSelectItemCallback(c.product, c.objectNo);
        EXPECT_EQ(shop->getSelectedProductNo(), c.product);
        EXPECT_EQ(purchases(), c.pid ? std::vector<std::string>{c.pid} : std::vector<std::string>{});
        EXPECT_EQ(sounds(32), 0) << "no sound on this road";
        settle();
        if (c.script) {
            ASSERT_EQ(bodiesSince(c.script).size(), 1u);
            const Json::Value body = bodiesSince(c.script)[0];
            EXPECT_EQ(body["user_id"].asString(), "player-1");
            EXPECT_EQ(body["session"].asString(), "sess-1");
            EXPECT_EQ(body["product"].asInt(), c.product);
            if (std::string(c.script) == "13_product_buy.php") {
                EXPECT_EQ(body["count"].asInt(), 1);
                EXPECT_EQ(body["obj_no"].asInt(), 0);
            } else {
                EXPECT_EQ(body["area_no"].asInt(), 2) << "the current area";
                EXPECT_EQ(body["equip"].asInt(), 1);
            }
        } else {
            EXPECT_EQ(sent(), 0);
        }
        EXPECT_EQ(owner.calls, c.handedOver ? std::vector<std::string>{"object 5100101 510010200"}
                                            : std::vector<std::string>{});
        if (c.handedOver) {
            EXPECT_FALSE(onScene(shop)) << "the shop removed itself";
        }
        EXPECT_EQ(TestDriver::journalContains("assert", "function:productSelectItemCallback"), c.asserted);
    }
}

TEST_F(ShopTest, PackageConfirmationYes) {
    struct Case {
        int product, gold, ruby;
        int lackRow;      // the not-enough box, 0 for none
        const char* pid;  // the store purchase
        bool productBuy;
        int sound;
    };
    const Case cases[] = {
        {159001, 999, 0, 22, nullptr, false, 0},
        {150001, 0, 49, 23, nullptr, false, 0},
        {150002, 0, 0, 0, "kr.shopgame.package_starter", false, 1},
        {150001, 0, 50, 0, nullptr, true, 1},
    };
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Cancel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        PlayerUser::getInstance()->setGold(c.gold);
        PlayerUser::getInstance()->setRuby(c.ruby);
        shop->menuItemCallback(cellOf(shop, c.product));
        ASSERT_EQ(shop->getSelectedProductNo(), c.product);
        TestDriver::clearJournal();
        ScriptedHost::clearCalls();
        markSent();
        shop->buyCheckYesCallback(nullptr);
        settle();
        if (c.lackRow) {
            EXPECT_EQ(popupsShown(c.lackRow), 1);
        }
        EXPECT_EQ(purchases(), c.pid ? std::vector<std::string>{c.pid} : std::vector<std::string>{});
        EXPECT_EQ(bodiesSince("13_product_buy.php").size(), c.productBuy ? 1u : 0u);
        EXPECT_EQ(sounds(32), c.sound);
        TestDriver::step(2);
    }
}

TEST_F(ShopTest, ProductBuyFailuresPayNothing) {
    struct Case {
        Json::Value result;
        int row;
    } cases[] = {{Json::Value(), 1}, {Json::Value("3012"), 3012}};
    for (const Case& c : cases) {
        TestDriver::clearJournal();
        answer(with("result", c.result));
        PlayerUser::getInstance()->setRuby(100);
        shop->sendDataProductBuy(100001);
        settle();
        const int shown =
            popupsShown(c.row) + (DataDB::getInstance()->getPopupData(c.row) ? 0 : popupsShown(1));
        EXPECT_EQ(shown, 1) << c.row;
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 100);
        EXPECT_EQ(InvenItemManager::getInstance()->getNum(1001, 0), 0);
        EXPECT_EQ(sounds(37), 0);
        EXPECT_TRUE(onScene(shop));
    }
}

TEST_F(ShopTest, ProductBuyOfAnExpansionSetsTheAreaAndCloses) {
    struct Observer : IAreaObserver {
        void onAreaUpdate(Area*, Area*, Area* modified, Area*) override {
            if (modified) told.push_back(modified);
        }
        std::vector<Area*> told;
    } observer;
    AreaManager::getInstance()->attach(&observer);
    PlayerUser::getInstance()->setGold(50000);
    shop->sendDataProductBuy(60203);
    settle();
    AreaManager::getInstance()->detach(&observer);
    EXPECT_EQ(observer.told, std::vector<Area*>{store});
    EXPECT_EQ(store->getLevel(), 3);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 50000 - 40000);
    EXPECT_GE(sounds(37), 1);
    EXPECT_NE(findInRunningScene<AreaExpandPopupLayer>(), nullptr);
    EXPECT_FALSE(onScene(shop));
}

TEST_F(ShopTest, ProductBuyOfAnItemGrantsAndStaysOpen) {
    PlayerUser::getInstance()->setRuby(30);
    shop->sendDataProductBuy(100002);
    settle();
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(1001, 0), 5);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 8);
    EXPECT_EQ(sounds(37), 1);
    EXPECT_TRUE(onScene(shop));
    EXPECT_EQ(findInRunningScene<LevelUpPopupLayer>(), nullptr);
    PlayerUser::getInstance()->setMaxLevel(99);
    PlayerUser::getInstance()->setLevel(1);
    PlayerUser::getInstance()->setXp(0);
    shop->sendDataProductBuy(109001);
    settle();
    EXPECT_GT(PlayerUser::getInstance()->getLevel(), 1);
    EXPECT_NE(findInRunningScene<LevelUpPopupLayer>(), nullptr);
}

TEST_F(ShopTest, ProductBuyOfAPackageStoresTheRebuyTimeAndAUnitInEveryEdition) {
    const long now = static_cast<long>(Clock::now());
    struct Case {
        edition::Type edition;
        Json::Value enableTime;
        long rebuy;
    } cases[] = {{edition::Korea, Json::Value(std::to_string(now + 3600)), now + 3600},
                 {edition::Korea, Json::Value(), 0},
                 {edition::Global, Json::Value(std::to_string(now + 60)), now + 60}};
    const int packageNo = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebuy);
        edition::set(c.edition);
        TestDriver::clearJournal();
        ScriptedHost::clearCalls();
        InvenPackageManager::getInstance()->setNum(packageNo, 0, 0);
        Json::Value r(Json::objectValue);
        if (!c.enableTime.isNull()) r["enable_time"] = c.enableTime;
        answer(r);
        PlayerUser::getInstance()->setRuby(50);
        shop->sendDataProductBuy(150001);
        settle();
        EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(packageNo), c.rebuy);
        EXPECT_EQ(InvenPackageManager::getInstance()->getNum(packageNo, 0), 1);
        EXPECT_EQ(popupsShown(5104), 1);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 0);
        EXPECT_TRUE(onScene(shop));
        EXPECT_FALSE(hostCalls(host::classes::kIgaw, "retention").empty()) << "the buy is reported";
    }
}

TEST_F(ShopTest, BackgroundBuyReplyPaysSwapsTheBackgroundAndCloses) {
    PlayerUser::getInstance()->setRuby(40);
    const long now = static_cast<long>(Clock::now());
    answer(with("obj_time", std::to_string(now + 86400)));
    shop->sendDataBackgroundBuy(110001);
    settle();
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 10);
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(201, 0), 1)
        << "the old background back, with its end time";
    EXPECT_FALSE(onScene(shop));
    EXPECT_EQ(sounds(37), 1) << "the area's own change sound; the shop plays none on this road";
    EXPECT_EQ(sounds(32), 0);
    EXPECT_GE(hostCalls(host::classes::kProgress, "showProgressWheel").size(), 2u);
    EXPECT_GE(hostCalls(host::classes::kProgress, "hideProgressWheel").size(), 2u);
}

TEST_F(ShopTest, BackKeyClosesAndTheFreeEditionAsksForInterstitial3) {
    // Every draw shows the advertisement.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    struct Case {
        edition::Type edition;
        bool interstitial;
    } cases[] = {{edition::Korea, false}, {edition::KoreaFree, true}};
    for (const Case& c : cases) {
        edition::set(c.edition);
        TestDriver::clearJournal();
        if (!onScene(shop)) shop = openShop();
        shop->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
        EXPECT_TRUE(onScene(shop)) << "other keys are ignored";
        shop->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        EXPECT_FALSE(onScene(shop));
        EXPECT_EQ(TestDriver::journalContains("log", "[AdMobManager] showInterstitialAd"), c.interstitial);
    }
}

// ---- the store purchase delivery ----

class ShopDeliveryTest : public ShopTest {
protected:
    void buy(int product) { shop->productSelectItemCallback(product, -1); }
    static int igawPrice() {
        auto calls = ScriptedHost::callsTo(host::classes::kIgaw, "purchase");
        return calls.empty() ? -1 : static_cast<int>(calls.back().args.at(3).d * 100 + 0.5);
    }
};

// The same delivery from each window that starts store purchases of gold and ruby: the shop base (a
// buy confirmed in the product selection window) and the cash shop (a tapped cell).
class StoreWindowDeliveryTest : public ShopDeliveryTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ShopDeliveryTest::SetUp();
        if (std::string(GetParam()) != "CashShopLayer") return;
        cash = CashShopLayer::create();
        ASSERT_NE(cash, nullptr);
        scene->addChild(cash);
        TestDriver::step();
    }
    void buy(int product) {
        if (!cash) return ShopDeliveryTest::buy(product);
        ProductData* p = DataDB::getInstance()->getProductData(product);
        ASSERT_NE(p, nullptr);
        cash->listItemCallback(ShopItem::create(p->getType(), product, [](Ref*) {}));
    }
    Node* window() const { return cash ? static_cast<Node*>(cash) : shop; }
    int selected() const { return cash ? cash->getSelectedProductNo() : shop->getSelectedProductNo(); }

    CashShopLayer* cash = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Windows, StoreWindowDeliveryTest, ::testing::Values("Shop", "CashShopLayer"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST_P(StoreWindowDeliveryTest, ChargeBodyCarriesTheOrderIdAndTheCrossedReceipt) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.77");
    buy(30001);
    settle();
    ASSERT_EQ(bodies("18_charge_inapp.php").size(), 1u);
    const Json::Value body = bodies("18_charge_inapp.php")[0];
    EXPECT_EQ(body["charge_no"].asInt(), 1);
    EXPECT_EQ(body["payment"].asInt(), 1);
    EXPECT_EQ(body["order_no"].asString(), "GPA.77");
    EXPECT_EQ(body["payment_data"].asString(), "sign-GPA.77");
    EXPECT_EQ(body["payment_sign"].asString(), R"({"orderId":"GPA.77","productId":"kr.shopgame.gold_01"})");
}

TEST_P(StoreWindowDeliveryTest, AcceptedChargeConsumesReportsAndGrantsTheStoreRowsProduct) {
    struct Case {
        int product;
        int price100;  // the analytics price in hundredths
        const char* pid;
        int ruby, gold;  // granted
    } cases[] = {
        {30001, 120000, "kr.shopgame.gold_01", 0, 10000},
        {50021, 1099, "kr.shopgame.ruby_usd_01", 100, 0},
        {50031, 330000, "kr.shopgame.ruby_01", 30, 0},  // store row 3 delivers 50001, not 999
    };
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        TestDriver::clearJournal();
        ScriptedHost::clearCalls();
        PlayerUser::getInstance()->setRuby(0);
        PlayerUser::getInstance()->setGold(0);
        buy(c.product);
        settle();
        ASSERT_EQ(consumed().size(), 1u);
        EXPECT_EQ(consumed()[0], bodies("18_charge_inapp.php").back()["order_no"].asString());
        EXPECT_TRUE(ScriptedHost::owned().empty()) << "consumed by its order id";
        EXPECT_EQ(igawPrice(), c.price100);
        auto nhn = ScriptedHost::callsTo(host::classes::kNhnToast, "tracePurchase");
        ASSERT_EQ(nhn.size(), 1u);
        EXPECT_EQ(nhn[0].args.at(0).s, c.pid);
        EXPECT_NEAR(nhn[0].args.at(1).d, c.price100 / 100.0, 0.001);
        EXPECT_TRUE(TestDriver::journalContains("log", std::string("purchase_") + c.pid));
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), c.ruby);
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), c.gold);
        EXPECT_EQ(popupsShown(5102), 1);
        EXPECT_EQ(popupsShown(5104), 0);
        EXPECT_EQ(sounds(37) + sounds(32), 0);
        EXPECT_TRUE(onScene(window()));
    }
    // The same pack can be bought again once consumed: each sale has its own order id.
    const auto charges = bodies("18_charge_inapp.php");
    EXPECT_EQ(charges[0]["order_no"].asString(), "GPA.5");
    EXPECT_EQ(charges[1]["order_no"].asString(), "GPA.5-2");
    buy(30001);
    settle();
    EXPECT_EQ(bodies("18_charge_inapp.php").size(), 4u);
}

TEST_P(StoreWindowDeliveryTest, CompletionBoxNamesTheDeliveredProduct) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.9");
    buy(50031);
    settle();
    PopupData* row = DataDB::getInstance()->getPopupData(5102);
    ASSERT_NE(row, nullptr);
    bool found = false;
    for (Node* child : scene->getChildren())
        if (auto* box = dynamic_cast<BasePopupLayer*>(child))
            found |= box->getMsgLabel() &&
                     box->getMsgLabel()->getString() == fmtChecked(row->getMsg(), std::string("루비 30"));
    EXPECT_TRUE(found);
}

TEST_F(ShopDeliveryTest, PackageByStoreStepsWithRow5104ExceptInTheGlobalEdition) {
    const long now = static_cast<long>(Clock::now());
    struct Case {
        edition::Type edition;
        int box5104;
    } cases[] = {{edition::Korea, 1}, {edition::Global, 0}};
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.P");
    for (const Case& c : cases) {
        edition::set(c.edition);
        TestDriver::clearJournal();
        InvenPackageManager::getInstance()->setNum(2, 0, 0);
        answer(with("enable_time", std::to_string(now + 7200)));
        shop->menuItemCallback(cellOf(shop, 150002));
        shop->buyCheckYesCallback(nullptr);
        settle();
        EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(2), now + 7200);
        EXPECT_EQ(InvenPackageManager::getInstance()->getNum(2, 0), 1);
        EXPECT_EQ(popupsShown(5104), c.box5104);
        EXPECT_EQ(popupsShown(5102), 1);
        const auto shown = TestDriver::journal("popup");
        if (c.box5104) {
            auto first = std::find_if(shown.begin(), shown.end(), [](const std::string& l) {
                return l.find("row 5104") != std::string::npos;
            });
            auto second = std::find_if(shown.begin(), shown.end(), [](const std::string& l) {
                return l.find("row 5102") != std::string::npos;
            });
            EXPECT_LT(first, second) << "5104 before 5102";
        }
        answer(Json::Value(Json::objectValue));
    }
}

TEST_P(StoreWindowDeliveryTest, RefusedChargeConsumesNothingAndGrantsNothing) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.R");
    answer(with("result", "3012"));
    PlayerUser::getInstance()->setGold(0);
    buy(30001);
    settle();
    EXPECT_EQ(bodies("18_charge_inapp.php").size(), 1u);
    EXPECT_TRUE(consumed().empty());
    ASSERT_EQ(ScriptedHost::owned().size(), 1u) << "still owned";
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 0);
    EXPECT_EQ(popupsShown(5102), 0);
    EXPECT_TRUE(ScriptedHost::callsTo(host::classes::kIgaw, "purchase").empty());
    // The store refuses the same pack while it is owned.
    ScriptedHost::clearCalls();
    buy(30001);
    settle();
    EXPECT_EQ(bodies("18_charge_inapp.php").size(), 1u) << "already owned: no second charge";
}

TEST_P(StoreWindowDeliveryTest, StoreFailureCancelOrNoAnswerDoNothing) {
    for (PurchaseOutcome outcome :
         {PurchaseOutcome::Fail, PurchaseOutcome::Cancel, PurchaseOutcome::NoAnswer}) {
        ScriptedHost::purchaseAnswers(outcome, "GPA.X");
        IAPManager::destroyInstance();
        buy(50001);
        settle();
        EXPECT_EQ(sent(), 0);
        EXPECT_TRUE(onScene(window()));
    }
}

TEST_P(StoreWindowDeliveryTest, AWindowClosedBeforeTheAnswerStillDelivers) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.C");
    PlayerUser::getInstance()->setRuby(0);
    buy(50001);
    window()->removeFromParent();
    shop = nullptr;
    cash = nullptr;
    settle();
    EXPECT_EQ(bodies("18_charge_inapp.php").size(), 1u);
    EXPECT_EQ(consumed(), std::vector<std::string>{"GPA.C"});
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 30);
    EXPECT_EQ(popupsShown(5102), 1);
}

TEST_P(StoreWindowDeliveryTest, ATapWhileAPurchaseIsPendingStartsNothing) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    buy(30001);
    buy(50001);
    EXPECT_EQ(purchases(), std::vector<std::string>{"kr.shopgame.gold_01"});
    EXPECT_EQ(selected(), 30001) << "the selection stays";
    // The answer of the first purchase still delivers the first product.
    IAPManager::getInstance()->purchaseSuccess(
        R"({"pid":"kr.shopgame.gold_01","orderId":"GPA.L","data":"d","sign":"s"})");
    settle();
    ASSERT_EQ(bodies("18_charge_inapp.php").size(), 1u);
    EXPECT_EQ(bodies("18_charge_inapp.php")[0]["charge_no"].asInt(), 1);
}

TEST_P(StoreWindowDeliveryTest, JapaneseEditionShowsTheCheckFirst) {
    edition::set(edition::Japan);
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.J");
    buy(50001);
    EXPECT_NE(findInRunningScene<PurchaseCheckLayerJp>(), nullptr);
    EXPECT_TRUE(purchases().empty());
}

TEST_F(ShopDeliveryTest, CashShopRowDeliversAsTheShopDoes) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.K");
    Json::Value owned(Json::arrayValue);
    Json::Value p;
    p["pid"] = "kr.shopgame.ruby_01";
    p["orderId"] = "GPA.K";
    owned.append(p);
    ScriptedHost::ownList(owned);
    PlayerUser::getInstance()->setRuby(0);
    ChargeInappHandler* handler =
        ChargeInappHandler::create(3, "GPA.K", "sign", "data", [](RequestHandler* h) {
            shopbuy::deliver(shopbuy::kCashShopDelivery, dynamic_cast<ChargeInappHandler*>(h));
        });
    ASSERT_NE(handler, nullptr);
    handler->requestWithBlock();
    settle();
    EXPECT_EQ(consumed(), std::vector<std::string>{"GPA.K"});
    EXPECT_TRUE(ScriptedHost::owned().empty());
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 30);
    EXPECT_EQ(popupsShown(5102), 1);
}

}  // namespace
