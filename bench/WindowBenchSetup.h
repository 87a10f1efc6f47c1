// Set-up shared by the benchmarks of single windows: the packaged tree with a fixed clock, the named
// interface sheets loaded, and an empty running scene to build the window on.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "support/TestPaths.h"

namespace benchwindow {

// The packaged downloaded-text file (the framework's texts) where the login's first run puts it.
inline bool placeFrameworkTexts() {
    const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
    engine::FileUtils::getInstance()->createDirectory(texts);
    return FileManager::getInstance()->copyFile(std::string(GAME_RES_DIR) + "/download/files/gc/db/GCDownDb",
                                                texts + "GCDownDb");
}

// Null when `beforeSheets` (data the window reads, prepared after the tree is set) fails. The log
// stays off the terminal, which holds the figures alone.
inline engine::Scene* runEmptyScene(std::initializer_list<const char*> sheets,
                                    const std::function<bool()>& beforeSheets = nullptr) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    DownFileUtils::getInstance()->init();
    engine::Clock::setFixed(1700000000);
    if (beforeSheets) {
        if (!beforeSheets()) return nullptr;
        DownFileUtils::getInstance()->init();
    }
    for (const char* sheet : sheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet));
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::TestDriver::step();
    return scene;
}

}  // namespace benchwindow
