// The story player and its three sources: where a step's character, balloon and picture stand by
// position and entrance, taps during entrances, skip and back key, the end callback, the armature
// files, and the level and event stories read from the sample rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../base/ui/UiFixture.h"
#include "base/ui/ArmatureEx.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/ArmatureData.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/StoryLayer.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/mission/JpEventGroupStoryLayer.h"
#include "game/ui/mission/JpEventStoryLayer.h"
#include "game/ui/mission/LevelQuestStoryLayer.h"

using namespace engine;

namespace {

class PlainStory : public StoryLayer {
public:
    static PlainStory* create(int no, const std::vector<_sotryElement>& steps, bool skip,
                              const EndCallback& end) {
        return createWithInit<PlainStory>(no, steps, skip, end);
    }
};

std::string mentor() {
    return DownFileUtils::getInstance()->getFullPath("story_anim/npc_mentor.ExportJson");
}

_sotryElement step(int position, int enter, const std::string& image = "", int imagePosition = 0) {
    _sotryElement e;
    e.npcFullPath = mentor();
    e.npcPosition = position;
    e.npcPlayName = "talk";
    e.npcEnterType = enter;
    e.imageFullPath = image;
    e.imagePosition = imagePosition;
    e.desc = "hello";
    return e;
}

template <class T>
T* childOf(Node* parent) {
    for (Node* child : parent->getChildren())
        if (auto* hit = dynamic_cast<T*>(child)) return hit;
    return nullptr;
}

class StoryLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useEdition(edition::Global);
    }
    StoryLayer* play(StoryLayer* story) {
        EXPECT_NE(story, nullptr);
        if (story) scene->addChild(story);
        TestDriver::step();
        return story;
    }
    void tapMiddle() { TestDriver::tap(Vec2(960, 540)); }
    std::vector<int> ended;
    StoryLayer::EndCallback recordEnd() {
        return [this](int no) { ended.push_back(no); };
    }
};

