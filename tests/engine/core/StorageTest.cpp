// Settings store and file utilities on a temporary writable folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "support/LinkedFolder.h"

using namespace engine;

namespace {
// UserDefault and FileUtils are singletons shared by the tests, so TestDriver::reset() runs both
// before and after each one. Two tests below point the writable path at a folder that cannot be
// written and do not put it back themselves; they rely on this.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { _dir = TestDriver::reset(); }
    void TearDown() override { TestDriver::reset(); }
    std::string _dir;
};
}  // namespace

TEST_F(StorageTest, SettingsRoundTripThroughTheFile) {
    auto* ud = UserDefault::getInstance();
    // Nothing has been stored yet, so these reads return the caller's default. The defaults differ
    // from true's opposite, zero and the empty string, so a getter that ignored its default would
    // show up here.
    EXPECT_TRUE(ud->getBoolForKey("gm_conf_picture_visible", true));
    EXPECT_EQ(ud->getIntegerForKey("missing", 42), 42);
    EXPECT_EQ(ud->getStringForKey("missing", "x"), "x");
    ud->setBoolForKey("gm_logo_played", true);
    ud->setIntegerForKey("count", -7);
    ud->setDoubleForKey("ratio", 0.25);
    ud->setStringForKey("user_nick", "가게주인");
    // An assertion, not an expectation: if the write failed, the reads after the reset would say
    // nothing about the file format.
    ASSERT_TRUE(ud->flush());
    ud->reset();  // forget memory: the next read comes from the file
    EXPECT_TRUE(ud->getBoolForKey("gm_logo_played"));
    EXPECT_EQ(ud->getIntegerForKey("count"), -7);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("ratio"), 0.25);
    EXPECT_EQ(ud->getStringForKey("user_nick"), "가게주인");
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(ud->getFilePath() + ".tmp"));
}

// Plain JSON has no words for these: an infinity used to make the whole file unreadable at the
// next start (every setting lost), a NaN read back as absent.
TEST_F(StorageTest, NonFiniteNumbersRoundTripAndKeepTheOtherSettings) {
    auto* ud = UserDefault::getInstance();
    const double inf = std::numeric_limits<double>::infinity();
    ud->setDoubleForKey("up", inf);
    ud->setDoubleForKey("down", -inf);
    ud->setDoubleForKey("nan", std::numeric_limits<double>::quiet_NaN());
    ud->setFloatForKey("float_up", std::numeric_limits<float>::infinity());
    ud->setStringForKey("user_nick", "kept");
    ASSERT_TRUE(ud->flush());
    ud->reset();
    EXPECT_EQ(ud->getDoubleForKey("up"), inf);
    EXPECT_EQ(ud->getDoubleForKey("down"), -inf);
    // NaN is unequal to itself, so EXPECT_EQ could not check it. The default of 1.0 tells a stored
    // NaN from an absent key, which would come back as 1.0.
    EXPECT_TRUE(std::isnan(ud->getDoubleForKey("nan", 1.0)));
    EXPECT_EQ(ud->getFloatForKey("float_up"), std::numeric_limits<float>::infinity());
    // An infinity read as an integer is held at the end of the int range, since converting it
    // directly is undefined in C++. NaN gives 0 and not the default 5, because the key is present.
    EXPECT_EQ(ud->getIntegerForKey("up"), INT_MAX);
    EXPECT_EQ(ud->getIntegerForKey("nan", 5), 0);
    EXPECT_EQ(ud->getStringForKey("user_nick"), "kept");
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(ud->getFilePath() + ".corrupt"));
}

TEST_F(StorageTest, CorruptSettingsFileIsReportedAndKeepsWhatReadBeforeTheDamage) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    // The member user_id ends with its comma, so it is complete. After it comes a bare word
    // without quotes, a colon or a closing brace, which is where the reading stops.
    ASSERT_TRUE(fu->writeStringToFile("{\"user_id\": \"abc\", trunc", ud->getFilePath()));
    ud->reset();
    EXPECT_EQ(ud->getStringForKey("user_id", "none"), "abc");
    EXPECT_FALSE(ud->hasKey("trunc"));
    EXPECT_TRUE(TestDriver::journalContains("log", "corrupt"));
    // The flush after the damage must write the recovered setting together with the new one. Both
    // are read back from the file, so a recovery that lived only in memory would fail.
    ud->setStringForKey("user_nick", "new");
    ASSERT_TRUE(ud->flush());
    ud->reset();
    EXPECT_EQ(ud->getStringForKey("user_id"), "abc");
    EXPECT_EQ(ud->getStringForKey("user_nick"), "new");
}

