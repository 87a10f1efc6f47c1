#include "base/util/MyUtil.h"

#include <cmath>
#include <cstdlib>

#include "base/util/PixelReadNode.h"
#include "engine/2d/RenderTexture.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/armature/Armature.h"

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

namespace {
struct SavedTransform {
    explicit SavedTransform(engine::Node* n)
        : position(n->getPosition()),
          anchor(n->getAnchorPoint()),
          rotation(n->getRotation()),
          scaleX(n->getScaleX()),
          scaleY(n->getScaleY()) {}
    engine::Vec2 position, anchor;
    float rotation, scaleX, scaleY;
};

// Draws `node` with its content's lower-left corner on the origin, into a one-pixel target that
// holds only the pixel at `readPoint` (whole pixels), reads it and restores the node's transform.
// A target of the content's size would cost a large node megabytes per touch test.
unsigned char renderAndRead(engine::Node* node, const engine::Vec2& readPoint, uint32_t visitFlags) {
    using namespace engine;
    const Size size = node->getContentSize();
    if (static_cast<int>(size.width) <= 0 || static_cast<int>(size.height) <= 0) return 0;
    RenderTexture* target = RenderTexture::create(1, 1);
    if (!target) return 0;
    const int px = static_cast<int>(readPoint.x), py = static_cast<int>(readPoint.y);
    const AffineTransform shift = AffineTransform::translation(-px, -py);
    const SavedTransform saved(node);
    PixelReadNode* reader = PixelReadNode::create(Vec2(0, 0));
    if (!reader) return 0;

    target->begin();
    node->setPosition(Vec2(0, 0));
    node->setAnchorPoint(Vec2(0, 0));
    node->setRotation(0);
    node->setScale(1, 1);
    node->visit(target->getRenderer(), shift, visitFlags);
    // Queued after all of the node's drawing.
    reader->visit(target->getRenderer(), AffineTransform::IDENTITY, 0);
    target->end();
    target->getRenderer()->flush();

    // Restoring (0, 0) must register as a change so that the transform is rebuilt.
    if (saved.position == Vec2(0, 0)) node->setPosition(Vec2(-1, -1));
    node->setRotation(saved.rotation);
    node->setPosition(saved.position);
    node->setAnchorPoint(saved.anchor);
    node->setScale(saved.scaleX, saved.scaleY);
    return reader->getPixelColor().a;
}

constexpr uint32_t kTransformDirty = 1;
}  // namespace

unsigned char MyUtil::getPixelColorAt(engine::Node* node, const engine::Vec2& worldPoint) {
    using namespace engine;
    if (!node) return 0;
    Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size size = node->getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return 0;
    return renderAndRead(node, local, 0);
}

unsigned char MyUtil::getPixelColorAtArmature(engine::Armature* armature, const engine::Vec2& worldPoint) {
    using namespace engine;
    if (!armature) return 0;
    // The point in the armature's own space, where its drawing starts at minus the offset.
    Vec2 local = armature->getArmatureToWorldTransform().inverse().apply(worldPoint);
    const Vec2 offset = armature->getOffsetPoints();
    const Size size = armature->getContentSize();
    if (!Rect(-offset.x, -offset.y, size.width, size.height).containsPoint(local)) return 0;
    return renderAndRead(armature, local + offset, kTransformDirty);
}

void System::Exit() {
    engine::Director::getInstance()->end();
}
