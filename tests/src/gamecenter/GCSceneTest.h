// Fixture of the framework window tests: the packaged pictures and texts on the search path, the
// packaged downloaded-text file where the login's first-run copy puts it, a running scene, and the
// sounds the windows played.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/util/FileManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/support/DataFolder.h"

namespace gctest {

// Whether a label showing exactly this text is at or below the node.
inline bool hasLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node))
        if (label->getString() == text) return true;
    for (engine::Node* child : node->getChildren())
        if (hasLabel(child, text)) return true;
    return false;
}

}  // namespace gctest

class GCSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        engine::FileUtils::getInstance()->createDirectory(texts);
        ASSERT_TRUE(FileManager::getInstance()->copyFile(GAME_RES_DIR "/download/files/gc/db/GCDownDb",
                                                         texts + "GCDownDb"));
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