TEST_F(StoryLayerTest, PositionAndEntrancePlaceCharacterBalloonAndPicture) {
    const std::string picture = DownFileUtils::getInstance()->getFullPath("story_image/story_burger.png");
    struct Case {
        int position, enter;
        float x, scaleX;
        bool balloon;
        Vec2 anchor;
        float balloonX;
        int imagePosition;
        float imageX;
    };
    const Case cases[] = {
        {1, 0, 560, 2, true, Vec2::ANCHOR_BOTTOM_LEFT, 788, 0, 960},
        {2, 1, 1360, -2, true, Vec2::ANCHOR_BOTTOM_RIGHT, 1132, 1, 674},
        {1, 2, 560, 2, true, Vec2::ANCHOR_BOTTOM_LEFT, 788, 2, 1246},
        {2, 3, 1360, -2, true, Vec2::ANCHOR_BOTTOM_RIGHT, 1132, 0, 960},
        {1, 3, 560, 2, true, Vec2::ANCHOR_BOTTOM_LEFT, 788, 0, 960},
        {0, 1, 0, 2, false, Vec2::ZERO, 0, 0, 960},
        {1, 7, 560, 2, true, Vec2::ANCHOR_BOTTOM_LEFT, 788, 0, 960},  // a broken type finishes at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " enter " + std::to_string(c.enter));
        StoryLayer* story =
            play(PlainStory::create(7, {step(c.position, c.enter, picture, c.imagePosition)}, true, nullptr));
        TestDriver::advance(0.6f);
        EXPECT_FALSE(story->isEntering());
        auto* npc = childOf<ArmatureEx>(story->getContentLayer());
        ASSERT_NE(npc, nullptr);
        EXPECT_FLOAT_EQ(npc->getPosition().x, c.x);
        EXPECT_FLOAT_EQ(npc->getPosition().y, 0);
        EXPECT_FLOAT_EQ(npc->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(npc->getScaleY(), 2);
        EXPECT_EQ(npc->getAnimation()->getCurrentMovementID(), "talk");
        auto* balloon = childOf<TextBalloon>(story->getContentLayer());
        EXPECT_EQ(balloon != nullptr, c.balloon);
        if (balloon) {
            EXPECT_EQ(balloon->getAnchorPoint(), c.anchor);
            EXPECT_FLOAT_EQ(balloon->getPosition().x, c.balloonX);
            EXPECT_FLOAT_EQ(balloon->getPosition().y, 148);
            EXPECT_EQ(balloon->getText(), "hello");
        }
        auto* image = childOf<Sprite>(story->getContentLayer());
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(image->getPosition().x, c.imageX);
        EXPECT_FLOAT_EQ(image->getPosition().y, 1080 - 26);
        EXPECT_EQ(image->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_TOP);
        story->close();
    }
}

TEST_F(StoryLayerTest, TapsDuringAnEntranceAreIgnored) {
    StoryLayer* story = play(PlainStory::create(4, {step(1, 1), step(2, 2), step(1, 0)}, true, recordEnd()));
    EXPECT_TRUE(story->isEntering());
    tapMiddle();
    EXPECT_EQ(story->getCurrentIndex(), 0) << "a tap does not cut the slide-in short";
    TestDriver::advance(0.6f);
    tapMiddle();
    EXPECT_EQ(story->getCurrentIndex(), 1);
    EXPECT_TRUE(story->isEntering());
    tapMiddle();
    EXPECT_EQ(story->getCurrentIndex(), 1);
    TestDriver::advance(0.4f);
    tapMiddle();
    EXPECT_EQ(story->getCurrentIndex(), 2);
    EXPECT_FALSE(story->isEntering()) << "type 0 shows at once";
    tapMiddle();
    EXPECT_EQ(ended, (std::vector<int>{4}));
    TestDriver::step();
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(StoryLayerTest, SkipPlaysSoundTwentyEightAndTheBackKeyClosesSilently) {
    StoryLayer* story = play(PlainStory::create(9, {step(1, 1), step(1, 0)}, true, recordEnd()));
    EXPECT_EQ(sounds(30), 1);
    ASSERT_NE(story->getSkipItem(), nullptr);
    EXPECT_FLOAT_EQ(story->getSkipItem()->getPosition().x, 1920 - 8);
    story->menuSkipCallback(story->getSkipItem());
    EXPECT_EQ(sounds(28), 1);
    EXPECT_EQ(ended, (std::vector<int>{9}));

    play(PlainStory::create(10, {step(1, 1)}, true, recordEnd()));
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_EQ(ended, (std::vector<int>{9, 10}));
    EXPECT_EQ(sounds(28), 1) << "the back key plays nothing";
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(StoryLayerTest, WithoutSkippingThereIsNoButtonAndTheBackKeyDoesNothing) {
    StoryLayer* story = play(PlainStory::create(3, {step(1, 0)}, false, recordEnd()));
    EXPECT_EQ(story->getSkipItem(), nullptr);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_TRUE(ended.empty());
    tapMiddle();
    EXPECT_EQ(ended, (std::vector<int>{3}));
    story = nullptr;
    EXPECT_EQ(PlainStory::create(3, {}, true, nullptr), nullptr) << "no steps, no story";
}

TEST_F(StoryLayerTest, ArmatureFilesAreReleasedAsOftenAsAdded) {
    ArmatureDataManager* data = ArmatureDataManager::getInstance();
    StoryLayer* story = play(PlainStory::create(5, {step(1, 0), step(2, 0), step(1, 0)}, true, nullptr));
    tapMiddle();
    tapMiddle();
    EXPECT_EQ(story->getLoadedArmatureFiles(), (std::vector<std::string>{mentor(), mentor(), mentor()}));
    EXPECT_TRUE(data->isArmatureFileLoaded(mentor()));
    tapMiddle();
    TestDriver::step();
    EXPECT_FALSE(data->isArmatureFileLoaded(mentor()));
}

TEST_F(StoryLayerTest, LevelQuestStoriesComeFromTheirRowsAndTheTutorialForbidsSkipping) {
    EXPECT_TRUE(LevelQuestStoryLayer::IsExist(110001, LevelQuestStoryLayer::STORY_START));
    EXPECT_TRUE(LevelQuestStoryLayer::IsExist(110001, LevelQuestStoryLayer::STORY_END));
    EXPECT_FALSE(LevelQuestStoryLayer::IsExist(110002, LevelQuestStoryLayer::STORY_START));
    EXPECT_EQ(LevelQuestStoryLayer::create(110002, LevelQuestStoryLayer::STORY_END, nullptr), nullptr);

    StoryLayer* free =
        play(LevelQuestStoryLayer::create(110005, LevelQuestStoryLayer::STORY_START, recordEnd()));
    EXPECT_TRUE(free->isSkipAllowed());
    free->close();

    LevelMissionTutorialManager::getInstance()->setNo(110001);
    StoryLayer* story =
        play(LevelQuestStoryLayer::create(110001, LevelQuestStoryLayer::STORY_START, recordEnd()));
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(story->isSkipAllowed());
    EXPECT_EQ(story->getSkipItem(), nullptr);
    TestDriver::advance(0.6f);
    const int voiced = static_cast<int>(TestDriver::journal("audio").size());
    tapMiddle();
    EXPECT_EQ(story->getCurrentIndex(), 1);
    EXPECT_EQ(static_cast<int>(TestDriver::journal("audio").size()), voiced)
        << "the \"null\" sound plays nothing";
    tapMiddle();
    EXPECT_EQ(ended, (std::vector<int>{110005, 110001}));
}

TEST_F(StoryLayerTest, EventStoriesCanAlwaysBeSkippedAndEndWithTheEventNumber) {
    useEdition(edition::Japan);
    LevelMissionTutorialManager::getInstance()->setNo(110001);
    EXPECT_TRUE(JpEventStoryLayer::IsExist(1));
    EXPECT_FALSE(JpEventStoryLayer::IsExist(2));
    EXPECT_TRUE(JpEventGroupStoryLayer::IsExist(5));
    EXPECT_EQ(JpEventGroupStoryLayer::create(1, nullptr), nullptr);
    StoryLayer* story = play(JpEventStoryLayer::create(1, recordEnd()));
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isSkipAllowed());
    story->menuSkipCallback(nullptr);
    StoryLayer* group = play(JpEventGroupStoryLayer::create(5, recordEnd()));
    ASSERT_NE(group, nullptr);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_EQ(ended, (std::vector<int>{1, 5}));
}

TEST_F(StoryLayerTest, AStoryStepScreenshot) {
    StoryLayer* story =
        play(LevelQuestStoryLayer::create(110001, LevelQuestStoryLayer::STORY_START, nullptr));
    TestDriver::advance(0.6f);
    screenshot("story_step");
    // The balloon's left edge at W/2 - 172, the character's feet at W/2 - 400.
    const Color4B balloon = TestDriver::pixelAt(Vec2(960 - 172 + 30, 148 + 200));
    const Color4B backdrop = TestDriver::pixelAt(Vec2(960 - 172 - 60, 700));
    EXPECT_NE(balloon, backdrop);
    auto* npc = childOf<ArmatureEx>(story->getContentLayer());
    ASSERT_NE(npc, nullptr);
    EXPECT_FLOAT_EQ(npc->getPosition().x, 960 - 400);
}

}  // namespace
