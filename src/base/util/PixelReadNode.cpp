/*
 * Works in two phases: draw only queues a command, and the colour is stored when that command
 * runs, so getPixelColor gives transparent black until then.
 */
#include "base/util/PixelReadNode.h"

#include "engine/2d/RenderTexture.h"
#include "engine/Renderer.h"

using namespace engine;

PixelReadNode* PixelReadNode::create(const Vec2& point) {
    return createWithInit<PixelReadNode>(point);
}

bool PixelReadNode::init(const Vec2& point) {
    if (!Node::init()) return false;
    readPoint = point;
    return true;
}

void PixelReadNode::draw(Renderer* renderer, const AffineTransform&, uint32_t) {
    // The lambda holds a bare this, so the node must outlive the queued command.
    customCommand = [this] { onDraw(); };
    if (renderer) renderer->addCustomCommand(customCommand);
}

void PixelReadNode::onDraw() {
    pixelColor = RenderTexture::readPixelFromCurrentTarget(static_cast<int>(readPoint.x),
                                                           static_cast<int>(readPoint.y));
}
