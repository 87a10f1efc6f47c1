#include "engine/2d/TextureCache.h"

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"

namespace engine {

class TextureCache::Dropped : public Ref {
public:
    ~Dropped() override {
        TextureCache* cache = TextureCache::getInstance();
        if (cache->_dropped == this) cache->_dropped = nullptr;
    }
    Map<std::string, Texture2D*> textures;
};

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

std::string TextureCache::keyFor(const std::string& key) const {
    if (_textures.at(key)) return key;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    return full.empty() ? key : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return nullptr;
    if (Texture2D* t = _textures.at(full)) return t;
    if (Texture2D* t = _dropped ? _dropped->textures.at(full) : nullptr) {
        _textures.insert(full, t);
        _files[full] = t;
        _dropped->textures.erase(full);
        return t;
    }
    Image* image = new Image();
    Texture2D* tex = nullptr;
    if (image->initWithImageFile(full)) {
        tex = new Texture2D();
        if (tex->initWithImage(image)) {
            tex->setPath(full);
            _textures.insert(full, tex);
            _files[full] = tex;
            tex->release();
        } else {
            tex->release();
            tex = nullptr;
        }
    }
    image->release();
    return tex;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    if (Texture2D* t = _textures.at(key)) return t;
    auto* tex = new Texture2D();
    if (!tex->initWithImage(image)) {
        tex->release();
        return nullptr;
    }
    tex->setPath(key);
    _textures.insert(key, tex);
    _files.erase(key);
    tex->release();
    return tex;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    return _textures.at(keyFor(key));
}

std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    for (auto& kv : _textures)
        if (kv.second == texture) return kv.first;
    return "";
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto& k : _textures.keys())
        if (_textures.at(k) == texture) {
            _textures.erase(k);
            _files.erase(k);
        }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    const std::string k = keyFor(key);
    _textures.erase(k);
    _files.erase(k);
}

void TextureCache::removeUnusedTextures() {
    for (auto& k : _textures.keys()) {
        Texture2D* t = _textures.at(k);
        if (!t || t->getReferenceCount() != 1) continue;
        if (!_dropped) {
            _dropped = new Dropped();
            _dropped->autorelease();
        }
        _dropped->textures.insert(k, t);
        _textures.erase(k);
        _files.erase(k);
    }
}

void TextureCache::removeUnusedFileTextures() {
    for (auto it = _files.begin(); it != _files.end();) {
        if (it->second->getReferenceCount() != 1) {
            ++it;
            continue;
        }
        _textures.erase(it->first);
        it = _files.erase(it);
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    _files.clear();
    if (_dropped) _dropped->textures.clear();
}

}  // namespace engine
