/*
 * Sets up the nodes a scene is built from and connects layers to touch and key events. Each create
 * runs the new object's virtual init and gives back an autoreleased pointer, or null after
 * deleting an object whose init failed. Turning on touches or keys binds a listener that leads to
 * the layer's virtual handlers; turning them off, or the layer's end, unbinds it. A coloured layer
 * keeps its colour in the node's colour and opacity fields and fills its content rectangle when
 * drawn.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TouchBinding.h"

namespace engine {

Scene* Scene::create() {
    auto* s = new Scene();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool Scene::init() {
    // The position places the origin corner, while scaling and rotation still work about the
    // centre: an 800 x 600 scene at (0, 0) scaled by 0.5 has that corner at (200, 150).
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::Layer() = default;

Layer::~Layer() {
    unbindTouches(this, _touchListener);
    // The key callbacks hold a bare pointer to this layer, so the listener must leave the
    // dispatcher before the layer is gone.
    if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener);
        _keyboardListener->release();
    }
}

Layer* Layer::create() {
    auto* l = new Layer();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    if (enabled)
        _touchListener = bindTouches(this, _swallowsTouches);
    else
        unbindTouches(this, _touchListener);
}

void Layer::setSwallowsTouches(bool swallows) {
    _swallowsTouches = swallows;
    // Without a listener the stored flag is enough: the next bind passes it on.
    if (_touchListener) _touchListener->setSwallowTouches(swallows);
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::setKeyboardEnabled(bool enabled) {
    if (_keyboardEnabled == enabled) return;
    _keyboardEnabled = enabled;
    if (enabled) {
        _keyboardListener = EventListenerKeyboard::create();
        // The layer's own reference, given back on disabling or in the destructor.
        _keyboardListener->retain();
        _keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode c, Event* e) { onKeyPressed(c, e); };
        _keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode c, Event* e) {
            onKeyReleased(c, e);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener, this);
    } else if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener);
        _keyboardListener->release();
        // Cleared so that the destructor does not release it again.
        _keyboardListener = nullptr;
    }
}

void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

LayerColor* LayerColor::create() {
    auto* l = new LayerColor();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    if (l->initWithColor(color)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    if (l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Qualified on purpose: a plain init() would reach LayerColor::init, which calls back here
    // without end.
    if (!Layer::init()) return false;
    _realColor = _displayedColor = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    // Replaces the window size that Layer::init has just set.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer) return;
    renderer->fillRect(transform, Rect(0, 0, _contentSize.width, _contentSize.height),
                       Color4F(_displayedColor, _displayedOpacity / 255.0f));
}

}  // namespace engine
