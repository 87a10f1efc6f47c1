// Fixed-object test fixtures: object and property rows of the tests' own, a small armature whose
// picture has a transparent corner (every movement an object plays, the bones "enchant" and
// "hole"), the dust effect, the gauge and focus frames, and a store area to stand on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../area/AreaTestSupport.h"
#include "engine/Types.h"

class FixedObject;
class StoreArea;

namespace engine {
class Scene;
}

namespace objecttest {

// The object and property tables the fixtures' rows go into.
std::string objectTablesSql();
// Writes `text` at that resource path under the download folder.
void writeDownload(const std::string& relative, const std::string& text);

// What every object fixture stands on: a shown store (area 2, level 1, 20 x 20) and the objects the
// test made, released at the end.
class StoreTest : public ::testing::Test {
protected:
    // Resets the game with the store's rows and `sql`, and writes the store's map.
    void resetStore(const std::string& sql);
    // Runs a scene with the store at `scale`, steps once and forgets the assertions and delegate
    // calls so far.
    void showStore(float scale = 1);
    void TearDown() override;

    // The object of that number made by the factory, held by the fixture; not placed.
    FixedObject* make(int no, int gameType = 1);
    // Assertion lines whose message starts with `what`.
    int asserts(const std::string& what) const;

    areatest::RecordingDelegate recorder;
    engine::Scene* scene = nullptr;
    StoreArea* area = nullptr;
    std::vector<FixedObject*> held;
};

// One object row with its property row (the object number is the property number).
struct Row {
    int no = 0;
    int type = 0, fixedType = 8, functionType = 0;
    int width = 1, height = 1;
    int directionNum = 1, directionImageNum = 1;
    int limitDays = 0;
    bool installRequired = false, touchAnim = false;
    int balloonOffsetX = 0, balloonOffsetY = 20;
    int buyParticleNo = 0, buySoundNo = 0;
    std::string image = "obj_anim/obj_test.ExportJson";
};
std::string objectSql(const std::vector<Row>& rows);

// The armature picture: 100 x 80 points with its floor point 30 points from its left edge, at the
// bottom (anchor (0.3, 0)); its lower-left 20 x 20 corner is transparent.
constexpr float kPictureWidth = 100, kPictureHeight = 80, kCorner = 20, kAnchorX = 0.3f;
// Every movement the test armature holds.
const std::vector<std::string>& movements();

// Writes the dust armature: one movement of `frames` frames, looping or once.
void writeDust(bool loop, int frames);
// Writes a small particle file at that resource path (under the download folder), its emission
// and its particles lasting `seconds`.
void writeParticle(const std::string& relative, float seconds = 0.2f);

// A shown store (area 2) with `rows` in the data file, the frames loaded and the armatures written.
class ObjectTest : public StoreTest {
protected:
    explicit ObjectTest(std::vector<Row> rows, std::string extraSql = std::string())
        : rows(std::move(rows)), extraSql(std::move(extraSql)) {}
    void SetUp() override;

    // The object of that number, held by the fixture (a plain object when the factory makes none);
    // not placed.
    FixedObject* make(int no, int gameType = 1);
    // The same, placed on the store at `tile`.
    FixedObject* place(int no, const engine::Vec2& tile, int gameType = 1);

    std::vector<Row> rows;
    std::string extraSql;
};

}  // namespace objecttest
