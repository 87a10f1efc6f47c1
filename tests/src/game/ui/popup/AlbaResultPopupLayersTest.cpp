// The three part-timer result notices (AlbaRejectedPopupLayer, AlbaCompletedPopupLayer,
// AlbaCanceledPopupLayer): the shared body, the rejected message as received, the cancelled text, the
// completed reward area by what is above 0, the other player's record, sound 29, visit and OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlbaPopupFixture.h"
#include "base/ui/UserPhoto.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "game/manager/GameManager.h"
#include "game/ui/popup/AlbaCanceledPopupLayer.h"
#include "game/ui/popup/AlbaCompletedPopupLayer.h"
#include "game/ui/popup/AlbaRejectedPopupLayer.h"
#include "src/platform/PlatformTestUtil.h"

namespace {

constexpr int kGrillObject = 510010200;  // the grill's object row

// The notices are created with the other player's id, name and level and the number of an object
// row, and are read back through their named children and message label.
class AlbaResultPopupLayersTest : public AlbaPopupFixture {
protected:
    static std::string nameOf(engine::Node* notice) { return text(notice->getChildByName("object_name")); }
};

// The three notices are open at the same time, and since sounds are counted from just before the
// first one, three plays of 29 mean one for each. They share one object row and therefore one
// name.
TEST_F(AlbaResultPopupLayersTest, EachNoticeHasTheCommonBodyAndPlays29) {
    std::vector<PopupLayer*> notices;
    clearRecords();
    notices.push_back(open(AlbaRejectedPopupLayer::create("u2", "Two", 3, kGrillObject, "busy")));
    notices.push_back(open(AlbaCompletedPopupLayer::create("u3", "Three", 4, kGrillObject, 50, 7, 60)));
    notices.push_back(open(AlbaCanceledPopupLayer::create("u4", "Four", 5, kGrillObject)));
    EXPECT_EQ(sounds(29), 3);
    for (PopupLayer* n : notices) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(nameOf(n), "햄버거 그릴");
        EXPECT_NE(n->getChildByName("object_picture"), nullptr);
        EXPECT_NE(n->getChildByName("user_bar"), nullptr);
        // Passes when there is no close item as well as when there is a hidden one; the player has
        // to leave by the notice's own buttons.
        EXPECT_FALSE(n->getCloseItem() && n->getCloseItem()->isVisible()) << "no close button";
    }
    // Creation gives null when the object number has no row, here 999, so callers must check the
    // result before showing it.
    EXPECT_EQ(AlbaRejectedPopupLayer::create("u2", "Two", 3, 999, "busy"), nullptr) << "no object row";
    EXPECT_EQ(AlbaCompletedPopupLayer::create("u2", "Two", 3, 999, 1, 1, 1), nullptr);
    EXPECT_EQ(AlbaCanceledPopupLayer::create("u2", "Two", 3, 999), nullptr);
}

// The message is another player's text and must never serve as a format string: "100%s sure %d"
// would make a formatter read arguments that do not exist. An empty message still gets a label,
// with empty text.
TEST_F(AlbaResultPopupLayersTest, TheRejectedMessageIsShownAsReceived) {
    for (const char* message : {"busy today", "", "100%s sure %d"}) {
        auto* n = open(AlbaRejectedPopupLayer::create("u2", "Two", 3, kGrillObject, message));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(text(n->getMessageLabel()), message);
        n->removeFromParent();
    }
}

TEST_F(AlbaResultPopupLayersTest, TheCancelledTextNamesThePlayerAndAlignsByEdition) {
    for (int e : {1, 2, 3}) {
        edition::set(e);
        auto* n = open(AlbaCanceledPopupLayer::create("u4", "Four", 5, kGrillObject));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(text(n->getMessageLabel()),
                  fmtChecked(DownDic::getInstance()->get("alba_canceled_msg"), "Four"));
        // Needed beside the comparison above: if the dictionary text could not take the name, both
        // sides there would be the same unformatted text and still be equal.
        EXPECT_NE(text(n->getMessageLabel()).find("Four"), std::string::npos);
        EXPECT_EQ(n->getMessageLabel()->getHorizontalAlignment(),
                  e == 2 ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
        n->removeFromParent();
    }
    edition::set(edition::Korea);
}

TEST_F(AlbaResultPopupLayersTest, ACancelledTextWithAWrongConversionShowsUnformatted) {
    // "%d" cannot take the player's name, which is a string. The text then has to appear as it
    // stands, "%d left", and the name must not be read as a number. The title keeps a valid entry,
    // so only the message is at fault.
    writeDictionary({{"alba_canceled_msg", "%d left"}, {"alba_canceled_title", "Cancelled"}});
    auto* n = open(AlbaCanceledPopupLayer::create("u4", "Four", 5, kGrillObject));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(text(n->getMessageLabel()), "%d left");
}

// Gold, experience and shortened time are each set to 0 alone and then together, which shows that
// they are independent. The title and panel stay even when all three are 0.
TEST_F(AlbaResultPopupLayersTest, TheCompletedRewardAreaShowsWhatIsAboveZero) {
    const struct {
        int gold, xp, cut;
    } cases[] = {{50, 7, 90}, {0, 7, 90}, {50, 0, 90}, {50, 7, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        auto* n = open(AlbaCompletedPopupLayer::create("u3", "Three", 4, kGrillObject, c.gold, c.xp, c.cut));
        ASSERT_NE(n, nullptr);
        EXPECT_NE(n->getNamed("reward_title"), nullptr);
        EXPECT_NE(n->getNamed("reward_panel"), nullptr);
        EXPECT_EQ(n->getNamed("reward_gold") != nullptr, c.gold > 0);
        EXPECT_EQ(n->getNamed("reward_xp") != nullptr, c.xp > 0);
        engine::Node* mark = n->getNamed("time_mark");
        EXPECT_EQ(mark != nullptr, c.cut > 0);
        // Only a present mark has text to compare: for a cut of 90 it is timeStr_simple(90), a
        // space and the dictionary's word.
        if (mark) {
            EXPECT_EQ(
                text(mark->getChildByName("text")),
                timeStr_simple(c.cut) + " " + DownDic::getInstance()->get("shorten_with_exclamation_mark"));
        }
        n->removeFromParent();
    }
}

TEST_F(AlbaResultPopupLayersTest, OkClosesAndVisitLeavesAtOnce) {
    auto* ok = open(AlbaCanceledPopupLayer::create("u4", "Four", 5, kGrillObject));
    ASSERT_NE(ok, nullptr);
    clearRecords();
    ok->menuOkCallback(nullptr);
    // The sound comes with the press itself, while the popup leaves the scene only after its
    // closing animation, hence the settle before the next check.
    EXPECT_EQ(sounds(32), 1);
    settle();
    EXPECT_FALSE(onScene(ok));

    auto* visit = open(AlbaRejectedPopupLayer::create("u2", "Two", 3, kGrillObject, "busy"));
    ASSERT_NE(visit, nullptr);
    clearRecords();
    // Visiting removes the notice within the callback, so without this reference it could be
    // destroyed before its parent is read.
    visit->retain();
    visit->menuVisitCallback(nullptr);
    EXPECT_EQ(visit->getParent(), nullptr) << "gone without the closing animation";
    // The id given to the notice, not the name, decides whose shop is visited.
    EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "u2");
    EXPECT_EQ(sounds(32), 1);
    visit->release();
}

}  // namespace
