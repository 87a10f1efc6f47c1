// Fixture of the delivery store's tests: the virtual clock and the server time at one second, the
// player's food in a keep stand of an area, order kinds and quests added to the franchise data, and
// the store replies of tests/data/franchise/store.json.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseStoreLayer.h"
#include "franchise/FranChiseStoreOrderButton.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

namespace storetest {

constexpr long kNow = 1700000000;
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;
constexpr auto kDown = engine::extension::Control::EventType::TOUCH_DOWN;
constexpr auto kDragOut = engine::extension::Control::EventType::DRAG_OUTSIDE;

inline std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// One reply of the fixture file.
inline Json::Value fixture(const std::string& key) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/franchise/store.json");
    std::stringstream all;
    all << in.rdbuf();
    Json::Value root;
    EXPECT_TRUE(engine::parseJson(all.str(), &root)) << "store.json";
    EXPECT_TRUE(root.isMember(key)) << key;
    return root[key];
}
inline std::string fixtureText(const std::string& key) {
    return Json::writeString(Json::StreamWriterBuilder(), fixture(key));
}

// An area holding the keep stands the food count is read from.
class PantryArea : public Area {
public:
    PantryArea() { engine::Layer::init(); }
    ~PantryArea() override { objectList.clear(); }
    void stock(FixedObject* keep) { objectList.push_back(keep); }
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
};

}  // namespace storetest

class FranChiseStoreTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        engine::TestDriver::setFrameSize(1920, 1080);
        engine::Clock::setFixed(storetest::kNow);
        ServerManager::getInstance()->setServerTime(storetest::kNow);
        pantry = new storetest::PantryArea();
        AreaManager::getInstance()->addArea(pantry);
    }
    void TearDown() override {
        AreaManager::getInstance()->removeArea(pantry);
        for (FixedObject* o : keeps) o->release();
        pantry->release();
        GCPacketTest::TearDown();
    }
    // Every answer delivered, also those of requests the answers sent.
    void deliver() { GCSceneTest::deliver(); }
    // A keep stand with `count` of the food.
    void stock(int foodNo, int count) {
        FixedObject* keep = FixedObject::create(61, 61, 8, 1, 1, false);
        ASSERT_NE(keep, nullptr);
        keep->retain();
        keep->setFood(foodNo, count);
        keeps.push_back(keep);
        pantry->stock(keep);
    }
    // Runs SQL on a downloaded copy of the franchise data and reloads it.
    void addFranchiseRows(const std::string& sql) {
        const std::string dir = FileManager::getInstance()->getWritablePath() + "files/gm/code_fix/fran_db/";
        engine::FileUtils::getInstance()->createDirectory(dir);
        const std::string path = dir + "fran_db.sqlite";
        if (!engine::FileUtils::getInstance()->isFileExist(path)) {
            ASSERT_TRUE(FileManager::getInstance()->copyFile(
                GAME_RES_DIR + "/download/files/gm/code_fix/fran_db/fran_db.sqlite", path));
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        GCFranChiseDb::destroyInstance();
    }
    // The store opened by the map with a fixture reply, in the scene.
    FranChiseStoreLayer* open(const std::string& key) { return openWith(storetest::fixture(key)); }
    FranChiseStoreLayer* openWith(const Json::Value& reply) {
        FranChiseStoreLayer* store = FranChiseStoreLayer::create(reply);
        EXPECT_NE(store, nullptr);
        if (store) scene->addChild(store);
        engine::TestDriver::step();
        return store;
    }
    static FranChiseStoreOrderButton* orderAt(FranChiseStoreLayer* store, int index) {
        for (FranChiseStoreOrderButton* b : store->getOrderButtons())
            if (b->getIndex() == index) return b;
        return nullptr;
    }
    size_t audio(const std::string& needle) const {
        size_t n = 0;
        for (const std::string& l : engine::TestDriver::journal("audio"))
            n += l.find(needle) != std::string::npos;
        return n;
    }

    storetest::PantryArea* pantry = nullptr;
    std::vector<FixedObject*> keeps;
};
