// The dinner, franchise and group windows and their info tabs over the sample event rows (2 dinner,
// 4 franchise, 5 group): which tab buttons show, what the info tab holds (a notice, the two sub-tabs,
// or the entry sub-tab alone), the sub-tab row and its switching, and the help-list button.
#include <gtest/gtest.h>

#include <string>

#include "JpEventTabFixture.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/text/Label.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"
#include "game/ui/jpevent/JpEventLayerDinner.h"
#include "game/ui/jpevent/JpEventLayerFranchise.h"
#include "game/ui/jpevent/JpEventLayerGroup.h"
#include "game/ui/jpevent/JpEventPlayInfoTab.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfo.h"
#include "game/ui/jpevent/JpEventSubTabLayerGroupEntryInfo.h"

using namespace engine;

namespace {

// Whether a picture of the file (its path's end) or a text is drawn under the node.
bool showsPicture(Node* node, const std::string& file) {
    // An empty file name would be the end of every path and match the first sprite met, so it
    // counts as not shown, as does a null node.
    if (!node || file.empty()) return false;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        // A sprite without a texture yields an empty path, which is shorter than the wanted name
        // and so fails the size check below.
        const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
        // Only the end of the path is compared, so the folder does not matter: for
        // "a/nofran_4.png" (14 characters) and "nofran_4.png" (12) the comparison starts at index
        // 2. The size check must come first, because the unsigned subtraction would wrap around
        // for a shorter path.
        if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0)
            return true;
    }
    // Depth-first, stopping at the first match. Visibility is not looked at, so a hidden sprite
    // counts as well.
    for (Node* child : node->getChildren())
        if (showsPicture(child, file)) return true;
    return false;
}
// Walks the tree like showsPicture but needs the whole string to be equal, not just its end. A
// null node shows nothing.
bool showsText(Node* node, const std::string& text) {
    if (!node) return false;
    if (auto* label = dynamic_cast<Label*>(node))
        if (label->getString() == text) return true;
    // A balloon is asked for its own text, so the match does not depend on how it draws that text.
    if (auto* balloon = dynamic_cast<TextBalloon*>(node))
        if (balloon->getText() == text) return true;
    for (Node* child : node->getChildren())
        if (showsText(child, text)) return true;
    return false;
}

// What a case expects in the info tab. NoPlay and NoFranchise are notices, told apart by the
// database row their text comes from. EndDinner is the two sub-tabs again, with an end picture and
// text standing in the first one.
enum class Content { NoPlay, NoFranchise, EntryAlone, SubTabs, EndDinner };

// One row of the table below. The fields up to ranking set up the event and the player before the
// window is made; rankButton, content and helper are what the window must then show.
struct WindowCase {
    const char* name;
    int eventNo;
    int state;  // 0 and 1: before the group's run; 2 running; 3 results
    bool isNew;
    bool franchise;
    bool ranking;
    bool rankButton;
    Content content;
    bool helper;
};

// Opens one of the three windows and reaches its info tab. The parameter is read only in the
// TEST_P body, so the helpers also serve tests that have none.
class KindWindows : public JpEventTabFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Holds the group event with its entry period before (state 0) or around (1) the clock.
    static void holdGroup(int state, bool isNew) {
        // The three times put the clock into the wanted state. State 0 has entry at +10 and start
        // at +100; state 1 has entry at -100 and start at +50; state 2 has start at -100 and end
        // at +3600; state 3 has end at -10, with the reward time running on to +3590.
        const long entryStart = state == 0 ? kNow + 10 : kNow - 100;
        const long start = state == 0 ? kNow + 100 : state == 1 ? kNow + 50 : kNow - 100;
        const long end = state == 3 ? kNow - 10 : kNow + 3600;
        // The start is passed again as the last argument, so the entry period runs right up to the
        // event's start with no gap between them.
        JpEventGroup* event = JpEventGroup::create(5, start, end, end + 3600, isNew, entryStart, start);
        ASSERT_NE(event, nullptr);
        // The state is worked out here and checked before the event is handed over. A failed
        // ASSERT leaves only this helper: the event is then not held, create() gives null, and the
        // test stops at its own check of the window.
        event->update();
        ASSERT_EQ(event->getTimeState(), state);
        JpEventManager::getInstance()->addJpEvent(event);
    }
    // Needs the event to be held already, or create() returns null. An event number other than 2,
    // 4 or 5 also leaves null and fails the expectation, but the function still returns, so
    // callers check the result before using it.
    JpEventLayer* open(int eventNo) {
        JpEventLayer* w = nullptr;
        if (eventNo == 2) w = JpEventLayerDinner::create(eventNo);
        if (eventNo == 4) w = JpEventLayerFranchise::create(eventNo);
        if (eventNo == 5) w = JpEventLayerGroup::create(eventNo);
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        TestDriver::step();
        pump();
        return w;
    }
    // The info tab stands first in the tab list. The cast gives null when the first layer is of
    // another type.
    static jpevent::InfoTab* infoOf(JpEventLayer* w) {
        return dynamic_cast<jpevent::InfoTab*>(w->getTabLayers().at(0));
    }
};

