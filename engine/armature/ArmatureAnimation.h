// The animation player of an armature: plays named movements on the virtual clock, blends into
// them over durationTo frames, computes each bone's pose and raises movement events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;

// A bone's pose in its parent's space.
struct BonePose : BaseTransform {
    int displayIndex = 0;
    int zOrder = 0;
    Color4B color{255, 255, 255, 255};
};

class ArmatureAnimation {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    ArmatureAnimation(Armature* owner, std::shared_ptr<ArmatureData> armature,
                      std::shared_ptr<AnimationData> animation);

    // durationTo: blend frames (-1 = the movement's own); loop: -1 = the movement's own, 0 = once,
    // > 0 = loop. An unknown name logs and leaves the current movement running.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    // An index out of range logs and leaves the current movement running.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const { return _state == State::BLENDING || _state == State::RUNNING; }
    bool isPaused() const { return _paused; }
    bool isComplete() const { return _state == State::COMPLETE; }
    const std::string& getCurrentMovementID() const { return _movementName; }
    // Frame within the current movement (0 while blending).
    int getCurrentFrameIndex() const { return static_cast<int>(_frame); }
    void setSpeedScale(float scale) { _speedScale = scale > 0 ? scale : 1; }

    AnimationData* getAnimationData() const { return _animation.get(); }
    int getMovementCount() const { return _animation ? _animation->getMovementCount() : 0; }
    std::vector<std::string> getMovementNames() const;

    // Events are raised at the end of update(), so a callback may play another movement.
    void setMovementEventCallFunc(const MovementEventCallback& callback) { _callback = callback; }

    // Advances by dt seconds of virtual time.
    void update(float dt);

    const std::vector<BonePose>& getPoses() const { return _poses; }

private:
    enum class State { IDLE, BLENDING, RUNNING, COMPLETE, STOPPED };
    BonePose poseAt(size_t boneIndex, float frame) const;
    void computePoses();
    void raise(MovementEventType type);

    Armature* _owner;
    std::shared_ptr<ArmatureData> _armature;
    std::shared_ptr<AnimationData> _animation;
    const MovementData* _movement = nullptr;
    std::vector<const MovementBoneData*> _boneFrames;  // per bone of the armature
    std::string _movementName;
    State _state = State::IDLE;
    bool _paused = false;
    bool _loop = false;
    float _frame = 0;
    float _blendFrames = 0, _blendElapsed = 0;
    float _speedScale = 1;
    std::vector<BonePose> _poses, _blendFrom;
    std::vector<std::pair<MovementEventType, std::string>> _events;
    MovementEventCallback _callback;
};

}  // namespace engine
