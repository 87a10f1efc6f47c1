// The franchise and group play-info sub-tabs over the loopback server: the own row and the list from
// the info reply, one request for every showing, the franchise header and emblem with the new mark
// cleared once, and the group's rank reward.
#include <gtest/gtest.h>

#include <string>

#include "JpEventTabFixture.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "franchise/FranChiseMark.h"
#include "game/ui/jpevent/JpEventPlayInfoTab.h"
#include "gamecenter/layerUtil/GCListWebView.h"

using namespace engine;

namespace {

// Counts the event notices the manager sends.
class Notices : public IJpEventObserver {
public:
    // Attached for exactly the lifetime of the object, so a local in a test starts counting where
    // it is declared and cannot leave a dangling observer in the manager.
    Notices() { JpEventManager::getInstance()->attach(this); }
    ~Notices() override { JpEventManager::getInstance()->detach(this); }
    // Additions and removals arrive with a null third pointer and add 0; the comparison gives 1
    // for a modified event.
    void onJpEventUpdate(JpEvent*, JpEvent*, JpEvent* modified) override { modified_ += modified != nullptr; }
    int modified_ = 0;
};

class JpEventPlayInfoTabTest : public JpEventTabFixture {
protected:
    // A row without a mark sprite reads as "none", which lets the expected looks sit in one table
    // of names without a null check at each use.
    static std::string markOf(jpevent::RankRow* row) {
        if (!row->getRankMark()) return "none";
        return row->getRankMark()->getName();
    }
};

TEST_F(JpEventPlayInfoTabTest, FranchiseListAndOwnRowFromTheReply) {
    hold(4, 2, true);
    // The reply has to be waiting before the tab is entered, because entering is what sends the
    // request.
    queue("54_event_info.php", reply("franchise_info.json"));
    auto* tab = enter(JpEventSubTabLayerFranchisePlayInfo::create(4));
    ASSERT_NE(tab, nullptr);
    // Stops the test here if no request went out, since the next line reads the first recorded
    // body.
    ASSERT_EQ(sent("54_event_info.php"), 1);
    EXPECT_EQ(bodies("54_event_info.php")[0]["event_no"].asString(), "4");

    jpevent::RankRow* own = tab->getMyRankNode();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getParent(), tab) << "pinned on the tab, not in the list";
    EXPECT_EQ(own->getPosition(), Vec2(1268, 462));
    EXPECT_EQ(markOf(own), "jpevent_rankmark_player.png");
    ASSERT_NE(own->getRankLabel(), nullptr);
    EXPECT_EQ(own->getPointLabel()->getString(), "4,567점");

    // Ranks 1 and 3 carry their marks; 6 only its text; 0 neither. The server's order stays.
    const std::vector<jpevent::RankRow*> rows = tab->getRankRows();
    // The loop below indexes want with the row number, so a different count must end the test
    // before it reads past the table.
    ASSERT_EQ(rows.size(), 4u);
    const struct {
        const char* mark;
        bool text;
    } want[] = {
        {"jpevent_rankmark_1.png", true}, {"jpevent_rankmark_3.png", true}, {"none", true}, {"none", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(markOf(rows[i]), want[i].mark) << i;
        EXPECT_EQ(rows[i]->getRankLabel() != nullptr, want[i].text) << i;
        // The rows come back as the shared base type; the cast checks that the franchise tab built
        // its own row class.
        EXPECT_NE(dynamic_cast<JpEventSubTabLayerFranchisePlayInfoListNode*>(rows[i]), nullptr);
    }
    EXPECT_EQ(markOf(rows[2]), "none") << "the player's id in the list is not the own row";
}

TEST_F(JpEventPlayInfoTabTest, FranchiseHeaderAndEmblemAndTheNewMarkClearedOnce) {
    // The event is held as new, so a cleared mark afterwards can only come from the tab's handling
    // of the reply.
    JpEvent* event = hold(4, 2, true);
    Notices notices;
    queue("54_event_info.php", reply("franchise_info.json"));
    auto* tab = enter(JpEventSubTabLayerFranchisePlayInfo::create(4));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getMark(), nullptr);
    EXPECT_TRUE(tab->getMark()->isVisible());
    EXPECT_EQ(tab->getMark()->getBottomNo(), 2);
    EXPECT_EQ(tab->getMark()->getMidNo(), 3);
    EXPECT_EQ(tab->getMark()->getTopNo(), 1);
    EXPECT_EQ(tab->getNameLabel()->getString(), "Our Franchise");
    EXPECT_EQ(tab->getPointLabel()->getString(), "123,456 점");
    EXPECT_EQ(tab->getRankLabel()->getString(), rankStr(2));
    // The values stand 16 right of their captions.
    EXPECT_GT(tab->getPointLabel()->getPositionX(), 28 + 16);
    EXPECT_FALSE(event->getIsNew());
    // Clearing the mark is announced as one modification, which tells other observers of this
    // event about the change.
    EXPECT_EQ(notices.modified_, 1);

