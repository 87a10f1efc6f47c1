// The rank tabs of the five event kinds over the loopback game server: paging through the "more"
// row, the own row, re-entry, the rank reward's states and claims, and failed replies.
#include <gtest/gtest.h>

#include <string>

#include "JpEventTabFixture.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/ui/jpevent/JpEventRankTab.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "support/Retained.h"

using namespace engine;

namespace {

// The parameter of the rank tab tests: one event kind with its scripts and its behaviour on
// re-entry.
struct RankKind {
    const char* name;
    int eventNo;
    // A plain function pointer is enough because the lambdas capture nothing. Each returns its own
    // tab class as the common base.
    jpevent::RankTab* (*create)(int eventNo);
    const char* rankScript;
    const char* rewardScript;  // null: no rank reward
    // True when entering the tab again asks the server for the ranking from the start; false when
    // the loaded rows are kept.
    bool reloads;
};

// The reward suite picks its entries from here by index, so adding or reordering entries means
// adjusting kRewardKinds too. The names become test name suffixes and must stay unique and free of
// spaces.
const RankKind kKinds[] = {
    {"dinner", 2, [](int no) -> jpevent::RankTab* { return JpEventTabLayerDinnerRank::create(no); },
     "52_event_rank.php", "52_event_rank_reward.php", true},
    {"franchise", 4, [](int no) -> jpevent::RankTab* { return JpEventTabLayerFranchiseRank::create(no); },
     "54_event_rank.php", "54_event_rank_reward.php", false},
    {"group", 5, [](int no) -> jpevent::RankTab* { return JpEventTabLayerGroupRank::create(no); },
     "55_event_rank_total.php", nullptr, false},
    {"quest", 1, [](int no) -> jpevent::RankTab* { return JpEventTabLayerQuestRank::create(no); },
     "51_event_rank.php", "51_event_rank_reward.php", true},
    {"theme", 3, [](int no) -> jpevent::RankTab* { return JpEventTabLayerThemaRank::create(no); },
     "53_event_rank.php", "53_event_rank_reward.php", false},
};

class JpEventRankTabTest : public JpEventTabFixture, public ::testing::WithParamInterface<RankKind> {
protected:
    // The event has to be held before create runs, since a tab for an event not held comes back as
    // null.
    jpevent::RankTab* open() {
        hold(GetParam().eventNo);
        return enter(GetParam().create(GetParam().eventNo));
    }
    // Counts the "more" row as well: 20 loaded rows give 21 while further pages remain.
    static int items(jpevent::RankTab* tab) {
        return static_cast<int>(tab->getRankList()->getItems().size());
    }
    // The list holds wrapper items, so the "more" node is recognised by its parent being the last
    // of them.
    static bool moreLast(jpevent::RankTab* tab) {
        auto& list = tab->getRankList()->getItems();
        return !list.empty() && tab->getMoreNode()->getParent() == list.back();
    }
    // The row of list item i.
    static jpevent::RankRow* row(jpevent::RankTab* tab, size_t i) {
        // The row is the wrapper item's first child. The result is null when the item holds
        // something else, such as the "more" node.
        ui::Widget* item = tab->getRankList()->getItems().at(i);
        return dynamic_cast<jpevent::RankRow*>(item->getChildren().at(0));
    }
    // Collects page_no from each ranking request in the order sent. The values are row offsets and
    // not page numbers: 0, 20, 40.
    std::vector<int> pagesSent() const {
        std::vector<int> out;
        for (const Json::Value& b : bodies(GetParam().rankScript)) out.push_back(b["page_no"].asInt());
        return out;
    }
};

TEST_P(JpEventRankTabTest, PagesAppendWithTheMoreRowLastUntilTheTotal) {
    setReplies(GetParam().rankScript,
               {reply("rank_page_1.json"), reply("rank_page_2.json"), reply("rank_page_3.json")});
    jpevent::RankTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(bodies(GetParam().rankScript).at(0)["event_no"].asInt(), GetParam().eventNo);
    EXPECT_EQ(items(tab), 21);
    EXPECT_TRUE(moreLast(tab));
    EXPECT_EQ(tab->getRankCount(), 20);
    ASSERT_NE(tab->getMyRankNode(), nullptr);
    const std::string ownPoints = tab->getMyRankNode()->getPointLabel()->getString();

    // Asks for the next page as a tap on the "more" row would; the list is complete only after the
    // pump has brought the reply.
    tab->rankMoreCallback(nullptr);
    pump();
    EXPECT_EQ(items(tab), 41);
    EXPECT_TRUE(moreLast(tab));
    // Index 20 held the "more" row before. Now it must hold rank 21, so the new rows took its
    // place and "more" moved to the end.
    EXPECT_EQ(row(tab, 20)->getRankLabel()->getString().find("21"), 0u) << "page two follows page one";

    tab->rankMoreCallback(nullptr);
    pump();
    // The last page adds 5 rows to the 40 and the "more" row goes: 40 + 5 = 45.
    EXPECT_EQ(items(tab), 45);
    EXPECT_FALSE(moreLast(tab));
    // The node is taken out of the list but is still reachable through the tab, so the getter must
    // not return null here.
    EXPECT_EQ(tab->getMoreNode()->getParent(), nullptr);
    EXPECT_EQ(pagesSent(), (std::vector<int>{0, 20, 40}));
    EXPECT_EQ(tab->getMyRankNode()->getPointLabel()->getString(), ownPoints) << "the first own row stays";
    EXPECT_EQ(sounds(32), 2);
}

TEST_P(JpEventRankTabTest, AnEmptyRankingShowsTheOwnRowAlone) {
    queue(GetParam().rankScript, reply("rank_empty.json"));
    jpevent::RankTab* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(tab->getMyRankNode(), nullptr);
    // The own row hangs on the tab and not in the list, so it shows even when the list has no
    // items, not even the "more" row.
    EXPECT_EQ(tab->getMyRankNode()->getParent(), tab);
    EXPECT_EQ(items(tab), 0);
}

TEST_P(JpEventRankTabTest, ReentryReloadsOnlyForDinnerAndQuest) {
    setReplies(GetParam().rankScript, {reply("rank_page_1.json"), reply("rank_page_2.json")});
    jpevent::RankTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->rankMoreCallback(nullptr);
    pump();
    ASSERT_EQ(items(tab), 41);
    jpevent::RankRow* firstOwn = tab->getMyRankNode();
    Retained<jpevent::RankRow> keep(firstOwn);  // its address cannot come back as the rebuilt row's
    reenter(tab);
    if (GetParam().reloads) {
        // Offset 0 is sent a second time, so paging restarts and the two pages loaded before do
        // not count.
        EXPECT_EQ(pagesSent(), (std::vector<int>{0, 20, 0}));
        EXPECT_EQ(items(tab), 21) << "the list starts over with the reply's 20 rows";
        EXPECT_NE(tab->getMyRankNode(), firstOwn);
        EXPECT_EQ(tab->getRankCount(), 20);
    } else {
        EXPECT_EQ(pagesSent(), (std::vector<int>{0, 20}));
        EXPECT_EQ(items(tab), 41);
        EXPECT_EQ(tab->getMyRankNode(), firstOwn);
    }
}

TEST_P(JpEventRankTabTest, AFailedFirstReplyLeavesTheTabEmpty) {
    // The cast gives both elements the type const char*; with a bare nullptr the list's type could
    // not be deduced. The null stands for a reply without a result.
    for (const char* code : {"3", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(code ? code : "no result");
        // Events, journal and replies are reset, so that the single popup expected below belongs
        // to this pass.
        JpEventManager::getInstance()->clear();
        TestDriver::clearJournal();
        clearReplies();
        queue(GetParam().rankScript, result(code));
        jpevent::RankTab* tab = open();
        ASSERT_NE(tab, nullptr);
        // Result "3" shows popup 3, while a missing result falls back to popup 1.
        EXPECT_EQ(popupsShown(code ? 3 : 1), 1);
        EXPECT_EQ(tab->getMyRankNode(), nullptr);
        EXPECT_EQ(items(tab), 0);
        EXPECT_EQ(tab->getRankCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpEventRankTabTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- The rank reward (every kind but the group) -----

class JpEventRankRewardTest : public JpEventRankTabTest {};

struct Shown {
    bool button, enabled, complete;
};

// Reads the reward nodes without null checks, so it suits only tabs that have a reward; the group
// tab's reward item is null.
Shown shown(jpevent::RankTab* tab) {
    return {tab->getRewardItem()->isVisible(), tab->getRewardItem()->isEnabled(),
            tab->getRewardCompleteSprite()->isVisible()};
}

TEST_P(JpEventRankRewardTest, RewardTypeSetsTheButtonAndTheMark) {
    // Type 0 shows a disabled button, 1 an enabled one, 2 the complete mark alone. Types 3 and 7
    // show neither and leave the state at 0. A missing type behaves like "0".
    const struct {
        const char* type;  // null: missing
        int state;
        Shown shown;
    } cases[] = {{"0", 0, {true, false, false}},  {"1", 1, {true, true, false}},
                 {"2", 2, {false, false, true}},  {"3", 0, {false, false, false}},
                 {"7", 0, {false, false, false}}, {nullptr, 0, {true, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type ? c.type : "missing");
        JpEventManager::getInstance()->clear();
        clearReplies();
        Json::Value page = reply("rank_empty.json");
        if (c.type) {
            page["reward_type"] = c.type;
        } else {
            // Removes the field, so a value in the sample reply cannot stand in for the missing
            // one.
            page.removeMember("reward_type");
        }
        queue(GetParam().rankScript, page);
        jpevent::RankTab* tab = open();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getRewardState(), c.state);
        const Shown s = shown(tab);
        EXPECT_EQ(s.button, c.shown.button);
        // The enabled flag matters only on a visible button, so the table's value for a hidden one
        // is not compared.
        if (c.shown.button) {
            EXPECT_EQ(s.enabled, c.shown.enabled);
        }
        EXPECT_EQ(s.complete, c.shown.complete);
    }
}

TEST_P(JpEventRankRewardTest, TheResultsPeriodMakesAPendingRewardClaimable) {
    // Before any reply too: the notice alone shows the button enabled.
    hold(GetParam().eventNo);
    // Replies are held back, so what the button shows up to the release comes from the notices
    // alone.
    server->hold();
    // Built by hand instead of through open(), because the tab has to be examined while its
    // ranking reply is still outstanding.
    jpevent::RankTab* tab = GetParam().create(GetParam().eventNo);
    ASSERT_NE(tab, nullptr);
    tab->retain();
    held.push_back(tab);
    scene->addChild(tab);
    // Picks an event that differs from the tab's own: 4 when the tab is for event 2, otherwise 2.
    // Its time state is already 3, so only the event number can make the tab ignore the notice.
    JpEvent* other = hold(GetParam().eventNo == 2 ? 4 : 2, 3);
    JpEventManager::getInstance()->modifyJpEvent(other);
    EXPECT_FALSE(tab->getRewardItem()->isVisible()) << "another event's notice";
    JpEvent* own = JpEventManager::getInstance()->getJpEvent(GetParam().eventNo);
    JpEventManager::getInstance()->modifyJpEvent(own);
    EXPECT_FALSE(tab->getRewardItem()->isVisible()) << "a notice of state 2";
    // Holding the event again with 3 moves it to the results period, and now the notice makes the
    // reward claimable.
    JpEvent* ended = hold(GetParam().eventNo, 3);
    ASSERT_EQ(ended->getTimeState(), 3);
    JpEventManager::getInstance()->modifyJpEvent(ended);
    EXPECT_EQ(tab->getRewardState(), 1);
    EXPECT_TRUE(tab->getRewardItem()->isVisible());
    EXPECT_TRUE(tab->getRewardItem()->isEnabled());
    server->release();
    pump();

    // Sets the claimed state directly; the same notice that raised the state to 1 must not pull it
    // back from 2.
    tab->setRewardState(2);
    JpEventManager::getInstance()->modifyJpEvent(ended);
    EXPECT_EQ(tab->getRewardState(), 2) << "a claimed reward stays claimed";
}

TEST_P(JpEventRankRewardTest, ClaimsMarkTheRewardOrKeepTheButton) {
    Json::Value page = reply("rank_empty.json");
    page["reward_type"] = "1";
    queue(GetParam().rankScript, page);
    // The three replies are used in turn: a refusal with code 5, a reply without a result, then
    // the success.
    setReplies(GetParam().rewardScript, {result("5"), result(nullptr), reply("rank_reward.json")});
    jpevent::RankTab* tab = open();
    ASSERT_NE(tab, nullptr);
    // The numbers are the popups expected after the first two claims. After each the state is
    // still 1 and the button enabled, so the player can try again.
    for (int row : {5, 1}) {
        tab->rewardCallback(nullptr);
        pump();
        EXPECT_EQ(popupsShown(row), 1);
        EXPECT_EQ(tab->getRewardState(), 1);
        EXPECT_TRUE(tab->getRewardItem()->isEnabled());
    }
    tab->rewardCallback(nullptr);
    pump();
    EXPECT_EQ(tab->getRewardState(), 2);
    EXPECT_TRUE(tab->getRewardCompleteSprite()->isVisible());
    EXPECT_EQ(popupsShown(6002), 1);
    // All three claims reached the server, so a failed one does not block the next.
    EXPECT_EQ(sent(GetParam().rewardScript), 3);
    EXPECT_EQ(bodies(GetParam().rewardScript).at(0)["event_no"].asInt(), GetParam().eventNo);
    // One sound for each press, whether the claim succeeded or not.
    EXPECT_EQ(sounds(32), 3);
}

TEST_P(JpEventRankRewardTest, TheRankButtonDoesNothingAndTheInfoButtonOpensTheRewardPage) {
    queue(GetParam().rankScript, reply("rank_empty.json"));
    jpevent::RankTab* tab = open();
    ASSERT_NE(tab, nullptr);
    tab->rankCallback(nullptr);
    EXPECT_EQ(sounds(32), 0);
    tab->rewardInfoCallback(nullptr);
    EXPECT_EQ(sounds(32), 1);
    EXPECT_EQ(countOnScene<GCJpEventRewardInfoViewLayer>(), 1);
}

// Leaves out index 2, the group, which has no reward script. It must stand after kKinds, because
// it copies the entries when it is initialised.
const RankKind kRewardKinds[] = {kKinds[0], kKinds[1], kKinds[3], kKinds[4]};
INSTANTIATE_TEST_SUITE_P(Kinds, JpEventRankRewardTest, ::testing::ValuesIn(kRewardKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpEventTabFixture, TheGroupRankTabHasNoRewardAndNamesTheMode) {
    queue("55_event_rank_total.php", reply("rank_page_3.json"));
    hold(5);
    JpEventTabLayerGroupRank* tab = enter(JpEventTabLayerGroupRank::create(5));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getRewardItem(), nullptr);
    // The group tab does not implement the observer interface, so event notices are not meant for
    // it; this goes with its missing reward.
    EXPECT_EQ(dynamic_cast<IJpEventObserver*>(static_cast<jpevent::RankTab*>(tab)), nullptr);
    ASSERT_NE(tab->getMyRankNode(), nullptr);
    ASSERT_NE(tab->getMyRankNode()->getGroupLabel(), nullptr);
    // Looks only for the number in the label, so the wording of the mode may change freely.
    EXPECT_NE(tab->getMyRankNode()->getGroupLabel()->getString().find("2"), std::string::npos);
}

TEST_F(JpEventTabFixture, NoRankTabForAnEventNotHeld) {
    // Nothing is held in this test, so create must return null instead of a tab without an event;
    // the log then names the event asked for.
    EXPECT_EQ(JpEventTabLayerDinnerRank::create(2), nullptr);
    EXPECT_EQ(JpEventTabLayerQuestRank::create(1), nullptr);
    EXPECT_TRUE(TestDriver::journalContains("log", "JpEvent: event 2 is not held"));
}

}  // namespace
