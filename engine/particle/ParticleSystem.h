// A particle system node made from a plist of emitter values (see FORMAT.md), simulated on the
// virtual clock and drawn as textured quads. With "autoRemoveOnFinish" it takes itself off its
// parent once it has stopped emitting and its last particle has died.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/particle/ParticleEmitter.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    // Null (and a log line) when the file is missing or holds no emitter values.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDictionary(const ValueMap& dict, const std::string& folder = "");
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dict, const std::string& folder);
    ~ParticleSystem() override;

    void stopSystem() { _emitter->stopSystem(); }
    void resetSystem() { _emitter->resetSystem(); }
    bool isActive() const { return _emitter->isActive(); }
    bool isFinished() const { return _emitter->isFinished(); }
    size_t getParticleCount() const { return _emitter->getParticleCount(); }
    int getTotalParticles() const { return _emitter->getConfig().maxParticles; }
    float getDuration() const { return _emitter->getConfig().duration; }
    void setDuration(float d) { _emitter->config().duration = d; }
    float getEmissionRate() const { return _emitter->getConfig().emissionRate; }
    void setEmissionRate(float r) { _emitter->config().emissionRate = r; }

    ParticlePositionType getPositionType() const { return _emitter->getConfig().positionType; }
    void setPositionType(ParticlePositionType type) { _emitter->config().positionType = type; }
    bool isAutoRemoveOnFinish() const { return _emitter->getConfig().autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool on) { _emitter->config().autoRemoveOnFinish = on; }

    // Where particles come from, relative to the node (the file's source position).
    const Vec2& getSourcePosition() const { return _emitter->getConfig().sourcePosition; }
    void setSourcePosition(const Vec2& p) { _emitter->config().sourcePosition = p; }

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    const ParticleEmitter& getEmitter() const { return *_emitter; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ParticleSystem() = default;

private:
    Vec2 emitterPosition() const;
    void loadTexture(const ParticleConfig& config);
    std::unique_ptr<ParticleEmitter> _emitter;
    Texture2D* _texture = nullptr;
};

// The quad-drawn system under its usual name.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);
};

}  // namespace engine
