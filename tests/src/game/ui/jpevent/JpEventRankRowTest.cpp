// The rank rows of the event kinds, one table over the player-row classes: marks and rank text, the
// level and points, the wide-screen layout, the group's label and the photo taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/DownDic.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMark.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using jpevent::RankRow;

namespace {

// One entry for each row class, so every table-driven test runs the same checks on all of them.
// The tests loop over the entries themselves instead of using gtest parameters, which is why their
// failure messages carry name.
struct Kind {
    const char* name;
    bool questFlag;  // the unit follows the quest flag ("0" in the sample dictionary: "num")
    // Hides the differing create arguments behind one signature. The nickname, the group ("Gold",
    // 3) and the emblem numbers (1, 2, 3) are fixed inside the lambdas, so a test that needs other
    // values calls create directly.
    std::function<RankRow*(int rank, const std::string& id, int level, int point, bool mine)> make;
    // Only the franchise entry spells this out; the others rely on the default.
    bool photo = true;  // false: the franchise's emblem
};

// The order matters: some tests take entry 0, the dinner row, as their plain example, and the
// width test pairs its results by index. The static is built on the first call and shared by all
// tests.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"dinner", false,
         [](int rank, const std::string& id, int level, int point, bool mine) {
             return JpEventTabLayerDinnerRankListNode::create(rank, id, "Nick", level, point, mine);
         }},
        {"group", false,
         [](int rank, const std::string& id, int level, int point, bool mine) {
             return JpEventTabLayerGroupRankListNode::create(rank, id, "Nick", level, point, "Gold", 3, mine);
         }},
        {"quest", true,
         [](int rank, const std::string& id, int level, int point, bool mine) {
             return JpEventTabLayerQuestRankListNode::create(rank, id, "Nick", level, point, mine);
         }},
        {"theme", true,
         [](int rank, const std::string& id, int level, int point, bool mine) {
             return JpEventTabLayerThemaRankListNode::create(rank, id, "Nick", level, point, mine);
         }},
        {"franchise", false,
         [](int rank, const std::string& id, int level, int point, bool mine) {
             return JpEventTabLayerFranchiseRankListNode::create(rank, id, "Franchise", 1, 2, 3, level, point,
                                                                 mine);
         },
         false},
    };
    return k;
}

// Expected texts take their words from the same dictionary, so a reworded entry does not break the
// tests.
std::string dic(const char* key) {
    return DownDic::getInstance()->get(key);
}

class JpEventRankRowTest : public UiFixture {
protected:
    // The sheets must be loaded before a row is made, since the marks are checked by frame name. A
    // failed ASSERT here makes gtest skip the test body. The id "me" is what the photo tests count
    // as the player.
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* sheet : {"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist"}) {
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        }
        PlayerUser::getInstance()->setID("me");
    }
    // The mark's frame name ("none" without a mark; the row names the sprite by its frame).
    static std::string frameOf(Sprite* s) {
        if (!s) return "none";
        // Other names pass through unshortened, so a wrong mark shows its full frame name in the
        // failure message.
        return s->getName() == "jpevent_rankmark_player.png" ? "player" : s->getName();
    }
};

TEST_F(JpEventRankRowTest, MarksAndRankTextByRankAndOwnRow) {
    // Ranks 1, 3 and 5 carry a numbered mark and 6 has none. An own row has the player mark at any
    // tested rank, even 2, which would otherwise be in the numbered range, and 0. The rank text
    // depends on the rank alone: it is missing at 0 and below, for own rows too.
    struct Case {
        int rank;
        bool mine;
        const char* mark;
        bool text;
    } cases[] = {
        {1, false, "jpevent_rankmark_1.png", true},
        {3, false, "jpevent_rankmark_3.png", true},
        {5, false, "jpevent_rankmark_5.png", true},
        {6, false, "none", true},
        {0, false, "none", false},
        {-2, false, "none", false},
        {2, true, "player", true},
        {40, true, "player", true},
        {0, true, "player", false},
    };
    for (const Kind& k : kinds()) {
        for (const Case& c : cases) {
            // The id stays "u2" even for own rows, so the mark is shown to follow the mine flag
            // and not a comparison of ids.
            RankRow* row = k.make(c.rank, "u2", 1, 10, c.mine);
            ASSERT_NE(row, nullptr) << k.name;
            EXPECT_EQ(frameOf(row->getRankMark()), c.mark) << k.name << " rank " << c.rank;
            EXPECT_EQ(row->getRankLabel() != nullptr, c.text) << k.name << " rank " << c.rank;
            if (row->getRankMark()) {
                // The height is measured from the row's top edge, 31 units down, so the check
                // holds whatever the row's height.
                EXPECT_EQ(row->getRankMark()->getPosition(), Vec2(46, row->getContentSize().height - 31));
            }
        }
    }
}