// A file cut at any byte keeps every setting whose member ends (its comma) before the cut, with
// its value as written, and no other.
TEST_F(StorageTest, ASettingsFileCutAnywhereKeepsTheWholeSettingsBeforeTheCut) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    ud->setBoolForKey("a_shown", true);
    ud->setIntegerForKey("b_count", 12345);
    // The quote, comma and brackets sit inside the string. A reader that took any comma for the
    // end of a member, or counted brackets without regard to quotes, would cut this value short.
    ud->setStringForKey("c_text", "quote \" and, comma {[");
    ud->setDoubleForKey("d_ratio", std::numeric_limits<double>::infinity());
    // A valid three-byte UTF-8 character followed by 0xff, a byte that occurs nowhere in UTF-8, so
    // the cut is also tried around text that needs special writing.
    ud->setStringForKey("e_nick", "\xea\xb0\x80\xff");
    ud->setIntegerForKey("f_last", -1);
    ASSERT_TRUE(ud->flush());
    const std::string whole = fu->getStringFromFile(ud->getFilePath());
    ud->reset();
    const std::vector<std::string> keys = {"a_shown", "b_count", "c_text", "d_ratio", "e_nick", "f_last"};
    // Where each member ends: the comma before the next key, the closing brace after the last.
    std::vector<size_t> ends;
    // The search needs the file to hold the members in the order of keys. From the quoted name of
    // the next key it goes back to the nearest comma, which for c_text is the one after the
    // closing quote and not the one inside the text.
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        const size_t next = whole.find("\"" + keys[k + 1] + "\"");
        ASSERT_NE(next, std::string::npos);
        ends.push_back(whole.rfind(',', next));
    }
    ends.push_back(whole.rfind('}'));
    // A cut of n keeps bytes 0 to n - 1, so a comma at index 20 is lost at cut 20 and present at
    // cut 21; hence the strict comparison with ends. The loop stops before the closing brace, so
    // f_last is expected to be absent at every cut.
    for (size_t cut = 0; cut < ends.back(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        ASSERT_TRUE(fu->writeStringToFile(whole.substr(0, cut), ud->getFilePath()));
        // Each round sets a damaged file aside and there are only nine names for that. Removing
        // the copy keeps the first name free, so the rounds do not run out of names.
        fu->removeFile(ud->getFilePath() + ".corrupt");
        ud->reset();
        for (size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(ud->hasKey(keys[k].c_str()), cut > ends[k]) << keys[k];
        // The kept ones read back as written.
        const bool readBack[] = {
            ud->getBoolForKey("a_shown"),
            ud->getIntegerForKey("b_count") == 12345,
            ud->getStringForKey("c_text") == "quote \" and, comma {[",
            ud->getDoubleForKey("d_ratio") == std::numeric_limits<double>::infinity(),
            ud->getStringForKey("e_nick") == "\xea\xb0\x80\xff",
        };
        // A lost key reads as a default and makes its entry false, so the first condition skips
        // it. The array has five entries because f_last does not survive any of these cuts.
        for (size_t k = 0; k < std::size(readBack); ++k)
            EXPECT_TRUE(cut <= ends[k] || readBack[k]) << keys[k];
    }
}

// Damage after the first member stops the reading there: what follows is not trusted.
TEST_F(StorageTest, SettingsAfterTheDamageAreNotKept) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    // The first member holds a nested object and an array with their own commas, and must still
    // count as one whole member. The second has a broken literal. The third is well formed, yet is
    // dropped because it stands after the damage.
    ASSERT_TRUE(fu->writeStringToFile("{\n \"a\" : {\"x\" : [1, 2]},\n \"b\" : tru,\n \"c\" : 3\n}",
                                      ud->getFilePath()));
    ud->reset();
    EXPECT_TRUE(ud->hasKey("a"));
    EXPECT_FALSE(ud->hasKey("b"));
    EXPECT_FALSE(ud->hasKey("c"));
}

