/*
 * Turns touches into panning and zooming of a layer, and keeps registered nodes at a steady size
 * meanwhile. onTouchBegan collects the fingers in `touches`, onTouchMoved pans with one or zooms
 * with two, and both ways end in getPositionInViewRect, which limits the position. Each scale
 * change passes through setScale, which gives the inverse scale to GCZoomDataManager. That
 * registry is a singleton, and it is emptied when the layer leaves the scene, so its nodes and
 * menus must be registered again afterwards.
 */
#include "gamecenter/layerUtil/GCZoomLayer.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Event.h"

PositionNode* PositionNode::create() {
    auto* node = new PositionNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

void GCZoomDataManager::addZoomFixedScale(engine::Node* node) {
    PositionNode* holder = PositionNode::create();
    // The present position is taken as the unzoomed one, so register a node before any zoom has
    // shifted it. The holder takes the node's user object slot, which must then stay free of other
    // uses.
    holder->position = node->getPosition();
    node->setUserObject(holder);
    fixedScaleNodes.pushBack(node);
}

void GCZoomDataManager::clearData() {
    zoomMenus.clear();
    fixedScaleNodes.clear();
}

void GCZoomDataManager::setZoomFixedScale(float s) {
    for (engine::Node* node : fixedScaleNodes) {
        auto* holder = dynamic_cast<PositionNode*>(node->getUserObject());
        if (!holder) continue;
        // Working from the stored position keeps repeated zooms from adding up. At layer scale 2,
        // s is 0.5: a node 40 high registered at y 100 moves to 100 - 0.25 * 40 = 90. If it is
        // anchored at its centre, its bottom edge stays at 80.
        const engine::Vec2 p = holder->position;
        node->setPosition(p.x, p.y - (1 - s) / 2 * node->getContentSize().height);
        node->setScale(s);
    }
}

void GCZoomDataManager::setZooming() {
    for (GCZoomMenu* menu : zoomMenus) menu->setZooming();
}

GCZoomLayer::~GCZoomLayer() {
    forgetTouches();
}

GCZoomLayer* GCZoomLayer::create() {
    auto* layer = new GCZoomLayer();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!layer->initWithColor(engine::Color4B(0, 255, 0, 150), win.width, win.height)) {
        delete layer;
        return nullptr;
    }
    layer->setValue();
    layer->autorelease();
    return layer;
}

void GCZoomLayer::setValue() {
    touches.reserve(15);
    touchListener = engine::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts is kept from the listeners behind this layer.
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener, this);
}

void GCZoomLayer::onExit() {
    forgetTouches();
    GCZoomDataManager::getInstance()->clearData();
    engine::LayerColor::onExit();
}

void GCZoomLayer::setScale(float s) {
    engine::LayerColor::setScale(s);
    // The two scales multiply to 1, which keeps the nodes' size on screen; s must not be 0.
    GCZoomDataManager::getInstance()->setZoomFixedScale(1 / s);
}

void GCZoomLayer::scaleWithCenter(float s, const engine::Vec2& centre) {
    s = std::min(std::max(s, minScale), maxScale);
    // Remembers which layer point lies under the centre, then moves the layer so that point
    // returns there after scaling. For a layer 1000 wide at x 0, scaled about its middle from 1 to
    // 2 around x 250, the point lands at 0, so the layer shifts by 250. The clamp may cut that
    // shift short near an edge.
    const engine::Vec2 p = convertToNodeSpace(centre);
    setScale(s);
    const engine::Vec2 q = convertToWorldSpace(p);
    setPosition(getPositionInViewRect(getPosition() + (centre - q)));
}

engine::Vec2 GCZoomLayer::getPositionInViewRect(engine::Vec2 position) const {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size size = getContentSize();
    // The overhang on each side. With layer and window both 1000 wide, scale 2 gives 500 and x may
    // run from -500 to 500; at scale 1 only 0 is left.
    const float mx = (getScaleX() * size.width - size.width) / 2;
    const float my = (getScaleY() * size.height - size.height) / 2;
    position.x = std::max(std::min(position.x, mx), win.width - (size.width + mx));
    position.y = std::max(std::min(position.y, my), win.height - (size.height + my));
    return position;
}

float GCZoomLayer::convertDistanceFromPointToInch(float distance) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Turns design points into pixels by the mean of both axes. With no view, 7 points count as 7
    // / 160 = 0.04375 inch, just enough to pass kPanSlopInch.
    const float factor = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
    const int dpi = view && view->getDPI() > 0 ? view->getDPI() : 160;
    return distance * factor / static_cast<float>(dpi);
}

bool GCZoomLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    if (std::find(touches.begin(), touches.end(), touch) == touches.end()) {
        // The list holds raw pointers between events, so each entry owns one reference.
        touch->retain();
        touches.push_back(touch);
    }
    // A third finger drops the whole gesture; later moves of the first two are ignored because
    // they are no longer in the list.
    if (touches.size() > 2) {
        forgetTouches();
        return false;
    }
    if (touches.size() == 1) {
        touchStartPoint = convertToNodeSpace(touch->getLocation());
        moved = false;
        pinched = false;
        panning = true;
    } else {
        touchStartPoint =
            (convertToNodeSpace(touches[0]->getLocation()) + convertToNodeSpace(touches[1]->getLocation())) *
            0.5f;
        // Stays false when one finger of a pinch lifts, so the remaining finger does not start to
        // pan.
        panning = false;
    }
    return true;
}

void GCZoomLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return;
    if (std::find(touches.begin(), touches.end(), touch) == touches.end()) return;
    if (touches.size() == 1 && panning) {
        const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
        if (!moved && convertDistanceFromPointToInch(point.distance(touchStartPoint)) < kPanSlopInch) return;
        touchStartPoint = point;
        moved = true;
        // Adds just this event's movement, so the layer does not jump by the distance spent
        // reaching the threshold.
        setPosition(
            getPositionInViewRect(getPosition() + (touch->getLocation() - touch->getPreviousLocation())));
    } else if (touches.size() == 2 && !panning) {
        pinched = true;
        const engine::Vec2 a = touches[0]->getLocation(), b = touches[1]->getLocation();
        const float current = a.distance(b);
        const float previous = touches[0]->getPreviousLocation().distance(touches[1]->getPreviousLocation());
        // Fingers going from 100 to 110 apart at scale 2 ask for 2.2. The test avoids dividing by
        // zero when they were at one point.
        if (previous > 0) scaleWithCenter(getScale() * current / previous, (a + b) * 0.5f);
        GCZoomDataManager::getInstance()->setZooming();
    }
}

void GCZoomLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return;
    dropTouch(touch);
}

void GCZoomLayer::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return;
    dropTouch(touch);
}

void GCZoomLayer::dropTouch(engine::Touch* touch) {
    auto it = std::find(touches.begin(), touches.end(), touch);
    // A touch already let go by forgetTouches is not in the list and must not be released twice.
    if (it != touches.end()) {
        (*it)->release();
        touches.erase(it);
    }
    if (touches.empty()) {
        panning = false;
        moved = false;
        pinched = false;
    }
}

void GCZoomLayer::forgetTouches() {
    for (engine::Touch* t : touches) t->release();
    touches.clear();
}
