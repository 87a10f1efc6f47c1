// The quest and theme event windows: their two tabs, the current quest started or opened from the
// quest window over the loopback game server, and the popups' reports coming back to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JpEventTabFixture.h"
#include "engine/2d/Menu.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/jpevent/JpEventLayerQuest.h"
#include "game/ui/jpevent/JpEventLayerThema.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventRankTab.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/mission/JpEventMissionPassLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Takes the place of the quest window's owner and keeps each report in order of arrival, so a test
// can tell a report passed on from one the window handled itself.
class RecordingDelegate : public JpEventMissionDescLayerDelegate {
public:
    void jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer*, int linkType, int linkNo) override {
        links.emplace_back(linkType, linkNo);
    }
    void jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer*, int points) override {
        rewarded.push_back(points);
    }
    std::vector<std::pair<int, int>> links;
    std::vector<int> rewarded;
};

// Opens the quest window for event 1 and puts a quest of a chosen state into the mission manager.
// The quest can be added before or after the window, because questCallback looks it up when it is
// called.
class JpEventLayerQuestTest : public JpEventTabFixture {
protected:
    // The event is held first, as create() returns null without it. Each call adds a further
    // window to the scene and leaves earlier ones there. The delegate may be null, which the link
    // test uses.
    JpEventLayerQuest* openQuest(JpEventMissionDescLayerDelegate* d) {
        hold(1);
        JpEventLayerQuest* w = JpEventLayerQuest::create(1, d);
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        pump();
        return w;
    }
    // Makes quest 1 of event 1 and gives back what the manager finds under the event number, not
    // the pointer just made. The pass end time matters only to the pass popup, so other tests
    // leave it at 0.
    static JpEventMission* quest(int state, long passEnd = 0) {
        JpEventMissionManager::getInstance()->addMission(JpEventMission::create(1, 1, state, 0, 0, passEnd));
        return JpEventMissionManager::getInstance()->getMissionByEventNo(1);
    }
    RecordingDelegate delegate;
};

TEST_F(JpEventLayerQuestTest, BothWindowsOpenOnThePointRewardTabAndHideTheRankButtonWithoutRanking) {
    JpEventLayerQuest* q = openQuest(&delegate);
    ASSERT_NE(q, nullptr);
    EXPECT_NE(dynamic_cast<JpEventTabLayerQuestInfo*>(q->getCurrentTabLayer()), nullptr);
    // The rank layer exists although its button is hidden, so buttons and layers keep the same
    // indices.
    ASSERT_EQ(q->getTabLayers().size(), 2u);
    EXPECT_NE(dynamic_cast<JpEventTabLayerQuestRank*>(q->getTabLayers().at(1)), nullptr)
        << "made all the same";
    auto& buttons = q->getTabMenu()->getChildren();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(buttons.at(0)->isVisible());
    EXPECT_FALSE(buttons.at(1)->isVisible()) << "event 1 has no ranking";
    EXPECT_FLOAT_EQ(buttons.at(0)->getPositionX(), 1750) << "the shown button takes the right end";

    hold(3);
    JpEventLayerThema* t = JpEventLayerThema::create(3);
    ASSERT_NE(t, nullptr);
    scene->addChild(t);
    pump();
    EXPECT_NE(dynamic_cast<JpEventTabLayerThemaInfo*>(t->getCurrentTabLayer()), nullptr);
    EXPECT_TRUE(t->getTabMenu()->getChildren().at(1)->isVisible()) << "event 3 has a ranking";
    // The rank list is requested on the first showing and not when the window is made, so the
    // count is 0 here and 1 after the switch.
    EXPECT_EQ(sent("53_event_rank.php"), 0) << "the rank tab waits until it is shown";
    // The callback is given the rank toggle itself, which is how it knows the tab to show.
    t->menuTabCallback(t->getTabMenu()->getChildren().at(1));
    pump();
    EXPECT_EQ(sent("53_event_rank.php"), 1);
    EXPECT_EQ(sent("51_event_quest_start.php") + sent("53_event_quest_start.php"), 0)
        << "the theme starts nothing";
}