    // No second reply is queued. The counts staying at 1 show that entering again neither asks the
    // server nor announces the cleared mark a second time.
    reenter(tab);
    EXPECT_EQ(sent("54_event_info.php"), 1) << "re-entry sends nothing";
    EXPECT_EQ(notices.modified_, 1);
}

TEST_F(JpEventPlayInfoTabTest, AFailedReplyLeavesTheTabEmpty) {
    hold(4, 2, true);
    hold(5, 2, false);
    // The two failures differ: a result of "3" brings up popup 3, while a reply with no result at
    // all is treated as code 1. Each goes to a different tab, so both paths are covered in one
    // test.
    queue("54_event_info.php", result("3"));
    queue("55_event_info.php", result(nullptr));
    auto* franchise = enter(JpEventSubTabLayerFranchisePlayInfo::create(4));
    auto* group = enter(JpEventSubTabLayerGroupPlayInfo::create(5));
    ASSERT_NE(franchise, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(popupsShown(1), 1) << "no result reads as 1";
    // Both tabs are viewed through their common base, since an initializer list needs one element
    // type and the checks use only what the base offers.
    for (jpevent::PlayInfoTab* tab :
         {static_cast<jpevent::PlayInfoTab*>(franchise), static_cast<jpevent::PlayInfoTab*>(group)}) {
        EXPECT_EQ(tab->getMyRankNode(), nullptr);
        EXPECT_TRUE(tab->getRankRows().empty());
    }
    EXPECT_FALSE(franchise->getMark()->isVisible());
    EXPECT_EQ(franchise->getNameLabel()->getString(), "");
    // The new mark is cleared by a successful reply, so after a failure the event must still count
    // as new and can be shown as such next time.
    EXPECT_TRUE(JpEventManager::getInstance()->getJpEvent(4)->getIsNew());
    // This is not the look of state 0, which shows the button disabled; after a failed reply the
    // button is hidden altogether.
    EXPECT_FALSE(group->getRankRewardButton()->isVisible());
}

TEST_F(JpEventPlayInfoTabTest, GroupListLeavesTheNewMarkAndClaimsItsRankReward) {
    // The event is in state 3, its results period, and is new, so the test can tell this tab from
    // the franchise one, which clears the mark.
    JpEvent* event = hold(5, 3, true);
    queue("55_event_info.php", reply("group_info.json"));
    // Queued up front under its own script name; it is used later, when the tap on the button
    // sends the claim.
    queue("55_event_rank_reward.php", result("0"));
    auto* tab = enter(JpEventSubTabLayerGroupPlayInfo::create(5));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getMyRankNode(), nullptr);
    EXPECT_EQ(tab->getMyRankNode()->getPosition(), Vec2(1268, 666));
    EXPECT_EQ(tab->getRankRows().size(), 3u);
    EXPECT_NE(dynamic_cast<JpEventSubTabLayerGroupPlayInfoListNode*>(tab->getRankRows()[0]), nullptr);
    EXPECT_TRUE(event->getIsNew()) << "the group's play list leaves the mark";

    // State 1 means the reward can be claimed: the button is visible and takes taps. A successful
    // claim moves it to 2, where the complete sprite takes the button's place.
    EXPECT_EQ(tab->getRankRewardState(), 1);
    MenuItemSprite* button = tab->getRankRewardButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), Vec2(720, 834));
    EXPECT_EQ(tab->getRankRewardInfoButton()->getPosition(), Vec2(1051, 834));
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());

    // Goes through a real tap, so it also proves that the button is enabled and wired to the
    // claim; pump() then lets the request and its reply run before anything is checked.
    tap(button);
    pump();
    EXPECT_EQ(sent("55_event_rank_reward.php"), 1);
    EXPECT_EQ(bodies("55_event_rank_reward.php")[0]["event_no"].asString(), "5");
    EXPECT_EQ(sounds(32), 1);
    EXPECT_EQ(popupsShown(6002), 1);
    EXPECT_EQ(tab->getRankRewardState(), 2);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(tab->getRankRewardCompleteSprite()->isVisible());
}

TEST_F(JpEventPlayInfoTabTest, AFailedClaimKeepsTheButton) {
    hold(5, 3, false);
    queue("55_event_info.php", reply("group_info.json"));
    queue("55_event_rank_reward.php", result("7"));
    auto* tab = enter(JpEventSubTabLayerGroupPlayInfo::create(5));
    ASSERT_NE(tab, nullptr);
    // The callback is called directly with a null sender, which it must accept; the event comes
    // from the tab, not from the button.
    tab->rankRewardCallback(nullptr);
    pump();
    // The failure code picks the popup, and 6002, the one shown after a successful claim, must
    // stay away. State 1 is kept so the player can try again.
    EXPECT_EQ(popupsShown(7), 1);
    EXPECT_EQ(popupsShown(6002), 0);
    EXPECT_EQ(tab->getRankRewardState(), 1);
    EXPECT_TRUE(tab->getRankRewardButton()->isVisible());
}