TEST_F(JpEventRankRowTest, TheRankWordFollowsOrLeadsByEdition) {
    for (edition::Type e : {edition::Korea, edition::Global}) {
        useEdition(e);
        // Global puts the word first with a space, Korea puts it straight after the number. Rank
        // 1234 is used so that the thousands comma is covered too.
        const std::string expected = e == edition::Global ? dic("rank") + " 1,234" : "1,234" + dic("rank");
        for (const Kind& k : kinds()) {
            RankRow* row = k.make(1234, "u2", 1, 10, false);
            ASSERT_NE(row, nullptr) << k.name;
            ASSERT_NE(row->getRankLabel(), nullptr);
            EXPECT_EQ(row->getRankLabel()->getString(), expected) << k.name;
            // Anchored at its right edge, the text grows to the left from x 217, so longer numbers
            // and both word orders end at the same place.
            EXPECT_EQ(row->getRankLabel()->getAnchorPoint(), Vec2(1, 0.5f));
            EXPECT_FLOAT_EQ(row->getRankLabel()->getPosition().x, 217);
        }
    }
}

TEST_F(JpEventRankRowTest, LevelAndPointsAreCommified) {
    for (const Kind& k : kinds()) {
        RankRow* row = k.make(7, "u2", 1234, 1234567, false);
        ASSERT_NE(row, nullptr) << k.name;
        ASSERT_NE(row->getLevelLabel(), nullptr) << k.name << ": the level font";
        EXPECT_EQ(row->getLevelLabel()->getString(), "L1,234") << k.name;
        // The unit word depends on the kind: quest and theme rows use "num", the other three
        // "point_simple".
        EXPECT_EQ(row->getPointLabel()->getString(), "1,234,567" + dic(k.questFlag ? "num" : "point_simple"))
            << k.name;
    }
}

TEST_F(JpEventRankRowTest, AWiderScreenKeepsThePointsAndTheGroupLabelFromTheRight) {
    // Filled with all kinds at 1920 first, then all kinds at 2160. The comparison at the end
    // depends on this order.
    std::vector<float> widths;
    for (float frame : {1920.0f, 2160.0f}) {
        TestDriver::setFrameSize(frame, 1080);
        // The design size equals the frame size, so the scale stays 1 and the 240 extra units
        // really reach the layout instead of being scaled away.
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(frame, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
        // Drops the singleton, so that nothing it holds from the previous frame size reaches the
        // rows made in this pass.
        GCInfo::destroyInstance();
        for (const Kind& k : kinds()) {
            RankRow* row = k.make(7, "u2", 1, 10, false);
            ASSERT_NE(row, nullptr) << k.name;
            const float w = row->getContentSize().width;
            widths.push_back(w);
            // Measured from the right edge, the distance must be the same 78 at both widths; a
            // fixed x would pass at one of them only.
            EXPECT_FLOAT_EQ(w - row->getPointLabel()->getPosition().x, 78) << k.name;
            EXPECT_EQ(row->getPointLabel()->getAnchorPoint(), Vec2(1, 0.5f));
            if (std::string(k.name) == "group") {
                ASSERT_NE(row->getGroupLabel(), nullptr);
                EXPECT_EQ(row->getGroupLabel()->getString(), "Gold3");
                EXPECT_FLOAT_EQ(w - row->getGroupLabel()->getPosition().x, 405);
            } else {
                EXPECT_EQ(row->getGroupLabel(), nullptr) << k.name;
            }
        }
    }
    const size_t n = kinds().size();
    // With five kinds, widths[5] is the dinner row at 2160 and widths[0] the same row at 1920.
    // Each row must take up the whole difference, 2160 - 1920 = 240.
    for (size_t i = 0; i < n; ++i) EXPECT_FLOAT_EQ(widths[n + i] - widths[i], 240) << kinds()[i].name;
}

TEST_F(JpEventRankRowTest, AGroupRowWithoutItsModeShowsTheGroupNumberAlone) {
    // Created directly because the table's group entry always passes "Gold" and 3. An empty mode
    // must leave just "4", with no blank or separator before it.
    JpEventTabLayerGroupRankListNode* row =
        JpEventTabLayerGroupRankListNode::create(1, "u2", "N", 1, 1, "", 4, false);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getGroupLabel(), nullptr);
    EXPECT_EQ(row->getGroupLabel()->getString(), "4");
}

