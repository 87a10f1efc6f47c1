// The own shop's action tests: a shop whose login waits, with a farm and a store, the test's object
// rows and products, and the test server silent for chosen scripts; a gauge-road reply handed over
// as the transport does.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../game/object/ObjectKindTestSupport.h"
#include "../game/object/ObjectTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "network/RequestHandler.h"
#include "scene/UserGame.h"
#include "src/support/SceneQuery.h"

namespace exchtest {

using engine::Director;
using engine::Scene;
using engine::TestDriver;
using engine::Vec2;

constexpr int kTable = 720010100;
constexpr int kTableProduct = 7200101;
constexpr int kTablePrice = 200;
constexpr float kFrame = 1.0f / 60;
// The object kind tests' armature, which every test object shows.
constexpr const char* kArmature = "obj_anim/hero.ExportJson";

inline std::vector<objecttest::Row> rows() {
    objecttest::Row table;
    table.no = kTable;
    table.type = 72;
    table.fixedType = 8;
    return {table};
}

// The object products of the tests: number, cost kind, cost count, object number.
struct Product {
    int no;
    int costType;
    int costCount;
    int objectNo;
};

inline std::string productSql(const std::vector<Product>& products) {
    std::string sql =
        "CREATE TABLE t_product_object (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, product_purpose "
        "INTEGER, is_purchase INTEGER, area_no INTEGER, own_limit INTEGER, cost_type INTEGER, cost_no "
        "INTEGER, "
        "cost_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER, unlock_level "
        "INTEGER, unlock_extra_type INTEGER, info_desc TEXT, info_num_1 TEXT, info_num_2 TEXT, info_num_3 "
        "TEXT, "
        "icon_resource TEXT, badge_type INTEGER, badge_desc TEXT, update_order INTEGER, cost_order INTEGER, "
        "thema_no INTEGER);\n";
    for (const Product& p : products) {
        sql += "INSERT INTO t_product_object VALUES (" + std::to_string(p.no) + ", 'p', 7, 0, 1, 2, 0, " +
               std::to_string(p.costType) + ", 0, " + std::to_string(p.costCount) + ", 7, " +
               std::to_string(p.objectNo) + ", 1, 1, 0, '', '', '', '', 'i.png', 0, '', 0, 0, 0);\n";
    }
    return sql;
}

// A request of the gauge road as the transport hands it to its callback, with its reply.
class ReplyOf : public ObjectHandler {
public:
    static ReplyOf* make(FixedObject* object, const Json::Value& reply) {
        auto* r = new ReplyOf();
        r->init(
            "http://game.test/10_object.php", [](RequestHandler*) {}, object);
        r->setResponseData(reply);
        r->autorelease();
        return r;
    }
};

// An own shop whose login waits, with the farm (1) and the store (2) of the scene fixture, the
// given object rows and products, and the test server silent for the scripts in `silent`.
class ShopTest : public scenetest::SceneTest {
protected:
    ShopTest(std::vector<objecttest::Row> objects, std::vector<Product> products, std::string extraSql = "")
        : objects(std::move(objects)), products(std::move(products)), extraSql(std::move(extraSql)) {}

    void SetUp() override {
        SceneTest::SetUp();
        for (objecttest::Row& r : objects) r.image = kArmature;
        gametest::execDataSql(objecttest::objectSql(objects) + productSql(products) + extraSql);
        objecttest::installArmature();
        objecttest::addFrame("objectprogress_table.png", 80, 80);
        objecttest::addFrame("objectprogress_gauge.png", 60, 60);
        TestServer::getInstance()->setAnswer([this](const std::string& url, const std::string& json) {
            const std::string script = url.substr(url.find_last_of('/') + 1);
            Json::Value body;
            Json::Reader().parse(json, body);
            sent.push_back({script, body});
            if (silent.count(script)) return std::string("no reply");
            Json::Value reply(Json::objectValue);
            reply["result"] = "0";
            auto found = replies.find(script);
            if (found != replies.end()) reply = found->second;
            return Json::FastWriter().write(reply);
        });
        silent.insert("4_before_login.php");
        Scene* scene = UserGame::createScene();
        runAndSetUp(scene);
        engine::Journal::instance().clear("popup");
        game = testsupport::findNode<UserGame>(scene);
        ASSERT_NE(game, nullptr);
        farm = FarmArea::create(game, 1, 1, 101, 0);
        store = StoreArea::create(game, 2, 1, 201, 0);
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(store, nullptr);
        AreaManager::getInstance()->addArea(farm);
        AreaManager::getInstance()->addArea(store);
        PlayerUser::getInstance()->setID("player-1");
        PlayerUser::getInstance()->setGold(10000);
        PlayerUser::getInstance()->setRuby(100);
        sent.clear();
    }
    void TearDown() override {
        for (FixedObject* o : held) o->release();
        SceneTest::TearDown();
    }

    double now() const { return Director::getInstance()->getVirtualTime(); }
    // Steps frame by frame until `seconds` after `from`.
    void runUntil(double from, double seconds) {
        while (now() - from < seconds - 1e-4) TestDriver::step();
    }

    // A new object of the shop, inserted at `tile` of `area`, kept alive by the test.
    FixedObject* insert(Area* area, int objectNo, int productNo, const Vec2& tile, bool fromStorage = false,
                        long endTime = 0) {
        FixedObject* o = game->createObject(objectNo, fromStorage, endTime);
        if (!o) return nullptr;
        o->retain();
        held.push_back(o);
        o->setEndTime(endTime);
        o->setProductNo(productNo);
        area->insertObject(o, tile, false, false);
        return o;
    }
    // The reply `reply` to the gauge road's request of `object`, as the transport hands it over.
    void deliver(FixedObject* object, const Json::Value& reply) {
        game->onRecvDataObject(ReplyOf::make(object, reply));
    }
    bool onArea(Area* area, FixedObject* object) const { return area->isObjectExist(object); }
    bool refreshShown() const { return game->getRefreshBar() && game->getRefreshBar()->isVisible(); }
    int gold() const { return PlayerUser::getInstance()->getGold(); }

    std::vector<objecttest::Row> objects;
    std::vector<Product> products;
    std::string extraSql;
    std::set<std::string> silent;
    UserGame* game = nullptr;
    FarmArea* farm = nullptr;
    StoreArea* store = nullptr;
    std::vector<FixedObject*> held;
};

}  // namespace exchtest
