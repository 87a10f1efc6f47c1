// Fixture of the UI toolkit tests: a fresh engine at 1920 x 1080 with the packaged tree (its sample
// data, fonts and generated UI sheets) and a running scene; screenshots go into the build tree.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "host/ScriptedHost.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host::ScriptedHost::reset();
        engine::TestDriver::reset();
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        DownFileUtils::getInstance()->init();
        DownDic::destroyInstance();
        DataDB::destroyInstance();
        for (const char* sheet :
             {"ui_image/ui_shop.plist", "ui_image/ui_shop_lang.plist", "ui_image/ui_main.plist",
              "ui_image/ui_popup.plist", "ui_image/ui_share.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        }
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
    }
    void TearDown() override {
        DataDB::destroyInstance();
        DownDic::destroyInstance();
    }

    // Selects the edition and reloads the static data for it.
    void useEdition(edition::Type e) {
        edition::set(e);
        DataDB::destroyInstance();
    }

    static std::string screenshotPath(const std::string& name) {
        return std::string(GAME_RES_DIR) + "/../screenshots/" + name + ".png";
    }
    // Renders the scene into the build tree's screenshot folder.
    void screenshot(const std::string& name) {
        engine::FileUtils::getInstance()->createDirectory(std::string(GAME_RES_DIR) + "/../screenshots");
        engine::TestDriver::step();
        ASSERT_TRUE(engine::TestDriver::screenshot(screenshotPath(name))) << name;
    }

    // How often effect sound `no` of the sound table was played.
    static int sounds(int no) {
        char name[32];
        std::snprintf(name, sizeof name, "effect_%03d.ogg", no);
        int n = 0;
        for (const std::string& line : engine::TestDriver::journal("audio"))
            n += line.find(name) != std::string::npos;
        return n;
    }
    // The world point at the middle of a node's box.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Rect b = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(b.getMidX(), b.getMidY()));
    }

    engine::Scene* scene = nullptr;
};
