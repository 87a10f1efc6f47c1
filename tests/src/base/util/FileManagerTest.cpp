// FileManager: the writable folder and file copies that report failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "support/UnreadableEntries.h"

namespace {

// A folder of the test's own in the writable folder, the one the program writes in.
std::string makeTempDir() {
    const std::string d = engine::TestDriver::writablePath() + "fm_test/";
    return engine::FileUtils::getInstance()->createDirectory(d) ? d : std::string();
}

std::string readAll(const std::string& path) {
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempDir();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { engine::FileUtils::getInstance()->removeDirectory(dir); }
    void write(const std::string& name, const std::string& content) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(content, dir + name));
    }
    std::string dir;
};

TEST_F(FileManagerTest, WritablePathIsKnownOnFirstUseAndEndsInSlash) {
    const std::string& p = FileManager::getInstance()->getWritablePath();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), '/');
    EXPECT_EQ(FileManager::getInstance(), FileManager::getInstance());
}

TEST_F(FileManagerTest, CopyReplacesAWholeLongerDestination) {
    write("src.bin", std::string("ab\0cd", 5));
    write("dst.bin", "a much longer old content");
    EXPECT_TRUE(FileManager::getInstance()->copyFile(dir + "src.bin", dir + "dst.bin"));
    EXPECT_EQ(readAll(dir + "dst.bin"), std::string("ab\0cd", 5));
}

TEST_F(FileManagerTest, CopyOfAnEmptySourceGivesAnEmptyFile) {
    write("empty", "");
    EXPECT_TRUE(FileManager::getInstance()->copyFile(dir + "empty", dir + "out"));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(dir + "out"));
    EXPECT_EQ(readAll(dir + "out"), "");
}

TEST_F(FileManagerTest, MissingSourceFailsAndCreatesNoDestination) {
    EXPECT_FALSE(FileManager::getInstance()->copyFile(dir + "absent", dir + "out"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir + "out"))
        << "a failed copy must not leave an empty file that passes for the real one";
}

TEST_F(FileManagerTest, MissingSourceLeavesAnExistingDestinationAlone) {
    write("dst", "previous good copy");
    EXPECT_FALSE(FileManager::getInstance()->copyFile(dir + "absent", dir + "dst"));
    EXPECT_EQ(readAll(dir + "dst"), "previous good copy");
}

TEST_F(FileManagerTest, UnwritableDestinationFailsAndLeavesNoFile) {
    write("src", "data");
    EXPECT_FALSE(FileManager::getInstance()->copyFile(dir + "src", dir + "no_such_folder/out"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir + "no_such_folder/out"));
}

TEST_F(FileManagerTest, SourceIsFoundThroughTheSearchPaths) {
    write("packaged.txt", "from the package");
    auto* fu = engine::FileUtils::getInstance();
    auto saved = fu->getSearchPaths();
    fu->addSearchPath(dir, true);
    bool ok = FileManager::getInstance()->copyFile("packaged.txt", dir + "copy.txt");
    fu->setSearchPaths(saved);
    EXPECT_TRUE(ok);
    EXPECT_EQ(readAll(dir + "copy.txt"), "from the package");
}

// A source of the writable folder past the bound is damaged: moved aside, so nothing reads it in
// place after the failed copy; one that cannot be read (a folder) stays where it is.
TEST_F(FileManagerTest, ASourcePastTheBoundIsMovedAsideAndOneThatCannotBeReadStays) {
    auto* fu = engine::FileUtils::getInstance();
    ASSERT_TRUE(unreadable::makeSparse(dir + "huge", engine::FileUtils::kMaxDataFileBytes + 1, "ab"));
    EXPECT_FALSE(FileManager::getInstance()->copyFile(dir + "huge", dir + "out"));
    EXPECT_FALSE(fu->isFileExist(dir + "huge"));
    EXPECT_EQ(fu->getFileSize(dir + "huge.corrupt"),
              static_cast<long>(engine::FileUtils::kMaxDataFileBytes + 1));
    EXPECT_FALSE(fu->isFileExist(dir + "out"));
    ASSERT_TRUE(fu->createDirectory(dir + "folder"));
    EXPECT_FALSE(FileManager::getInstance()->copyFile(dir + "folder", dir + "out"));
    EXPECT_TRUE(fu->isDirectoryExist(dir + "folder"));
    EXPECT_FALSE(fu->isDirectoryExist(dir + "folder.corrupt"));
}

// Failed copies: each leaves the old destination whole and reports false.
struct FailedCopy {
    const char* name;
    // Prepares the case in `dir`; returns the source to copy to dir + dst.
    std::string (*make)(const std::string& dir);
    const char* dst = "dst";
};

class FileManagerFailedCopyTest : public FileManagerTest, public ::testing::WithParamInterface<FailedCopy> {};

TEST_P(FileManagerFailedCopyTest, ReportsFalseAndKeepsTheOldDestination) {
    write("dst", "previous good copy");
    std::string source = GetParam().make(dir);
    EXPECT_FALSE(FileManager::getInstance()->copyFile(source, dir + GetParam().dst)) << GetParam().name;
    EXPECT_EQ(readAll(dir + GetParam().dst), "previous good copy") << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileManagerFailedCopyTest,
    ::testing::Values(
        // A folder exists and opens, but reading it fails: that is no empty source.
        FailedCopy{"unreadable source",
                   [](const std::string& d) {
                       engine::FileUtils::getInstance()->createDirectory(d + "folder");
                       return d + "folder";
                   }},
        // A source past the engine's bound of a read is refused unread.
        FailedCopy{"source past the bound",
                   [](const std::string& d) {
                       EXPECT_TRUE(unreadable::makeSparse(d + "huge",
                                                          engine::FileUtils::kMaxDataFileBytes + 1, "ab"));
                       return d + "huge";
                   }},
        // The destination's folder is reached through a link: nothing is written through it.
        FailedCopy{"destination behind a link",
                   [](const std::string& d) {
                       engine::FileUtils::getInstance()->writeStringToFile("new content", d + "src");
                       engine::FileUtils::getInstance()->createDirectory(d + "real");
                       engine::FileUtils::getInstance()->writeStringToFile("previous good copy",
                                                                           d + "real/dst");
                       EXPECT_EQ(symlink((d + "real").c_str(), (d + "linked").c_str()), 0);
                       return d + "src";
                   },
                   "linked/dst"}),
    [](const ::testing::TestParamInfo<FailedCopy>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
