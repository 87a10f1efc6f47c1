// The level mission window over the loopback game server: the progress reply, skips and what they
// cost, links, the reward claim and the next quest, the completion popup's two roads, the tutorial's
// arrows and close button, and the title fitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "MissionReplies.h"
#include "engine/2d/Menu.h"
#include "engine/UserDefault.h"
#include "game/mission/LevelMissionManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/StoryLayer.h"
#include "game/ui/mission/LevelMissionCompleteLayer.h"
#include "game/ui/mission/LevelMissionDescLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "network/HttpClientHelper.h"
#include "network/requests/MissionRequests.h"
#include "src/support/SceneQuery.h"
#include "test/TestServer.h"

using namespace engine;

namespace {

using missiontest::sub;

// Runs the level mission window against a server whose answers are chosen by script name and
// steered by the fixture's fields. Opening a window requests the progress, which sets the rows;
// skips complete single rows, and once the window's rows are complete the reward button appears.
// The claim then pays out, updates the mission manager and hides the window under a completion
// popup, whose end also ends the window. Tests call the menu callbacks directly and pump to let a
// reply arrive, so replies, tutorial number and data rows must be in place before the step that
// reads them. Closed windows are retained where they are still examined.
struct LinkLog : LevelMissionDescLayerDelegate {
    std::vector<std::pair<int, int>> links;
    void levelMissionDescLayerLinkTouched(LevelMissionDescLayer*, int type, int no) override {
        links.emplace_back(type, no);
    }
};

class LevelMissionDescLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        useEdition(edition::Global);
        progress = Json::Value(Json::arrayValue);
        progress.append(sub(1100011, 1, 0));
        progress.append(sub(1100012, 1, 0));
        // The answer reads the fields at the time of each request, so a test can change them
        // between two calls, for example to refuse one skip and accept the next.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = "0";
            if (script.find("9_level_quest.php") != std::string::npos) {
                // Drops the result but still sends the quest list, so a test can tell whether the
                // list is applied without a result.
                if (noResult) reply.removeMember("result");
                reply["quest"] = progress;
            } else if (script.find("9_level_clear.php") != std::string::npos) {
                reply["result"] = clearResult;
            } else if (script.find("9_level_reward.php") != std::string::npos) {
                reply = rewardReply;
            }
            return reply;
        });
        // By default a claim succeeds and names no next quest; tests add what they need on top.
        rewardReply["result"] = "0";
        rewardReply["next_quest"] = "0";
    }
    LevelMissionDescLayer* open(int questNo = 110001) {
        LevelMissionDescLayer* w = show(LevelMissionDescLayer::create(&log, questNo));
        // The progress reply is answered here. Before it the rows have state 0, after it the
        // states from the progress field.
        if (w) pump();
        return w;
    }
    static LevelMissionDescLayerListItem* rowOf(LevelMissionDescLayer* w, int no) {
        return static_cast<LevelMissionDescLayerListItem*>(w->getListItem(no));
    }
    // Enters at the confirmed skip, without going through a question to the player, and waits for
    // the server's reply.
    void skip(LevelMissionDescLayer* w, int no) {
        rowOf(w, no)->menuSkipOkCallback(nullptr);
        pump();
    }
    bool rewardShown(LevelMissionDescLayer* w) { return w->getRewardButtonMenu()->isVisible(); }
    LinkLog log;
    // What the next progress request returns. It must be set before open to affect that window.
    Json::Value progress;
    Json::Value rewardReply;
    bool noResult = false;
    // The result of a skip request: "0" accepts it, and the tests use "3" to have it refused.
    std::string clearResult = "0";
};

TEST_F(LevelMissionDescLayerTest, AQuestWithoutItsRowHasNoWindow) {
    EXPECT_EQ(LevelMissionDescLayer::create(&log, 424242), nullptr);
}

TEST_F(LevelMissionDescLayerTest, TheProgressReplySetsEachRowAndAllCompleteShowsTheReward) {
    progress = Json::Value(Json::arrayValue);
    progress.append(sub(1100011, 2, 1));
    progress.append(sub(1100012, 2, 1));
    // The window has no row 999. The entry must be passed over, and its unfinished state must not
    // keep the reward button hidden.
    progress.append(sub(999, 1, 0));
    LevelMissionDescLayer* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(bodies("9_level_quest.php").size(), 1u);
    EXPECT_EQ(bodies("9_level_quest.php")[0]["quest_no"].asInt(), 110001);
    EXPECT_TRUE(rewardShown(w));
    for (int no : {1100011, 1100012}) {
        LevelMissionDescLayerListItem* row = rowOf(w, no);
        EXPECT_EQ(row->getState(), 2);
        EXPECT_FALSE(row->getSkipButton()->isVisible());
        EXPECT_TRUE(row->getCompleteCover()->isVisible()) << "the level rows take no reward of their own";
    }
    EXPECT_FALSE(rowOf(w, 1100011)->isLinkVisible());
}

