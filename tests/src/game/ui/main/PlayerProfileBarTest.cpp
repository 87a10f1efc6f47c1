// The profile card: nicknames cut by characters (not bytes) with the ellipsis text, the level with
// thousands separators, the player's card following the player model from "L0" and an empty name,
// the visited owner's card not following it, the mention balloon replaced and cut, the new mark, the
// layout, and a screenshot.
#include <string>

#include "base/ui/UserPhoto.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/user/PlayerUser.h"
#include "src/base/ui/UiFixture.h"

using namespace engine;

namespace {

// Compares two kinds of profile card: the player's own, which is told of changes to the player
// model, and a visited owner's, which shows only what it is given. Most tests use the owner's card
// and its setters directly, since the cutting of names and mentions and the level text need no
// model. The test of the player's card also covers lifetime: cards that go away must leave the
// model's listeners before the next change. The last test places a card as a screen would and
// reads drawn pixels.
class PlayerProfileBarTest : public UiFixture {
protected:
    static int balloons(Node* bar) {
        int n = 0;
        // The balloon is a direct child of the card, so an old one that was not removed would be
        // counted as well.
        for (Node* child : bar->getChildren()) n += dynamic_cast<TextBalloon*>(child) != nullptr;
        return n;
    }
};

TEST_F(PlayerProfileBarTest, NicknamesAreCutByCharacters) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"가나다라마바사", "가나다라마바사"},     // 7 characters (21 bytes): whole
        {"가나다라마바사아", "가나다라마바..."},  // 8: six and the ellipsis text
        {"abcdefg", "abcdefg"},
        {"abcdefghijkl", "abcdef..."},
    };
    BuddyProfileBar* bar = BuddyProfileBar::create("buddy-1", "", 0);
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same card is used for all names, so every text also has to replace the one before
        // it, including a cut one by a short one.
        bar->setNickName(c.name);
        EXPECT_EQ(bar->getNickNameLabel()->getString(), c.shown);
    }
}

TEST_F(PlayerProfileBarTest, LevelsShowThousandsSeparators) {
    struct Case {
        int level;
        const char* shown;
    };
    // 999 and 1000 stand on either side of the first separator.
    const Case cases[] = {{0, "L0"}, {12, "L12"}, {999, "L999"}, {1000, "L1,000"}, {1234567, "L1,234,567"}};
    BuddyProfileBar* bar = BuddyProfileBar::create("buddy-1", "", 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLevelLabel()->getString(), "L0") << "the level argument is not shown";
    for (const Case& c : cases) {
        bar->setLevel(c.level);
        EXPECT_EQ(bar->getLevelLabel()->getString(), c.shown) << c.level;
    }
}

TEST_F(PlayerProfileBarTest, ThePlayersCardFollowsThePlayerModelOnly) {
    PlayerUser* player = PlayerUser::getInstance();
    // The model already holds a name and a level when the card is made. The empty name and L0
    // below therefore show that the card doesn't read them at creation but waits for the next
    // change.
    player->setNickName("before");
    player->setLevel(5);
    PlayerProfileBar* mine = PlayerProfileBar::createWithCallback("gc-user", "", 0, nullptr);
    BuddyProfileBar* theirs = BuddyProfileBar::create("buddy-1", "buddy", 0);
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->getNickNameLabel()->getString(), "") << "empty until the player model reports";
    EXPECT_EQ(mine->getLevelLabel()->getString(), "L0");
    EXPECT_EQ(theirs->getNickNameLabel()->getString(), "buddy") << "the given name shows uncut";

    // Nine characters are over the limit of seven, so six remain before the ellipsis.
    player->setNickName("가나다라마바사아자");
    player->setLevel(1000);
    EXPECT_EQ(mine->getNickNameLabel()->getString(), "가나다라마바...");
    EXPECT_EQ(mine->getLevelLabel()->getString(), "L1,000");
    EXPECT_EQ(theirs->getNickNameLabel()->getString(), "buddy");
    EXPECT_EQ(theirs->getLevelLabel()->getString(), "L0");

    // A second card follows the same change; a card gone is no longer told.
    PlayerProfileBar* second = PlayerProfileBar::create("gc-user", "", 0);
    ASSERT_NE(second, nullptr);
    // Only the autorelease pool owns the new cards, as none of them is in the scene. The retain
    // carries this one through the step below, which frees the first.
    second->retain();
    mine = nullptr;
    TestDriver::step();  // the first card's autorelease pool drains
    player->setLevel(1001);
    EXPECT_EQ(second->getLevelLabel()->getString(), "L1,001");
    second->release();
    player->setLevel(1002);  // would touch a freed observer
}

