// Every read of a file is bounded and says how it ended: read, missing, there but unreadable (not
// damaged), or past its bound (refused from its size, nothing held). The settings store takes a file
// past its bound for damaged and moves it aside, and leaves one it cannot read where it is, writing
// nothing over it until a reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "support/UnreadableEntries.h"

using namespace engine;

namespace {

class BoundedReadTest : public ::testing::Test {
protected:
    void SetUp() override { _w = TestDriver::reset(); }
    void TearDown() override {
        for (const char* name : {"settings", "UserDefault.json", "file"}) unreadable::restore(_w + name);
        TestDriver::reset();
    }
    std::string _w;
};

constexpr uint64_t kThreeGiB = 3ull << 30;

// The caller's memory of a read: it gives at most g_room bytes a block and counts the blocks it
// holds. Each test that sets the room sets it back.
size_t g_room = SIZE_MAX;
int g_blocks = 0;
void* growCounted(void* block, size_t bytes) {
    if (bytes > g_room) return nullptr;
    void* grown = std::realloc(block, bytes);
    if (grown && !block) ++g_blocks;
    return grown;
}
void releaseCounted(void* block) {
    --g_blocks;
    std::free(block);
}
constexpr FileUtils::ReadMemory kCounted{growCounted, releaseCounted};

// The bytes a read into the caller's memory gave, that memory given back.
std::string taken(FileUtils::ReadBlock& block) {
    const std::string bytes =
        block.bytes ? std::string(static_cast<const char*>(block.bytes), block.size) : "";
    if (block.bytes) releaseCounted(block.bytes);
    block = FileUtils::ReadBlock();
    return bytes;
}

}  // namespace

TEST_F(BoundedReadTest, AReadSaysHowItEndedAndHoldsNothingPastItsBound) {
    auto* fu = FileUtils::getInstance();
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> make;
        size_t bound;
        FileUtils::Read status;
        std::string content;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"within the bound", [&](const std::string& p) { return fu->writeStringToFile("0123456789", p); }, 10,
         FileUtils::Read::Done, "0123456789", ""},
        {"empty", [&](const std::string& p) { return fu->writeStringToFile("", p); }, 10,
         FileUtils::Read::Done, "", ""},
        {"one byte past the bound",
         [&](const std::string& p) { return fu->writeStringToFile("0123456789A", p); }, 10,
         FileUtils::Read::TooLarge, "", "larger than 10 bytes"},
        {"a sparse file of 3 GiB",
         [](const std::string& p) { return unreadable::makeSparse(p, kThreeGiB, "{}"); }, 1024 * 1024,
         FileUtils::Read::TooLarge, "", "larger than 1048576 bytes"},
        {"missing", [](const std::string&) { return true; }, 10, FileUtils::Read::Missing, "",
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = _w + "file";
        fu->removeFile(path);
        ASSERT_TRUE(c.make(path));
        std::string text = "x";
        const FileUtils::ReadResult read = fu->readFile(path, c.bound, text);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.why, c.why);
        EXPECT_EQ(text, c.content);
        Data data{'x'};
        EXPECT_EQ(fu->readFile(path, c.bound, data).status, c.status);
        EXPECT_EQ(std::string(data.begin(), data.end()), c.content);
        EXPECT_LE(data.capacity(), c.content.size() + 1) << "the buffer is never larger than the file";
        FileUtils::ReadBlock block;
        EXPECT_EQ(fu->readFile(path, c.bound, kCounted, block).status, c.status);
        EXPECT_LE(block.capacity, c.content.size() + 1) << "the block is never larger than the file";
        EXPECT_EQ(g_blocks, c.status == FileUtils::Read::Done ? 1 : 0) << "a read that fails holds nothing";
        EXPECT_EQ(taken(block), c.content);
        std::string atMost, why;
        EXPECT_EQ(FileUtils::readFileAtMost(path, c.bound, atMost, why), c.status == FileUtils::Read::Done);
        EXPECT_EQ(why, c.why);
    }
    for (unreadable::Kind kind : unreadable::kKinds) {
        SCOPED_TRACE(unreadable::nameOf(kind));
        const std::string path = _w + "settings";
        ASSERT_TRUE(unreadable::plant(kind, path, "{}"));
        {
            unreadable::NoReadOverride guard;
            ASSERT_TRUE(guard.ok());
            std::string text = "x";
            const FileUtils::ReadResult read = fu->readFile(path, 1024, text);
            EXPECT_EQ(read.status, FileUtils::Read::CannotRead);
            EXPECT_EQ(read.why, unreadable::reasonOf(kind));
            EXPECT_EQ(text, "");
            FileUtils::ReadBlock block;
            EXPECT_EQ(fu->readFile(path, 1024, kCounted, block).status, FileUtils::Read::CannotRead);
            EXPECT_EQ(g_blocks, 0);
            EXPECT_EQ(block.bytes, nullptr);
        }
        unreadable::restore(path);
        fu->removeDirectory(path);
        fu->removeFile(path);
    }
}

