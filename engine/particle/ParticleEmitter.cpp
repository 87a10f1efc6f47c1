/*
 * Reads emitter settings from a dictionary and steps the particles they describe.
 * ParticleConfig::initWithDictionary fills a config, which the emitter copies and consults on
 * every update. Each update first emits what is due, then ages and moves the live particles, the
 * new ones included, and drops the dead. addParticle fixes a particle's start values and its
 * change per second once, so stepping draws no random numbers. Stopping ends emission only: live
 * particles play out, and isFinished turns true when the last is gone.
 */
#include "engine/particle/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {

namespace {
const int kMaxParticlesAllowed = 10000;
const float kPi = 3.14159265358979f;

float f(const ValueMap& d, const char* key, float def) {
    auto it = d.find(key);
    return it == d.end() ? def : it->second.asFloat();
}
int i(const ValueMap& d, const char* key, int def) {
    auto it = d.find(key);
    return it == d.end() ? def : it->second.asInt();
}
std::string s(const ValueMap& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? std::string() : it->second.asString();
}
// Builds the four channel keys from the prefix, so "startColor" reads "startColorRed" and so on;
// each missing channel takes its own default.
Color4F color(const ValueMap& d, const char* prefix, const Color4F& def) {
    std::string p = prefix;
    return Color4F(f(d, (p + "Red").c_str(), def.r), f(d, (p + "Green").c_str(), def.g),
                   f(d, (p + "Blue").c_str(), def.b), f(d, (p + "Alpha").c_str(), def.a));
}
float clamp01(float v) {
    return std::min(1.f, std::max(0.f, v));
}
float rnd() {
    return rand_minus1_1();
}
}  // namespace

// A failed call returns before any field is written. A successful one sets every field, so values
// from an earlier load do not linger where keys are missing.
bool ParticleConfig::initWithDictionary(const ValueMap& d, const std::string& folder) {
    if (d.find("maxParticles") == d.end()) {
        logLevel(LogLevel::Error, "Particle: the emitter values lack maxParticles");
        return false;
    }
    // Clamped to 0..10000, which also bounds the memory the emitter reserves: 20000 becomes 10000,
    // -5 becomes 0.
    maxParticles = std::min(kMaxParticlesAllowed, std::max(0, i(d, "maxParticles", 0)));
    duration = f(d, "duration", -1);
    mode = i(d, "emitterType", 0) == 1 ? ParticleEmitterMode::RADIUS : ParticleEmitterMode::GRAVITY;
    int pt = i(d, "positionType", 0);
    positionType = pt == 2   ? ParticlePositionType::GROUPED
                   : pt == 1 ? ParticlePositionType::RELATIVE
                             : ParticlePositionType::FREE;
    auto ar = d.find("autoRemoveOnFinish");
    autoRemoveOnFinish = ar != d.end() && ar->second.asBool();
    life = std::max(0.f, f(d, "particleLifespan", 1));
    lifeVar = f(d, "particleLifespanVariance", 0);
    angle = f(d, "angle", 90);
    angleVar = f(d, "angleVariance", 0);
    sourcePosition = Vec2(f(d, "sourcePositionx", 0), f(d, "sourcePositiony", 0));
    posVar = Vec2(f(d, "sourcePositionVariancex", 0), f(d, "sourcePositionVariancey", 0));
    startColor = color(d, "startColor", Color4F(1, 1, 1, 1));
    startColorVar = color(d, "startColorVariance", Color4F(0, 0, 0, 0));
    endColor = color(d, "finishColor", Color4F(1, 1, 1, 0));
    endColorVar = color(d, "finishColorVariance", Color4F(0, 0, 0, 0));
    startSize = f(d, "startParticleSize", 0);
    startSizeVar = f(d, "startParticleSizeVariance", 0);
    endSize = f(d, "finishParticleSize", -1);
    endSizeVar = f(d, "finishParticleSizeVariance", 0);
    startSpin = f(d, "rotationStart", 0);
    startSpinVar = f(d, "rotationStartVariance", 0);
    endSpin = f(d, "rotationEnd", 0);
    endSpinVar = f(d, "rotationEndVariance", 0);
    gravity = Vec2(f(d, "gravityx", 0), f(d, "gravityy", 0));
    speed = f(d, "speed", 0);
    speedVar = f(d, "speedVariance", 0);
    radialAccel = f(d, "radialAcceleration", 0);
    radialAccelVar = f(d, "radialAccelVariance", 0);
    tangentialAccel = f(d, "tangentialAcceleration", 0);
    tangentialAccelVar = f(d, "tangentialAccelVariance", 0);
    // The dictionary's maximum radius is where a particle starts and its minimum where it ends, so
    // with max above min particles travel inwards.
    startRadius = f(d, "maxRadius", 0);
    startRadiusVar = f(d, "maxRadiusVariance", 0);
    endRadius = f(d, "minRadius", 0);
    endRadiusVar = f(d, "minRadiusVariance", 0);
    rotatePerSecond = f(d, "rotatePerSecond", 0);
    rotatePerSecondVar = f(d, "rotatePerSecondVariance", 0);
    blendSource = i(d, "blendFuncSource", 1);
    blendDestination = i(d, "blendFuncDestination", 771);
    float rate = f(d, "emissionRate", 0);
    // Without a positive rate, the rate is the one that keeps the emitter about full: 100
    // particles living 2 s give 50 per second. A zero life gives rate 0, which avoids the division
    // and emits nothing.
    emissionRate = rate > 0 ? rate : (life > 0 ? static_cast<float>(maxParticles) / life : 0.f);
    std::string tex = s(d, "textureFileName");
    // The folder is joined as it stands, so it must end with its separator: "fx/" and "a.png" give
    // "fx/a.png". Names starting with "/" are kept.
    textureFileName = (!tex.empty() && tex[0] != '/') ? folder + tex : tex;
    textureImageData = s(d, "textureImageData");
    return true;
}

