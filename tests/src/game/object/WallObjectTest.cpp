#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "game/area/StoreArea.h"
#include "game/object/WallObject.h"
#include "src/game/GameTestSupport.h"
#include "src/game/area/AreaTestSupport.h"
#include "support/TestPaths.h"

using engine::Vec2;

namespace {

class WallObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState();
        // The pieces come from the packaged tree.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
    }
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths(savedPaths); }
    bool hits(WallObject* piece, const Vec2& point) {
        engine::Touch* touch = engine::Touch::create(1, point);
        return piece->containsTouch(touch);
    }
    // The points of a 6-point grid over a 300 x 300 box round `centre` that the piece catches.
    std::set<std::pair<int, int>> caught(WallObject* piece, const Vec2& centre) {
        std::set<std::pair<int, int>> points;
        for (int dx = -150; dx <= 150; dx += 6)
            for (int dy = -150; dy <= 150; dy += 6)
                if (hits(piece, centre + Vec2(static_cast<float>(dx), static_cast<float>(dy))))
                    points.emplace(dx, dy);
        return points;
    }
    engine::Scene* scene = nullptr;
    std::vector<std::string> savedPaths;
};

TEST_F(WallObjectTest, EachKindShowsItsArmature) {
    struct Case {
        WallObject* piece;
        const char* file;
        const char* armature;
    };
    const Case cases[] = {
        {InnerWallObject::create(), "tilemap_anim/walltile_in_0.ExportJson", "walltile_in_0"},
        {OuterWallObject::create(), "tilemap_anim/walltile_out_0.ExportJson", "walltile_out_0"},
        {InnerWallGrid::create(), "tilemap_anim/grid.ExportJson", "grid"},
        {OuterWallGrid::create(), "tilemap_anim/grid.ExportJson", "grid"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.piece, nullptr) << c.armature;
        EXPECT_EQ(c.piece->getTouchObjectType(), TouchObject::kWallPiece);
        ASSERT_NE(c.piece->getArmature(), nullptr) << c.armature;
        EXPECT_EQ(c.piece->getArmature()->getArmatureName(), c.armature);
        EXPECT_EQ(c.piece->getArmature()->getParent(), c.piece);
        const std::string path = c.piece->getArmatureFilePath();
        EXPECT_EQ(path.substr(path.size() - std::string(c.file).size()), c.file);
    }
}

TEST_F(WallObjectTest, HiddenPiecesNeverCatchATouchAndMirroredOnesAreTestedMirrored) {
    InnerWallObject* piece = InnerWallObject::create();
    ASSERT_NE(piece, nullptr);
    const Vec2 at(400, 300);
    piece->setPosition(at);
    scene->addChild(piece);
    const auto plain = caught(piece, at);
    ASSERT_FALSE(plain.empty());
    // The panel runs along one tile edge, so it is not its own mirror image.
    std::set<std::pair<int, int>> mirrored;
    for (const auto& p : plain) mirrored.emplace(-p.first, p.second);
    ASSERT_NE(mirrored, plain);

    piece->setFlippedX(true);
    EXPECT_EQ(piece->getArmature()->getScaleX(), -1.0f);
    const auto flipped = caught(piece, at);
    size_t agree = 0;
    for (const auto& p : flipped) agree += mirrored.count(p);
    // Edge pixels may round either way; the drawings are each other's mirror.
    EXPECT_GE(agree * 100, mirrored.size() * 95);
    EXPECT_GE(agree * 100, flipped.size() * 95);

    piece->setVisible(false);
    for (const auto& p : flipped)
        EXPECT_FALSE(hits(piece, at + Vec2(static_cast<float>(p.first), static_cast<float>(p.second))));
    piece->setFlippedX(false);
    EXPECT_EQ(piece->getArmature()->getScaleX(), 1.0f);
}

