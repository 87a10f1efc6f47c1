// The info tab of the dinner, franchise and group windows and the windows' shared body. The tab
// decides once, when built, what the player can do: a notice from the static data, the event's play
// and point-reward sub-tabs, or for a group event before it runs the entry sub-tab alone. What a
// kind says is a row of the table in the .cpp.
#pragma once

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Types.h"
#include "game/ui/jpevent/JpEventLayer.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

namespace jpevent {

enum class InfoTabKind { Dinner, Franchise, Group };

// The body shared by the three info tabs.
class InfoTab : public JpEventTabLayer {
public:
    static constexpr int kSoundSwitch = 24;
    static constexpr int kSoundHelper = 32;

    using JpEventTabLayer::init;

    // Button i of n goes to (window width - 207 - (n - 1 - i) x 331, 834); sub-tab 0 is shown.
    void setTabs(const engine::Vector<engine::MenuItemToggle*>& buttons,
                 const engine::Vector<engine::Layer*>& layers);
    // Detaches the shown sub-tab without clean-up and shows the one at the sender's z-order.
    void menuTabCallback(engine::Ref* sender);

    // Null while the tab shows no notice.
    engine::Layer* getNotice() const { return _notice; }
    // Null unless a group event before its run shows its entry sub-tab alone.
    engine::Layer* getEntryTab() const { return _entryTab; }
    // Null when the tab shows no sub-tabs.
    engine::Menu* getSubTabMenu() const { return _subTabMenu; }
    const engine::Vector<engine::Layer*>& getSubTabLayers() const { return _subTabLayers; }
    engine::MenuItemToggle* getSelectedSubTab() const { return _selectedSubTab; }
    engine::Layer* getCurrentSubTab() const { return _currentSubTab; }
    // Null for a kind without it, or when its frame is missing.
    engine::MenuItemSprite* getHelperButton() const { return _helperButton; }

protected:
    explicit InfoTab(InfoTabKind kind) : _kind(kind) {}
    bool initInfoTab(int eventNo);
    // The help-list button's tap: the buddies who helped this player's dinner.
    void openHelpers();

private:
    void showNotice(const std::string& icon, const std::string& text);

    InfoTabKind _kind;
    engine::Menu* _subTabMenu = nullptr;
    engine::Vector<engine::Layer*> _subTabLayers;
    engine::MenuItemToggle* _selectedSubTab = nullptr;
    engine::Layer* _currentSubTab = nullptr;
    engine::Layer* _notice = nullptr;
    engine::Layer* _entryTab = nullptr;
    engine::MenuItemSprite* _helperButton = nullptr;
};

// Whether a window of the kind hides its rank tab's button for the event.
bool rankTabHidden(InfoTabKind kind, int eventNo, JpEventInfoData* info);

// The body of the three windows: the info tab and the rank tab under "jpevent_tap_0" and
// "jpevent_tap_1", the rank tab's button hidden as the kind says.
template <class Self, class Info, class Rank, InfoTabKind Kind>
class KindWindowOf : public JpEventLayer {
public:
    static Self* create(int eventNo) { return createNode<Self>(eventNo); }
    bool init(int eventNo) override {
        if (!JpEventLayer::init(eventNo)) return false;
        if (!setInfoAndRankTabs(Info::create(eventNo), Rank::create(eventNo))) return false;
        const bool hidden = rankTabHidden(Kind, eventNo, _eventInfo);
        engine::MenuItemToggle* rankButton = dynamic_cast<engine::MenuItemToggle*>(
            _tabMenu->getChildrenCount() > 1 ? _tabMenu->getChildren().at(1) : nullptr);
        if (!rankButton || rankButton->isVisible() == !hidden) return true;
        // Lay the row out again with the kind's own rule.
        engine::Vector<engine::MenuItemToggle*> buttons;
        for (engine::Node* child : _tabMenu->getChildren())
            buttons.pushBack(static_cast<engine::MenuItemToggle*>(child));
        rankButton->setVisible(!hidden);
        const engine::Vector<engine::Layer*> layers = _tabLayers;
        setTabs(buttons, layers);
        return true;
    }
    using JpEventLayer::init;
};

}  // namespace jpevent
