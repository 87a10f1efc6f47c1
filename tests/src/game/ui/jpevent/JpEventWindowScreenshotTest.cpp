// Screenshots at 1920 x 1080 of the quest window on its point-reward tab, the theme window on its
// rank tab, the not-played notices, and standalone over black the dinner and group achievement
// sub-tabs and rank tabs and the franchise rank tab with its emblems, filled from the loopback
// server's replies, probed at the places the layout fixes.
#include <gtest/gtest.h>

#include <memory>

#include "JpEventTabFixture.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventLayerQuest.h"
#include "game/ui/jpevent/JpEventLayerThema.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/ui/jpevent/JpEventRankTab.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

Color3B rgb(const Vec2& p) {
    const Color4B c = TestDriver::pixelAt(p);
    return Color3B(c.r, c.g, c.b);
}

// Whether any pixel inside the node's box differs from `ground` (text or art drawn over a plate).
bool drawsOver(Node* node, const Color3B& ground) {
    std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
    const Rect box = node->getBoundingBox();
    const Vec2 lo = node->getParent()->convertToWorldSpace(Vec2(box.getMinX(), box.getMinY()));
    const Vec2 hi = node->getParent()->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
    for (float y = lo.y + 1; y < hi.y; y += 2)
        for (float x = lo.x + 1; x < hi.x; x += 2) {
            const Color4B c = r->pixelAtPoint(Vec2(x, y));
            if (Color3B(c.r, c.g, c.b) != ground) return true;
        }
    return false;
}

class JpEventWindowScreenshotTest : public JpEventTabFixture {
protected:
    // A black layer under the tab shown alone.
    void blackGround() { scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255))); }
    // The own row's plate at (1268, 666) differs from the first list row's; list rows of ranks 1 to 3
    // show their marks at (46, h - 31) over their plates.
    static void expectRankRows(jpevent::RankTab* tab) {
        ASSERT_NE(tab->getMyRankNode(), nullptr);
        jpevent::RankRow* own = tab->getMyRankNode();
        EXPECT_EQ(own->getParent()->convertToWorldSpace(own->getPosition()), Vec2(1268, 666));
        ASSERT_GE(tab->getRankList()->getItems().size(), 3u);
        auto rowAt = [&](size_t i) {
            return dynamic_cast<jpevent::RankRow*>(tab->getRankList()->getItems().at(i)->getChildren().at(0));
        };
        ASSERT_NE(rowAt(0), nullptr);
        EXPECT_NE(rgb(own->convertToWorldSpace(Vec2(700, 12))),
                  rgb(rowAt(0)->convertToWorldSpace(Vec2(700, 12))));
        for (size_t i = 0; i < 3; ++i) {
            jpevent::RankRow* row = rowAt(i);
            ASSERT_NE(row, nullptr);
            const float h = row->getContentSize().height;
            EXPECT_NE(rgb(row->convertToWorldSpace(Vec2(46, h - 31))),
                      rgb(row->convertToWorldSpace(Vec2(46, 8))))
                << "rank " << i + 1 << " shows its mark";
        }
    }
    // Claimed (mark) and claimable (button) rows differ at their width - 128, and both differ from
    // the plate of a row below its threshold.
    static void expectLadder(jpevent::PointRewardRow* claimed, jpevent::PointRewardRow* claimable,
                             jpevent::PointRewardRow* below) {
        ASSERT_NE(claimed, nullptr);
        ASSERT_NE(claimable, nullptr);
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(claimed->getRewardState(), 2);
        EXPECT_EQ(claimable->getRewardState(), 1);
        EXPECT_EQ(below->getRewardState(), 0);
        auto rightEnd = [](jpevent::PointRewardRow* row) {
            return rgb(row->convertToWorldSpace(
                Vec2(row->getContentSize().width - 128, row->getContentSize().height / 2)));
        };
        auto plate = [](jpevent::PointRewardRow* row) {
            return rgb(row->convertToWorldSpace(
                Vec2(row->getContentSize().width - 300, row->getContentSize().height / 2)));
        };
        EXPECT_NE(rightEnd(claimed), rightEnd(claimable));
        EXPECT_NE(rightEnd(claimed), plate(claimed));
        EXPECT_NE(rightEnd(claimable), plate(claimable));
        EXPECT_EQ(rightEnd(below), plate(below));
    }
};

