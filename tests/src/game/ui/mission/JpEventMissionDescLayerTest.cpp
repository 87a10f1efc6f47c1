// The Japanese-event mission window over the loopback game server: the progress reply and the
// completion test between the pass and reward buttons, the pass and its stored end time, skips and
// what they cost, links through the delegate, and the reward with its points, next quest and
// completion popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "JpEventMissionTestSupport.h"
#include "MissionReplies.h"
#include "base/util/StringUtil.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Menu.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

using missiontest::sub;

// Wraps the entries in a successful info reply. "quest" is set as an array first, so an empty list
// is sent as an empty array.
Json::Value progress(const std::vector<Json::Value>& entries) {
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    reply["quest"] = Json::Value(Json::arrayValue);
    for (const Json::Value& e : entries) reply["quest"].append(e);
    return reply;
}

// Walks the node and its children depth first, a parent before its children, and appends to the
// given list, which the caller has to start empty if it wants one node's texts alone.
void labelsOf(Node* node, std::vector<std::string>& out) {
    if (auto* label = dynamic_cast<Label*>(node)) out.push_back(label->getString());
    for (Node* child : node->getChildren()) labelsOf(child, out);
}

// The first label found in the button, or an empty text when it has none.
std::string buttonText(MenuItem* button) {
    std::vector<std::string> texts;
    labelsOf(button, texts);
    return texts.empty() ? "" : texts.front();
}

class JpEventMissionDescLayerTest : public JpEventMissionFixture {
protected:
    // A null delegate here means the recorder, so a window that truly has no delegate must be
    // created directly, as the link test does.
    JpEventMissionDescLayer* open(int questNo = 1, JpEventMissionDescLayerDelegate* delegate = nullptr) {
        JpEventMissionDescLayer* w =
            show(JpEventMissionDescLayer::create(delegate ? delegate : &recorder, kEventNo, questNo));
        if (w) pump();
        return w;
    }
    // Looks the row up by its sub quest number, such as 101, and not by its position in the list.
    static JpEventMissionDescLayerListItem* rowOf(JpEventMissionDescLayer* w, int no) {
        return static_cast<JpEventMissionDescLayerListItem*>(w->getListItem(no));
    }
    static bool rewardShown(JpEventMissionDescLayer* w) { return w->getRewardButtonMenu()->isVisible(); }
    static bool passShown(JpEventMissionDescLayer* w) { return w->getPassMenu()->isVisible(); }
    // Calls the row's OK step directly, without the question box that menuSkipCallback opens, and
    // waits until the server's answer has been handled.
    void skip(JpEventMissionDescLayer* w, int no) {
        rowOf(w, no)->menuSkipOkCallback(nullptr);
        pump();
    }
    void claim(JpEventMissionDescLayer* w) {
        w->menuRewrdCallback(nullptr);
        pump();
    }
};

TEST_F(JpEventMissionDescLayerTest, AQuestWithoutItsMainRecordHasNoWindowAndAMissingSubQuestNoRow) {
    // There is no main record for this number, so create returns null and callers must check for
    // it.
    EXPECT_EQ(JpEventMissionDescLayer::create(&recorder, kEventNo, 424242), nullptr);
    // Quest 1 now also names sub quest 999, for which there is no record. The row is left out and
    // the window is still made with the other two. The line has to come before create, which
    // builds the rows.
    addDataRows("INSERT INTO t_jpevent_quest VALUES (1, 3, 999);");
    JpEventMissionDescLayer* w = JpEventMissionDescLayer::create(&recorder, kEventNo, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->getListItems().size(), 2u);
    EXPECT_EQ(w->getListItems()[0]->getNo(), 101);
    EXPECT_EQ(w->getListItems()[1]->getNo(), 102);
    EXPECT_EQ(w->getEventNo(), kEventNo);
    EXPECT_EQ(w->getMissionNo(), 1);
}

