/*
 * Builds the event window and drives its tabs, countdown and story. The window's init makes the
 * background, the banner and an empty tab menu, and setTabs fills that menu later, so init must
 * come first. Tab buttons carry their index as z-order, and a tap uses it to swap the attached
 * layer. A tick each second lowers the remaining time, and at 0 the banner changes to its end
 * image. Opening a story hides the window until the story's callback shows it again.
 */
#include "game/ui/jpevent/JpEventLayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/util/Countdown.h"
#include "base/util/NodeHelper.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/jpevent/JpEventTabLayer.h"
#include "game/ui/mission/JpEventGroupStoryLayer.h"
#include "game/ui/mission/JpEventStoryLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"

using namespace engine;

namespace {
const char* const kCountdownKey = "JpEventLayer::remainTimeStep";
// The event type that gets the group story. All other types get the common one.
constexpr int kGroupType = 5;
// The first inset is the distance of the rightmost tab's right edge from the window's right edge,
// and the spacing leads from there to the next tab on the left.
constexpr float kTabRightInset = 170;
constexpr float kTabSpacing = 184;
constexpr float kTabTopInset = 20;

// With the anchor at the lower left corner, the rectangle's origin can be used as the position
// unchanged. Null when the frame is missing, and the window then goes without that panel.
Scale9Sprite* panelOver(const char* frame, const Rect& rect) {
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!panel) return nullptr;
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setContentSize(rect.size);
    panel->setPosition(rect.origin);
    return panel;
}
}  // namespace

bool JpEventLayer::init(int eventNo) {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    // The banner, the story icon and the rank rule all read this record, so there is no window
    // without it.
    _eventInfo = jpevent::heldEventInfo(eventNo);
    if (!_eventInfo) return false;
    JpEvent* event = JpEventManager::getInstance()->getJpEvent(eventNo);
    const Size win = Director::getInstance()->getWinSize();
    _windowRect = jpevent::windowRect();
    _contentRect = jpevent::contentRect();
    _eventNo = eventNo;
    // Subtracted before the cast, because a float holds whole numbers exactly only up to 16777216.
    // The result is 0 or less for an event that has ended.
    _remainTime = static_cast<float>(event->getEndTime() - Clock::now());

    if (Sprite* top = Sprite::createWithSpriteFrameName("jpevent_bg_top.png")) {
        // Scaled evenly to the screen width, so its height follows, and hung from the top edge by
        // its anchor.
        top->setScale(win.width / top->getContentSize().width);
        top->setAnchorPoint(Vec2(0.5f, 1));
        top->setPosition(Vec2(win.width / 2, win.height));
        addChild(top);
    }
    if (MenuItemSprite* close = FramePairMenuItem("btn_close.png", "btn_close_p.png",
                                                  [this](Ref* sender) { menuCloseCallback(sender); })) {
        close->setAnchorPoint(Vec2(1, 1));
        close->setPosition(Vec2(win.width - 8, win.height - 8));
        addChild(jpevent::menuAtOrigin(close));
    }
    // The page is added before the content panel, so the content is drawn over it.
    if (Scale9Sprite* page = panelOver("share_listtable9.png", _windowRect)) addChild(page);
    if (Scale9Sprite* content = panelOver("jpevent_table9_y.png", _contentRect)) {
        if (Sprite* line = Sprite::createWithSpriteFrameName("jpevent_line_table.png")) {
            line->setPosition(Vec2(623, _contentRect.size.height / 2));
            content->addChild(line);
        }
        addChild(content);
    }

    const std::string& icon = _eventInfo->getEventIconFullPath();
    const int state = event->getTimeState();
    // The story button needs an icon path and time state 1 or 2. It stands on the upper edge of
    // the content panel.
    if (!icon.empty() && (state == 1 || state == 2)) {
        if (Sprite* iconSprite = Sprite::create(icon)) {
            _storyButton = NamedButton(
                MenuItemSprite::create(iconSprite, nullptr, [this](Ref* sender) { storyCallback(sender); }),
                icon);
            _storyButton->setAnchorPoint(Vec2::ZERO);
            _storyButton->setPosition(
                Vec2(_contentRect.origin.x + 26, _contentRect.origin.y + _contentRect.size.height));
            addChild(jpevent::menuAtOrigin(_storyButton));
        }
    }

    const std::string& bannerPath =
        _remainTime > 0 ? _eventInfo->getStartBannerFullPath() : _eventInfo->getEndBannerFullPath();
    Sprite* bannerSprite = Sprite::create(bannerPath);
    // An empty sprite stands in for an image that cannot be loaded, so the banner item exists and
    // timeOver can still give it a picture.
    if (!bannerSprite) bannerSprite = Sprite::create();
    _banner = MenuItemSprite::create(bannerSprite, nullptr, [this](Ref* sender) { bannerCallback(sender); });
    _banner->setName("jpevent_banner");
    _banner->setPosition(Vec2(342, 405));
    addChild(jpevent::menuAtOrigin(_banner));

    _tabMenu = Menu::create();
    _tabMenu->setPosition(Vec2::ZERO);
    addChild(_tabMenu);

    // An event that is already over starts no countdown, since its end banner was chosen above.
    if (_remainTime > 0) schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdownKey);
    return true;
}

