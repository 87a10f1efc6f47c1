// Screenshots at 1920 x 1080 of the quest window on its point-reward tab, the theme window on its
// rank tab and the franchise rank tab with its emblems, filled from the loopback server's replies,
// probed at the places the layout fixes.
#include <gtest/gtest.h>

#include "JpEventTabFixture.h"
#include "engine/2d/Menu.h"
#include "engine/ui/ListView.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/jpevent/JpEventLayerQuest.h"
#include "game/ui/jpevent/JpEventLayerThema.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/ui/jpevent/JpEventRankTab.h"

using namespace engine;

namespace {

Color3B rgb(const Vec2& p) {
    const Color4B c = TestDriver::pixelAt(p);
    return Color3B(c.r, c.g, c.b);
}

class JpEventWindowScreenshotTest : public JpEventTabFixture {};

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

}  // namespace
