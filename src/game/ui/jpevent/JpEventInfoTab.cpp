/*
 * Builds the info tab from one table row per kind. The row's two tests are tried in order, and the
 * first that holds puts up a notice or the entry sub-tab and ends the building. Otherwise two
 * sub-tabs are made, each with a toggle button whose z-order is the index of its layer. A tap
 * looks the layer up by that index, detaches the shown one and attaches the new one, while the
 * layer list keeps the detached ones alive. The test for a group event's early phase also decides
 * whether its rank tab is hidden.
 */
#include "game/ui/jpevent/JpEventInfoTab.h"

#include "base/util/NodeHelper.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"
#include "game/ui/jpevent/JpEventPlayInfoTab.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfo.h"
#include "game/ui/jpevent/JpEventSubTabLayerGroupEntryInfo.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

constexpr float kButtonFromRight = 207;
constexpr float kButtonStep = 331;
constexpr float kButtonY = 914 - 80;
// The time state in which the dinner play is shown and in which NewNotRunning fails.
constexpr int kRunning = 2;

// What a notice test finds: nothing, a notice from a table, or the entry sub-tab alone.
enum class Test { None, NewNotRunning, NoFranchise, New, BeforeRun };

// What one kind needs: its tests in the order they are tried, the first button's image name, and
// the makers of both sub-tabs. The makers are plain function pointers, so they can capture nothing
// and get all they need as arguments.
struct InfoKindRow {
    Test firstTest;
    Test secondTest;
    const char* playButton;
    Layer* (*play)(JpEventTabLayer* tab, int eventNo, int timeState);
    Layer* (*achieve)(int eventNo);
    bool helperButton;
};

// Wraps a class's create so that it returns a plain Layer pointer. A function returning a derived
// pointer would not fit the table's function type.
template <class T>
Layer* makeTab(int eventNo) {
    return T::create(eventNo);
}

// Rows must stand in the order of InfoTabKind, because rowOf uses the enum value as the index. A
// new kind needs its row at the same place.
const InfoKindRow kKinds[] = {
    // Dinner: the play while the dinner runs, else the end-of-dinner notice.
    {Test::NewNotRunning, Test::None, "jpevent_btn_food",
     [](JpEventTabLayer* tab, int eventNo, int state) -> Layer* {
         if (state == kRunning) return JpEventSubTabLayerDinnerFoodInfo::create(eventNo);
         // Outside the running state the first sub-tab is itself a notice. Without a data row it
         // is made from an empty icon path and text.
         JpEventEndDinnerData* row = DataDB::getInstance()->getJpEventEndDinnerData(eventNo);
         return tab->createTabLayerNotice(row ? row->getIconFullPath() : std::string(),
                                          row ? row->getText() : std::string());
     },
     makeTab<JpEventSubTabLayerDinnerAchieveInfo>, true},
    // Franchise
    {Test::NoFranchise, Test::NewNotRunning, "jpevent_btn_franchise",
     [](JpEventTabLayer*, int eventNo, int) -> Layer* {
         return JpEventSubTabLayerFranchisePlayInfo::create(eventNo);
     },
     makeTab<JpEventSubTabLayerFranchiseAchieveInfo>, false},
    // Group
    {Test::BeforeRun, Test::New, "jpevent_btn_group_rank",
     [](JpEventTabLayer*, int eventNo, int) -> Layer* {
         return JpEventSubTabLayerGroupPlayInfo::create(eventNo);
     },
     makeTab<JpEventSubTabLayerGroupAchieveInfo>, false},
};

const InfoKindRow& rowOf(jpevent::InfoTabKind kind) {
    return kKinds[static_cast<int>(kind)];
}

// Tests the event as it is now, so the same test can give another result in a later phase. For a
// new event, NewNotRunning holds in state 1 but not in state 2.
bool holds(Test test, JpEvent* event) {
    switch (test) {
        case Test::NewNotRunning:
            return event->getIsNew() && event->getTimeState() != kRunning;
        case Test::NoFranchise:
            return PlayerUser::getInstance()->getFranchiseId().empty();
        case Test::New:
            return event->getIsNew();
        case Test::BeforeRun:
            return event->getTimeState() == 0 || event->getTimeState() == 1;
        case Test::None:
            // An unused second test never holds, so the loop in initInfoTab passes over it.
            break;
    }
    return false;
}

}  // namespace

