// Fixture of the framework window tests: the packaged pictures and texts on the search path, the
// packaged downloaded-text file where the login's first-run copy puts it, a running scene, and the
// sounds the windows played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/util/FileManager.h"
#include "engine/2d/Image.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/support/DataFolder.h"
#include "src/support/SceneQuery.h"
#include "support/LoopbackServer.h"
#include "support/TestPaths.h"

namespace gctest {

using testsupport::findLabel;

// Whether a label showing exactly this text is at or below the node.
inline bool hasLabel(engine::Node* node, const std::string& text) {
    return findLabel(node, text) != nullptr;
}

}  // namespace gctest

class GCSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        engine::FileUtils::getInstance()->createDirectory(texts);
        ASSERT_TRUE(FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb",
                                                         texts + "GCDownDb"));
        // Every server base leads to a loopback server that never answers: a request the test
        // does not answer stays out, as on a slow network, instead of failing at once on an empty
        // base or waiting for a name lookup.
        silent = std::make_unique<LoopbackServer>([](const LoopbackServer::Request&) {
            LoopbackServer::Reply reply;
            reply.hang = true;
            return reply;
        });
        GCInfo* info = GCInfo::getInstance();
        info->setServerBasesForTest(silent->url("/sys/"), silent->url("/cdn/"));
        info->setLoginServer(silent->url("/"));
        info->setImageServer(silent->url("/img/"));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
    }
    void TearDown() override {
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::TestDriver::reset();
        engine::destroyAllSingletons();
        engine::FileUtils::getInstance()->reset();
        silent.reset();
    }
    // How often a sound file was played.
    static size_t sounds(const std::string& file) {
        size_t n = 0;
        for (const std::string& l : engine::TestDriver::journal("audio"))
            n += l.find(file) != std::string::npos;
        return n;
    }
    // Delivers every HTTP answer on the game thread, also those of requests that a delivered answer sent.
    static void deliver() {
        engine::HttpClient* http = engine::HttpClient::getInstance();
        for (int round = 0; round < 16; ++round) {
            ASSERT_TRUE(http->waitForAnswers(15000));
            engine::TestDriver::step();
            if (http->getPendingCount() == 0) return;
        }
        FAIL() << "answers kept sending requests";
    }
    // Renders the running scene at 1920 × 1080 into the build tree under `name` and reads it back.
    static ::testing::AssertionResult shoot(const std::string& name, engine::Image& image) {
        const std::string path = std::string(TEST_BUILD_DIR) + "/" + name;
        if (!engine::TestDriver::screenshot(path))
            return ::testing::AssertionFailure() << "no screenshot " << path;
        if (!image.initWithImageFile(path)) return ::testing::AssertionFailure() << "unreadable " << path;
        if (image.getWidth() != 1920 || image.getHeight() != 1080)
            return ::testing::AssertionFailure() << "size " << image.getWidth() << "x" << image.getHeight();
        return ::testing::AssertionSuccess();
    }
    // A pixel of the shot by world point (y counts from the bottom).
    static engine::Color4B pixel(const engine::Image& image, int x, int y) {
        return image.getPixel(x, 1079 - y);
    }
    engine::Scene* scene = nullptr;
    std::unique_ptr<LoopbackServer> silent;
};
