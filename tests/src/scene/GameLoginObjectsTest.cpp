// The nine placed-object lists of the game-login fixture applied by the one reader and table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectSellStand.h"
#include "platform/MyDevice.h"
#include "scene/GameLoginObjects.h"
#include "src/scene/LoginFixture.h"

using logintest::kNow;

namespace {

// Applies a game-login reply's placed-object records to a real farm and store through placedobj,
// with hooks that note what the reader asks for. The created list holds the object numbers
// requested, the duplicated list the objects that found no place, and steps the records gone
// through. Most tests run applyAll first and then look at the areas, these three tallies, the
// journal and the scheduled notifications. SetUp has to register both areas before a test applies
// a list, because records reach their area through AreaManager.
class GameLoginObjectsTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        reply = logintest::readReply("game_login.json");
        farm = FarmArea::create(nullptr, 1, 3, 101, 0);
        store = StoreArea::create(nullptr, 2, 2, 201, 0);
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(store, nullptr);
        scene->addChild(farm);
        scene->addChild(store);
        AreaManager::getInstance()->addArea(farm);
        AreaManager::getInstance()->addArea(store);
        // The number is noted before the factory runs, so one the factory has no object for still
        // shows up in created.
        hooks.createObject = [this](int no) {
            created.push_back(no);
            return FixedObjectFactory::create(no, 1, false, 0);
        };
        // An object handed over here has no parent to keep it alive, so the list takes its own
        // reference; TearDown gives it back.
        hooks.notPlaced = [this](FixedObject* o) {
            o->retain();
            duplicated.push_back(o);
        };
        hooks.step = [this] { ++steps; };
    }
    void TearDown() override {
        for (FixedObject* o : duplicated) o->release();
        AreaManager::getInstance()->clear();
        LoginFixture::TearDown();
    }
    // The placed object of that number on an area, the n-th in placing order.
    static FixedObject* placed(Area* area, int objectNo, size_t n = 0) {
        for (FixedObject* o : area->getObjectList()) {
            // The && counts n down on matching numbers only. With n = 1 the first match compares 1
            // with 0 and leaves n at 0, and the second match is returned.
            if (o->getNo() == objectNo && n-- == 0) return o;
        }
        return nullptr;
    }
    // The first object of that number handed to notPlaced, or null when none was. The same number
    // may also stand on an area, as 370010100 and 710010100 do here.
    FixedObject* unplaced(int objectNo) const {
        for (FixedObject* o : duplicated) {
            if (o->getNo() == objectNo) return o;
        }
        return nullptr;
    }

    Json::Value reply;
    FarmArea* farm = nullptr;
    StoreArea* store = nullptr;
    placedobj::Hooks hooks;
    std::vector<int> created;
    std::vector<FixedObject*> duplicated;
    int steps = 0;
};

TEST_F(GameLoginObjectsTest, TheTableNamesTheNineListsInTheirOrder) {
    const std::vector<std::string> keys = {"farm_factory",  "farm_object",  "farm_tile",
                                           "store_factory", "store_object", "store_stand",
                                           "store_wall",    "store_tile",   "store_wallobj"};
    ASSERT_EQ(placedobj::kListCount, keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(placedobj::lists()[i].key, keys[i]);
        // Comparing addresses shows that ruleOf hands out the table's own entry, not an equal
        // copy.
        EXPECT_EQ(placedobj::ruleOf(keys[i]), &placedobj::lists()[i]);
        EXPECT_EQ(placedobj::lists()[i].farm, i < 3) << keys[i];
    }
    EXPECT_EQ(placedobj::ruleOf("farm_info"), nullptr);
    EXPECT_EQ(placedobj::recordCount(reply), 17u);
}

TEST_F(GameLoginObjectsTest, TheRecordReaderConvertsServerTimesAndKeepsTheTexts) {
    // With the server clock 100 s ahead, server times come back 100 s earlier in local time: a
    // cook end of kNow + 540 reads as kNow + 440.
    ServerManager::getInstance()->setServerTime(kNow + 100);
    const placedobj::Record r = placedobj::readRecord(reply["store_factory"][0]);
    EXPECT_EQ(r.storeNo, 2);
    EXPECT_EQ(r.objNo, 510010100);
    EXPECT_EQ(r.objState, 2);
    EXPECT_EQ(r.cookStart, kNow - 60 - 100);
    EXPECT_EQ(r.cookEnd, kNow + 540 - 100);
    // A zero time means none is set, so it must not be shifted to -100 like the real times.
    EXPECT_EQ(r.objTime, 0) << "0 stays 0";
    EXPECT_EQ(r.albaNick, "Joon");
    EXPECT_EQ(r.albaLevel, 12);
    EXPECT_EQ(r.costumeNo, 11001);
    // Fields absent from a record read as 0 or empty text, so a sparse record is no error.
    const placedobj::Record empty = placedobj::readRecord(Json::Value(Json::objectValue));
    EXPECT_EQ(empty.objNo, 0);
    EXPECT_EQ(empty.helperId, "");
}