TEST_P(KindWindows, TabsAndInfoContent) {
    const WindowCase& c = GetParam();
    // The statement has no condition, so it clears the flag for each event in the table. It has to
    // run before the window is opened, as the rank button is judged on the freshly built window.
    if (!c.ranking) addDataRows("UPDATE t_jpevent_info SET is_rank = 0");
    // Set in both cases, so the content depends on this row and not on whatever id the player held
    // before.
    PlayerUser::getInstance()->setFranchiseId(c.franchise ? "fr-1" : "");
    // The group event is made by its own helper because it carries an entry period, which states 0
    // and 1 are told apart by.
    if (c.eventNo == 5) {
        holdGroup(c.state, c.isNew);
    } else {
        hold(c.eventNo, c.state, c.isNew);
    }
    JpEventLayer* w = open(c.eventNo);
    ASSERT_NE(w, nullptr);

    // Tab buttons: the rank tab's shows or not; the first tab stands rightmost when it is alone.
    ASSERT_EQ(w->getTabMenu()->getChildrenCount(), 2u);
    auto* first = static_cast<MenuItemToggle*>(w->getTabMenu()->getChildren().at(0));
    auto* rank = static_cast<MenuItemToggle*>(w->getTabMenu()->getChildren().at(1));
    EXPECT_EQ(rank->isVisible(), c.rankButton);
    // The right end is 1920 - 170 = 1750. With the rank button shown, the first button moves one
    // width of 184 to the left, to 1566.
    EXPECT_EQ(first->getPositionX(), 1920 - 170 - (c.rankButton ? 184 : 0));
    EXPECT_EQ(w->getCurrentTabLayer(), w->getTabLayers().at(0));

    jpevent::InfoTab* info = infoOf(w);
    ASSERT_NE(info, nullptr);
    DataDB* db = DataDB::getInstance();
    switch (c.content) {
        case Content::NoPlay: {
            JpEventEndNoPlayData* row = db->getJpEventEndNoPlayData(c.eventNo);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(info->getNotice(), nullptr);
            // The expected text is read from the same database row, so a change of wording in the
            // sample data does not break the test.
            EXPECT_TRUE(showsText(info->getNotice(), row->getText()));
            break;
        }
        case Content::NoFranchise: {
            JpEventFranchiseNoFranData* row = db->getJpEventFranchiseNoFranData(c.eventNo);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(info->getNotice(), nullptr);
            EXPECT_TRUE(showsText(info->getNotice(), row->getText()));
            EXPECT_TRUE(showsPicture(info->getNotice(), "nofran_4.png"));
            break;
        }
        case Content::EntryAlone:
            // That no sub-tabs stand beside the entry tab is checked after the switch, where the
            // sub-tab menu must be null and the layer list empty.
            EXPECT_NE(dynamic_cast<JpEventSubTabLayerGroupEntryInfo*>(info->getEntryTab()), nullptr);
            EXPECT_EQ(info->getNotice(), nullptr);
            break;
        case Content::SubTabs:
        // Both contents have the same structure and differ in the first sub-tab alone, so the
        // achievement sub-tab and the parent checks are shared.
        case Content::EndDinner: {
            ASSERT_EQ(info->getSubTabLayers().size(), 2u);
            Layer* play = info->getSubTabLayers().at(0);
            Layer* achieve = info->getSubTabLayers().at(1);
            if (c.content == Content::EndDinner) {
                EXPECT_TRUE(showsPicture(play, "end_dinner_2.png"));
                EXPECT_TRUE(showsText(play, db->getJpEventEndDinnerData(2)->getText()));
            } else if (c.eventNo == 2) {
                EXPECT_NE(dynamic_cast<JpEventSubTabLayerDinnerFoodInfo*>(play), nullptr);
            } else if (c.eventNo == 4) {
                EXPECT_NE(dynamic_cast<JpEventSubTabLayerFranchisePlayInfo*>(play), nullptr);
            } else {
                EXPECT_NE(dynamic_cast<JpEventSubTabLayerGroupPlayInfo*>(play), nullptr);
            }
            // Each event number has its own achievement class; a null from the matching cast means
            // the wrong class was made.
            const bool achieveKind =
                c.eventNo == 2   ? dynamic_cast<JpEventSubTabLayerDinnerAchieveInfo*>(achieve) != nullptr
                : c.eventNo == 4 ? dynamic_cast<JpEventSubTabLayerFranchiseAchieveInfo*>(achieve) != nullptr
                                 : dynamic_cast<JpEventSubTabLayerGroupAchieveInfo*>(achieve) != nullptr;
            EXPECT_TRUE(achieveKind);
            EXPECT_EQ(info->getCurrentSubTab(), play);
            // Only the shown sub-tab is attached. The other is held by the tab's list without a
            // parent until it is switched to.
            EXPECT_EQ(play->getParent(), info);
            EXPECT_EQ(achieve->getParent(), nullptr);
            break;
        }
    }
    // These checks run for each content, so a notice or a lone entry tab must also come without a
    // sub-tab menu, and the helper button must be missing wherever the row says so.
    const bool subTabs = c.content == Content::SubTabs || c.content == Content::EndDinner;
    EXPECT_EQ(info->getSubTabMenu() != nullptr, subTabs);
    EXPECT_EQ(info->getSubTabLayers().empty(), !subTabs);
    EXPECT_EQ(info->getHelperButton() != nullptr, c.helper);
}

