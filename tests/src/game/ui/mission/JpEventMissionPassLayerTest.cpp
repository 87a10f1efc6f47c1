// The pass window of a Japanese-event quest: the countdown from the server's pass end time on the
// virtual clock, OK unlocking at zero, and the reward it then collects without a completion popup.
#include <gtest/gtest.h>

#include <string>

#include "JpEventMissionTestSupport.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/mission/MissionCompleteLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/CountdownFrames.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Tests open a window whose end time lies in server time, let the countdown run by hand-fed ticks
// or by virtual time, and compare the label with the text the framework builds for the same number
// of seconds. Collecting goes through the OK callback and the loopback server, after which the
// gold, the mission manager, the recorder and the scene show what the reply did. Several tests
// change the server replies or the server time first, because the window and the request read them
// later. Windows that are examined after closing are retained, since closing takes them out of the
// scene.
std::string waitText(int seconds) {
    std::string text;
    GCCommonUtil::splitRemainTimeData(seconds, text);
    EXPECT_FALSE(text.empty()) << "the framework texts are there";
    return text;
}

class JpEventMissionPassLayerTest : public JpEventMissionFixture {
protected:
    static long now() { return static_cast<long>(Clock::now()); }
    // A window for quest 1 ending `left` seconds from now on the server's clock.
    JpEventMissionPassLayer* open(long left, JpEventMissionPassLayerDelegate* delegate = nullptr) {
        // The window takes its end in server time, so the virtual now is converted before the
        // seconds are added. Adding them to the local time would be wrong as soon as the two
        // clocks differ.
        const long serverNow = ServerManager::getInstance()->getTimeForServer(now());
        return show(JpEventMissionPassLayer::create(delegate, kEventNo, 1, serverNow + left));
    }
    static std::string shown(JpEventMissionPassLayer* w) { return w->getTimeLabel()->getString(); }
    static bool okEnabled(JpEventMissionPassLayer* w) { return w->getOkButton()->isEnabled(); }
    // Calls the callback directly instead of touching the button, then pumps so that the request
    // and its reply are through before the caller checks anything.
    void collect(JpEventMissionPassLayer* w) {
        w->okCallback(w->getOkButton());
        pump();
    }
};

TEST_F(JpEventMissionPassLayerTest, AQuestWithoutItsMainRecordHasNoWindow) {
    EXPECT_EQ(JpEventMissionPassLayer::create(&recorder, kEventNo, 424242, 0), nullptr);
}

TEST_F(JpEventMissionPassLayerTest, HalfASecondLeftShowsZeroWithOkStillLocked) {
    JpEventMissionPassLayer* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w), waitText(1));
    // Ticks are fed by hand, so the numbers are exact: 1 - 0.5 leaves 0.5, which is cut to 0 in
    // the text but still counts as time left. The next tick of 1.0 would give -0.5, and the
    // remainder is held at 0 as OK unlocks.
    w->remainTimeStep(0.5f);
    EXPECT_EQ(shown(w), waitText(0));
    EXPECT_FALSE(okEnabled(w));
    w->remainTimeStep(1.0f);
    EXPECT_TRUE(okEnabled(w));
    EXPECT_FLOAT_EQ(w->getRemainTime(), 0);
}

TEST_F(JpEventMissionPassLayerTest, OkUnlocksOnTheFrameTheCountdownEndsAtSixtyFramesASecond) {
    for (const testsupport::CountdownEnd& end : testsupport::kCountdownEnds) {
        SCOPED_TRACE(end.seconds);
        const long serverNow = ServerManager::getInstance()->getTimeForServer(now());
        JpEventMissionPassLayer* w =
            JpEventMissionPassLayer::create(nullptr, kEventNo, 1, serverNow + end.seconds);
        ASSERT_NE(w, nullptr);
        scene->addChild(w);
        // Each table entry pairs a number of seconds with the frame on which OK must unlock, so
        // summed frame times may end the countdown neither early nor late.
        EXPECT_EQ(testsupport::framesUntilEnd(end, [w] { return okEnabled(w); }), end.frame);
        // Compared exactly: the last frame may overshoot, and the remainder must not stay slightly
        // below zero.
        EXPECT_EQ(w->getRemainTime(), 0.0f);
        EXPECT_EQ(shown(w), waitText(0));
        EXPECT_FALSE(w->isScheduled("jp_pass_countdown"));
        w->removeFromParent();
    }
}

