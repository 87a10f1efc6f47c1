// Menus for scrolling content and timed menus: ScrollMenu lets the touch through to the scroll view
// under it and activates an item only when the finger ends within 20 points of where it began;
// LongPressMenu repeats an item while it is held; DurationMenu removes itself after a set time.
// ZoomScrollView is a scroll view made with zoom limits.
#pragma once

#include "engine/2d/Menu.h"
#include "engine/ui/ScrollView.h"

class ScrollMenu : public engine::Menu {
public:
    // A menu of the items that does not swallow touches; null on failure.
    static ScrollMenu* createWithArray(const engine::Vector<engine::MenuItem*>& items);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Farther than this along either axis between start and end is a drag, not a tap.
    static constexpr float kTapSlop = 20;

private:
    engine::Vec2 _startPoint, _endPoint;
};

class LongPressMenu : public engine::Menu {
public:
    static LongPressMenu* create();
    // Null-terminated; none when the first item is null.
    static LongPressMenu* create(engine::MenuItem* item, ...);
    static LongPressMenu* createWithItems(engine::MenuItem* item, va_list args);
    // A menu of the items that does not swallow touches; null on failure.
    static LongPressMenu* createWithArray(const engine::Vector<engine::MenuItem*>& items);

    // Steps are scheduled only for a touch the menu takes, and stop when it ends or is cancelled.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // 0.4 s after the touch began: the long press starts repeating.
    void startStep(float dt);
    // Every 0.05 s of a long press: the selected item is activated.
    void pressStep(float dt);
    bool isPressing() const { return _pressing; }

private:
    void stopSteps();
    bool _pressing = false;
};

class DurationMenu : public engine::Menu {
public:
    static DurationMenu* create(float duration);
    static DurationMenu* create(float duration, engine::MenuItem* item, ...);
    static DurationMenu* createWithItems(float duration, engine::MenuItem* item, va_list args);
    static DurationMenu* createWithArray(float duration, const engine::Vector<engine::MenuItem*>& items);
    void removeSelf(float dt);
};

class ZoomScrollView : public engine::extension::ScrollView {
public:
    // Minimum zoom: minScale, raised to the container's larger size ratio over the view; maximum zoom:
    // maxScale. Null when the scroll view fails to initialise.
    static ZoomScrollView* create(engine::Size viewSize, float minScale, float maxScale,
                                  engine::Node* container = nullptr);
    bool isMinScale() { return getZoomScale() == getMinScale(); }
};
