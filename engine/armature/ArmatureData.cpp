/*
 * Reads armature JSON into shared data objects and keeps them in a cache looked up by name.
 * parseArmatureJson builds one ArmatureFileData, with helpers that fall back to defaults where a
 * value is missing or of the wrong type. The manager registers the parts under their names, adds
 * the sprite sheets, and owns the file under its resolved path. Removal undoes this and may hand
 * the parsed file to _forgotten, from which a later add can take it back. An _armatures entry
 * holds a plain pointer to its file, so it must not outlive it.
 */
#include "engine/armature/ArmatureData.h"

#include <json/json.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileStamp.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureSheets.h"

namespace engine {

// skewY turns the x axis and skewX the y axis, both in radians; equal values make a plain
// rotation. With scales of 1 and both at pi / 2, the matrix is a = 0, b = 1, c = -1, d = 0, which
// takes (1, 0) to (0, 1).
AffineTransform BaseTransform::toAffine() const {
    AffineTransform t;
    t.a = scaleX * std::cos(skewY);
    t.b = scaleX * std::sin(skewY);
    t.c = -scaleY * std::sin(skewX);
    t.d = scaleY * std::cos(skewX);
    t.tx = x;
    t.ty = y;
    return t;
}

const BoneData* ArmatureData::getBoneData(const std::string& boneName) const {
    int i = getBoneIndex(boneName);
    return i < 0 ? nullptr : &bones[static_cast<size_t>(i)];
}

int ArmatureData::getBoneIndex(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

const MovementBoneData* MovementData::getMovementBoneData(const std::string& boneName) const {
    for (auto& b : bones)
        if (b.name == boneName) return &b;
    return nullptr;
}

const MovementData* AnimationData::getMovement(const std::string& movementName) const {
    int i = getMovementIndex(movementName);
    return i < 0 ? nullptr : &movements[static_cast<size_t>(i)];
}

int AnimationData::getMovementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == movementName) return static_cast<int>(i);
    return -1;
}

namespace {
// Strings are accepted too: "1.5" gives 1.5, and text that does not start with a number makes
// std::stof throw, which gives the default. v must be an object or null, since JsonCpp refuses a
// key lookup on other types; this is why the parser skips entries that are not objects.
float num(const Json::Value& v, const char* key, float def) {
    const Json::Value& x = v[key];
    if (x.isNumeric()) return x.asFloat();
    if (x.isString()) {
        try {
            return std::stof(x.asString());
        } catch (...) {
            return def;
        }
    }
    return def;
}
// Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
// NaN, which a string can yield, gives the default. The range checks come first because the cast
// needs a value that fits an int.
int integer(const Json::Value& v, const char* key, int def) {
    float f = num(v, key, static_cast<float>(def));
    if (!(f == f)) return def;
    // Out of the int range saturates rather than wrapping.
    if (f >= 2147483648.f) return INT_MAX;
    if (f <= -2147483648.f) return INT_MIN;
    return static_cast<int>(std::lround(f));
}
// A string other than "true" or "1" is false, even where the default is true; the default is for
// missing values and other types.
bool flag(const Json::Value& v, const char* key, bool def) {
    const Json::Value& x = v[key];
    if (x.isBool()) return x.asBool();
    if (x.isNumeric()) return x.asDouble() != 0;
    if (x.isString()) return x.asString() == "true" || x.asString() == "1";
    return def;
}
std::string text(const Json::Value& v, const char* key) {
    const Json::Value& x = v[key];
    return x.isString() ? x.asString() : std::string();
}
// Gives back a reference, so the empty fallback is static and outlives the call. Loops over a
// missing or mistyped key then run zero times.
const Json::Value& array(const Json::Value& v, const char* key) {
    static const Json::Value empty(Json::arrayValue);
    const Json::Value& x = v[key];
    return x.isArray() ? x : empty;
}
void readTransform(const Json::Value& v, BaseTransform& t) {
    t.x = num(v, "x", 0);
    t.y = num(v, "y", 0);
    t.scaleX = num(v, "cX", 1);
    t.scaleY = num(v, "cY", 1);
    t.skewX = num(v, "kX", 0);
    t.skewY = num(v, "kY", 0);
}
// Missing channels are 255, and others are clamped: 300 becomes 255 and -5 becomes 0.
uint8_t channel(const Json::Value& c, const char* key) {
    return static_cast<uint8_t>(std::min(255, std::max(0, integer(c, key, 255))));
}
}  // namespace