TEST_F(JpEventMissionDescLayerTest, TheInfoReplySetsEachRowAndShowsThePassButtonWhileOneIsOpen) {
    // The server holds its answer while the window opens, so the reply cannot come before the look.
    server->hold();
    JpEventMissionDescLayer* w = show(JpEventMissionDescLayer::create(&recorder, kEventNo, 1));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(passShown(w)) << "both buttons wait for the first reply";
    EXPECT_FALSE(rewardShown(w));
    server->release();
    pump();
    const auto sent = bodies("51_event_quest_info.php");
    ASSERT_EQ(sent.size(), 1u);
    // Compared as Json values, where the type counts as well: a number sent as a string would not
    // be equal.
    EXPECT_EQ(sent[0]["event_no"], Json::Value(kEventNo));
    EXPECT_EQ(sent[0]["quest_no"], Json::Value(1));
    JpEventMissionDescLayerListItem* open = rowOf(w, 101);
    JpEventMissionDescLayerListItem* done = rowOf(w, 102);
    // Sub quest 101 is in progress with 12 of 20, so it offers both skip and link. Sub quest 102
    // is achieved, which hides its skip button and shows the cover.
    EXPECT_EQ(open->getState(), 1);
    EXPECT_EQ(open->getCountLabel()->getString(), "12 / 20");
    EXPECT_TRUE(open->getSkipButton()->isVisible());
    EXPECT_TRUE(open->getLinkButton()->isVisible());
    EXPECT_EQ(done->getState(), 2);
    EXPECT_EQ(done->getCurrCount(), 3);
    EXPECT_FALSE(done->getSkipButton()->isVisible());
    EXPECT_EQ(done->getLinkButton(), nullptr) << "link type 0";
    EXPECT_TRUE(done->getCompleteCover()->isVisible());
    EXPECT_TRUE(passShown(w));
    EXPECT_FALSE(rewardShown(w));
    const Rect& r = w->getRewardTableRect();
    // The pass button sits 146 in from the reward table's left edge, at half its height.
    MenuItem* pass = static_cast<MenuItem*>(w->getPassMenu()->getChildren().at(0));
    EXPECT_FLOAT_EQ(pass->getPosition().x, r.origin.x + 146);
    EXPECT_FLOAT_EQ(pass->getPosition().y, r.origin.y + r.size.height / 2);
}