TEST_F(JpEventRankRowTest, APhotoTapOpensAnotherPlayersMiniProfileOnly) {
    for (const Kind& k : kinds()) {
        // The franchise row has an emblem in place of a player photo; its taps are tested
        // separately below.
        if (!k.photo) continue;
        for (const char* id : {"me", "u2"}) {
            RankRow* row = k.make(3, id, 1, 10, std::string(id) == "me");
            ASSERT_NE(row, nullptr) << k.name;
            ASSERT_NE(row->getPhoto(), nullptr) << k.name;
            row->setPosition(Vec2(900, 500));
            scene->addChild(row);
            TestDriver::step();
            Node* sender = Node::create();
            // The handler is called directly with a bare node that carries the player's id as its
            // name, so this test does not depend on touch positions.
            sender->setName(id);
            row->photoCalback(sender);
            TestDriver::step();
            auto* mini = testsupport::findNode<GCMiniProfilePopUp>(scene);
            EXPECT_EQ(mini != nullptr, std::string(id) != "me") << k.name << " " << id;
            // A popup left on the scene would be found again in the next pass and make the "me"
            // case fail.
            if (mini) mini->removeFromParent();
            row->removeFromParent();
        }
    }
    // The player's entry inside the list (not the own row) opens nothing either.
    RankRow* entry = kinds()[0].make(3, "me", 1, 10, false);
    // Here mine is false, so the id "me" alone has to keep the popup closed.
    entry->setPosition(Vec2(900, 500));
    scene->addChild(entry);
    TestDriver::step();
    Node* sender = Node::create();
    sender->setName("me");
    entry->photoCalback(sender);
    EXPECT_EQ(testsupport::findNode<GCMiniProfilePopUp>(scene), nullptr);
}

TEST_F(JpEventRankRowTest, ARealTapOnThePhotoOpensTheMiniProfile) {
    RankRow* row = kinds()[0].make(3, "u2", 1, 10, false);
    ASSERT_NE(row, nullptr);
    row->setPosition(Vec2(900, 500));
    scene->addChild(row);
    TestDriver::step();
    Node* photo = row->getPhoto();
    // The photo's position is in its parent's coordinates, so the parent does the conversion to
    // world space. Converting through the photo itself would add its offset twice.
    TestDriver::tap(photo->getParent()->convertToWorldSpace(photo->getPosition()));
    TestDriver::step();
    EXPECT_NE(testsupport::findNode<GCMiniProfilePopUp>(scene), nullptr);
}

TEST_F(JpEventRankRowTest, AFranchiseRowShowsItsEmblemAndOpensItsProfileOnlyWithAnId) {
    // The empty id must come with a plain emblem and the other with a button; *id is the first
    // character, which is 0 for the empty string.
    for (const char* id : {"", "fr-9"}) {
        SCOPED_TRACE(*id ? id : "no id");
        auto* row =
            JpEventTabLayerFranchiseRankListNode::create(2, id, "Our Franchise", 1, 2, 3, 5, 900, false);
        ASSERT_NE(row, nullptr);
        Node* picture = row->getPhoto();
        ASSERT_NE(picture, nullptr);
        auto* button = dynamic_cast<FranChiseMarkButton*>(picture);
        // With an id the picture is a button that wraps the mark, without one it is the mark
        // itself. Both forms lead to the same mark, so the checks below serve both.
        auto* mark = button ? button->getMark() : dynamic_cast<FranChiseMark*>(picture);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(button != nullptr, *id != 0);
        // The three numbers are passed to create as bottom, middle, top; distinct values reveal a
        // swapped pair.
        EXPECT_EQ(mark->getBottomNo(), 1);
        EXPECT_EQ(mark->getMidNo(), 2);
        EXPECT_EQ(mark->getTopNo(), 3);
        EXPECT_EQ(picture->getContentSize(), Size(90, 90));
        EXPECT_EQ(picture->getPosition(), Vec2(289, row->getContentSize().height / 2));
        row->setPosition(Vec2(900, 500));
        scene->addChild(row);
        TestDriver::step();
        // The tap is sent for the plain emblem too, to prove that it opens nothing.
        TestDriver::tap(picture->getParent()->convertToWorldSpace(picture->getPosition()));
        TestDriver::step();
        EXPECT_EQ(testsupport::findNode<FranChiseProfileInfo>(scene) != nullptr, *id != 0);
        EXPECT_EQ(testsupport::findNode<GCMiniProfilePopUp>(scene), nullptr) << "no player profile";
        if (auto* profile = testsupport::findNode<FranChiseProfileInfo>(scene)) profile->removeFromParent();
        row->removeFromParent();
    }
}

}  // namespace
