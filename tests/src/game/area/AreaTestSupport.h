// Area test fixtures: the area and expansion tables, tile maps written into the download folder
// (which the tile-map lookup prefers over the packaged tree) and a recording area delegate.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Types.h"
#include "game/area/AreaDelegate.h"

class FixedObject;
class StoreArea;

namespace areatest {

// The area rows of the sample (farm 1, store 2) and one expansion row per (area, level, size).
struct ExpandSize {
    int area, level, width, height;
};
std::string areaSql(const std::vector<ExpandSize>& expands);

// Writes "tilemap_map/area_field_<area>_<level>.tmx" of W x H tiles of 128 x 64 into the download
// folder; `layerName` names its one layer.
void writeMap(int area, int level, int width, int height, const std::string& layerName = "Tile Layer 1");

// A 128 x 64 frame under `name` in the frame cache.
void addFrame(const std::string& name);

// Resets the game state with the area tables of `expands` and writes their maps.
void setUp(const std::vector<ExpandSize>& expands);

class RecordingDelegate : public AreaDelegate {
public:
    std::vector<std::string> calls;
    std::vector<Character*> characters;  // each character a tap reported, in order
    void areaRefreshed(Area*) override { calls.push_back("refreshed"); }
    void areaScaled(Area*, float) override { calls.push_back("scaled"); }
    void areaFixedObjectMenuCallback(Area*, FixedObject*, int tag) override {
        calls.push_back("menu " + std::to_string(tag));
    }
    void areaObjectTouched(Area*, FixedObject*) override { calls.push_back("objectTouched"); }
    void areaObjectTouchedLongPressed(Area*, FixedObject*) override { calls.push_back("objectLongPressed"); }
    void areaObjectPlaced(Area*, FixedObject*) override { calls.push_back("placed"); }
    void areaObjectUnplaced(Area*, FixedObject*) override { calls.push_back("unplaced"); }
    void areaInnerBottomTouched(Area*) override { calls.push_back("innerBottom"); }
    void areaInnerWallTouched(Area*) override { calls.push_back("innerWall"); }
    void areaOuterWallTouched(Area*) override { calls.push_back("outerWall"); }
    void areaBackgroundTouched(Area*) override { calls.push_back("background"); }
    void areaCharacterTouched(Area*, Character* c) override {
        calls.push_back("character");
        characters.push_back(c);
    }
    void areaObjectLateReply(Area*, FixedObject*) override { calls.push_back("lateReply"); }
};

// A store (area 2, level 1) on a square map of `mapSize` tiles, its objects held until the test
// ends, the game state reset afterwards.
class StoreTest : public ::testing::Test {
protected:
    explicit StoreTest(int mapSize = 20) : mapSize(mapSize) {}
    void SetUp() override;
    void TearDown() override;

    // A new object of `w` x `h` cells, held by the fixture.
    FixedObject* make(int type, int fixedType, int w, int h, bool collision);
    // A new 1 x 1 object facing `direction`, placed at `tile`.
    FixedObject* put(int type, int fixedType, const engine::Vec2& tile, int direction = 0,
                     bool collision = false);
    // Every cell of every grid, for before/after comparisons.
    std::vector<int> snapshot() const;

    const int mapSize;
    RecordingDelegate recorder;
    StoreArea* area = nullptr;
    std::vector<FixedObject*> held;
};

}  // namespace areatest
