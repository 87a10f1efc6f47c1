// Textures by key: a file's full path, or a key the caller names for a picture made from bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/Ref.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    // No bound on the textures added under keys: the engine's own setting.
    static constexpr size_t kNoBudget = std::numeric_limits<size_t>::max();

    // Loads (once) and returns the texture of a file; null when it is missing or undecodable.
    Texture2D* addImage(const std::string& path);
    // A texture of a decoded image under a key (an existing one under the key is returned as is).
    Texture2D* addImage(Image* image, const std::string& key);
    // Asking for a texture added under a key is a use of it.
    Texture2D* getTextureForKey(const std::string& key);
    // The same, not counted as a use: a texture added under a key found so may go at the next
    // addition past the budget.
    Texture2D* findTextureForKey(const std::string& key) const;
    std::string getTextureFilePath(Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing else holds. Their pictures are kept until the frame ends, so a
    // file added again in the same frame (a sheet reloaded right after the trim) is not decoded
    // again.
    void removeUnusedTextures();
    // At the frame end, after the autorelease pool drains: drops the textures loaded from files that
    // nothing else holds any more; they are decoded again when asked for. Then, while the textures
    // added under keys pass their budget, those nothing else holds go, the least recently used
    // first; the uses that follow are the next frame's.
    void removeUnusedFileTextures();
    void removeAllTextures();
    size_t count() const { return _textures.size(); }

    // The decoded bytes the textures added under keys from images may hold. Past it, each addition
    // drops those nothing else holds, the least recently used first, of the ones not used in this
    // frame (a sprite made in it may still take those), and the frame's end the rest. A texture held
    // elsewhere stays, even past the budget, until it is let go. Their owner makes them again when
    // asked for one that went.
    void setKeyedTextureBudget(size_t bytes);
    size_t getKeyedTextureBudget() const { return _keyedBudget; }
    // What the textures added under keys from images hold now.
    size_t keyedTextureBytes() const { return _keyedBytes; }

private:
    class Dropped;
    struct Keyed {
        size_t bytes = 0;
        uint64_t frame = 0;  // the frame of its last use
        std::list<std::string>::iterator use;
    };
    std::string keyFor(const std::string& key) const;
    // Takes the entry out of the cache and its lists (the texture goes with it unless held).
    void erase(const std::string& key);
    void useKeyed(const std::string& key);
    // Drops keyed textures nothing else holds, oldest use first, while their bytes pass the budget;
    // before the frame's end only those not used in it.
    void keepKeyedWithinBudget(bool frameEnded);

    Map<std::string, Texture2D*> _textures;
    // The entries of `_textures` loaded from files.
    std::unordered_map<std::string, Texture2D*> _files;
    // The entries of `_textures` added under keys from images, with their uses, oldest first.
    std::unordered_map<std::string, Keyed> _keyed;
    std::list<std::string> _keyedUses;
    size_t _keyedBytes = 0;
    size_t _keyedBudget = kNoBudget;
    uint64_t _frame = 0;
    // This frame's dropped textures, released with the autorelease pool.
    Dropped* _dropped = nullptr;
};

}  // namespace engine
