// The framework toolbox's text, number, split, rounding and file helpers.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"

namespace {

using Fields = std::vector<std::string>;

// Calls GCCommonUtil's static helpers, and the Splitter class, with literal inputs and compares
// exact results, mostly through tables of cases. The text, number and rounding tests need no
// files, while the copy and image path tests create real files under FileManager's writable path
// and check what is on disk or which path is chosen. SetUp runs before each test, including those
// in the second namespace block. Tests also reach shared engine objects such as the log journal,
// the director and the sprite frame cache, so a test that reads a log clears it first and the
// sheet test removes its frames at the end.
class GCCommonUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TestDriver::reset();
        testsupport::keepFileManagerFolder();
    }
};

TEST_F(GCCommonUtilTest, Md5) {
    EXPECT_EQ(GCCommonUtil::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GCCommonUtil::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The explicit length keeps the bytes after the NUL in the string. Only the digest's length is
    // checked here: 16 bytes written as 32 hex digits.
    EXPECT_EQ(GCCommonUtil::md5(std::string("a\0b", 3)).size(), 32u);
}

// The result is 1 if a refused character is found and 0 if not. U+D7FF is the last code point
// before the surrogates and passes, while ED A0 80, which would be U+D800, is refused. The lead
// byte 0xEF is refused even for the ordinary fullwidth letter U+FF21.
TEST_F(GCCommonUtilTest, ContainPua) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600
    struct Case {
        std::string text;
        int expected;
    } cases[] = {
        {"abc", 0},
        {"", 0},
        {"\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", 0},  // Hangul
        {emoji, 1},
        {"ab" + emoji, 1},
        {"a b" + emoji, 1},  // a space does not let it through
        {"Z" + emoji, 1},
        {"z " + emoji + "!", 1},
        {"x\xEE\x80\x80", 1},                                 // private use
        {"\xED\xA0\x80", 1},                                  // a surrogate
        {"\xED\x9F\xBF", 0},                                  // U+D7FF
        {"\xEF\xBC\xA1", 1},                                  // lead byte 0xEF
        {"\x01\x07\x1b[31m\xEA\xB0\x80\xEA\xB2\x8C\x7f", 1},  // control characters
        {"\xEA\xB0\x80\xC2\x9B", 1},                          // U+009B
    };
    for (const Case& c : cases)
        EXPECT_EQ(GCCommonUtil::ccContainPua(c.text.c_str(), static_cast<int>(c.text.size())), c.expected)
            << c.text;
    // Only the first `length` bytes are scanned.
    const std::string late = "abc" + emoji;
    // The emoji starts at byte 3, so a length of 3 ends the scan just before it.
    EXPECT_EQ(GCCommonUtil::ccContainPua(late.c_str(), 3), 0);
    // Only a refusal is logged, by its character.
    engine::Journal::instance().clear("log");
    // An accepted text must leave the log empty, so this call has to come before the refused one.
    GCCommonUtil::ccContainPua("ab", 2);
    EXPECT_TRUE(engine::Journal::instance().lines("log").empty());
    GCCommonUtil::ccContainPua("ab\x1b", 3);
    // The byte position counts from zero: ESC follows "ab" and is byte 2.
    EXPECT_TRUE(engine::Journal::instance().contains("log", "refused U+001B at byte 2"));
}