// Pass a copy when laying out the present tabs again: the window's own list is cleared before the
// argument is read. The caller's vectors also keep the buttons and layers alive while they are
// detached.
void JpEventLayer::setTabs(const Vector<MenuItemToggle*>& buttons, const Vector<Layer*>& layers) {
    _tabMenu->removeAllChildren();
    if (_currentTabLayer) _currentTabLayer->removeFromParentAndCleanup(false);
    _tabLayers.clear();
    _selectedTab = nullptr;
    _currentTabLayer = nullptr;

    float x = std::trunc(_windowRect.getMaxX() - kTabRightInset);
    // Goes from right to left, and a hidden button uses up no space. With a right edge of 1900,
    // two visible tabs end at 1730 and 1546. If the second is hidden, the first moves to 1730.
    for (size_t i = buttons.size(); i-- > 0;) {
        MenuItemToggle* button = buttons.at(i);
        button->setAnchorPoint(Vec2(1, 0));
        button->setPosition(Vec2(x, _windowRect.size.height - kTabTopInset));
        if (button->isVisible()) x -= kTabSpacing;
    }
    // Added in their own order with the index as z-order, which menuTabCallback reads back.
    for (size_t i = 0; i < buttons.size(); ++i) _tabMenu->addChild(buttons.at(i), static_cast<int>(i));
    for (Layer* layer : layers) _tabLayers.pushBack(layer);

    if (buttons.empty()) return;
    _selectedTab = buttons.at(0);
    _selectedTab->setSelectedIndex(1);
    if (!_tabLayers.empty()) {
        _currentTabLayer = _tabLayers.at(0);
        addChild(_currentTabLayer);
    }
}

// Checks both layers and makes both buttons before touching the window, so a failure leaves the
// present tabs alone.
bool JpEventLayer::setInfoAndRankTabs(Layer* firstTab, Layer* rankTab) {
    if (!firstTab || !rankTab) return false;
    Vector<MenuItemToggle*> buttons;
    for (const char* name : {"jpevent_tap_0", "jpevent_tap_1"}) {
        MenuItemToggle* button =
            ToggleMenuItem(name, std::string(name) + "_p", [this](Ref* sender) { menuTabCallback(sender); });
        if (!button) return false;
        buttons.pushBack(button);
    }
    // Hidden but not left out, so the rank layer keeps index 1 and the button can be shown later.
    if (!_eventInfo->getIsRank()) buttons.at(1)->setVisible(false);
    Vector<Layer*> layers;
    layers.pushBack(firstTab);
    layers.pushBack(rankTab);
    setTabs(buttons, layers);
    return true;
}

void JpEventLayer::menuTabCallback(Ref* sender) {
    auto* button = dynamic_cast<MenuItemToggle*>(sender);
    if (!button) return;
    // Resetting the old button first keeps a tab selected when it is tapped again.
    if (_selectedTab) _selectedTab->setSelectedIndex(0);
    _selectedTab = button;
    _selectedTab->setSelectedIndex(1);
    // The layer list still holds the detached layer, and without clean-up its schedules survive
    // until it is shown again.
    if (_currentTabLayer) _currentTabLayer->removeFromParentAndCleanup(false);
    const int index = button->getLocalZOrder();
    _currentTabLayer = index >= 0 && index < static_cast<int>(_tabLayers.size())
                           ? _tabLayers.at(static_cast<size_t>(index))
                           : nullptr;
    if (_currentTabLayer) addChild(_currentTabLayer);
    SoundManager::getInstance()->playSoundByNo(kSoundTab, false);
}

void JpEventLayer::menuCloseCallback(Ref*) {
    removeFromParent();
}

// The back key closes the window just as the close button does.
void JpEventLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) removeFromParent();
}

void JpEventLayer::remainTimeStep(float dt) {
    _remainTime = countdownLeft(_remainTime, dt);
    if (_remainTime > 0) return;
    // Stopped before timeOver, so the end is handled only once.
    unschedule(kCountdownKey);
    timeOver();
}

void JpEventLayer::timeOver() {
    if (!_eventInfo) return;
    // When the end image cannot be loaded, the present banner stays.
    if (Sprite* ended = Sprite::create(_eventInfo->getEndBannerFullPath())) _banner->setNormalImage(ended);
}

// Without a comment address the banner is only a picture, and a tap does nothing.
void JpEventLayer::bannerCallback(Ref*) {
    const std::string& url = _eventInfo->getCommentUrl();
    if (url.empty()) return;
    jpevent::addToRunningScene(GCJpEventDescViewLayer::create(url));
}

void JpEventLayer::storyCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kSoundStory, false);
    JpEvent* event = JpEventManager::getInstance()->getJpEvent(_eventNo);
    if (!event) return;
    // The story holds the window until it ends, so its end never reaches a freed window.
    retain();
    // The deleter releases the reference taken above instead of deleting the window. Copies of the
    // callback share this one holder, so the release comes once, when the last copy goes. If no
    // story is made, that is at the end of this method.
    std::shared_ptr<JpEventLayer> hold(this, [](JpEventLayer* w) { w->release(); });
    auto onEnd = [hold](int no) { hold->storyEnded(no); };
    Node* story = nullptr;
    if (event->getType() == kGroupType) {
        story = JpEventGroupStoryLayer::create(_eventNo, onEnd);
    } else {
        story = JpEventStoryLayer::create(_eventNo, onEnd);
    }
    // Hidden only once the story is on the scene. Otherwise nothing would call storyEnded to show
    // the window again.
    if (jpevent::addToRunningScene(story)) setVisible(false);
}

// The callback's number is not needed, because the holder already points to the right window.
void JpEventLayer::storyEnded(int) {
    setVisible(true);
}
