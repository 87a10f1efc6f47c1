/*
 * Drags an inner container behind a fixed viewport, and builds on that a list that sets its items
 * in a column or a row. Items are children of the inner container, so moving it moves them all;
 * clamping holds it where the view stays covered, and a bouncing drag may overshoot until release.
 * Touches that begin on an item arrive through interceptTouchEvent(), which takes the press from
 * the item once the finger has moved far enough. The list lays out again after a change of items,
 * gravity, margin or direction.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {
namespace ui {

namespace {
// A finger that moves more than this (inches) scrolls instead of pressing the item under it.
const float kChildFocusCancelInch = 0.05f;

// Points times the view scale gives pixels, and pixels over dpi gives inches. With no view, or no
// known dpi, it assumes 160: at scale 1 the limit of 0.05 inch is then 8 points.
float toInch(float points) {
    GLView* v = Director::getInstance()->getOpenGLView();
    float scale = v ? v->getScaleX() : 1.0f;
    int dpi = v && v->getDPI() > 0 ? v->getDPI() : 160;
    return points * scale / float(dpi);
}
}  // namespace

// ---- ScrollView ----
ScrollView* ScrollView::create() {
    auto* s = new ScrollView();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    _inner = Layout::create();
    _inner->setAnchorPoint(Vec2(0, 0));
    // Names Node's version so that the container becomes a child of the view itself, whatever an
    // override of addChild does.
    Node::addChild(_inner, 1);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (!_inner) return;
    Size inner = _inner->getContentSize();
    // Only grows the container: an inner size of 100x500 in a view resized to 150x300 becomes
    // 150x500.
    setInnerContainerSize(Size(std::max(inner.width, size.width), std::max(inner.height, size.height)));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // The container is never smaller than the view, which keeps the lower limits in clampInner()
    // at or below 0.
    Size s(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    Size old = _inner->getContentSize();
    _inner->setContentSize(s);
    // Keep the top edge in place, as a list read from the top expects.
    Vec2 p = _inner->getPosition();
    // y goes up from the bottom edge, so extra height has to be taken off y. Growing from 500 to
    // 700 at y -300 gives y -500, and the top edge stays at 200.
    p.y -= s.height - old.height;
    _inner->setPosition(p);
    clampInner();
}

void ScrollView::setInnerContainerPosition(const Vec2& pos) {
    // Stored without clamping; a position out of range stays until something calls clampInner().
    _inner->setPosition(pos);
}

void ScrollView::clampInner() {
    Size in = _inner->getContentSize();
    Vec2 p = _inner->getPosition();
    // For a view 200 high and content 500 high, y runs from -300 (top shown) to 0 (bottom shown).
    float minX = _contentSize.width - in.width, minY = _contentSize.height - in.height;
    p.x = std::max(minX, std::min(0.0f, p.x));
    p.y = std::max(minY, std::min(0.0f, p.y));
    _inner->setPosition(p);
}

void ScrollView::jumpToTop() {
    _inner->setPositionY(_contentSize.height - _inner->getContentSize().height);
}
void ScrollView::jumpToBottom() {
    _inner->setPositionY(0);
}
void ScrollView::jumpToLeft() {
    _inner->setPositionX(0);
}
void ScrollView::jumpToRight() {
    _inner->setPositionX(_contentSize.width - _inner->getContentSize().width);
}

void ScrollView::jumpToPercentVertical(float percent) {
    float range = _inner->getContentSize().height - _contentSize.height;
    // 0 is the top and 100 the bottom: with a range of 300, 25 percent gives -300 + 75 = -225.
    // Values outside 0 to 100 are clamped.
    _inner->setPositionY(-range + range * std::max(0.f, std::min(100.f, percent)) / 100.0f);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    float range = _inner->getContentSize().width - _contentSize.width;
    // 0 is the left end, where x is 0, so the offset counts down from there: with a range of 300,
    // 25 percent gives -75.
    _inner->setPositionX(-range * std::max(0.f, std::min(100.f, percent)) / 100.0f);
}

void ScrollView::handlePress(Touch* touch) {
    _pressPoint = touch->getLocation();
    _dragging = true;
    _scrolling = false;
}

void ScrollView::handleMove(Touch* touch) {
    if (!_dragging) return;
    // The movement since the last touch event, reduced to the axis the view scrolls on.
    Vec2 d = touch->getDelta();
    if (_direction == Direction::VERTICAL) d.x = 0;
    if (_direction == Direction::HORIZONTAL) d.y = 0;
    if (_direction == Direction::NONE) return;
    _scrolling = true;
    _inner->setPosition(_inner->getPosition() + d);
    // With bounce on, the content may pass its limits while dragged; handleRelease() brings it
    // back in one step.
    if (!_bounce) clampInner();
}

void ScrollView::handleRelease() {
    _dragging = false;
    _scrolling = false;
    clampInner();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    bool claimed = Widget::onTouchBegan(touch, event);
    // Only a claimed touch starts a drag, and handleMove() ignores moves without one.
    if (claimed) handlePress(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    handleRelease();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    handleRelease();
}

// Receives touches that began on a widget inside the view. With touch disabled they go to the base
// class and nothing scrolls here.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!_touchEnabled) {
        Widget::interceptTouchEvent(event, sender, touch);
        return;
    }
    switch (event) {
        case TouchEventType::BEGAN:
            handlePress(touch);
            break;
        case TouchEventType::MOVED: {
            // Measured from where the press began and not from the last event, so a slow drag also
            // reaches the limit.
            float moved = (sender->getTouchBeganPosition() - touch->getLocation()).length();
            // Once scrolling has started it goes on even if the finger returns near its start.
            // Clearing the highlight cancels the item's press, and ListView reads that flag to
            // decide whether an item was selected.
            if (_scrolling || toInch(moved) > kChildFocusCancelInch) {
                sender->setHighlighted(false);
                handleMove(touch);
            }
            break;
        }
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleRelease();
            break;
    }
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!_visible || !renderer) return;
    if (!_clipping) {
        Widget::visit(renderer, parentTransform, flags);
        return;
    }
    // The rectangle is in the view's own space, hence the parent transform times its own. The pop
    // after the visit must match this push, or later nodes would be clipped as well.
    renderer->pushClipRect(parentTransform * getNodeToParentTransform(), Rect(Vec2(), _contentSize));
    Widget::visit(renderer, parentTransform, flags);
    renderer->popClip();
}

// ---- ListView ----
ListView* ListView::create() {
    auto* l = new ListView();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::setDirection(Direction d) {
    ScrollView::setDirection(d);
    // Gravity acts across the scroll axis, so a value along it has no meaning after a turn and
    // becomes centred.
    if (d == Direction::VERTICAL && (_gravity == Gravity::TOP || _gravity == Gravity::BOTTOM))
        _gravity = Gravity::CENTER_HORIZONTAL;
    if (d == Direction::HORIZONTAL && (_gravity == Gravity::LEFT || _gravity == Gravity::RIGHT))
        _gravity = Gravity::CENTER_VERTICAL;
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, ssize_t(_items.size()));
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item) return;
    // Out-of-range positions go to the nearest end: in a list of 3, index 99 becomes 3 and -2
    // becomes 0.
    index = std::max<ssize_t>(0, std::min<ssize_t>(index, ssize_t(_items.size())));
    _items.insert(size_t(index), item);
    _inner->addChild(item);
    doLayout();
}

void ListView::removeItem(ssize_t index) {
    Widget* item = getItem(index);
    if (!item) return;
    // Keeps the selection on the same item: with 3 selected, removing 1 makes it 2, and removing 3
    // itself clears it to -1.
    if (_curSelectedIndex == index)
        _curSelectedIndex = -1;
    else if (_curSelectedIndex > index)
        --_curSelectedIndex;
    // Keeps the item alive until it has left both the list and the container.
    item->retain();
    _items.erase(size_t(index));
    _inner->removeChild(item, true);
    item->release();
    doLayout();
}

void ListView::removeLastItem() {
    // An empty list passes -1, for which getItem() returns null, so nothing happens.
    removeItem(ssize_t(_items.size()) - 1);
}

void ListView::removeAllItems() {
    _curSelectedIndex = -1;
    // Children are detached while _items still names them, and the layout runs once at the end
    // instead of once per item.
    for (Widget* w : _items) _inner->removeChild(w, true);
    _items.clear();
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
    return index < 0 || size_t(index) >= _items.size() ? nullptr : _items.at(size_t(index));
}

ssize_t ListView::getIndex(Widget* item) const {
    return item ? ssize_t(_items.getIndex(item)) : -1;
}

void ListView::setGravity(Gravity g) {
    _gravity = g;
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

int ListView::getHighlightedItemCount() const {
    int n = 0;
    for (Widget* w : _items) n += w->isHighlighted() ? 1 : 0;
    return n;
}

void ListView::doLayout() {
    if (!_inner) return;
    // Every direction except HORIZONTAL is laid out as a column.
    bool vertical = _direction != Direction::HORIZONTAL;
    float total = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        Widget* w = _items.at(i);
        // Uses the size as scaled; the absolute value lets an item mirrored by a negative scale
        // still take up positive space.
        Size s(w->getContentSize().width * std::fabs(w->getScaleX()),
               w->getContentSize().height * std::fabs(w->getScaleY()));
        // The margin goes between items only: heights 40, 50 and 60 with margin 10 make 170.
        total += (vertical ? s.height : s.width) + (i > 0 ? _margin : 0);
    }
    Size view = _contentSize;
    Size inner = vertical ? Size(view.width, std::max(total, view.height))
                          : Size(std::max(total, view.width), view.height);
    // Must be read before the container is resized. A list showing its top stays there as items
    // come and go, and a first layout with height 0 counts as being at the top. The exact
    // comparison holds after jumpToTop(), which computes y by the same expression.
    bool wasTop = _inner->getContentSize().height == 0 ||
                  _inner->getPositionY() == _contentSize.height - _inner->getContentSize().height;
    _inner->setContentSize(inner);
    // A column fills downwards from the top: with height 200, margin 10 and items 40 and 50 high,
    // the bottoms are at 160 and 100.
    float cursor = vertical ? inner.height : 0;
    for (Widget* w : _items) {
        Size s(w->getContentSize().width * std::fabs(w->getScaleX()),
               w->getContentSize().height * std::fabs(w->getScaleY()));
        Vec2 ap = w->getAnchorPoint();
        float x0, y0;
        if (vertical) {
            y0 = cursor - s.height;
            cursor = y0 - _margin;
            if (_gravity == Gravity::LEFT)
                x0 = 0;
            else if (_gravity == Gravity::RIGHT)
                x0 = inner.width - s.width;
            else
                x0 = (inner.width - s.width) / 2;
        } else {
            x0 = cursor;
            cursor += s.width + _margin;
            if (_gravity == Gravity::BOTTOM)
                y0 = 0;
            else if (_gravity == Gravity::TOP)
                y0 = inner.height - s.height;
            else
                y0 = (inner.height - s.height) / 2;
        }
        // A node's position is that of its anchor point, so the anchor's share is added to the
        // lower left corner: x0 of 0, width 80 and anchor 0.5 give 40.
        w->setPosition(x0 + ap.x * s.width, y0 + ap.y * s.height);
    }
    if (vertical && wasTop) jumpToTop();
    // Content that shrank may have left the container out of range.
    clampInner();
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // Runs first, so a move that became a scroll has already cleared the sender's highlight by the
    // time the finger lifts.
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (!_touchEnabled || event == TouchEventType::MOVED) return;
    // Climbs from the touched widget to the direct child of the container, so a press on a button
    // inside a row selects the row.
    for (Node* p = sender; p; p = p->getParent()) {
        if (p->getParent() == _inner) {
            _curSelectedIndex = getIndex(dynamic_cast<Widget*>(p));
            break;
        }
    }
    if (sender->isHighlighted() && _listener) {
        // Keeps the list alive if the listener drops the last other reference to it.
        retain();
        _listener(this, event == TouchEventType::BEGAN ? EventType::ON_SELECTED_ITEM_START
                                                       : EventType::ON_SELECTED_ITEM_END);
        release();
    }
}

}  // namespace ui
}  // namespace engine
