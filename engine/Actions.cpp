/*
 * Animates nodes over time: an action is started on a node, stepped with each frame's time and
 * stopped when done. ActionInterval turns elapsed time into progress from 0 to 1 and hands it to
 * update, where a concrete action sets a property of the node from values read at the start.
 * Sequence, Spawn and the repeats drive inner actions through the same start, step and stop calls.
 * An ease instead calls the inner update with bent progress, which Sequence, Spawn and Repeat turn
 * back into a step. Stopping clears `_target`, and the containers look at it after each inner
 * step.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// Slack for rounding when many small time steps are summed.
const double kTimeEpsilon = 1e-6;

template <typename T>
T* finish(T* a) {
    // The caller gets an action it does not own and must retain to keep past the pool's next
    // drain, as ActionManager::addAction does.
    a->autorelease();
    return a;
}
}  // namespace

// ---------------------------------------------------------------- base

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}
void Action::stop() {
    // A null `_target` is also the sign by which a container sees that it was stopped from inside
    // an inner step. `_originalTarget` is left as it was.
    _target = nullptr;
}
void Action::step(float) {}
void Action::update(float) {}

bool ActionInterval::initWithDuration(float d) {
    // A negative duration becomes 0, which finishes on the first step.
    _duration = std::max(0.0f, d);
    _elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Resetting the clock here lets Repeat and RepeatForever run the same object again.
    _elapsed = 0;
}

bool ActionInterval::isDone() const {
    // With a duration of 0.5, an elapsed time of 0.4999995 already counts as done.
    return _elapsed >= static_cast<double>(_duration) - kTimeEpsilon;
}

double ActionInterval::leftover() const {
    // Time beyond the end, for a container to give to whatever runs next. It is 0 when the action
    // finished a hair early within the slack.
    return std::max(0.0, _elapsed - static_cast<double>(_duration));
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    // A finished action gets exactly 1, so update can land on its end value. The duration test
    // also keeps a zero length out of the division. At 0.5 elapsed of 2, t is 0.25.
    float t = (isDone() || _duration <= 0) ? 1.0f : static_cast<float>(_elapsed / _duration);
    update(std::min(1.0f, std::max(0.0f, t)));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
    _leftover = 0;
}

void ActionInstant::step(float dt) {
    _done = true;
    // An instant takes no time, so all of dt is left over: in a Sequence, the action after it
    // starts in the same frame with the full step.
    _leftover = dt;
    update(1);
}

// ---------------------------------------------------------------- moves

MoveTo* MoveTo::create(float d, const Vec2& p) {
    auto* a = new MoveTo();
    a->initWithDuration(d);
    a->_end = p;
    return finish(a);
}
void MoveTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // The start is read when the action begins, not when it is created, so moves queued in a
    // Sequence continue from where the previous one ended.
    _start = t->getPosition();
}
void MoveTo::update(float t) {
    if (!_target) return;
    // The end is set directly, as start plus difference may miss it by a rounding error.
    _target->setPosition(t >= 1 ? _end : _start + (_end - _start) * t);
}
MoveTo* MoveTo::clone() const {
    // Only the settings are copied; the clone reads its own start position when it is started.
    return MoveTo::create(_duration, _end);
}

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(d);
    a->_delta = delta;
    return finish(a);
}
void MoveBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _start = t->getPosition();
}
void MoveBy::update(float t) {
    // Computed from the start rather than added frame by frame, so errors do not pile up, but any
    // other change to the position during the move is overwritten.
    if (_target) _target->setPosition(t >= 1 ? _start + _delta : _start + _delta * t);
}
MoveBy* MoveBy::clone() const {
    return MoveBy::create(_duration, _delta);
}

static Vec2 jumpOffset(const Vec2& delta, float height, int jumps, float t) {
    // frac is the progress within the current hop. The parabola 4 * frac * (1 - frac) is 0 at both
    // ends and 1 in the middle, so each hop peaks at height above the straight path. With 2 jumps
    // and height 40, t = 0.25 gives frac 0.5 and a lift of 40.
    float frac = std::fmod(t * jumps, 1.0f);
    float y = height * 4 * frac * (1 - frac) + delta.y * t;
    return Vec2(delta.x * t, y);
}

JumpTo* JumpTo::create(float d, const Vec2& p, float h, int jumps) {
    auto* a = new JumpTo();
    a->initWithDuration(d);
    a->_end = p;
    a->_height = h;
    // At least one hop, so a count of 0 or less still gives an arc.
    a->_jumps = std::max(1, jumps);
    return finish(a);
}
void JumpTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _start = t->getPosition();
}
void JumpTo::update(float t) {
    if (!_target) return;
    // The distance is taken from the start position read at the start, so the same arc helper
    // serves both jump actions.
    _target->setPosition(t >= 1 ? _end : _start + jumpOffset(_end - _start, _height, _jumps, t));
}
JumpTo* JumpTo::clone() const {
    return JumpTo::create(_duration, _end, _height, _jumps);
}

JumpBy* JumpBy::create(float d, const Vec2& delta, float h, int jumps) {
    auto* a = new JumpBy();
    a->initWithDuration(d);
    a->_delta = delta;
    a->_height = h;
    a->_jumps = std::max(1, jumps);
    return finish(a);
}
void JumpBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _start = t->getPosition();
}
void JumpBy::update(float t) {
    if (!_target) return;
    _target->setPosition(t >= 1 ? _start + _delta : _start + jumpOffset(_delta, _height, _jumps, t));
}
JumpBy* JumpBy::clone() const {
    return JumpBy::create(_duration, _delta, _height, _jumps);
}

// ---------------------------------------------------------------- scale, rotate

ScaleTo* ScaleTo::create(float d, float s) {
    return create(d, s, s);
}
ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = new ScaleTo();
    a->initWithDuration(d);
    a->_toX = sx;
    a->_toY = sy;
    return finish(a);
}
void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _startX = t->getScaleX();
    _startY = t->getScaleY();
    // A node mirrored by a negative scale stays mirrored: from -1 with a goal of 2 it ends at -2.
    // Without this it would shrink through 0 and flip. The goal itself stays untouched, so clone
    // passes on the value first given.
    _endX = _startX < 0 ? -std::fabs(_toX) : _toX;
    _endY = _startY < 0 ? -std::fabs(_toY) : _toY;
}
void ScaleTo::update(float t) {
    if (!_target) return;
    if (t >= 1)
        _target->setScale(_endX, _endY);
    else
        _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}
ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(_duration, _toX, _toY);
}

ScaleBy* ScaleBy::create(float d, float s) {
    return create(d, s, s);
}
ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = new ScaleBy();
    a->initWithDuration(d);
    a->_byX = sx;
    a->_byY = sy;
    return finish(a);
}
void ScaleBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _startX = t->getScaleX();
    _startY = t->getScaleY();
}
void ScaleBy::update(float t) {
    if (!_target) return;
    // The factor multiplies the starting scale: from 2 by 1.5 ends at 3 and stands at 2.5 halfway.
    // Each restart under a repeat multiplies the scale reached so far.
    float ex = _startX * _byX, ey = _startY * _byY;
    if (t >= 1)
        _target->setScale(ex, ey);
    else
        _target->setScale(_startX + (ex - _startX) * t, _startY + (ey - _startY) * t);
}
ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(_duration, _byX, _byY);
}

RotateBy* RotateBy::create(float d, float delta) {
    auto* a = new RotateBy();
    a->initWithDuration(d);
    a->_delta = delta;
    return finish(a);
}
void RotateBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _start = t->getRotation();
}
void RotateBy::update(float t) {
    // Needs no special case for the end; angles are not wrapped, so a delta of 720 makes two full
    // turns.
    if (_target) _target->setRotation(_start + _delta * t);
}
RotateBy* RotateBy::clone() const {
    return RotateBy::create(_duration, _delta);
}

RotateTo* RotateTo::create(float d, float angle) {
    auto* a = new RotateTo();
    a->initWithDuration(d);
    a->_end = angle;
    return finish(a);
}
void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Whole turns are dropped first, so 450 starts as 90. The difference is then brought round to
    // the shorter way: from 350 to 10 it is -340, which becomes 20, and the node finishes at 370,
    // the same direction as 10.
    _start = std::fmod(t->getRotation(), 360.0f);
    _diff = _end - _start;
    if (_diff > 180) _diff -= 360;
    if (_diff < -180) _diff += 360;
}
void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _diff * t);
}
RotateTo* RotateTo::clone() const {
    return RotateTo::create(_duration, _end);
}

// ---------------------------------------------------------------- fades, tint, delay

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(d);
    a->_to = opacity;
    return finish(a);
}
void FadeTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _from = t->getOpacity();
}
void FadeTo::update(float t) {
    if (!_target) return;
    float v = _from + (static_cast<float>(_to) - _from) * t;
    // An ease can pass progress below 0, which would push the value out of range: from 250 to 0 at
    // t = -0.05 it is 262.5. Converting that to uint8_t is undefined, hence the clamp.
    _target->setOpacity(t >= 1 ? _to : static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v))));
}
FadeTo* FadeTo::clone() const {
    return FadeTo::create(_duration, _to);
}

FadeIn* FadeIn::create(float d) {
    auto* a = new FadeIn();
    a->initWithDuration(d);
    a->_to = 255;
    return finish(a);
}
FadeIn* FadeIn::clone() const {
    // The end opacity is not passed on, as create sets it.
    return FadeIn::create(_duration);
}

FadeOut* FadeOut::create(float d) {
    auto* a = new FadeOut();
    a->initWithDuration(d);
    a->_to = 0;
    return finish(a);
}
FadeOut* FadeOut::clone() const {
    return FadeOut::create(_duration);
}

TintTo* TintTo::create(float d, const Color3B& c) {
    auto* a = new TintTo();
    a->initWithDuration(d);
    a->_to = c;
    return finish(a);
}
void TintTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _from = t->getColor();
}
void TintTo::update(float t) {
    if (!_target) return;
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t); };
    _target->setColor(t >= 1 ? _to : Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
}
TintTo* TintTo::clone() const {
    return TintTo::create(_duration, _to);
}

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime();
    a->initWithDuration(d);
    // There is nothing to set but the length: the wait is the interval's clock running out.
    return finish(a);
}
DelayTime* DelayTime::clone() const {
    return DelayTime::create(_duration);
}

// ---------------------------------------------------------------- sequence

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    auto* a = new Sequence();
    float d = 0;
    // The total is what a surrounding ease scales its progress by, and what Repeat multiplies.
    for (auto* x : actions) d += x->getDuration();
    a->initWithDuration(d);
    a->_actions = actions;
    return finish(a);
}
Sequence* Sequence::createWithTwoActions(FiniteTimeAction* x, FiniteTimeAction* y) {
    return create(x, y);
}

void Sequence::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _index = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the current action can be running: earlier ones were stopped as they finished, and
    // later ones have not been started.
    if (_index < _actions.size() && _currentStarted) _actions.at(_index)->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

bool Sequence::isDone() const {
    // Decided by position, not by time, so a rounding error in the summed duration cannot cut off
    // the last actions. An empty sequence is done from the start.
    return _index >= _actions.size();
}

void Sequence::step(float dt) {
    // Kept up to date here because update measures its step against it.
    _elapsed += dt;
    double left = dt;
    // Copied because a stop from inside an inner step clears the member.
    Node* target = _target;
    while (_index < _actions.size()) {
        FiniteTimeAction* a = _actions.at(_index);
        // Started only when its turn comes, so it reads the node as the earlier actions left it.
        if (!_currentStarted) {
            a->startWithTarget(target);
            _currentStarted = true;
        }
        a->step(static_cast<float>(left));
        if (!_target) return;  // stopped from inside the step
        if (!a->isDone()) break;
        // Read before stop. With lengths 0.5 and 1, a step of 0.7 finishes the first action and
        // gives the second the remaining 0.2 in the same frame.
        left = a->leftover();
        a->stop();
        ++_index;
        _currentStarted = false;
        // With no time left, an action that has a length waits for the next step, while one of
        // zero length still runs in this frame.
        if (left <= 0 && _index < _actions.size() && _actions.at(_index)->getDuration() > 0) break;
    }
}

void Sequence::update(float t) {
    // Driven by an ease: move to the eased time.
    double target = static_cast<double>(t) * _duration;
    double delta = target - _elapsed;
    // Time only moves forward: eased progress that falls back is ignored until it passes the point
    // already reached. At t = 1 a step of 0 is still made if anything remains, so that zero-length
    // actions at the end are not lost. With length 2 and 0.5 elapsed, t = 0.5 gives a step of 0.5.
    if (delta > 0 || (t >= 1 && !isDone())) step(static_cast<float>(std::max(0.0, delta)));
}

Sequence* Sequence::clone() const {
    Vector<FiniteTimeAction*> v;
    // The inner actions are cloned too, since each holds its own clock and target and cannot serve
    // two sequences at once.
    for (auto* a : _actions) v.pushBack(static_cast<FiniteTimeAction*>(a->clone()));
    return Sequence::create(v);
}

// ---------------------------------------------------------------- spawn

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
    auto* a = new Spawn();
    float d = 0;
    // They run side by side, so the longest sets the length.
    for (auto* x : actions) d = std::max(d, x->getDuration());
    a->initWithDuration(d);
    a->_actions = actions;
    return finish(a);
}

void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Cleared on every start, so a repeated spawn runs all its actions again.
    _finished.assign(_actions.size(), false);
    for (auto* a : _actions) a->startWithTarget(t);
}

void Spawn::stop() {
    // Finished actions were already stopped in step and are not stopped twice.
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions.at(i)->stop();
    ActionInterval::stop();
}

void Spawn::step(float dt) {
    _elapsed += dt;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions.at(i);
        // Each action gets the whole dt, as none waits for another.
        a->step(dt);
        // Stopped from inside the step: stop has already dealt with the actions still running, so
        // the rest must not be stepped without a target.
        if (!_target) return;
        if (a->isDone()) {
            a->stop();
            _finished[i] = true;
        }
    }
}

void Spawn::update(float t) {
    double target = static_cast<double>(t) * _duration;
    double delta = target - _elapsed;
    // As in Sequence, progress that falls back makes no step.
    if (delta > 0) step(static_cast<float>(delta));
}

Spawn* Spawn::clone() const {
    Vector<FiniteTimeAction*> v;
    for (auto* a : _actions) v.pushBack(static_cast<FiniteTimeAction*>(a->clone()));
    return Spawn::create(v);
}

// ---------------------------------------------------------------- repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* a = new Repeat();
    a->initWithDuration(action->getDuration() * times);
    a->_inner = action;
    // This reference keeps the inner action alive between rounds; the destructor gives it back.
    action->retain();
    a->_times = std::max(1u, times);
    return finish(a);
}
Repeat::~Repeat() {
    if (_inner) _inner->release();
}
void Repeat::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _done = 0;
    _inner->startWithTarget(t);
}
void Repeat::stop() {
    // After the last round the inner action has already been stopped by step.
    if (_done < _times) _inner->stop();
    ActionInterval::stop();
}
bool Repeat::isDone() const {
    return _done >= _times;
}
void Repeat::step(float dt) {
    _elapsed += dt;
    double left = dt;
    Node* target = _target;
    while (_done < _times) {
        _inner->step(static_cast<float>(left));
        if (!_target) return;
        if (!_inner->isDone()) break;
        // The time left carries into the next round, so rounds do not drift with the frame rate.
        // For an inner length of 0.5, a step of 1.2 finishes two rounds and puts 0.2 into the
        // third.
        left = _inner->leftover();
        _inner->stop();
        // Leaves before the restart, so nothing is left running after the last round.
        if (++_done >= _times) break;
        _inner->startWithTarget(target);
        // A zero-length inner action does not stop here, so all its rounds run in one step.
        if (left <= 0 && _inner->getDuration() > 0) break;
    }
}
void Repeat::update(float t) {
    double target = static_cast<double>(t) * _duration;
    double delta = target - _elapsed;
    if (delta > 0) step(static_cast<float>(delta));
}
Repeat* Repeat::clone() const {
    return Repeat::create(static_cast<FiniteTimeAction*>(_inner->clone()), _times);
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* a = new RepeatForever();
    a->initWithDuration(0);
    a->_inner = action;
    action->retain();
    return finish(a);
}
RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}
void RepeatForever::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _inner->startWithTarget(t);
}
void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}
void RepeatForever::step(float dt) {
    _elapsed += dt;
    Node* target = _target;
    double left = dt;
    // Bounded: a zero-length inner action runs once per frame.
    for (int pass = 0; pass < 1000; ++pass) {
        _inner->step(static_cast<float>(left));
        if (!_target) return;
        if (!_inner->isDone()) break;
        left = _inner->leftover();
        // Stop and start again in this order: stop clears the target, and the start resets the
        // clock and reads the node afresh, so a MoveBy goes on from where it ended.
        _inner->stop();
        _inner->startWithTarget(target);
        // Tested after the restart, so the inner action is already running when the next frame
        // steps it or stop is called.
        if (left <= 0 || _inner->getDuration() <= 0) break;
    }
}
RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(static_cast<ActionInterval*>(_inner->clone()));
}

// ---------------------------------------------------------------- instants

CallFunc* CallFunc::create(const std::function<void()>& f) {
    auto* a = new CallFunc();
    a->_func = f;
    return finish(a);
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action without one does nothing.
    if (_func) _func();
}
CallFunc* CallFunc::clone() const {
    return CallFunc::create(_func);
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& f) {
    auto* a = new CallFuncN();
    a->_func = f;
    return finish(a);
}
void CallFuncN::update(float) {
    // The function gets the node the action runs on, so one function can serve many nodes.
    if (_func) _func(_target);
}
CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(_func);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->_cleanup = cleanup;
    return finish(a);
}
void RemoveSelf::update(float) {
    // The last thing done here, as the removal may end this action too.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}
RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(_cleanup);
}

Show* Show::create() {
    return finish(new Show());
}
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const {
    return Show::create();
}

Hide* Hide::create() {
    return finish(new Hide());
}
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const {
    return Hide::create();
}

Place* Place::create(const Vec2& p) {
    auto* a = new Place();
    a->_pos = p;
    return finish(a);
}
void Place::update(float) {
    if (_target) _target->setPosition(_pos);
}
Place* Place::clone() const {
    return Place::create(_pos);
}

// ---------------------------------------------------------------- eases

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    // The ease runs on its own clock of the same length, because the inner action is never
    // stepped, only given progress.
    initWithDuration(action->getDuration());
    _inner = action;
    action->retain();
    return true;
}
ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}
void ActionEase::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    _inner->startWithTarget(t);
}
void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}
void ActionEase::update(float t) {
    // The end passes exactly 1, whatever the curve would give there, so the inner action reaches
    // its end value.
    _inner->update(t >= 1 ? 1.0f : ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* a = new EaseIn();
    a->initWithAction(action);
    a->_rate = rate;
    return finish(a);
}
float EaseIn::ease(float t) const {
    // With rate 2, half the time gives a quarter of the way.
    return std::pow(t, _rate);
}
EaseIn* EaseIn::clone() const {
    return EaseIn::create(static_cast<ActionInterval*>(_inner->clone()), _rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseOut();
    a->initWithAction(action);
    a->_rate = rate;
    return finish(a);
}
float EaseOut::ease(float t) const {
    // The inverse curve of EaseIn: with rate 2, a quarter of the time gives half the way.
    return std::pow(t, 1.0f / _rate);
}
EaseOut* EaseOut::clone() const {
    return EaseOut::create(static_cast<ActionInterval*>(_inner->clone()), _rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* a = new EaseInOut();
    a->initWithAction(action);
    a->_rate = rate;
    return finish(a);
}
float EaseInOut::ease(float t) const {
    // Each half of the time covers half the way, the second mirroring the first. With rate 2, t =
    // 0.25 gives 0.125 and t = 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, _rate);
    return 1.0f - 0.5f * std::pow(2 - t, _rate);
}
EaseInOut* EaseInOut::clone() const {
    return EaseInOut::create(static_cast<ActionInterval*>(_inner->clone()), _rate);
}

namespace ease {
float elasticOut(float t, float period) {
    // The curve only comes close to 1 at the end, so both ends are returned exactly.
    if (t == 0 || t == 1) return t;
    // A quarter period of shift puts the sine at -1 when t is 0, so the curve starts at 0 without
    // a jump.
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * static_cast<float>(M_PI * 2) / period) + 1;
}
float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    t = t * 2;
    // Keeps a zero period, here replaced by 0.45, out of the division below.
    if (period == 0) period = 0.3f * 1.5f;
    float s = period / 4;
    // Now runs from -1 to 1 with the middle of the time at 0. There the sine is -1 and both
    // formulas give 0.5, so the growing and the fading swing join smoothly in value.
    t = t - 1;
    if (t < 0)
        return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * static_cast<float>(M_PI * 2) / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * static_cast<float>(M_PI * 2) / period) * 0.5f + 1;
}
}  // namespace ease

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticOut();
    a->initWithAction(action);
    a->_period = period;
    return finish(a);
}
float EaseElasticOut::ease(float t) const {
    return ease::elasticOut(t, _period);
}
EaseElasticOut* EaseElasticOut::clone() const {
    return EaseElasticOut::create(static_cast<ActionInterval*>(_inner->clone()), _period);
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    auto* a = new EaseElasticInOut();
    a->initWithAction(action);
    a->_period = period;
    return finish(a);
}
float EaseElasticInOut::ease(float t) const {
    return ease::elasticInOut(t, _period);
}
EaseElasticInOut* EaseElasticInOut::clone() const {
    return EaseElasticInOut::create(static_cast<ActionInterval*>(_inner->clone()), _period);
}

}  // namespace engine
