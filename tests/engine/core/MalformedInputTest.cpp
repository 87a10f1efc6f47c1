// Plist reader and settings store fed malformed, truncated and out-of-range input.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"

using namespace engine;

namespace {
// Feeds broken, cut-off and out-of-range text to the plist reader and the settings store, and
// checks that each read still gives a usable result: an empty container, the caller's default or a
// number clamped to its type. Plist texts are mostly parsed straight from strings built by the two
// helpers, while settings are written to the store's own file and read back after a reset. The
// fixture gives every test a freshly reset engine and keeps the expected complaints off standard
// output.
class MalformedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = TestDriver::reset();
        // Mutes only standard output; the journal still receives the lines, and the settings test
        // below reads them there.
        setLogToStdout(false);
    }
    void TearDown() override {
        setLogToStdout(true);
        TestDriver::reset();
    }
    // File names are appended to it directly, with no separator added.
    std::string _dir;
};

// The body goes in unescaped, so a case can pass any markup; an empty one gives a root with
// nothing inside.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

// Opens every level before closing any: depth 2 with "<a>" and "</a>" gives "<a><a></a></a>".
std::string nested(const char* open, const char* close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}
}  // namespace

TEST_F(MalformedInputTest, PlistTextsThatAreNoDictionaryGiveAnEmptyOne) {
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"not XML", "just some words"},
        {"truncated", "<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>1"},
        {"no root element", "<?xml version=\"1.0\"?>"},
        {"empty plist", plist("")},
        {"array at the root", plist("<array><integer>1</integer></array>")},
        {"string at the root", plist("<string>x</string>")},
        {"nested deeper than the XML parser allows", plist(nested("<dict><key>k</key>", "</dict>", 200))},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(parsePlistDict(c.xml).empty());
    }
    // The reverse mismatch: a dictionary handed to the array reader, then a truncated array.
    EXPECT_TRUE(parsePlistArray(plist("<dict/>")).empty());
    EXPECT_TRUE(parsePlistArray("<array><integer>").empty());
}

TEST_F(MalformedInputTest, PlistDictionariesWithMissingOrOddValuesKeepWhatIsWellFormed) {
    ValueMap m = parsePlistDict(
        plist("<dict><key>n</key><integer>abc</integer><key>r</key><real></real><key>s</key><string/>"
              "<key>odd</key><date>2020</date><key>last</key></dict>"));
    // Checked before the lookups below, since indexing a map adds a missing key and would change
    // the size.
    EXPECT_EQ(m.size(), 4u);  // the key without a value is dropped
    EXPECT_EQ(m["n"].asInt(), 0);
    EXPECT_EQ(m["r"].asDouble(), 0.0);
    EXPECT_EQ(m["s"].asString(), "");
    // A tag of another type keeps its text instead of being dropped.
    EXPECT_EQ(m["odd"].asString(), "2020");
    EXPECT_EQ(m.count("last"), 0u);
}

// The wide value is 2^32 + 10, so cutting it to 32 bits would give 10; the test wants INT_MAX,
// while the 64-bit read keeps it whole. 1e300 passes both ranges and saturates in both, and NaN
// reads as 0.
TEST_F(MalformedInputTest, OutOfRangeNumbersSaturateInsteadOfWrapping) {
    ValueMap m = parsePlistDict(plist(
        "<dict><key>wide</key><integer>4294967306</integer><key>negwide</key><integer>-4294967306</integer>"
        "<key>huge</key><real>1e300</real><key>neghuge</key><real>-1e300</real>"
        "<key>nan</key><real>nan</real><key>text</key><string>99999999999999</string></dict>"));
    const struct {
        const char* key;
        int asInt;
        long long asInt64;
    } cases[] = {
        {"wide", INT_MAX, 4294967306LL},
        {"negwide", INT_MIN, -4294967306LL},
        {"huge", INT_MAX, LLONG_MAX},
        {"neghuge", INT_MIN, LLONG_MIN},
        {"nan", 0, 0},
        {"text", INT_MAX, 99999999999999LL},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Stops on a missing key, because indexing would insert a default value and the check
        // could then pass on it.
        ASSERT_EQ(m.count(c.key), 1u);
        EXPECT_EQ(m[c.key].asInt(), c.asInt);
        EXPECT_EQ(m[c.key].asInt64(), c.asInt64);
    }
    EXPECT_EQ(Value(std::nan("")).asInt64(), 0);
    // Rounds toward zero; rounding down would give -8.
    EXPECT_EQ(Value(-7.9).asInt(), -7);
}

