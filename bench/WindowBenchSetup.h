// Set-up shared by the benchmarks of single windows: the packaged tree with a fixed clock, the named
// interface sheets loaded, and an empty running scene to build the window on.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "support/TestPaths.h"

namespace benchwindow {

// Null when `beforeSheets` (data the window reads, prepared after the tree is set) fails.
inline engine::Scene* runEmptyScene(std::initializer_list<const char*> sheets,
                                    const std::function<bool()>& beforeSheets = nullptr) {
    engine::setLogToStdout(false);
    engine::TestDriver::reset();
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
