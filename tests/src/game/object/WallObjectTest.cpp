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
#include "game/object/WallObject.h"
#include "src/game/GameTestSupport.h"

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

TEST_F(WallObjectTest, OpacityReachesTheArmature) {
    OuterWallObject* piece = OuterWallObject::create();
    ASSERT_NE(piece, nullptr);
    piece->setOpacity(80);
    EXPECT_EQ(piece->getOpacity(), 80);
    EXPECT_EQ(piece->getArmature()->getOpacity(), 80);
    EXPECT_FALSE(piece->containsTouch(nullptr));
}

}  // namespace
