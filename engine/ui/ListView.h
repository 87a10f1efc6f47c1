// Scrolling widgets: a clipped view over an inner container dragged by the finger, and the list
// view that stacks its items in it (vertically from the top, or horizontally from the left).
#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// Widget half of the scrolling code: content sits in _inner, and the size and position getters
// read straight through to it. Since _inner starts null and those getters do not check it, they
// may be called only once an inner container has been set.
class ScrollView : public Widget {
public:
    // The values work as bits, BOTH (3) being VERTICAL (1) | HORIZONTAL (2). The extension
    // ScrollView numbers its own Direction differently (HORIZONTAL is 0 there), so a raw integer
    // must not be carried from one enum to the other.
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };

    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction d) { _direction = d; }
    Direction getDirection() const { return _direction; }
    Layout* getInnerContainer() const { return _inner; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _inner->getContentSize(); }
    void setInnerContainerPosition(const Vec2& pos);
    const Vec2& getInnerContainerPosition() const { return _inner->getPosition(); }
    void setBounceEnabled(bool b) { _bounce = b; }
    bool isBounceEnabled() const { return _bounce; }
    void setClippingEnabled(bool c) { _clipping = c; }
    bool isClippingEnabled() const { return _clipping; }
    // Accepted and ignored, as is the inertia switch below: neither leaves any state behind, so no
    // getter or drawing code can depend on them.
    void setScrollBarEnabled(bool) {}
    void setInertiaScrollEnabled(bool) {}

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    bool isScrolling() const { return _scrolling; }

    void setContentSize(const Size& size) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    bool isClippingWidget() const override { return _clipping; }
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) override;

protected:
    void handlePress(Touch* touch);
    void handleMove(Touch* touch);
    void handleRelease();
    void clampInner();
    Layout* _inner = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _bounce = false;
    bool _clipping = true;
    bool _scrolling = false;
    bool _dragging = false;
    Vec2 _pressPoint;
};

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    static ListView* create();
    bool init() override;

    // Does nothing, so the item count stays as it was; items enter through the custom item calls.
    void pushBackDefaultItem() {}
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    // Hands out the list itself, not a copy. A change made through this reference bypasses the
    // insert and remove methods, and this accessor starts no layout.
    Vector<Widget*>& getItems() { return _items; }
    ssize_t getIndex(Widget* item) const;
    void setGravity(Gravity g);
    Gravity getGravity() const { return _gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    void setDirection(Direction d) override;
    // Lays the items out now.
    void doLayout();
    // This call and requestDoLayout both run the layout at once. Nothing is put off or merged, so
    // ten requests in a row lay the items out ten times.
    void forceDoLayout() { doLayout(); }
    void requestDoLayout() { doLayout(); }
    // Holds a single listener: a second call replaces the first, and an empty function clears it.
    void addEventListener(const ccListViewCallback& callback) { _listener = callback; }
    ssize_t getCurSelectedIndex() const { return _curSelectedIndex; }
    // Stores the index as given, without a range check and without calling the listener.
    void setCurSelectedIndex(int index) { _curSelectedIndex = index; }
    int getHighlightedItemCount() const;

    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

protected:
    Vector<Widget*> _items;
    Gravity _gravity = Gravity::CENTER_VERTICAL;
    float _margin = 0;
    // Starts at -1, which is no position in _items, so callers must test for it before using it as
    // an index.
    ssize_t _curSelectedIndex = -1;
    ccListViewCallback _listener;
};

}  // namespace ui
}  // namespace engine