TEST_F(JpEventLayerQuestTest, AQuestNotStartedIsStartedThenDescribed) {
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    quest(0);
    queue("51_event_quest_start.php", reply("quest_start.json"));
    // Sounds are compared with the count from before the press, so those played while the window
    // opened do not matter.
    const int before = sounds(32);
    w->questCallback(nullptr);
    // Checked before pump(), so the sound belongs to the press; the later check with the same
    // difference shows that the reply adds none.
    EXPECT_EQ(sounds(32) - before, 1);
    pump();
    const auto sentBodies = bodies("51_event_quest_start.php");
    ASSERT_EQ(sentBodies.size(), 1u);
    EXPECT_EQ(sentBodies[0]["event_no"].asInt(), 1);
    EXPECT_EQ(sentBodies[0]["quest_no"].asInt(), 1);
    // The state went from 0 to 1 through the reply, and the description opened only after that.
    EXPECT_EQ(JpEventMissionManager::getInstance()->getMissionByEventNo(1)->getState(), 1);
    EXPECT_EQ(countOnScene<JpEventMissionDescLayer>(), 1);
    EXPECT_EQ(sounds(32) - before, 1) << "no sound on the reply";
}

TEST_F(JpEventLayerQuestTest, ATapOnTheCurrentQuestButtonStartsTheQuest) {
    // Quest and reply are in place before the window opens, so the current quest's button is
    // already showing and can be tapped like a player would.
    quest(0);
    queue("51_event_quest_start.php", reply("quest_start.json"));
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    Menu* menu = w->getInfoTab()->getQuestMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    Node* button = menu->getChildren().at(0);
    // A node's position is given in its parent's space, so the parent does the conversion to the
    // world point for the tap.
    TestDriver::tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    pump();
    EXPECT_EQ(sent("51_event_quest_start.php"), 1);
    EXPECT_EQ(countOnScene<JpEventMissionDescLayer>(), 1);
}

TEST_F(JpEventLayerQuestTest, AReplyNamingAnotherQuestIsLoggedAndApplied) {
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    quest(0);
    Json::Value other = reply("quest_start.json");
    // The request was for quest 1 and the answer names quest 2 with state 2. The mismatch is
    // written to the journal, and the new state is still found under event 1 and the description
    // still opens.
    other["quest_no"] = "2";
    other["state"] = "2";
    queue("51_event_quest_start.php", other);
    w->questCallback(nullptr);
    pump();
    EXPECT_TRUE(TestDriver::journalContains("assert", "quest start reply names another quest"));
    EXPECT_EQ(JpEventMissionManager::getInstance()->getMissionByEventNo(1)->getState(), 2);
    auto* desc = testsupport::findInRunningScene<JpEventMissionDescLayer>();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getEventNo(), 1);
}

TEST_F(JpEventLayerQuestTest, AStartRefusedShowsItsRowExceptTheSilentOne) {
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    quest(0);
    // The two answers are used in order, one for each press. A refusal leaves the quest in state
    // 0, so the second press sends a start request again.
    setReplies("51_event_quest_start.php", {result("905"), result("4")});
    w->questCallback(nullptr);
    pump();
    // Code 905 is the silent one: neither a popup nor a description appears, while code 4 shows
    // its popup.
    EXPECT_EQ(popupsShown(905), 0);
    EXPECT_EQ(countOnScene<JpEventMissionDescLayer>(), 0);
    w->questCallback(nullptr);
    pump();
    EXPECT_EQ(popupsShown(4), 1);
    EXPECT_EQ(countOnScene<JpEventMissionDescLayer>(), 0);
    EXPECT_EQ(JpEventMissionManager::getInstance()->getMissionByEventNo(1)->getState(), 0);
}

TEST_F(JpEventLayerQuestTest, AQuestGoneByTheReplyStillOpensTheDescription) {
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    quest(0);
    queue("51_event_quest_start.php", reply("quest_start.json"));
    // Holding the server's answer opens a gap between request and reply, in which the quest is
    // removed. Without it the reply could be handled first and the case would not arise.
    server->hold();
    w->questCallback(nullptr);
    JpEventMissionManager::getInstance()->removeMissionByEventNo(1);
    server->release();
    pump();
    EXPECT_EQ(countOnScene<JpEventMissionDescLayer>(), 1);
}

