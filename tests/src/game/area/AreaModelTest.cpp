/*
 * Checks how an area is built, expanded, filled and queried, each test on maps and rows it writes
 * for itself. An area that cannot be built comes back as null, and a refused expansion leaves the
 * old one untouched. Placing an object writes its grid cells, moves it to its kind's layer, makes
 * the area its delegate and tells the recorder; a full recount waits until the area is drawn or
 * refreshArea is called. The queries and the batch search work from the placed objects, so most
 * tests place a few and then ask.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../GameTestSupport.h"
#include "AreaTestSupport.h"
#include "db/AreaRecords.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/tilemap/TileMap.h"
#include "game/area/AreaBackground.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/object/FixedObject.h"
#include "support/TestPaths.h"

using engine::Size;
using engine::Vec2;

namespace {

bool journalHas(const std::string& needle) {
    for (const auto& line : gametest::journal("log"))
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

// Copies the cells of all grids in a fixed order, so two results can be compared cell by cell even
// after the live grids have changed.
std::vector<int> gridCells(Area* area) {
    std::vector<int> cells;
    for (int g = 0; g < Area::kGridCount; ++g)
        for (int x = 0; x < Area::kGridSize; ++x)
            for (int y = 0; y < Area::kGridSize; ++y) cells.push_back(area->getGrid(g)[x][y]);
    return cells;
}

// The fixture owns a reference to each area and object it hands out. TearDown releases the areas
// first, then the destructor releases the objects, so objects outlive the areas that list them.
// The recorder is a member and is destroyed after both, so an area never holds a dangling
// delegate.
class AreaModelTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (Area* a : held) a->release();
        gametest::resetState();
    }
    // Keeps a reference, so the area survives frames and leaving a scene. A null area passes
    // through without being listed, so a test can still assert on the result.
    template <class T>
    T* hold(T* area) {
        if (area) {
            area->retain();
            held.push_back(area);
        }
        return area;
    }
    // May return null when the area is refused, which is why callers assert on the result before
    // using it.
    StoreArea* store(int level = 1) {
        StoreArea* a = hold(StoreArea::create(&recorder, 2, level, 0, 0));
        engine::Journal::instance().clear("assert");  // the fixture has no background rows
        recorder.calls.clear();                       // the opening zoom's notice
        return a;
    }
    // Number and type are separate: objects with different numbers can share a type, and several
    // tests below depend on that. Collision is off unless asked for.
    FixedObject* object(int no, int type, int fixedType, int w = 1, int h = 1, bool collision = false) {
        FixedObject* o = FixedObject::create(no, type, fixedType, w, h, collision);
        o->retain();
        objects.push_back(o);
        return o;
    }
    // Clearing the list lets a test call this between cases without the destructor releasing the
    // same objects twice.
    void releaseObjects() {
        for (FixedObject* o : objects) o->release();
        objects.clear();
    }
    ~AreaModelTest() override { releaseObjects(); }

    areatest::RecordingDelegate recorder;
    std::vector<Area*> held;
    std::vector<FixedObject*> objects;
};

// ---- Refusal: an area or level the area cannot hold is never half-built ----

TEST_F(AreaModelTest, AreasTheGridsCannotHoldAreRefused) {
    // prepare runs after a valid set-up and spoils just one thing, so each refusal has a single
    // known cause.
    struct Case {
        const char* what;
        int area, level;
        std::function<void()> prepare;
        const char* logged;
    };
    // The set-up writes rows for levels 1 and 6 of area 2 and level 1 of area 5. Level 7 thus has
    // no expansion row, level 6 has its row but loses its map file, and area 5 has a map but no
    // area row.
    const std::vector<Case> cases = {
        {"53 tiles wide", 2, 1, [] { areatest::writeMap(2, 1, 53, 20); }, "cannot hold the map"},
        {"53 tiles high", 2, 1, [] { areatest::writeMap(2, 1, 10, 53); }, "cannot hold the map"},
        {"no map file", 2, 6,
         [] {
             std::remove(
                 (gametest::writableDir() + "files/gm/code_fix/tilemap/tilemap_map/area_field_2_6.tmx")
                     .c_str());
         },
         "cannot hold the map"},
        {"no tile layer", 2, 1, [] { areatest::writeMap(2, 1, 10, 10, "Ground"); }, "has no layer"},
        {"no expansion row", 2, 7, [] {}, "no expansion row"},
        {"no area row", 5, 1, [] { areatest::writeMap(5, 1, 10, 10); }, "no area row"},
    };
    for (const Case& c : cases) {
        areatest::setUp({{2, 1, 10, 10}, {2, 6, 10, 10}, {5, 1, 10, 10}});
        c.prepare();
        EXPECT_EQ(StoreArea::create(&recorder, c.area, c.level, 0, 0), nullptr) << c.what;
        EXPECT_EQ(FarmArea::create(&recorder, c.area, c.level, 0, 0), nullptr) << c.what;
        EXPECT_TRUE(journalHas(c.logged)) << c.what;
        // Runs a frame after the refusals, so anything they left in the engine would show up in
        // this case and not in a later one.
        engine::TestDriver::step();
    }
}

// A downloaded map that does not load gives way to the packaged one (the sample's 10 x 10 store),
// with a log line naming the downloaded file.
TEST_F(AreaModelTest, ADownloadedMapThatDoesNotLoadGivesWayToThePackagedOne) {
    const std::string downloaded =
        gametest::writableDir() + "files/gm/code_fix/tilemap/tilemap_map/area_field_2_1.tmx";
    // The cases start from a good 12 x 12 map or one too wide and then damage the file where
    // needed. The packaged map is 10 x 10, so the size alone tells which one was loaded. The
    // lambdas return void, as ASSERT_TRUE requires; a failure there leaves the lambda only.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"truncated",
         [&] {
             areatest::writeMap(2, 1, 12, 12);
             std::string xml = engine::FileUtils::getInstance()->getStringFromFile(downloaded);
             ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(xml.substr(0, xml.size() / 2),
                                                                             downloaded));
         }},
        {"garbage",
         [&] {
             areatest::writeMap(2, 1, 12, 12);
             ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("<map", downloaded));
         }},
        {"empty",
         [&] {
             areatest::writeMap(2, 1, 12, 12);
             ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("", downloaded));
         }},
        {"too wide for the grids", [] { areatest::writeMap(2, 1, 53, 12); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        areatest::setUp({{2, 1, 10, 10}});
        c.second();
        // The packaged map is found through this search path, which is set after the set-up in
        // each pass.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        // Empties the journal, so that only lines logged while the area is built are searched.
        engine::Journal::instance().clear();
        StoreArea* a = store();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getOuterMapSize(), Size(10, 10));
        EXPECT_TRUE(journalHas("Area: the map " + downloaded +
                               " does not load; using download/files/gm/"
                               "code_fix/tilemap/tilemap_map/area_field_2_1.tmx"));
        // A successful fallback must not also be logged as a refusal.
        EXPECT_FALSE(journalHas("cannot hold the map"));
        // Taken off the list before the release, or TearDown would release it a second time.
        held.pop_back();  // gone before the next reset
        a->release();
    }
    // A downloaded map that loads is used as it stands.
    areatest::setUp({{2, 1, 10, 10}});
    areatest::writeMap(2, 1, 12, 12);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    engine::Journal::instance().clear();
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getOuterMapSize(), Size(12, 12));
    EXPECT_FALSE(journalHas("does not load"));
}

// An expansion has to be checked in full before anything is changed: after a refusal the level,
// the map object, the row, the cells and the objects are the old ones.
TEST_F(AreaModelTest, ARefusedExpansionKeepsTheLevelMapAndGrids) {
    areatest::setUp({{2, 1, 10, 10}, {2, 2, 12, 12}, {2, 3, 14, 14}});
    // Level 2 keeps its expansion row but gets a map 60 tiles wide, so the refusal comes from the
    // grids and not from a missing row.
    areatest::writeMap(2, 2, 60, 12);
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* table = object(72, 72, 3, 1, 1, true);
    a->placeObjectWithTileCoord(table, {3, 3});
    const std::vector<int> before = gridCells(a);
    // The pointer is kept to show that the very same map stays in use, not an equal one loaded
    // again.
    engine::TileMap* map = a->getTmxMap();

    EXPECT_FALSE(a->setLevel(2));  // too wide
    EXPECT_FALSE(a->setLevel(4));  // no expansion row
    EXPECT_EQ(a->getLevel(), 1);
    EXPECT_EQ(a->getTmxMap(), map);
    EXPECT_EQ(a->getOuterMapSize(), Size(10, 10));
    EXPECT_EQ(a->getExpandData()->getLevel(), 1);
    EXPECT_EQ(gridCells(a), before);
    EXPECT_TRUE(a->isObjectExist(table));

    // A later valid level still works after the refusals, and level 2 can be skipped.
    EXPECT_TRUE(a->setLevel(3));
    EXPECT_EQ(a->getOuterMapSize(), Size(14, 14));
}

// ---- Expansion ----

TEST_F(AreaModelTest, AnExpansionKeepsInnerObjectsAndMovesOuterOnesByTheirNetTiles) {
    // Inner objects keep their tile, while outer ones keep their net tile, which counts from the
    // far corner. The plant at (9, 3) on the 10 x 10 map has the net tile (9 - 9, 9 - 3) = (0, 6);
    // on the 14 x 14 map that is (13 - 0, 13 - 6) = (13, 7).
    areatest::setUp({{2, 1, 10, 10}, {2, 2, 14, 14}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* chair = object(73, 73, 3, 1, 1, true);
    FixedObject* plant = object(80, 80, 12, 1, 1, true);
    a->placeObjectWithTileCoord(chair, {4, 5});
    a->placeObjectWithTileCoord(plant, {9, 3});  // outer ring of the 10 x 10 map
    const Vec2 net = plant->getTileCoordNet();
    EXPECT_EQ(net, Vec2(0, 6));
    EXPECT_EQ(a->getGrid(7)[9][3], 2);

    ASSERT_TRUE(a->setLevel(2));
    EXPECT_EQ(chair->getTileCoord(), Vec2(4, 5));
    EXPECT_EQ(a->getGrid(1)[4][5], 2);  // collision kept
    EXPECT_EQ(plant->getTileCoord(), Vec2(13, 7));
    EXPECT_EQ(a->convertToNetPoint(12, plant->getTileCoord()), net);
    EXPECT_EQ(a->getGrid(7)[13][7], 2);
    // The inner floor is now 12 x 12, so the plant's old cell belongs to it and is closed to outer
    // objects.
    EXPECT_EQ(a->getGrid(7)[9][3], -1);  // now inside the shop
    EXPECT_EQ(plant->getPosition(), a->findObjectPosition(12, {13, 7}, {1, 1}, 0));
    EXPECT_EQ(chair->getPosition(), a->findObjectPosition(3, {4, 5}, {1, 1}, 0));
}

// ---- Lazy recount and the delegate ----

TEST_F(AreaModelTest, AHiddenAreaRecountsOnceWhenShown) {
    // Placing only marks the area as needing a recount, which is done when the area is next drawn.
    // Hidden areas are not drawn, so many changes cost one recount later.
    areatest::setUp({{2, 1, 10, 10}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // Hidden before it joins the scene, so that no frame can draw it and recount early.
    a->setVisible(false);
    scene->addChild(a);
    // The pixel's colour is ignored; reading it is what makes the scene draw.
    const auto drawFrame = [] {
        engine::TestDriver::step();
        engine::TestDriver::pixelAt(Vec2(0, 0));  // draws the running scene
    };
    drawFrame();
    EXPECT_TRUE(recorder.calls.empty());

    // Each placement is still reported at once even though the area is hidden; only the recount is
    // put off.
    for (int i = 0; i < 3; ++i) a->placeObjectWithTileCoord(object(72, 72, 3), {float(i), 1});
    drawFrame();
    drawFrame();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"placed", "placed", "placed"}));
    recorder.calls.clear();

    a->setVisible(true);
    // Three visible frames give one "refreshed": the first clears the flag and the others find
    // nothing to do.
    for (int i = 0; i < 3; ++i) drawFrame();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"refreshed"}));
    EXPECT_FALSE(a->getIsRefreshNeeded());
    a->removeFromParent();
}

TEST_F(AreaModelTest, NetworkCountAndMenuForwarding) {
    areatest::setUp({{2, 1, 10, 10}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* o = object(72, 72, 3);
    a->placeObjectWithTileCoord(o, {2, 2});
    // Placing made the area the object's delegate, and the calls below reach it through that
    // pointer as they would from the object itself. The cast converts to the interface part of the
    // area, so that like is compared with like.
    ASSERT_EQ(o->getDelegate(), static_cast<FixedObjectDelegate*>(a));
    o->getDelegate()->fixedObjectNetworkStart();
    o->getDelegate()->fixedObjectNetworkStart();
    EXPECT_EQ(a->getObjectNumNetworking(), 2);
    // A recount must not touch the number of open network calls, which only start and end change.
    a->refreshArea();
    EXPECT_EQ(a->getObjectNumNetworking(), 2);
    o->getDelegate()->fixedObjectNetworkEnd();
    EXPECT_EQ(a->getObjectNumNetworking(), 1);

    recorder.calls.clear();
    o->getDelegate()->fixedObjectMenuCallback(o, 4);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 4"}));

    StoreArea* lone = hold(StoreArea::create(nullptr, 2, 1, 0, 0));
    ASSERT_NE(lone, nullptr);
    lone->fixedObjectMenuCallback(o, 4);  // no delegate: nothing happens
    EXPECT_EQ(recorder.calls.size(), 1u);
}

// ---- Placement ----

TEST_F(AreaModelTest, PlacingWritesTheGridByCollisionAndUnplacingClearsIt) {
    // The table and the tile share the tile (5, 5) without a clash, because they write to
    // different grids: the table puts 2 into grid 1 for both its cells, the tile puts 1 into grid
    // 0.
    areatest::setUp({{2, 1, 10, 10}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* table = object(72, 72, 3, 2, 1, true);
    FixedObject* tile = object(74, 74, 7);
    a->placeObjectWithTileCoord(table, {5, 5});
    a->placeObjectWithTileCoord(tile, {5, 5});
    EXPECT_EQ(a->getGrid(1)[5][5], 2);
    EXPECT_EQ(a->getGrid(1)[4][5], 2);
    EXPECT_EQ(a->getGrid(0)[5][5], 1);
    EXPECT_EQ(table->getParent(), a->findObjectLayer(3));
    EXPECT_EQ(tile->getParent(), a->findObjectLayer(7));
    EXPECT_EQ(table->getLocalZOrder(), a->calcLocalZOrder(table->getPosition(), 0));

    a->unplaceObject(table);
    EXPECT_EQ(a->getGrid(1)[5][5], 0);
    EXPECT_EQ(a->getGrid(1)[4][5], 0);
    // The fixture's own reference keeps the table alive after the area has let go of it, so it can
    // still be asked.
    EXPECT_EQ(table->getParent(), nullptr);
    EXPECT_FALSE(a->isObjectExist(table));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"placed", "placed", "unplaced"}));
}

// A floor tile may be put over a taken cell if exactly one object of the same type lies there and
// it is not waiting for a network reply. The types must match but the numbers need not: 76 may go
// over 74, since both have type 74.
TEST_F(AreaModelTest, OverlapOntoOneNonNetworkingCopy) {
    areatest::setUp({{2, 1, 10, 10}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* placed = object(74, 74, 7);
    a->placeObjectWithTileCoord(placed, {3, 3});
    FixedObject* floating = object(76, 74, 7);
    floating->setTileCoord({3, 3});
    EXPECT_TRUE(a->isPlaceObjectEnabledWithTileCoord(floating, {3, 3}));
    placed->setNetworking(true);
    EXPECT_FALSE(a->isPlaceObjectEnabledWithTileCoord(floating, {3, 3}));
    placed->setNetworking(false);
    FixedObject* second = object(74, 74, 7);
    // The area places the second tile without asking whether it may, which is how two copies come
    // to share one tile here.
    a->placeObjectWithTileCoord(second, {3, 3});
    EXPECT_FALSE(a->isPlaceObjectEnabledWithTileCoord(floating, {3, 3}));  // two under it
    FixedObject* table = object(72, 72, 3);
    a->placeObjectWithTileCoord(object(72, 72, 3), {6, 6});
    table->setTileCoord({6, 6});
    EXPECT_FALSE(a->isPlaceObjectEnabledWithTileCoord(table, {6, 6}));  // tables never overlap
}

// ---- Queries ----

TEST_F(AreaModelTest, UnderObjectsByType) {
    areatest::setUp({{2, 1, 20, 20}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* wall = object(75, 75, 5);
    // Created facing 0, the wall tile turns to 1 because (5, 0) lies on the row 0 wall.
    a->placeObjectWithTileCoord(wall, {5, 0});  // takes direction 1
    ASSERT_EQ(wall->getDirection(), 1);
    FixedObject* table = object(72, 72, 3);
    a->placeObjectWithTileCoord(table, {4, 4});

    // These copies only carry a tile and a direction and are never placed, just like an object
    // floating over the area.
    FixedObject* sameDir = object(75, 75, 5);
    sameDir->setTileCoord({5, 0});
    sameDir->setDirection(1);
    FixedObject* otherDir = object(75, 75, 5);
    otherDir->setTileCoord({5, 0});
    otherDir->setDirection(3);
    EXPECT_EQ(a->findUnderObject(sameDir), wall);
    // Direction counts as well as the tile: the corner of two walls can hold one tile for each.
    EXPECT_EQ(a->findUnderObject(otherDir), nullptr);
    EXPECT_EQ(a->findUnderObject(wall), nullptr);  // never itself
    EXPECT_EQ(a->findUnderObject(75, 5, 0, 1), wall);
    EXPECT_EQ(a->findUnderObject(75, 5, 0, 3), nullptr);
    EXPECT_EQ(a->findUnderObjects(sameDir), std::vector<FixedObject*>{wall});
    EXPECT_TRUE(a->findUnderObjects(wall).empty());

    FixedObject* table2 = object(72, 72, 3);
    table2->setTileCoord({4, 4});
    // Standing objects are not found as lying under another, even on the same tile, in line with
    // the rule that tables never overlap.
    EXPECT_EQ(a->findUnderObject(table2), nullptr);
    EXPECT_EQ(a->findUnderObject(72, 4, 4, 0), nullptr);

    EXPECT_EQ(a->findAnotherObjectByType(table2), table);
    // The search covers placed objects and leaves out the one asked about; table2 was never
    // placed, so nothing remains.
    EXPECT_EQ(a->findAnotherObjectByType(table), nullptr);
    EXPECT_EQ(a->getObjectNumByNo(75), 1);
}

TEST_F(AreaModelTest, CountsAndOutOfMapAfterAShrink) {
    // Level 2 is smaller on purpose: its inner floor is 8 x 8, so tiles up to 7 fit and (11, 11)
    // does not.
    areatest::setUp({{2, 1, 14, 14}, {2, 2, 10, 10}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* near = object(72, 72, 3);
    FixedObject* far = object(72, 72, 3);
    FixedObject* keep = object(6101, 61, 8);
    // The food total adds up over keeps of different types: 4 here and 3 in the next keep make 7
    // of food 11.
    keep->setFood(11, 4);
    FixedObject* keep2 = object(6301, 63, 8);
    keep2->setFood(11, 3);
    near->setGroupNo(7);
    far->setGroupNo(7);
    a->placeObjectWithTileCoord(near, {2, 2});
    a->placeObjectWithTileCoord(far, {11, 11});
    a->placeObjectWithTileCoord(keep, {3, 3});
    a->placeObjectWithTileCoord(keep2, {4, 4});
    // No frame is drawn in this test, so the recount that drawing would cause is asked for
    // directly.
    a->refreshArea();
    EXPECT_EQ(a->getObjectNumByGroupNo(7), 2);
    EXPECT_EQ(a->getObjectNumByGroupNo(8), 0);
    EXPECT_EQ(a->getFoodNum(11), 7);
    EXPECT_EQ(a->getFoodNum(12), 0);
    EXPECT_TRUE(a->findOutOfMapObjects().empty());
    ASSERT_TRUE(a->setLevel(2));
    // Shrinking does not remove the stranded object; it stays listed and is reported here for the
    // caller to deal with.
    EXPECT_EQ(a->findOutOfMapObjects(), std::vector<FixedObject*>{far});
}

// ---- Batch placement ----

struct BatchCase {
    // Only chosen spots are listed with their index, enough to fix the walking order, while count
    // fixes the total.
    const char* what;
    int mapW, mapH, fixedType, w, h;
    std::vector<std::pair<size_t, BatchInfo>> spots;  // (index, spot) expected
    size_t count;
};

TEST_F(AreaModelTest, BatchSpotsOnEmptyAreas) {
    // Spots run through y first and then x. With an inner floor of 10 x 8, index 8 is (1, 0) and
    // index 79 is (9, 7). The 2 x 2 tile on a 3 x 3 floor fits once, at (1, 1), because any second
    // position would overlap the first. The outer floor has 120 - 80 = 40 spots.
    const std::vector<BatchCase> cases = {
        {"inner floor 10 x 8",
         12,
         10,
         7,
         1,
         1,
         {{0, {0, 0, 0}}, {1, {0, 1, 0}}, {7, {0, 7, 0}}, {8, {1, 0, 0}}, {79, {9, 7, 0}}},
         80},
        {"2 x 2 on 3 x 3", 5, 5, 7, 2, 2, {{0, {1, 1, 0}}}, 1},
        {"inner walls", 12, 10, 5, 1, 1, {{0, {0, 0, 3}}, {1, {0, 1, 3}}, {8, {0, 0, 1}}}, 8 + 10},
        {"outer walls", 12, 10, 9, 1, 1, {{0, {0, 7, 1}}, {1, {1, 7, 1}}, {10, {9, 0, 3}}}, 10 + 8},
        {"outer floor", 12, 10, 11, 1, 1, {{0, {0, 8, 0}}, {1, {0, 9, 0}}, {2, {1, 8, 0}}}, 12 * 10 - 10 * 8},
    };
    for (const BatchCase& c : cases) {
        areatest::setUp({{2, 1, c.mapW, c.mapH}});
        StoreArea* a = store();
        ASSERT_NE(a, nullptr) << c.what;
        const std::vector<int> before = gridCells(a);
        FixedObject* tile = object(74, 74, c.fixedType, c.w, c.h);
        // Nothing lies under (0, 0) on an empty area, so the search looks for free cells and not
        // for copies to replace.
        tile->setTileCoord({0, 0});
        const std::vector<BatchInfo> spots = a->findBatchInfoList(tile);
        ASSERT_EQ(spots.size(), c.count) << c.what;
        for (const auto& [k, want] : c.spots) {
            EXPECT_EQ(spots[k].tileX, want.tileX) << c.what << " " << k;
            EXPECT_EQ(spots[k].tileY, want.tileY) << c.what << " " << k;
            EXPECT_EQ(spots[k].direction, want.direction) << c.what << " " << k;
        }
        // The search must not leave a mark in the grids, whatever it does to keep its own spots
        // from overlapping.
        EXPECT_EQ(gridCells(a), before) << c.what;
        EXPECT_TRUE(gametest::journal("assert").empty()) << c.what;
        // Area and objects are dropped after each case, since the next pass sets everything up
        // again.
        held.pop_back();
        a->release();
        releaseObjects();
    }
}

// The corner of two walls appears twice, once for each direction. That is no clash, because a wall
// kind has a separate grid for direction 1 and direction 3.
TEST_F(AreaModelTest, BatchWallLinesShareTheCorner) {
    areatest::setUp({{2, 1, 12, 10}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* wall = object(75, 75, 5);
    const std::vector<BatchInfo> spots = a->findBatchInfoList(wall);
    ASSERT_EQ(spots.size(), 18u);
    // The inner map is 10 x 8: eight spots down column 0 facing 3, then ten along row 0 facing 1.
    EXPECT_EQ(spots[7].tileX, 0);
    EXPECT_EQ(spots[7].tileY, 7);
    EXPECT_EQ(spots[8].tileX, 0);
    EXPECT_EQ(spots[8].tileY, 0);
    EXPECT_EQ(spots[8].direction, 1);
    EXPECT_EQ(spots[17].tileX, 9);

    FixedObject* outer = object(79, 79, 9);
    const std::vector<BatchInfo> out = a->findBatchInfoList(outer);
    ASSERT_EQ(out.size(), 18u);
    // For the outer walls the shared corner is the far one, (9, 7): it ends the row facing 1 at
    // index 9 and the column facing 3 at index 17.
    EXPECT_EQ(out[9].tileX, 9);
    EXPECT_EQ(out[9].tileY, 7);
    EXPECT_EQ(out[9].direction, 1);
    EXPECT_EQ(out[17].tileX, 9);
    EXPECT_EQ(out[17].tileY, 7);
    EXPECT_EQ(out[17].direction, 3);
}

// The search has two modes. Over free floor it lists the open cells; over a copy that could be
// replaced it lists the placed objects with that copy's number, each with its own direction.
TEST_F(AreaModelTest, BatchSkipsTakenCellsAndReplacesUnderCopies) {
    areatest::setUp({{2, 1, 6, 6}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    a->placeObjectWithTileCoord(object(72, 72, 7), {1, 1});  // any floor kind takes the cell
    FixedObject* tile = object(74, 74, 7);
    tile->setTileCoord({0, 0});
    // The 6 x 6 map has an inner floor of 4 x 4, so 16 cells less the taken one leave 15.
    EXPECT_EQ(a->findBatchInfoList(tile).size(), 15u);

    FixedObject* t1 = object(74, 74, 7);
    FixedObject* t2 = object(74, 74, 7);
    FixedObject* t3 = object(74, 74, 7);
    FixedObject* other = object(77, 74, 7);
    a->placeObjectWithTileCoord(t1, {0, 0});
    a->placeObjectWithTileCoord(t2, {3, 2});
    t3->setDirection(2);
    a->placeObjectWithTileCoord(t3, {2, 3});
    a->placeObjectWithTileCoord(other, {0, 3});
    // This copy is waiting for the network, so it must be left out although its number matches.
    t2->setNetworking(true);
    // It floats over t1, which has number 74, so t1 and t3 are listed. The object at (0, 3) shares
    // the type but has number 77 and is passed over.
    FixedObject* floating = object(76, 74, 7);
    floating->setTileCoord({0, 0});
    const std::vector<BatchInfo> spots = a->findBatchInfoList(floating);
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0].tileX, 0);
    EXPECT_EQ(spots[0].tileY, 0);
    EXPECT_EQ(spots[1].tileX, 2);
    EXPECT_EQ(spots[1].tileY, 3);
    // The direction is that of the replaced copy and not of the floating tile, which still faces
    // 0.
    EXPECT_EQ(spots[1].direction, 2);

    // These kinds offer no batch spots at all, even on free cells.
    for (int ft : {3, 6, 10, 12}) {
        FixedObject* o = object(90, 90, ft);
        o->setDirection(1);
        EXPECT_TRUE(a->findBatchInfoList(o).empty()) << ft;
    }
}

}  // namespace

namespace {

// The sample store map drawn on the running scene: its floor and its pavement in their colours.
TEST_F(AreaModelTest, TheSampleStoreMapDrawsFloorAndPavement) {
    areatest::setUp({{2, 1, 10, 10}});
    // Removes the map written by the set-up, so that the packaged one is loaded and drawn.
    std::remove(
        (gametest::writableDir() + "files/gm/code_fix/tilemap/tilemap_map/area_field_2_1.tmx").c_str());
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->getOuterMapSize(), Size(10, 10));
    a->setScale(1.0f);  // the whole map in the window
    a->setPosition(Vec2());
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(a);
    engine::TestDriver::step();
    // Goes from tile to map position to world point and reads the pixel there, so a wrong
    // conversion would probe the wrong tile.
    const auto probe = [&](const Vec2& tile) {
        return engine::TestDriver::pixelAt(
            a->getPositionner()->convertToWorldSpace(a->findTileCenterPosition(tile)));
    };
    // The inner floor of the 10 x 10 map is 8 x 8, so (3, 4) is floor, while (9, 2) and (8, 9) lie
    // in the two arms of the ring.
    const engine::Color4B floor = probe({3, 4}), pavement = probe({9, 2}), corner = probe({8, 9});
    EXPECT_EQ(floor.a, 255);
    // The colours are compared by margins and not by exact values, which leaves room for small
    // differences in drawing.
    EXPECT_GT(floor.r, floor.b + 40) << "store floor is warm";
    EXPECT_NEAR(pavement.r, pavement.b, 16) << "pavement is grey";
    EXPECT_NEAR(corner.r, pavement.r, 4);
    EXPECT_GT(std::abs(floor.r - pavement.r) + std::abs(floor.b - pavement.b), 60);
    a->removeFromParent();
}

}  // namespace

namespace {

TEST_F(AreaModelTest, NearestObjectSkipsNetworkingCopiesAndKeepsTheEarlierOnATie) {
    // left and right are both two tiles from (8, 8), so placing order decides. busy is only one
    // tile away but is skipped until its network call ends. otherKind is as close as busy and
    // never counts, since its type differs.
    areatest::setUp({{2, 1, 20, 20}});
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* from = object(72, 72, 8);
    FixedObject* left = object(72, 72, 8);
    FixedObject* right = object(72, 72, 8);
    FixedObject* busy = object(72, 72, 8);
    FixedObject* otherKind = object(73, 73, 8);
    a->placeObjectWithTileCoord(from, {8, 8});
    a->placeObjectWithTileCoord(left, {6, 8});
    a->placeObjectWithTileCoord(right, {10, 8});
    a->placeObjectWithTileCoord(busy, {8, 9});
    a->placeObjectWithTileCoord(otherKind, {8, 7});
    busy->setNetworking(true);
    EXPECT_EQ(a->findNearObject(from), left);        // left and right tie: the earlier
    // The tile (9, 8) is one step from both from and right, and from was placed earlier.
    EXPECT_EQ(a->findNearObject(72, {9, 8}), from);  // by tiles; the networking one is skipped
    busy->setNetworking(false);
    EXPECT_EQ(a->findNearObject(from), busy);
    EXPECT_EQ(a->findNearObject(otherKind), nullptr);
    EXPECT_EQ(a->findNearObject(99, {1, 1}), nullptr);

    EXPECT_EQ(a->findObject(72, {10, 8}), right);
    EXPECT_EQ(a->findObject(72, {10, 8}, 0), right);
    // The optional last argument also asks for a direction: right faces 0, so 2 finds nothing.
    EXPECT_EQ(a->findObject(72, {10, 8}, 2), nullptr);
    EXPECT_EQ(a->findObjectByType(73, {8, 7}), otherKind);
    EXPECT_EQ(a->findObjectByType(72, {8, 7}), nullptr);
}

TEST_F(AreaModelTest, KeepForAFood) {
    areatest::setUp({{2, 1, 20, 20}});
    // The fourth value in a food row is the type of keep it needs: 61 for food 101 and 63 for food
    // 105. No keep of type 63 is placed, so food 105 has nowhere to go.
    gametest::execDataSql(
        "CREATE TABLE t_food (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, object_type_keepstand "
        "INTEGER, "
        "sell_cost_gold INTEGER, icon_resource TEXT, icon_resource_keepstand TEXT, "
        "icon_resource_keepstand_empty "
        "TEXT, award_no INTEGER);"
        "INSERT INTO t_food VALUES (101, 'burger', 1, 61, 12, '', '', '', 0), (105, 'cola', 3, 63, 5, '', "
        "'', '', 0);");
    StoreArea* a = store();
    ASSERT_NE(a, nullptr);
    FixedObject* empty1 = object(61, 61, 8);
    FixedObject* unbuilt = object(61, 61, 8);
    FixedObject* empty2 = object(61, 61, 8);
    FixedObject* holding = object(61, 61, 8);
    FixedObject* empty3 = object(61, 61, 8);
    unbuilt->setBuildCompleted(false);
    // Holds the wanted food but is not built, so it must not be chosen either as a match or as an
    // empty keep.
    unbuilt->setFood(101, 5);
    holding->setFood(101, 2);
    int x = 2;
    for (FixedObject* k : {empty1, unbuilt, empty2, holding, empty3})
        a->placeObjectWithTileCoord(k, {float(x++), 3});
    // A built keep that already holds the food goes before the empty ones, although two empty
    // keeps were placed earlier.
    EXPECT_EQ(a->findKeepObjectForFoodInsert(101), holding);
    EXPECT_EQ(a->findKeepObjectForFoodInsert(105), nullptr) << "no keep of the cola's kind";
    EXPECT_EQ(a->findKeepObjectForFoodInsert(999), nullptr) << "no food row";

    // With another food in it this keep is neither a match nor empty, which leaves the three empty
    // built keeps.
    holding->setFood(102, 2);
    std::set<FixedObject*> seen;
    // The choice among empty keeps varies from call to call. If it is even, 200 calls miss a given
    // keep with a chance of (2/3) to the power of 200, which is practically never.
    for (int i = 0; i < 200; ++i) {
        FixedObject* k = a->findKeepObjectForFoodInsert(101);
        ASSERT_TRUE(k == empty1 || k == empty2 || k == empty3) << "only empty built keeps";
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

namespace {

// Backgrounds of the sample art: the area takes the background's size, the map sits at its map
// position, and a replaced background goes back into the inventory with its end time.
TEST_F(AreaModelTest, BackgroundSizesTheAreaAndAReplacedOneReturnsToTheInventory) {
    areatest::setUp({{2, 1, 10, 10}, {2, 2, 12, 12}});
    gametest::execDataSql(
        "CREATE TABLE t_background (no INTEGER PRIMARY KEY, name TEXT, area_no INTEGER, is_default INTEGER, "
        "is_keep INTEGER, is_sell INTEGER, sell_cost_gold INTEGER, limit_days INTEGER, image_resource_top "
        "TEXT, "
        "image_resource_bottom TEXT, image_scale INTEGER, icon_resource TEXT, inven_category_1 INTEGER, "
        "inven_category_2 INTEGER, sort_level INTEGER);"
        "INSERT INTO t_background VALUES (201, 'a', 2, 1, 1, 0, 0, 0, 'bg_anim/bg_store_top_201.ExportJson', "
        "'bg_anim/bg_store_bottom_201.ExportJson', 1, '', 142, 14202, 1), (202, 'b', 2, 0, 1, 1, 500, 0, "
        "'bg_anim/bg_store_top_202.ExportJson', 'bg_anim/bg_store_bottom_202.ExportJson', 1, '', 142, 14202, "
        "8);");
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    // The last two arguments are the background's number and its end time; 0 for the number, as in
    // the other tests, gives an area without these rows.
    StoreArea* a = hold(StoreArea::create(&recorder, 2, 1, 201, 0));
    ASSERT_NE(a, nullptr);
    AreaBackground* bg = a->getBackground();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getNo(), 201);
    EXPECT_EQ(bg->getLocalZOrder(), 0);
    ASSERT_NE(bg->getTopArmature(), nullptr);
    // 10 x 10 tiles of 128 x 64: 1280 + 504 - 128 wide, 640 + 669 - 64 high, at least the window.
    const Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(a->getContentSize().width, std::max(1656.0f, win.width));
    EXPECT_FLOAT_EQ(a->getContentSize().height, std::max(1245.0f, win.height));
    EXPECT_EQ(a->getContentSize(), bg->getContentSize());
    EXPECT_EQ(a->getTmxMap()->getPosition(), bg->getTmpMapPosition());
    // 320 is half the height of the map, 10 tiles of 64; it must grow with the level, while 223
    // belongs to the background art.
    EXPECT_FLOAT_EQ(bg->getTmpMapPosition().y, 223 + 320);

    ASSERT_TRUE(a->setLevel(2));  // the background grows with the map
    // Twelve tiles of 128 give 1536, and 376 is the same fixed surplus as before, 504 - 128.
    EXPECT_FLOAT_EQ(bg->getContentSize().width, std::max(1536.0f + 376, win.width));

    // The replaced background 201 must land in the inventory under its own end time 0, not under
    // the 99 of the new one.
    a->setBackground(202, 99);
    ASSERT_NE(a->getBackground(), nullptr);
    EXPECT_EQ(a->getBackground()->getNo(), 202);
    EXPECT_EQ(a->getBackground()->getEndTime(), 99);
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(201, 0), 1);
    a->setBackground(201, 0);
    // The inventory counts by number and end time together, so 202 is found only with the 99 it
    // was shown with.
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(202, 99), 1);
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(201, 0), 1)
        << "returned, not re-counted on showing";
}

}  // namespace
