// Unpacking damaged archives: each is refused with a reason, and nothing escapes the folder.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/network/Unzip.h"
#include "support/ZipWriter.h"

using namespace engine;

namespace {
// _dir is the path handed back by reset(), and file paths are made by plain joining, so it has to
// end in a separator. Resetting on both sides of a test keeps archives and unpacked files from
// reaching the next one.
class UnzipMalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override { _dir = TestDriver::reset(); }
    void TearDown() override { TestDriver::reset(); }
    std::string _dir;
};

}  // namespace

TEST_F(UnzipMalformedInputTest, DamagedArchivesAreRefusedWithAReason) {
    auto* fu = FileUtils::getInstance();
    const std::string good = _dir + "good.zip";
    ASSERT_TRUE(testsupport::writeZip(good, {{"a.txt", std::string(4000, 'a')}, {"b/c.txt", "hello"}}));
    const std::string bytes = fu->getStringFromFile(good);
    ASSERT_GT(bytes.size(), 100u);

    // The last argument, 0, leaves the entry's text uncompressed in the archive, so it can be
    // found by search and one letter changed. The entry still reads as well formed, and only the
    // checksum can tell that it was altered.
    const std::string stored = _dir + "stored.zip";
    ASSERT_TRUE(testsupport::writeZip(stored, {{"s.txt", "plain stored text"}}, 0));
    std::string flipped = fu->getStringFromFile(stored);
    size_t at = flipped.find("plain stored text");
    ASSERT_NE(at, std::string::npos);
    flipped[at] = 'P';  // the CRC no longer matches

    // A zip local header takes 30 bytes and the name a.txt five more, so without an extra field
    // the data starts at offset 35 and 40 lies within it. The size check above keeps these writes
    // in bounds.
    std::string damaged = bytes;
    for (size_t i = 40; i < 60; ++i) damaged[i] = '\0';  // inside the first entry's deflate data

    // A zip keeps its list of entries and its end record at the tail. The two cut files therefore
    // lose what a reader looks for first, while the last two cases leave the tail whole and have
    // bad entry contents.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"not a zip", "this is plain text, not an archive"},
        {"first half", bytes.substr(0, bytes.size() / 2)},
        {"last bytes cut", bytes.substr(0, bytes.size() - 5)},
        {"bad CRC", flipped},
        {"damaged data", damaged},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zip = _dir + "bad.zip", out = _dir + "out/";
        // Each case starts with an empty folder, so leftovers of an earlier one cannot affect it.
        fu->removeDirectory(out);
        ASSERT_TRUE(fu->writeStringToFile(c.content, zip));
        ASSERT_TRUE(fu->createDirectory(out));
        std::string error;
        EXPECT_FALSE(unzipIntoFolder(zip, out, error));
        EXPECT_FALSE(error.empty());
    }
    // The message is checked here, so that a refusal for some other reason does not pass for a
    // file that could not be opened.
    std::string error;
    EXPECT_FALSE(unzipIntoFolder(_dir + "missing.zip", _dir + "out/", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// An entry that would replace what the folder already holds by the other kind (a file over a
// folder, a folder over a file) is refused before any entry moves into place.
TEST_F(UnzipMalformedInputTest, AKindClashWithTheFolderLeavesItAsItWas) {
    auto* fu = FileUtils::getInstance();
    // The clashing entry stands between aa.txt and zz.txt in archive order and in name order.
    // Moving entries while still checking them would leave one of the two behind.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
    } cases[] = {
        {"file over a folder", {{"aa.txt", "new"}, {"sub", "now a file"}, {"zz.txt", "new"}}},
        {"folder over a file", {{"aa.txt", "new"}, {"keep.txt/inner.txt", "under"}, {"zz.txt", "new"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zip = _dir + "clash.zip", out = _dir + "out/";
        fu->removeDirectory(out);
        ASSERT_TRUE(testsupport::writeZip(zip, c.entries));
        // One starting folder serves both cases: sub/ clashes with the file entry sub, and
        // keep.txt clashes with an entry that needs keep.txt to be a folder.
        ASSERT_TRUE(fu->createDirectory(out + "sub/"));
        ASSERT_TRUE(fu->writeStringToFile("old", out + "keep.txt"));
        ASSERT_TRUE(fu->writeStringToFile("old", out + "sub/old.txt"));
        std::string error;
        EXPECT_FALSE(unzipIntoFolder(zip, out, error));
        EXPECT_NE(error.find("of that name is there"), std::string::npos) << error;
        EXPECT_FALSE(fu->isFileExist(out + "aa.txt"));
        EXPECT_FALSE(fu->isFileExist(out + "zz.txt"));
        EXPECT_EQ(fu->getStringFromFile(out + "keep.txt"), "old");
        EXPECT_EQ(fu->getStringFromFile(out + "sub/old.txt"), "old");
        // A refusal must also clear away the staging folder.
        EXPECT_FALSE(fu->isDirectoryExist(unzipStagingFolder(out)));
    }
}
