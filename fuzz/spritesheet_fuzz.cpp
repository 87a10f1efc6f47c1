// Sprite sheets: a property list read into the frame cache against a small texture, every frame it
// named then made into a sprite.
#include <vector>

#include "FuzzSupport.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/Value.h"

namespace {

engine::Texture2D* sheetTexture() {
    // Built on the first call and kept for the whole process, so every input's frames are cut from
    // the same texture and none pays for making it again.
    static engine::Texture2D* texture = [] {
        // Four bytes a pixel, 64 * 64 * 4 = 16384 in all.
        std::vector<unsigned char> rgba(64 * 64 * 4, 0x80);
        auto* image = new engine::Image();
        image->initWithRawData(rgba.data(), 64, 64);
        auto* t = new engine::Texture2D();
        t->initWithImage(image);
        image->release();
        return t;
    }();
    return texture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    auto* cache = engine::SpriteFrameCache::getInstance();
    engine::ValueMap dict = engine::parsePlistDict(fuzzsupport::text(data, size));
    if (cache->addSpriteFramesWithDictionary(dict, sheetTexture(), "fuzz.plist")) {
        const engine::Value& frames = dict["frames"];
        // A sheet's "frames" may be of another type, so the kind is checked before it is walked as
        // a map.
        if (frames.getType() == engine::Value::Type::MAP)
            for (const auto& [name, frame] : frames.asValueMap()) {
                (void)frame;
                if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name))
                    (void)sprite->getContentSize();
            }
    }
    // The cache outlives this call; frames left in it could answer to the same names in the next
    // input.
    cache->removeSpriteFrames();
    fuzzsupport::tidy();
    return 0;
}
