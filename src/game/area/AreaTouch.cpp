// The area's view and touch: zoom and pan that keep the map over the window, and the one-by-one
// listener that turns touches into pans, pinches, drags, taps and long presses.
#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/tilemap/TileMap.h"
#include "game/area/Area.h"
#include "game/character/Guest.h"
#include "game/manager/GameManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/TouchObject.h"

using engine::Node;
using engine::Size;
using engine::Touch;
using engine::Vec2;

namespace {

// Seconds a touch must stay down on an object before longPressStep() reports it.
constexpr float kLongPressTime = 0.5f;
constexpr float kMoveThresholdInch = 7.0f / 160.0f;
// Added to or taken from the scale, not multiplied: from 1.0 the buttons give 1.2 or 0.8 before
// clamping.
constexpr float kZoomStep = 0.2f;
const char* const kLongPressKey = "longPressStep";

// View points times the mean view scale give device pixels, and those divided by the dpi give
// inches: 10 points at scale 2 on 320 dpi are 20 / 320 = 0.0625, past the move threshold. Without
// a view or a dpi the distance comes back unconverted.
float convertDistanceToInch(float distance) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view || view->getDPI() <= 0) return distance;
    return distance * ((view->getScaleX() + view->getScaleY()) / 2) / static_cast<float>(view->getDPI());
}

// Even-odd crossing test, starting with the edge from the last point to the first.
bool isPointInPolygon(int count, const Vec2* points, const Vec2& p) {
    bool inside = false;
    for (int i = 0, prev = count - 1; i < count; prev = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[prev];
        // The first test passes only edges with one end above p and the other not, so b.y - a.y is
        // never zero in the division, and a corner shared by two edges is not counted twice. The
        // second asks whether the crossing lies to the right of p.
        if ((a.y > p.y) != (b.y > p.y) && a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y) > p.x)
            inside = !inside;
    }
    return inside;
}

// Only a fully shown layer takes touches; one that is faded, even partly, lets them through to
// what is behind it. A null layer counts as not shown.
bool opaque(const Node* layer) {
    return layer && layer->getOpacity() == 255;
}

// The guest seated on the chair, when the touch is on it: it hangs on the chair's bone, drawn over
// the chair, so it is asked before the chair itself.
TouchObject* seatedGuestUnder(Node* child, Touch* touch) {
    auto* chair = dynamic_cast<FixedObjectChair*>(child);
    TouchObject* guest = chair ? chair->getGuest() : nullptr;
    return guest && guest->containsTouch(touch) ? guest : nullptr;
}

// The topmost touch object among the layer's children under the touch; with `seated`, a chair's
// seated guest counts as drawn just above its chair.
TouchObject* topmostUnder(Node* layer, Touch* touch, bool seated) {
    if (!layer || !layer->isVisible() || !touch) return nullptr;
    const auto& children = layer->getChildren();
    // Runs from the last child to the first, since later children are drawn on top. The index is
    // unsigned, so it is compared before it is decreased and an empty layer ends the loop at once.
    for (size_t i = children.size(); i-- > 0;) {
        Node* child = children.at(i);
        if (seated) {
            if (TouchObject* guest = seatedGuestUnder(child, touch)) return guest;
        }
        auto* target = dynamic_cast<TouchObject*>(child);
        if (target && target->containsTouch(touch)) return target;
    }
    return nullptr;
}

}  // namespace

void Area::setScale(float scale) {
    Layer::setScale(scale);
    // Read after the new scale is set. Giving it to the children of these layers cancels the zoom
    // for balloons, progress bars and menus. Only children present now are reached.
    const float reverse = getReverseScale();
    for (Node* layer : {balloonLayerInner, balloonLayerOuter, progressLayerInner, progressLayerOuter,
                        menuLayerBack, menuLayerFront}) {
        if (!layer) continue;
        for (Node* child : layer->getChildren()) child->setScale(reverse);
    }
    if (delegate) delegate->areaScaled(this, scale);
}

// Zooms around a world point. It notes which map point lies under the centre, scales, sees where
// that point went and shifts the area back by the difference. The final clamp may still move the
// point when the map's edge would otherwise come inside the window.
void Area::scaleWithCenter(float scale, const Vec2& center) {
    const float s = std::min(maxScale, std::max(minScale, scale));
    const Vec2 local = convertToNodeSpace(center);
    setScale(s);
    const Vec2 moved = convertToWorldSpace(local);
    setPosition(getPositionInViewRect(getPosition() + (center - moved)));
}