// Returns null when the text is not a JSON object or yields neither armatures nor animations;
// textures alone are not enough. folder is put before relative sheet paths as it stands, so it
// must end with a slash or be empty.
std::unique_ptr<ArmatureFileData> parseArmatureJson(const std::string& source, const std::string& folder,
                                                    const std::string& name) {
    Json::Value root;
    std::string errors;
    if (!parseJson(source, &root, &errors) || !root.isObject()) {
        logLevel(LogLevel::Error, "Armature: %s is not a JSON object: %s", name.c_str(), errors.c_str());
        return nullptr;
    }
    auto file = std::make_unique<ArmatureFileData>();
    file->path = name;
    file->contentScale = num(root, "content_scale", 1);

    for (auto& a : array(root, "armature_data")) {
        if (!a.isObject()) continue;
        auto armature = std::make_shared<ArmatureData>();
        armature->name = text(a, "name");
        for (auto& b : array(a, "bone_data")) {
            if (!b.isObject()) continue;
            BoneData bone;
            readTransform(b, bone);
            bone.name = text(b, "name");
            bone.parentName = text(b, "parent");
            bone.zOrder = integer(b, "z", 0);
            for (auto& d : array(b, "display_data")) {
                if (!d.isObject()) continue;
                DisplayData display;
                display.displayName = text(d, "name");
                display.displayType = integer(d, "displayType", 0);
                const Json::Value& skins = array(d, "skin_data");
                // Only the first skin is read; without one the display keeps its default
                // transform.
                if (!skins.empty() && skins[0].isObject()) readTransform(skins[0], display.skin);
                bone.displays.push_back(display);
            }
            armature->bones.push_back(std::move(bone));
        }
        file->armatures.push_back(armature);
    }

    for (auto& an : array(root, "animation_data")) {
        if (!an.isObject()) continue;
        auto animation = std::make_shared<AnimationData>();
        animation->name = text(an, "name");
        for (auto& m : array(an, "mov_data")) {
            if (!m.isObject()) continue;
            MovementData movement;
            movement.name = text(m, "name");
            movement.duration = std::max(0, integer(m, "dr", 0));
            movement.loop = flag(m, "lp", true);
            movement.durationTo = std::max(0, integer(m, "to", 0));
            movement.scale = num(m, "sc", 1);
            // The player multiplies its time step by this, so zero would freeze the movement and a
            // negative value would run it backwards. The test also catches NaN.
            if (!(movement.scale > 0)) movement.scale = 1;
            for (auto& mb : array(m, "mov_bone_data")) {
                if (!mb.isObject()) continue;
                MovementBoneData boneFrames;
                boneFrames.name = text(mb, "name");
                for (auto& f : array(mb, "frame_data")) {
                    if (!f.isObject()) continue;
                    FrameData frame;
                    readTransform(f, frame);
                    frame.frameIndex = std::max(0, integer(f, "fi", 0));
                    frame.displayIndex = integer(f, "dI", 0);
                    // Tells an explicit z of 0 from no z at all; in the second case poseAt keeps
                    // the bone's own z-order.
                    frame.hasZOrder = f.isMember("z");
                    frame.zOrder = integer(f, "z", 0);
                    frame.tween = flag(f, "tweenFrame", true);
                    const Json::Value& c = f["color"];
                    if (c.isObject())
                        frame.color =
                            Color4B(channel(c, "r"), channel(c, "g"), channel(c, "b"), channel(c, "a"));
                    boneFrames.frames.push_back(frame);
                }
                // poseAt scans forward and relies on this order. Stability keeps keys of the same
                // frame in file order, so the later one wins there.
                std::stable_sort(
                    boneFrames.frames.begin(), boneFrames.frames.end(),
                    [](const FrameData& x, const FrameData& y) { return x.frameIndex < y.frameIndex; });
                movement.bones.push_back(std::move(boneFrames));
            }
            // Filled side by side, so an index means the same movement in both lists.
            animation->movementNames.push_back(movement.name);
            animation->movements.push_back(std::move(movement));
        }
        file->animations.push_back(animation);
    }

    for (auto& t : array(root, "texture_data")) {
        if (!t.isObject()) continue;
        TextureData texture;
        texture.name = text(t, "name");
        texture.width = num(t, "width", 0);
        texture.height = num(t, "height", 0);
        texture.pivotX = num(t, "pX", 0);
        texture.pivotY = num(t, "pY", 0);
        file->textures.push_back(texture);
    }
    for (auto& p : array(root, "config_file_path")) {
        if (!p.isString() || p.asString().empty()) continue;
        std::string s = p.asString();
        file->sheetPaths.push_back(s[0] == '/' ? s : folder + s);
    }
    if (file->armatures.empty() && file->animations.empty()) {
        logLevel(LogLevel::Error, "Armature: %s holds no armature_data or animation_data", name.c_str());
        return nullptr;
    }
    return file;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

std::string ArmatureDataManager::keyFor(const std::string& path) const {
    // An absolute path is its own key, whether or not the file is there.
    if (FileUtils::getInstance()->isAbsolutePath(path)) return path;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

void ArmatureDataManager::addSheets(ArmatureFileData& file) {
    bool whole = true;
    // add stands before the && so that each sheet is tried even after one has failed.
    for (auto& sheet : file.sheetPaths) whole = armatureSheets::add(sheet) && whole;
    // Notes the cache's removal count, which restoreSheetsOf compares later. UINT64_MAX stands for
    // an incomplete set, so that the next check tries again.
    file.sheetsWholeAt = whole ? SpriteFrameCache::getInstance()->removals() : UINT64_MAX;
}

// A name that is already registered is taken over by the new file. The entries keep file.get(),
// which stays valid because moving the unique_ptr into _files does not move the object.
void ArmatureDataManager::registerFile(std::string key, std::unique_ptr<ArmatureFileData> file) {
    for (auto& a : file->armatures) _armatures[a->name] = ArmatureEntry{a, file.get()};
    for (auto& a : file->animations) _animations[a->name] = a;
    for (auto& t : file->textures) _textures[t.name] = t;
    addSheets(*file);
    _files[std::move(key)] = std::move(file);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(configFilePath);
    if (full.empty()) {
        // Data loaded under this very path still counts after the file has gone from disk.
        if (_files.count(configFilePath)) return true;
        logLevel(LogLevel::Error, "Armature: file not found: %s", configFilePath.c_str());
        return false;
    }
    if (_files.count(full)) return true;
    // Data kept by an earlier removal is taken back here instead of parsing again. Its path is set
    // anew, because lookups also match the path as given.
    if (auto kept = _forgotten.take(full, fileStamp(full))) {
        kept->path = configFilePath;
        registerFile(full, std::move(kept));
        return true;
    }
    size_t slash = full.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    auto file = parseArmatureJson(fu->getStringFromFile(full), folder, configFilePath);
    if (!file) return false;
    registerFile(full, std::move(file));
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    auto it = _files.find(keyFor(configFilePath));
    if (it == _files.end())  // the file may be gone from disk by now: match the path as given
        it = std::find_if(_files.begin(), _files.end(),
                          [&](const auto& kv) { return kv.second->path == configFilePath; });
    if (it == _files.end()) return;
    auto& file = *it->second;
    for (auto& a : file.armatures) {
        auto f = _armatures.find(a->name);
        // Another file may have taken over the name since, so the entry goes only if it still
        // holds this file's object. Armatures already built keep their data through their own
        // shared pointers.
        if (f != _armatures.end() && f->second.data == a) _armatures.erase(f);
    }
    for (auto& a : file.animations) {
        auto f = _animations.find(a->name);
        if (f != _animations.end() && f->second == a) _animations.erase(f);
    }
    for (auto& t : file.textures) _textures.erase(t.name);
    for (auto& sheet : file.sheetPaths) armatureSheets::remove(sheet);
    // Must stay the last use of the data, as the call moves it out of _files. Without a stamp it
    // is destroyed by the erase below.
    if (const auto stamp = fileStamp(it->first)) _forgotten.keep(it->first, *stamp, std::move(it->second));
    _files.erase(it);
}

// Tries the path as given after the key, as the removal does, for a file that can no longer be
// resolved.
bool ArmatureDataManager::isArmatureFileLoaded(const std::string& configFilePath) const {
    if (_files.count(keyFor(configFilePath))) return true;
    for (auto& kv : _files)
        if (kv.second->path == configFilePath) return true;
    return false;
}

void ArmatureDataManager::restoreSheetsOf(const std::string& armatureName) {
    auto entry = _armatures.find(armatureName);
    if (entry == _armatures.end()) return;
    ArmatureFileData& file = *entry->second.file;
    // Nothing taken out of the frame cache since they were whole: nothing to look at.
    if (file.sheetsWholeAt == SpriteFrameCache::getInstance()->removals()) return;
    addSheets(file);
}

std::shared_ptr<ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : it->second.data;
}

std::shared_ptr<AnimationData> ArmatureDataManager::getAnimationData(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

// A plain pointer into the map, valid until the entry is erased or the cache is reset, so callers
// should not store it.
const TextureData* ArmatureDataManager::getTextureData(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : &it->second;
}

std::vector<std::string> ArmatureDataManager::getLoadedFiles() const {
    std::vector<std::string> out;
    for (auto& kv : _files) out.push_back(kv.second->path);
    return out;
}

// The sheet paths live in the files, so the sheets are removed before _files is cleared.
void ArmatureDataManager::reset() {
    for (auto& kv : _files)
        for (auto& sheet : kv.second->sheetPaths) armatureSheets::remove(sheet);
    _files.clear();
    _forgotten.clear();
    _armatures.clear();
    _animations.clear();
    _textures.clear();
}

}  // namespace engine
