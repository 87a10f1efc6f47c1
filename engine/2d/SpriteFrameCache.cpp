/*
 * Turns property-list sheets into frames stored by name, and finds them again by name or alias.
 * The file loaders resolve the path, stop early if the sheet is whole, get the parse through
 * readSheet and hand it to addFrames, which builds the frames and stores them through put.
 * _sheetFrames remembers the names a sheet brought, so a later load can fill the gaps and a
 * removal can find them. releaseIdlePages frees pictures of paged sheets but keeps their frames.
 */
#include "engine/2d/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileStamp.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// "{a,b}" → two numbers; "{{a,b},{c,d}}" → four.
bool parseNumbers(const std::string& s, float* out, int n) {
    // Braces, commas and spaces are skipped, so "{{2,3},{40,50}}" with n = 4 gives 2, 3, 40, 50.
    // Numbers past n are ignored; with fewer, the rest of out keeps what the caller put there,
    // which is zero in the helpers below.
    int found = 0;
    const char* p = s.c_str();
    while (*p && found < n) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out[found++] = std::strtof(p, &end);
            if (end == p) return false;
            p = end;
        } else {
            ++p;
        }
    }
    return found == n;
}

Vec2 vecFrom(const Value& v) {
    float n[2] = {0, 0};
    parseNumbers(v.asString(), n, 2);
    return Vec2(n[0], n[1]);
}
Size sizeFrom(const Value& v) {
    float n[2] = {0, 0};
    parseNumbers(v.asString(), n, 2);
    return Size(n[0], n[1]);
}
Rect rectFrom(const Value& v) {
    float n[4] = {0, 0, 0, 0};
    parseNumbers(v.asString(), n, 4);
    return Rect(n[0], n[1], n[2], n[3]);
}
const Value& field(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? Value::Null : it->second;
}

// Keeps the slash so that a file name can be appended: "ui/menu.plist" gives "ui/".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

// Never deleted, so a frame destroyed late in the program's exit can still report to it.
SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

// Has to give the key the file loaders store under, the resolved full path. A name that does not
// resolve stands for itself, so it can still match a key passed to addSpriteFramesWithDictionary.
std::string SpriteFrameCache::sheetKey(const std::string& plist) const {
    // An absolute path is its own key, whether or not the file is there.
    if (FileUtils::getInstance()->isAbsolutePath(plist)) return plist;
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

bool SpriteFrameCache::isSheetWhole(const std::string& key) const {
    auto it = _sheetFrames.find(key);
    if (it == _sheetFrames.end()) return false;
    for (const std::string& name : it->second)
        if (!_frames.at(name)) return false;
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheetFrames.count(sheetKey(plist)) > 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        log("SpriteFrameCache: sheet not found: %s", plist.c_str());
        return false;
    }
    if (isSheetWhole(full)) return true;
    const std::shared_ptr<const ValueMap> read = readSheet(full);
    const ValueMap& dict = *read;
    if (dict.empty()) {
        log("SpriteFrameCache: not a sheet: %s", plist.c_str());
        return false;
    }
    std::string textureName;
    auto meta = dict.find("metadata");
    if (meta != dict.end() && meta->second.getType() == Value::Type::MAP) {
        const ValueMap& m = meta->second.asValueMap();
        textureName = field(m, "realTextureFileName").asString();
        if (textureName.empty()) textureName = field(m, "textureFileName").asString();
    }
    std::vector<std::string> pages;
    if (meta != dict.end() && meta->second.getType() == Value::Type::MAP) {
        const Value& list = field(meta->second.asValueMap(), "pages");
        if (list.getType() == Value::Type::VECTOR)
            for (const Value& page : list.asValueVector()) pages.push_back(folderOf(full) + page.asString());
    }
    // All pages are checked before the first frame is added, so a missing one leaves the cache as
    // it was.
    if (!pages.empty()) {
        // A paged sheet: a page is loaded when a frame of it is first used.
        for (const std::string& page : pages)
            if (!FileUtils::getInstance()->isFileExist(page)) {
                log("SpriteFrameCache: page of %s missing: %s", plist.c_str(), page.c_str());
                return false;
            }
        // A sheet already listed gets only its missing frames, while a first load also replaces
        // frames of the same name. The listing is looked up here, before addFrames creates the
        // entry.
        return addFrames(dict, nullptr, &pages, full, _sheetFrames.count(full) > 0);
    }
    std::string texturePath;
    if (!textureName.empty()) {
        texturePath = folderOf(full) + textureName;
    } else {
        texturePath = full;
        size_t dot = texturePath.find_last_of('.');
        size_t slash = texturePath.find_last_of('/');
        // A dot counts only after the last slash: "ui/menu.plist" becomes "ui/menu.png", and
        // "ui.v2/menu" becomes "ui.v2/menu.png" rather than "ui.png".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) texturePath.erase(dot);
        texturePath += ".png";
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(texturePath);
    if (!tex) {
        log("SpriteFrameCache: texture of %s not loaded: %s", plist.c_str(), texturePath.c_str());
        return false;
    }
    return addFrames(dict, tex, nullptr, full, _sheetFrames.count(full) > 0);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    Texture2D* tex = TextureCache::getInstance()->addImage(textureFile);
    if (!tex) {
        log("SpriteFrameCache: texture not loaded: %s", textureFile.c_str());
        return false;
    }
    return addSpriteFramesWithFile(plist, tex);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty() || !texture) {
        log("SpriteFrameCache: sheet not found: %s", plist.c_str());
        return false;
    }
    if (isSheetWhole(full)) return true;
    const std::shared_ptr<const ValueMap> dict = readSheet(full);
    if (dict->empty()) return false;
    return addFrames(*dict, texture, nullptr, full, _sheetFrames.count(full) > 0);
}

