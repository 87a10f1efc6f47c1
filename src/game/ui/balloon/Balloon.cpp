/*
 * Builds speech bubbles from a single image, from a stretched frame with an optional tail, or from
 * such a frame sized around a text. Each init sets the node's content size to that of the bubble,
 * and containsTouch tests against this size, so image and touch area match. TextBalloon measures
 * its label first and then hands the finished size to Scale9SpriteBalloon::init. The tag sort puts
 * balloons with higher tags first.
 */
#include "game/ui/balloon/Balloon.h"

#include <algorithm>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

// Works in the balloon's own space, so its position, scale and rotation are taken into account.
// The edges count as inside. A tail reaches beyond the content size, and that outer part does not
// respond.
bool Balloon::containsTouch(Touch* touch) {
    if (!touch) return false;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const Size& s = getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

// Passes the value to the direct children, replacing whatever opacity they had rather than scaling
// it.
void Balloon::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

bool Balloon::compareBalloonTagHigh(Node* a, Node* b) {
    return a->getTag() > b->getTag();
}

// Stable, so balloons with equal tags keep their order: tags 2, 5, 2 become 5, 2, 2 with the two
// 2s as they were. The entries must not be null.
void Balloon::sortWithTagHigh(std::vector<Node*>& balloons) {
    std::stable_sort(balloons.begin(), balloons.end(), compareBalloonTagHigh);
}

SpriteBalloon* SpriteBalloon::create(const std::string& path) {
    auto* b = new SpriteBalloon();
    return finishCreate(b, b->initWithFile(path));
}

SpriteBalloon* SpriteBalloon::createWithSpriteFrameName(const std::string& name) {
    auto* b = new SpriteBalloon();
    return finishCreate(b, b->initWithSpriteFrameName(name));
}

// Ends both create paths: a failed balloon is deleted at once and null returned, a good one goes
// to the autorelease pool, so a caller that wants to keep it must retain it or add it to a parent.
SpriteBalloon* SpriteBalloon::finishCreate(SpriteBalloon* b, bool ok) {
    if (!ok) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool SpriteBalloon::initWithFile(const std::string& path) {
    return initWithSprite(Sprite::create(path));
}

bool SpriteBalloon::initWithSpriteFrameName(const std::string& name) {
    return initWithSprite(Sprite::createWithSpriteFrameName(name));
}

// A null sprite, from a missing file or frame, makes init fail. The sprite's lower left corner is
// put at the origin so that it fills the content size exactly.
bool SpriteBalloon::initWithSprite(Sprite* sprite) {
    if (!Node::init() || !sprite) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(0, 0));
    addChild(sprite);
    return true;
}

// The tails of each kind are listed top, bottom, left, right, the order in which init indexes
// them, and the last number is the inset. The table is static, so the returned pointer stays
// valid. A new kind also needs the limit in the return line raised.
const Scale9SpriteBalloon::Kind* Scale9SpriteBalloon::findKind(int kind) {
    static const Kind kinds[] = {
        {"share_balloontable9_0.png",
         {"share_balloontable9_0_tail_t.png", "share_balloontable9_0_tail_b.png",
          "share_balloontable9_0_tail_l.png", "share_balloontable9_0_tail_r.png"},
         6},
        {"share_balloontable9_1.png",
         {"share_balloontable9_1_tail_t.png", "share_balloontable9_1_tail_b.png",
          "share_balloontable9_1_tail_l.png", "share_balloontable9_1_tail_r.png"},
         4},
        {"share_balloontable9_2.png",
         {"share_balloontable9_2_tail_t.png", "share_balloontable9_2_tail_b.png",
          "share_balloontable9_2_tail_l.png", "share_balloontable9_2_tail_r.png"},
         4},
    };
    return kind >= 0 && kind < 3 ? &kinds[kind] : nullptr;
}

Scale9SpriteBalloon* Scale9SpriteBalloon::create(int kind, const Size& size, TailType tail,
                                                 float tailOffset) {
    return createWithInit<Scale9SpriteBalloon>(kind, size, tail, tailOffset);
}

bool Scale9SpriteBalloon::init(int kind, const Size& size, TailType tail, float offset) {
    const Kind* k = findKind(kind);
    if (!k) {
        GAME_ASSERT(false, "balloon kind outside 0 to 2");
        return false;
    }
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    Scale9Sprite* bubble = Scale9Sprite::createWithSpriteFrameName(k->bubble);
    // Without its bubble frame the balloon fails, whereas a missing tail further down still leaves
    // a usable balloon.
    if (!bubble) return false;
    bubble->setContentSize(size);
    bubble->setAnchorPoint(Vec2(0, 0));
    bubble->setPosition(Vec2(0, 0));
    addChild(bubble);

    // Anchor and foot of the tail on each side: the foot sits `inset` inside the bubble's edge.
    struct Side {
        Vec2 anchor;
        Vec2 foot;
    };
    const float w = size.width, h = size.height, in = k->inset;
    // The anchor is the tail's edge facing the bubble, so the tail points outwards. For kind 0,
    // 200 by 100 with offset 0.5 and inset 6, the feet are (100, 94) top, (100, 6) bottom, (6, 50)
    // left and (194, 50) right.
    const Side sides[4] = {
        {Vec2(0.5f, 0), Vec2(w * offset, h - in)},
        {Vec2(0.5f, 1), Vec2(w * offset, in)},
        {Vec2(1, 0.5f), Vec2(in, h * offset)},
        {Vec2(0, 0.5f), Vec2(w - in, h * offset)},
    };
    // tail - 1 indexes both the frames and the sides, so the four tail values must stay
    // consecutive from 1 in table order. Values outside the range give a balloon without a tail.
    if (tail >= kTailTop && tail <= kTailRight) {
        Sprite* t = Sprite::createWithSpriteFrameName(k->tails[tail - 1]);
        GAME_ASSERT(t, "balloon tail frame missing");
        if (t) {
            t->setAnchorPoint(sides[tail - 1].anchor);
            t->setPosition(sides[tail - 1].foot);
            addChild(t);
        }
    }
    return true;
}

TextBalloon* TextBalloon::create(int kind, int labelStyle, const std::string& text, const Size& size,
                                 const Size& margin, TailType tail, float tailOffset, TextHAlignment hAlign,
                                 TextVAlignment vAlign) {
    return createWithInit<TextBalloon>(kind, labelStyle, text, size, margin, tail, tailOffset, hAlign,
                                       vAlign);
}

bool TextBalloon::init(int kind, int labelStyle, const std::string& text, const Size& size,
                       const Size& margin, TailType tail, float tailOffset, TextHAlignment hAlign,
                       TextVAlignment vAlign) {
    // A width of 0 means the text sets the width and is not wrapped; otherwise it wraps between
    // the margins, 300 with margin 20 giving 260.
    const float wrap = size.width > 0 ? size.width - 2 * margin.width : 0;
    Label* l = LabelFactory::create(labelStyle, text, Size(wrap, 0), hAlign, vAlign);
    if (!l) return false;
    const Size ls = l->getContentSize();
    const float width = size.width > 0 ? size.width : ls.width + 2 * margin.width;
    // A height of 0 follows the wrapped text: 90 high with margin 15 gives 120. A text 30 high
    // gives 60, which the next line raises to 64; that minimum holds for a given height too.
    float height = size.height > 0 ? size.height : ls.height + 2 * margin.height;
    if (height < 64) height = 64;
    if (!Scale9SpriteBalloon::init(kind, Size(width, height), tail, tailOffset)) return false;
    l->setPosition(Vec2(width / 2, height / 2));
    addChild(l);
    label = l;
    return true;
}

const std::string& TextBalloon::getText() const {
    // The return type is a reference, so the empty text needs storage that outlives the call.
    static const std::string empty;
    return label ? label->getString() : empty;
}

// Replaces the text alone: bubble size and wrap width stay as init computed them, so a longer text
// does not widen the balloon.
void TextBalloon::setText(const std::string& text) {
    if (label) label->setString(text);
}