ParticleEmitter::ParticleEmitter(const ParticleConfig& config) : _config(config) {
    _particles.reserve(static_cast<size_t>(std::max(0, _config.maxParticles)));
}

void ParticleEmitter::stopSystem() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

// Unlike stopSystem, this discards the live particles at once and starts emitting from time zero.
void ParticleEmitter::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleEmitter::addParticle(const Vec2& emitterPos) {
    const ParticleConfig& c = _config;
    Particle p;
    p.timeToLive = std::max(0.f, c.life + c.lifeVar * rnd());
    p.pos = Vec2(c.sourcePosition.x + c.posVar.x * rnd(), c.sourcePosition.y + c.posVar.y * rnd());
    Color4F start(clamp01(c.startColor.r + c.startColorVar.r * rnd()),
                  clamp01(c.startColor.g + c.startColorVar.g * rnd()),
                  clamp01(c.startColor.b + c.startColorVar.b * rnd()),
                  clamp01(c.startColor.a + c.startColorVar.a * rnd()));
    Color4F end(
        clamp01(c.endColor.r + c.endColorVar.r * rnd()), clamp01(c.endColor.g + c.endColorVar.g * rnd()),
        clamp01(c.endColor.b + c.endColorVar.b * rnd()), clamp01(c.endColor.a + c.endColorVar.a * rnd()));
    p.color = start;
    // The divisor for all per-second changes. A particle with no life gets 1 to avoid dividing by
    // zero; the update that emits it also drops it.
    float ttl = p.timeToLive > 0 ? p.timeToLive : 1.f;
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);
    float startSize = std::max(0.f, c.startSize + c.startSizeVar * rnd());
    p.size = startSize;
    // -1 is an exact marker for no size change, and it skips a random draw, which shifts the draws
    // that follow.
    if (c.endSize == -1) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.f, c.endSize + c.endSizeVar * rnd());
        p.deltaSize = (endSize - startSize) / ttl;
    }
    float startSpin = c.startSpin + c.startSpinVar * rnd();
    float endSpin = c.endSpin + c.endSpinVar * rnd();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    p.startPos = c.positionType == ParticlePositionType::GROUPED ? Vec2() : emitterPos;
    // Degrees to radians: 90 becomes about 1.57, a direction along positive y.
    float a = (c.angle + c.angleVar * rnd()) * kPi / 180.f;
    if (c.mode == ParticleEmitterMode::GRAVITY) {
        float sp = c.speed + c.speedVar * rnd();
        p.dir = Vec2(std::cos(a), std::sin(a)) * sp;
        p.radialAccel = c.radialAccel + c.radialAccelVar * rnd();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * rnd();
    } else {
        float startRadius = c.startRadius + c.startRadiusVar * rnd();
        float endRadius = c.endRadius + c.endRadiusVar * rnd();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / ttl;
        p.angle = a;
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * rnd()) * kPi / 180.f;
    }
    _particles.push_back(p);
}

void ParticleEmitter::update(float dt, const Vec2& emitterPos) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    const ParticleConfig& c = _config;
    if (_active && c.emissionRate > 0) {
        // Seconds between two particles, not particles per second.
        float rate = 1.0f / c.emissionRate;
        // Time is banked only while there is room, so a full emitter does not save up a burst for
        // when particles die. At 10 per second, a step of 0.25 s emits two and carries about 0.05
        // s over.
        if (_particles.size() < static_cast<size_t>(c.maxParticles)) _emitCounter += dt;
        while (_particles.size() < static_cast<size_t>(c.maxParticles) && _emitCounter > rate) {
            addParticle(emitterPos);
            _emitCounter -= rate;
        }
        _elapsed += dt;
        if (c.duration != -1 && c.duration < _elapsed) stopSystem();
    }
    // Survivors are packed to the front in their order; n never passes k, so no unread particle is
    // overwritten.
    size_t n = 0;
    for (size_t k = 0; k < _particles.size(); ++k) {
        Particle p = _particles[k];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (c.mode == ParticleEmitterMode::GRAVITY) {
            Vec2 radial;
            // At the origin there is no direction to normalise, so radial keeps its default value.
            if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos.getNormalized();
            // The radial direction turned a quarter turn: (1, 0) gives (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + c.gravity;
            // Velocity changes before position, so this step's acceleration already counts in the
            // move; swapping the lines alters every path.
            p.dir += acc * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Position is rebuilt from angle and radius, replacing the source position drawn at
            // emission. Angle 0 with radius 10 gives (-10, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        _particles[n++] = p;
    }
    _particles.resize(n);
}

Vec2 ParticleEmitter::drawPosition(const Particle& p, const Vec2& emitterPos) const {
    if (_config.positionType == ParticlePositionType::GROUPED) return p.pos;
    // Subtracting the emitter's present position leaves the particle behind as the emitter moves:
    // emitted at x 100 with offset 5, it is drawn at -25 once the emitter reaches 130.
    return p.pos + p.startPos - emitterPos;
}

}  // namespace engine
