/*
 * Covers the window with a transparent layer that claims touches, and puts the requested colour on
 * a child layer. Both ways of setting it up end in initWithColor, and entering and leaving the
 * scene add and remove the layer on the back-key stack.
 */
#include "base/ui/TouchBlockLayer.h"

#include "engine/Director.h"
#include "game/manager/GMKeyBackManager.h"

TouchBlockLayer* TouchBlockLayer::create() {
    return engine::createWithInit<TouchBlockLayer>();
}

bool TouchBlockLayer::init() {
    return initWithColor(engine::Color4B(0, 0, 0, 0));
}

bool TouchBlockLayer::initWithColor(const engine::Color4B& color) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0), win.width, win.height)) return false;

    // The backdrop is added during init, so children a subclass adds later at the same z-order are
    // drawn over it.
    _background = engine::LayerColor::create(color, win.width, win.height);
    if (!_background) return false;
    addChild(_background);

    // Scene-graph priority: children drawn above are offered a touch first; whatever they leave
    // stops here.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void TouchBlockLayer::onEnter() {
    engine::LayerColor::onEnter();
    GMKeyBackManager::getInstance()->addKeyBackLayer(this);
}

void TouchBlockLayer::onExit() {
    // Mirrors onEnter in reverse: off the stack first, then the base class exit.
    GMKeyBackManager::getInstance()->popKeyBackLayer(this);
    engine::LayerColor::onExit();
}

bool TouchBlockLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
void TouchBlockLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void TouchBlockLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void TouchBlockLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}
void TouchBlockLayer::onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {}