TEST_F(GameLoginObjectsTest, EveryListIsPlacedWithItsKindsSetters) {
    placedobj::applyAll(reply, hooks);
    // The 17 records split into 12 placed, 3 handed to notPlaced, 1 without an area and 1 without
    // an object.
    EXPECT_EQ(steps, 17) << "one step for every record, skipped ones too";

    auto* wheat = dynamic_cast<FixedObjectMaterial*>(placed(farm, 110010100));
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->getHelpState(), 3);
    EXPECT_EQ(wheat->getHelpUserNickname(), "Mina");
    EXPECT_EQ(wheat->getProduceEndTime(), kNow + 30);
    EXPECT_EQ(wheat->getTileCoord(), engine::Vec2(2, 2));

    FixedObject* scarecrow = placed(farm, 340010100);
    ASSERT_NE(scarecrow, nullptr);
    EXPECT_NE(placed(farm, 330010100), nullptr);
    EXPECT_NE(placed(farm, 370010100), nullptr);

    auto* grill = dynamic_cast<FixedObjectCook*>(placed(store, 510010100));
    ASSERT_NE(grill, nullptr);
    EXPECT_EQ(grill->getAlbaState(), 3);
    EXPECT_EQ(grill->getEmployeeNo(), 11001);
    EXPECT_EQ(grill->getProduceEndTime(), kNow + 540);

    auto* stand = dynamic_cast<FixedObjectSellStand*>(placed(store, 710010100));
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(stand->getEmployeeNode(), nullptr);

    auto* burgers = dynamic_cast<FixedObjectKeep*>(placed(store, 610010100));
    ASSERT_NE(burgers, nullptr);
    EXPECT_EQ(burgers->getFoodNo(), 101);
    EXPECT_EQ(burgers->getFoodCount(), 40);
    EXPECT_EQ(burgers->getSellFoodCount(), 12);
    EXPECT_EQ(burgers->getSellTipCount(), 3);
    auto* drinks = dynamic_cast<FixedObjectKeep*>(placed(store, 630010100));
    ASSERT_NE(drinks, nullptr);
    EXPECT_EQ(drinks->getFoodCount(), 0) << "an empty keep takes no food";
    EXPECT_EQ(drinks->getSellFoodCount(), 0);
    EXPECT_EQ(drinks->getSellTipCount(), 0);

    EXPECT_NE(placed(store, 720010100), nullptr);
    EXPECT_NE(placed(store, 750010100), nullptr) << "wall";
    EXPECT_NE(placed(store, 740010100), nullptr) << "floor tile";
    EXPECT_NE(placed(store, 770010100), nullptr) << "wall object";
}

TEST_F(GameLoginObjectsTest, RecordsThatCannotStandWhereTheySayGoToTheDuplicatedList) {
    placedobj::applyAll(reply, hooks);
    // The potato field on the wheat's tile, the grass off the map and the second sell stand on the
    // first one's tile.
    ASSERT_EQ(duplicated.size(), 3u);
    FixedObject* potato = unplaced(120010100);
    ASSERT_NE(potato, nullptr);
    // Area and tile are set even on an object that was refused, so it still tells where its record
    // wanted it.
    EXPECT_EQ(potato->getArea(), farm);
    EXPECT_EQ(potato->getTileCoord(), engine::Vec2(2, 2));
    EXPECT_EQ(potato->getTileCoordNet(), engine::Vec2(2, 2));
    EXPECT_EQ(potato->getParent(), nullptr) << "not on the map";
    EXPECT_EQ(dynamic_cast<FixedObjectMaterial*>(potato)->getProduceEndTime(), 0) << "no production state";
    EXPECT_NE(placed(farm, 110010100), nullptr) << "the earlier record stays placed";

    FixedObject* grass = unplaced(370010100);
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->getTileCoord(), engine::Vec2(99, 99));

    auto* stand = dynamic_cast<FixedObjectSellStand*>(unplaced(710010100));
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(stand->getEmployeeNode(), nullptr) << "an unplaced sell stand still gets its employee";
    EXPECT_EQ(stand->getArea(), store);
}

TEST_F(GameLoginObjectsTest, ProducersInState2ScheduleTheirCompletionPlacedOrNot) {
    placedobj::applyAll(reply, hooks);
    MyDevice* device = MyDevice::getInstance();
    FixedObject* wheat = placed(farm, 110010100);
    FixedObject* grill = placed(store, 510010100);
    ASSERT_NE(wheat, nullptr);
    ASSERT_NE(grill, nullptr);
    EXPECT_TRUE(device->isLocalPush(wheat->getLocalPushId()));
    EXPECT_TRUE(device->isLocalPush(grill->getLocalPushId()));
    FixedObject* potato = unplaced(120010100);
    ASSERT_NE(potato, nullptr);
    // The push is there although this field's own produce end time stays 0, so that getter cannot
    // tell whether a completion is scheduled.
    EXPECT_TRUE(device->isLocalPush(potato->getLocalPushId())) << "the unplaced field too";
}

TEST_F(GameLoginObjectsTest, RecordsWithoutAreaOrObjectAreSkippedAndCounted) {
    placedobj::applyAll(reply, hooks);
    // The area is looked up before the object is made, so a record without one never reaches
    // createObject.
    EXPECT_EQ(std::count(created.begin(), created.end(), 520010100), 0)
        << "a store record naming no area makes no object";
    EXPECT_EQ(logintest::countJournal("assert", "store_factory"), 1);
    EXPECT_EQ(std::count(created.begin(), created.end(), 999990100), 1) << "asked, and nothing came";
    EXPECT_EQ(unplaced(999990100), nullptr);

    // Without the farm, every farm record is skipped, silently.
    AreaManager::getInstance()->removeArea(farm);
    // The applyAll above has already journalled one assert for store_factory and filled the
    // tallies. Without this reset the checks below would count those again.
    engine::Journal::instance().clear();
    created.clear();
    steps = 0;
    placedobj::applyList(*placedobj::ruleOf("farm_factory"), reply["farm_factory"], hooks);
    EXPECT_TRUE(created.empty());
    // Both farm_factory records still step though nothing is created, so the step count matches
    // recordCount whatever gets skipped.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(logintest::countJournal("assert", "store_factory"), 0);
}

}  // namespace
