// Shared by the fuzz targets: one quiet engine state per process and tidying after each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "engine/TestDriver.h"
#include "engine/audio/AudioEngine.h"

namespace fuzzsupport {

// Once per process: no log output, the test driver's engine state and writable folder. Returns the
// writable folder.
inline const std::string& setUp() {
    static const std::string dir = [] {
        engine::TestDriver::reset();
        engine::setLogToStdout(false);  // after the reset, which turns it on
        return engine::TestDriver::writablePath();
    }();
    return dir;
}

// Writes a file, making its folder first.
inline void writeFile(const std::string& path, const void* data, size_t size) {
    auto* fu = engine::FileUtils::getInstance();
    fu->createDirectory(path.substr(0, path.rfind('/')));
    fu->writeBytesToFile(data, size, path);
}

// After each input: autoreleased objects and journalled log lines do not pile up across inputs.
inline void tidy() {
    engine::AutoreleasePool::instance().clear();
    engine::TestDriver::clearJournal();
}

// The timers and actions removed during an input, which the engine drops at the end of a frame,
// go now: an input that runs no frame does not leave them to the next.
inline void dropRemovedSchedules() {
    engine::Director::getInstance()->getScheduler()->update(0);
    engine::Director::getInstance()->getActionManager()->update(0);
}

// Before each input: the engine state a frame or a reply moves on, as the set-up left it (the
// random generator seeded with 1, the fixed clock, no sound playing).
inline void startInput() {
    engine::seedRandom(1);
    engine::Clock::setFixed(1700000000);
    engine::AudioEngine::getInstance()->reset();
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The singletons of the state every input starts from. Those an input makes are destroyed after
// it, newest first, so the next input makes them afresh as the first one did; the kept ones are
// the expensive ones the set-up made (tables, caches, the scene's managers).
class KeptSingletons {
public:
    void take() { _kept = engine::liveSingletons(); }
    void rewind() { engine::destroySingletonsExcept(_kept); }

private:
    std::vector<engine::SingletonDestroyer> _kept;
};

// Pictures decoded once for the whole run: the textures from files that a node tree's sprites
// show are held here, so the engine's end-of-frame trim keeps them and a scene made again finds
// them decoded. Made texts and pictures from bytes are not held.
class KeptTextures {
public:
    ~KeptTextures() {
        for (engine::Texture2D* t : _held) t->release();
    }
    // Holds what the tree shows, unless no texture was loaded since the last call.
    void holdNewFrom(engine::Node* node) {
        const size_t loaded = engine::TextureCache::getInstance()->count();
        if (loaded == _seenCount) return;
        holdFrom(node);
        _seenCount = engine::TextureCache::getInstance()->count();
    }
    void holdFrom(engine::Node* node) {
        if (!node) return;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            engine::Texture2D* t = sprite->getTexture();
            if (t && !engine::TextureCache::getInstance()->getTextureFilePath(t).empty() &&
                _held.insert(t).second)
                t->retain();
        }
        for (engine::Node* child : node->getChildren()) holdFrom(child);
    }

private:
    std::unordered_set<engine::Texture2D*> _held;
    size_t _seenCount = 0;
};

// Sprite sheets read once for the whole run: every sheet under a folder that the frame cache has
// loaded keeps all its frames held here, so the trim of unused frames before a scene's set-up
// leaves it loaded and the scene finds it without reading the file again.
class KeptSheets {
public:
    explicit KeptSheets(const std::string& folder) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".plist")
                _unheld.push_back(entry.path().string());
    }
    ~KeptSheets() {
        for (engine::SpriteFrame* f : _held) f->release();
    }
    // Holds the sheets loaded since the last call; nothing to look at when the cache did not change.
    void holdLoaded() {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        if (cache->count() == _seenCount) return;
        for (auto it = _unheld.begin(); it != _unheld.end();) {
            if (!cache->isSpriteFramesWithFileLoaded(*it)) {
                ++it;
                continue;
            }
            const engine::ValueMap sheet = engine::FileUtils::getInstance()->getValueMapFromFile(*it);
            const auto frames = sheet.find("frames");
            if (frames != sheet.end() && frames->second.getType() == engine::Value::Type::MAP)
                for (const auto& kv : frames->second.asValueMap())
                    if (engine::SpriteFrame* f = cache->getSpriteFrameByName(kv.first)) {
                        f->retain();
                        _held.push_back(f);
                    }
            it = _unheld.erase(it);
        }
        _seenCount = cache->count();
    }

private:
    std::vector<std::string> _unheld;
    std::vector<engine::SpriteFrame*> _held;
    size_t _seenCount = 0;
};

}  // namespace fuzzsupport
