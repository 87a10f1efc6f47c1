// The reward drop: icons by kind and count, the amount label, their delays on the virtual clock, and
// where they land: ingredients at the material bar's icon, the kinds without a bar of their own at
// the game menu's main button.
#include <gtest/gtest.h>

#include "HarvestTestSupport.h"
#include "common/RewardInfo.h"
#include "engine/text/Label.h"
#include "game/object/DropObject.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/PlayerMaterialBar.h"

using namespace engine;

namespace {

constexpr int kWheat = 110010100;

// Holds the field the rewards drop from and its position as the scene sees it, both set once the
// shop is entered, so each test can call dropReward straight away.
class UserGameRewardDropTest : public harvesttest::OwnShopTest {
protected:
    void SetUp() override {
        OwnShopTest::SetUp();
        ASSERT_NE(enter(), nullptr);
        field = placed(kWheat);
        ASSERT_NE(field, nullptr);
        // The field's position is relative to its own parent while icons and labels are children
        // of the scene, so it goes through world space to be comparable with their positions.
        start = game->convertToNodeSpace(field->getParent()->convertToWorldSpace(field->getPosition()));
    }
    // Looks only at direct children of the scene and returns them in child order, which the timing
    // test uses as departure order. The pointers are not retained: they stay usable only while the
    // icon is still on the scene.
    std::vector<DropObjectReward*> icons() const {
        std::vector<DropObjectReward*> out;
        for (Node* child : game->getChildren())
            if (auto* d = dynamic_cast<DropObjectReward*>(child)) out.push_back(d);
        return out;
    }
    std::vector<Label*> labels() const {
        std::vector<Label*> out;
        for (Node* child : game->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) out.push_back(l);
        return out;
    }
    FixedObject* field = nullptr;
    Vec2 start;
};

// One drop and what it leaves on the scene. Icon count and label are given separately because they
// vary separately: zero experience flies no icon but still raises "X0", and ruby flies icons
// without a label.
struct DropCase {
    const char* name;
    int kind, count;
    size_t icons;
    const char* label;  // "" for none
};

class DropTable : public UserGameRewardDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTable, FliesTheIconsAndRaisesTheLabelOfTheKind) {
    const DropCase& c = GetParam();
    // Read before the drop, so that a grant hidden in the animation would show as a difference
    // afterwards.
    const int64_t xp = PlayerUser::getInstance()->getXp();
    const int gold = PlayerUser::getInstance()->getGold();
    game->dropReward(RewardInfo(c.kind, 1, c.count), field, 0);
    EXPECT_EQ(icons().size(), c.icons);
    // The clock has not moved yet, so each icon must still be at its starting point and fully
    // transparent.
    for (DropObjectReward* icon : icons()) {
        EXPECT_EQ(icon->getPosition(), start);
        EXPECT_EQ(icon->getOpacity(), 0) << "each icon fades in";
    }
    const auto shown = labels();
    if (*c.label) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getString(), c.label);
        EXPECT_EQ(shown[0]->getPosition(), start);
        EXPECT_FLOAT_EQ(shown[0]->getScale(), 1.3f);
    } else {
        EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(PlayerUser::getInstance()->getXp(), xp) << "the drop grants nothing";
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    // Everything removes itself once its sequence has run.
    TestDriver::advance(3.0f);
    // Three seconds cover the longest row: six icons start 0.2 s apart, so the last starts at 1.0
    // s and leaves 1.4 s later, at 2.4 s.
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(labels().empty());
}

// Gold 16 and 17 sit on either side of a step, 16 being 2 to the fourth. 1234 has a fourth root of
// about 5.9, hence 6 icons. Kind 7 flies one icon per piece: 3 gives 3, where the root would give
// 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DropTable,
    ::testing::Values(DropCase{"Nothing", 0, 5, 0, ""}, DropCase{"ExperienceZero", 1, 0, 0, "X0"},
                      DropCase{"Gold16", 2, 16, 2, "G16"}, DropCase{"Gold17", 3, 17, 3, "G17"},
                      DropCase{"Ruby5", 4, 5, 2, ""}, DropCase{"Ingredient1234", 8, 1234, 6, "V1,234"},
                      DropCase{"Object3", 7, 3, 3, ""}, DropCase{"KindNine", 9, 2, 2, "N2"}),
    [](const ::testing::TestParamInfo<DropCase>& i) { return std::string(i.param.name); });