TEST_F(StorageTest, EachDamagedSettingsFileIsKeptAsideWithoutOverwritingAnEarlierOne) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    const std::string path = ud->getFilePath();
    // The names in the order they are used: ".corrupt" first, then ".corrupt.2" to ".corrupt.9",
    // nine in all. The content written in round k must end up under asides[k]; for k = 2 that is
    // ".corrupt.3".
    std::vector<std::string> asides = {path + ".corrupt"};
    for (int n = 2; n <= 9; ++n) asides.push_back(path + ".corrupt." + std::to_string(n));
    for (size_t k = 0; k < asides.size(); ++k) {
        const std::string damaged = "{\"k\": " + std::to_string(k) + ", cut";
        ASSERT_TRUE(fu->writeStringToFile(damaged, path));
        ud->reset();
        // This read loads the file, and the checks below depend on that having happened. The
        // setting before the cut is kept, and the damaged file is then gone from its own path
        // because it was moved aside.
        EXPECT_EQ(ud->getIntegerForKey("k", -1), static_cast<int>(k));
        EXPECT_FALSE(fu->isFileExist(path));
        for (size_t j = 0; j <= k; ++j)
            EXPECT_EQ(fu->getStringFromFile(asides[j]), "{\"k\": " + std::to_string(j) + ", cut")
                << asides[j];
    }
    // Every name taken: the earlier copies stay as they are, the damaged file waits for the next write.
    ASSERT_TRUE(fu->writeStringToFile("{\"k\": 99, cut", path));
    ud->reset();
    EXPECT_EQ(ud->getIntegerForKey("k", -1), 99);
    EXPECT_TRUE(TestDriver::journalContains("log", "left in place"));
    for (size_t j = 0; j < asides.size(); ++j)
        EXPECT_EQ(fu->getStringFromFile(asides[j]), "{\"k\": " + std::to_string(j) + ", cut") << asides[j];
    // With no name left, the damaged file stays at its path until this flush replaces it with what
    // was recovered. The value 99 then comes from a well-formed file, and no tenth copy is made.
    ASSERT_TRUE(ud->flush());
    ud->reset();
    EXPECT_EQ(ud->getIntegerForKey("k", -1), 99);
    EXPECT_FALSE(fu->isFileExist(path + ".corrupt.10"));
}

TEST_F(StorageTest, FlushToAnUnwritableFolderFails) {
    // Folders cannot be created under /proc, not even by root, so the write fails whatever user
    // runs the tests. The reset below makes the settings start afresh after the path has changed.
    FileUtils::getInstance()->setWritablePath("/proc/no-such-folder/");
    auto* ud = UserDefault::getInstance();
    ud->reset();
    ud->setIntegerForKey("k", 1);
    EXPECT_FALSE(ud->flush());
}

TEST_F(StorageTest, TextThatIsNotUtf8RoundTripsByteForByte) {
    auto* ud = UserDefault::getInstance();
    // The text "a\x9c" is joined to "b" because a hex escape takes in every hex digit that follows
    // it. The explicit length of 6 keeps the bytes after the embedded nul. Another value ends two
    // bytes into a three-byte character.
    const std::string values[] = {std::string("a\x9c") + "b",       std::string("\xff"),
                                  std::string("cut \xe2\x82"),      std::string("nul\0in", 6),
                                  std::string("\xc3\xa9t\xc3\xa9"), std::string("\x01\x7f\"\\")};
    int n = 0;
    for (const std::string& v : values) ud->setStringForKey(("v" + std::to_string(n++)).c_str(), v);
    // The two keys differ by the invalid byte alone. If writing or reading dropped that byte, they
    // would become one key and one value would overwrite the other.
    ud->setStringForKey("k\xffy", "key not UTF-8");
    ud->setStringForKey("ky", "another key");
    ASSERT_TRUE(ud->flush());
    for (int round = 0; round < 2; ++round) {  // a second flush of what was read changes nothing
        ud->reset();
        n = 0;
        for (const std::string& v : values) {
            std::string key = "v" + std::to_string(n++);
            EXPECT_EQ(ud->getStringForKey(key.c_str()), v) << key << " round " << round;
        }
        EXPECT_EQ(ud->getStringForKey("k\xffy"), "key not UTF-8");
        EXPECT_EQ(ud->getStringForKey("ky"), "another key");
        ASSERT_TRUE(ud->flush());
    }
}

TEST_F(StorageTest, FilesWrittenWithEscapesStillRead) {
    auto* ud = UserDefault::getInstance();
    // In a raw string the escapes reach the reader as backslash, u and four digits. U+AC00 must
    // become the bytes ea b0 80 and U+AC8C the bytes ea b2 8c.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(R"({"user_nick": "\uac00\uac8c", "plain": "x"})",
                                                            ud->getFilePath()));
    ud->reset();
    EXPECT_EQ(ud->getStringForKey("user_nick"), "\xea\xb0\x80\xea\xb2\x8c");
    EXPECT_EQ(ud->getStringForKey("plain"), "x");
}

