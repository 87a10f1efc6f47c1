// Screenshots at 1920 x 1080 of the dinner, franchise and group windows: the dinner's sub-tab row
// with the help-list button, the franchise play list with its header, the group play list with its
// reward button, the mode choice, the entered-mode notice and each notice kind, filled from the
// loopback server's replies and probed at the places the layout fixes.
#include <gtest/gtest.h>

#include <string>

#include "JpEventTabFixture.h"
#include "engine/2d/Sprite.h"
#include "franchise/FranChiseMark.h"
#include "game/ui/jpevent/JpEventLayerDinner.h"
#include "game/ui/jpevent/JpEventLayerFranchise.h"
#include "game/ui/jpevent/JpEventLayerGroup.h"
#include "game/ui/jpevent/JpEventPlayInfoTab.h"
#include "game/ui/jpevent/JpEventSubTabLayerGroupEntryInfo.h"

using namespace engine;

namespace {

Color3B rgb(const Vec2& p) {
    const Color4B c = TestDriver::pixelAt(p);
    return Color3B(c.r, c.g, c.b);
}

// The node is drawn on top at its centre.
void expectOnTop(Node* node, const char* what) {
    ASSERT_NE(node, nullptr) << what;
    const Vec2 at = engine::Vec2(node->getBoundingBox().getMidX(), node->getBoundingBox().getMidY());
    const Vec2 world = node->getParent()->convertToWorldSpace(at);
    EXPECT_EQ(TestDriver::pixelAt(world), TestDriver::nodePixelAt(node, world)) << what;
}

class JpEventKindWindowScreenshotTest : public JpEventTabFixture {
protected:
    template <class W>
    W* open(W* w) {
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        TestDriver::step();
        pump();
        TestDriver::step();
        return w;
    }
    static jpevent::InfoTab* infoOf(JpEventLayer* w) {
        return dynamic_cast<jpevent::InfoTab*>(w->getTabLayers().at(0));
    }
};

TEST_F(JpEventKindWindowScreenshotTest, TheDinnerWindowOnItsPlaySubTab) {
    hold(2, 2, false);
    auto* w = open(JpEventLayerDinner::create(2));
    ASSERT_NE(w, nullptr);
    screenshot("jpevent_dinner_window");
    jpevent::InfoTab* info = infoOf(w);
    expectOnTop(info->getSubTabMenu()->getChildren().at(0), "play toggle at (1382, 834)");
    expectOnTop(info->getSubTabMenu()->getChildren().at(1), "reward toggle at (1713, 834)");
    expectOnTop(info->getHelperButton(), "help-list button at (1051, 834)");
    // The selected play toggle and the reward toggle show different images.
    EXPECT_NE(rgb(Vec2(1382, 834)), rgb(Vec2(1713, 834)));
}

TEST_F(JpEventKindWindowScreenshotTest, TheFranchisePlayListWithItsHeader) {
    PlayerUser::getInstance()->setFranchiseId("fr-1");
    hold(4, 2, true);
    queue("54_event_info.php", reply("franchise_info.json"));
    auto* w = open(JpEventLayerFranchise::create(4));
    ASSERT_NE(w, nullptr);
    screenshot("jpevent_franchise_play_list");
    auto* play = dynamic_cast<JpEventSubTabLayerFranchisePlayInfo*>(infoOf(w)->getCurrentSubTab());
    ASSERT_NE(play, nullptr);
    expectOnTop(play->getMark(), "emblem");
    // The header panel and the list panel are different plates; the own row is over the list panel.
    EXPECT_NE(rgb(Vec2(1268, 720)), rgb(Vec2(1268, 200)));
    expectOnTop(play->getMyRankNode(), "own row");
    EXPECT_NE(rgb(Vec2(1268 - 500, 462)), rgb(Vec2(1268 - 500, 200)));
}

TEST_F(JpEventKindWindowScreenshotTest, TheGroupPlayListWithTheRewardButton) {
    hold(5, 3, false);
    queue("55_event_info.php", reply("group_info.json"));
    auto* w = open(JpEventLayerGroup::create(5));
    ASSERT_NE(w, nullptr);
    screenshot("jpevent_group_play_list");
    auto* play = dynamic_cast<JpEventSubTabLayerGroupPlayInfo*>(infoOf(w)->getCurrentSubTab());
    ASSERT_NE(play, nullptr);
    expectOnTop(play->getRankRewardButton(), "reward button at (720, 834)");
    expectOnTop(play->getRankRewardInfoButton(), "reward page button at (1051, 834)");
    EXPECT_NE(rgb(Vec2(720, 834)), rgb(Vec2(1051, 834)));
    expectOnTop(play->getMyRankNode(), "own row");
}

TEST_F(JpEventKindWindowScreenshotTest, TheModeChoiceAndTheEnteredModeNotice) {
    JpEventGroup* event =
        JpEventGroup::create(5, kNow + 100, kNow + 7200, kNow + 9000, true, kNow - 100, kNow + 100);
    ASSERT_NE(event, nullptr);
    event->update();
    JpEventManager::getInstance()->addJpEvent(event);
    setReplies("55_entry_info.php", {reply("entry_info_0.json"), reply("entry_info_1.json")});
    auto* w = open(JpEventLayerGroup::create(5));
    ASSERT_NE(w, nullptr);
    auto* entry = dynamic_cast<JpEventSubTabLayerGroupEntryInfo*>(infoOf(w)->getEntryTab());
    ASSERT_NE(entry, nullptr);
    screenshot("jpevent_group_mode_choice");
    ASSERT_EQ(entry->getModeList()->getItems().size(), 2u);
    Node* first = entry->getModeList()->getItems().at(0)->getChildren().at(0);
    Node* second = entry->getModeList()->getItems().at(1)->getChildren().at(0);
    expectOnTop(first, "mode 1 card");
    expectOnTop(second, "mode 2 card");
    const Vec2 a = first->getParent()->convertToWorldSpace(first->getPosition());
    const Vec2 b = second->getParent()->convertToWorldSpace(second->getPosition());
    EXPECT_FLOAT_EQ(b.x - a.x, 321 + 42) << "side by side, 42 apart";
    // One colour per mode, off the card's number.
    const Color3B firstCard = rgb(a + Vec2(0, 150));
    EXPECT_NE(firstCard, rgb(b + Vec2(0, 150)));

    entry->sendDataModeSelect(2);
    pump();
    pump();
    TestDriver::step();
    screenshot("jpevent_group_mode_entered");
    ASSERT_TRUE(entry->getChosenModeHolder()->isVisible());
    EXPECT_FALSE(entry->getModeSelectLayer()->isVisible());
    // The notice's icon, at x 195 of the panel, stands out of the panel; the cards are gone.
    EXPECT_NE(rgb(Vec2(679 + 195, 405)), rgb(Vec2(679 + 600, 200)));
    EXPECT_NE(rgb(a + Vec2(0, 150)), firstCard) << "the first card is gone";
}

TEST_F(JpEventKindWindowScreenshotTest, EachNoticeKind) {
    const struct {
        const char* name;
        int no, state;
        bool isNew, franchise;
    } cases[] = {{"jpevent_notice_noplay", 2, 3, true, true},
                 {"jpevent_notice_end_dinner", 2, 3, false, true},
                 {"jpevent_notice_nofran", 4, 2, false, false}};
    Color3B icons[3];
    int i = 0;
    for (const auto& c : cases) {
        JpEventManager::getInstance()->clear();
        PlayerUser::getInstance()->setFranchiseId(c.franchise ? "fr-1" : "");
        hold(c.no, c.state, c.isNew);
        JpEventLayer* w = c.no == 2 ? static_cast<JpEventLayer*>(JpEventLayerDinner::create(c.no))
                                    : static_cast<JpEventLayer*>(JpEventLayerFranchise::create(c.no));
        ASSERT_NE(open(w), nullptr) << c.name;
        screenshot(c.name);
        // The notice's icon stands at x 195 of the panel, whose left edge is at 679.
        icons[i++] = rgb(Vec2(679 + 195, 405));
        EXPECT_NE(icons[i - 1], rgb(Vec2(679 + 600, 200))) << c.name << ": the icon over the panel";
        w->removeFromParent();
        TestDriver::step();
    }
    EXPECT_NE(icons[0], icons[1]);
    EXPECT_NE(icons[1], icons[2]);
    EXPECT_NE(icons[0], icons[2]);
}

}  // namespace
