// A node that, when drawn, reads one pixel of the current render target: the last step of the
// pixel-exact touch test.
#pragma once

#include <functional>

#include "engine/Node.h"

class PixelReadNode : public engine::Node {
public:
    // A read node for a point in the render target's coordinates.
    static PixelReadNode* create(const engine::Vec2& point);
    using engine::Node::init;
    bool init(const engine::Vec2& point);

    // Queues onDraw after everything drawn before it.
    void draw(engine::Renderer* renderer, const engine::AffineTransform& transform, uint32_t flags) override;
    // Reads the pixel at the read point (truncated to whole pixels) of the current target.
    virtual void onDraw();

    engine::Color4B getPixelColor() const { return pixelColor; }

private:
    std::function<void()> customCommand;
    engine::Vec2 readPoint;
    engine::Color4B pixelColor{0, 0, 0, 0};
};