// The scaled map reaches mx beyond its unscaled width on either side, as it grows from its middle.
// With width 1000, scale 1.5 and a window of 800, mx is 250, so x stays from 800 - 1250 = -450
// (right edges meet) to 250 (left edges meet). The lower bound is applied last and wins if the two
// cross.
Vec2 Area::getPositionInViewRect(const Vec2& position) const {
    const Size win = engine::Director::getInstance()->getWinSize();
    const Size c = getContentSize();
    const float mx = (getScaleX() * c.width - c.width) / 2;
    const float my = (getScaleY() * c.height - c.height) / 2;
    float x = std::min(position.x, mx);
    x = std::max(x, win.width - (c.width + mx));
    float y = std::min(position.y, my);
    y = std::max(y, win.height - (c.height + my));
    return Vec2(x, y);
}

// Zooms around the middle of the window; scaleWithCenter() keeps the result within minScale and
// maxScale, so a press at the limit leaves the scale as it is.
void Area::menuZoomInCallback(engine::Ref*) {
    const Size win = engine::Director::getInstance()->getWinSize();
    scaleWithCenter(getScale() + kZoomStep, Vec2(win.width / 2, win.height / 2));
}

void Area::menuZoomOutCallback(engine::Ref*) {
    const Size win = engine::Director::getInstance()->getWinSize();
    scaleWithCenter(getScale() - kZoomStep, Vec2(win.width / 2, win.height / 2));
}

// Passes false, so a guest on a chair is not found here, unlike in hitTest().
TouchObject* Area::findTouchedObject(Node* layer, Touch* touch) const {
    return topmostUnder(layer, touch, false);
}

bool Area::isInnerBottomTouched(Touch* touch) const {
    if (!touch || !tileLayer || !tmxMap) return false;
    const Vec2 p = tileLayer->convertToNodeSpace(touch->getLocation());
    const Size ls = tileLayer->getContentSize();
    // Cheap rejection by the layer's rectangle before the polygon test.
    if (p.x < 0 || p.y < 0 || p.x > ls.width || p.y > ls.height) return false;
    const float wi = innerMapSize.width, hi = innerMapSize.height;
    const Size t = tmxMap->getTileSize();
    // The corners of the inner floor's diamond, each moved half a tile outwards from its corner
    // tile: top, right, bottom, left. They must go round in order, or the edges would cross and
    // the test would fail inside.
    const Vec2 corners[4] = {tileLayer->getPositionAt(Vec2(0, 0)) + Vec2(0, t.height / 2),
                             tileLayer->getPositionAt(Vec2(wi - 1, 0)) + Vec2(t.width / 2, 0),
                             tileLayer->getPositionAt(Vec2(wi - 1, hi - 1)) + Vec2(0, -t.height / 2),
                             tileLayer->getPositionAt(Vec2(0, hi - 1)) + Vec2(-t.width / 2, 0)};
    return isPointInPolygon(4, corners, p);
}

// Asks the layers from front to back and keeps the first hit, so the order of the probes is the
// order of precedence. A new layer must be put where it is drawn.
Area::Hit Area::hitTest(Touch* touch) const {
    Hit hit;
    const auto probe = [&](Node* layer, bool when, Hit::Kind kind) {
        if (hit.kind != Hit::None || !when) return;
        // Guests sit on the chairs of the object layer.
        if (TouchObject* t = topmostUnder(layer, touch, layer == objectLayer)) {
            hit.target = t;
            hit.kind = kind;
        }
    };
    // Wall objects, wall tiles and wall edges in front all depend on the outer wall being shown;
    // while it is hidden, touches reach the room behind it.
    const bool outerWall = opaque(outerWallLayer);
    probe(passerbyLayer, opaque(passerbyLayer), Hit::Character);
    probe(outerObjectLayer, opaque(outerObjectLayer), Hit::Object);
    probe(outerBottomLayer, true, Hit::Object);
    probe(outerWallObjectLayer, outerWall && opaque(outerWallObjectLayer), Hit::Object);
    probe(outerWallTileLayer, outerWall, Hit::Object);
    probe(outerWallEdgeLayer, outerWall, Hit::OuterWall);
    // Remembers whether a front layer already answered, so that the change to Character below
    // applies only to hits from the object layer.
    const bool before = hit.kind != Hit::None;
    probe(objectLayer, opaque(objectLayer), Hit::Object);
    // Guests walk among the objects: a hit of touch object type 2 there is a character.
    if (!before && hit.kind == Hit::Object && hit.target->getTouchObjectType() == TouchObject::kCharacter)
        hit.kind = Hit::Character;
    probe(bottomLayer, true, Hit::Object);
    if (hit.kind != Hit::None) return hit;
    // The floor comes before the inner walls: a touch within the diamond is a floor touch even
    // where a wall piece overlaps it. No target is set for it.
    if (isInnerBottomTouched(touch)) {
        hit.kind = Hit::InnerBottom;
        return hit;
    }
    probe(innerWallObjectLayer, opaque(innerWallObjectLayer), Hit::Object);
    probe(innerWallTileLayer, true, Hit::Object);
    probe(innerWallEdgeLayer, true, Hit::InnerWall);
    return hit;
}