// Limits count characters, not bytes. ccUtf8Substr returns at least one character, even for 0, and
// an empty string for null. ccUtf8Ellipsis keeps limit minus one characters and then adds three
// dots, so "abcdef" with 4 becomes "abc...", which is longer than the limit. For the Hangul text a
// limit of 8 keeps 7 syllables of 3 bytes, the first 21 bytes.
TEST_F(GCCommonUtilTest, Utf8CutsCountCharacters) {
    const std::string ga = "\xEA\xB0\x80";  // one Hangul syllable
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += ga;
    struct Case {
        const char* what;
        std::string got, expected;
    } cases[] = {
        {"substr 0", GCCommonUtil::ccUtf8Substr("abc", 0), "a"},
        {"substr 3", GCCommonUtil::ccUtf8Substr("abc", 3), "abc"},
        {"substr 9", GCCommonUtil::ccUtf8Substr("abc", 9), "abc"},
        {"substr null", GCCommonUtil::ccUtf8Substr(nullptr, 2), ""},
        {"substr hangul", GCCommonUtil::ccUtf8Substr(ten.c_str(), 2), ga + ga},
        {"ellipsis cut", GCCommonUtil::ccUtf8Ellipsis("abcdef", 4), "abc..."},
        {"ellipsis fits", GCCommonUtil::ccUtf8Ellipsis("abcd", 4), "abcd"},
        {"ellipsis hangul", GCCommonUtil::ccUtf8Ellipsis(ten.c_str(), 8), ten.substr(0, 21) + "..."},
        {"ellipsis illegal", GCCommonUtil::ccUtf8Ellipsis("abcdef\xFF", 2), "abcdef\xFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// A space goes in when an ASCII run reaches the limit and more ASCII follows: "abcdefgh" with 3
// becomes "abc def gh". A space already in the text or a multibyte character starts the count
// again, so "abc" before a Hangul syllable gets no space, while "defg" after it is broken into
// "def g".
TEST_F(GCCommonUtilTest, ChangeStringBreaksAsciiRuns) {
    struct Case {
        std::string in;
        int run;
        std::string out;
    } cases[] = {
        {"abcdefgh", 3, "abc def gh"},
        {"ab cd", 2, "ab cd"},
        {"abc\xEA\xB0\x80"
         "defg",
         3,
         "abc\xEA\xB0\x80"
         "def g"},
        {"", 3, ""},
        {std::string(50, 'x'), 43, std::string(43, 'x') + " " + std::string(7, 'x')},
    };
    for (Case c : cases) {
        std::string text = c.in;
        // The text is edited in place and the same object is returned, so the next check reads the
        // result from text itself.
        EXPECT_EQ(&GCCommonUtil::changeString(text, c.run), &text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST_F(GCCommonUtilTest, FmtStrAndCommify) {
    EXPECT_EQ(GCCommonUtil::fmtStr("%d-%s", 5, "x"), "5-x");
    const std::string longText(150, 'q');
    // The result is 152 characters long and must not be cut to some fixed buffer size.
    EXPECT_EQ(GCCommonUtil::fmtStr("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(GCCommonUtil::fmtStr("%s", ""), "");
    struct Case {
        int value;
        const char* out;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {12345, "12,345"},
                 {-1234, "-1,234"},
                 {-999, "-999"},
                 {INT_MAX, "2,147,483,647"},
                 {INT_MIN, "-2,147,483,648"}};
    // The sign is not a digit for grouping, so -999 gets no comma. INT_MIN is the edge case,
    // because its magnitude 2147483648 does not fit in an int.
    for (const Case& c : cases) EXPECT_EQ(GCCommonUtil::commify(c.value), c.out) << c.value;
}

// The two functions differ at the end of the text and on empty text. splits turns "a__b__" into a,
// b and an empty field, and "" into one empty field. split turns "a,,b," into a, an empty field
// and b, and "" into no fields. Both keep empty fields at the start or in the middle.
TEST_F(GCCommonUtilTest, SplitsKeepEveryFieldSplitDropsTheTrailingOne) {
    struct Case {
        std::string text, delimiter;
        Fields out;
    } many[] = {
        {"a__b__", "__", {"a", "b", ""}}, {"", "/", {""}},       {"a//b", "/", {"a", "", "b"}},
        {"12:30", ":", {"12", "30"}},     {"abc", ":", {"abc"}},
    };
    for (const Case& c : many) EXPECT_EQ(GCCommonUtil::splits(c.text, c.delimiter), c.out) << c.text;
    struct One {
        std::string text;
        Fields out;
    } ones[] = {{"a,,b,", {"a", "", "b"}}, {"", {}}, {",a", {"", "a"}}, {"a", {"a"}}};
    for (const One& c : ones) EXPECT_EQ(GCCommonUtil::split(c.text, ','), c.out) << c.text;
    Fields out = {"kept"};
    // This overload appends to the caller's vector and does not clear it, so "kept" stays in
    // front.
    GCCommonUtil::split("x,y", ',', out);
    EXPECT_EQ(out, (Fields{"kept", "x", "y"}));

    Splitter s("a/b", "/");
    EXPECT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1], "b");
    // Indexing is range-checked: with two fields, index 2 throws instead of reading past the end.
    EXPECT_THROW(s[2], std::out_of_range);
    s.reset("1:2:3", ":");
    // reset drops the earlier fields; adding to them would give five.
    EXPECT_EQ(s.size(), 3u);
}

// Callers must not expect the usual rules from round: an exact half goes down, so 2.5 gives 2 and
// 2.51 gives 3. roundUp lifts even 2.01 to 3 but leaves 3.0 alone. Negative values move toward
// zero in both, so -2.7 gives -2.
TEST_F(GCCommonUtilTest, Rounding) {
    struct Case {
        float value;
        int round, roundUp;
    } cases[] = {{2.5f, 2, 3}, {2.51f, 3, 3},   {-2.7f, -2, -2}, {2.01f, 2, 3},
                 {3.0f, 3, 3}, {-2.5f, -2, -2}, {0.f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GCCommonUtil::round(c.value), c.round) << c.value;
        EXPECT_EQ(GCCommonUtil::roundUp(c.value), c.roundUp) << c.value;
    }
}

TEST_F(GCCommonUtilTest, CopiesReplaceTheDestinationOrLeaveNone) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string w = FileManager::getInstance()->getWritablePath();
    ASSERT_TRUE(files->writeStringToFile("new bytes", w + "src.bin"));
    // Passed by name as the first argument of each removeDirWithCopy call; the last check of the
    // test shows that it was never changed.
    int unused = 0;
    // No destination yet: copied without removing anything.
    GCCommonUtil::removeDirWithCopy(unused, w + "dst.bin", w + "src.bin", w + "dst.bin");
    EXPECT_EQ(files->getStringFromFile(w + "dst.bin"), "new bytes");
    ASSERT_TRUE(files->writeStringToFile("stale", w + "dst.bin"));
    // The second argument is the path to remove, the third the source and the fourth the
    // destination. The stale file is gone before the copy, which is why a missing source below
    // leaves nothing rather than the old bytes.
    GCCommonUtil::removeDirWithCopy(unused, w + "dst.bin", w + "src.bin", w + "dst.bin");
    EXPECT_EQ(files->getStringFromFile(w + "dst.bin"), "new bytes");
    // A missing source leaves no copy at all.
    GCCommonUtil::removeDirWithCopy(unused, w + "dst.bin", w + "missing.bin", w + "dst.bin");
    EXPECT_FALSE(files->isFileExist(w + "dst.bin"));
    EXPECT_FALSE(GCCommonUtil::copyFile((w + "missing.bin").c_str(), (w + "other.bin").c_str()));
    // A failed copy must not leave an empty destination file behind.
    EXPECT_FALSE(files->isFileExist(w + "other.bin"));
    EXPECT_TRUE(GCCommonUtil::copyFile((w + "src.bin").c_str(), (w + "other.bin").c_str()));
    EXPECT_EQ(files->getStringFromFile(w + "other.bin"), "new bytes");
    // A destination folder that does not exist fails too.
    EXPECT_FALSE(GCCommonUtil::copyFile((w + "src.bin").c_str(), (w + "no_folder/other.bin").c_str()));
    EXPECT_EQ(unused, 0);
}

TEST_F(GCCommonUtilTest, OneInstance) {
    EXPECT_EQ(GCCommonUtil::getInstance(), GCCommonUtil::getInstance());
    GCCommonUtil::exitGame();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

}  // namespace

namespace {

// A category picks a folder and the way it is searched. Categories 0, 2 and 7 give a packaged
// path. Categories 9, 13, 4 and 21 give the file under the writable path if it exists there,
// otherwise the same folder under "download/". Numbers outside the known range, here 22 and -1,
// give the folder of category 0 without the file name.
TEST_F(GCCommonUtilTest, ImagePaths) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string w = FileManager::getInstance()->getWritablePath();
    const std::string img = w + "files/gc/img/";
    // The social folder starts out empty, so category 13 first falls back to the packaged path
    // although its folder exists.
    files->createDirectory(img + "social");
    files->createDirectory(img + "loadingbar");
    files->createDirectory(img + "combackBonus");
    ASSERT_TRUE(files->writeStringToFile("x", img + "loadingbar/f.png"));
    ASSERT_TRUE(files->writeStringToFile("x", img + "combackBonus/f.png"));
    struct Case {
        int category;
        std::string name, expected;
    } cases[] = {
        {0, "popup_regular.png", "gamecenter/appUpdate/popup_regular.png"},
        {2, "f.png", "gamecenter/dataDownLoad/f.png"},
        {7, "f.png", "gamecenter/loadingbar/f.png"},  // packaged: the download copy is never looked at
        {9, "f.png", img + "combackBonus/f.png"},
        {13, "f.png", "download/files/gc/img/social/f.png"},
        {4, "sub/f.png", "download/files/gc/img/profile/sub/f.png"},
        {21, "f.png", "download/files/gc/img/addfriendList/f.png"},
        {22, "f.png", "gamecenter/appUpdate/"},
        {-1, "f.png", "gamecenter/appUpdate/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GCCommonUtil::gcImageFilePath(c.category, c.name), c.expected) << c.category;
    // A copy that arrives is used by the next call; one that goes away is no longer.
    ASSERT_TRUE(files->writeStringToFile("x", img + "social/f.png"));
    EXPECT_EQ(GCCommonUtil::gcImageFilePath(13, "f.png"), img + "social/f.png");
    files->removeFile(img + "social/f.png");
    EXPECT_EQ(GCCommonUtil::gcImageFilePath(13, "f.png"), "download/files/gc/img/social/f.png");
}

TEST_F(GCCommonUtilTest, LoadPvrCczAddsTheSheetsFrames) {
    engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_DATA_DIR) + "/gc/"});
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The frame must be absent beforehand, or the checks after the load would prove nothing.
    EXPECT_FALSE(frames->hasSpriteFrame("gc_sheet_red.png"));
    GCCommonUtil::loadPVRCCZ("gc_test_sheet");
    ASSERT_TRUE(frames->hasSpriteFrame("gc_sheet_red.png"));
    ASSERT_TRUE(frames->hasSpriteFrame("gc_sheet_blue.png"));
    engine::SpriteFrame* blue = frames->getSpriteFrameByName("gc_sheet_blue.png");
    EXPECT_EQ(blue->getRect(), engine::Rect(8, 0, 8, 8));
    // The blue frame covers x 8 to 15 and y 0 to 7 of the sheet, so (12, 4) lies well inside it,
    // away from the red frame's edge.
    EXPECT_EQ(blue->getTexture()->getPixel(12, 4), engine::Color4B(0, 0, 255, 255));
    // The cache and the search paths belong to shared instances, so both are put back for whatever
    // runs next in this process.
    frames->removeSpriteFrames();
    engine::FileUtils::getInstance()->reset();
}

}  // namespace