TEST_F(JpEventMissionPassLayerTest, APassEndedLongAgoOrNeverSetIsReadyAtOnce) {
    for (long end : {now() - 3600, 0L}) {
        SCOPED_TRACE(end);
        // The window is not added to the scene here, so the zero text and the unlocked button must
        // come from create itself and not from a first tick.
        JpEventMissionPassLayer* w = JpEventMissionPassLayer::create(nullptr, kEventNo, 1, end);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(w), waitText(0)) << "the first text never shows";
        EXPECT_NE(shown(w), "00:00:00");
        EXPECT_TRUE(okEnabled(w));
        EXPECT_FALSE(w->isScheduled("jp_pass_countdown"));
    }
}

TEST_F(JpEventMissionPassLayerTest, NinetySecondsCountDownOnceASecondEvenWithTheServerAnHourAhead) {
    for (long offset : {0L, 3600L}) {
        SCOPED_TRACE(offset);
        // With an offset of 3600 the end is now + 3690 in server time. The window must turn it
        // back into local time to start at 90 instead of 3690.
        ServerManager::getInstance()->setServerTime(now() + offset);
        JpEventMissionPassLayer* w = open(90);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(w), waitText(90));
        // Makes sure that neighbouring seconds have different texts; otherwise the label checks
        // below could not notice a missed tick.
        EXPECT_NE(waitText(90), waitText(89));
        EXPECT_FALSE(okEnabled(w));
        // One tick after a second on the virtual clock, then the next one a second later.
        TestDriver::advance(0.6f);
        EXPECT_NEAR(w->getRemainTime(), 89, 0.05f);
        // The expected text comes from the actual remainder, because 88.98 is within the tolerance
        // of 89 but is cut to 88 in the label.
        EXPECT_EQ(shown(w), waitText(static_cast<int>(w->getRemainTime())));
        TestDriver::advance(1.0f);
        EXPECT_NEAR(w->getRemainTime(), 88, 0.05f);
        EXPECT_EQ(shown(w), waitText(static_cast<int>(w->getRemainTime())));
        EXPECT_FALSE(okEnabled(w));
        w->removeFromParent();
    }
}

TEST_F(JpEventMissionPassLayerTest, ReopeningCountsAgainFromTheClock) {
    // Both windows share this one end time, so a difference between them can come only from the
    // time that has passed.
    const long end = ServerManager::getInstance()->getTimeForServer(now()) + 90;
    JpEventMissionPassLayer* first = show(JpEventMissionPassLayer::create(nullptr, kEventNo, 1, end));
    ASSERT_NE(first, nullptr);
    // Keeps the first window readable once closing has taken it out of the scene.
    first->retain();
    TestDriver::advance(5.0f);
    first->menuCloseCallback(nullptr);
    TestDriver::advance(0.5f);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    JpEventMissionPassLayer* again = JpEventMissionPassLayer::create(nullptr, kEventNo, 1, end);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->getRemainTime(),
                    static_cast<float>(ServerManager::getInstance()->getTime(end) - now()));
    EXPECT_LT(again->getRemainTime(), 90);
    EXPECT_EQ(shown(again), waitText(static_cast<int>(again->getRemainTime())));
}

