/*
 * Advances the current movement in frames, at 60 per second before scaling, and turns it into one
 * pose per bone. play picks the movement and takes a snapshot of the poses; update then blends
 * from that snapshot to the movement's frame 0, runs on, and loops or completes. computePoses
 * writes the result to _poses, which keeps the last pose when playback stops. Events gather in
 * _events and go to the callback as the last step of update.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
const int kMaxLoopEventsPerUpdate = 16;
// Frame counts come from sums of float time steps; this much short of a boundary counts as on it.
const float kFrameEpsilon = 1e-3f;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
uint8_t lerp8(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(std::min(255.f, std::max(0.f, lerp(a, b, t)))));
}
// Starts from the target, so display and z-order switch at once while the rest is interpolated.
BonePose blend(const BonePose& a, const BonePose& b, float t) {
    BonePose p = b;
    p.x = lerp(a.x, b.x, t);
    p.y = lerp(a.y, b.y, t);
    p.scaleX = lerp(a.scaleX, b.scaleX, t);
    p.scaleY = lerp(a.scaleY, b.scaleY, t);
    p.skewX = lerp(a.skewX, b.skewX, t);
    p.skewY = lerp(a.skewY, b.skewY, t);
    p.color = Color4B(lerp8(a.color.r, b.color.r, t), lerp8(a.color.g, b.color.g, t),
                      lerp8(a.color.b, b.color.b, t), lerp8(a.color.a, b.color.a, t));
    return p;
}
BonePose setupPose(const BoneData& bone) {
    BonePose p;
    static_cast<BaseTransform&>(p) = bone;
    p.zOrder = bone.zOrder;
    p.displayIndex = bone.displays.empty() ? -1 : 0;
    return p;
}
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* owner, std::shared_ptr<ArmatureData> armature,
                                     std::shared_ptr<AnimationData> animation)
    : _owner(owner), _armature(std::move(armature)), _animation(std::move(animation)) {
    if (!_armature) return;
    _poses.reserve(_armature->bones.size());
    for (auto& b : _armature->bones) _poses.push_back(setupPose(b));
}

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    return _animation ? _animation->movementNames : std::vector<std::string>();
}

void ArmatureAnimation::play(const std::string& movementName, int durationTo, int loop) {
    const MovementData* movement = _animation ? _animation->getMovement(movementName) : nullptr;
    if (!movement) {
        logLevel(LogLevel::Error, "Armature %s: no movement '%s'", _armature ? _armature->name.c_str() : "",
                 movementName.c_str());
        return;
    }
    _movement = movement;
    _movementName = movement->name;
    // Kept in the order of the armature's bones. A null entry is a bone the movement does not
    // list; poseAt gives it the setup pose.
    _boneFrames.clear();
    if (_armature)
        for (auto& b : _armature->bones) _boneFrames.push_back(movement->getMovementBoneData(b.name));
    _loop = loop < 0 ? movement->loop : loop > 0;
    _blendFrames = static_cast<float>(durationTo < 0 ? movement->durationTo : durationTo);
    _blendElapsed = 0;
    // A movement started in the middle of a blend goes on from the pose reached so far, without a
    // jump.
    _blendFrom = _poses;
    _frame = 0;
    _paused = false;
    _state = State::BLENDING;
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (!_animation || index < 0 || index >= _animation->getMovementCount()) {
        logLevel(LogLevel::Error, "Armature %s: no movement at index %d",
                 _armature ? _armature->name.c_str() : "", index);
        return;
    }
    play(_animation->movements[static_cast<size_t>(index)].name, durationTo, loop);
}

void ArmatureAnimation::stop() {
    if (_state == State::BLENDING || _state == State::RUNNING) _state = State::STOPPED;
    _paused = false;
}

// The state is left alone, so isPlaying still answers true for a movement paused while it runs.
void ArmatureAnimation::pause() {
    _paused = true;
}
void ArmatureAnimation::resume() {
    _paused = false;
}

// Key values are relative to the setup pose: positions and skews are added, scales multiplied.
// With a bone at x 10 and scale 2, a key of x 5 and scale 0.5 gives x 15 and scale 1. The key's
// display index replaces the setup one, but its z-order does so only if the key carries one.
BonePose ArmatureAnimation::poseAt(size_t boneIndex, float frame) const {
    const BoneData& bone = _armature->bones[boneIndex];
    BonePose pose = setupPose(bone);
    const MovementBoneData* frames = boneIndex < _boneFrames.size() ? _boneFrames[boneIndex] : nullptr;
    if (!frames || frames->frames.empty()) return pose;
    const auto& keys = frames->frames;
    // Finds the last key at or before the frame; before the first key, the first one holds. With
    // keys at 0, 10 and 20, frame 12 picks the key at 10 and tweens with t = 2 / 10 = 0.2. Of keys
    // with equal indices the last counts. The scan needs keys sorted by frameIndex.
    size_t k = 0;
    while (k + 1 < keys.size() && static_cast<float>(keys[k + 1].frameIndex) <= frame) ++k;
    const FrameData& key = keys[k];
    FrameData value = key;
    if (key.tween && k + 1 < keys.size() && frame > key.frameIndex) {
        const FrameData& next = keys[k + 1];
        float span = static_cast<float>(next.frameIndex - key.frameIndex);
        float t = span > 0 ? std::min(1.f, (frame - key.frameIndex) / span) : 0.f;
        value.x = lerp(key.x, next.x, t);
        value.y = lerp(key.y, next.y, t);
        value.scaleX = lerp(key.scaleX, next.scaleX, t);
        value.scaleY = lerp(key.scaleY, next.scaleY, t);
        value.skewX = lerp(key.skewX, next.skewX, t);
        value.skewY = lerp(key.skewY, next.skewY, t);
        value.color = Color4B(lerp8(key.color.r, next.color.r, t), lerp8(key.color.g, next.color.g, t),
                              lerp8(key.color.b, next.color.b, t), lerp8(key.color.a, next.color.a, t));
    }
    pose.x = bone.x + value.x;
    pose.y = bone.y + value.y;
    pose.scaleX = bone.scaleX * value.scaleX;
    pose.scaleY = bone.scaleY * value.scaleY;
    pose.skewX = bone.skewX + value.skewX;
    pose.skewY = bone.skewY + value.skewY;
    pose.displayIndex = value.displayIndex;
    if (value.hasZOrder) pose.zOrder = value.zOrder;
    pose.color = value.color;
    return pose;
}

// While blending, the target stays at frame 0 and only the blend weight moves: 3 of 12 blend
// frames give 0.25.
void ArmatureAnimation::computePoses() {
    if (!_armature || !_movement) return;
    for (size_t i = 0; i < _armature->bones.size(); ++i) {
        BonePose target = poseAt(i, _state == State::BLENDING ? 0.f : _frame);
        if (_state == State::BLENDING && _blendFrames > 0 && i < _blendFrom.size())
            _poses[i] = blend(_blendFrom[i], target, std::min(1.f, _blendElapsed / _blendFrames));
        else
            _poses[i] = target;
    }
}

void ArmatureAnimation::raise(MovementEventType type) {
    _events.emplace_back(type, _movementName);
}

void ArmatureAnimation::update(float dt) {
    if (_paused || !_movement || !(dt > 0)) return;
    if (_state != State::BLENDING && _state != State::RUNNING) return;
    float frames = dt * kFramesPerSecond * _movement->scale * _speedScale;
    if (_state == State::BLENDING) {
        _blendElapsed += frames;
        if (_blendElapsed + kFrameEpsilon < _blendFrames) {
            computePoses();
            frames = 0;
        } else {
            // Time left over from the blend goes into the movement: 5.5 frames against a blend of
            // 5 start it at 0.5.
            frames = std::max(0.f, _blendElapsed - _blendFrames);
            _state = State::RUNNING;
            _frame = 0;
            raise(MovementEventType::START);
        }
    }
    if (_state == State::RUNNING && frames > 0) {
        // A movement lasts `duration` frames; a zero-length one counts as one frame.
        float duration = static_cast<float>(std::max(1, _movement->duration));
        _frame += frames;
        if (_frame + kFrameEpsilon >= duration) {
            if (_loop) {
                // Far past the end (a huge speed or step): whole passes go at once, since taking one
                // pass at a time off a float that large leaves it unchanged.
                if (!(_frame < duration * (kMaxLoopEventsPerUpdate + 1)))
                    _frame = (std::isfinite(_frame) ? std::fmod(_frame, duration) : 0.f) +
                             duration * kMaxLoopEventsPerUpdate;
                // With a duration of 10, a frame of 500 was cut to 160 above, which makes 16
                // passes and 16 events. The epsilon can allow one pass more, so the count is
                // checked before each event.
                int passes = 0;
                while (_frame + kFrameEpsilon >= duration) {
                    _frame -= duration;
                    if (passes++ < kMaxLoopEventsPerUpdate) raise(MovementEventType::LOOP_COMPLETE);
                }
                // The epsilon lets 9.9995 count as 10, which leaves -0.0005 after the subtraction.
                _frame = std::max(0.f, _frame);
            } else {
                // Rests on the last frame, 29 for a duration of 30.
                _frame = static_cast<float>(std::max(0, _movement->duration - 1));
                _state = State::COMPLETE;
                raise(MovementEventType::COMPLETE);
            }
        }
    }
    if (_state == State::RUNNING || _state == State::COMPLETE) computePoses();

    if (_events.empty()) return;
    // The list is emptied before any callback runs, and each event carries the movement name from
    // when it was raised, so play inside a callback changes neither. Without a callback the events
    // are dropped.
    auto events = std::move(_events);
    _events.clear();
    if (!_callback) return;
    auto callback = _callback;  // the callback may replace itself or play another movement
    for (auto& e : events) callback(_owner, e.first, e.second);
}

}  // namespace engine
