// Test fixture for the app-core utilities: a fresh engine with its temporary writable folder, the packaged
// resource tree on the search path, an empty settings store, and the resource tree and dictionary re-read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "support/TestPaths.h"

class AppCoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::TestDriver::reset();
        if (root.empty() || root.back() != '/') root += "/";
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        DownFileUtils::getInstance()->init();
        DownDic::destroyInstance();
    }

    void TearDown() override {
        DownDic::destroyInstance();
        engine::FileUtils::getInstance()->reset();
        DownFileUtils::getInstance()->init();
    }

    // Writes a file below the downloaded root ("files/gm/" in the writable folder).
    std::string writeDownloaded(const std::string& relative, const std::string& content) {
        std::string path = root + "files/gm/" + relative;
        auto* fu = engine::FileUtils::getInstance();
        fu->createDirectory(path.substr(0, path.rfind('/')));
        EXPECT_TRUE(fu->writeStringToFile(content, path));
        return path;
    }

    // A downloaded text dictionary holding the given key/value pairs (values as plist strings).
    void writeDictionary(const std::string& entries) {
        writeDownloaded("code_fix/text/text.plist",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
                            entries + "</dict>\n</plist>\n");
        DownDic::destroyInstance();
    }

    std::string root;
};