TEST_F(JpEventPlayInfoTabTest, RewardStatesByTheReplyAndTheLook) {
    hold(5, 2, false);
    // Created but not entered, so no request is sent yet and the states below are set by the test
    // alone.
    auto* tab = JpEventSubTabLayerGroupPlayInfo::create(5);
    ASSERT_NE(tab, nullptr);
    const struct {
        int state;
        bool shown, enabled, complete;
    } cases[] = {{0, true, false, false}, {1, true, true, false}, {2, false, false, true}};
    // Shown and enabled are separate: state 0 displays a button that cannot be pressed, 1 makes it
    // usable, and 2 hides it in favour of the complete sprite. The order matters, as the check on
    // 7 below relies on ending with the look of 2.
    for (const auto& c : cases) {
        tab->setRankRewardState(c.state);
        EXPECT_EQ(tab->getRankRewardButton()->isVisible(), c.shown) << c.state;
        EXPECT_EQ(tab->getRankRewardButton()->isEnabled(), c.enabled) << c.state;
        EXPECT_EQ(tab->getRankRewardCompleteSprite()->isVisible(), c.complete) << c.state;
    }
    // Any other value is stored and changes nothing seen.
    tab->setRankRewardState(7);
    EXPECT_EQ(tab->getRankRewardState(), 7);
    EXPECT_TRUE(tab->getRankRewardCompleteSprite()->isVisible());

    // Back to 0 before the reply arrives, so that a wrongly accepted reward type would show up as
    // a changed state.
    tab->setRankRewardState(0);
    Json::Value r = reply("group_info.json");
    r["reward_type"] = "5";
    queue("55_event_info.php", r);
    // This is the first entry, so it is here that the request goes out. The unknown type affects
    // the reward state alone; the three rows of the list are still built.
    enter(tab);
    EXPECT_EQ(tab->getRankRewardState(), 0) << "an unknown reward type leaves the state";
    EXPECT_EQ(tab->getRankRows().size(), 3u);
}

TEST_F(JpEventPlayInfoTabTest, TheEventTurningToItsResultsEnablesTheRewardWithoutARequest) {
    JpEvent* event = hold(5, 2, false);
    Json::Value r = reply("group_info.json");
    // With type "0" on a running event the tab starts in state 0, so the later change to 1 must
    // come from the event notice.
    r["reward_type"] = "0";
    queue("55_event_info.php", r);
    auto* tab = enter(JpEventSubTabLayerGroupPlayInfo::create(5));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getRankRewardState(), 0);
    // Another event's notice, and an addition, change nothing.
    JpEvent* other = hold(4, 3, false);
    JpEventManager::getInstance()->modifyJpEvent(other);
    EXPECT_EQ(tab->getRankRewardState(), 0);

    // One second past the hour brings event 5 beyond its end. Moving the clock alone changes
    // nothing: update() works out the new time state, and modifyJpEvent() then tells the tab.
    engine::Clock::setFixed(kNow + 3601);
    event->update();
    ASSERT_EQ(event->getTimeState(), 3);
    JpEventManager::getInstance()->modifyJpEvent(event);
    EXPECT_EQ(tab->getRankRewardState(), 1);
    EXPECT_TRUE(tab->getRankRewardButton()->isEnabled());
    // Still the one request from entering: the tab derives the claimable state from the event
    // itself.
    EXPECT_EQ(sent("55_event_info.php"), 1);

    // A notice after the reward is taken leaves it taken.
    tab->setRankRewardState(2);
    // The event is still in state 3, the same condition that enabled the button before. Without
    // the guard on state 2, this notice would offer a reward that has already been taken.
    JpEventManager::getInstance()->modifyJpEvent(event);
    EXPECT_EQ(tab->getRankRewardState(), 2);
}

TEST_F(JpEventPlayInfoTabTest, TheRewardInfoButtonOpensTheRewardPage) {
    hold(5, 2, false);
    auto* tab = enter(JpEventSubTabLayerGroupPlayInfo::create(5));
    ASSERT_NE(tab, nullptr);
    // No info reply is queued in this test, so opening the reward page does not rest on list data
    // supplied here.
    tab->rankRewardInfoCallback(nullptr);
    EXPECT_EQ(countOnScene<GCJpEventRewardInfoViewLayer>(), 1);
    EXPECT_EQ(sounds(32), 1);
}

}  // namespace
