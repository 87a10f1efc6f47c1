// Toasts on the running scene: one at a time under tag 1000, placed under the top edge, living
// 2.7 s; reward texts from the dictionary.
#include "PlatformTestUtil.h"
#include "common/DownDic.h"
#include "platform/ToastManager.h"

namespace {

class ToastManagerTest : public PlatformTest {
protected:
    // Finds the toast by its tag among the direct children of the fixture's scene, and gives null
    // when none is shown.
    engine::Node* toast() const { return scene->getChildByTag(ToastManager::kToastTag); }
};

TEST_F(ToastManagerTest, PlainToastSlidesInStaysAndLeaves) {
    ToastManager::getInstance()->showToast("Title", "Some text");
    engine::Node* t = toast();
    ASSERT_NE(t, nullptr);
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Anchored at the middle of its top edge, so the Y position is where the top of the panel
    // lies: 84 below the top of the window once it has settled.
    EXPECT_EQ(t->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(t->getPositionY(), win.height - 84 - 20) << "starts 20 below its place";
    // After 0.2 s the slide is over and the toast has risen the 20 to its place.
    engine::TestDriver::advance(0.2f);
    EXPECT_FLOAT_EQ(t->getPositionX(), win.width * 0.5f);
    EXPECT_FLOAT_EQ(t->getPositionY(), win.height - 84);
    // The clock now stands at 0.2 + 2.4 = 2.6 s; the last step takes it to 2.8 s, past the end.
    engine::TestDriver::advance(2.4f);
    EXPECT_NE(toast(), nullptr) << "still shown at 2.6 s";
    engine::TestDriver::advance(0.2f);
    EXPECT_EQ(toast(), nullptr) << "gone after 2.7 s";
}

TEST_F(ToastManagerTest, PanelSizeFollowsTheLabels) {
    ToastManager::getInstance()->showToast("Title", "Some text");
    engine::Node* t = toast();
    ASSERT_EQ(t->getChildrenCount(), 2u);
    // The order of the children matters to these tests: the title comes first, the text second.
    engine::Node* title = t->getChildren().at(0);
    engine::Node* text = t->getChildren().at(1);
    engine::Size ps = t->getContentSize();
    EXPECT_FLOAT_EQ(ps.width, text->getContentSize().width + 52);
    // With a title 20 high and a text 18 high the panel would be 20 + 15 + 18 + 52 = 105 high.
    EXPECT_FLOAT_EQ(ps.height, title->getContentSize().height + 15 + text->getContentSize().height + 52);
    // Child positions count from the bottom left of the panel, so the offsets are subtracted from
    // its height to measure from the top.
    EXPECT_EQ(title->getPosition(), engine::Vec2(ps.width * 0.5f, ps.height - 49));
    EXPECT_EQ(text->getPosition(), engine::Vec2(ps.width * 0.5f, ps.height - 87));
    EXPECT_TRUE(title->isVisible());
}

TEST_F(ToastManagerTest, EmptyTitleCentresTheTextButKeepsTheHeight) {
    ToastManager::getInstance()->showToast("", "Only text");
    engine::Node* t = toast();
    engine::Node* title = t->getChildren().at(0);
    engine::Node* text = t->getChildren().at(1);
    EXPECT_FALSE(title->isVisible());
    engine::Size ps = t->getContentSize();
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(text->getPosition(), engine::Vec2(ps.width * 0.5f, ps.height * 0.5f));
    // The hidden title still takes part in the height, so toasts with and without a title follow
    // one formula.
    EXPECT_FLOAT_EQ(ps.height, title->getContentSize().height + 15 + text->getContentSize().height + 52);
}

TEST_F(ToastManagerTest, NewToastReplacesTheOldOneAndIsTimedAlone) {
    ToastManager::getInstance()->showToast("A", "first");
    // The first toast has 0.7 s left when the second one replaces it.
    engine::TestDriver::advance(2.0f);
    ToastManager::getInstance()->showToast("B", "second");
    // Counted by hand, because a lookup by tag returns one node and would hide a second toast with
    // the same tag.
    int shown = 0;
    for (auto* c : scene->getChildren())
        if (c->getTag() == ToastManager::kToastTag) ++shown;
    EXPECT_EQ(shown, 1);
    // At 3.0 s the first toast's time has run out while the second is 1.0 s old. If the old timer
    // still acted on the tag, the new toast would vanish here.
    engine::TestDriver::advance(1.0f);
    EXPECT_NE(toast(), nullptr) << "the second toast has its own 2.7 s";
    // Makes the second toast 2.8 s old.
    engine::TestDriver::advance(1.8f);
    EXPECT_EQ(toast(), nullptr);
}

TEST_F(ToastManagerTest, AchievementToastWidth) {
    ToastManager::getInstance()->showAchievementToast("T", "x", 3);
    // A short title leaves the panel at its smallest width of 420.
    EXPECT_FLOAT_EQ(toast()->getContentSize().width, 420);
    EXPECT_FLOAT_EQ(toast()->getContentSize().height, 240);
    EXPECT_EQ(toast()->getChildrenCount(), 2u) << "no star picture: no star";
    // Long enough for the title plus 52 to exceed 420, so the width has to follow the title.
    std::string longTitle(120, 'W');
    ToastManager::getInstance()->showAchievementToast(longTitle, "x", 3);
    engine::Node* t = toast();
    engine::Node* title = t->getChildren().at(0);
    EXPECT_GT(t->getContentSize().width, 420);
    // The width is rounded down to a whole number: a title 600.7 wide gives 652, not 652.7.
    EXPECT_FLOAT_EQ(t->getContentSize().width, std::floor(title->getContentSize().width + 52));
    EXPECT_EQ(t->getChildren().at(1)->getPosition(),
              engine::Vec2(t->getContentSize().width * 0.5f, t->getContentSize().height - 196));
}

TEST_F(ToastManagerTest, NoRunningSceneShowsNothing) {
    // Drops the running scene that the fixture made, so the rest of the test looks at its own
    // scene instead of calling toast().
    engine::TestDriver::reset();
    ToastManager::getInstance()->showToast("T", "x");
    ToastManager::getInstance()->showAchievementToast("T", "x", 1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    // Nothing is kept for later: the next scene shows no toast.
    engine::Scene* next = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(next);
    engine::TestDriver::step();
    EXPECT_EQ(next->getChildByTag(ToastManager::kToastTag), nullptr);
    EXPECT_EQ(next->getChildrenCount(), 0u);
}

struct RewardCase {
    int kind;
    int count;
    const char* text;
};

TEST_F(ToastManagerTest, RewardTexts) {
    // One pattern for each group of kinds: 1 reads the xp text, 2 and 3 share gold, 4 and 5 share
    // ruby.
    writeDictionary({{"toast_reward_xp", "XP +%s"},
                     {"toast_reward_gold", "Gold %s"},
                     {"toast_reward_ruby", "Ruby %s"},
                     {"toast_reward_object", "%s x%s"}});
    // Counts are grouped by thousands, so 1234 becomes 1,234. A count of zero or less gives the
    // empty text, as do the kinds in the last rows even with a count of 5.
    const RewardCase cases[] = {
        {1, 1234, "XP +1,234"},
        {2, 5, "Gold 5"},
        {3, 1000000, "Gold 1,000,000"},
        {4, 7, "Ruby 7"},
        {5, 12, "Ruby 12"},
        {1, 0, ""},
        {2, -3, ""},
        {6, 5, ""},
        {9, 5, ""},
        {13, 5, ""},
        {7, 5, ""} /* no record of that object */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToastManager::rewardText(RewardInfo(c.kind, 1, c.count)), c.text)
            << c.kind << "/" << c.count;
}

TEST_F(ToastManagerTest, DictionaryTextWithWrongConversionsIsNotFormatted) {
    // The xp text is meant to take one argument. Formatted as it stands, this one would read
    // arguments that were not passed, and %n would write through one of them.
    writeDictionary({{"toast_reward_xp", "XP %s %s %n"}});
    std::string text = ToastManager::rewardText(RewardInfo(1, 0, 3));
    // The count is 3, so a 3 in the result would mean that formatting took place. What text comes
    // back instead is left open.
    EXPECT_EQ(text.find("3"), std::string::npos) << "a bad text is never handed the arguments";
}

TEST_F(ToastManagerTest, RewardToastShowsTheTextAlone) {
    writeDictionary({{"toast_reward_gold", "Gold %s"}});
    ToastManager::getInstance()->showRewardToast(RewardInfo(2, 0, 50), 0);
    ASSERT_NE(toast(), nullptr);
    // A reward toast has no title, so the first child is present but hidden.
    EXPECT_FALSE(toast()->getChildren().at(0)->isVisible());
    // Clears the first toast away; otherwise it would still be found by its tag and hide whether
    // the second call showed one.
    scene->removeAllChildren();
    // A count of 0 gives an empty reward text, and for that no toast may appear at all.
    ToastManager::getInstance()->showRewardToast(RewardInfo(2, 0, 0), 0);
    EXPECT_EQ(toast(), nullptr);
}

}  // namespace
