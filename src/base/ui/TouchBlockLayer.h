// The base of every full-screen window: while running it swallows every touch its own controls leave,
// and it holds the top of the back-key stack so only the top-most window hears the back key.
#pragma once

#include "engine/Layer.h"

class TouchBlockLayer : public engine::LayerColor {
public:
    TouchBlockLayer() = default;

    // A bare blocking layer with a transparent backdrop; null when init fails.
    static TouchBlockLayer* create();

    // Transparent, window-sized, through the virtual initWithColor.
    bool init() override;
    using engine::LayerColor::initWithColor;
    // The layer itself stays transparent; `color` fills the backdrop, its first child. False only
    // when the colour layer cannot be set up.
    bool initWithColor(const engine::Color4B& color) override;

    void onEnter() override;
    void onExit() override;

    // Began claims every touch; the others do nothing. Subclasses may override any of them.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Does nothing; windows that close on the back key override it.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    engine::LayerColor* getBackground() const { return _background; }

protected:
    // Owned by the child list.
    engine::LayerColor* _background = nullptr;
};
