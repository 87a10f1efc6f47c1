/*
 * Moves, glides and zooms a container node inside a fixed window. Touches are tracked in _touches:
 * one finger drags, two pinch, and lifting a finger that has dragged starts a glide that slows
 * down and then settles inside the limits. Immediate moves go through setContentOffset, which
 * places the container and tells the delegate, while timed moves run as an action with a scheduled
 * callback reporting along the way. The limits come from the view size and the container's size,
 * anchor and scale, so they are worked out afresh on each use. Child and content size calls are
 * redirected to the container, which is why the view's own node is reached through explicit
 * Layer:: calls.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {
namespace extension {

namespace {
// Share of the glide step kept from one tick to the next. It applies per tick, not per second.
const float kDecelerationRate = 0.95f;
// The glide ends once its step is this small on both axes.
const float kMinMove = 1.0f;
const float kBounceDuration = 0.15f;
// Marks the container's scroll action so that a new animated move can find and stop the previous
// one.
const int kScrollActionTag = 0x5c011;
}  // namespace

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    // Balances the retain in onTouchBegan for fingers still down when the view goes away.
    for (Touch* t : _touches) t->release();
}

ScrollView* ScrollView::create() {
    return create(Size(200, 200), nullptr);
}

ScrollView* ScrollView::create(Size size, Node* container) {
    auto* s = new ScrollView();
    if (s->initWithViewSize(size, container)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(Size size, Node* container) {
    if (!Layer::init()) return false;
    _container = container;
    // Only a container made here gets the zero anchor; one passed in keeps its own, and the offset
    // limits allow for that.
    if (!_container) {
        _container = Layer::create();
        _container->setIgnoreAnchorPointForPosition(false);
        _container->setAnchorPoint(Vec2(0, 0));
    }
    setViewSize(size);
    setTouchEnabled(true);
    _delegate = nullptr;
    _bounceable = true;
    _clippingToBounds = true;
    _direction = Direction::BOTH;
    _container->setPosition(0, 0);
    _touchLength = 0;
    Layer::addChild(_container, 0, -1);
    // Equal limits pin the zoom at 1, replacing the 0.5 and 1.5 set in the class. Pinching changes
    // nothing until setMinScale or setMaxScale widens the range.
    _minScale = _maxScale = 1.0f;
    return true;
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) {
        _dragging = false;
        _touchMoved = false;
        // Each tracked touch holds one reference, given back here. With the list empty, later move
        // and end events of those fingers are ignored because they are no longer found in it.
        for (Touch* t : _touches) t->release();
        _touches.clear();
    }
}

bool ScrollView::isNodeVisible(Node* node) {
    Vec2 offset = getContentOffset();
    Size size = getViewSize();
    float scale = getZoomScale();
    // The window expressed in container space, so the node's box must be in that space too, as for
    // a direct child of the container. With offset (-100, -40), scale 2 and a 200 x 200 view, the
    // window starts at (50, 20) and measures 100 x 100.
    Rect viewRect(-offset.x / scale, -offset.y / scale, size.width / scale, size.height / scale);
    return viewRect.intersectsRect(node->getBoundingBox());
}

void ScrollView::pause(Ref*) {
    _container->pause();
    // Reaches the container and its direct children only; deeper nodes are not visited by this
    // loop.
    for (Node* c : _container->getChildren()) c->pause();
}

void ScrollView::resume(Ref*) {
    for (Node* c : _container->getChildren()) c->resume();
    _container->resume();
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    // An animated move returns before the clamp below, so the target must already be in range when
    // that matters, as it is from relocateContainer.
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!_bounceable) {
        Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
        offset.x = std::max(lo.x, std::min(hi.x, offset.x));
        offset.y = std::max(lo.y, std::min(hi.y, offset.y));
    }
    _container->setPosition(offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt) {
    // Two moves running together would both write the container's position, so the earlier one is
    // stopped first.
    _container->stopActionByTag(kScrollActionTag);
    auto* seq = Sequence::create(MoveTo::create(dt, offset),
                                 CallFuncN::create([this](Node* n) { stoppedAnimatedScroll(n); }), nullptr);
    seq->setTag(kScrollActionTag);
    _container->runAction(seq);
    _animating = true;
    // The action does the moving; this callback only reports progress to the delegate, until
    // stoppedAnimatedScroll or a new drag removes it.
    schedule([this](float d) { performedAnimatedScroll(d); }, "scrollview.animated");
}

Vec2 ScrollView::getContentOffset() {
    return _container->getPosition();
}

void ScrollView::setZoomScale(float s) {
    // An unchanged scale returns early, so the delegate hears nothing and the offset is left
    // alone.
    if (_container->getScale() == s) return;
    Vec2 oldCenter, newCenter, center;
    // A zero _touchLength means no pinch has been measured since the last single press, so the
    // zoom is centred on the view. Otherwise it is centred on the midpoint between the two
    // fingers.
    if (_touchLength == 0)
        center = Vec2(_viewSize.width * 0.5f, _viewSize.height * 0.5f);
    else
        center = _touchPoint;
    // Remembers which container point lies under the centre, so that it can be put back there
    // after scaling. Take a container at 0 with anchor 0, going from scale 1 to 2 around 100:
    // point 100 lands at 200, the offset becomes -100, and the point shows at 100 again.
    oldCenter = _container->convertToNodeSpace(convertToWorldSpace(center));
    _container->setScale(std::max(_minScale, std::min(_maxScale, s)));
    newCenter = _container->convertToWorldSpace(oldCenter);
    Vec2 offset = center - convertToNodeSpace(newCenter);
    if (_delegate) _delegate->scrollViewDidZoom(this);
    // Runs after the zoom report, so the delegate hears of the zoom while the offset is still
    // uncorrected, then of the scroll. Without bounce this call also clamps the offset.
    setContentOffset(_container->getPosition() + offset);
}

void ScrollView::setZoomScale(float s, bool animated) {
    if (animated)
        setZoomScaleInDuration(s, kBounceDuration);
    else
        setZoomScale(s);
}

float ScrollView::getZoomScale() {
    return _container->getScale();
}

void ScrollView::setZoomScaleInDuration(float s, float dt) {
    // Also keeps dt out of the division below when it is zero.
    if (dt <= 0) {
        setZoomScale(s);
        return;
    }
    // Stepwise on the virtual clock.
    float from = getZoomScale();
    // Shared because the scheduled function object may be copied, and every copy must add to the
    // same running total.
    auto elapsed = std::make_shared<float>(0.0f);
    unschedule("scrollview.zoom");
    schedule(
        [this, from, s, dt, elapsed](float d) {
            *elapsed += d;
            float t = std::min(1.0f, *elapsed / dt);
            // The last step uses s itself, so rounding cannot leave the scale slightly off. Going
            // from 1 to 2 in 0.15 s, the scale is 1.5 after 0.075 s.
            setZoomScale(t >= 1 ? s : from + (s - from) * t);
            if (t >= 1) unschedule("scrollview.zoom");
        },
        "scrollview.zoom");
}

// Lowest offset, where the container's far edge meets the view's far edge. With a view of 200,
// content of 500 and scale 1, anchor 0 gives -300, and anchor 0.5 gives 200 - 250 = -50.
Vec2 ScrollView::minContainerOffset() {
    Vec2 ap = _container->getAnchorPoint();
    const Size& cs = _container->getContentSize();
    float sx = _container->getScaleX(), sy = _container->getScaleY();
    return Vec2(_viewSize.width - (1 - ap.x) * cs.width * sx, _viewSize.height - (1 - ap.y) * cs.height * sy);
}

// Highest offset, where the near edges meet: 0 for anchor 0, or 250 for content of 500 with anchor
// 0.5.
Vec2 ScrollView::maxContainerOffset() {
    Vec2 ap = _container->getAnchorPoint();
    const Size& cs = _container->getContentSize();
    return Vec2(ap.x * cs.width * _container->getScaleX(), ap.y * cs.height * _container->getScaleY());
}

void ScrollView::setViewSize(Size size) {
    _viewSize = size;
    // Must be the Layer version: the override in this class would resize the container instead of
    // the window.
    Layer::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so the current container stays in use.
    if (!container) return;
    removeAllChildrenWithCleanup(true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    // Applied to any container given here, unlike in initWithViewSize. It makes the highest offset
    // 0 on both axes; the container's position is left as it came.
    _container->setAnchorPoint(Vec2(0, 0));
    Layer::addChild(_container, 0, -1);
    setViewSize(_viewSize);
}

void ScrollView::relocateContainer(bool animated) {
    Vec2 old = _container->getPosition();
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    float nx = old.x, ny = old.y;
    // Only axes the view scrolls along are corrected.
    if (_direction == Direction::BOTH || _direction == Direction::HORIZONTAL) {
        // The order decides where content smaller than the view ends up, because lo is then above
        // hi. For content of 150 in a view of 200, lo is 50 and hi is 0: x is limited by hi last
        // and becomes 0 (left), while y is limited by lo last and becomes 50 (top).
        nx = std::max(nx, lo.x);
        nx = std::min(nx, hi.x);
    }
    if (_direction == Direction::BOTH || _direction == Direction::VERTICAL) {
        ny = std::min(ny, hi.y);
        ny = std::max(ny, lo.y);
    }
    // Content already in range causes no move and no delegate call.
    if (ny != old.y || nx != old.x) setContentOffset(Vec2(nx, ny), animated);
}

void ScrollView::updateInset() {
    relocateContainer(false);
}

void ScrollView::stopDeceleration() {
    if (_decelerating) unschedule("scrollview.decelerate");
    _decelerating = false;
}

void ScrollView::deaccelerateScrolling(float) {
    // A finger back on the view takes over from the glide.
    if (_dragging) {
        stopDeceleration();
        return;
    }
    Vec2 pos = _container->getPosition() + _scrollDistance;
    if (!_bounceable) {
        Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
        pos.x = std::max(lo.x, std::min(hi.x, pos.x));
        pos.y = std::max(lo.y, std::min(hi.y, pos.y));
    }
    // The step shrinks by 5% per tick whatever the frame time: 20, 19, 18.05 and so on, dropping
    // below 1 after 59 ticks.
    _scrollDistance = _scrollDistance * kDecelerationRate;
    setContentOffset(pos);
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    Vec2 p = _container->getPosition();
    // Possible only with bounce on, since the position was clamped above otherwise. Leaving the
    // range ends the glide at once, and relocateContainer then animates the content back.
    bool outside = p.x > hi.x || p.x < lo.x || p.y > hi.y || p.y < lo.y;
    if ((std::fabs(_scrollDistance.x) <= kMinMove && std::fabs(_scrollDistance.y) <= kMinMove) || outside) {
        stopDeceleration();
        relocateContainer(true);
    }
}

void ScrollView::performedAnimatedScroll(float) {
    // A new drag reports its own moves through setContentOffset, so the animation's reporting
    // stops.
    if (_dragging) {
        unschedule("scrollview.animated");
        _animating = false;
        return;
    }
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::stoppedAnimatedScroll(Node*) {
    unschedule("scrollview.animated");
    _animating = false;
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

// Turns points into inches so that the slop feels alike across screens. Seven points at view scale
// 1 and 160 dpi, or at scale 2 and 320 dpi, both give 7/160. Without a view, scale 1 and 160 dpi
// are assumed.
float ScrollView::convertDistanceFromPointToInch(float pointDis) {
    GLView* view = Director::getInstance()->getOpenGLView();
    float factor = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
    int dpi = view ? view->getDPI() : 160;
    return pointDis * factor / float(dpi > 0 ? dpi : 160);
}

Rect ScrollView::getViewRect() {
    Vec2 screenPos = convertToWorldSpace(Vec2::ZERO);
    float sx = getScaleX(), sy = getScaleY();
    // Scales multiply up the parent chain; rotation is not taken into account in the size.
    for (Node* p = _parent; p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    // A mirrored view extends to the left of its origin. With x at 300, width 200 and scale -1,
    // the rectangle becomes 100 to 300 with a positive width, as containsPoint needs.
    if (sx < 0) {
        screenPos.x += _viewSize.width * sx;
        sx = -sx;
    }
    if (sy < 0) {
        screenPos.y += _viewSize.height * sy;
        sy = -sy;
    }
    return Rect(screenPos.x, screenPos.y, _viewSize.width * sx, _viewSize.height * sy);
}

bool ScrollView::hasVisibleParents() const {
    for (Node* p = _parent; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !hasVisibleParents()) return false;
    Rect frame = getViewRect();
    // Once a drag has passed the slop, further fingers are refused, so a pinch has to begin before
    // the content starts moving.
    if (_touches.size() > 2 || _touchMoved || !frame.containsPoint(touch->getLocation())) return false;
    if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) {
        // Keeps the touch alive between events. Each path that drops it from the list releases it
        // once.
        touch->retain();
        _touches.push_back(touch);
    }
    if (_touches.size() == 1) {
        _touchPoint = convertTouchToNodeSpace(touch);
        _touchMoved = false;
        _dragging = true;
        // Clears the speed left from an earlier drag, so a press without movement cannot pass it
        // on.
        _scrollDistance = Vec2::ZERO;
        _touchLength = 0;
        stopDeceleration();
    } else if (_touches.size() == 2) {
        Vec2 a = convertTouchToNodeSpace(_touches[0]), b = convertTouchToNodeSpace(_touches[1]);
        _touchPoint = a.getMidpoint(b);
        // Measured in container space, as onTouchMoved does, so that the two lengths can be
        // compared.
        _touchLength = _container->convertTouchToNodeSpace(_touches[0])
                           .distance(_container->convertTouchToNodeSpace(_touches[1]));
        // Hands control from dragging to the pinch branch of onTouchMoved.
        _dragging = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible()) return;
    if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) return;
    if (_touches.size() == 1 && _dragging) {
        Rect frame = getViewRect();
        Vec2 newPoint = convertTouchToNodeSpace(_touches[0]);
        Vec2 moveDistance = newPoint - _touchPoint;
        float dis = 0;
        // The slop is measured along the scrolling axis, so a sideways swipe does not start a
        // vertical view moving.
        if (_direction == Direction::VERTICAL)
            dis = moveDistance.y;
        else if (_direction == Direction::HORIZONTAL)
            dis = moveDistance.x;
        else
            dis = moveDistance.length();
        // Returns without updating _touchPoint, so slow movement adds up from the press until it
        // passes the slop.
        if (!_touchMoved && std::fabs(convertDistanceFromPointToInch(dis)) < moveInch()) return;
        // The event that crosses the slop moves nothing; otherwise the content would jump by the
        // distance gathered so far.
        if (!_touchMoved) moveDistance = Vec2::ZERO;
        _touchPoint = newPoint;
        _touchMoved = true;
        // Outside the window the content stays put, but _touchPoint has already followed the
        // finger, so coming back causes no jump.
        if (frame.containsPoint(touch->getLocation())) {
            if (_direction == Direction::VERTICAL)
                moveDistance.x = 0;
            else if (_direction == Direction::HORIZONTAL)
                moveDistance.y = 0;
            Vec2 pos = _container->getPosition() + moveDistance;
            // The latest step doubles as the starting speed of the glide.
            _scrollDistance = moveDistance;
            setContentOffset(pos);
        }
    } else if (_touches.size() == 2 && !_dragging) {
        float len = _container->convertTouchToNodeSpace(_touches[0])
                        .distance(_container->convertTouchToNodeSpace(_touches[1]));
        // The container distance shrinks as the scale grows, so the result settles. Fingers going
        // from 100 to 150 apart at scale 1 give 1.5; the next event measures 150 / 1.5 = 100 and
        // keeps 1.5.
        if (_touchLength > 0) setZoomScale(getZoomScale() * len / _touchLength);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!isVisible()) return;
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    // Tested before the touch is erased, because the count still has to include this finger.
    // _dragging is cleared further down, so the first glide tick does not take the drag for a live
    // one.
    if (_touches.size() == 1 && _touchMoved) {
        _decelerating = true;
        schedule([this](float dt) { deaccelerateScrolling(dt); }, "scrollview.decelerate");
    }
    (*it)->release();
    _touches.erase(it);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

// Drops the finger as onTouchEnded does but starts no glide.
void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!isVisible()) return;
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it != _touches.end()) {
        (*it)->release();
        _touches.erase(it);
    }
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

void ScrollView::setContentSize(const Size& size) {
    // A size set before the container exists is dropped. A new size moves the limits, so the
    // offset is corrected straight away.
    if (_container) {
        _container->setContentSize(size);
        updateInset();
    }
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : _contentSize;
}

// Children go into the container; the container itself is the view's own child.
void ScrollView::addChild(Node* child) {
    if (child && child != _container && _container)
        _container->addChild(child);
    else
        Layer::addChild(child);
}

void ScrollView::addChild(Node* child, int z) {
    if (child && child != _container && _container)
        _container->addChild(child, z);
    else
        Layer::addChild(child, z);
}

void ScrollView::addChild(Node* child, int z, int tag) {
    if (!child) return;
    if (_container != child) {
        _container->addChild(child, z, tag);
    } else {
        Layer::addChild(child, z, tag);
    }
}

void ScrollView::addChild(Node* child, int z, const std::string& name) {
    if (!child) return;
    if (_container != child)
        _container->addChild(child, z, name);
    else
        Layer::addChild(child, z, name);
}

void ScrollView::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but leaves the container itself attached to the view.
    if (_container) _container->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (_container && child != _container)
        _container->removeChild(child, cleanup);
    else
        Layer::removeChild(child, cleanup);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!_visible || !renderer) return;
    if (!_clippingToBounds) {
        Layer::visit(renderer, parentTransform, flags);
        return;
    }
    AffineTransform t = parentTransform * getNodeToParentTransform();
    // The clip uses _viewSize because getContentSize returns the container's size. The combined
    // transform serves the clip alone; Layer::visit is still given the parent's.
    renderer->pushClipRect(t, Rect(Vec2(), _viewSize));
    Layer::visit(renderer, parentTransform, flags);
    // Must pair with the push above, or the clip would stay on for whatever is drawn next.
    renderer->popClip();
}

}  // namespace extension
}  // namespace engine