bool Area::onTouchBegan(Touch* touch, engine::Event*) {
    if (!touch || !isVisible() || isEffectEntering) return false;
    // A touch already listed is not added twice, so the size of the list is the number of fingers.
    if (std::find(touches.begin(), touches.end(), touch) == touches.end()) touches.push_back(touch);
    // A third finger ends the gesture. With the list empty, later moves of the first two fingers
    // are ignored until a new touch starts.
    if (touches.size() > 2) {
        touches.clear();
        return false;
    }
    if (touches.size() == 1) {
        touchBeganPoint = convertTouchToNodeSpace(touch);
        isTouchMoved = false;
        isPinching = false;
        isSingleTouch = true;
        GameManager::getInstance()->notifyControl(this);
        // While an object is being inserted or edited, a touch on it picks it up and a touch
        // elsewhere can only pan; the long press is not started in either case. The inserted
        // object goes first.
        FixedObject* floating = insertedObject ? insertedObject : editedObject;
        if (floating) {
            if (floating->containsTouch(touch)) {
                touchedObject = floating;
                touchedObjectOffset = floating->getPosition();
            }
        } else {
            startLongPress(touch);
        }
    } else {
        // A second finger turns the gesture into a pinch and lets go of a held object.
        // isSingleTouch stays false until every finger is up, so the one left over after a pinch
        // does not start panning.
        endLongPress();
        touchBeganPoint = (convertTouchToNodeSpace(touches[0]) + convertTouchToNodeSpace(touches[1])) * 0.5f;
        isSingleTouch = false;
        touchedObject = nullptr;
        touchedObjectOffset = Vec2();
    }
    return true;
}

void Area::onTouchMoved(Touch* touch, engine::Event*) {
    if (!touch || !isVisible() || isEffectEntering) return;
    if (std::find(touches.begin(), touches.end(), touch) == touches.end()) return;
    if (touches.size() == 1 && isSingleTouch) {
        const float distance = (convertTouchToNodeSpace(touch) - touchBeganPoint).length();
        // Below the threshold the touch may still become a tap or long press. Once panning has
        // begun the test is skipped, so slow pans stay smooth.
        if (!isTouchMoved && std::fabs(convertDistanceToInch(distance)) < kMoveThresholdInch) return;
        endLongPress();
        if (touchedObject) {
            // The whole shift since the touch began is added to the object's starting position, so
            // snapping to tiles does not build up errors. With a reverse scale of 0.5, 100 points
            // on screen move it 50 on the map.
            const Vec2 shift = (touch->getLocation() - touch->getStartLocation()) * getReverseScale();
            Node* parent = touchedObject->getParent();
            const Vec2 local = touchedObjectOffset + shift;
            const Vec2 dragPoint = parent ? parent->convertToWorldSpace(local) : local;
            const Vec2 tile = findTileCoordByPoint(dragPoint, touchedObject->getFixedType(),
                                                   touchedObject->getObjectSize());
            setObjectTile(touchedObject, tile);
            // Asked after the object has its new tile, since the answer is for that place; the
            // place area is redrawn last to show it.
            touchedObject->setPlaceEnabled(isPlaceObjectEnabled(touchedObject));
            touchedObject->refreshPlaceArea();
        } else {
            touchBeganPoint = convertTouchToNodeSpace(touch);
            isTouchMoved = true;
            setPosition(
                getPositionInViewRect(getPosition() + (touch->getLocation() - touch->getPreviousLocation())));
        }
        GameManager::getInstance()->notifyAreaTouched(false, true, false);
    } else if (touches.size() == 2 && !isSingleTouch) {
        // Keeps the last finger of a pinch from counting as a tap when it lifts.
        isPinching = true;
        const Vec2 l0 = touches[0]->getLocation(), l1 = touches[1]->getLocation();
        const Vec2 p0 = touches[0]->getPreviousLocation(), p1 = touches[1]->getPreviousLocation();
        const float now = (l0 - l1).length(), before = (p0 - p1).length();
        // The scale follows the ratio of finger distances: from 100 to 120 apart at scale 1.0
        // gives 1.2. Fingers that were on one point give no ratio, so that move is skipped.
        if (before > 0) scaleWithCenter(getScale() * now / before, (l0 + l1) * 0.5f);
    }
}