TEST_F(JpEventWindowScreenshotTest, TheQuestWindowOnItsPointRewardTab) {
    Json::Value info = reply("point_info.json");
    queue("51_event_info.php", info);
    hold(1);
    JpEventMissionManager::getInstance()->addMission(JpEventMission::create(1, 1, 1, 0, 0, 0));
    JpEventLayerQuest* w = JpEventLayerQuest::create(1, nullptr);
    ASSERT_NE(w, nullptr);
    scene->addChild(w);
    pump();
    TestDriver::step();
    screenshot("jpevent_quest_point_tab");

    JpEventTabLayerQuestInfo* tab = w->getInfoTab();
    ASSERT_NE(tab->getQuestMenu(), nullptr);
    EXPECT_TRUE(tab->getQuestMenu()->isVisible());
    // The current-quest button at (W - 207, H - 80) is drawn over the frame.
    EXPECT_NE(rgb(Vec2(1920 - 207, 914 - 80)), rgb(Vec2(1920 - 207 - 400, 914 - 80)));
    // Claim-all in the header, 128 from its right end, differs from the header bar.
    Node* all = tab->getRewardAllMenu()->getChildren().at(0);
    const Vec2 allAt = all->getParent()->convertToWorldSpace(all->getPosition());
    EXPECT_NE(rgb(allAt), rgb(allAt - Vec2(300, 0)));
    // Row 100 claimed (mark), row 300 claimable (button): different at the same place.
    auto rightEnd = [](jpevent::PointRewardRow* row) {
        return rgb(row->convertToWorldSpace(
            Vec2(row->getContentSize().width - 128, row->getContentSize().height / 2)));
    };
    ASSERT_NE(tab->getListNode(100), nullptr);
    ASSERT_NE(tab->getListNode(300), nullptr);
    EXPECT_NE(rightEnd(tab->getListNode(100)), rightEnd(tab->getListNode(300)));
    // The summary panel is not the list panel.
    EXPECT_NE(rgb(Vec2(1268, 655)), rgb(Vec2(1268, 303)));
}

TEST_F(JpEventWindowScreenshotTest, TheThemeWindowOnItsRankTab) {
    Json::Value page = reply("rank_page_1.json");
    page["reward_type"] = "1";
    queue("53_event_rank.php", page);
    hold(3);
    JpEventLayerThema* w = JpEventLayerThema::create(3);
    ASSERT_NE(w, nullptr);
    scene->addChild(w);
    pump();
    w->menuTabCallback(w->getTabMenu()->getChildren().at(1));
    pump();
    TestDriver::step();
    screenshot("jpevent_thema_rank_tab");

    auto* tab = dynamic_cast<JpEventTabLayerThemaRank*>(w->getCurrentTabLayer());
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getMyRankNode(), nullptr);
    // The own row's plate at (1268, 666) differs from the first list row's.
    jpevent::RankRow* own = tab->getMyRankNode();
    ui::Widget* first = tab->getRankList()->getItems().at(0);
    auto* firstRow = dynamic_cast<jpevent::RankRow*>(first->getChildren().at(0));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_NE(rgb(own->convertToWorldSpace(Vec2(700, 12))),
              rgb(firstRow->convertToWorldSpace(Vec2(700, 12))));
    // The enabled claim button at (W - 869, H - 80), the reward-info button 331 to its right.
    EXPECT_NE(rgb(Vec2(1920 - 869, 914 - 80)), rgb(Vec2(1920 - 869, 914 - 180)));
    EXPECT_NE(rgb(Vec2(1920 - 538, 914 - 80)), rgb(Vec2(1920 - 538, 914 - 180)));
    // Rows below the list's view are hidden, the first rows shown.
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(tab->getRankList()->getItems().back()->isVisible());
}

TEST_F(JpEventWindowScreenshotTest, TheFranchiseRankTabWithItsEmblems) {
    queue("54_event_rank.php", reply("rank_page_3.json"));
    hold(4);
    auto* tab = enter(JpEventTabLayerFranchiseRank::create(4));
    ASSERT_NE(tab, nullptr);
    TestDriver::step();
    screenshot("jpevent_franchise_rank_tab");
    ASSERT_NE(tab->getMyRankNode(), nullptr);
    Node* emblem = tab->getMyRankNode()->getPhoto();
    ASSERT_NE(emblem, nullptr);
    const Vec2 at = emblem->getParent()->convertToWorldSpace(emblem->getPosition());
    EXPECT_NE(rgb(at), rgb(at + Vec2(0, 50))) << "the emblem is drawn at its place";
}

TEST_F(JpEventWindowScreenshotTest, TheDinnerAchievementSubTabAlone) {
    Json::Value info = reply("point_info.json");
    info["event_point"] = "500";
    queue("52_event_point_info.php", info);
    hold(2);
    blackGround();
    auto* tab = enter(JpEventSubTabLayerDinnerAchieveInfo::create(2));
    ASSERT_NE(tab, nullptr);
    TestDriver::step();
    screenshot("jpevent_dinner_achieve_tab");
    expectLadder(tab->getListNode(100), tab->getListNode(500), tab->getListNode(2000));
    EXPECT_TRUE(tab->getRewardAllMenu()->isVisible());
    // The summary and list panels over black.
    EXPECT_NE(rgb(Vec2(1268, 655)), Color3B(0, 0, 0));
    EXPECT_NE(rgb(Vec2(1268, 655)), rgb(Vec2(1268, 100)));
    EXPECT_EQ(rgb(Vec2(40, 40)), Color3B(0, 0, 0));
}

