// Textures by key: a file's full path, or a key the caller names for a picture made from bytes.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Ref.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    // Loads (once) and returns the texture of a file; null when it is missing or undecodable.
    Texture2D* addImage(const std::string& path);
    // A texture of a decoded image under a key (an existing one under the key is returned as is).
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    std::string getTextureFilePath(Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing else holds. Their pictures are kept until the frame ends, so a
    // file added again in the same frame (a sheet reloaded right after the trim) is not decoded
    // again.
    void removeUnusedTextures();
    // At the frame end, after the autorelease pool drains: drops the textures loaded from files that
    // nothing else holds any more; they are decoded again when asked for. Textures added from
    // decoded images under a key stay, since nothing could make them again.
    void removeUnusedFileTextures();
    void removeAllTextures();
    size_t count() const { return _textures.size(); }

private:
    class Dropped;
    std::string keyFor(const std::string& key) const;
    Map<std::string, Texture2D*> _textures;
    // The entries of `_textures` loaded from files.
    std::unordered_map<std::string, Texture2D*> _files;
    // This frame's dropped textures, released with the autorelease pool.
    Dropped* _dropped = nullptr;
};

}  // namespace engine
