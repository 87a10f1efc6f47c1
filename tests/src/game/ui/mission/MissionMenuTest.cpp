// The main screen's mission lists: the rows follow the managers' notices in the menus' order, are
// matched by kind and key, show the overflow arrows and activate their item on a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionTestSupport.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/ui/mission/MissionMenu.h"
#include "game/ui/mission/MissionMenuDaily.h"

using namespace engine;

namespace {

// Exposes the selection listener.
class ProbeMenu : public MissionMenu {
public:
    // The first callback serves level rows, the second event rows. The using line below makes the
    // list's selection handler callable from tests.
    static ProbeMenu* create(const ccMenuCallback& level, const ccMenuCallback& event) {
        return createWithInit<ProbeMenu>(level, event);
    }
    using MissionMenuList::selectedItemEvent;
};

class MissionMenuTest : public MissionUiTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, as the scene used below comes from it.
        MissionUiTest::SetUp();
        // Both menus are created before a test adds missions, so the rows they show come from the
        // managers' notices. The callbacks record the tapped item's tag, which is the key of its
        // row.
        menu = ProbeMenu::create([this](Ref* s) { levelTaps.push_back(static_cast<Node*>(s)->getTag()); },
                                 [this](Ref* s) { eventTaps.push_back(static_cast<Node*>(s)->getTag()); });
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu);
        daily = MissionMenuDaily::create(
            [this](Ref* s) { jpTaps.push_back(static_cast<Node*>(s)->getTag()); },
            [this](Ref* s) { dailyTaps.push_back(static_cast<Node*>(s)->getTag()); });
        ASSERT_NE(daily, nullptr);
        scene->addChild(daily);
    }
    // Writes the rows from top to bottom as kind:tag, where kind 1 is level, 2 event, 3 daily and
    // 4 the numbered events keyed by their event number.
    static std::vector<std::string> rows(MissionMenuList* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->rowCount(); ++i) {
            MissionItem* item = list->itemAt(i);
            out.push_back(std::to_string(item->getType()) + ":" + std::to_string(item->getTag()));
        }
        return out;
    }
    // The default state 1 is a running mission; tests pass another state when the picture or the
    // arrow depends on it.
    static void event(int no, int state = 1) {
        addOrFree(EventMissionManager::getInstance(), EventMission::create(no, state, 0, 0, 0, "", ""));
    }
    static void level(int no, int state = 1) {
        addOrFree(LevelMissionManager::getInstance(), LevelMission::create(no, state, 0, 0));
    }
    // The scene keeps these menus alive, so the pointers must not be used once a menu was removed
    // from it.
    ProbeMenu* menu = nullptr;
    MissionMenuDaily* daily = nullptr;
    std::vector<int> levelTaps, eventTaps, jpTaps, dailyTaps;
};

TEST_F(MissionMenuTest, EventsGoOnTopAndLevelQuestsAtTheEnd) {
    event(900);
    level(110005);
    event(901);
    // Event 900 comes first, the level quest goes below it, and event 901 is put above both, so
    // the newest event leads.
    EXPECT_EQ(rows(menu), (std::vector<std::string>{"2:901", "2:900", "1:110005"}));
    addOrFree(JpEventMissionManager::getInstance(), JpEventMission::create(3, 401, 1, 0, 0, 0));
    addOrFree(DailyMissionManager::getInstance(), DailyMission::create(310001, 1, 0, 0));
    addOrFree(JpEventMissionManager::getInstance(), JpEventMission::create(4, 402, 1, 0, 0, 0));
    // Tags 4 and 3 are the first argument of create, not the quest numbers 402 and 401. A later
    // event again goes on top, and the daily quest stays at the end.
    EXPECT_EQ(rows(daily), (std::vector<std::string>{"4:4", "4:3", "3:310001"})) << "keyed by event number";
    EXPECT_EQ(menu->getPosition(), Vec2::ZERO);
    EXPECT_EQ(menu->getListView()->getPosition(), Vec2(8, 239));
    EXPECT_EQ(daily->getListView()->getPosition(), Vec2(168, 239));
    // The list is 1080 - 566 = 514 high, the space that decides when the overflow arrows appear.
    EXPECT_EQ(menu->getListView()->getContentSize(), Size(182, 1080 - 566));
}

