/*
 * Draws a share of a sprite by clipping, and animates that share over time. ProgressTimer retains
 * the sprite, builds a wedge or rectangle from the percentage and midpoint, clips the cairo
 * context to it and lets the sprite paint inside. The two actions change the percentage through
 * setPercentage, so its clamp holds for them too; on a target of another type they change nothing.
 */
#include "engine/2d/ProgressTimer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/Renderer.h"

namespace engine {

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    if (p->initWithSprite(sprite)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _type = Type::RADIAL;
    _percentage = 0;
    _midpoint = Vec2(0.5f, 0.5f);
    _barChangeRate = Vec2(1, 1);
    _reverse = false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    // Retaining first keeps the new sprite alive even if the old one held its last reference.
    if (sprite) sprite->retain();
    if (_sprite) _sprite->release();
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float p) {
    _percentage = std::max(0.0f, std::min(100.0f, p));
}

void ProgressTimer::setMidpoint(const Vec2& p) {
    _midpoint = Vec2(std::max(0.0f, std::min(1.0f, p.x)), std::max(0.0f, std::min(1.0f, p.y)));
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer || !_sprite || _percentage <= 0 || _displayedOpacity == 0) return;
    // The sprite is not added as a child, so its own colour and opacity are multiplied in here.
    // 128 over 100 gives 128 * 100 / 255 = 50, rounded down.
    Color3B c(uint8_t(_displayedColor.r * _sprite->getColor().r / 255),
              uint8_t(_displayedColor.g * _sprite->getColor().g / 255),
              uint8_t(_displayedColor.b * _sprite->getColor().b / 255));
    uint8_t opacity = uint8_t(_displayedOpacity * _sprite->getOpacity() / 255);
    if (_percentage >= 100) {
        _sprite->drawPicture(renderer, transform, c, opacity);
        return;
    }
    cairo_t* cr = renderer->getContext();
    float w = _contentSize.width, h = _contentSize.height;
    float alpha = _percentage / 100.0f;
    cairo_save(cr);
    renderer->applyTransform(transform);
    if (_type == Type::BAR) {
        // offset is the visible share of each axis: rate 0 keeps the axis whole, rate 1 follows
        // alpha. Rate (1, 0), midpoint (0, 0.5) and 25 percent give offset (0.25, 1), lo (0, 0)
        // and hi (0.25, 1), the left quarter at full height.
        Vec2 offset(1 - _barChangeRate.x + _barChangeRate.x * alpha,
                    1 - _barChangeRate.y + _barChangeRate.y * alpha);
        Vec2 lo(_midpoint.x - offset.x * _midpoint.x, _midpoint.y - offset.y * _midpoint.y);
        Vec2 hi(_midpoint.x + offset.x * (1 - _midpoint.x), _midpoint.y + offset.y * (1 - _midpoint.y));
        cairo_rectangle(cr, lo.x * w, lo.y * h, (hi.x - lo.x) * w, (hi.y - lo.y) * h);
    } else {
        double cx = _midpoint.x * w, cy = _midpoint.y * h;
        // Longer than the distance from the midpoint to a corner, so the arc stays outside the box
        // and only the straight edges cut the picture.
        double radius = std::sqrt(double(w) * w + double(h) * h) * 2 + 1;
        double sweep = alpha * 2 * M_PI;
        cairo_move_to(cr, cx, cy);
        // Node space is y up: twelve o'clock is +pi/2, clockwise on screen is a falling angle.
        if (_reverse)
            cairo_arc(cr, cx, cy, radius, M_PI / 2, M_PI / 2 + sweep);
        else
            cairo_arc_negative(cr, cx, cy, radius, M_PI / 2, M_PI / 2 - sweep);
        cairo_close_path(cr);
    }
    // cairo stores path points in device space, so the reset leaves the shape in place while
    // drawPicture receives the node transform as an argument.
    cairo_identity_matrix(cr);
    cairo_clip(cr);
    _sprite->drawPicture(renderer, transform, c, opacity);
    cairo_restore(cr);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* a = new ProgressTo();
    a->initWithDuration(duration);
    a->_to = percent;
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* p = dynamic_cast<ProgressTimer*>(target);
    // Read when the action starts, not when it is created, so the change begins at the percentage
    // then shown.
    _from = p ? p->getPercentage() : 0;
}

// From 20 to 80, t = 0.25 gives 35. At the end _to is set outright, so rounding cannot leave the
// timer just short.
void ProgressTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(_target))
        p->setPercentage(t >= 1 ? _to : _from + (_to - _from) * t);
}

// The start value is not copied, since startWithTarget reads it anew.
ProgressTo* ProgressTo::clone() const {
    return ProgressTo::create(_duration, _to);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    auto* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->_from = from;
    a->_to = to;
    a->autorelease();
    return a;
}

// Begins at the given _from, whatever the timer showed before.
void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(_target))
        p->setPercentage(t >= 1 ? _to : _from + (_to - _from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(_duration, _from, _to);
}

}  // namespace engine