// The store's four wall runs of real pieces: each panel stands on its tile edge and rises from it,
// neighbours in a run meet at their shared tile corner, and the two runs of each wall meet at the
// wall's corner, so the walls show no gap.
TEST_F(WallObjectTest, TheStoresWallRunsStandOnTheirEdgesAndJoinAtEveryCorner) {
    areatest::setUp({{2, 1, 8, 8}});  // inner floor 6 x 6
    engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    areatest::RecordingDelegate recorder;
    StoreArea* area = StoreArea::create(&recorder, 2, 1, 0, 0);
    ASSERT_NE(area, nullptr);
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(area);
    area->showOuterWall();  // a new level starts with it faded out
    engine::TestDriver::step();
    const int n = 6;
    const float w = area->getTmxMapTileSize().width, h = area->getTmxMapTileSize().height;

    struct Run {
        const char* name;
        engine::Node* layer;
        int first;  // index of the run's first piece in its layer
        bool mirrored;
        Vec2 (*tile)(int i, int n);  // the tile of the run's i-th piece
        Vec2 joint;                  // the corner a piece shares with the next, from its tile's centre
    };
    const Run runs[] = {
        {"inner back right", area->getInnerWallEdgeLayer(), 0, false,
         [](int i, int) { return Vec2(static_cast<float>(i), 0); }, Vec2(w / 2, 0)},
        {"inner back left", area->getInnerWallEdgeLayer(), n, true,
         [](int i, int) { return Vec2(0, static_cast<float>(i)); }, Vec2(-w / 2, 0)},
        {"outer front left", area->getOuterWallEdgeLayer(), 0, false,
         [](int i, int k) { return Vec2(static_cast<float>(i), static_cast<float>(k - 1)); },
         Vec2(0, -h / 2)},
        {"outer front right", area->getOuterWallEdgeLayer(), n, true,
         [](int i, int k) { return Vec2(static_cast<float>(k - 1), static_cast<float>(i)); },
         Vec2(0, -h / 2)},
    };
    const auto piece = [](const Run& r, int i) {
        return dynamic_cast<WallObject*>(r.layer->getChildren().at(static_cast<size_t>(r.first + i)));
    };
    // Whether a piece catches the point `up` points above (below, when negative) a point of its layer.
    const auto catches = [&](WallObject* p, const Vec2& at, float up) {
        return hits(p, p->getParent()->convertToWorldSpace(at + Vec2(0, up)));
    };
    // A corner shared by two pieces is walled on both sides of it, just above the floor, and bare
    // below.
    const auto joined = [&](WallObject* a, WallObject* b, const Vec2& corner) {
        for (float dx : {-4.0f, 4.0f}) {
            const Vec2 at = corner + Vec2(dx, 0);
            if (!catches(a, at, 12) && !catches(b, at, 12)) return false;
            if (catches(a, at, -24) || catches(b, at, -24)) return false;
        }
        return true;
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        ASSERT_GE(r.layer->getChildrenCount(), static_cast<size_t>(r.first + n));
        for (int i = 0; i < n; ++i) {
            WallObject* p = piece(r, i);
            ASSERT_NE(p, nullptr) << i;
            EXPECT_EQ(p->getArmature()->getScaleX(), r.mirrored ? -1.0f : 1.0f) << i;
            // On its edge: the wall above the edge's middle, the floor below it.
            EXPECT_TRUE(catches(p, p->getPosition(), 40)) << i;
            EXPECT_FALSE(catches(p, p->getPosition(), -40)) << i;
            if (i + 1 == n) continue;
            const Vec2 joint = area->findTileCenterPosition(r.tile(i, n)) + r.joint;
            EXPECT_TRUE(joined(p, piece(r, i + 1), joint)) << "joint after " << i;
        }
    }
    // The back corner, where the two inner runs start, and the front corner, where the outer end.
    const Vec2 back = area->findTileCenterPosition(Vec2(0, 0)) + Vec2(0, h / 2);
    EXPECT_TRUE(joined(piece(runs[0], 0), piece(runs[1], 0), back)) << "back corner";
    const Vec2 front = area->findTileCenterPosition(Vec2(n - 1, n - 1)) + Vec2(0, -h / 2);
    EXPECT_TRUE(joined(piece(runs[2], n - 1), piece(runs[3], n - 1), front)) << "front corner";
    area->removeFromParent();
}