std::shared_ptr<const ValueMap> SpriteFrameCache::readSheet(const std::string& full) {
    // Stamped before the read: if the file changes in between, its parse is kept under the older
    // stamp.
    const std::optional<FileStamp> stamp = fileStamp(full);
    std::shared_ptr<const ValueMap> dict = _parsed.take(full, stamp);
    if (!dict) dict = std::make_shared<const ValueMap>(FileUtils::getInstance()->getValueMapFromFile(full));
    // An empty result is not kept, so a sheet that failed to read is tried again next time.
    if (stamp && !dict->empty()) _parsed.keep(full, *stamp, dict);
    return dict;
}

// Does no whole-sheet check and no gap filling: frames already stored under the same names are
// replaced.
bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture,
                                                     const std::string& key) {
    return texture && addFrames(dict, texture, nullptr, key);
}

bool SpriteFrameCache::addFrames(const ValueMap& dict, Texture2D* texture,
                                 const std::vector<std::string>* pages, const std::string& key,
                                 bool onlyMissing) {
    auto framesIt = dict.find("frames");
    if (framesIt == dict.end() || framesIt->second.getType() != Value::Type::MAP) return false;
    int format = 0;
    auto meta = dict.find("metadata");
    if (meta != dict.end() && meta->second.getType() == Value::Type::MAP)
        format = field(meta->second.asValueMap(), "format").asInt();
    // Rejected before the entry below is created, so a dictionary of another format does not count
    // as a loaded sheet.
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: unsupported sheet format %d", format);
        return false;
    }
    std::set<std::string>& names = _sheetFrames[key];
    for (auto& kv : framesIt->second.asValueMap()) {
        if (kv.second.getType() != Value::Type::MAP) continue;
        if (onlyMissing && _frames.at(kv.first)) continue;
        const ValueMap& f = kv.second.asValueMap();
        Rect rect;
        Vec2 offset;
        Size source;
        bool rotated = false;
        if (format == 0) {
            rect = Rect(field(f, "x").asFloat(), field(f, "y").asFloat(), field(f, "width").asFloat(),
                        field(f, "height").asFloat());
            offset = Vec2(field(f, "offsetX").asFloat(), field(f, "offsetY").asFloat());
            source = Size(std::abs(field(f, "originalWidth").asFloat()),
                          std::abs(field(f, "originalHeight").asFloat()));
        } else if (format == 1 || format == 2) {
            rect = rectFrom(field(f, "frame"));
            if (format == 2) rotated = field(f, "rotated").asBool();
            offset = vecFrom(field(f, "offset"));
            source = sizeFrom(field(f, "sourceSize"));
        } else {
            Size spriteSize = sizeFrom(field(f, "spriteSize"));
            rect = rectFrom(field(f, "textureRect"));
            // A spriteSize replaces the size in textureRect, and only the corner is then taken
            // from there.
            if (!field(f, "spriteSize").isNull()) rect.size = spriteSize;
            rotated = field(f, "textureRotated").asBool();
            offset = vecFrom(field(f, "spriteOffset"));
            source = sizeFrom(field(f, "spriteSourceSize"));
            const Value& aliases = field(f, "aliases");
            if (aliases.getType() == Value::Type::VECTOR)
                for (auto& a : aliases.asValueVector()) _aliases[a.asString()] = kv.first;
        }
        // A frame without a source size counts as untrimmed: a 40 by 50 rectangle gets a 40 by 50
        // source.
        if (source.width == 0 && source.height == 0) source = rect.size;
        SpriteFrame* frame = nullptr;
        if (pages) {
            const long long page = field(f, "page").asInt64();
            // Checked while still signed, since -1 cast to size_t would be a huge index. With two
            // pages, 0 and 1 pass; a frame naming page 2 is skipped and the others are still
            // added.
            if (page < 0 || page >= static_cast<long long>(pages->size())) {
                log("SpriteFrameCache: frame %s on no page of the sheet", kv.first.c_str());
                continue;
            }
            frame = SpriteFrame::createWithTextureFile((*pages)[size_t(page)], rect, rotated, offset, source);
        } else {
            frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, source);
        }
        if (!frame) continue;
        put(kv.first, frame);
        names.insert(kv.first);
    }
    return true;
}

