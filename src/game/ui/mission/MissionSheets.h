// The two mission sheets, in the frame cache from a window's construction to its destruction.
#pragma once

#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"

// Ties the two sprite sheets to the lifetime of an object: the constructor adds their frames to
// the cache and the destructor removes them by the same paths. Copying is disabled, since each
// copy would run the removal again.
class MissionSheets {
public:
    static constexpr const char* kSheets[2] = {"ui_image/ui_mission.plist", "ui_image/ui_mission_lang.plist"};
    MissionSheets() {
        for (const char* sheet : kSheets) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet));
        }
    }
    ~MissionSheets() {
        for (const char* sheet : kSheets) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
                DownFileUtils::getInstance()->getUiPath(sheet));
        }
    }
    MissionSheets(const MissionSheets&) = delete;
    MissionSheets& operator=(const MissionSheets&) = delete;
};