TEST_F(MissionMenuTest, TheDailyRowIsReplaced) {
    DailyMissionManager* manager = DailyMissionManager::getInstance();
    addOrFree(manager, DailyMission::create(310001, 1, 0, 0));
    // The removal takes the row out without a frame being drawn, so the new daily quest starts
    // from an empty list.
    manager->removeMission(manager->getMissions().front());
    EXPECT_TRUE(rows(daily).empty());
    addOrFree(manager, DailyMission::create(310002, 1, 0, 0));
    EXPECT_EQ(rows(daily), (std::vector<std::string>{"3:310002"}));
}

TEST_F(MissionMenuTest, AChangeToStateTwoPointsTheTutorialArrowAndATapRemovesIt) {
    level(110001, 1);
    MissionItem* item = menu->findItem(1, 110001);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasFocus());
    LevelMissionManager* manager = LevelMissionManager::getInstance();
    Mission* quest = manager->getMission(110001);
    // The state is written to the manager's own record, then modifyMission tells the menus about
    // it, and the row already shown takes the new state over.
    quest->setState(2);
    manager->modifyMission(quest);
    EXPECT_TRUE(item->hasFocus());
    EXPECT_EQ(item->getState(), 2);
    // A tap ends the list's selection on the row.
    ui::ListView* list = menu->getListView();
    // Sets up what a touch leaves behind: an index and a highlighted row. The handler does nothing
    // without the highlight.
    list->setCurSelectedIndex(0);
    list->getItem(0)->setHighlighted(true);
    menu->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_FALSE(item->hasFocus());
    EXPECT_EQ(levelTaps, (std::vector<int>{110001}));
}

TEST_F(MissionMenuTest, SixRowsOverflowTheListAndFourDoNot) {
    for (int no = 1; no <= 6; ++no) level(no);
    // Rows need one step of layout before the list knows that six of them exceed its height.
    TestDriver::step();
    EXPECT_TRUE(menu->getUpIndicator()->isVisible());
    EXPECT_TRUE(menu->getDownIndicator()->isVisible());
    // Taking out two rows hides both arrows at once, with no step in between.
    LevelMissionManager::getInstance()->removeMissionByNo(1);
    LevelMissionManager::getInstance()->removeMissionByNo(2);
    EXPECT_EQ(menu->rowCount(), 4);
    EXPECT_FALSE(menu->getUpIndicator()->isVisible());
    EXPECT_FALSE(menu->getDownIndicator()->isVisible());
}

TEST_F(MissionMenuTest, ActiveItemActivatesOnlyAnExistingLevelRow) {
    level(110002);
    // A number without a row is ignored, so callers may ask for a quest that is not listed.
    menu->activeItem(424242);
    EXPECT_TRUE(levelTaps.empty());
    menu->activeItem(110002);
    EXPECT_EQ(levelTaps, (std::vector<int>{110002}));
}

TEST_F(MissionMenuTest, OnlyTheEndOfASelectionWithOneHighlightedRowActivates) {
    level(110002);
    ui::ListView* list = menu->getListView();
    // An index alone is not enough: the first event has index 0 but no highlighted row and must
    // not reach the callback.
    list->setCurSelectedIndex(0);
    menu->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_TRUE(levelTaps.empty()) << "no row highlighted";
    list->getItem(0)->setHighlighted(true);
    // With the row highlighted the start of a selection still does nothing; the end that follows
    // gives exactly one tap.
    menu->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_START);
    EXPECT_TRUE(levelTaps.empty()) << "a selection that starts";
    menu->selectedItemEvent(list, ui::ListView::EventType::ON_SELECTED_ITEM_END);
    EXPECT_EQ(levelTaps, (std::vector<int>{110002}));
}