namespace jpevent {

// Dinner and franchise go by the info record alone, and a missing record hides the tab. A group
// ignores the record and asks the event itself.
bool rankTabHidden(InfoTabKind kind, int eventNo, JpEventInfoData* info) {
    if (kind != InfoTabKind::Group) return !info || !info->getIsRank();
    JpEvent* event = JpEventManager::getInstance()->getJpEvent(eventNo);
    // These are the two conditions under which initInfoTab gives a group no sub-tabs, so keep both
    // places in step.
    return !event || holds(Test::BeforeRun, event) || event->getIsNew();
}

bool InfoTab::initInfoTab(int eventNo) {
    if (!JpEventTabLayer::init(eventNo)) return false;
    JpEvent* event = JpEventManager::getInstance()->getJpEvent(eventNo);
    const InfoKindRow& row = rowOf(_kind);
    DataDB* db = DataDB::getInstance();

    // The first test that holds wins. A group event in state 1 that is also new gets the entry
    // sub-tab, not the notice.
    for (Test test : {row.firstTest, row.secondTest}) {
        if (!holds(test, event)) continue;
        if (test == Test::BeforeRun) {
            _entryTab = JpEventSubTabLayerGroupEntryInfo::create(eventNo);
            if (_entryTab) addChild(_entryTab);
        } else if (test == Test::NoFranchise) {
            JpEventFranchiseNoFranData* notice = db->getJpEventFranchiseNoFranData(eventNo);
            showNotice(notice ? notice->getIconFullPath() : std::string(),
                       notice ? notice->getText() : std::string());
        } else {
            // New and NewNotRunning both end here and share one notice.
            JpEventEndNoPlayData* notice = db->getJpEventEndNoPlayData(eventNo);
            showNotice(notice ? notice->getIconFullPath() : std::string(),
                       notice ? notice->getText() : std::string());
        }
        // The sub-tab menu and the helper button stay null on this path, which is why setTabs
        // checks the menu before using it.
        return true;
    }

    _subTabMenu = Menu::create();
    _subTabMenu->setPosition(Vec2::ZERO);
    addChild(_subTabMenu);
    Vector<MenuItemToggle*> buttons;
    for (const std::string& name : {std::string(row.playButton), std::string("jpevent_btn_achieve_reward")}) {
        if (MenuItemToggle* button =
                ToggleMenuItem(name, name + "_p", [this](Ref* sender) { menuTabCallback(sender); }))
            buttons.pushBack(button);
    }
    Vector<Layer*> layers;
    for (Layer* layer : {row.play(this, eventNo, event->getTimeState()), row.achieve(eventNo)}) {
        // A sub-tab that cannot be made fails the whole tab, whereas a missing notice above does
        // not.
        if (!layer) return false;
        layers.pushBack(layer);
    }
    setTabs(buttons, layers);

    // The frame is looked up first, so resources without this image simply leave the button out.
    if (row.helperButton && SpriteFrameCache::getInstance()->hasSpriteFrame("jpevent_btn_helper.png")) {
        _helperButton = SpriteMenuItem("jpevent_btn_helper", [this](Ref*) { openHelpers(); });
        if (_helperButton) {
            // It takes the next place left of the sub-tab buttons. With two of them it stands 207
            // + 2 x 331 = 869 from the right edge.
            _helperButton->setPosition(Vec2(
                _windowRect.size.width - kButtonFromRight - kButtonStep * static_cast<float>(buttons.size()),
                kButtonY));
            addChild(menuAtOrigin(_helperButton));
        }
    }
    return true;
}

void InfoTab::showNotice(const std::string& icon, const std::string& text) {
    _notice = createTabLayerNotice(icon, text);
    if (_notice) addChild(_notice);
}

// Can be called again to replace the row. The arguments must not be this tab's own layer list,
// which is cleared before they are read.
void InfoTab::setTabs(const Vector<MenuItemToggle*>& buttons, const Vector<Layer*>& layers) {
    if (!_subTabMenu) return;
    _subTabMenu->removeAllChildren();
    // Detached without clean-up, so a layer that is handed in again keeps its running actions and
    // schedules.
    if (_currentSubTab) _currentSubTab->removeFromParentAndCleanup(false);
    _subTabLayers.clear();
    _selectedSubTab = nullptr;
    _currentSubTab = nullptr;
    const size_t n = buttons.size();
    for (size_t i = 0; i < n; ++i) {
        MenuItemToggle* button = buttons.at(i);
        // With two buttons the first stands 538 from the right edge and the second 207.
        button->setPosition(
            Vec2(_windowRect.size.width - kButtonFromRight - static_cast<float>(n - 1 - i) * kButtonStep,
                 kButtonY));
        // The z-order doubles as the index by which menuTabCallback finds the layer.
        _subTabMenu->addChild(button, static_cast<int>(i));
    }
    for (Layer* layer : layers) _subTabLayers.pushBack(layer);
    if (n == 0) return;
    _selectedSubTab = buttons.at(0);
    _selectedSubTab->setSelectedIndex(1);
    if (!_subTabLayers.empty()) {
        _currentSubTab = _subTabLayers.at(0);
        addChild(_currentSubTab);
    }
}

void InfoTab::menuTabCallback(Ref* sender) {
    auto* button = dynamic_cast<MenuItemToggle*>(sender);
    if (!button) return;
    // The old button is reset before the new one is set. Tapping the selected button again
    // therefore leaves it selected, although the tap itself has toggled it.
    if (_selectedSubTab) _selectedSubTab->setSelectedIndex(0);
    _selectedSubTab = button;
    _selectedSubTab->setSelectedIndex(1);
    if (_currentSubTab) _currentSubTab->removeFromParentAndCleanup(false);
    const int index = button->getLocalZOrder();
    // An index without a layer shows nothing, and the button still becomes the selected one.
    _currentSubTab = index >= 0 && index < static_cast<int>(_subTabLayers.size())
                         ? _subTabLayers.at(static_cast<size_t>(index))
                         : nullptr;
    if (_currentSubTab) addChild(_currentSubTab);
    SoundManager::getInstance()->playSoundByNo(kSoundSwitch, false);
}

// The popup goes onto the running scene, not into this tab.
void InfoTab::openHelpers() {
    SoundManager::getInstance()->playSoundByNo(kSoundHelper, false);
    addToRunningScene(JpEventDinnerHelperLayer::create(_eventNo));
}

}  // namespace jpevent
