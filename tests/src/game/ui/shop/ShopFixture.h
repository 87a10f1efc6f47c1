// Fixture of the shop tests: the buy-window fixture (sample data, UI sheets, the loopback game server,
// a signed-in player, the framework texts) with the player's store area 2 at level 2 as the current area, a
// small shop window over the shop base, and an owner that records what it is handed.
#pragma once

#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/Random.h"
#include "engine/network/HttpClient.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/shop/Shop.h"
#include "game/ui/shop/ShopItem.h"
#include "host/ScriptedHost.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "support/SeamLog.h"
#include "support/TestPaths.h"

// The shop base with a bare body.
class TestShop : public Shop {
public:
    static TestShop* create(ShopDelegate* owner) { return controlrow::create<TestShop>(owner); }
    engine::Node* createBackground() override {
        engine::Node* body = engine::Node::create();
        body->setName("body");
        return body;
    }
};

class RecordingOwner : public ShopDelegate {
public:
    void shopObjectItemCallback(int productNo, int objectNo) override {
        calls.push_back("object " + std::to_string(productNo) + " " + std::to_string(objectNo));
    }
    void shopInvenCallback() override { calls.push_back("inven"); }
    std::vector<std::string> calls;
};

class ShopFixture : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        // The framework texts of the rebuy countdown.
        const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        engine::FileUtils::getInstance()->createDirectory(texts);
        ASSERT_TRUE(FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb",
                                                         texts + "GCDownDb"));
        engine::Clock::setFixed(1800000000);
        ServerManager::getInstance()->setServerTime(static_cast<long>(engine::Clock::now()));
        store = StoreArea::create(nullptr, 2, 2, 201, 0);
        ASSERT_NE(store, nullptr);
        scene->addChild(store);
        AreaManager::getInstance()->addArea(store);
        AreaManager::getInstance()->setCurrArea(store);
        PlayerUser::getInstance()->setLevel(30);
        SeamLog::getInstance()->clear();
        engine::TestDriver::clearJournal();
    }
    void TearDown() override {
        AreaManager::getInstance()->clear();
        ShopWindowFixture::TearDown();
    }

    TestShop* openShop() {
        TestShop* shop = TestShop::create(&owner);
        EXPECT_NE(shop, nullptr);
        if (shop) scene->addChild(shop);
        engine::TestDriver::step();
        return shop;
    }
    // A cell of the product that reports its taps to the shop.
    static ShopItem* cellOf(Shop* shop, int productNo) {
        ProductData* p = DataDB::getInstance()->getProductData(productNo);
        if (!p) return nullptr;
        ShopItem* cell =
            ShopItem::create(p->getType(), productNo, [shop](engine::Ref* s) { shop->menuItemCallback(s); });
        if (cell) shop->addChild(cell);
        return cell;
    }
    // Runs frames until the requests in the air are answered and handled.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            if (engine::HttpClient::getInstance()->getPendingCount() > 0) pump();
            engine::TestDriver::step();
        }
    }
    // The store's purchase and consume calls, by their first argument.
    static std::vector<std::string> purchases() { return firstArgs("purchase"); }
    static std::vector<std::string> consumed() { return firstArgs("consume"); }
    static std::vector<std::string> firstArgs(const char* method) {
        std::vector<std::string> out;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIap, method))
            out.push_back(call.args.at(0).s);
        return out;
    }
    // The node draws itself at that world point, nothing over it.
    static void expectOnTop(engine::Node* node, const engine::Vec2& at, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        const engine::Color4B own = engine::TestDriver::nodePixelAt(node, at);
        EXPECT_EQ(own.a, 255) << what << " draws nothing there";
        EXPECT_EQ(engine::TestDriver::pixelAt(at), own) << what << " is covered";
    }
    static int asserts() { return static_cast<int>(engine::TestDriver::journal("assert").size()); }
    static std::vector<host::HostCall> hostCalls(const char* cls, const char* method) {
        return host::ScriptedHost::callsTo(cls, method);
    }

    StoreArea* store = nullptr;
    RecordingOwner owner;
};