TEST_F(LevelMissionDescLayerTest, AReplyWithoutResultShowsRowOne) {
    noResult = true;
    LevelMissionDescLayer* w = open();
    EXPECT_EQ(popupsShown(1), 1);
    // The reply did carry the rows with state 1, so a 0 here shows that they were left out.
    EXPECT_EQ(rowOf(w, 1100011)->getState(), 0) << "nothing applied";
    EXPECT_FALSE(rewardShown(w));
}

TEST_F(LevelMissionDescLayerTest, SkipButtonsShowThePriceOrFreeAndLinksTheirButton) {
    LevelMissionDescLayer* w = open();
    LevelMissionDescLayerListItem* free = rowOf(w, 1100011);
    LevelMissionDescLayerListItem* priced = rowOf(w, 1100012);
    EXPECT_EQ(free->getSkipPrice(), 0);
    EXPECT_EQ(priced->getSkipPrice(), 2);
    ASSERT_NE(free->getSkipButton(), nullptr);
    ASSERT_NE(priced->getSkipButton(), nullptr);
    EXPECT_NE(free->getLinkButton(), nullptr);
    EXPECT_EQ(priced->getLinkButton(), nullptr) << "link type 0";
    // Returns the text of the button's first label, or an empty string if it has none, which then
    // fails the comparison.
    auto labelOf = [](MenuItem* button) {
        for (Node* child : button->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) return l->getString();
        return std::string();
    };
    EXPECT_EQ(labelOf(free->getSkipButton()), DownDic::getInstance()->get("free_of_charge"));
    EXPECT_EQ(labelOf(priced->getSkipButton()), "E2");
    // The skip button stands at 873 and the link button at 1213, so they share the row without
    // swapping places.
    EXPECT_FLOAT_EQ(free->getSkipButton()->getPosition().x, 1236 - 363);
    EXPECT_FLOAT_EQ(free->getLinkButton()->getPosition().x, 1236 - 23);
    // The row hands its link type and number to the window, which passes them on to the delegate.
    free->menuLinkCallback(nullptr);
    EXPECT_EQ(log.links, (std::vector<std::pair<int, int>>{{1, 5100101}}));
}

TEST_F(LevelMissionDescLayerTest, ASkipPaysTheDatasPriceAndARefusedOnePaysNothing) {
    // Ten rubies make each step visible: the refused skip leaves 10, the accepted one takes the
    // price of 2 and leaves 8, and the free one leaves 8 again.
    PlayerUser::getInstance()->setRuby(10);
    LevelMissionDescLayer* w = open();
    clearResult = "3";
    skip(w, 1100012);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 10);
    EXPECT_EQ(rowOf(w, 1100012)->getState(), 1);
    EXPECT_EQ(popupsShown(3), 1);
    clearResult = "0";
    skip(w, 1100012);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 8);
    EXPECT_EQ(rowOf(w, 1100012)->getState(), 2);
    // One of the two rows is still open, so the reward must wait.
    EXPECT_FALSE(rewardShown(w));
    const auto sent = bodies("9_level_clear.php");
    // The refused attempt was sent as well, so the accepted one is entry 1. The free skip further
    // down comes after this snapshot.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["main_no"].asInt(), 110001);
    EXPECT_EQ(sent[1]["sub_no"].asInt(), 1100012);
    skip(w, 1100011);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 8) << "a free skip";
    EXPECT_TRUE(rewardShown(w));
}