// Numbers are unique within a kind, not across kinds, so a row has to be looked up by kind and
// number together.
TEST_F(MissionMenuTest, ALevelQuestAndAnEventOfTheSameNumberKeepTheirOwnRows) {
    level(7);
    event(7);
    // A search by number alone could remove the level row here.
    EventMissionManager::getInstance()->removeMissionByNo(7);
    EXPECT_EQ(rows(menu), (std::vector<std::string>{"1:7"}));
    // The new event goes on top and moves the level row from index 0 to 1. The rate 55 must still
    // land on the level row and leave the event's rate at 0.
    event(8);
    Mission* quest = LevelMissionManager::getInstance()->getMission(7);
    quest->setRateNo(55);
    LevelMissionManager::getInstance()->modifyMission(quest);
    EXPECT_EQ(menu->findItem(1, 7)->getRateNo(), 55);
    EXPECT_EQ(menu->findItem(2, 8)->getRateNo(), 0);
}

TEST_F(MissionMenuTest, TheMenuManagerHighlightsALevelRow) {
    level(110003);
    LevelMissionMenuManager::getInstance()->setFocus(110003, true);
    EXPECT_TRUE(menu->findItem(1, 110003)->hasFocus());
    LevelMissionMenuManager::getInstance()->setFocus(110003, false);
    EXPECT_FALSE(menu->findItem(1, 110003)->hasFocus());
    // Focusing a quest that has no row must pass without effect, which is why no check follows.
    LevelMissionMenuManager::getInstance()->setFocus(424242, true);
}

TEST_F(MissionMenuTest, ADestroyedMenuHearsNothing) {
    menu->removeFromParent();
    daily->removeFromParent();
    // The step lets the removed menus be destroyed. They have to leave the managers' observer
    // lists by then, otherwise the notices sent below would reach freed objects.
    TestDriver::step();
    level(110001);
    event(900);
    addOrFree(DailyMissionManager::getInstance(), DailyMission::create(310001, 1, 0, 0));
    addOrFree(JpEventMissionManager::getInstance(), JpEventMission::create(3, 401, 1, 0, 0, 0));
    LevelMissionMenuManager::getInstance()->setFocus(110001, true);
    // The manager still stores the quest when no menu is listening.
    EXPECT_EQ(LevelMissionManager::getInstance()->getMissions().size(), 1u);
}

TEST_F(MissionMenuTest, AScreenshotOfBothMenus) {
    event(900, 0);
    level(110001, 1);
    level(110002, 2);
    Mission* quest = LevelMissionManager::getInstance()->getMission(110002);
    // One reward in state 2 gives the row its new mark, and the daily rate 503 below shows as
    // "3/5", so the picture holds several overlays.
    quest->setRewardEnableNum(1);
    LevelMissionManager::getInstance()->modifyMission(quest);
    addOrFree(DailyMissionManager::getInstance(), DailyMission::create(310001, 1, 503, 0));
    TestDriver::advance(1.0f);
    screenshot("mission_menus");
    // The casts give both pointers the same type, which the braced list needs before the loop can
    // run over it.
    for (MissionMenuList* list :
         {static_cast<MissionMenuList*>(menu), static_cast<MissionMenuList*>(daily)}) {
        for (int i = 0; i < list->rowCount(); ++i) {
            MissionItem* item = list->itemAt(i);
            const Vec2 centre = centreOf(item);
            // Compares the finished screen with the item drawn by itself at the same point: a
            // difference means that something else covers the icon or that it was clipped away.
            EXPECT_EQ(TestDriver::pixelAt(centre), TestDriver::nodePixelAt(item, centre))
                << "row " << i << " shows its icon";
        }
    }
    // The lists stand at x 8 and x 168, 182 wide: the icons' centres at 99 and 259.
    EXPECT_NEAR(centreOf(menu->itemAt(0)).x, 99, 1);
    EXPECT_NEAR(centreOf(daily->itemAt(0)).x, 259, 1);
}

}  // namespace
