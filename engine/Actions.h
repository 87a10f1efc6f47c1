// Actions and eases, exact on the virtual clock: an interval action's elapsed time starts at 0 and
// grows by each frame's dt; it ends in the first frame with elapsed >= duration, exactly at its end
// value, and a sequence passes the leftover time on to its next action.
#pragma once

#include <functional>
#include <vector>

#include "engine/Pool.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

// A forward declaration is enough because this header only passes and stores Node pointers; code
// that calls into a node needs the full type.
class Node;

// Common base of all actions here, with one life cycle: startWithTarget binds a node, step feeds
// in frame time, update applies a progress value, and isDone and leftover report the outcome. It
// is reference counted through Ref, and its constructor is protected, so objects are made through
// the create functions of the concrete classes.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    ENGINE_POOLED_ALLOCATION
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // The base has no notion of time and counts as finished at once. A subclass that needs more
    // than one frame has to override this.
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt);
    // t in [0, 1].
    virtual void update(float t);
    // Subclasses narrow the return type to their own class, so cloning through a concrete pointer
    // needs no cast. A new concrete action must implement this or it stays abstract.
    virtual Action* clone() const = 0;
    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    // Changes only the current target; _originalTarget keeps its value. The pointer is stored
    // without a retain, so the node has to outlive its use here.
    void setTarget(Node* t) { _target = t; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    // Time beyond the end reached by the last step (0 while running).
    virtual double leftover() const { return 0; }

protected:
    Action() = default;
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    // An action that was never tagged reports -1, so giving -1 as a real tag makes it
    // indistinguishable from an untagged one.
    int _tag = INVALID_TAG;
};

// Gives interval and instant actions a shared type with a duration. Sequence, Spawn and Repeat
// accept this type and can mix both kinds, while RepeatForever and the eases insist on an
// ActionInterval.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    // Stores the value as given, with no range check.
    void setDuration(float d) { _duration = d; }

protected:
    float _duration = 0;
};

// Supplies the timekeeping (start, step, isDone, leftover) so that a plain subclass only has to
// say what update does for a given t. Containers such as Sequence override step as well, because
// they drive other actions.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double getElapsed() const { return _elapsed; }
    // Example: with a duration of 0.25 and frames of 0.1, elapsed runs 0.1, 0.2, 0.3; the action
    // ends in the third frame with 0.05 left over.
    double leftover() const override;

protected:
    bool initWithDuration(float d);
    // Kept as a double although dt is a float, so that summing many small frames loses less
    // precision.
    double _elapsed = 0;
};

// Duration stays at the inherited 0 unless set, so completion is a stored flag instead of a
// comparison of times.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float dt) override;
    double leftover() const override { return _leftover; }

protected:
    bool _done = false;
    // Held as a field because there is no elapsed time here from which leftover could be worked
    // out.
    double _leftover = 0;
};

// ---- interval actions ----
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

protected:
    // update receives only t, so the starting value must be kept in the action between frames. The
    // same holds for the start fields of the other interval actions.
    Vec2 _end, _start;
};

// Holds an offset where MoveTo holds a fixed end point, so the place where it finishes depends on
// where the target stands.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

protected:
    Vec2 _delta, _start;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;

protected:
    Vec2 _end, _start;
    float _height = 0;
    int _jumps = 1;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;

protected:
    Vec2 _delta, _start;
    float _height = 0;
    int _jumps = 1;
};

// Scales to the given factors; a mirrored axis (negative scale) keeps its sign.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    // Two pairs of factors sit beside the start pair because the requested factor and the one
    // reached can differ in sign: asking for 2 on an axis that stands at -1 ends at -2.
    float _endX = 1, _endY = 1, _startX = 1, _startY = 1, _toX = 1, _toY = 1;
};

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float s);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;

protected:
    // The default of 1 is the neutral value for a factor, where an offset such as RotateBy's
    // _delta starts at 0.
    float _byX = 1, _byY = 1, _startX = 1, _startY = 1;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

protected:
    float _delta = 0, _start = 0;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

protected:
    float _end = 0, _start = 0, _diff = 0;
};

