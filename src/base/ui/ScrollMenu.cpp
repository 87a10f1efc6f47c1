/*
 * Builds the menus through one template that creates, fills and autoreleases them, then changes
 * how a finished touch is handled. ScrollMenu compares the start and end points of a touch and
 * turns a drag into a cancel. LongPressMenu runs two timers in turn, a delay and then a repeat,
 * and stops both before passing the end of the touch on. DurationMenu sets a timer on itself that
 * takes it off its parent.
 */
#include "base/ui/ScrollMenu.h"

#include <algorithm>
#include <cstdarg>

#include "engine/2d/MenuItem.h"
#include "engine/Event.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr float kLongPressDelay = 0.4f;
constexpr float kLongPressRepeat = 0.05f;
const char* const kStartKey = "long_press_start";
const char* const kPressKey = "long_press_step";

// Autorelease comes last, so a menu that fails to initialise is still owned here and is deleted by
// hand.
template <typename T>
T* makeMenu(const Vector<MenuItem*>& items, bool swallow) {
    T* menu = new T();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    if (!swallow) menu->setSwallowTouches(false);
    menu->autorelease();
    return menu;
}

// Collects arguments up to the first null, so a caller must end its list with a null pointer or
// the loop reads past it. A null `item` gives an empty vector.
Vector<MenuItem*> gather(MenuItem* item, va_list args) {
    Vector<MenuItem*> items;
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) items.pushBack(i);
    return items;
}
}  // namespace

ScrollMenu* ScrollMenu::createWithArray(const Vector<MenuItem*>& items) {
    return makeMenu<ScrollMenu>(items, false);
}

bool ScrollMenu::onTouchBegan(Touch* touch, Event* event) {
    _startPoint = touch->getLocation();
    return Menu::onTouchBegan(touch, event);
}

void ScrollMenu::onTouchEnded(Touch* touch, Event* event) {
    _endPoint = touch->getLocation();
    const Vec2 delta = _endPoint - _startPoint;
    // Only the two end points count, so a finger that wanders off and comes back is still a tap.
    // From x 100 to 120 the delta is 20, which is not above the slop; ending at 121 cancels the
    // touch.
    if (delta.x > kTapSlop || delta.y > kTapSlop || delta.x < -kTapSlop || delta.y < -kTapSlop) {
        Menu::onTouchCancelled(touch, event);
    } else {
        Menu::onTouchEnded(touch, event);
    }
}

LongPressMenu* LongPressMenu::create() {
    return createWithArray(Vector<MenuItem*>());
}

LongPressMenu* LongPressMenu::create(MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    LongPressMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

LongPressMenu* LongPressMenu::createWithItems(MenuItem* item, va_list args) {
    return createWithArray(gather(item, args));
}

LongPressMenu* LongPressMenu::createWithArray(const Vector<MenuItem*>& items) {
    return makeMenu<LongPressMenu>(items, false);
}

bool LongPressMenu::onTouchBegan(Touch* touch, Event* event) {
    _pressing = false;
    if (!Menu::onTouchBegan(touch, event)) return false;
    schedule([this](float dt) { startStep(dt); }, kLongPressDelay, kStartKey);
    return true;
}

void LongPressMenu::startStep(float) {
    // The delay timer is a repeating one, so it has to be removed here or it would start the long
    // press again every 0.4 s. A hold of one second leaves 0.6 s for steps, about 12 activations.
    unschedule(kStartKey);
    _pressing = true;
    schedule([this](float dt) { pressStep(dt); }, kLongPressRepeat, kPressKey);
}

void LongPressMenu::pressStep(float) {
    // With no item selected the step does nothing, but the timer keeps running until the touch
    // ends.
    if (_selectedItem) _selectedItem->activate();
}

void LongPressMenu::stopSteps() {
    unschedule(kStartKey);
    unschedule(kPressKey);
}

void LongPressMenu::onTouchEnded(Touch* touch, Event* event) {
    stopSteps();
    // In a long press the steps do the activating, so the release is passed on as a cancel and
    // does not activate the item once more. A release before the delay has run out ends as a
    // normal tap.
    if (_pressing) {
        _pressing = false;
        Menu::onTouchCancelled(touch, event);
    } else {
        Menu::onTouchEnded(touch, event);
    }
}

void LongPressMenu::onTouchCancelled(Touch* touch, Event* event) {
    stopSteps();
    _pressing = false;
    Menu::onTouchCancelled(touch, event);
}

DurationMenu* DurationMenu::create(float duration) {
    return createWithArray(duration, Vector<MenuItem*>());
}

DurationMenu* DurationMenu::create(float duration, MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    DurationMenu* menu = createWithItems(duration, item, args);
    va_end(args);
    return menu;
}

DurationMenu* DurationMenu::createWithItems(float duration, MenuItem* item, va_list args) {
    return createWithArray(duration, gather(item, args));
}

DurationMenu* DurationMenu::createWithArray(float duration, const Vector<MenuItem*>& items) {
    DurationMenu* menu = makeMenu<DurationMenu>(items, true);
    if (menu)
        menu->scheduleOnce([menu](float dt) { menu->removeSelf(dt); }, duration, "duration_menu_remove");
    return menu;
}

void DurationMenu::removeSelf(float) {
    removeFromParent();
}

ZoomScrollView* ZoomScrollView::create(Size viewSize, float minScale, float maxScale, Node* container) {
    ZoomScrollView* view = new ZoomScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    float minimum = minScale;
    // Without a container, or with a view side of 0 that would become a divisor, minScale is used
    // as given.
    if (container && viewSize.width > 0 && viewSize.height > 0) {
        const Size c = container->getContentSize();
        const float r = std::max(c.width / viewSize.width, c.height / viewSize.height);
        if (minScale < r) minimum = r;
    }
    view->setMinScale(minimum);
    view->setMaxScale(maxScale);
    view->autorelease();
    return view;
}