TEST_F(JpEventMissionDescLayerTest, TheCompletionTestPicksOneOfTheTwoButtons) {
    // Quest 3 gets a main record but no sub quests, which gives a window that opens without rows.
    addDataRows(
        "INSERT INTO t_jpevent_quest_main VALUES (3, '빈 퀘스트', 0, 60, 2, 0, 10, 0, 0, 0, 0, 0, 0, "
        "'jpevent_image/quest_1.png');");
    struct Case {
        const char* name;
        int quest;
        std::vector<Json::Value> entries;
        bool reward;
    };
    // A row in state 3 counts as not achieved, just like one in state 1, so {3, 2} still gives the
    // pass button. With no rows nothing is left to achieve and the reward button shows.
    const std::vector<Case> cases = {
        {"no rows", 3, {}, true},
        {"all achieved", 1, {sub(101, 2, 20), sub(102, 2, 3)}, true},
        {"one in progress", 1, {sub(101, 2, 20), sub(102, 1, 0)}, false},
        {"finished is not achieved", 1, {sub(101, 3, 20), sub(102, 2, 3)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply must be in place before the window opens, because opening it sends the query.
        replies["51_event_quest_info.php"] = progress(c.entries);
        JpEventMissionDescLayer* w = open(c.quest);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(rewardShown(w), c.reward);
        // After a successful reply the two buttons exclude each other.
        EXPECT_EQ(passShown(w), !c.reward);
        w->removeFromParent();
    }
}

TEST_F(JpEventMissionDescLayerTest, AnUnknownSubQuestIsLoggedAndSkipped) {
    // The unknown number comes first on purpose. If it ended the loop, rows 101 and 102 would keep
    // their starting state and the reward button could not show.
    replies["51_event_quest_info.php"] = progress({sub(999, 2, 1), sub(101, 2, 20), sub(102, 2, 3)});
    JpEventMissionDescLayer* w = open();
    EXPECT_TRUE(TestDriver::journalContains("assert", "onRecvDataJpEventQuest"));
    EXPECT_TRUE(rewardShown(w));
}

TEST_F(JpEventMissionDescLayerTest, AFailedInfoReplyShowsItsRowAndChangesNothing) {
    replies["51_event_quest_info.php"] = Json::Value(Json::objectValue);
    JpEventMissionDescLayer* w = open();
    EXPECT_EQ(popupsShown(1), 1) << "no result counts as 1";
    // The row keeps the state 0 it was created with, and both buttons stay hidden as they were
    // before the first reply.
    EXPECT_EQ(rowOf(w, 101)->getState(), 0);
    EXPECT_FALSE(passShown(w));
    EXPECT_FALSE(rewardShown(w));
}

TEST_F(JpEventMissionDescLayerTest, ThePassBoxNamesThePassTimeAndYesSendsThePass) {
    JpEventMissionDescLayer* w = open();
    w->menuPassCallback(nullptr);
    auto* box = testsupport::findNode<BasePopupLayer>(scene);
    ASSERT_NE(box, nullptr);
    std::string wait;
    // The expected text for one hour is made with the same helper and written into wait. The check
    // that it is not empty matters, because an empty text on both sides would let the comparison
    // pass without proving anything.
    GCCommonUtil::splitRemainTimeData(3600, wait);
    EXPECT_FALSE(wait.empty()) << "the framework texts are there";
    PopupData* row = DataDB::getInstance()->getPopupData(6003);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(box->getMsgLabel()->getString(), fmtChecked(row->getMsg(), wait));
    // The shown text must differ from the record's own, which proves that the time was really put
    // into the message.
    EXPECT_NE(box->getMsgLabel()->getString(), row->getMsg());
    const int before = sounds(32);
    w->menuPassYesCallback(nullptr);
    // The sound comes with the press itself and is counted before the reply is pumped.
    EXPECT_EQ(sounds(32), before + 1);
    pump();
    const auto sent = bodies("51_event_quest_pass.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event_no"], Json::Value(kEventNo));
    EXPECT_EQ(sent[0]["quest_no"], Json::Value(1));
}

TEST_F(JpEventMissionDescLayerTest, ThePassStoresTheEndTimeAsSentAndTheWindowGoes) {
    // A server clock an hour ahead: the end time is still kept as the server sent it.
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + 3600);
    struct Case {
        const char* name;
        const char* passTime;  // null: absent
        int stored;
    };
    for (const Case& c : {Case{"sent", "1700003600", 1700003600}, Case{"absent", nullptr, 0}}) {
        SCOPED_TRACE(c.name);
        // Removes the mission of the case before, which is already in state 5 and would make the
        // check below pass by itself.
        JpEventMissionManager::getInstance()->clear();
        JpEventMission* mission = addQuest(1, 1);
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        // Left out for a null pointer, so the second case tests that a missing pass_time is stored
        // as 0.
        if (c.passTime) reply["pass_time"] = c.passTime;
        replies["51_event_quest_pass.php"] = reply;
        JpEventMissionDescLayer* w = open();
        // A successful pass removes the window, so it is kept alive here for the getParent() check
        // and released at the end of the round.
        w->retain();
        w->menuPassYesCallback(nullptr);
        pump();
        // The pass puts the mission in state 5. The mission belongs to the manager, so the pointer
        // stays good after the window has gone.
        EXPECT_EQ(mission->getState(), 5);
        EXPECT_EQ(mission->getPassEndTime(), c.stored);
        EXPECT_EQ(w->getParent(), nullptr) << "removed at once";
        EXPECT_TRUE(recorder.points.empty()) << "the delegate is not told of a pass";
        w->release();
    }
}

