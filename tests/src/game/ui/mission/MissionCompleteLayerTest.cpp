// The completion popup: reward cells spread over the table, its height with a content node, the
// counts, OK and the back key, and the fireworks under the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionTestSupport.h"
#include "engine/particle/ParticleSystem.h"
#include "game/mission/LevelMissionManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/mission/LevelMissionCompleteLayer.h"
#include "game/ui/mission/MissionCompleteLayer.h"
#include "game/ui/mission/MissionUi.h"

using namespace engine;

namespace {

// Builds completion popups in a driven test scene and checks what they lay out, play and remove. A
// small subclass spreads a five-entry reward list over the popup's init arguments, the fixture
// adds the result to the scene, and helpers read the cell positions and particle systems back.
// Time passes when a test advances the driver, so a check made without an advance shows what
// happens at once. Sounds are compared as running counts by number. The level-quest tests at the
// end use a popup built from a quest number, which also answers the back key with its callback and
// hands a focus arrow on through LevelMissionMenuManager.
class PlainComplete : public MissionCompleteLayer {
public:
    // The list needs five entries because r[0] to r[4] are read here; rewards() pads shorter ones.
    // If init fails the object has not been autoreleased yet, so this function still owns it and
    // deletes it.
    static PlainComplete* create(Node* content, const std::vector<RewardInfo>& r, const Callback& callback) {
        auto* p = new PlainComplete();
        if (p->init(content, r[0], r[1], r[2], r[3], r[4], callback)) {
            p->autorelease();
            return p;
        }
        delete p;
        return nullptr;
    }
};

// Pads with default rewards up to five entries, so a test names just the rewards it cares about; a
// sixth entry would be cut off.
std::vector<RewardInfo> rewards(std::initializer_list<RewardInfo> given) {
    std::vector<RewardInfo> r(given);
    r.resize(5);
    return r;
}

class MissionCompleteLayerTest : public MissionUiTest {
protected:
    PlainComplete* open(const std::vector<RewardInfo>& r, Node* content = nullptr,
                        const MissionCompleteLayer::Callback& callback = nullptr) {
        PlainComplete* p = PlainComplete::create(content, r, callback);
        EXPECT_NE(p, nullptr);
        scene->addChild(p);
        return p;
    }
    // The cells' centres from the reward table's left edge.
    static std::vector<int> cells(PlainComplete* p) {
        // Positions come back in tenths, rounded to whole numbers, so thirds and sixths of the
        // width compare exactly: 158.67 becomes 1587.
        std::vector<int> out;
        const float left = p->getRewardTableRect().origin.x;
        for (Node* cell : p->getRewardRow()->getChildren())
            out.push_back(static_cast<int>(
                std::lround((p->getRewardRow()->getPosition().x + cell->getPosition().x - left) * 10)));
        return out;
    }
    // Finished fireworks leave the effect layer, so this counts the bursts alive now, while
    // sounds(49) counts those played so far.
    static int bursts(PlainComplete* p) {
        int n = 0;
        for (Node* child : p->getEffectLayer()->getChildren())
            n += dynamic_cast<ParticleSystem*>(child) != nullptr;
        return n;
    }
};

TEST_F(MissionCompleteLayerTest, CellsSpreadEvenlyOverTheTable) {
    const RewardInfo gold(2, 0, 100), xp(1, 0, 10), ruby(4, 0, 3);
    // The expected centres fit a table 952 wide cut into n + 1 equal parts: five cells stand 952 /
    // 6 = 158.67 apart, and a single cell at 952 / 2 = 476.
    EXPECT_EQ(cells(open(rewards({gold, xp, ruby, gold, xp}))),
              (std::vector<int>{1587, 3173, 4760, 6347, 7933}));
    EXPECT_EQ(cells(open(rewards({gold}))), (std::vector<int>{4760}));
    // A reward with count 0 gets no cell and leaves no hole: the two others share the width in
    // thirds, at 317.3 and 634.7.
    EXPECT_EQ(cells(open(rewards({gold, RewardInfo(1, 0, 0), ruby}))), (std::vector<int>{3173, 6347}));
    PlainComplete* p = open(rewards({gold}));
    const float iconY = p->getRewardRow()->getPosition().y - p->getRewardTableRect().origin.y;
    EXPECT_FLOAT_EQ(iconY, 158.5f);
}

TEST_F(MissionCompleteLayerTest, AContentNodeMakesThePopup767High) {
    // Five empty rewards still give a popup; the content node then adds 174 to its height of 593.
    EXPECT_FLOAT_EQ(open(rewards({}))->getTableRect().size.height, 593);
    PlainComplete* p = open(rewards({}), missionui::completeContent("done", nullptr));
    EXPECT_FLOAT_EQ(p->getTableRect().size.height, 767);
}

TEST_F(MissionCompleteLayerTest, CountsAreGroupedAfterAStar) {
    PlainComplete* p = open(rewards({RewardInfo(2, 0, 12000)}));
    Node* cell = p->getRewardRow()->getChildren().at(0);
    std::string shown;
    // Keeps the text of the last label among the cell's children; the icon is passed over because
    // the cast to Label fails.
    for (Node* child : cell->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) shown = label->getString();
    EXPECT_EQ(shown, "*12,000");
}

TEST_F(MissionCompleteLayerTest, OkRunsTheCallbackThenSoundThirtyTwoThenGoesAtOnce) {
    // The start value -1 cannot equal a sound count, so the order check below also fails if the
    // callback did not run.
    int calls = 0, soundAtCallback = -1;
    PlainComplete* p = open(rewards({RewardInfo(2, 0, 1)}), nullptr, [&](MissionCompleteLayer*) {
        ++calls;
        soundAtCallback = sounds(32);
    });
    TestDriver::advance(0.3f);
    const int before = sounds(32);
    // No time is advanced between this call and the checks, so the callback, the sound and the
    // removal must all happen inside it.
    p->menuOkCallback(p->getOkButton());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(soundAtCallback, before);
    EXPECT_EQ(sounds(32), before + 1);
    EXPECT_TRUE(scene->getChildren().empty()) << "removed without its closing animation";
}

// In this base popup the back key closes after an animation, hence the half second before the
// checks, and the callback stays unused. The level-quest popup differs here.
TEST_F(MissionCompleteLayerTest, TheBackKeyClosesWithoutTheCallback) {
    int calls = 0;
    open(rewards({RewardInfo(2, 0, 1)}), nullptr, [&](MissionCompleteLayer*) { ++calls; });
    TestDriver::advance(0.3f);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(MissionCompleteLayerTest, FireworksBurstUnderTheTableAndLastThreeSeconds) {
    PlainComplete* p = open(rewards({RewardInfo(2, 0, 1)}));
    EXPECT_EQ(sounds(47), 1);
    TestDriver::advance(0.19f);
    EXPECT_EQ(bursts(p), 0);
    EXPECT_EQ(sounds(49), 0);
    // Now 0.51 s have passed. Burst and sound counts are equal because a burst plays one sound and
    // none has lived its three seconds yet.
    TestDriver::advance(0.32f);
    EXPECT_GE(bursts(p), 1) << "the first burst comes within 0.5 s";
    EXPECT_EQ(sounds(49), bursts(p));
    TestDriver::advance(2.0f);
    const int played = sounds(49);
    // If bursts come 0.2 to 0.5 s apart, 2.51 s hold between 5 and 12 of them, so the bounds 4 and
    // 13 leave one to spare on either side.
    EXPECT_GE(played, 4);
    EXPECT_LE(played, 13);
    TestDriver::advance(1.5f);
    // At 4.01 s the bursts of the first second have ended, so fewer are alive than were played.
    // Three seconds of life at 0.2 s apart give 15, or 16 with both ends counted.
    EXPECT_LT(bursts(p), sounds(49)) << "the first bursts are gone after 3 s";
    EXPECT_LE(bursts(p), 16);
}

}  // namespace

namespace {

class LevelMissionCompleteLayerTest : public MissionUiTest {};

// The number 424242 has no data row, so create gives null rather than an empty popup. The height
// 767 for 110001 is that of a popup with a content node.
TEST_F(LevelMissionCompleteLayerTest, AQuestWithoutItsRowHasNoPopup) {
    EXPECT_EQ(LevelMissionCompleteLayer::create(424242, nullptr), nullptr);
    LevelMissionCompleteLayer* p = LevelMissionCompleteLayer::create(110001, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getTableRect().size.height, 767);
}

// Presses OK on three popups: without an arrow, with an arrow but no active quest, and with both.
// The callback runs in all three cases; the observer hears of the last one alone.
TEST_F(LevelMissionCompleteLayerTest, OkHandsTheArrowToTheFirstActiveLevelIconOrToNothing) {
    struct Spy : ILevelMissionMenuObserver {
        std::vector<std::pair<int, bool>> calls;
        void onLevelMissionMenuUpdate(int no, bool focus) override { calls.emplace_back(no, focus); }
    } spy;
    // The spy lives on this function's stack, so it has to be detached before the test returns or
    // the manager would keep a dangling pointer.
    LevelMissionMenuManager::getInstance()->attach(&spy);
    int calls = 0;
    auto count = [&](MissionCompleteLayer*) { ++calls; };

    LevelMissionCompleteLayer* plain = LevelMissionCompleteLayer::create(110001, count);
    scene->addChild(plain);
    plain->menuOkCallback(plain->getOkButton());
    EXPECT_TRUE(spy.calls.empty()) << "without the arrow nothing is handed on";

    LevelMissionCompleteLayer* none = LevelMissionCompleteLayer::create(110001, count);
    scene->addChild(none);
    none->focusOk();
    // A second focusOk must be harmless and still leave an arrow.
    none->focusOk();
    ASSERT_NE(none->getOkFocusArrow(), nullptr);
    none->menuOkCallback(none->getOkButton());
    EXPECT_TRUE(spy.calls.empty()) << "no active level quest, no arrow";

    // State 0 is enough to count as active here, and of the two quests the one added first,
    // 110002, receives the arrow.
    addOrFree(LevelMissionManager::getInstance(), LevelMission::create(110002, 0, 0, 0));
    addOrFree(LevelMissionManager::getInstance(), LevelMission::create(110003, 0, 0, 0));
    LevelMissionCompleteLayer* next = LevelMissionCompleteLayer::create(110001, count);
    scene->addChild(next);
    next->focusOk();
    next->menuOkCallback(next->getOkButton());
    EXPECT_EQ(spy.calls, (std::vector<std::pair<int, bool>>{{110002, true}}));
    EXPECT_EQ(calls, 3);
    LevelMissionMenuManager::getInstance()->detach(&spy);
}

TEST_F(LevelMissionCompleteLayerTest, TheBackKeyRunsTheCallbackOnceAfterClosing) {
    std::vector<MissionCompleteLayer*> calls;
    LevelMissionCompleteLayer* p = LevelMissionCompleteLayer::create(
        110001, [&](MissionCompleteLayer* sender) { calls.push_back(sender); });
    scene->addChild(p);
    TestDriver::advance(0.3f);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    // A single step handles the key but does not finish the closing animation, so the callback
    // must still be waiting.
    TestDriver::step();
    EXPECT_TRUE(calls.empty()) << "not before the closing animation";
    TestDriver::advance(0.5f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(scene->getChildren().empty());
    // Another half second shows that the callback does not run again once the popup is gone.
    TestDriver::advance(0.5f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(sounds(32), 0) << "the back key plays no OK sound";
}

TEST_F(LevelMissionCompleteLayerTest, AScreenshotOfTheCompletionPopup) {
    LevelMissionCompleteLayer* p = LevelMissionCompleteLayer::create(110001, nullptr);
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    TestDriver::advance(0.3f);
    // Stops the callbacks scheduled on the popup, so that they do not change the picture while
    // pixels are compared.
    p->unscheduleAllCallbacks();
    screenshot("mission_complete");
    const Rect table = p->getRewardTableRect();
    const Node* row = p->getRewardRow();
    for (Node* cell : row->getChildren()) {
        // A cell's position is relative to the row, so both are added before going from the
        // popup's space to the world. The pixel 120 above the centre serves as background: it must
        // differ in colour from the icon.
        const Vec2 centre = p->convertToWorldSpace(row->getPosition() + cell->getPosition());
        EXPECT_GT(centre.x, p->convertToWorldSpace(table.origin).x);
        EXPECT_NE(TestDriver::pixelAt(centre), TestDriver::pixelAt(centre + Vec2(0, 120)))
            << "an icon at the cell's centre";
    }
}

}  // namespace