// Storing the same frame under its name again returns early, so the name is not counted twice. The
// old frame is counted down before the insert, which may free it.
void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame) {
    if (!frame) return;
    SpriteFrame* old = _frames.at(name);
    if (old == frame) return;
    if (old) --old->_cacheEntries;
    ++frame->_cacheEntries;
    _frames.insert(name, frame);
}

void SpriteFrameCache::drop(const std::string& name) {
    SpriteFrame* f = _frames.at(name);
    if (!f) return;
    --f->_cacheEntries;
    _frames.erase(name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    put(name, frame);
}

// A real name wins over an alias, and an alias is followed one step; null if the frame it names is
// gone.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    if (SpriteFrame* f = _frames.at(name)) return f;
    auto a = _aliases.find(name);
    return a == _aliases.end() ? nullptr : _frames.at(a->second);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // Counted even when nothing is found; a reader of removals() then only checks once more than
    // needed.
    ++_removals;
    auto a = _aliases.find(name);
    if (a != _aliases.end()) {
        // Copied, because erasing the alias destroys the string that a->second refers to.
        std::string target = a->second;
        _aliases.erase(a);
        drop(target);
    } else {
        drop(name);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _sheetFrames.find(sheetKey(plist));
    if (it == _sheetFrames.end()) return;
    ++_removals;
    for (auto& name : it->second) drop(name);
    _sheetFrames.erase(it);
}

// The sheet stays listed, so adding it again brings back only what is missing. Frames still
// waiting for this picture go too, as usesTexture matches them by file.
void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    ++_removals;
    for (auto& k : _frames.keys()) {
        SpriteFrame* f = _frames.at(k);
        if (f && f->usesTexture(texture)) drop(k);
    }
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    ++_removals;
    for (auto& k : _frames.keys()) {
        SpriteFrame* f = _frames.at(k);
        if (f && f->getReferenceCount() == 1) drop(k);
    }
    // A sheet whose frames are all gone may be loaded again.
    for (auto it = _sheetFrames.begin(); it != _sheetFrames.end();) {
        // A sheet with even one frame left stays listed, so a later add fills the gaps around it.
        bool any = false;
        for (auto& n : it->second) any = any || _frames.at(n);
        it = any ? std::next(it) : _sheetFrames.erase(it);
    }
}

// Lets a page go only if its idle frames and the texture cache account for every reference to it.
// Three idle frames plus the cache make 4; a count of 5 means something else, such as a clone or a
// frame in use, still holds the page, and it stays.
void SpriteFrameCache::releaseIdlePages() {
    // Collected first, because releasePicture takes frames out of _loadedPictures, which would
    // break a loop over it. The entry count is tested as well, since a lone reference may belong
    // to an owner outside the cache.
    std::unordered_map<Texture2D*, std::vector<SpriteFrame*>> idle;
    for (SpriteFrame* f : _loadedPictures)
        if (f->getReferenceCount() == 1 && f->_cacheEntries > 0) idle[f->getLoadedTexture()].push_back(f);
    TextureCache* cache = TextureCache::getInstance();
    for (auto& [texture, frames] : idle) {
        const bool cached = cache->getTextureForKey(texture->getPath()) == texture;
        if (texture->getReferenceCount() != frames.size() + (cached ? 1 : 0)) continue;
        for (SpriteFrame* f : frames) f->releasePicture();
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    ++_removals;
    // Runs once per name, so a frame stored under two names is counted down twice and ends at 0.
    // Loaded picture frames held elsewhere remain in _loadedPictures, and that 0 keeps the idle
    // pass off them.
    for (auto& kv : _frames) --kv.second->_cacheEntries;
    _frames.clear();
    _aliases.clear();
    _sheetFrames.clear();
    _parsed.clear();
}

}  // namespace engine
