// The ".fnt" parser fed truncated, odd and out-of-range lines.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/text/BMFont.h"

using namespace engine;

namespace {
// Runs each test with an empty font cache, so a result can't come from a file parsed earlier, and
// with log output kept off stdout. Log messages are checked through the journal instead.
class BMFontMalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset returns the directory that test files are written to; names are appended to it
        // directly.
        _dir = TestDriver::reset();
        setLogToStdout(false);
        BMFontConfiguration::purgeCache();
    }
    void TearDown() override {
        setLogToStdout(true);
        BMFontConfiguration::purgeCache();
    }
    std::string _dir;
};
// The two lines a font needs at minimum: parse refuses a text that lacks either. The tests add odd
// lines to this pair so that only those lines are in question.
const char* kCommon = "common lineHeight=32 base=26\n";
const char* kPage = "page id=0 file=\"font.png\"\n";
}  // namespace

// A page line with an unusable id does not count as a page, so 256 and -1 fail just like a text
// without one. The binary case passes its length of 7 because it contains zero bytes that would
// otherwise end the string.
TEST_F(BMFontMalformedInputTest, TextsWithoutCommonOrPageAreRefused) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary", std::string("BMF\x03\x01\x00\x00", 7)},
        {"no common", kPage},
        {"no page", kCommon},
        {"page id out of range", std::string(kCommon) + "page id=256 file=\"a.png\"\n"},
        {"negative page id", std::string(kCommon) + "page id=-1 file=\"a.png\"\n"},
        {"tags without spaces", "common=1\npage=2\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        BMFontConfiguration conf;
        EXPECT_FALSE(conf.parse(c.text, "/fonts/"));
    }
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(fu->writeStringToFile("info face=x\n", _dir + "bad.fnt"));
    // Cleared here so that the messages found below come from the two loads that follow.
    Journal::instance().clear("log");
    // The file can be read but has neither a common nor a page line; the next one does not exist.
    // Both give null, and the log tells them apart.
    EXPECT_EQ(BMFontConfiguration::forFile(_dir + "bad.fnt"), nullptr);
    EXPECT_EQ(BMFontConfiguration::forFile(_dir + "missing.fnt"), nullptr);
    EXPECT_TRUE(Journal::instance().contains("log", "not a text font file"));
    EXPECT_TRUE(Journal::instance().contains("log", "file not found"));
}

TEST_F(BMFontMalformedInputTest, OddLinesKeepTheWellFormedValues) {
    BMFontConfiguration conf;
    ASSERT_TRUE(conf.parse(std::string(kCommon) + kPage +
                               "page id=2 file=\"unterminated.png\n"
                               "char id=65 x=1 y=2 width=3 height=4 xoffset=abc xadvance=7 page=999\r\n"
                               "char id=66 =5 x= y\t=2 ===\n"
                               "char\n"
                               "kerning first=65 second=66 amount=-2\n"
                               "kerning first=65\n"
                               "   \n",
                           "/fonts/"));
    EXPECT_EQ(conf.lineHeight, 32.f);
    // Pages 0 and 2 give a list of three, with an unused entry at index 1.
    ASSERT_EQ(conf.pageFiles.size(), 3u);
    EXPECT_EQ(conf.pageFiles[0], "/fonts/font.png");
    // A name without its closing quote runs to the end of the line.
    EXPECT_EQ(conf.pageFiles[2], "/fonts/unterminated.png");
    const BMFontGlyph* a = conf.glyph(65);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(1, 2, 3, 4));
    // A value that is not a number reads as 0, and the fields after it are still parsed.
    EXPECT_EQ(a->xOffset, 0.f);
    EXPECT_EQ(a->xAdvance, 7.f);
    EXPECT_EQ(conf.pageTexture(a->page), nullptr);  // no such page
    EXPECT_EQ(conf.pageTexture(1), nullptr);        // a gap in the page list
    EXPECT_EQ(conf.pageTexture(-1), nullptr);
    // Stray equals signs and empty values don't cost the glyph its valid id.
    ASSERT_NE(conf.glyph(66), nullptr);
    EXPECT_EQ(conf.kerning(65, 66), -2.f);
    // Kerning is looked up in order, and a pair that is not listed gives 0.
    EXPECT_EQ(conf.kerning(66, 65), 0.f);
}

// Ids are checked before they become integers. In 32 bits 4294967296 would wrap to 0 and -1 to
// 4294967295, giving glyphs the font never named.
TEST_F(BMFontMalformedInputTest, OutOfRangeIdsAreSkippedNotWrapped) {
    BMFontConfiguration conf;
    ASSERT_TRUE(conf.parse(std::string(kCommon) + kPage +
                               "page id=1e30 file=\"huge.png\"\n"
                               "page id=-0.5 file=\"negative.png\"\n"
                               "page id=nan file=\"nan.png\"\n"
                               "char id=-1 xadvance=1\n"
                               "char id=1e30 xadvance=2\n"
                               "char id=4294967296 xadvance=3\n"
                               "char id=66 xadvance=4 page=1e30\n"
                               "kerning first=-1 second=66 amount=5\n"
                               "kerning first=66 second=1e30 amount=6\n",
                           "/fonts/"));
    // Only page 0 is left, with its first file name: cutting -0.5 down to 0 would have replaced
    // it.
    ASSERT_EQ(conf.pageFiles.size(), 1u);
    EXPECT_EQ(conf.pageFiles[0], "/fonts/font.png");
    ASSERT_EQ(conf.glyphs.size(), 1u);
    ASSERT_NE(conf.glyph(66), nullptr);
    EXPECT_EQ(conf.glyph(66)->xAdvance, 4.f);
    // A bad page number does not drop the glyph: it keeps its advance but has no texture.
    EXPECT_EQ(conf.pageTexture(conf.glyph(66)->page), nullptr);
    EXPECT_TRUE(conf.kernings.empty());
}
