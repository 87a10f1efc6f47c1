/*
 * Checks the text code beneath labels: UTF-8 counting, repair and escaping, then font family
 * lookup, line layout and the bitmap font parser. The layout tests build a parameter set from
 * text, size and an optional wrap width, construct a layout from it and compare the size, line
 * count or line texts it reports. Many expectations are relative, setting one layout against
 * another, so they don't rest on exact glyph widths. The font manager and the log journal are
 * shared by the whole process, which the test that counts warnings has to allow for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/text/BMFont.h"
#include "engine/text/FontManager.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// Needs this font installed at exactly this path.
const char* kNanum = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// Builds layout parameters for the test font. The layout takes a family name, not a path, so the
// file goes through the font manager first. A width of 0 means no wrapping.
TextParams params(const std::string& text, float size, float width = 0) {
    TextParams s;
    s.text = text;
    s.face = FontManager::getInstance()->familyForFile(kNanum);
    s.fontSize = size;
    s.wrapWidth = width;
    return s;
}

}  // namespace

// Covers one to four byte forms and the edges of the valid range. Well-formed text must pass
// through repair and a round trip over UTF-32 without change.
TEST(Utf8Test, CountsCharactersOfWellFormedText) {
    struct Case {
        std::string text;
        long count;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4", 3},  // three Hangul syllables
        {"a\xe3\x81\x82"
         "b",
         3},                      // kana between Latin
        {"\xf0\x9f\x98\x80", 1},  // four-byte form
        {"\xf4\x8f\xbf\xbf", 1},  // U+10FFFF
        {"\xed\x9f\xbf", 1},      // U+D7FF, below the surrogates
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(c.text), c.count) << c.text;
        EXPECT_EQ(StringUtils::validUTF8(c.text), c.text);
        std::u32string u;
        EXPECT_TRUE(StringUtils::UTF8ToUTF32(c.text, u)) << c.text;
        EXPECT_EQ(StringUtils::UTF32ToUTF8(u), c.text);
    }
    // The limit counts characters: 2 keeps 6 of the 9 bytes, never half a syllable.
    EXPECT_EQ(StringUtils::utf8Prefix("\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4", 2), "\xea\xb0\x80\xeb\x82\x98");
    // A limit past the end returns the whole text, and a negative one returns nothing.
    EXPECT_EQ(StringUtils::utf8Prefix("ab", 5), "ab");
    EXPECT_EQ(StringUtils::utf8Prefix("ab", -1), "");
}

// Each ill-formed sequence is one U+FFFD: its longest start of a well-formed character, else one
// byte. Counts, cuts and conversions all read it so, and give back well-formed text.
TEST(Utf8Test, IllFormedSequencesReadAsReplacementCharacters) {
    const std::string R = "\xef\xbf\xbd";
    const std::string big(100000, 'a');
    // The number of replacements follows from which bytes can continue a character. EA B0 is a
    // valid start, so the pair gives one. After ED only 80 to 9F may follow, so ED A0 80 breaks at
    // once and each byte gives its own. The same goes for E0 80 AF and F4 90 80 80, while C0 can't
    // start a character at all.
    struct Case {
        const char* what;
        std::string text;
        std::string valid;
    } cases[] = {
        {"0xFF", "ab\xff", "ab" + R},
        {"a lone continuation byte", "\x80z", R + "z"},
        {"a cut sequence", "\xea\xb0", R},
        {"a cut sequence before a letter", "\xea\xb0z", R + "z"},
        {"a cut four-byte sequence", "\xf0\x9f\x98", R},
        {"a surrogate", "\xed\xa0\x80", R + R + R},
        {"an overlong form", "\xc0\xaf", R + R},
        {"an overlong three-byte form", "\xe0\x80\xaf", R + R + R},
        {"past U+10FFFF", "\xf4\x90\x80\x80", R + R + R + R},
        {"100 KB and one bad byte", big + "\xff", big + R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string valid = StringUtils::validUTF8(c.text);
        EXPECT_EQ(valid, c.valid);
        std::u32string u;
        // False reports that something was replaced; the output is still filled with the repaired
        // text.
        EXPECT_FALSE(StringUtils::UTF8ToUTF32(c.text, u));
        EXPECT_EQ(StringUtils::UTF32ToUTF8(u), c.valid);
        const long count = StringUtils::getCharacterCountInUTF8String(c.text);
        EXPECT_EQ(count, static_cast<long>(u.size()));
        EXPECT_EQ(count, StringUtils::getCharacterCountInUTF8String(c.valid));
        // Asking for every character still repairs the text rather than returning the input bytes.
        EXPECT_EQ(StringUtils::utf8Prefix(c.text, count), c.valid);
        // Cutting the raw text and cutting the repaired text must agree, here one character before
        // the end.
        EXPECT_EQ(StringUtils::utf8Prefix(c.text, count - 1), StringUtils::utf8Prefix(c.valid, count - 1));
    }
    // The bad byte is the second character: a limit of 1 stops before it, and a limit of 2
    // includes it as a replacement.
    EXPECT_EQ(StringUtils::utf8Prefix("\xea\xb0\x80\xff"
                                      "b",
                                      1),
              "\xea\xb0\x80");
    EXPECT_EQ(StringUtils::utf8Prefix("\xea\xb0\x80\xff"
                                      "b",
                                      2),
              "\xea\xb0\x80" + R);
    // Code points no UTF-8 may hold are written as U+FFFD too.
    EXPECT_EQ(StringUtils::UTF32ToUTF8(std::u32string{U'a', char32_t(0xd800), char32_t(0x110000)}),
              "a" + R + R);
}

// Text for a terminal: the control characters a terminal takes as commands (C0, DEL, C1) are
// written as JSON writes them; the rest, Hangul too, stays as it is.
TEST(Utf8Test, ControlCharactersAreEscapedForTheTerminal) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"tap label \xea\xb0\x80\xea\xb2\x8c", "tap label \xea\xb0\x80\xea\xb2\x8c"},
        {"tap \x1b[2J\x1b]0;title\x07name", "tap \\u001b[2J\\u001b]0;title\\u0007name"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"del\x7f and csi \xc2\x9b", "del\\u007f and csi \\u009b"},
        {"cut \xea\xb0", "cut \xef\xbf\xbd"},
        {"no break\xc2\xa0space", "no break\xc2\xa0space"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::escapeControls(c.text), c.escaped) << c.text;
}

TEST(TextLayoutTest, IllFormedTextIsLaidOutWithReplacementCharacters) {
    // The literal is split after \xff because the c and d that follow are hex digits and would be
    // read as part of the escape.
    TextLayout bad(
        params("ab\xff"
               "cd",
               30)),
        replaced(params("ab\xef\xbf\xbd"
                        "cd",
                        30));
    // Equal sizes show that the bad byte is laid out as a visible replacement character and is
    // neither dropped nor the end of the text.
    EXPECT_EQ(bad.getSize(), replaced.getSize());
    EXPECT_EQ(bad.getLineCount(), 1);
}

TEST(TextLayoutTest, RegistersFontFileByFamilyAndFallsBack) {
    FileUtils::getInstance()->reset();
    std::string face = FontManager::getInstance()->familyForFile(kNanum);
    EXPECT_NE(face.find("NanumGothic"), std::string::npos) << face;
    EXPECT_TRUE(FontManager::getInstance()->isFontFileUsable(kNanum));
    EXPECT_FALSE(FontManager::getInstance()->isFontFileUsable("fonts/none.ttf"));

    // The manager warns once per file for the whole process: a name of this run's own.
    static int run = 0;
    // The counter gives a new name each time the test is repeated in one process; a reused name
    // would already have been warned about and log nothing.
    const std::string missing = "fonts/missing-face-" + std::to_string(++run) + ".ttf";
    // Earlier messages are removed so that the count below covers only the two lookups that
    // follow.
    Journal::instance().clear("log");
    std::string a = FontManager::getInstance()->familyForFile(missing);
    std::string b = FontManager::getInstance()->familyForFile(missing);
    EXPECT_EQ(a, FontManager::getInstance()->defaultFamily());
    EXPECT_EQ(a, b);
    int warnings = 0;
    for (auto& l : Journal::instance().lines("log"))
        if (l.find(missing) != std::string::npos) ++warnings;
    // Both lookups return the default family, but only the first one logs.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(FontManager::getInstance()->familyForFile(""), FontManager::getInstance()->defaultFamily());
}

// Checks that equal input gives equal sizes, that longer text is wider, and that width scales with
// font size. The bounds on the first layout are loose, only ruling out a wildly wrong scale.
TEST(TextLayoutTest, MeasuresTheSameEveryTimeAndGrowsWithText) {
    TextLayout a(params("Hello world", 30)), b(params("Hello world", 30)),
        c(params("Hello world, again", 30));
    EXPECT_EQ(a.getSize(), b.getSize());
    EXPECT_EQ(a.getLineCount(), 1);
    EXPECT_GT(a.getSize().width, 100);
    EXPECT_LT(a.getSize().width, 250);
    EXPECT_GT(a.getSize().height, 30);
    EXPECT_LT(a.getSize().height, 50);
    EXPECT_GT(c.getSize().width, a.getSize().width);
    TextLayout big(params("Hello world", 60));
    // Twice the font size gives twice the width, with one unit allowed for rounding.
    EXPECT_NEAR(big.getSize().width, 2 * a.getSize().width, 1.0);
    TextLayout empty(params("", 30));
    // Empty text counts as no line, as it does for a label.
    EXPECT_EQ(empty.getLineCount(), 0);
    EXPECT_EQ(empty.getSize().width, 0);
}

TEST(TextLayoutTest, WrapsOnWordsAndPerCharacterForHangulAndKana) {
    TextLayout one(params("alpha beta gamma delta", 30));
    TextLayout wrapped(params("alpha beta gamma delta", 30, 150));
    EXPECT_EQ(one.getLineCount(), 1);
    EXPECT_GE(wrapped.getLineCount(), 2);
    EXPECT_LE(wrapped.getSize().width, 150);
    // Wrapped lines are stacked at the height of a single line, so the total is that height times
    // the count.
    EXPECT_NEAR(wrapped.getSize().height, one.getSize().height * wrapped.getLineCount(), 1.0);

    // No spaces: Hangul and kana still break between characters.
    std::string hangul;
    for (int i = 0; i < 12; ++i) hangul += "\xed\x95\x9c";  // 한
    // Twelve syllables without a space would overrun a width of 100 many times over, so breaks
    // inside the run are the only way to stay within it.
    TextLayout h(params(hangul, 30, 100));
    EXPECT_GE(h.getLineCount(), 3);
    EXPECT_LE(h.getSize().width, 100);
    std::string kana;
    for (int i = 0; i < 12; ++i) kana += "\xe3\x81\x82";  // あ
    TextLayout k(params(kana, 30, 100));
    EXPECT_GE(k.getLineCount(), 3);

    TextLayout lines(params("one\ntwo\nthree", 30));
    EXPECT_EQ(lines.getLineCount(), 3);
}

// Korean breaks a line between words; a word moves whole to the next line unless it alone is wider
// than the line. The wrap width of each case is the width of `fits` on one line.
TEST(TextLayoutTest, HangulBreaksBetweenWordsAndInsideOnlyAWordWiderThanTheLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string fits;
        std::vector<std::string> lines;
        // Off unless a case sets it; only the last one does, and there the line fills up to the
        // exact width even inside a word.
        bool breakWithoutSpace = false;
    } cases[] = {
        {"a line that holds whole words breaks at the space",
         "새 버전이 있습니다.",
         "새 버전이 있습니",
         {"새 버전이 ", "있습니다."}},
        {"a longer text, word by word",
         "이용약관에 동의해야 게임을 시작할 수 있습니다.",
         "이용약관에 동의해야 게임을 시",
         {"이용약관에 동의해야 게임을 ", "시작할 수 있습니다."}},
        {"a word wider than the line breaks inside, on a line of its own",
         "가 나다라마바사아자차카",
         "나다라마",
         {"가 ", "나다라마", "바사아자", "차카"}},
        {"Hangul and Latin words",
         "Lv.10을 달성하면 NEW 메뉴가 열립니다",
         "Lv.10을 달성하면 NEW 메",
         {"Lv.10을 달성하면 NEW ", "메뉴가 열립니다"}},
        {"Latin and Hangul in one word stay together", "레벨 Lv.10을", "레벨 Lv.10", {"레벨 ", "Lv.10을"}},
        {"brackets stay with their word",
         "확인해 주세요 (필수)",
         "확인해 주세요 (필",
         {"확인해 주세요 ", "(필수)"}},
        {"quotes and marks stay with their word",
         "“안녕하세요!” 그가 말했다.",
         "“안녕하세요!” 그가 말",
         {"“안녕하세요!” 그가 ", "말했다."}},
        {"several spaces", "가나다   라마바", "가나다   라마", {"가나다   ", "라마바"}},
        {"a newline", "가나다\n라마바 사아자", "라마바 사아", {"가나다", "라마바 ", "사아자"}},
        {"Latin words", "alpha beta gamma", "alpha beta ga", {"alpha beta ", "gamma"}},
        {"kana breaks between characters",
         "あいうえおかきくけこ",
         "あいうえ",
         {"あいうえ", "おかきく", "けこ"}},
        {"breaking without space breaks anywhere", "가나다 라마바", "가나다 라", {"가나다 라", "마바"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The half unit keeps rounding from pushing out text that is exactly as wide as `fits`.
        TextParams p = params(c.text, 30, TextLayout(params(c.fits, 30)).getSize().width + 0.5f);
        p.breakWithoutSpace = c.breakWithoutSpace;
        const TextLayout t(p);
        // Compares the texts of the lines and not just their number, so a break at the wrong place
        // is caught even when the count is right.
        EXPECT_EQ(t.getLineTexts(), c.lines);
        EXPECT_EQ(t.getLineCount(), int(c.lines.size()));
        EXPECT_LE(t.getSize().width, p.wrapWidth);
    }
}

// The layout holds Korean words together with invisible joiners: they take no letter spacing.
TEST(TextLayoutTest, WordsKeptWholeAreAsWideAsOnOneLine) {
    // Both signs are tried because letter spacing on a joiner would widen the line at 4 and narrow
    // it at -4; at 0 it would not show.
    for (float kerning : {-4.f, 0.f, 4.f}) {
        SCOPED_TRACE(kerning);
        TextParams one = params("Lv.10을 달성하면 (필수)", 30), wrapped = one;
        one.kerning = wrapped.kerning = kerning;
        // Wide enough for the whole text: wrapping is switched on, but no break is needed, so any
        // difference in size comes from how words are held together.
        wrapped.wrapWidth = 2000;
        const TextLayout a(one), b(wrapped);
        EXPECT_EQ(b.getLineCount(), 1);
        // The joiners must not leak out: the line text equals the original input.
        EXPECT_EQ(b.getLineTexts(), std::vector<std::string>{one.text});
        EXPECT_EQ(a.getSize(), b.getSize());
        // The inked area is compared as well, since glyphs could shift while the overall size
        // stayed equal.
        EXPECT_EQ(a.getInkRect(), b.getInkRect());
    }
}

// Negative kerning must narrow the text, and an explicit line height replaces the font's own: two
// lines at 60 give 120.
TEST(TextLayoutTest, KerningAndLineHeightChangeTheExtent) {
    TextParams s = params("spacing", 30);
    TextLayout plain(s);
    s.kerning = -3;
    TextLayout tight(s);
    EXPECT_LT(tight.getSize().width, plain.getSize().width);
    TextParams m = params("a\nb", 30);
    m.lineHeight = 60;
    TextLayout tall(m);
    EXPECT_NEAR(tall.getSize().height, 120, 1.0);
}

TEST(TextLayoutTest, TightKerningKeepsTheWordSpace) {
    // The width a space adds between two words, with the letters drawn tight or not.
    auto spaceWidth = [](float kerning) {
        TextParams joined = params("가나", 30), apart = params("가 나", 30);
        joined.kerning = apart.kerning = kerning;
        // Both texts have the same two letters, so the difference is what the space adds,
        // including any letter spacing it takes.
        return TextLayout(apart).getSize().width - TextLayout(joined).getSize().width;
    };
    const float plain = spaceWidth(0);
    // Stops here if the space has no real width, as the comparisons below would then mean little.
    ASSERT_GT(plain, 4);
    // If the space were tightened along with the letters, it would be about 8 narrower than plain.
    EXPECT_NEAR(spaceWidth(-8), plain, 1.0);
    EXPECT_GT(spaceWidth(3), plain) << "a wider letter spacing still widens the space";
}

// Parses a complete small font and looks up every kind of record in it. Fields the test does not
// check, such as chnl, may be present without making the parse fail.
TEST(BMFontTest, ParsesPagesGlyphsAndKerning) {
    BMFontConfiguration conf;
    const char* text =
        "info face=\"icons\" size=43\n"
        "common lineHeight=48 base=40 scaleW=256 scaleH=256 pages=1\n"
        "page id=0 file=\"icons.png\"\n"
        "chars count=2\n"
        "char id=49 x=2 y=3 width=20 height=30 xoffset=1 yoffset=4 xadvance=22 page=0 chnl=15\n"
        "char id=50 x=24 y=3 width=21 height=30 xoffset=0 yoffset=4 xadvance=23 page=0 chnl=15\n"
        "kernings count=1\n"
        "kerning first=49 second=50 amount=-2\n";
    // The second argument is the directory put in front of page file names, so icons.png becomes
    // /fonts/icons.png.
    ASSERT_TRUE(conf.parse(text, "/fonts/"));
    EXPECT_EQ(conf.lineHeight, 48);
    EXPECT_EQ(conf.base, 40);
    ASSERT_EQ(conf.pageFiles.size(), 1u);
    EXPECT_EQ(conf.pageFiles[0], "/fonts/icons.png");
    // Glyphs are found by character code: '1' is 49, the id in the first char line.
    ASSERT_NE(conf.glyph('1'), nullptr);
    EXPECT_EQ(conf.glyph('1')->rect, Rect(2, 3, 20, 30));
    EXPECT_EQ(conf.glyph('2')->xAdvance, 23);
    // A character the font does not list gives null, so callers must check before using the glyph.
    EXPECT_EQ(conf.glyph('3'), nullptr);
    EXPECT_EQ(conf.kerning('1', '2'), -2);
    // The pair is stored for 1 then 2 only; the reverse order has no kerning.
    EXPECT_EQ(conf.kerning('2', '1'), 0);
    BMFontConfiguration bad;
    EXPECT_FALSE(bad.parse("not a font", "/"));
    // A file that can't be loaded gives null instead of an empty configuration.
    EXPECT_EQ(BMFontConfiguration::forFile("no/such.fnt"), nullptr);
}
