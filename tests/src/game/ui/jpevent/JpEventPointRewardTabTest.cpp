// The point-reward tabs of the five event kinds over the loopback game server: the ladder's states
// from the point-info reply, claims, re-entry, the rank caption, the group's mode, and the quest and
// theme tabs' not-played notice, flag-dependent words and the current-quest button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JpEventTabFixture.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "src/platform/PlatformTestUtil.h"

using namespace engine;
using jpevent::PointRewardTab;

namespace {

// What differs between the five tabs, as the parameter of the shared tests. Each test states the
// common behaviour once and consults these fields where the kinds part ways.
struct PointKind {
    const char* name;
    int eventNo;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // return the common base, so the tests need no knowledge of the concrete tab.
    PointRewardTab* (*create)(int eventNo);
    const char* module;       // "52_" ... the scripts' prefix
    // Listed in ascending order; the tests take the first two steps as the claimed and the just
    // reached one, so a kind needs at least two.
    std::vector<int> ladder;  // the sample's thresholds (the group's of mode 1)
    bool asksEveryEntry;
    bool rankShown;  // false: no ranking, or no rank caption at all
    int infoPoint;   // a threshold whose reward has an information popup; 0: none has
};

// The order is relied on further down: the quest and theme suite picks its two kinds as elements 3
// and 4.
const PointKind kKinds[] = {
    {"dinner",
     2,
     [](int no) -> PointRewardTab* { return JpEventSubTabLayerDinnerAchieveInfo::create(no); },
     "52_",
     {100, 500, 2000},
     true,
     true},
    {"franchise",
     4,
     [](int no) -> PointRewardTab* { return JpEventSubTabLayerFranchiseAchieveInfo::create(no); },
     "54_",
     {1000, 5000, 10000},
     false,
     false},
    {"group",
     5,
     [](int no) -> PointRewardTab* { return JpEventSubTabLayerGroupAchieveInfo::create(no); },
     "55_",
     {100, 500},
     false,
     true},
    {"quest",
     1,
     [](int no) -> PointRewardTab* { return JpEventTabLayerQuestInfo::create(no, [](Ref*) {}); },
     "51_",
     {100, 300, 500, 1000},
     true,
     false},
    {"theme",
     3,
     [](int no) -> PointRewardTab* { return JpEventTabLayerThemaInfo::create(no); },
     "53_",
     {50, 200, 500},
     false,
     true},
};

// Joins the server and event helpers of the tab fixture with the parameter. The usual course is to
// queue a reply, open() the tab, which sends the request, and then read the rows and the recorded
// requests.
class JpEventPointRewardTabTest : public JpEventTabFixture, public ::testing::WithParamInterface<PointKind> {
protected:
    // Builds the script name from the prefix, with "point_info" as the special case: dinner asks
    // 52_event_point_info.php but quest asks 51_event_info.php. Other names are joined as they
    // are, so "event_point_reward" becomes 52_event_point_reward.php for dinner.
    std::string script(const char* name) const {
        // The quest and theme events' point info is their event info.
        const bool own = std::string(GetParam().module) == "51_" || std::string(GetParam().module) == "53_";
        if (std::string(name) == "point_info")
            return GetParam().module + std::string(own ? "event_info.php" : "event_point_info.php");
        return GetParam().module + std::string(name) + ".php";
    }
    // A point-info reply of these points and claimed thresholds, under every kind's keys.
    static Json::Value info(int points, const std::vector<int>& claimed, bool withList = true) {
        Json::Value v = reply("point_info.json");
        // The kinds read their total under different keys, so both are set and the same reply
        // serves all of them.
        v["event_point"] = v["point"] = std::to_string(points);
        // Removes the sample's own list, so that withList = false really yields a reply without
        // the key, as opposed to one with an empty array.
        v.removeMember("reward_point");
        if (withList) {
            v["reward_point"] = Json::Value(Json::arrayValue);
            for (int c : claimed) v["reward_point"].append(std::to_string(c));
        }
        return v;
    }
    // The same reply with its numbers as JSON numbers.
    static Json::Value numbers(Json::Value v) {
        v["event_point"] = v["point"] = std::stoi(v["event_point"].asString());
        for (Json::Value& p : v["reward_point"]) p = std::stoi(p.asString());
        return v;
    }
    // The event is held before the tab is created, so the tab finds its event when it is entered.
    // The result can be null, which the callers check first. State 2 is a running event.
    PointRewardTab* open(bool isNew = false, int state = 2) {
        hold(GetParam().eventNo, state, isNew);
        return enter(GetParam().create(GetParam().eventNo));
    }
    // Each row's state in ladder order.
    static std::vector<int> states(PointRewardTab* tab) {
        std::vector<int> out;
        // Each list item is a wrapper widget whose first child is the reward row, hence the child
        // lookup before the cast.
        for (ui::Widget* item : tab->getRewardList()->getItems())
            out.push_back(static_cast<jpevent::PointRewardRow*>(item->getChildren().at(0))->getRewardState());
        return out;
    }
    static bool claimAll(PointRewardTab* tab) { return tab->getRewardAllMenu()->isVisible(); }
    // at() throws on a step the ladder lacks, so a wrong table entry fails the test instead of
    // reading past the end.
    int t(size_t i) const { return GetParam().ladder.at(i); }
};

TEST_P(JpEventPointRewardTabTest, ReachedRowsAreClaimableAndListedOnesClaimed) {
    queue(script("point_info"), info(t(1), {t(0)}));
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    ASSERT_FALSE(tab->isNotice());
    // Rows beyond the second step stay at 0. For dinner, 500 points with 100 already claimed must
    // give 2, 1, 0 on the ladder 100, 500, 2000.
    std::vector<int> expected(GetParam().ladder.size(), 0);
    expected[0] = 2;
    expected[1] = 1;
    EXPECT_EQ(states(tab), expected) << "points equal to a threshold make it claimable";
    EXPECT_TRUE(claimAll(tab));
    EXPECT_EQ(tab->getNickLabel()->getString(), "Player One");
    EXPECT_EQ(tab->getNumPoint(), t(1));
    EXPECT_EQ(bodies(script("point_info")).at(0)["event_no"].asInt(), GetParam().eventNo);
}

TEST_P(JpEventPointRewardTabTest, AClaimMarksItsRowsAndShowsTheBox) {
    queue(script("point_info"), info(t(1), {t(0)}));
    Json::Value claimed = reply("point_claim.json");
    claimed["reward_point"][0] = std::to_string(t(1));
    // Answers are given in this order: the first claim is refused with code 7 and the second one
    // accepted, which lets one test cover a retry.
    setReplies(script("event_point_reward"), {result("7"), claimed});
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Rows are looked up by their threshold, not by their position in the list.
    jpevent::PointRewardRow* row = tab->getListNode(t(1));
    ASSERT_NE(row, nullptr);
    // The button itself is passed as the sender, since the tab learns from its tag which threshold
    // is being claimed; the body checked below shows that value being sent.
    tab->rewardCallback(row->getRewardMenu()->getChildren().at(0));
    pump();
    EXPECT_EQ(popupsShown(7), 1);
    EXPECT_EQ(popupsShown(6002), 0);
    // A refused claim must leave the row claimable. If it were marked before the reply arrived,
    // the reward would look taken and the second attempt could not be made.
    EXPECT_EQ(row->getRewardState(), 1);
    EXPECT_EQ(bodies(script("event_point_reward")).at(0)["point"].asInt(), t(1)) << "the ladder's threshold";

    tab->rewardCallback(row->getRewardMenu()->getChildren().at(0));
    pump();
    EXPECT_EQ(row->getRewardState(), 2);
    // The first step was claimed from the start and the second is now, while the rest are out of
    // reach, so no row in state 1 remains to keep the claim-all button visible.
    EXPECT_FALSE(claimAll(tab)) << "none left to claim";
    EXPECT_EQ(popupsShown(6002), 1);
    // Counts both attempts: the sound belongs to the press and also plays when the server refuses.
    EXPECT_EQ(sounds(32), 2);
}

TEST_P(JpEventPointRewardTabTest, ClaimAllMarksTheListedRows) {
    queue(script("point_info"), info(t(1), {}));
    Json::Value all = reply("point_claim_all.json");
    // The reply names the thresholds that were granted, and those are the rows expected to turn to
    // 2.
    all["reward_point"][0] = std::to_string(t(0));
    all["reward_point"][1] = std::to_string(t(1));
    queue(script("event_point_reward_all"), all);
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(states(tab)[0], 1);
    tab->rewardAllCallback(nullptr);
    pump();
    EXPECT_EQ(states(tab)[0], 2);
    EXPECT_EQ(states(tab)[1], 2);
    EXPECT_FALSE(claimAll(tab));
    // A single claim names its threshold in "point"; this request leaves the key out, as it is
    // meant for all reached steps together.
    EXPECT_FALSE(bodies(script("event_point_reward_all")).at(0).isMember("point"));
}

TEST_P(JpEventPointRewardTabTest, RewardPointListsReadAsTheServerSendsThem) {
    // All cases have enough points for the first step, so its state shows how the list was read.
    // No list means nothing claimed, 7 matches no step and is passed over, and thresholds count as
    // claimed whether they come as strings or as numbers.
    const struct {
        const char* name;
        Json::Value reply;
        int first;
    } cases[] = {{"missing", info(t(1), {}, false), 1},
                 {"unknown threshold", info(t(1), {7}), 1},
                 {"listed", info(t(1), {t(0)}), 2},
                 {"JSON numbers", numbers(info(t(1), {t(0)})), 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's event and replies are dropped first, so each case opens its tab on a
        // fresh event and reads its own reply.
        JpEventManager::getInstance()->clear();
        clearReplies();
        queue(script("point_info"), c.reply);
        PointRewardTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(states(tab)[0], c.first);
    }
}

TEST_P(JpEventPointRewardTabTest, ReentryAsksAgainOnlyForDinnerAndQuest) {
    // The second reply leaves the claimed step out on purpose. A tab that asks again goes from 2
    // back to 1, because the newest reply decides; one that does not ask keeps the 2.
    setReplies(script("point_info"), {info(t(1), {t(0)}), info(t(1), {})});
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    reenter(tab);
    if (GetParam().asksEveryEntry) {
        EXPECT_EQ(sent(script("point_info")), 2);
        EXPECT_EQ(states(tab)[0], 1) << "a claimed row the server leaves out shows as claimable again";
    } else {
        EXPECT_EQ(sent(script("point_info")), 1);
        EXPECT_EQ(states(tab)[0], 2);
    }
}

TEST_P(JpEventPointRewardTabTest, TheRankCaptionFollowsTheRanking) {
    queue(script("point_info"), info(t(1), {}));
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // Some kinds have no caption at all, so the title is tested for null first and the rest is
    // skipped when it is missing.
    const bool shown =
        tab->getRankTitle() && tab->getRankTitle()->isVisible() && tab->getRankLabel()->isVisible();
    EXPECT_EQ(shown, GetParam().rankShown);
    // The label can exist while the caption is hidden, and its text is filled in even then.
    if (tab->getRankLabel()) {
        EXPECT_FALSE(tab->getRankLabel()->getString().empty()) << "set even while hidden";
    }
}

TEST_P(JpEventPointRewardTabTest, ARewardTapPlaysOnlyWhenThePopupOpens) {
    queue(script("point_info"), info(t(1), {}));
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // A bare node will do as the sender, because the callback takes the threshold from its tag.
    Node* item = Node::create();
    // The first step pays gold, which has no information popup; so has no step of the ladder.
    for (int point : {t(0), 12345}) {
        item->setTag(point);
        tab->rewardInfoCallback(item);
        EXPECT_EQ(countOnScene<RewardInfoPopupLayer>(), 0) << point;
        EXPECT_EQ(sounds(32), 0) << point;
    }
    if (GetParam().infoPoint == 0) return;
    item->setTag(GetParam().infoPoint);
    tab->rewardInfoCallback(item);
    EXPECT_EQ(countOnScene<RewardInfoPopupLayer>(), 1);
    EXPECT_EQ(sounds(32), 1);
}

TEST_P(JpEventPointRewardTabTest, AFailedInfoReplyChangesNothing) {
    // A reply without a result is reported as code 1. The point text must then remain empty, not
    // "0", and nothing may be offered for claiming.
    queue(script("point_info"), result(nullptr));
    PointRewardTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(popupsShown(1), 1);
    EXPECT_EQ(tab->getNumPointLabel()->getString(), "");
    EXPECT_FALSE(claimAll(tab));
}

// Uses the kind's name as the test suffix, so a failure reads as "dinner" or "quest" instead of an
// index; the names must therefore be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, JpEventPointRewardTabTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- The group's mode -----

TEST_F(JpEventTabFixture, TheGroupLadderFollowsTheReplysMode) {
    // The sample is left as it is for mode 1, while the copies for 0 and 2 override "realm", the
    // key the group tab takes its mode from.
    Json::Value none = reply("point_info.json"), one = none, two = none;
    none["realm"] = "0";
    two["realm"] = "2";
    // Entering the tab uses up the first reply, and the three calls of ask() below get one, one
    // and two.
    setReplies("55_event_point_info.php", {none, one, one, two});
    hold(5);
    auto* tab = enter(JpEventSubTabLayerGroupAchieveInfo::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->getRewardList()->getItems().empty()) << "mode 0 builds nothing";
    // Sends the request directly, since the group tab does not ask again when it is re-entered.
    const auto ask = [&] {
        tab->sendDataInfo();
        pump();
    };
    ask();
    ASSERT_EQ(tab->getRewardList()->getItems().size(), 2u);
    EXPECT_EQ(tab->getModeShown(), 1);
    ui::Widget* first = tab->getRewardList()->getItems().at(0);
    ask();
    // The same widget pointer proves that the list was not rebuilt, so its rows keep their states
    // when the mode is unchanged.
    EXPECT_EQ(tab->getRewardList()->getItems().at(0), first) << "the same mode keeps the rows";
    ask();
    EXPECT_EQ(tab->getModeShown(), 2);
    EXPECT_NE(tab->getRewardList()->getItems().at(0), first) << "a new mode replaces them";
    auto* row = dynamic_cast<JpEventSubTabLayerGroupAchieveInfoListNode*>(
        tab->getRewardList()->getItems().at(0)->getChildren().at(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getMode(), 2);
}

// ----- The quest and theme tabs -----

class JpEventQuestThemeTabTest : public JpEventPointRewardTabTest {};

TEST_P(JpEventQuestThemeTabTest, ANewEventNotRunningShowsTheNoticeAndSendsNothing) {
    // Before the start, in the results and after the reward period, a new event shows the notice
    // in place of the ladder. Each state is entered twice, so the count of 0 after the loop stands
    // for six entries without a request.
    for (int state : {0, 3, 4}) {
        SCOPED_TRACE(state);
        JpEventManager::getInstance()->clear();
        PointRewardTab* tab = open(true, state);
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(JpEventManager::getInstance()->getJpEvent(GetParam().eventNo)->getTimeState(), state);
        EXPECT_TRUE(tab->isNotice());
        // The current-quest button belongs to the quest tab alone; for the theme tab the cast
        // gives null and the check is skipped.
        if (auto* quest = dynamic_cast<JpEventTabLayerQuestInfo*>(tab)) {
            EXPECT_EQ(quest->getQuestMenu(), nullptr) << "no current-quest button";
        }
        reenter(tab);
    }
    EXPECT_EQ(sent(script("point_info")), 0);
    JpEventManager::getInstance()->clear();
    // Queued only now, since the notice cases above must not send anything that would use it up.
    // The same new flag on a running event opens the ladder, and its reply clears the mark.
    queue(script("point_info"), info(t(1), {}));
    PointRewardTab* running = open(true, 2);
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->isNotice());
    EXPECT_EQ(sent(script("point_info")), 1);
    EXPECT_FALSE(JpEventManager::getInstance()->getJpEvent(GetParam().eventNo)->getIsNew())
        << "the reply clears the new mark";
}

TEST_P(JpEventQuestThemeTabTest, PointsAndTitlesFollowTheQuestFlag) {
    const struct {
        const char* flag;  // null: missing
        const char* text;
    } cases[] = {{"1", "1,234,567 pt"}, {"0", "1,234,567 pcs"}, {nullptr, "1,234,567 pcs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag ? c.flag : "missing");
        std::vector<std::pair<std::string, std::string>> words = {
            {"point_simple", "pt"}, {"num", "pcs"}, {"achieve_point", "Points"}, {"achieve_num", "Pieces"}};
        // The missing case leaves the key out of the dictionary, and the result must equal that of
        // "0".
        if (c.flag) words.emplace_back("is_jpevent_quest_achievetype_point", c.flag);
        // Written before the tab is opened, so that its texts are made with this case's words.
        // Here a space separates number and unit, unlike in the rows.
        writeDictionary(words);
        JpEventManager::getInstance()->clear();
        clearReplies();
        queue(script("point_info"), info(1234567, {}));
        PointRewardTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNumPointLabel()->getString(), c.text);
    }
}

// A fixture derived from the shared one brings along its helpers but not its tests, so only the
// two tests above run in this suite, once for quest and once for theme.
INSTANTIATE_TEST_SUITE_P(Kinds, JpEventQuestThemeTabTest, ::testing::Values(kKinds[3], kKinds[4]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpEventTabFixture, AddedQuestPointsRaiseTheCountAndLeaveTheRows) {
    Json::Value v = reply("point_info.json");
    // Starts at 100 with nothing claimed: adding 50 makes 150, still short of the step at 300,
    // whose row stays at 0.
    v["event_point"] = "100";
    v["reward_point"] = Json::Value(Json::arrayValue);
    queue("51_event_info.php", v);
    hold(1);
    auto* tab = enter(JpEventTabLayerQuestInfo::create(1, [](Ref*) {}));
    ASSERT_NE(tab, nullptr);
    tab->addNumPoint(50);
    EXPECT_EQ(tab->getNumPoint(), 150);
    EXPECT_EQ(static_cast<jpevent::PointRewardRow*>(tab->getListNode(300))->getRewardState(), 0);
    // 150 plus the largest int would overflow; the sum must stop at 2147483647 instead of wrapping
    // to a negative count.
    tab->addNumPoint(2147483647);
    EXPECT_EQ(tab->getNumPoint(), 2147483647) << "kept within the int range";
}

TEST_F(JpEventTabFixture, TheCurrentQuestButtonFollowsTheQuestAndTheEvent) {
    hold(1);
    auto* tab = enter(JpEventTabLayerQuestInfo::create(1, [](Ref*) {}));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getQuestMenu(), nullptr);
    EXPECT_FALSE(tab->getQuestMenu()->isVisible()) << "no quest yet";
    // Adding the quest does not show the button by itself; the tab looks again when a notice for
    // its own event arrives.
    JpEventMissionManager::getInstance()->addMission(JpEventMission::create(1, 1, 0, 0, 0, 0));
    // The quest exists by now, so a tab reacting to any event's notice would show the button here,
    // one step too early.
    JpEvent* other = hold(3);
    JpEventManager::getInstance()->modifyJpEvent(other);
    EXPECT_FALSE(tab->getQuestMenu()->isVisible()) << "another event's notice";
    JpEventManager::getInstance()->modifyJpEvent(JpEventManager::getInstance()->getJpEvent(1));
    EXPECT_TRUE(tab->getQuestMenu()->isVisible());
    // The quest is still there, but event 1 is now in state 3, so the button depends on both a
    // quest and a running event.
    JpEvent* ended = hold(1, 3);
    JpEventManager::getInstance()->modifyJpEvent(ended);
    EXPECT_FALSE(tab->getQuestMenu()->isVisible()) << "hidden in the results period";
}

}  // namespace
