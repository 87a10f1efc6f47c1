// Particle effects by the number of their particle row.
#pragma once

namespace engine {
class ParticleSystemQuad;
}

class ParticleFactory {
public:
    ParticleFactory() = delete;
    // A quad particle system from the row's file, its particles moving with the emitter; null for a
    // number without a row or a file that cannot be read.
    static engine::ParticleSystemQuad* create(int no);
};
