/*
 * Turns a style into a mark sprite and uses the style's tag as the only record of whether a node
 * carries it, so showing twice adds nothing and no other child of that node may use the tag.
 */
#include "game/ui/main/NewMark.h"

#include "engine/2d/Sprite.h"
#include "engine/Log.h"

using namespace engine;

const NewMark::Style NewMark::kButton{"newmark_btn.png", 100, 100, Vec2(1, 1), Vec2(4, 4)};
const NewMark::Style NewMark::kFranchise{"share_mark_new.png", 1000, 1000, Vec2(1, 1), Vec2(16, 16)};

Sprite* NewMark::createMark(const Style& style, const Size& hostSize) {
    Sprite* mark = Sprite::createWithSpriteFrameName(style.frame);
    GAME_ASSERT(mark, "new mark frame missing");
    if (!mark) return nullptr;
    mark->setAnchorPoint(style.anchor);
    // A 200 by 80 host with kButton puts the mark's anchor at (204, 84), just outside the corner.
    mark->setPosition(Vec2(hostSize.width + style.offset.x, hostSize.height + style.offset.y));
    return mark;
}

void NewMark::set(Node* node, bool on, const Style& style) {
    if (!node) return;
    const bool present = has(node, style);
    if (on && !present) {
        if (Sprite* mark = createMark(style, node->getContentSize()))
            node->addChild(mark, style.z, style.tag);
    } else if (!on && present) {
        node->removeChildByTag(style.tag);
    }
}

bool NewMark::has(const Node* node, const Style& style) {
    return node && node->getChildByTag(style.tag) != nullptr;
}
