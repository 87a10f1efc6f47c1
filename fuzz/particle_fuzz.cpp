// Particle files: the emitter read from a property list (its texture from the file's embedded image
// data when there is one), then run for a second of virtual time.
#include "FuzzSupport.h"
#include "engine/2d/TextureCache.h"
#include "engine/Value.h"
#include "engine/particle/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    engine::ValueMap dict = engine::parsePlistDict(fuzzsupport::text(data, size));
    if (engine::ParticleSystem* system =
            engine::ParticleSystemQuad::createWithDictionary(dict, "/nonexistent/")) {
        for (int frame = 0; frame < 10; ++frame) system->update(0.1f);
        (void)system->getTotalParticles();
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    fuzzsupport::tidy();
    return 0;
}
