// Shows part of a sprite: a bar growing from its midpoint along the change rate, or a radial sweep
// clockwise from twelve o'clock around the midpoint. Percentage 0 to 100.
#pragma once

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    virtual bool initWithSprite(Sprite* sprite);

    Type getType() const { return _type; }
    void setType(Type t) { _type = t; }
    float getPercentage() const { return _percentage; }
    void setPercentage(float percentage);  // clamped to [0, 100]
    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& p);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(const Vec2& r) { _barChangeRate = r; }
    bool isReverseDirection() const { return _reverse; }
    void setReverseDirection(bool r) { _reverse = r; }
    void setReverseProgress(bool r) { _reverse = r; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Type _type = Type::RADIAL;
    float _percentage = 0;
    Sprite* _sprite = nullptr;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverse = false;
};

// Linear change of a progress timer's percentage.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

protected:
    float _to = 0, _from = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;
    ProgressFromTo* clone() const override;

protected:
    float _to = 0, _from = 0;
};

}  // namespace engine
