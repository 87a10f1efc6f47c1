// Fixture of the framework window tests: the packaged pictures and texts on the search path, a
// running scene, and the sounds the windows played.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/support/DataFolder.h"

class GCSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
    }
    void TearDown() override {
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::TestDriver::reset();
        engine::destroyAllSingletons();
        engine::FileUtils::getInstance()->reset();
    }
    // How often a sound file was played.
    static size_t sounds(const std::string& file) {
        size_t n = 0;
        for (const std::string& l : engine::TestDriver::journal("audio"))
            n += l.find(file) != std::string::npos;
        return n;
    }
    engine::Scene* scene = nullptr;
};
