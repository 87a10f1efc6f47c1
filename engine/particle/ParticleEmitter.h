// Particle emitter configuration (read from a plist of emitter values, see FORMAT.md) and its
// simulation. Deterministic: every random draw comes from engine/Random.h, in a fixed order.
#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/Value.h"

namespace engine {

enum class ParticlePositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
enum class ParticleEmitterMode { GRAVITY = 0, RADIUS = 1 };

struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;     // seconds; -1 runs forever
    float emissionRate = 0;  // particles per second
    ParticleEmitterMode mode = ParticleEmitterMode::GRAVITY;
    ParticlePositionType positionType = ParticlePositionType::FREE;
    bool autoRemoveOnFinish = false;
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;  // degrees
    Vec2 sourcePosition, posVar;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float startSize = 0, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1: keeps the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    // Radius mode.
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    // Texture: a file beside the plist, or embedded (base64, optionally gzip/zlib compressed).
    std::string textureFileName;  // resolved against the plist's folder when relative
    std::string textureImageData;
    int blendSource = 1, blendDestination = 771;

    // False (and a log line) when the dict does not describe an emitter.
    bool initWithDictionary(const ValueMap& dict, const std::string& folder);
};

struct Particle {
    Vec2 pos;       // relative to where it was emitted
    Vec2 startPos;  // emitter position at emission (free and relative modes)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleConfig& config);

    // Steps the simulation. emitterPos is where the emitter is now, in the space particles are kept
    // in (world space for free particles, the parent's space for relative ones, unused when grouped).
    void update(float dt, const Vec2& emitterPos);
    void stopSystem();
    void resetSystem();

    bool isActive() const { return _active; }
    bool isFinished() const { return !_active && _particles.empty(); }
    size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    float getElapsed() const { return _elapsed; }
    const ParticleConfig& getConfig() const { return _config; }
    ParticleConfig& config() { return _config; }

    // Where a particle is drawn, relative to the emitter's position now.
    Vec2 drawPosition(const Particle& p, const Vec2& emitterPos) const;

private:
    void addParticle(const Vec2& emitterPos);
    ParticleConfig _config;
    std::vector<Particle> _particles;
    bool _active = true;
    float _elapsed = 0;
    float _emitCounter = 0;
};

}  // namespace engine
