// The frame of every event window: title art, close button, panels, the event's banner and story
// button, a countdown to the event's end and the window's tabs. A window adds its tab buttons and
// tab layers through setTabs; tabs switched away stay alive with their state.
#pragma once

#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/MenuItem.h"
#include "engine/Types.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

class JpEventInfoData;

namespace engine {
class Menu;
}  // namespace engine

class JpEventLayer : public TouchBlockLayer {
public:
    static constexpr int kSoundTab = 24;
    static constexpr int kSoundStory = 32;

    // Buttons are placed from the last, 184 apart from the window's right edge less 170; a hidden
    // button takes no place. Tab 0 is shown.
    virtual void setTabs(const engine::Vector<engine::MenuItemToggle*>& buttons,
                         const engine::Vector<engine::Layer*>& layers);
    virtual void remainTimeStep(float dt);
    virtual void timeOver();
    virtual void menuCloseCallback(engine::Ref* sender);
    virtual void menuTabCallback(engine::Ref* sender);
    virtual void bannerCallback(engine::Ref* sender);
    virtual void storyCallback(engine::Ref* sender);
    virtual void storyEnded(int);
    // False when the base fails, or when the manager does not hold the event or it has no info row.
    virtual bool init(int eventNo);
    using TouchBlockLayer::init;

    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    int getEventNo() const { return _eventNo; }
    JpEventInfoData* getEventInfo() const { return _eventInfo; }
    const engine::Rect& getWindowRect() const { return _windowRect; }
    const engine::Rect& getContentRect() const { return _contentRect; }
    engine::Menu* getTabMenu() const { return _tabMenu; }
    const engine::Vector<engine::Layer*>& getTabLayers() const { return _tabLayers; }
    engine::MenuItemToggle* getSelectedTab() const { return _selectedTab; }
    engine::Layer* getCurrentTabLayer() const { return _currentTabLayer; }
    engine::MenuItemSprite* getBanner() const { return _banner; }
    // Null when the window has no story button.
    engine::MenuItemSprite* getStoryButton() const { return _storyButton; }
    float getRemainTime() const { return _remainTime; }

protected:
    // The two tabs of an event window, "jpevent_tap_0" and "jpevent_tap_1": the first tab and the
    // rank tab, whose button is hidden (the tab still made) for an event without ranking. False when
    // a tab is missing.
    bool setInfoAndRankTabs(engine::Layer* firstTab, engine::Layer* rankTab);

    engine::Rect _windowRect;
    engine::Rect _contentRect;
    int _eventNo = 0;
    JpEventInfoData* _eventInfo = nullptr;
    engine::Menu* _tabMenu = nullptr;
    engine::Vector<engine::Layer*> _tabLayers;
    engine::MenuItemToggle* _selectedTab = nullptr;
    engine::Layer* _currentTabLayer = nullptr;
    engine::MenuItemSprite* _banner = nullptr;
    engine::MenuItemSprite* _storyButton = nullptr;
    float _remainTime = 0;
};