// The rows also fix which condition wins. An ended event that is still new shows NoPlay, yet event
// 4 without a franchise shows NoFranchise even then. For the group, being new gives NoPlay already
// while running and hides the rank button too. The last argument names each test after its row, so
// names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, KindWindows,
    ::testing::Values(
        WindowCase{"DinnerRunning", 2, 2, true, false, true, true, Content::SubTabs, true},
        WindowCase{"DinnerEndedPlayed", 2, 3, false, false, true, true, Content::EndDinner, true},
        WindowCase{"DinnerEndedStillNew", 2, 3, true, false, true, true, Content::NoPlay, false},
        WindowCase{"DinnerWithoutRanking", 2, 2, false, false, false, false, Content::SubTabs, true},
        WindowCase{"FranchiseRunning", 4, 2, true, true, true, true, Content::SubTabs, false},
        WindowCase{"FranchiseEndedPlayed", 4, 3, false, true, true, true, Content::SubTabs, false},
        WindowCase{"FranchiseEndedStillNew", 4, 3, true, true, true, true, Content::NoPlay, false},
        WindowCase{"FranchiseWithoutRanking", 4, 2, false, true, false, false, Content::SubTabs, false},
        WindowCase{"NoFranchiseRunning", 4, 2, false, false, true, true, Content::NoFranchise, false},
        WindowCase{"NoFranchiseEndedStillNew", 4, 3, true, false, true, true, Content::NoFranchise, false},
        WindowCase{"GroupBeforeEntry", 5, 0, true, false, true, false, Content::EntryAlone, false},
        WindowCase{"GroupDuringEntry", 5, 1, false, false, true, false, Content::EntryAlone, false},
        WindowCase{"GroupRunningEntered", 5, 2, false, false, true, true, Content::SubTabs, false},
        WindowCase{"GroupRunningStillNew", 5, 2, true, false, true, false, Content::NoPlay, false},
        WindowCase{"GroupEndedStillNew", 5, 3, true, false, true, false, Content::NoPlay, false},
        // The group's rank button does not read the ranking flag.
        WindowCase{"GroupWithoutRanking", 5, 2, false, false, false, true, Content::SubTabs, false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// A separate suite for tests without a parameter, as one suite name cannot serve both TEST_P and
// TEST_F. GetParam() must not be called from these tests, because no value is set for them.
class KindWindowTest : public KindWindows {};

TEST_F(KindWindowTest, SubTabButtonsAndTheHelperButtonStandInOneRow) {
    hold(2, 2, false);
    JpEventLayer* w = open(2);
    ASSERT_NE(w, nullptr);
    jpevent::InfoTab* info = infoOf(w);
    ASSERT_EQ(info->getSubTabMenu()->getChildrenCount(), 2u);
    // The row has an even pitch of 331: 1051 for the helper button, then 1382 and 1713 for the
    // sub-tabs, all at height 834. The tap positions in the tests below rely on these numbers.
    EXPECT_EQ(info->getSubTabMenu()->getChildren().at(0)->getPosition(), Vec2(1382, 834));
    EXPECT_EQ(info->getSubTabMenu()->getChildren().at(1)->getPosition(), Vec2(1713, 834));
    ASSERT_NE(info->getHelperButton(), nullptr);
    EXPECT_EQ(info->getHelperButton()->getPosition(), Vec2(1051, 834));
    EXPECT_EQ(info->getSelectedSubTab(), info->getSubTabMenu()->getChildren().at(0));
    // Index 1 is the selected face of a toggle and 0 the normal one.
    EXPECT_EQ(info->getSelectedSubTab()->getSelectedIndex(), 1u);
}

TEST_F(KindWindowTest, ASwitchDetachesTheSubTabWithoutCleanUpSoItsSchedulesResume) {
    PlayerUser::getInstance()->setFranchiseId("fr-1");
    hold(4, 2, false);
    JpEventLayer* w = open(4);
    ASSERT_NE(w, nullptr);
    jpevent::InfoTab* info = infoOf(w);
    Layer* play = info->getSubTabLayers().at(0);
    Layer* achieve = info->getSubTabLayers().at(1);
    int ticks = 0;
    // A one-second schedule put on the sub-tab from outside. Its count shows whether the sub-tab
    // is running, paused or has lost its schedules.
    play->schedule([&ticks](float) { ++ticks; }, 1.0f, "test_tick");
    TestDriver::advance(1.5f);
    // The count so far is kept as the base for the later comparisons, so the test does not depend
    // on the exact number of ticks.
    const int before = ticks;
    EXPECT_GT(before, 0);

    TestDriver::tap(Vec2(1713, 834));
    pump();
    EXPECT_EQ(info->getCurrentSubTab(), achieve);
    EXPECT_EQ(play->getParent(), nullptr);
    EXPECT_EQ(achieve->getParent(), info);
    EXPECT_EQ(sounds(jpevent::InfoTab::kSoundSwitch), 1);
    auto* toggles = info->getSubTabMenu();
    EXPECT_EQ(static_cast<MenuItemToggle*>(toggles->getChildren().at(0))->getSelectedIndex(), 0u);
    EXPECT_EQ(static_cast<MenuItemToggle*>(toggles->getChildren().at(1))->getSelectedIndex(), 1u);
    // Two seconds would bring more ticks if the detached sub-tab still ran.
    TestDriver::advance(2.0f);
    EXPECT_EQ(ticks, before) << "a detached sub-tab is paused";

    TestDriver::tap(Vec2(1382, 834));
    EXPECT_EQ(info->getCurrentSubTab(), play);
    EXPECT_EQ(sounds(jpevent::InfoTab::kSoundSwitch), 2);
    // Longer than the one-second interval, so a schedule that survived must fire at least once.
    // Had the detachment cleaned the node up, the count would stay at its old value.
    TestDriver::advance(1.5f);
    EXPECT_GT(ticks, before) << "its schedule resumes";
    // The count covers the whole test: one request from the opening, and none from the two
    // switches.
    EXPECT_EQ(sent("54_event_info.php"), 1) << "re-entry sends nothing";
}

TEST_F(KindWindowTest, TheHelperButtonOpensTheHelpedBuddiesWithSound) {
    hold(2, 2, false);
    JpEventLayer* w = open(2);
    ASSERT_NE(w, nullptr);
    TestDriver::tap(Vec2(1051, 834));
    EXPECT_EQ(sounds(jpevent::InfoTab::kSoundHelper), 1);
    EXPECT_EQ(countOnScene<JpEventDinnerHelperLayer>(), 1);
}

TEST_F(KindWindowTest, WithoutTheHelperFrameThereIsNoHelperButton) {
    // The frame has to go before the window is opened, since the row of buttons is built then. The
    // missing button must not cost the tab its two sub-tabs.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("jpevent_btn_helper.png");
    hold(2, 2, false);
    JpEventLayer* w = open(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(infoOf(w)->getHelperButton(), nullptr);
    EXPECT_EQ(infoOf(w)->getSubTabLayers().size(), 2u);
}

TEST_F(KindWindowTest, NoWindowForAnEventNotHeld) {
    EXPECT_EQ(JpEventLayerDinner::create(2), nullptr);
    EXPECT_EQ(JpEventLayerFranchise::create(4), nullptr);
    EXPECT_EQ(JpEventLayerGroup::create(5), nullptr);
    // The group's info tab refuses an event that is not held by itself too, not only through its
    // window.
    EXPECT_EQ(JpEventTabLayerGroupInfo::create(5), nullptr);
}

}  // namespace