void Area::onTouchEnded(Touch* touch, engine::Event*) {
    if (!touch || !isVisible() || isEffectEntering) return;
    bool tap = false;
    Hit hit;
    auto it = std::find(touches.begin(), touches.end(), touch);
    if (it != touches.end()) {
        // Only the last finger can tap, and only if it neither held an object, panned nor pinched.
        // The hit is taken before the flags below are cleared.
        if (touches.size() == 1) {
            if (touchedObject) {
                touchedObject = nullptr;
                touchedObjectOffset = Vec2();
            } else if (!isTouchMoved && !isPinching) {
                tap = true;
                hit = hitTest(touch);
            }
        }
        touches.erase(it);
    }
    if (touches.empty()) {
        isSingleTouch = false;
        isTouchMoved = false;
        isPinching = false;
        endLongPress();
    }
    // A touch already reported as a long press must not also act as a tap.
    if (!tap || isLongPressed) return;
    if (delegate) {
        switch (hit.kind) {
            case Hit::OuterWall:
                delegate->areaOuterWallTouched(this);
                break;
            case Hit::InnerWall:
                delegate->areaInnerWallTouched(this);
                break;
            case Hit::Character: {
                // The cast gives null for a target of another class, and the delegate gets that
                // null.
                delegate->areaCharacterTouched(this, dynamic_cast<Character*>(hit.target));
                break;
            }
            case Hit::Object:
                delegate->areaObjectTouched(this, dynamic_cast<FixedObject*>(hit.target));
                break;
            case Hit::InnerBottom:
                delegate->areaInnerBottomTouched(this);
                break;
            case Hit::None:
                delegate->areaBackgroundTouched(this);
                break;
        }
    }
    // Sent even without a delegate, but not for an object hit.
    if (hit.kind != Hit::Object) GameManager::getInstance()->notifyAreaTouched(false, false, true);
}

// A cancelled touch also drops the held object, so that a later finger cannot drag it.
void Area::onTouchCancelled(Touch* touch, engine::Event*) {
    if (!touch || !isVisible() || isEffectEntering) return;
    auto it = std::find(touches.begin(), touches.end(), touch);
    if (it != touches.end()) touches.erase(it);
    touchedObject = nullptr;
    touchedObjectOffset = Vec2();
    if (touches.empty()) {
        isSingleTouch = false;
        isTouchMoved = false;
        isPinching = false;
        endLongPress();
    }
}

// Starts the timer from zero for this touch. endLongPress() stops only the timer and leaves
// isLongPressed alone, because onTouchEnded() reads the flag after calling it.
void Area::startLongPress(Touch* touch) {
    longPressTouch = touch;
    isLongPressed = false;
    longPressTime = 0;
    schedule([this](float dt) { longPressStep(dt); }, kLongPressKey);
}

void Area::endLongPress() {
    unschedule(kLongPressKey);
}

void Area::longPressStep(float dt) {
    longPressTime += dt;
    if (longPressTime < kLongPressTime) return;
    // Stopped before the hit test, so one touch fires at most once. With steps of 0.2 seconds it
    // fires on the third, at 0.6.
    unschedule(kLongPressKey);
    if (!longPressTouch) return;
    const Hit hit = hitTest(longPressTouch);
    // Anything but an object leaves isLongPressed false, so lifting the finger there still counts
    // as a tap.
    if (hit.kind != Hit::Object) return;
    isLongPressed = true;
    if (delegate) delegate->areaObjectTouchedLongPressed(this, dynamic_cast<FixedObject*>(hit.target));
    GameManager::getInstance()->notifyAreaTouched(false, false, true);
}

void Area::focusObjectNear(int objectNo, const Vec2& tile) {
    // Finding nothing stores null, which makes a later unfocusObject() do nothing.
    focusedObject = findNearObject(objectNo, tile);
    if (focusedObject) focusedObject->focus();
}

void Area::unfocusObject() {
    if (!focusedObject) return;
    focusedObject->unfocus();
    focusedObject = nullptr;
}
