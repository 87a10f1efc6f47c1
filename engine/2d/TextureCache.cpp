/*
 * Shares one texture per key. `_textures` holds the cache's reference, while `_files` and `_keyed`
 * only index it, because the two kinds leave by different rules: file textures by use alone, keyed
 * ones by use, age and a byte budget. A reference count of 1 is the test that nothing but the
 * cache holds a texture. Textures parked in `_dropped` can be taken back by addImage until the
 * autorelease pool releases them.
 */
#include "engine/2d/TextureCache.h"

#include <cairo.h>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"

namespace engine {

class TextureCache::Dropped : public Ref {
public:
    ~Dropped() override {
        TextureCache* cache = TextureCache::getInstance();
        // `_dropped` is a plain pointer to a pooled object, so it must be cleared when that object
        // dies.
        if (cache->_dropped == this) cache->_dropped = nullptr;
    }
    Map<std::string, Texture2D*> textures;
};

namespace {

size_t decodedBytes(const Texture2D* texture) {
    cairo_surface_t* surface = texture->getSurface();
    // The stride counts row padding too: a stride of 400 with 50 rows gives 20000 bytes.
    return surface ? size_t(cairo_image_surface_get_stride(surface)) * size_t(texture->getPixelsHigh()) : 0;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

std::string TextureCache::keyFor(const std::string& key) const {
    // A key already in the cache wins over path lookup. One that resolves to no file stays as it
    // is, so the lookup that follows simply misses.
    if (_textures.at(key)) return key;
    std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    return full.empty() ? key : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) return nullptr;
    if (Texture2D* t = _textures.at(full)) {
        useKeyed(full);
        return t;
    }
    if (Texture2D* t = _dropped ? _dropped->textures.at(full) : nullptr) {
        // Inserted before it leaves the parked map, so a reference is held throughout.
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
            // The map now holds the texture; this gives up the creator's reference.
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
    if (Texture2D* t = _textures.at(key)) {
        useKeyed(key);
        return t;
    }
    auto* tex = new Texture2D();
    if (!tex->initWithImage(image)) {
        tex->release();
        return nullptr;
    }
    tex->setPath(key);
    _textures.insert(key, tex);
    _files.erase(key);
    tex->release();
    Keyed& entry = _keyed[key];
    entry.bytes = decodedBytes(tex);
    // Marked as used in this frame, so the budget pass below cannot drop the texture about to be
    // returned.
    entry.frame = _frame;
    entry.use = _keyedUses.insert(_keyedUses.end(), key);
    _keyedBytes += entry.bytes;
    keepKeyedWithinBudget(false);
    return tex;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) {
    const std::string k = keyFor(key);
    Texture2D* t = _textures.at(k);
    if (t) useKeyed(k);
    return t;
}

Texture2D* TextureCache::findTextureForKey(const std::string& key) const {
    return _textures.at(keyFor(key));
}

void TextureCache::useKeyed(const std::string& key) {
    auto it = _keyed.find(key);
    if (it == _keyed.end()) return;
    it->second.frame = _frame;
    // splice moves the node without invalidating the iterator kept in the entry.
    _keyedUses.splice(_keyedUses.end(), _keyedUses, it->second.use);
}

void TextureCache::erase(const std::string& key) {
    auto it = _keyed.find(key);
    if (it != _keyed.end()) {
        _keyedBytes -= it->second.bytes;
        // The list node goes first, as its iterator is stored in the entry erased next.
        _keyedUses.erase(it->second.use);
        _keyed.erase(it);
    }
    _files.erase(key);
    _textures.erase(key);
}

void TextureCache::setKeyedTextureBudget(size_t bytes) {
    _keyedBudget = bytes;
    keepKeyedWithinBudget(false);
}

void TextureCache::keepKeyedWithinBudget(bool frameEnded) {
    for (auto it = _keyedUses.begin(); _keyedBytes > _keyedBudget && it != _keyedUses.end();) {
        // The key is copied and the iterator advanced because erase destroys this list node. With
        // a budget of 100 and unheld entries of 60 and 50 bytes, dropping the older 60 ends the
        // loop.
        const std::string key = *it++;
        Texture2D* t = _textures.at(key);
        if (t && t->getReferenceCount() != 1) continue;
        if (!frameEnded && _keyed[key].frame == _frame) continue;
        erase(key);
    }
}

std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
    for (auto& kv : _textures)
        if (kv.second == texture) return kv.first;
    return "";
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Walks the keys, as erase changes the map, and goes through them all, since one texture may
    // sit under several.
    for (auto& k : _textures.keys())
        if (_textures.at(k) == texture) erase(k);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    for (auto& k : _textures.keys()) {
        Texture2D* t = _textures.at(k);
        if (!t || t->getReferenceCount() != 1) continue;
        if (!_dropped) {
            _dropped = new Dropped();
            _dropped->autorelease();
        }
        // Parked before the erase, so the count never reaches zero in between.
        _dropped->textures.insert(k, t);
        erase(k);
    }
}

void TextureCache::removeUnusedFileTextures() {
    for (auto it = _files.begin(); it != _files.end();) {
        if (it->second->getReferenceCount() != 1) {
            ++it;
            continue;
        }
        // `_textures` goes first: the key it is given lives in the `_files` entry.
        _textures.erase(it->first);
        it = _files.erase(it);
    }
    keepKeyedWithinBudget(true);
    ++_frame;
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    _files.clear();
    _keyed.clear();
    _keyedUses.clear();
    _keyedBytes = 0;
    if (_dropped) _dropped->textures.clear();
}

}  // namespace engine