TEST_F(PlayerProfileBarTest, ASecondMentionReplacesTheFirstAndLongOnesAreCut) {
    BuddyProfileBar* bar = BuddyProfileBar::create("buddy-1", "", 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getMentionBalloon(), nullptr);
    bar->setMention("hello");
    ASSERT_NE(bar->getMentionBalloon(), nullptr);
    EXPECT_EQ(bar->getMentionBalloon()->getText(), "hello");
    EXPECT_EQ(bar->getMentionBalloon()->getAnchorPoint(), Vec2::ANCHOR_TOP_LEFT);
    // The negative y is below the card's bottom edge. Anchored at its top left corner, the balloon
    // grows away from the card when the text is longer.
    EXPECT_EQ(bar->getMentionBalloon()->getPosition(), Vec2(12, -34));

    std::string sixty, long61;
    for (int i = 0; i < 60; ++i) sixty += "가";
    long61 = sixty + "나";
    struct Case {
        std::string text, shown;
    };
    // Sixty characters are the limit. Of 61, the first 59 stay with the ellipsis after them, and
    // as each takes 3 bytes in UTF-8 the expected text is cut at byte 177. An empty mention still
    // makes a balloon.
    const Case cases[] = {{sixty, sixty}, {long61, sixty.substr(0, 59 * 3) + "..."}, {"", ""}};
    for (const Case& c : cases) {
        bar->setMention(c.text);
        EXPECT_EQ(balloons(bar), 1) << "one balloon at a time";
        ASSERT_NE(bar->getMentionBalloon(), nullptr);
        EXPECT_EQ(bar->getMentionBalloon()->getText(), c.shown);
    }
}

TEST_F(PlayerProfileBarTest, TheNewMarkStartsHiddenAndFollowsTheScene) {
    PlayerProfileBar* bar = PlayerProfileBar::create("gc-user", "", 0);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getNewMark(), nullptr) << "share_mark_new.png is on the shared sheet";
    EXPECT_FALSE(bar->getNewMark()->isVisible());
    bar->setNewMark(true);
    EXPECT_TRUE(bar->getNewMark()->isVisible());
    // Setting the same state twice must leave the mark shown, so the setter assigns the state and
    // doesn't toggle it.
    bar->setNewMark(true);
    bar->setNewMark(false);
    EXPECT_FALSE(bar->getNewMark()->isVisible());
}

TEST_F(PlayerProfileBarTest, LayoutAndScreenshot) {
    BuddyProfileBar* bar = BuddyProfileBar::create("buddy-1", "Nick", 0);
    ASSERT_NE(bar, nullptr);
    const Size size = bar->getContentSize();
    EXPECT_EQ(bar->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_GT(size.width, 0);
    EXPECT_EQ(bar->getPhoto()->getPosition(), Vec2(size.width / 2, 65));
    EXPECT_EQ(bar->getPhoto()->getContentSize(), Size(189, 189));
    EXPECT_EQ(bar->getNickNameLabel()->getPosition(), Vec2(size.width / 2, 44));
    EXPECT_EQ(bar->getLevelLabel()->getPosition(), Vec2(size.width / 2, 265));
    EXPECT_EQ(bar->getNewMark()->getPosition(), Vec2(size.width - 23, 65));
    bar->setLevel(12);
    bar->setNewMark(true);
    bar->setMention("a visited owner's mention");
    // The anchor moves from the centre to the top left corner, so the position below places that
    // corner, 13 left of the window and 47 above it.
    bar->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    const float h = Director::getInstance()->getWinSize().height;
    bar->setPosition(Vec2(-13, h + 47));
    scene->addChild(bar);
    screenshot("profile_bar");
    // The frame shows at the card's left edge, the mention below the card.
    const Vec2 frame = bar->convertToWorldSpace(Vec2(20, 150));
    EXPECT_EQ(TestDriver::pixelAt(frame), TestDriver::nodePixelAt(bar, frame));
    // Two empty pixels would also be equal, so the comparison alone proves nothing without this
    // check that something was drawn.
    EXPECT_GT(TestDriver::pixelAt(frame).a, 0);
    // The balloon's corner is at (12, -34), so this point lies 18 to the right and 26 below it,
    // inside the balloon.
    const Vec2 mention = bar->convertToWorldSpace(Vec2(30, -60));
    EXPECT_GT(TestDriver::pixelAt(mention).a, 0);
}

}  // namespace