TEST_F(JpEventMissionDescLayerTest, APassWithoutTheEventsMissionMarksNothingAndTheWindowStillGoes) {
    // No quest was added to the manager beforehand. The pass must cope with finding none, and must
    // not create one either.
    JpEventMissionDescLayer* w = open();
    w->retain();
    w->menuPassYesCallback(nullptr);
    pump();
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_TRUE(JpEventMissionManager::getInstance()->getMissions().empty());
    w->release();
}

TEST_F(JpEventMissionDescLayerTest, ARefusedPassKeepsTheWindowAndTheMission) {
    JpEventMission* mission = addQuest(1, 1);
    replies["51_event_quest_pass.php"]["result"] = "3";
    JpEventMissionDescLayer* w = open();
    w->menuPassYesCallback(nullptr);
    pump();
    // The reply's result number picks the popup: result 3 shows popup 3.
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(mission->getState(), 1);
    EXPECT_EQ(w->getParent(), scene);
}

TEST_F(JpEventMissionDescLayerTest, SkipsPayTheRecordsPriceAFreeOneNothingAndARefusedOneNothing) {
    // Makes the skip of 102 free. It must run before the window opens, since the button's text is
    // made from the record's price.
    addDataRows("UPDATE t_jpevent_quest_sub SET skip_cost_ruby = 0 WHERE no = 102;");
    replies["51_event_quest_info.php"] = progress({sub(101, 1, 0), sub(102, 1, 0)});
    // Twenty is enough for the price of 5, so the balance shows clearly which of the three skips
    // below was paid for.
    PlayerUser::getInstance()->setRuby(20);
    JpEventMissionDescLayer* w = open();
    JpEventMissionDescLayerListItem* priced = rowOf(w, 101);
    JpEventMissionDescLayerListItem* free = rowOf(w, 102);
    EXPECT_EQ(buttonText(priced->getSkipButton()), "E5");
    EXPECT_EQ(buttonText(free->getSkipButton()), DownDic::getInstance()->get("free_of_charge"));
    // The buttons are placed back from 1236: skip at 1236 - 363 = 873 and link at 1236 - 23 =
    // 1213.
    EXPECT_FLOAT_EQ(priced->getSkipButton()->getPosition().x, 1236 - 363);
    EXPECT_FLOAT_EQ(priced->getLinkButton()->getPosition().x, 1236 - 23);

    // The free skip still asks, with the cost 0.
    const int before = sounds(32);
    free->menuSkipCallback(nullptr);
    EXPECT_EQ(sounds(32), before + 1);
    auto* box = testsupport::findNode<BasePopupLayer>(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMsgLabel()->getString(),
              fmtChecked(DataDB::getInstance()->getPopupData(5202)->getMsg(), "0"));
    skip(w, 102);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 20);
    EXPECT_EQ(free->getState(), 2);
    EXPECT_FALSE(free->getSkipButton()->isVisible());
    // Row 101 is still in progress, so one achieved row does not yet change the buttons.
    EXPECT_TRUE(passShown(w));

    // Changes only the result of the stored reply. The refused skip must leave both the ruby and
    // the row as they were, so the price is taken after the answer and not at the press.
    replies["51_event_quest_clear.php"]["result"] = "3";
    skip(w, 101);
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 20);
    EXPECT_EQ(priced->getState(), 1);

    replies["51_event_quest_clear.php"]["result"] = "0";
    skip(w, 101);
    // 20 - 5 = 15: paid once, although the skip was asked for twice.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 15);
    EXPECT_EQ(priced->getState(), 2);
    // With the last open row achieved, the reward button takes the place of the pass button.
    EXPECT_TRUE(rewardShown(w));
    EXPECT_FALSE(passShown(w));
    const auto sent = bodies("51_event_quest_clear.php");
    // Three requests went out: the free skip, the refused one and the paid one. Entry 2 is the
    // paid skip of row 101.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2]["event_no"], Json::Value(kEventNo));
    EXPECT_EQ(sent[2]["main_no"], Json::Value(1));
    EXPECT_EQ(sent[2]["sub_no"], Json::Value(101));
}

