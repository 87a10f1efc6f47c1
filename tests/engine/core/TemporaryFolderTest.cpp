// A temporary folder and its removal prepared for a signal handler: the removal takes the folder
// with all it holds (folders inside, links as links, a pipe), touches nothing a link inside points
// to, and runs again over a folder already gone; a path that is no folder directly in the system's
// temporary folder is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "support/HostileEntries.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TemporaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override { _w = TestDriver::reset(); }
    void TearDown() override {
        std::error_code ec;
        if (!_made.empty()) fs::remove_all(_made, ec);
        TestDriver::reset();
    }
    std::string _w;
    std::string _made;
};

}  // namespace

TEST_F(TemporaryFolderTest, APreparedRemovalTakesTheFolderAndNothingItsLinksPointTo) {
    EXPECT_FALSE(FileUtils::removePreparedFolder()) << "none is prepared after a reset";
    _made = FileUtils::createTemporaryFolder("shopgame-removal-");
    ASSERT_FALSE(_made.empty());
    const fs::path made = _made;
    // Outside the folder, reached through links inside it.
    const fs::path outside = fs::path(_w) / "outside";
    fs::create_directories(outside / "folder");
    std::ofstream(outside / "file") << "outside";
    std::ofstream(outside / "folder" / "kept") << "outside";
    // A writable folder's shape, a few folders down, with more entries than one read of them takes.
    fs::path deep = made;
    for (const char* part : {"files", "gm", "code_fix", "data_db"}) {
        deep /= part;
        fs::create_directories(deep);
        for (int i = 0; i < 40; ++i)
            std::ofstream(deep / ("entry_with_a_long_name_" + std::to_string(i))) << i;
    }
    fs::create_symlink(outside / "file", made / "link_to_a_file");
    fs::create_symlink(outside / "folder", made / "files" / "link_to_a_folder");
    fs::create_symlink(made / "missing", made / "dangling");
    ASSERT_EQ(mkfifo((made / "pipe").c_str(), 0600), 0);

    ASSERT_TRUE(FileUtils::prepareFolderRemoval(_made));
    EXPECT_TRUE(FileUtils::removePreparedFolder());
    EXPECT_FALSE(fs::exists(fs::symlink_status(made)));
    EXPECT_EQ(hostile::readWhole((outside / "file").string()), "outside");
    EXPECT_EQ(hostile::readWhole((outside / "folder" / "kept").string()), "outside");
    // Gone already: nothing more to do, and said so.
    EXPECT_TRUE(FileUtils::removePreparedFolder());
}

TEST_F(TemporaryFolderTest, OnlyAFolderDirectlyInTheTemporaryFolderIsPrepared) {
    _made = FileUtils::createTemporaryFolder("shopgame-removal-");
    ASSERT_FALSE(_made.empty());
    const std::string base = fs::path(_made).parent_path().parent_path().string();
    fs::create_directories(fs::path(_made) / "inner");
    for (const std::string& path : {std::string("/"), base, base + "/", _made + "inner", _made + "..",
                                    _made + "../..", std::string("relative")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FileUtils::prepareFolderRemoval(path));
    }
    EXPECT_TRUE(fs::is_directory(fs::path(_made) / "inner"));
    EXPECT_TRUE(FileUtils::prepareFolderRemoval(_made));
}