TEST_F(LevelMissionDescLayerTest, TheRewardPaysItsSlotsAndTheNextQuestWaitsUntilAPush) {
    LevelMissionManager* manager = LevelMissionManager::getInstance();
    // The claim needs a mission in the manager to take out; without it the null check below would
    // pass for nothing.
    addOrFree(manager, LevelMission::create(110001, 2, 0, 0));
    PlayerUser* player = PlayerUser::getInstance();
    const int gold = player->getGold();
    rewardReply["next_quest"] = "7";
    rewardReply["reward_gold"] = "150";
    rewardReply["reward_exp"] = "0";
    rewardReply["reward"] = Json::Value(Json::arrayValue);
    LevelMissionDescLayer* w = open();
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_EQ(player->getGold(), gold + 150);
    EXPECT_EQ(manager->getMission(110001), nullptr);
    EXPECT_TRUE(manager->isRemoved(110001));
    // Quest 7 is held back in the waiting list and joins the active missions only through
    // pushWaitMissions, so the list of missions is empty until then.
    ASSERT_EQ(manager->getWaitMissions().size(), 1u);
    EXPECT_EQ(manager->getWaitMissions()[0]->getNo(), 7);
    EXPECT_TRUE(manager->getMissions().empty());
    manager->pushWaitMissions();
    EXPECT_EQ(manager->getMissions().size(), 1u);
    EXPECT_FALSE(w->isVisible()) << "hidden under the completion popup";
    EXPECT_FALSE(rewardShown(w));
    EXPECT_NE(testsupport::findNode<LevelMissionCompleteLayer>(scene), nullptr);
}

TEST_F(LevelMissionDescLayerTest, OneLevelUpPopupPerSlotThatCrossesALevel) {
    // An entry of the reward list that pays 300 experience, separate from the reply's own
    // experience slot.
    Json::Value xpEntry;
    xpEntry["type"] = "1";
    xpEntry["object"] = "0";
    xpEntry["qty"] = "300";
    // The popup count follows the slots that raise the level, not the levels gained: 300 in one
    // slot gives one popup, and 300 in the slot plus 300 in an entry gives two.
    const struct {
        const char* name;
        const char* exp;
        int xpEntries;
        size_t popups;
    } cases[] = {
        {"no experience", "0", 0, 0},
        {"several levels in one slot", "300", 0, 1},
        {"the experience slot and an entry", "300", 1, 2},
        {"an entry alone", "0", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerUser* player = PlayerUser::getInstance();
        // Each round starts again at level 1 without experience, because the round before may have
        // raised the player. The maximum of 100 leaves room for several levels.
        player->setMaxLevel(100);
        player->setLevel(1);
        player->setXp(0);
        rewardReply["reward_exp"] = c.exp;
        rewardReply["reward"] = Json::Value(Json::arrayValue);
        for (int i = 0; i < c.xpEntries; ++i) rewardReply["reward"].append(xpEntry);
        LevelMissionDescLayer* w = open();
        w->retain();
        w->menuRewrdCallback(nullptr);
        pump();
        std::vector<LevelUpPopupLayer*> popups;
        // Counts the scene's direct children by type, since several popups can be there at once
        // and findNode returns just one node.
        for (Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<LevelUpPopupLayer*>(child)) popups.push_back(p);
        EXPECT_EQ(popups.size(), c.popups);
        if (c.popups > 0) {
            // Going from level 1 to at least 3 proves that a single gain crossed more than one
            // level, which gives the popup count its meaning.
            EXPECT_GT(player->getLevel(), 2) << "several levels, one popup for the last";
        }
        // The popups were gathered first, so the scene's child list is not changed while it is
        // being walked.
        for (LevelUpPopupLayer* p : popups) p->removeFromParent();
        if (auto* done = testsupport::findNode<LevelMissionCompleteLayer>(scene)) done->removeFromParent();
        w->removeFromParent();
        w->release();
        // Empties the manager so that the next case does not meet what this claim left there.
        LevelMissionManager::getInstance()->clear();
    }
}

TEST_F(LevelMissionDescLayerTest, OkPlaysTheClosingStoryAndTheWindowGoes) {
    LevelMissionDescLayer* w = open();
    // The OK callback below takes the window out of the scene at once, and its parent is read
    // afterwards.
    w->retain();
    w->menuRewrdCallback(nullptr);
    pump();
    EXPECT_TRUE(LevelMissionManager::getInstance()->getWaitMissions().empty()) << "next quest 0 adds nothing";
    auto* done = testsupport::findNode<LevelMissionCompleteLayer>(scene);
    ASSERT_NE(done, nullptr);
    done->menuOkCallback(done->getOkButton());
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_NE(testsupport::findNode<StoryLayer>(scene), nullptr) << "quest 110001 has a closing story";
    w->release();
}

TEST_F(LevelMissionDescLayerTest, TheCompletionPopupsBackKeyEndsTheWindowToo) {
    LevelMissionDescLayer* w = open();
    w->retain();
    w->menuRewrdCallback(nullptr);
    pump();
    TestDriver::advance(0.3f);
    // The key goes through the event system instead of a callback, so this also checks that the
    // popup receives it while the hidden window lies below.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.5f);
    EXPECT_EQ(testsupport::findNode<LevelMissionCompleteLayer>(scene), nullptr);
    EXPECT_EQ(w->getParent(), nullptr) << "the hidden window does not stay behind";
    EXPECT_NE(testsupport::findNode<StoryLayer>(scene), nullptr);
    w->release();
}

TEST_F(LevelMissionDescLayerTest, TheTutorialHidesTheCloseButtonAndTheBackKeyIsIgnored) {
    // Set before opening, because the arrows and the close button depend on the tutorial number
    // while the window is being set up.
    LevelMissionTutorialManager::getInstance()->setNo(110001);
    LevelMissionDescLayer* w = open();
    EXPECT_NE(rowOf(w, 1100011)->getLinkFocusArrow(), nullptr) << "the tutorial points at the link";
    EXPECT_FALSE(w->isCloseButtonShown());
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.5f);
    // The same key ends the completion popup in the test above; here the window must stay, as its
    // close button is hidden too.
    EXPECT_EQ(w->getParent(), scene);
    // Completing both rows moves the tutorial on from the link to the reward button, still without
    // a way to close.
    skip(w, 1100011);
    skip(w, 1100012);
    EXPECT_NE(w->getRewardFocusArrow(), nullptr);
    EXPECT_FALSE(w->isCloseButtonShown());
    addOrFree(LevelMissionManager::getInstance(), LevelMission::create(110002, 0, 0, 0));
    w->menuRewrdCallback(nullptr);
    pump();
    // After the claim the arrow leaves the reward button, the close button returns, and the
    // guidance goes on at the popup's OK button.
    EXPECT_EQ(w->getRewardFocusArrow(), nullptr);
    EXPECT_TRUE(w->isCloseButtonShown());
    auto* done = testsupport::findNode<LevelMissionCompleteLayer>(scene);
    ASSERT_NE(done, nullptr);
    EXPECT_NE(done->getOkFocusArrow(), nullptr);
}