class FadeTo : public ActionInterval {
public:
    // The parameter is eight bits wide, so opacity runs from 0 to 255 and a larger integer wraps:
    // 256 arrives as 0.
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t _to = 255, _from = 255;
};

// Reuses FadeTo's start and update unchanged. It has its own clone so that a copy keeps this type.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

protected:
    Color3B _to, _from;
};

// Relies entirely on the inherited timing: update does nothing, so only time passes before the
// action is done.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    void update(float) override {}
    DelayTime* clone() const override;
};

// Overrides step and isDone as well as update, since progress depends on which child is current
// and not only on its own clock.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b);
    // Null arguments are skipped, so a trailing nullptr is allowed.
    template <typename... A>
    static Sequence* create(FiniteTimeAction* first, A... rest) {
        Vector<FiniteTimeAction*> v;
        // An initializer list needs a single element type, so each further argument is cast to the
        // base pointer. For example, (a, nullptr, b, nullptr) leaves a and b in v, in that order.
        for (FiniteTimeAction* a : {first, static_cast<FiniteTimeAction*>(rest)...})
            if (a) v.pushBack(a);
        // Picks the Vector overload, not this template, because a Vector does not convert to an
        // action pointer; there is no recursion.
        return create(v);
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float t) override;
    Sequence* clone() const override;

private:
    Vector<FiniteTimeAction*> _actions;
    size_t _index = 0;
    // Tells whether the child at _index has been started, which the index alone cannot show: 0 is
    // its value both before and during the first child.
    bool _currentStarted = false;
};

// Runs its children side by side. isDone is not overridden, so the end comes from the inherited
// check on its own duration.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    template <typename... A>
    static Spawn* create(FiniteTimeAction* first, A... rest) {
        Vector<FiniteTimeAction*> v;
        // Null arguments are dropped here too, as in Sequence, so optional actions can be passed
        // directly.
        for (FiniteTimeAction* a : {first, static_cast<FiniteTimeAction*>(rest)...})
            if (a) v.pushBack(a);
        return create(v);
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    Vector<FiniteTimeAction*> _actions;
    // One flag per entry of _actions at the same index, needed because children may end at
    // different times. The two containers must stay equal in length.
    std::vector<bool> _finished;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float t) override;
    Repeat* clone() const override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 1, _done = 0;
    // Being private, this stops outside code from deleting the object or putting it on the stack;
    // it is destroyed through the virtual destructor of its base.
    ~Repeat() override;
};

// Has no end of its own: isDone stays false, so whoever waits for completion waits until the
// action is stopped or removed from outside.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void update(float) override {}
    RepeatForever* clone() const override;

private:
    ActionInterval* _inner = nullptr;
    ~RepeatForever() override;
};

// ---- instant actions ----
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    // Whatever the function captures lives as long as this copy of it. A captured raw pointer is
    // not kept alive by that.
    std::function<void()> _func;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    std::function<void(Node*)> _func;
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool _cleanup = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& pos);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 _pos;
};

// ---- eases ----
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner; }

protected:
    bool initWithAction(ActionInterval* action);
    // The only part that differs between eases. It reshapes progress, while start, stop and update
    // are shared and the clock is that of ActionInterval.
    virtual float ease(float t) const = 0;
    ~ActionEase() override;
    ActionInterval* _inner = nullptr;
};

// t^rate
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;
    // With the default rate of 2, halfway through the time ease gives 0.5^2 = 0.25, so the inner
    // action lags behind and catches up late.
    float _rate = 2;
};

// t^(1/rate)
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;
    // With the default rate of 2, t = 0.5 gives 0.5^(1/2), about 0.71, so most of the change comes
    // early. The rate is a divisor here and must not be 0.
    float _rate = 2;
};

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;

protected:
    float ease(float t) const override;
    float _rate = 2;
};

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;

protected:
    float ease(float t) const override;
    // The same 0.3 as the default argument of create, but written separately: changing one does
    // not change the other.
    float _period = 0.3f;
};

class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticInOut* clone() const override;

protected:
    float ease(float t) const override;
    float _period = 0.3f;
};

namespace ease {
// Plain functions of t, so a curve can be used without building an action. The period has no
// default here and must be passed.
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
}  // namespace ease

}  // namespace engine