TEST_F(JpEventWindowScreenshotTest, TheGroupAchievementSubTabAlone) {
    Json::Value info = reply("point_info.json");
    info["point"] = "100";
    info["reward_point"] = Json::Value(Json::arrayValue);
    queue("55_event_point_info.php", info);
    hold(5);
    blackGround();
    auto* tab = enter(JpEventSubTabLayerGroupAchieveInfo::create(5));
    ASSERT_NE(tab, nullptr);
    TestDriver::step();
    screenshot("jpevent_group_achieve_tab");
    EXPECT_EQ(tab->getModeShown(), 1);
    ASSERT_NE(tab->getListNode(100), nullptr);
    ASSERT_NE(tab->getListNode(500), nullptr);
    EXPECT_EQ(tab->getListNode(100)->getRewardState(), 1);
    EXPECT_EQ(tab->getListNode(500)->getRewardState(), 0);
    auto rightEnd = [](jpevent::PointRewardRow* row) {
        return rgb(row->convertToWorldSpace(
            Vec2(row->getContentSize().width - 128, row->getContentSize().height / 2)));
    };
    EXPECT_NE(rightEnd(tab->getListNode(100)), rightEnd(tab->getListNode(500)));
}

TEST_F(JpEventWindowScreenshotTest, TheDinnerRankTabAlone) {
    queue("52_event_rank.php", reply("rank_page_1.json"));
    hold(2);
    blackGround();
    auto* tab = enter(JpEventTabLayerDinnerRank::create(2));
    ASSERT_NE(tab, nullptr);
    TestDriver::step();
    screenshot("jpevent_dinner_rank_tab");
    expectRankRows(tab);
    // "reward_type" 0: the claim button shown disabled, differing from the enabled reward-info button.
    ASSERT_NE(tab->getRewardItem(), nullptr);
    EXPECT_TRUE(tab->getRewardItem()->isVisible());
    EXPECT_FALSE(tab->getRewardItem()->isEnabled());
    EXPECT_NE(rgb(Vec2(1920 - 869, 914 - 80)), rgb(Vec2(1920 - 538, 914 - 80)));
}

TEST_F(JpEventWindowScreenshotTest, TheGroupRankTabAloneWithTheModeLabel) {
    queue("55_event_rank_total.php", reply("rank_page_1.json"));
    hold(5);
    blackGround();
    auto* tab = enter(JpEventTabLayerGroupRank::create(5));
    ASSERT_NE(tab, nullptr);
    TestDriver::step();
    screenshot("jpevent_group_rank_tab");
    expectRankRows(tab);
    jpevent::RankRow* own = tab->getMyRankNode();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->getGroupLabel(), nullptr);
    EXPECT_EQ(own->getGroupLabel()->getString(), "버거 팀2");
    const Size size = own->getContentSize();
    EXPECT_TRUE(drawsOver(own->getGroupLabel(), rgb(own->convertToWorldSpace(Vec2(size.width - 300, 8)))))
        << "the mode label is drawn on the plate";
    // No reward buttons: the place of the claim button shows the page under the tab.
    EXPECT_EQ(tab->getRewardItem(), nullptr);
    EXPECT_EQ(rgb(Vec2(1920 - 869, 914 - 80)), Color3B(0, 0, 0));
}

TEST_F(JpEventWindowScreenshotTest, TheNotPlayedNoticesWithAndWithoutAnImage) {
    // The theme event, new and not started, shows its notice with an image and a balloon.
    hold(3, 0, true);
    blackGround();
    auto* tab = enter(JpEventTabLayerThemaInfo::create(3));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isNotice());
    TestDriver::step();
    screenshot("jpevent_notice_image");
    auto* balloon = testsupport::findNode<TextBalloon>(tab);
    ASSERT_NE(balloon, nullptr);
    // The image at (195, h / 2) of the panel, which stands at (1268, 405).
    const Vec2 imageAt(1268 - 1178 / 2 + 195, 405);
    EXPECT_NE(rgb(imageAt), rgb(imageAt + Vec2(0, 300))) << "the picture is drawn on the panel";
    EXPECT_NE(rgb(balloon->getParent()->convertToWorldSpace(balloon->getPosition() + Vec2(40, 0))),
              rgb(imageAt + Vec2(0, 300)))
        << "the balloon is drawn on the panel";
    tab->removeFromParent();

    // The franchise's notice row has no image: the text alone, left-aligned in this edition.
    JpEventEndNoPlayData* row = DataDB::getInstance()->getJpEventEndNoPlayData(4);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->getIconFullPath().empty());
    Layer* textOnly = tab->createTabLayerNotice(row->getIconFullPath(), row->getText());
    ASSERT_NE(textOnly, nullptr);
    scene->addChild(textOnly);
    TestDriver::step();
    screenshot("jpevent_notice_text");
    Label* label = testsupport::findNode<Label>(textOnly);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(testsupport::findNode<TextBalloon>(textOnly), nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
    // Left-aligned: the text starts at the label's left edge, so the left quarter holds ink and the
    // right end of the label's box shows the panel.
    const Rect box = label->getBoundingBox();
    const Vec2 left = label->getParent()->convertToWorldSpace(Vec2(box.getMinX(), box.getMidY()));
    const Color3B panel = rgb(Vec2(1268, 405 + 300));
    EXPECT_TRUE(drawsOver(label, panel));
    EXPECT_EQ(rgb(left + Vec2(box.size.width - 4, 0)), panel);
    textOnly->removeFromParent();
}

}  // namespace