TEST_F(MalformedInputTest, PlistFilesMissingOrEmptyGiveEmptyValues) {
    auto* fu = FileUtils::getInstance();
    // A failed write must stop the test: the file would then be missing, which also reads as
    // empty, and the case would prove nothing.
    ASSERT_TRUE(fu->writeStringToFile("", _dir + "empty.plist"));
    ASSERT_TRUE(fu->writeStringToFile("<plist><dict><key>a</key>", _dir + "cut.plist"));
    for (const char* name : {"missing.plist", "empty.plist", "cut.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fu->getValueMapFromFile(_dir + name).empty());
        EXPECT_TRUE(fu->getValueVectorFromFile(_dir + name).empty());
    }
}

TEST_F(MalformedInputTest, SettingsOfTheWrongTypeOrOutOfRangeReadSafely) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    ASSERT_TRUE(fu->writeStringToFile(
        R"({"big": 3000000000, "negbig": -1e20, "huge": 1e300, "bigtext": "99999999999",
            "negtext": "-99999999999", "text": "12", "obj": {"a": 1}, "arr": [1], "nul": null,
            "flag": true})",
        ud->getFilePath()));
    // Comes after the write, so that the reads below work from the new file and not from values
    // held earlier.
    ud->reset();
    const struct {
        const char* key;
        int expected;
    } cases[] = {
        {"big", INT_MAX},     {"negbig", INT_MIN}, {"huge", INT_MAX}, {"bigtext", INT_MAX},
        {"negtext", INT_MIN}, {"text", 12},        {"obj", -5},       {"arr", -5},
        {"nul", -5},          {"flag", 1},         {"absent", -5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The default -5 differs from 0 and from both limits, so getting it back shows that the
        // stored value was refused. Text is converted, "12" giving 12, and true reads as 1, but
        // objects, arrays and null count as absent.
        EXPECT_EQ(ud->getIntegerForKey(c.key, -5), c.expected);
    }
    EXPECT_EQ(ud->getStringForKey("obj", "d"), "d");
    EXPECT_EQ(ud->getDoubleForKey("arr", 2.5), 2.5);
    EXPECT_TRUE(ud->getBoolForKey("nul", true));
}

TEST_F(MalformedInputTest, SettingsFilesThatAreNoObjectAreSetAside) {
    auto* fu = FileUtils::getInstance();
    auto* ud = UserDefault::getInstance();
    const std::string deep = std::string(5000, '[');  // past the JSON reader's depth limit: it throws
    for (const std::string& text : {std::string(""), std::string("[1,2]"), std::string("{\"a\": "),
                                    std::string("\"text\""), std::string("\x01\x02"), deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        ASSERT_TRUE(fu->writeStringToFile(text, ud->getFilePath()));
        // Removes the copy left by the previous round, so that the check at the end proves this
        // text was set aside.
        fu->removeFile(ud->getFilePath() + ".corrupt");
        ud->reset();
        // Cleared after the reset and before the read, so the message found below must come from
        // the read itself, which is when the file is loaded.
        Journal::instance().clear("log");
        EXPECT_EQ(ud->getIntegerForKey("a", 9), 9);
        EXPECT_TRUE(Journal::instance().contains("log", "is corrupt"));
        EXPECT_TRUE(fu->isFileExist(ud->getFilePath() + ".corrupt"));
    }
}
