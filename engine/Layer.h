// Scene, Layer (touch and key handlers with per-layer switches) and LayerColor.
#pragma once

#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

// Window-sized root of a node tree. Node::getScene climbs to the topmost parent and returns it
// only if it is a Scene, so one placed under another node is not found.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

// Both input switches start off; a subclass overrides the handlers and turns on the switch it
// needs.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // One-by-one touches at scene-graph priority, routed to the virtual handlers below.
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return _touchEnabled; }
    virtual void setSwallowsTouches(bool swallows);
    virtual bool isSwallowsTouches() const { return _swallowsTouches; }
    // The base returns false, which by the convention of one-by-one listeners leaves the touch
    // unclaimed; a layer that wants the later events of a touch returns true.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Key releases routed to onKeyReleased.
    virtual void setKeyboardEnabled(bool enabled);
    virtual bool isKeyboardEnabled() const { return _keyboardEnabled; }
    virtual void onKeyPressed(EventKeyboard::KeyCode code, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode code, Event* event);

protected:
    Layer();
    bool _touchEnabled = false;
    bool _swallowsTouches = true;
    bool _keyboardEnabled = false;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    // Non-null only while keys are enabled, with one reference held by the layer.
    EventListenerKeyboard* _keyboardListener = nullptr;
};

// Rectangle of one colour. The colour's alpha becomes the node's opacity, so setColor, setOpacity
// and a cascading parent all change what is drawn.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    void changeWidth(float w) { setContentSize(Size(w, _contentSize.height)); }
    void changeHeight(float h) { setContentSize(Size(_contentSize.width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    LayerColor() = default;
};

}  // namespace engine