TEST_F(JpEventMissionPassLayerTest, OkCollectsTheRewardTellsTheDelegateAndClosesWithoutAPopup) {
    // The manager must hold the quest, or its removal after the claim would prove nothing.
    addQuest(1, 5, 0);
    PlayerUser* player = PlayerUser::getInstance();
    const int gold = player->getGold();
    JpEventMissionPassLayer* w = open(0, &recorder);
    ASSERT_TRUE(okEnabled(w));
    w->retain();
    const int before = sounds(32);
    collect(w);
    EXPECT_EQ(sounds(32), before + 1);
    const auto sent = bodies("51_event_quest_reward.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event_no"], Json::Value(kEventNo));
    EXPECT_EQ(sent[0]["quest_no"], Json::Value(1));
    // The 1000 gold, the 30 points and the next quest 2 come from the stored reward reply, which
    // this test leaves unchanged.
    EXPECT_EQ(player->getGold(), gold + 1000);
    EXPECT_EQ(recorder.passed, (std::vector<int>{30}));
    JpEventMissionManager* manager = JpEventMissionManager::getInstance();
    EXPECT_EQ(manager->getMissionByEventNo(kEventNo), nullptr);
    ASSERT_EQ(manager->getWaitMissions().size(), 1u);
    EXPECT_EQ(manager->getWaitMissions()[0]->getNo(), 2);
    EXPECT_EQ(testsupport::findNode<MissionCompleteLayer>(scene), nullptr) << "no completion popup";
    EXPECT_EQ(w->getParent(), scene) << "closing with its animation";
    TestDriver::advance(0.2f);
    EXPECT_EQ(w->getParent(), nullptr);
    w->release();
}

TEST_F(JpEventMissionPassLayerTest, ARewardWithoutPointReportsOneAndWithoutADelegateNothing) {
    // A reply with nothing but its result: the missing point is reported as 1, and without a next
    // quest nothing is put in the waiting list.
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    replies["51_event_quest_reward.php"] = reply;
    addQuest(1, 5, 0);
    collect(open(0, &recorder));
    EXPECT_EQ(recorder.passed, (std::vector<int>{1}));
    EXPECT_TRUE(JpEventMissionManager::getInstance()->getWaitMissions().empty());

    addQuest(1, 5, 0);
    JpEventMissionPassLayer* alone = open(0);
    alone->retain();
    collect(alone);
    // Still the single entry from the first claim; the window without a delegate added none.
    EXPECT_EQ(recorder.passed.size(), 1u);
    EXPECT_EQ(JpEventMissionManager::getInstance()->getMissionByEventNo(kEventNo), nullptr);
    TestDriver::advance(0.2f);
    EXPECT_EQ(alone->getParent(), nullptr);
    alone->release();
}

TEST_F(JpEventMissionPassLayerTest, ARefusedRewardKeepsTheWindowReady) {
    // Changes the result alone, so the reward fields of the stored reply are still there and must
    // be ignored.
    replies["51_event_quest_reward.php"]["result"] = "3";
    addQuest(1, 5, 0);
    JpEventMissionPassLayer* w = open(0, &recorder);
    collect(w);
    // As long as a successful claim needs to close the window, so a closing begun by mistake would
    // show here.
    TestDriver::advance(0.2f);
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(w->getParent(), scene);
    EXPECT_TRUE(okEnabled(w));
    EXPECT_TRUE(recorder.passed.empty());
    EXPECT_NE(JpEventMissionManager::getInstance()->getMissionByEventNo(kEventNo), nullptr);
}

TEST_F(JpEventMissionPassLayerTest, AScreenshotOfThePassWindow) {
    // 10925 seconds, or 3:02:05, so the picture shows hours, minutes and seconds.
    JpEventMissionPassLayer* w = open(3 * 3600 + 125);
    ASSERT_NE(w, nullptr);
    screenshot("jpevent_mission_pass_window");
    const Rect t = w->getTableRect();
    const Vec2 iconAt = w->convertToWorldSpace(Vec2(t.origin.x + 210, t.origin.y + t.size.height - 268));
    EXPECT_EQ(TestDriver::pixelAt(iconAt), TestDriver::nodePixelAt(w->getIcon(), iconAt)) << "the quest icon";
    const Vec2 panelAt = w->convertToWorldSpace(Vec2(t.origin.x + t.size.width / 2 + 400, t.origin.y + 279));
    EXPECT_EQ(TestDriver::pixelAt(panelAt), TestDriver::nodePixelAt(w->getPanel(), panelAt)) << "the panel";
    // Guards the check above: the panel pixel must also differ from one near the corner of the
    // screen.
    EXPECT_NE(TestDriver::pixelAt(panelAt), TestDriver::pixelAt(Vec2(5, 5)));
}

}  // namespace
