/*
 * Builds a node that simulates particles from property-list values and draws them. The factories
 * end in initWithDictionary, which creates the emitter, looks for a texture and schedules update;
 * until it has succeeded there is no emitter, and members that reach through _emitter must not be
 * called. On each tick update advances the emitter, and draw reads its particles back, both using
 * the position that emitterPosition derives from the configured position type. The node holds one
 * reference to its texture, exchanged in setTexture and dropped in the destructor.
 */
#include "engine/particle/ParticleSystem.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/armature/FrameDraw.h"
#include "engine/tilemap/TileMapInfo.h"

namespace engine {

namespace {
// Inflates a zlib or gzip stream of at most 16 MiB.
bool inflateCapped(const std::vector<unsigned char>& in, std::vector<unsigned char>& out) {
    const size_t cap = 16u * 1024u * 1024u;
    z_stream zs;
    // inflateInit2 reads the allocator fields, and null ones select zlib's own allocator, so the
    // struct must be zeroed first.
    std::memset(&zs, 0, sizeof zs);
    // Adding 32 to the window bits makes zlib detect a zlib or a gzip header by itself.
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    out.clear();
    unsigned char buf[16384];
    int rc = Z_OK;
    // Only Z_STREAM_END counts as success. Input that stops early makes inflate return an error
    // once it can make no progress, and passing the cap in mid-stream leaves the loop with rc
    // still Z_OK, which also yields false.
    while (rc == Z_OK) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        if (out.size() > cap) break;
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    if (p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dict, const std::string& folder) {
    auto* p = new ParticleSystem();
    if (p->initWithDictionary(dict, folder)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* p = new ParticleSystemQuad();
    if (p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plistFile);
    if (full.empty()) {
        logLevel(LogLevel::Error, "Particle: file not found: %s", plistFile.c_str());
        return false;
    }
    ValueMap dict = fu->getValueMapFromFile(full);
    if (dict.empty()) {
        logLevel(LogLevel::Error, "Particle: %s is not a property list of emitter values", plistFile.c_str());
        return false;
    }
    // The folder keeps its trailing slash, so a name can be appended directly: "fx/fire.plist"
    // gives "fx/", and a path without a slash gives an empty folder.
    size_t slash = full.find_last_of('/');
    return initWithDictionary(dict, slash == std::string::npos ? std::string() : full.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dict, const std::string& folder) {
    if (!Node::init()) return false;
    ParticleConfig config;
    if (!config.initWithDictionary(dict, folder)) return false;
    _emitter = std::make_unique<ParticleEmitter>(config);
    loadTexture(config);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Scheduled last, because update dereferences _emitter. A missing texture does not make the
    // init fail; draw then fills plain rectangles.
    scheduleUpdate();
    return true;
}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Retaining before releasing matters when the same texture is set again: the other order could
    // drop its last reference before it is taken back.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

// Tries three sources in order: a texture already cached under the configured name, a file of that
// name, then the picture embedded in the dictionary. A file that exists but yields no texture
// falls through to the embedded data.
void ParticleSystem::loadTexture(const ParticleConfig& config) {
    auto* cache = TextureCache::getInstance();
    if (!config.textureFileName.empty()) {
        if (Texture2D* t = cache->getTextureForKey(config.textureFileName)) {
            setTexture(t);
            return;
        }
        if (FileUtils::getInstance()->isFileExist(config.textureFileName)) {
            setTexture(cache->addImage(config.textureFileName));
            if (_texture) return;
        }
    }
    if (config.textureImageData.empty()) {
        if (!config.textureFileName.empty())
            log("Particle: texture %s cannot be loaded", config.textureFileName.c_str());
        return;
    }
    // Embedded picture: base64, usually gzip-compressed.
    std::vector<unsigned char> raw;
    if (!decodeBase64(config.textureImageData, raw) || raw.empty()) {
        log("Particle: embedded texture is not base64");
        return;
    }
    std::vector<unsigned char> bytes;
    // Data is inflated only if it starts like gzip (1f 8b) or zlib (78). Anything else, such as a
    // PNG, and anything that fails to inflate goes to the image decoder as it stands; the swap
    // also discards partial output.
    if (!(raw.size() > 2 && ((raw[0] == 0x1f && raw[1] == 0x8b) || raw[0] == 0x78) &&
          inflateCapped(raw, bytes)))
        bytes.swap(raw);
    auto* image = new Image();
    if (image->initWithImageData(bytes.data(), bytes.size())) {
        std::string key =
            config.textureFileName.empty() ? "particle-embedded-texture" : config.textureFileName;
        setTexture(cache->addImage(image, key));
    } else {
        log("Particle: embedded texture cannot be decoded");
    }
    image->release();
}

Vec2 ParticleSystem::emitterPosition() const {
    switch (_emitter->getConfig().positionType) {
        case ParticlePositionType::FREE:
            return convertToWorldSpace(Vec2::ZERO);
        case ParticlePositionType::RELATIVE:
            return getPosition();
        default:
            return Vec2::ZERO;
    }
}

void ParticleSystem::update(float dt) {
    _emitter->update(dt, emitterPosition());
    if (_emitter->isFinished() && _emitter->getConfig().autoRemoveOnFinish && getParent()) {
        // Removal from the parent may drop the last reference while this method is still running,
        // so the node holds one of its own and leaves its release to the autorelease pool.
        retain();
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    const auto& config = _emitter->getConfig();
    bool additive = config.blendDestination == 1;
    Vec2 now = emitterPosition();
    float opacity = getDisplayedOpacity() / 255.f;
    for (const Particle& p : _emitter->getParticles()) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        Vec2 at = _emitter->drawPosition(p, now);
        AffineTransform t = transform * AffineTransform::translation(at.x, at.y);
        if (p.rotation != 0) t = t * AffineTransform::rotation(p.rotation);
        // The quad is centred on the particle, so rotation turns it about its own middle: size 32
        // spans -16 to 16 on both axes.
        Rect dest(-p.size / 2, -p.size / 2, p.size, p.size);
        // Clamped before the cast, since a colour outside 0 to 1 would not fit in a byte;
        // fractions are cut, so 0.5 becomes 127.
        auto channel = [](float v) { return static_cast<uint8_t>(std::min(1.f, std::max(0.f, v)) * 255); };
        Color3B tint(channel(p.color.r), channel(p.color.g), channel(p.color.b));
        float alpha = std::min(1.f, std::max(0.f, p.color.a)) * opacity;
        if (_texture) {
            Size s = _texture->getContentSize();
            framedraw::drawTextureRect(renderer, t, _texture, Rect(0, 0, s.width, s.height), false, dest,
                                       tint, alpha, additive);
        } else {
            renderer->fillRect(t, dest, Color4F(tint, alpha));
        }
    }
}

}  // namespace engine