TEST_F(JpEventLayerQuestTest, TheQuestsStateChoosesThePopup) {
    // Each row gives a state and how many description and pass popups one press must add. State 5
    // opens the pass popup, states 1 and 3 the description.
    const struct {
        int state;
        int descs, passes;
    } cases[] = {{5, 0, 1}, {1, 1, 0}, {3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        JpEventLayerQuest* w = openQuest(&delegate);
        ASSERT_NE(w, nullptr);
        // The quest of the previous round is removed first, so that the event has just the one
        // with this round's state.
        JpEventMissionManager::getInstance()->removeMissionByEventNo(1);
        quest(c.state, kNow + 600);
        // Windows and popups of earlier rounds stay on the scene, so only the increase is
        // compared.
        const int descs = countOnScene<JpEventMissionDescLayer>(),
                  passes = countOnScene<JpEventMissionPassLayer>();
        w->questCallback(nullptr);
        EXPECT_EQ(countOnScene<JpEventMissionDescLayer>() - descs, c.descs);
        EXPECT_EQ(countOnScene<JpEventMissionPassLayer>() - passes, c.passes);
        if (c.passes) {
            auto* pass = testsupport::findInRunningScene<JpEventMissionPassLayer>();
            ASSERT_NE(pass, nullptr);
            // The end time was set 600 seconds ahead, and one second of tolerance allows for time
            // passing while the popup opens.
            EXPECT_NEAR(pass->getRemainTime(), 600, 1) << "counted from the quest's pass end time";
        }
    }
    // None of the three states may send a start request; that is left to state 0.
    EXPECT_EQ(sent("51_event_quest_start.php"), 0);
}

TEST_F(JpEventLayerQuestTest, NoQuestDoesNothing) {
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    const int before = sounds(32);
    // With no quest for the event the press ends early: no sound and no popup.
    w->questCallback(nullptr);
    EXPECT_EQ(sounds(32), before);
    EXPECT_EQ(countOnScene<JpEventMissionDescLayer>() + countOnScene<JpEventMissionPassLayer>(), 0);
}

TEST_F(JpEventLayerQuestTest, PopupReportsAddPointsAndCloseAsTheyShould) {
    Json::Value v = reply("point_info.json");
    // The window begins with 100 points from this reply. The description's 20 make 120, and the
    // pass's 30 make 150.
    v["event_point"] = "100";
    queue("51_event_info.php", v);
    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    // The finished pass takes the window off the scene, which would drop the scene's reference.
    // The extra one keeps it alive for the checks after that and is given back at the end.
    w->retain();
    w->jpEventMissionDescLayerPointRewarded(nullptr, 20);
    EXPECT_EQ(w->getInfoTab()->getNumPoint(), 120);
    EXPECT_EQ(w->getParent(), scene) << "the window stays";
    EXPECT_TRUE(delegate.rewarded.empty()) << "points are not passed on";
    w->JpEventMissionPassLayerPassed(nullptr, 30);
    EXPECT_EQ(w->getInfoTab()->getNumPoint(), 150);
    EXPECT_EQ(w->getParent(), nullptr) << "a finished pass closes the window";
    w->release();
}

TEST_F(JpEventLayerQuestTest, ALinkPassesOnAndClosesOnlyWithADelegate) {
    JpEventLayerQuest* alone = openQuest(nullptr);
    ASSERT_NE(alone, nullptr);
    // With nobody to follow the link, the window stays open.
    alone->jpEventMissionDescLayerLinkTouched(nullptr, 2, 7);
    EXPECT_EQ(alone->getParent(), scene);

    JpEventLayerQuest* w = openQuest(&delegate);
    ASSERT_NE(w, nullptr);
    w->jpEventMissionDescLayerLinkTouched(nullptr, 2, 7);
    // Link type and number arrive unchanged and once. The window without a delegate from above is
    // the one still counted on the scene.
    EXPECT_EQ(delegate.links, (std::vector<std::pair<int, int>>{{2, 7}}));
    EXPECT_EQ(countOnScene<JpEventLayerQuest>(), 1) << "only the window with a delegate closed";
}

TEST_F(JpEventLayerQuestTest, NoWindowForAnEventNotHeld) {
    EXPECT_EQ(JpEventLayerQuest::create(1, &delegate), nullptr);
    EXPECT_EQ(JpEventLayerThema::create(3), nullptr);
}

TEST(JpEventMissionTest, ThePassEndTimeKeepsSixtyFourBits) {
    // 4102444800 is above 2147483647, the largest signed 32-bit value; cut to 32 bits it would
    // come back as -192522496.
    JpEventMission* m = JpEventMission::create(1, 1, 5, 0, 0, 4102444800L);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getPassEndTime(), 4102444800L);
    // A further pass on a quest already in state 5 replaces the end time, here with one 3600
    // seconds later, and leaves the state as it is.
    m->pass(4102448400L);
    EXPECT_EQ(m->getPassEndTime(), 4102448400L);
    EXPECT_EQ(m->getState(), 5);
    // This mission was not handed to the manager, so the test deletes it itself.
    delete m;
}

}  // namespace
