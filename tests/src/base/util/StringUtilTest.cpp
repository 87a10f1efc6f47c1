/*
 * Table-driven tests for text helpers: comma grouping, printf-style formatting, replacement,
 * duration and rank text, UTF-8 counting and cutting, and refusal of unwanted characters. Most
 * tests walk rows of input and expected output, and stream the input into the failure message so
 * that a failing row can be found. Duration, rank and ellipsis results also depend on dictionary
 * words, so those tests run on a fixture, and all but one of them write a dictionary before
 * calling the helpers. The tests that provoke log lines turn stdout logging off, which is
 * process-wide state, and the ones that read the journal clear it before each row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "base/util/StringUtil.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "src/common/AppCoreFixture.h"

namespace {

// Commas count from the right, and the sign takes no part in the grouping: -123456 becomes
// -123,456, not -,123,456. INT_MIN is the critical row, because its magnitude 2147483648 doesn't
// fit in an int, so negating it as an int would overflow.
TEST(CommifyStr, IntTable) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {5, "5"},
        {100, "100"},
        {999, "999"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-1000, "-1,000"},
        {-123456, "-123,456"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(commifyStr(c.value), c.text) << c.value;
}

// LLONG_MIN repeats the INT_MIN problem at the widest type, where no larger standard signed type
// is there to negate into.
TEST(CommifyStr, SixtyFourBitTable) {
    struct Case {
        long long value;
        const char* text;
    } cases[] = {
        {1000000000000LL, "1,000,000,000,000"},
        {-999999999999LL, "-999,999,999,999"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {12LL, "12"},
    };
    for (const Case& c : cases) EXPECT_EQ(commifyStr(c.value), c.text) << c.value;
    // A long is a distinct type from both int and long long, so this call needs its own check:
    // 86400 * 365 = 31536000.
    EXPECT_EQ(commifyStr(86400L * 365), "31,536,000");
}

TEST(FmtStr, GrowsPastTheFirstBuffer) {
    // 99 bytes fit the first buffer of 100; 100 and more take a second pass of exactly n + 1.
    for (int n : {0, 1, 99, 100, 101, 5000}) {
        // The temporary string lives until the end of the full expression, so its c_str() stays
        // valid during the call. With n = 100 the text needs 101 bytes including the terminator,
        // one more than the first buffer holds.
        std::string s = fmtStr("%s", std::string(static_cast<size_t>(n), 'x').c_str());
        EXPECT_EQ(s.size(), static_cast<size_t>(n));
        EXPECT_EQ(s, std::string(static_cast<size_t>(n), 'x'));
    }
    // Width 5 with the 0 flag pads the rounded value: 3.14159 becomes 3.1, then 003.1.
    EXPECT_EQ(fmtStr("%d/%s/%05.1f", -7, "ab", 3.14159), "-7/ab/003.1");
}

// The search has to resume after the inserted text. Replacing "a" with "aa" in "aaa" would
// otherwise keep finding its own output and never finish. An empty search string returns the text
// unchanged, while an empty replacement deletes each match.
TEST(ReplaceStr, ReplacesWithoutRescanningInsertedText) {
    EXPECT_EQ(replaceStr("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(replaceStr("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceStr("abc", "", "x"), "abc");
    EXPECT_EQ(replaceStr("abcabc", "bc", ""), "aa");
}

// One duration with the text expected from four formatters. The two-unit forms start at the
// largest non-zero unit and add the next smaller one even when it is zero, as in "1h 0m"; the
// simple forms stop after the first unit. Below one minute both show seconds only.
struct DurationCase {
    long seconds;
    const char* two;     // timeStr, editions other than 2
    const char* simple;  // timeStr_simple
    const char* bm;      // timeStrBM
    const char* bmSimple;
};

// The rows sit on both sides of each unit boundary. 86400 + 3600 + 60 + 1 is 1d 1h 1m 1s, and
// everything after the second unit is dropped, not rounded. For -90, the minutes, hours and days
// are not positive, so what is left is -90 % 60 = -30.
const DurationCase kDurations[] = {
    {0, "0s", "0s", "0S", "0S"},
    {59, "59s", "59s", "59S", "59S"},
    {60, "1m 0s", "1m", "1M 0S", "1M"},
    {3599, "59m 59s", "59m", "59M 59S", "59M"},
    {3600, "1h 0m", "1h", "1H 0M", "1H"},
    {7200, "2h 0m", "2h", "2H 0M", "2H"},
    {86399, "23h 59m", "23h", "23H 59M", "23H"},
    {86400, "1d 0h", "1d", "1D 0H", "1D"},
    {86400 + 3600 + 60 + 1, "1d 1h", "1d", "1D 1H", "1D"},
    {40 * 86400 + 23 * 3600, "40d 23h", "40d", "40D 23H", "40D"},
    // Truncating division: a negative duration shows only its seconds remainder.
    {-90, "-30s", "-30s", "-30S", "-30S"},
    {-86401, "-1s", "-1s", "-1S", "-1S"},
};

// Adds nothing to the base fixture and only gives these tests a suite name of their own.
class DurationTest : public AppCoreFixture {};

TEST_F(DurationTest, LettersInThisEdition) {
    // This build is edition 1: letters, even when the dictionary has unit words.
    writeDictionary("<key>day</key><string>일</string><key>sec</key><string>초</string>");
    for (const DurationCase& c : kDurations) {
        EXPECT_EQ(timeStr(c.seconds), c.two) << c.seconds;
        EXPECT_EQ(timeStr_simple(c.seconds), c.simple) << c.seconds;
        EXPECT_EQ(timeStrBM(c.seconds), c.bm) << c.seconds;
        EXPECT_EQ(timeStrBM_simple(c.seconds), c.bmSimple) << c.seconds;
        // The textfmt forms take the edition as an argument, so one build can check the results of
        // other editions. Edition 2 is left out because it takes its words from the dictionary.
        for (int edition : {1, 3, 4}) {
            EXPECT_EQ(textfmt::timeStr(c.seconds, edition), c.two) << edition << " " << c.seconds;
            EXPECT_EQ(textfmt::timeStrSimple(c.seconds, edition), c.simple) << edition << " " << c.seconds;
        }
    }
}

// The unit words replace the letters, but the choice of units and the space between them stay the
// same: 61 seconds gives 1 minute and 1 second, and the simple form keeps the minute.
TEST_F(DurationTest, JapaneseEditionTakesUnitWordsFromTheDictionary) {
    writeDictionary(
        "<key>day</key><string>日</string><key>hour</key><string>時間</string>"
        "<key>min</key><string>分</string><key>sec</key><string>秒</string>");
    struct Case {
        long seconds;
        const char* two;
        const char* simple;
    } cases[] = {
        {0, "0秒", "0秒"},
        {61, "1分 1秒", "1分"},
        {3600 * 5 + 60 * 7, "5時間 7分", "5時間"},
        {86400 * 2 + 3600 * 3, "2日 3時間", "2日"},
        {-90, "-30秒", "-30秒"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textfmt::timeStr(c.seconds, 2), c.two) << c.seconds;
        EXPECT_EQ(textfmt::timeStrSimple(c.seconds, 2), c.simple) << c.seconds;
    }
    // The bitmap-font forms keep their letters in every edition.
    EXPECT_EQ(timeStrBM(86400 * 2 + 3600 * 3), "2D 3H");
}

// Missing unit words turn into empty text and the numbers remain. 3661 seconds is 1h 1m 1s, so the
// two-unit form shows hour and minute as "1 1".
TEST_F(DurationTest, JapaneseEditionWithoutWordsShowsBareNumbers) {
    writeDictionary("");
    EXPECT_EQ(textfmt::timeStr(3661, 2), "1 1");
    EXPECT_EQ(textfmt::timeStrSimple(59, 2), "59");
}

// The number is comma-grouped first. Edition 3 puts the word in front with a space, while the
// other editions tested attach it directly behind the number.
TEST_F(DurationTest, RankWordPlacementByEdition) {
    writeDictionary("<key>rank</key><string>위</string>");
    EXPECT_EQ(rankStr(1234), "1,234위");
    EXPECT_EQ(textfmt::rankStr(1234, 1), "1,234위");
    EXPECT_EQ(textfmt::rankStr(1234, 2), "1,234위");
    EXPECT_EQ(textfmt::rankStr(1234, 3), "위 1,234");
    EXPECT_EQ(textfmt::rankStr(7, 4), "7위");
}

// Three 3-byte characters, a 2-byte one, a 4-byte one.
const char* kHangul = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4";  // 가나다

// One ill-formed sequence makes the whole count 0, not the count of the good part before it, so 0
// means either empty or malformed. Literals such as "ab\x80" "cd" are split because a hex escape
// takes in every hex digit that follows, and c and d are hex digits.
TEST(Utf8, CharacterCount) {
    struct Case {
        const char* text;
        int count;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {kHangul, 3},
        {"a\xC3\xA9z", 3},
        {"\xF0\x9F\x98\x80!", 2},
        {"\xEA\xB0", 0},  // cut inside a character
        {"ab\x80"
         "cd",
         0},  // a continuation byte as a first byte
        {"\xFF", 0},
        {"\xEA"
         "ab",
         0},  // lead byte followed by plain letters
    };
    for (const Case& c : cases) EXPECT_EQ(textfmt::utf8Count(c.text), c.count) << c.text;
}

// The count is in characters, while the expected strings are cut in bytes: two characters of
// kHangul are 6 bytes. Malformed text comes back whole even for count 0, so that rule wins over
// the one-character minimum.
TEST(Utf8, SubstrTable) {
    struct Case {
        const char* text;
        int count;
        std::string expected;
    } cases[] = {
        {kHangul, 2, std::string(kHangul, 6)},
        {kHangul, 3, kHangul},
        {kHangul, 10, kHangul},
        {kHangul, 1, std::string(kHangul, 3)},
        // A count of 0 or less still takes the first character.
        {kHangul, 0, std::string(kHangul, 3)},
        {kHangul, -4, std::string(kHangul, 3)},
        {"abcdef", 4, "abcd"},
        {"\xF0\x9F\x98\x80xyz", 1, "\xF0\x9F\x98\x80"},
        {"", 0, ""},
        // Ill-formed texts count 0 characters and come back whole.
        {"ab\x80"
         "cd",
         0,
         "ab\x80"
         "cd"},
        {"ab\x80"
         "cd",
         2,
         "ab\x80"
         "cd"},
        {"\xEA\xB0", 1, "\xEA\xB0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cc_utf8_substr(c.text, c.count), c.expected) << c.text << " " << c.count;
    EXPECT_EQ(cc_utf8_substr(nullptr, 3), "");
}

class EllipsisTest : public AppCoreFixture {};

// The limit includes the ellipsis: 8 keeps seven digits and adds one character. A text exactly at
// the limit is left alone. Limit 1 still keeps the first character, so that result is two
// characters long, and malformed text is returned uncut.
TEST_F(EllipsisTest, ShortensWithTheDictionaryEllipsis) {
    writeDictionary("<key>text_ellipsis</key><string>…</string>");
    const std::string ten = "0123456789";
    EXPECT_EQ(cc_utf8_ellipsis(ten.c_str(), 10), ten);
    EXPECT_EQ(cc_utf8_ellipsis(ten.c_str(), 11), ten);
    EXPECT_EQ(cc_utf8_ellipsis(ten.c_str(), 8), "0123456…");
    EXPECT_EQ(cc_utf8_ellipsis(ten.c_str(), 1), "0…");
    EXPECT_EQ(cc_utf8_ellipsis(kHangul, 2), std::string(kHangul, 3) + "…");
    EXPECT_EQ(cc_utf8_ellipsis("ab\x80"
                               "cdefgh",
                               3),
              "ab\x80"
              "cdefgh");
    EXPECT_EQ(cc_utf8_ellipsis(nullptr, 3), "");
}

// The ellipsis takes one place of the limit however long it is: eight characters with limit 7 keep
// six, and the three dots follow.
TEST_F(EllipsisTest, PackagedDictionaryEllipsis) {
    // No downloaded dictionary: the packaged Korean one is read.
    EXPECT_EQ(cc_utf8_ellipsis("가나다라마바사아", 7), "가나다라마바...");
}

// More is refused than the private use area: control characters, surrogates, U+FFFD and four-byte
// characters with lead 0xF0 or 0xF3 also count, while lead 0xF1 passes.
TEST(Utf8, ContainPua) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    struct Case {
        std::string text;
        // Upper bound in bytes, not characters. The walk ends at this length or at the terminating
        // zero, whichever comes first.
        int byteLength;
        bool expected;
    } cases[] = {
        {"abc", 3, false},
        {"a\xF0\x9F\x98\x80", 5, true},   // U+1F600 (first byte 0xF0)
        {"a\xF0\x9F\x98\x80", 1, false},  // the walk stops before it
        {"abc", 100, false},              // stops at the terminating zero
        {"\xEE\x80\x80", 3, true},        // private use area
        {"\xEF\xBF\xBD", 3, true},
        {"\xED\xA0\x80", 3, true},       // surrogate written as three bytes
        {"\xED\x9F\xBF", 3, false},      // U+D7FF passes
        {"\xF1\x80\x80\x80", 4, false},  // lead 0xF1 passes
        {"\xF3\xA0\x80\x81", 4, true},
        {kHangul, 9, false},
        {"", 5, false},
        // Control characters: below U+0020, U+007F and U+0080-U+009F.
        {"a\x01", 2, true},
        {"\x1b[31m", 5, true},
        {"a\tb", 3, true},
        {"ab\x7f", 3, true},
        {"a\xC2\x80", 3, true},
        {"a\xC2\x9F", 3, true},
        {"a\x1f", 1, false},      // the walk stops before it
        {"a b~", 4, false},       // U+0020 and U+007E pass
        {"a\xC2\xA0", 3, false},  // U+00A0 passes
    };
    for (const Case& c : cases) EXPECT_EQ(cc_contain_pua(c.text.c_str(), c.byteLength), c.expected) << c.text;
    EXPECT_FALSE(cc_contain_pua(nullptr, 4));
    engine::setLogToStdout(true);
}

// A refusal logs one line naming the character, never the text; what passes logs nothing.
TEST(Utf8, ContainPuaLogsOnlyTheRefusedCharacter) {
    engine::TestDriver::reset();
    // The journal still records lines while stdout output is off, which the checks below depend
    // on.
    engine::setLogToStdout(false);
    std::string longName;
    // kHangul is 9 bytes, so 2000 copies make 18000 bytes and the 0x7F appended in one row sits at
    // byte 18000.
    for (int i = 0; i < 2000; ++i) longName += kHangul;
    struct Case {
        std::string text;
        // Also decides the expected return value: a row with a line must be refused. The walk
        // stops at the first refused character, so the row with 0x01, 0x07 and 0x1B names only
        // U+0001. The position is a byte offset: two 3-byte characters put the next one at byte 6.
        const char* line;  // nullptr: passes, nothing logged
    } cases[] = {
        {"\x01\x07\x1b[31m\xEA\xB0\x80\xEA\xB2\x8C\x7f", "cc_contain_pua: refused U+0001 at byte 0"},
        {"\xEA\xB0\x80\xEA\xB2\x8C\x1b[31m", "cc_contain_pua: refused U+001B at byte 6"},
        {"ab\xC2\x85", "cc_contain_pua: refused U+0085 at byte 2"},
        {"\xEA\xB0\x80\xF0\x9F\x98\x80", "cc_contain_pua: refused U+1F600 at byte 3"},
        {"\xED\xA0\x80", "cc_contain_pua: refused U+D800 at byte 0"},
        {"a\xF0\x9F", "cc_contain_pua: refused byte 0xF0 at byte 1"},  // cut: no half character
        {longName + "\x7f", "cc_contain_pua: refused U+007F at byte 18000"},
        {longName, nullptr},
        {"a b", nullptr},
    };
    for (const Case& c : cases) {
        // Without this, lines from earlier rows would break the checks for an empty log and for
        // exactly one line.
        engine::Journal::instance().clear("log");
        EXPECT_EQ(cc_contain_pua(c.text.c_str(), static_cast<int>(c.text.size())), c.line != nullptr);
        const std::vector<std::string> lines = engine::Journal::instance().lines("log");
        if (!c.line) {
            EXPECT_TRUE(lines.empty()) << c.text.substr(0, 20);
            continue;
        }
        // Has to be an ASSERT, since the next checks read lines[0], which doesn't exist when the
        // log is empty.
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find_first_of("\x1b\x01\x7f"), std::string::npos) << "no control byte in the log";
        // This bites on the long row, whose text is built from kHangul.
        EXPECT_EQ(lines[0].find(kHangul), std::string::npos) << "no text in the log";
    }
    engine::setLogToStdout(true);
}

TEST(FmtChecked, MatchingArgumentsAreSubstituted) {
    EXPECT_EQ(fmtChecked("%s님이 취소했어요.", std::string("철수")), "철수님이 취소했어요.");
    EXPECT_EQ(fmtChecked("%d번 도와줌", 3), "3번 도와줌");
    EXPECT_EQ(fmtChecked("%s %s개", "양파", commifyStr(1200)), "양파 1,200개");
    // 2.25 is exact in binary, so one decimal is a tie and rounds to the even digit, 2.2; width 5
    // adds two spaces.
    EXPECT_EQ(fmtChecked("%5.1f%% / %ld / %lld", 2.25, 7L, 8LL), "  2.2% / 7 / 8");
    // The star consumes the 4 as a width before %d takes the 7.
    EXPECT_EQ(fmtChecked("%*d|%-3s|", 4, 7, "a"), "   7|a  |");
    EXPECT_EQ(fmtChecked("no conversions"), "no conversions");
    EXPECT_EQ(fmtChecked(std::string("%c%c"), 'o', 'k'), "ok");
    // The typed variable makes the argument a null C string, which is accepted for %s and prints
    // as nothing.
    const char* none = nullptr;
    EXPECT_EQ(fmtChecked("[%s]", none), "[]");
}

// On a mismatch the format itself is returned, with its conversions still visible, and is also
// written to the log. Types must match exactly, so an int is refused for %ld and for %f.
TEST(FmtChecked, MismatchShowsTheTextUnformattedAndLogsIt) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    struct Case {
        const char* format;
        // Each row passes different argument types, so the call is wrapped in a lambda that
        // receives the format at run time.
        std::function<std::string(const char*)> call;
    } cases[] = {
        {"%s and %s", [](const char* f) { return fmtChecked(f, "one"); }},  // too few arguments
        {"%s", [](const char* f) { return fmtChecked(f, "one", "two"); }},  // too many
        {"%d", [](const char* f) { return fmtChecked(f, "text"); }},        // text for a number
        {"%s", [](const char* f) { return fmtChecked(f, 42); }},            // number for a text
        {"%d", [](const char* f) { return fmtChecked(f, 1.5); }},           // double for an int
        {"%f", [](const char* f) { return fmtChecked(f, 1); }},             // int for a double
        {"%ld", [](const char* f) { return fmtChecked(f, 1); }},            // int for a long
        {"%d", [](const char* f) { return fmtChecked(f, 1LL); }},           // long long for an int
        {"%n", [](const char* f) { return fmtChecked(f, 1); }},             // never allowed
        {"%1$s", [](const char* f) { return fmtChecked(f, "a"); }},         // positional
        {"%*d", [](const char* f) { return fmtChecked(f, 5); }},            // width needs its own int
        {"50%", [](const char* f) { return fmtChecked(f); }},               // cut conversion
        {"%Lf", [](const char* f) { return fmtChecked(f, 1.0); }},          // long double
        {"%q", [](const char* f) { return fmtChecked(f, 1); }},             // unknown
        {"%ls", [](const char* f) { return fmtChecked(f, "a"); }},          // wide text
    };
    for (const Case& c : cases) {
        // Several rows share a format such as "%d", so a line left from an earlier row would
        // satisfy the check below.
        engine::Journal::instance().clear("log");
        EXPECT_EQ(c.call(c.format), c.format) << c.format;
        EXPECT_TRUE(engine::Journal::instance().contains("log", c.format)) << c.format;
    }
    engine::setLogToStdout(true);
}

// The kinds are listed in the order the conversions consume them. %% consumes none, a star
// consumes an Int before its value, %hhu counts as Int because small integers are promoted in
// variadic calls, and %zu and %jd count as Long. A null format fails even with an empty list.
TEST(FmtChecked, FormatMatchesCountsStarAndPercent) {
    using K = textfmt::ArgKind;
    EXPECT_TRUE(textfmt::formatMatches("100%% %d", {K::Int}));
    EXPECT_TRUE(textfmt::formatMatches("%.*s", {K::Int, K::String}));
    EXPECT_TRUE(textfmt::formatMatches("%p", {K::Pointer}));
    EXPECT_TRUE(textfmt::formatMatches("%hhu %zu %jd", {K::Int, K::Long, K::Long}));
    EXPECT_FALSE(textfmt::formatMatches("%d %d", {K::Int}));
    EXPECT_FALSE(textfmt::formatMatches(nullptr, {}));
}

}  // namespace