TEST_F(JpEventMissionDescLayerTest, RowsWithoutASkipPriceOrALinkHaveNoSuchButton) {
    JpEventMissionDescLayer* w = JpEventMissionDescLayer::create(&recorder, kEventNo, 2);
    ASSERT_NE(w, nullptr);
    // A price of -1 means that the row cannot be skipped and has no button, unlike a price of 0,
    // which gives a free skip. Code that uses the button must expect null here.
    EXPECT_EQ(rowOf(w, 201)->getSkipButton(), nullptr) << "price -1";
    EXPECT_NE(rowOf(w, 201)->getLinkButton(), nullptr);
    EXPECT_NE(rowOf(w, 202)->getSkipButton(), nullptr);
    EXPECT_EQ(rowOf(w, 202)->getLinkButton(), nullptr);
}

TEST_F(JpEventMissionDescLayerTest, LinksGoToTheDelegateAndWithoutOneDoNothing) {
    JpEventMissionDescLayer* w = open();
    rowOf(w, 101)->menuLinkCallback(nullptr);
    EXPECT_EQ(recorder.links, (std::vector<std::pair<int, int>>{{2, 10101}}));
    EXPECT_EQ(w->getParent(), scene) << "the window stays open";
    w->removeFromParent();

    // Created directly, because open() would put the recorder in place of the null delegate.
    JpEventMissionDescLayer* alone = show(JpEventMissionDescLayer::create(nullptr, kEventNo, 1));
    ASSERT_NE(alone, nullptr);
    pump();
    const int before = sounds(32);
    rowOf(alone, 101)->menuLinkCallback(nullptr);
    EXPECT_EQ(sounds(32), before + 1);
    // Still the one link from the first window, so the second press reached nobody.
    EXPECT_EQ(recorder.links.size(), 1u);
    EXPECT_EQ(alone->getParent(), scene);
}

TEST_F(JpEventMissionDescLayerTest,
       TheRewardPaysTheReplyReportsPointsQueuesTheNextQuestAndShowsTheDatasRewards) {
    replies["51_event_quest_info.php"] = progress({sub(101, 2, 20), sub(102, 2, 3)});
    // Added to the fixture's reward reply, whose other fields supply the gold and the points
    // checked below.
    replies["51_event_quest_reward.php"]["next_quest"] = "7";
    addQuest(1, 2);
    PlayerUser* player = PlayerUser::getInstance();
    const int gold = player->getGold();
    JpEventMissionDescLayer* w = open();
    // The claim removes the window, and the checks after it still read its button and parent.
    w->retain();
    ASSERT_TRUE(rewardShown(w));
    claim(w);
    const auto sent = bodies("51_event_quest_reward.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["event_no"], Json::Value(kEventNo));
    EXPECT_EQ(sent[0]["quest_no"], Json::Value(1));
    // The player is paid what the reply says, while the popup further down shows what the quest's
    // record says.
    EXPECT_EQ(player->getGold(), gold + 1000);
    // The delegate gets the points in a single call.
    EXPECT_EQ(recorder.points, (std::vector<int>{30}));
    JpEventMissionManager* manager = JpEventMissionManager::getInstance();
    EXPECT_EQ(manager->getMissionByEventNo(kEventNo), nullptr) << "removed";
    ASSERT_EQ(manager->getWaitMissions().size(), 1u);
    auto* next = static_cast<JpEventMission*>(manager->getWaitMissions()[0]);
    EXPECT_EQ(next->getEventNo(), kEventNo);
    EXPECT_EQ(next->getNo(), 7);
    EXPECT_EQ(next->getState(), 0);
    EXPECT_EQ(next->getPassEndTime(), 0);
    EXPECT_TRUE(manager->getMissions().empty()) << "waiting until a push";
    // Only this push moves the next quest from the waiting list to the current ones, where it can
    // be found by its event number.
    manager->pushWaitMissions();
    EXPECT_NE(manager->getMissionByEventNo(kEventNo), nullptr);
    EXPECT_FALSE(rewardShown(w));
    EXPECT_EQ(w->getParent(), nullptr) << "removed at once";

    // The popup shows quest 1's configured rewards (gold 1,000 and experience 50), not the reply's.
    auto* done = testsupport::findNode<JpEventMissionCompleteLayer>(scene);
    ASSERT_NE(done, nullptr);
    // One cell for each configured reward that is set, here two.
    EXPECT_EQ(done->getRewardRow()->getChildrenCount(), 2u);
    std::vector<std::string> texts;
    labelsOf(done, texts);
    // Searched among all labels of the popup, since the cells' inner structure is of no interest.
    // The amounts are written with a thousands separator.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "*1,000"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "*50"), texts.end());
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), DataDB::getInstance()->getJpEventQuestMainData(1)->getTitle()),
        texts.end());
    w->release();
}