TEST_F(LevelMissionDescLayerTest, TheStoryReplayArrowShowsOnceAndSilencesTheLinkArrows) {
    // Switches the replay arrow on in the data for this quest. It must happen before the window
    // opens and reads the row.
    addDataRows("UPDATE t_level_quest_tutorial SET is_focus_desc_story_replay = 1 WHERE no = 110001;");
    LevelMissionTutorialManager::getInstance()->setNo(110001);
    LevelMissionDescLayer* w = open();
    ASSERT_NE(w->getStoryButton(), nullptr);
    EXPECT_NE(w->getStoryFocusArrow(), nullptr);
    EXPECT_EQ(rowOf(w, 1100011)->getLinkFocusArrow(), nullptr) << "no link arrow while the story arrow shows";
    // The mark is stored as soon as the arrow is shown, not when the button is touched, so an
    // ignored arrow does not come back either.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("gm_tuto_sotry_replayed", false));
    // One touch removes the story arrow, lets the link arrow appear and hides the window until the
    // story is closed.
    w->menuStoryCallback(nullptr);
    EXPECT_EQ(w->getStoryFocusArrow(), nullptr);
    EXPECT_NE(rowOf(w, 1100011)->getLinkFocusArrow(), nullptr);
    EXPECT_FALSE(w->isVisible()) << "hidden while the story plays";
    auto* story = testsupport::findNode<StoryLayer>(scene);
    ASSERT_NE(story, nullptr);
    story->close();
    EXPECT_TRUE(w->isVisible());
    w->removeFromParent();
    LevelMissionDescLayer* again = open();
    EXPECT_EQ(again->getStoryFocusArrow(), nullptr) << "written once, shown once";
}

TEST_F(LevelMissionDescLayerTest, TitlesAreFittedBesideTheReplayButton) {
    // Both quests get the same overlong name, so the widths below differ only through the replay
    // button.
    addDataRows(
        "UPDATE t_level_quest SET name = '아주 아주 아주 아주 아주 아주 아주 아주 아주 아주 아주 아주 긴 "
        "이름의 "
        "미션입니다 정말로 길어요 아주 아주 아주 아주' WHERE no IN (110001, 110002);");
    for (int quest : {110001, 110002}) {
        LevelMissionDescLayer* w = show(LevelMissionDescLayer::create(&log, quest));
        ASSERT_NE(w, nullptr);
        // The replay button costs the title 188 units: 438 are kept free with it, 250 without it.
        const float margin = w->getStoryButton() ? 438 : 250;
        EXPECT_EQ(w->getStoryButton() != nullptr, quest == 110001);
        Label* title = w->getTitleLabel();
        // The content size ignores the scale, so it is multiplied by it to get the width as drawn.
        EXPECT_NEAR(title->getContentSize().width * title->getScaleX(),
                    w->getTitleTableRect().size.width - margin, 1.0f)
            << quest;
        // The title is checked before the progress reply; this lets the reply arrive while the
        // window is still in the scene.
        pump();
        w->removeFromParent();
    }
}