// Each icon ends its flight on the drop position of its kind's HUD element.
TEST_F(UserGameRewardDropTest, IngredientsLandOnTheMaterialBarAndOtherKindsOnTheGameMenu) {
    PlayerMaterialBar* material = game->getMaterialBar();
    GameMenuBar* menu = game->getGameMenuBar();
    ASSERT_TRUE(material && menu);
    // The material bar's drop position is the middle of its icon; the game menu's the top middle of
    // its main button.
    ASSERT_NE(material->getIcon(), nullptr);
    EXPECT_EQ(material->getDropPosition(), material->getIcon()->getPosition());
    const Rect main = menu->getMainButton()->getBoundingBox();
    EXPECT_EQ(menu->getDropPosition(), Vec2(main.getMidX(), main.getMaxY()));
    struct Case {
        int kind, count;
        Node* target;
        Vec2 drop;
    };
    // Each drop point is in its target's own coordinates, so the target node is kept beside it for
    // the conversion to the scene's.
    const Case cases[] = {{8, 16, material, material->getDropPosition()},
                          {7, 2, menu, menu->getDropPosition()},
                          {9, 1, menu, menu->getDropPosition()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game->dropReward(RewardInfo(c.kind, 1, c.count), field, 0);
        std::vector<DropObjectReward*> flying = icons();
        ASSERT_FALSE(flying.empty());
        // An icon removes itself when it lands. The extra reference keeps it alive so its final
        // position can still be read, and the release below gives it back.
        for (DropObjectReward* icon : flying) icon->retain();
        TestDriver::advance(3.0f);
        EXPECT_TRUE(icons().empty()) << "each icon leaves when it lands";
        const Vec2 end = game->convertToNodeSpace(c.target->convertToWorldSpace(c.drop));
        for (DropObjectReward* icon : flying) {
            EXPECT_NEAR(icon->getPositionX(), end.x, 0.01f);
            EXPECT_NEAR(icon->getPositionY(), end.y, 0.01f);
            icon->release();
        }
    }
}

TEST_F(UserGameRewardDropTest, IconCountIsTheFourthRootRoundedUpForCountedKinds) {
    // The pairs 81/82, 256/257 and 625/626 straddle exact fourth powers, so a root that comes out
    // slightly too large would fail at 81, 256 or 625. Negative counts and kind 0 must give no
    // icons rather than a bad loop bound.
    const struct {
        int kind, count, icons;
    } cases[] = {{1, 0, 0},      {1, 1, 1},   {2, 2, 2},   {2, 16, 2},  {3, 17, 3},  {4, 81, 3},
                 {5, 82, 4},     {8, 256, 4}, {8, 257, 5}, {8, 625, 5}, {8, 626, 6}, {8, 1234, 6},
                 {1, 10000, 10}, {7, 3, 3},   {7, 0, 0},   {10, -2, 0}, {0, 99, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(UserGame::dropIconCount(RewardInfo(c.kind, 1, c.count)), c.icons)
            << "kind " << c.kind << " count " << c.count;
    }
}

TEST_F(UserGameRewardDropTest, EachIconLeavesAFifthOfASecondAfterTheOneBefore) {
    game->dropReward(RewardInfo(2, 0, 16), field, 0);
    auto flying = icons();
    ASSERT_EQ(flying.size(), 2u);
    // Readings fall between events: at 0.15 s only the first icon has started, and at 0.35 s the
    // second has too, its wait having ended at 0.2 s.
    TestDriver::advance(0.15f);
    EXPECT_GT(flying[0]->getOpacity(), 0);
    EXPECT_EQ(flying[1]->getOpacity(), 0) << "the second waits 0.2 s";
    TestDriver::advance(0.2f);
    EXPECT_GT(flying[1]->getOpacity(), 0);
    // The first lands and leaves after 0.1 + 0.3 + 1.0 s, the second 0.2 s later.
    TestDriver::advance(1.1f);
    // The clock is at 1.45 s, after the first icon's end at 1.4 s and before the second's at 1.6
    // s. The next advance, to 1.75 s, passes both.
    EXPECT_EQ(icons().size(), 1u);
    TestDriver::advance(0.3f);
    EXPECT_TRUE(icons().empty());
}

TEST_F(UserGameRewardDropTest, TwoDropsRaiseTheirLabelsOneAfterTheOther) {
    game->dropReward(RewardInfo(8, 1, 5), field, 0);
    // The last argument is the delay of the whole drop in seconds. Both labels exist at once, in
    // drop order, and the second just stays at its start until 0.8 s have passed.
    game->dropReward(RewardInfo(1, 0, 12), field, 0.8f);
    auto shown = labels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getString(), "V5");
    EXPECT_EQ(shown[1]->getString(), "X12");
    TestDriver::advance(0.5f);
    EXPECT_GT(shown[0]->getPositionY(), start.y);
    EXPECT_FLOAT_EQ(shown[1]->getPositionY(), start.y) << "the second waits 0.8 s";
    // Now at 1.1 s: the first label has finished its rise but is still on the scene, and the
    // second has been rising for 0.3 s.
    TestDriver::advance(0.6f);
    EXPECT_GT(shown[1]->getPositionY(), start.y);
    // The first rises 240 over 0.8 s.
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), start.y + 240);
}

}  // namespace
