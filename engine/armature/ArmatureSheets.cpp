/*
 * Passes sheet loading and removal on to the shared SpriteFrameCache. A failed load is logged here
 * with its path and returned as false, so callers need no log line of their own.
 */
#include "engine/armature/ArmatureSheets.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"

namespace engine {
namespace armatureSheets {

bool add(const std::string& plistPath) {
    if (SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath)) return true;
    log("Armature: sprite sheet %s cannot be loaded", plistPath.c_str());
    return false;
}

void remove(const std::string& plistPath) {
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plistPath);
}

}  // namespace armatureSheets
}  // namespace engine
