#include "game/mission/LevelMissionTutorialManager.h"

#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Node.h"

using namespace engine;

Sprite* LevelMissionTutorialManager::createFocusArrow(Node* target, Node* parent, int direction) {
    if (!target) return nullptr;
    static const char* const kFrames[] = {"share_tutoarrow_d.png", "share_tutoarrow_u.png",
                                          "share_tutoarrow_r.png", "share_tutoarrow_l.png"};
    // Anchor on the side facing the target, and the unit step towards it.
    static const Vec2 kAnchor[] = {Vec2(0.5f, 0.0f), Vec2(0.5f, 1.0f), Vec2(1.0f, 0.5f), Vec2(0.0f, 0.5f)};
    static const Vec2 kTowards[] = {Vec2(0, -1), Vec2(0, 1), Vec2(1, 0), Vec2(-1, 0)};
    int d = direction >= 0 && direction < 4 ? direction : 0;

    Sprite* arrow = Sprite::createWithSpriteFrameName(kFrames[d]);
    if (!arrow) arrow = Sprite::createOrPlaceholder(kFrames[d]);
    if (!arrow) return nullptr;

    // The target's box in the parent's coordinates.
    Size s = target->getContentSize();
    Vec2 lo = target->convertToWorldSpace(Vec2(0, 0));
    Vec2 hi = target->convertToWorldSpace(Vec2(s.width, s.height));
    if (parent) {
        lo = parent->convertToNodeSpace(lo);
        hi = parent->convertToNodeSpace(hi);
    }
    Vec2 mid((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    const Vec2 edge[] = {Vec2(mid.x, hi.y), Vec2(mid.x, lo.y), Vec2(lo.x, mid.y), Vec2(hi.x, mid.y)};
    arrow->setAnchorPoint(kAnchor[d]);
    arrow->setPosition(edge[d] - kTowards[d] * 50.0f);
    Vec2 bob = kTowards[d] * 20.0f;
    arrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, bob), MoveBy::create(0.5f, Vec2(-bob.x, -bob.y)))));
    return arrow;
}