TEST_F(LevelMissionDescLayerTest, AReplayIconWithoutAnOpeningStoryOnlyPlaysItsSound) {
    addDataRows(
        "UPDATE t_level_quest SET icon_replay_resource = 'quest_icon/lmsicon_replay.png' WHERE no = 110002;");
    LevelMissionDescLayer* w = open(110002);
    ASSERT_NE(w->getStoryButton(), nullptr);
    // The count is taken just before the touch, so sounds played while opening do not matter.
    const int before = sounds(32);
    w->menuStoryCallback(nullptr);
    EXPECT_EQ(sounds(32), before + 1);
    // With an opening story the window would hide itself. Without one it must stay visible, as no
    // story would close and bring it back.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(testsupport::findNode<StoryLayer>(scene), nullptr);
}

// As the in-app test server answers: each reply at the frame after its send.
TEST_F(LevelMissionDescLayerTest, TheInAppServersRepliesCarryTheQuestToItsEnd) {
    // Switched over before the window is created, because the window sends its progress request as
    // it enters the scene.
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    std::vector<std::string> scripts;
    TestServer::getInstance()->setAnswer([&scripts](const std::string& url, const std::string&) {
        const std::string script = url.substr(url.rfind('/') + 1);
        scripts.push_back(script);
        // The first row arrives complete and the second open, so a single skip is enough to reach
        // the reward.
        if (script == "9_level_quest.php")
            return std::string(R"({"result":"0","quest":[{"sub_quest":"1100011","state":"2","current":"1"},)"
                               R"({"sub_quest":"1100012","state":"1","current":"0"}]})");
        if (script == "9_level_reward.php") return std::string(R"({"result":"0","next_quest":"0"})");
        return std::string(R"({"result":"0"})");
    });
    // Uses show without the pump of open, so the next two checks see what happened during entering
    // alone.
    LevelMissionDescLayer* w = show(LevelMissionDescLayer::create(&log, 110001));
    ASSERT_NE(w, nullptr);
    w->retain();
    EXPECT_EQ(scripts, std::vector<std::string>{"9_level_quest.php"}) << "sent as the window entered";
    EXPECT_EQ(rowOf(w, 1100011)->getState(), 2) << "applied while the window entered";
    skip(w, 1100012);
    EXPECT_TRUE(rewardShown(w));
    w->menuRewrdCallback(nullptr);
    TestDriver::step();
    auto* done = testsupport::findNode<LevelMissionCompleteLayer>(scene);
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(w->isVisible());
    done->menuOkCallback(done->getOkButton());
    EXPECT_EQ(w->getParent(), nullptr);
    // The full list in order also proves that no request was sent twice.
    EXPECT_EQ(scripts,
              (std::vector<std::string>{"9_level_quest.php", "9_level_clear.php", "9_level_reward.php"}));
    // The answer holds a reference to the local list of scripts, so it is taken out before the
    // list goes, and test mode is switched off for the tests that follow.
    TestServer::getInstance()->setAnswer(nullptr);
    HttpClientHelper::getInstance()->setTestMode(false);
    w->release();
}

TEST_F(LevelMissionDescLayerTest, AScreenshotOfTheLevelWindow) {
    LevelMissionTutorialManager::getInstance()->setNo(110001);
    LevelMissionDescLayer* w = open();
    ASSERT_NE(w, nullptr);
    screenshot("level_mission_window");
    const Rect table = w->getRewardTableRect();
    // A point 20 units inside the table's corner, converted to world coordinates because pixels
    // are read from the whole screen.
    const Vec2 probe = w->convertToWorldSpace(Vec2(table.origin.x + 20, table.origin.y + 20));
    EXPECT_NE(TestDriver::pixelAt(probe), TestDriver::pixelAt(Vec2(5, 5))) << "the reward table is drawn";
}

}  // namespace