TEST_F(JpEventMissionDescLayerTest, ARewardWithoutPointOrNextQuestReportsOneAndQueuesNothing) {
    replies["51_event_quest_info.php"] = progress({sub(101, 2, 20), sub(102, 2, 3)});
    // Built from nothing, because the fixture's own reply carries a point value and would hide the
    // default.
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    reply["reward_gold"] = "5";
    replies["51_event_quest_reward.php"] = reply;
    addQuest(1, 2);
    JpEventMissionDescLayer* w = open();
    claim(w);
    // A missing point value is reported as 1 and not as 0, so the delegate is told of the claim in
    // this case too.
    EXPECT_EQ(recorder.points, (std::vector<int>{1}));
    EXPECT_TRUE(JpEventMissionManager::getInstance()->getWaitMissions().empty());
    // The claimed quest leaves the manager even though nothing follows it.
    EXPECT_TRUE(JpEventMissionManager::getInstance()->isRemoved(1));
}

TEST_F(JpEventMissionDescLayerTest, ARefusedRewardKeepsTheWindowTheMissionAndTheButton) {
    replies["51_event_quest_info.php"] = progress({sub(101, 2, 20), sub(102, 2, 3)});
    // With any gain refused, the window, its reward button and the mission all stay, so the player
    // can press again.
    replies["51_event_quest_reward.php"]["result"] = "905";
    addQuest(1, 2);
    JpEventMissionDescLayer* w = open();
    claim(w);
    EXPECT_EQ(w->getParent(), scene);
    EXPECT_TRUE(rewardShown(w));
    EXPECT_NE(JpEventMissionManager::getInstance()->getMissionByEventNo(kEventNo), nullptr);
    // The delegate hears nothing of a refused claim, and no completion popup is opened.
    EXPECT_TRUE(recorder.points.empty());
    EXPECT_EQ(testsupport::findNode<JpEventMissionCompleteLayer>(scene), nullptr);
}

TEST_F(JpEventMissionDescLayerTest, AScreenshotOfTheWindowWithItsPassButton) {
    JpEventMissionDescLayer* w = open();
    ASSERT_NE(w, nullptr);
    // The default reply leaves row 101 in progress, which is what brings up the pass button and
    // the skip button examined below.
    ASSERT_TRUE(passShown(w));
    screenshot("jpevent_mission_window");
    Node* pass = w->getPassMenu()->getChildren().at(0);
    const Vec2 centre = centreOf(pass);
    // The screen's pixel at the button's centre is compared with the button's own, so something
    // drawn over it in another colour would make the two differ.
    EXPECT_EQ(TestDriver::pixelAt(centre), TestDriver::nodePixelAt(pass, centre)) << "the pass button shows";
    Node* skipButton = rowOf(w, 101)->getSkipButton();
    EXPECT_EQ(TestDriver::pixelAt(centreOf(skipButton)),
              TestDriver::nodePixelAt(skipButton, centreOf(skipButton)));
}

}  // namespace
