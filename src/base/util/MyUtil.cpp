#include "base/util/MyUtil.h"

#include <cmath>
#include <cstdlib>

#include "base/util/PixelReadNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

int MyUtil::Round(float x) {
    int t = static_cast<int>(x);
    return (x - static_cast<float>(t)) > 0.5f ? t + 1 : t;
}

int MyUtil::RoundUp(float x) {
    int t = static_cast<int>(x);
    return (x - static_cast<float>(t)) > 0.0f ? t + 1 : t;
}

int MyUtil::Rand() {
    long r1 = lrand48();
    long r2 = lrand48();
    long r3 = lrand48();
    unsigned long v = (static_cast<unsigned long>(r1) & 0xfffUL) |
                      ((static_cast<unsigned long>(r2) & 0xfffUL) << 12) |
                      ((static_cast<unsigned long>(r3) & 0x7fUL) << 24);
    return static_cast<int>(v % 2147483647UL);
}

int MyUtil::Rand(int a, int b) {
    double span = static_cast<double>(b) - static_cast<double>(a) + 1.0;
    return a + static_cast<int>(span * (static_cast<double>(Rand()) / 2147483648.0));
}

float MyUtil::getDegree(const engine::Vec2& from, const engine::Vec2& to) {
    double dy = static_cast<double>(to.y) - static_cast<double>(from.y);
    double dx = static_cast<double>(to.x) - static_cast<double>(from.x);
    return static_cast<float>(std::atan2(dy, dx) * 180.0 / M_PI);
}

unsigned char MyUtil::getPixelColorAt(engine::Node* node, const engine::Vec2& worldPoint) {
    using namespace engine;
    if (!node) return 0;
    Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size size = node->getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return 0;

    RenderTexture* target =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return 0;

    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();
    const float rotation = node->getRotation();
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();

    PixelReadNode* reader = PixelReadNode::create(local);

    // The content's lower-left corner on the target's origin: a local point is a target pixel.
    target->begin();
    node->setPosition(Vec2(0, 0));
    node->setAnchorPoint(Vec2(0, 0));
    node->setRotation(0);
    node->setScale(1, 1);
    node->visit(target->getRenderer(), AffineTransform::IDENTITY, 0);
    reader->visit(target->getRenderer(), AffineTransform::IDENTITY, 0);
    target->end();
    target->getRenderer()->flush();

    // Restoring (0, 0) must register as a change so that the transform is rebuilt.
    if (position == Vec2(0, 0)) node->setPosition(Vec2(-1, -1));
    node->setRotation(rotation);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setScale(scaleX, scaleY);
    return reader->getPixelColor().a;
}

void System::Exit() {
    engine::Director::getInstance()->end();
}