// A read into the caller's memory that cannot have its block fails as a file that cannot be read,
// holding nothing: a stored file is not taken for damaged and stays where it is.
TEST_F(BoundedReadTest, AReadWithoutRoomInTheCallersMemoryIsNoDamage) {
    auto* fu = FileUtils::getInstance();
    const std::string path = _w + "file";
    ASSERT_TRUE(fu->writeStringToFile("0123456789", path));
    g_room = 10;  // the file, without the byte past it that shows a file grown while read
    FileUtils::ReadBlock block;
    const FileUtils::ReadResult read = fu->readStoredFile(path, 1024, kCounted, block, "reader");
    g_room = SIZE_MAX;
    EXPECT_EQ(read.status, FileUtils::Read::CannotRead);
    EXPECT_EQ(read.why, "no room in memory");
    EXPECT_EQ(block.bytes, nullptr);
    EXPECT_EQ(g_blocks, 0);
    EXPECT_EQ(fu->getStringFromFile(path), "0123456789");
    EXPECT_FALSE(fu->isFileExist(path + ".corrupt"));
    EXPECT_TRUE(
        TestDriver::journalContains("log", "reader: " + path + " cannot be read (no room in memory)"));
    // With room, the same read takes the file.
    EXPECT_TRUE(fu->readStoredFile(path, 1024, kCounted, block, "reader"));
    EXPECT_EQ(taken(block), "0123456789");
}

// The reads that name no bound of their own stop at the engine's: a file past it is refused with a
// log line naming it, not read.
TEST_F(BoundedReadTest, TheReadsWithoutABoundOfTheirOwnStopAtTheEngines) {
    auto* fu = FileUtils::getInstance();
    const std::string path = _w + "file";
    ASSERT_TRUE(unreadable::makeSparse(path, FileUtils::kMaxReadBytes + 1, "<plist>"));
    EXPECT_EQ(fu->getStringFromFile(path), "");
    EXPECT_TRUE(fu->getDataFromFile(path).empty());
    Data data;
    EXPECT_FALSE(fu->readDataFromFile(path, data));
    EXPECT_TRUE(fu->getValueMapFromFile(path).empty());
    EXPECT_TRUE(TestDriver::journalContains("log", "cannot read " + path + " (larger than " +
                                                       std::to_string(FileUtils::kMaxReadBytes) + " bytes)"));
    ASSERT_TRUE(unreadable::makeSparse(path, FileUtils::kMaxReadBytes, "ab"));
    EXPECT_EQ(fu->getStringFromFile(path).size(), FileUtils::kMaxReadBytes)
        << "a file at the bound reads whole";
}

// A settings file past what the game keeps there is damaged: moved aside unread, the store starting
// empty and writing a new file.
TEST_F(BoundedReadTest, ASettingsFilePastItsBoundIsMovedAsideUnread) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    const std::string path = ud->getFilePath();
    const std::string settings = R"({"user_id":"known"})";
    struct Case {
        const char* name;
        uint64_t size;
        std::function<bool()> make;
    };
    const std::vector<Case> cases = {
        {"settings after 2 MiB of spaces", 2u << 20,
         [&] {
             return fu->writeStringToFile(std::string((2u << 20) - settings.size(), ' ') + settings, path);
         }},
        {"settings followed by a hole to 3 GiB", kThreeGiB,
         [&] { return unreadable::makeSparse(path, kThreeGiB, settings); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver::reset();
        ASSERT_TRUE(c.make());
        ud->reset();
        EXPECT_EQ(ud->getStringForKey("user_id", "none"), "none");
        ASSERT_EQ(fu->entryAt(path + ".corrupt"), FileUtils::Entry::File) << "moved aside";
        EXPECT_EQ(fu->getFileSize(path + ".corrupt"), static_cast<long>(c.size));
        EXPECT_TRUE(TestDriver::journalContains("log", path + " is damaged (larger than 1048576 bytes)"));
        ud->setStringForKey("user_nick", "new");
        ASSERT_TRUE(ud->flush());
        ud->reset();
        EXPECT_EQ(ud->getStringForKey("user_nick"), "new");
        fu->removeFile(path + ".corrupt");
    }
}

// A settings file that cannot be read is not damaged: it stays as it is, the store works in memory
// and writes nothing over it; once readable again its settings are all there.
TEST_F(BoundedReadTest, ASettingsFileThatCannotBeReadStaysAndIsNotWrittenOver) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    const std::string path = ud->getFilePath();
    for (unreadable::Kind kind : unreadable::kKinds) {
        SCOPED_TRACE(unreadable::nameOf(kind));
        TestDriver::reset();
        ASSERT_TRUE(unreadable::plant(kind, path, R"({"user_id":"known"})"));
        const std::string before = unreadable::stateOf(path);
        {
            unreadable::NoReadOverride guard;
            ASSERT_TRUE(guard.ok());
            ud->reset();
            EXPECT_EQ(ud->getStringForKey("user_id", "none"), "none");
            ud->setStringForKey("user_nick", "in memory");
            EXPECT_EQ(ud->getStringForKey("user_nick"), "in memory");
            EXPECT_FALSE(ud->flush());
            EXPECT_FALSE(ud->flush());
        }
        EXPECT_EQ(unreadable::stateOf(path), before) << "left as it was";
        EXPECT_EQ(fu->entryAt(path + ".corrupt"), FileUtils::Entry::Missing);
        EXPECT_EQ(fu->entryAt(FileUtils::temporaryPathFor(path)), FileUtils::Entry::Missing);
        EXPECT_TRUE(TestDriver::journalContains(
            "log", path + " cannot be read (" + std::string(unreadable::reasonOf(kind)) + ")"));
        EXPECT_FALSE(TestDriver::journalContains("log", "corrupt"));
        int notWritten = 0;
        for (const std::string& line : TestDriver::journal("log"))
            notWritten += line.find("not writing " + path) != std::string::npos;
        EXPECT_EQ(notWritten, 1) << "said once";
        if (kind == unreadable::Kind::NoPermission) {
            unreadable::restore(path);
            ud->reset();
            EXPECT_EQ(ud->getStringForKey("user_id"), "known") << "the settings are all there";
        }
    }
}