// A downloaded copy of a piece's file replaces the packaged one for every piece of its kind, and
// only for that kind; a piece made from a given file keeps that file.
TEST_F(WallObjectTest, TheStoresPiecesTakeTheirKindsFileDownloadedCopyFirst) {
    areatest::setUp({{2, 1, 8, 8}});  // inner floor 6 x 6
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath(GAME_RES_DIR);
    const std::string relative = "code_fix/tilemap/tilemap_anim/";
    const std::string packaged = "download/files/gm/" + relative;
    const std::string downloaded = files->getWritablePath() + "files/gm/" + relative;
    ASSERT_TRUE(files->createDirectory(downloaded));
    for (const char* name : {"walltile_in_0.ExportJson", "walltile_in_0.plist", "walltile_in_0.png"}) {
        const engine::Data data = files->getDataFromFile(packaged + name);
        ASSERT_FALSE(data.empty()) << name;
        ASSERT_TRUE(files->writeDataToFile(data, downloaded + name)) << name;
    }
    struct Removed {
        std::string folder;
        ~Removed() { engine::FileUtils::getInstance()->removeDirectory(folder); }
    } removed{downloaded};
    EXPECT_EQ(WallObject::pieceFile(wallpiece::Kind::InnerEdge), downloaded + "walltile_in_0.ExportJson");
    EXPECT_EQ(WallObject::pieceFile(wallpiece::Kind::OuterEdge), packaged + "walltile_out_0.ExportJson");

    areatest::RecordingDelegate recorder;
    StoreArea* area = StoreArea::create(&recorder, 2, 1, 0, 0);
    ASSERT_NE(area, nullptr);
    area->retain();
    const struct {
        engine::Node* layer;
        std::string file;
        const char* armature;
    } runs[] = {
        {area->getInnerWallEdgeLayer(), downloaded + "walltile_in_0.ExportJson", "walltile_in_0"},
        {area->getOuterWallEdgeLayer(), packaged + "walltile_out_0.ExportJson", "walltile_out_0"},
        {area->getInnerWallGridLayer(), packaged + "grid.ExportJson", "grid"},
        {area->getOuterWallGridLayer(), packaged + "grid.ExportJson", "grid"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.armature);
        int pieces = 0;
        for (engine::Node* child : r.layer->getChildren()) {
            auto* piece = dynamic_cast<WallObject*>(child);
            if (!piece) continue;  // the corner sprites of the inner wall
            ++pieces;
            EXPECT_EQ(piece->getArmatureFilePath(), r.file);
            ASSERT_NE(piece->getArmature(), nullptr);
            EXPECT_EQ(piece->getArmature()->getArmatureName(), r.armature);
        }
        EXPECT_EQ(pieces, 12);  // two runs of six
    }
    area->release();

    OuterWallGrid* given = OuterWallGrid::create(WallObject::pieceFile(wallpiece::Kind::OuterGrid));
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->getArmatureFilePath(), packaged + "grid.ExportJson");
    EXPECT_EQ(given->getArmature()->getArmatureName(), "grid");
    EXPECT_EQ(given->getTouchObjectType(), TouchObject::kWallPiece);
}

TEST_F(WallObjectTest, OpacityReachesTheArmature) {
    OuterWallObject* piece = OuterWallObject::create();
    ASSERT_NE(piece, nullptr);
    piece->setOpacity(80);
    EXPECT_EQ(piece->getOpacity(), 80);
    EXPECT_EQ(piece->getArmature()->getOpacity(), 80);
    EXPECT_FALSE(piece->containsTouch(nullptr));
}

}  // namespace