TEST_F(StorageTest, LeftoverFolderAtTheTemporaryFileIsClearedAndTheFlushSucceeds) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    const std::string tmp = FileUtils::temporaryPathFor(ud->getFilePath());
    // The folder has one inside it, so it can neither be opened as a file nor be removed by a
    // plain rmdir. The flush has to clear it with its contents before it can write.
    ASSERT_TRUE(fu->createDirectory(tmp + "/inner"));
    ud->setIntegerForKey("k", 7);
    EXPECT_TRUE(ud->flush());
    EXPECT_TRUE(TestDriver::journalContains("log", "blocks the write"));
    EXPECT_FALSE(fu->isDirectoryExist(tmp));
    ud->reset();
    EXPECT_EQ(ud->getIntegerForKey("k"), 7);
}

TEST_F(StorageTest, AFlushThatKeepsFailingIsReportedOnce) {
    FileUtils::getInstance()->setWritablePath("/proc/no-such-folder/");
    auto* ud = UserDefault::getInstance();
    ud->reset();
    // Cleared after the reset, so the count below covers the two flushes and nothing logged
    // earlier. Both flushes still have to return false; only the repeated log line is held back.
    Journal::instance().clear("log");
    ud->setIntegerForKey("k", 1);
    EXPECT_FALSE(ud->flush());
    EXPECT_FALSE(ud->flush());
    int reports = 0;
    for (const std::string& line : Journal::instance().lines("log"))
        if (line.find("UserDefault: cannot write") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(StorageTest, FileUtilitiesOnATemporaryFolder) {
    auto* fu = FileUtils::getInstance();
    std::string w = fu->getWritablePath();
    EXPECT_EQ(w, _dir);
    EXPECT_EQ(w.back(), '/');
    ASSERT_TRUE(fu->createDirectory(w + "files/gm/code_fix/sound"));
    EXPECT_TRUE(fu->isDirectoryExist(w + "files/gm"));
    ASSERT_TRUE(fu->writeStringToFile("hello", w + "files/gm/a.txt"));
    EXPECT_EQ(fu->getStringFromFile(w + "files/gm/a.txt"), "hello");
    EXPECT_EQ(fu->getFileSize(w + "files/gm/a.txt"), 5);

    // Search paths are tried in order; the first hit wins.
    ASSERT_TRUE(fu->createDirectory(w + "packaged"));
    ASSERT_TRUE(fu->writeStringToFile("packaged", w + "packaged/a.txt"));
    fu->setSearchPaths({w + "files/gm", w + "packaged"});
    EXPECT_EQ(fu->fullPathForFilename("a.txt"), w + "files/gm/a.txt");
    ASSERT_TRUE(fu->removeFile(w + "files/gm/a.txt"));
    // The same name was resolved to the first folder a moment ago. Once that file is removed the
    // lookup has to move on to the next folder, so an earlier answer must not be reused blindly.
    EXPECT_EQ(fu->fullPathForFilename("a.txt"), w + "packaged/a.txt");
    EXPECT_EQ(fu->fullPathForFilename("nothing.txt"), "");
    EXPECT_FALSE(fu->isFileExist("nothing.txt"));
    EXPECT_TRUE(fu->getDataFromFile("nothing.txt").empty());

    ASSERT_TRUE(fu->removeDirectory(w + "files"));
    EXPECT_FALSE(fu->isDirectoryExist(w + "files/gm"));
    EXPECT_FALSE(fu->removeDirectory("/"));
}

// A link is removed as a link: neither a link given as the folder (with or without its slash) nor a
// link inside the folder is followed, so the files it points to stay where they are.
TEST_F(StorageTest, RemovingAFolderNeverFollowsALink) {
    auto* fu = FileUtils::getInstance();
    const std::string w = fu->getWritablePath();
    struct Case {
        const char* link;
        const char* removed;
    };
    // The first two cases name the link itself. A trailing slash makes the system resolve a path
    // through the link to its target, so that form needs its own case. In the third, the link lies
    // two levels inside the removed tree.
    const Case cases[] = {{"linked", "linked"}, {"linked", "linked/"}, {"tree/deep/linked", "tree"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        ASSERT_TRUE(fu->createDirectory(w + "tree"));
        ASSERT_TRUE(fu->writeStringToFile("own", w + "tree/own.txt"));
        LinkedFolder outside(w + c.link);
        EXPECT_TRUE(fu->removeDirectory(w + c.removed));
        EXPECT_FALSE(outside.linkStands());
        EXPECT_TRUE(outside.filesSurvive());
        struct stat st;
        // lstat looks at the link and not at its target, so a link left standing would be noticed
        // here even if its target were gone.
        EXPECT_NE(lstat((w + c.removed).c_str(), &st), 0) << "the folder named is gone";
        // In the first two cases the tree was not what was removed, so it is cleared for the next
        // round. In the third it is already gone, and the result is ignored.
        fu->removeDirectory(w + "tree");
    }
    // A plain file is no folder: it stays.
    ASSERT_TRUE(fu->writeStringToFile("x", w + "plain.txt"));
    EXPECT_FALSE(fu->removeDirectory(w + "plain.txt"));
    EXPECT_TRUE(fu->isFileExist(w + "plain.txt"));
}

// Whether a read succeeded is told apart from what it read: an empty file is a good read, a
// missing file or a folder is not.
TEST_F(StorageTest, ReadingAWholeFileReportsFailure) {
    auto* fu = FileUtils::getInstance();
    const std::string w = fu->getWritablePath();
    ASSERT_TRUE(fu->writeStringToFile("bytes", w + "full.bin"));
    ASSERT_TRUE(fu->writeStringToFile("", w + "empty.bin"));
    ASSERT_TRUE(fu->createDirectory(w + "folder"));
    struct Case {
        const char* name;
        bool ok;
        const char* content;
    };
    const Case cases[] = {
        {"full.bin", true, "bytes"},
        {"empty.bin", true, ""},
        {"absent.bin", false, ""},
        {"folder", false, ""},
    };
    for (const Case& c : cases) {
        // The buffer starts with a byte in it, so a failed read that left it untouched would be
        // caught: it must come back empty.
        Data out{'x'};
        EXPECT_EQ(fu->readDataFromFile(w + c.name, out), c.ok) << c.name;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.content) << c.name;
    }
}

TEST_F(StorageTest, PlistDictionaryReadAndWrite) {
    auto* fu = FileUtils::getInstance();
    ValueMap m;
    m["name_gold"] = Value("골드");
    m["count"] = Value(3);
    m["nested"] = Value(ValueMap{{"a", Value(1.5)}});
    m["list"] = Value(ValueVector{Value(true), Value("x")});
    std::string path = fu->getWritablePath() + "t.plist";
    ASSERT_TRUE(fu->writeValueMapToFile(m, path));
    ValueMap back = fu->getValueMapFromFile(path);
    EXPECT_EQ(back["name_gold"].asString(), "골드");
    EXPECT_EQ(back["count"].asInt(), 3);
    EXPECT_DOUBLE_EQ(back["nested"].asValueMap().at("a").asDouble(), 1.5);
    ASSERT_EQ(back["list"].asValueVector().size(), 2u);
    EXPECT_TRUE(back["list"].asValueVector()[0].asBool());

    // The key has no value and the tags are not closed. Unlike the settings file, a damaged plist
    // yields nothing at all, not the part before the damage.
    ASSERT_TRUE(fu->writeStringToFile("<plist><dict><key>k</key>", path));
    EXPECT_TRUE(fu->getValueMapFromFile(path).empty());
}

TEST_F(StorageTest, AssertionLogsAndGoesOn) {
    // The macro gives back the value of its condition and execution continues. A failure with a
    // message logs two lines, the message and then the place; TestBody is the method googletest
    // generates for a test.
    EXPECT_FALSE(ENGINE_ASSERT(1 + 1 == 3, "arithmetic"));
    auto lines = TestDriver::journal("assert");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Assert failed: arithmetic");
    EXPECT_NE(lines[1].find("function:TestBody line:"), std::string::npos);
    // With an empty message only the place is logged, so the journal grows from two lines to
    // three.
    EXPECT_FALSE(assertLog(false, "", "jni/s/db/DataDB", "getLevelData", 10));
    EXPECT_EQ(TestDriver::journal("assert").back(), "jni/s/db/DataDB function:getLevelData line:10");
    EXPECT_EQ(TestDriver::journal("assert").size(), 3u);
}
