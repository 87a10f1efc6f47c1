// Reading JSON text never throws: texts the reader refuses or throws on give false and a message.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

using namespace engine;

TEST(JsonTest, ParsesOrRefusesWithoutThrowing) {
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {R"({"a": [1, 2, {"b": "c"}]})", true},
        {"[1, 2] // a comment", true},
        {"42", true},
        {"", false},
        {"{\"a\": ", false},
        {std::string(5000, '['), false},  // nesting past the reader's limit: the reader throws
        {"\xff\xfe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Json::Value v(7);
        std::string errors;
        EXPECT_EQ(parseJson(c.text, &v, &errors), c.ok);
        if (c.ok) {
            EXPECT_TRUE(errors.empty()) << errors;
        } else {
            EXPECT_FALSE(errors.empty());
            EXPECT_EQ(v, Json::Value(7)) << "a refused text leaves the value alone";
        }
    }
    Json::Value v;
    EXPECT_FALSE(parseJson("[1, // a comment\n 2]", &v, nullptr, false));
    EXPECT_TRUE(parseJson("[1, // a comment\n 2]", &v));
}

// A reply's JSON is counted before it is parsed: one value for the text and one for each element
// and member, none inside strings; past the values its cap allows, past the reply depth, longer
// than the cap or with a comment, it is refused with what it passes.
TEST(JsonTest, AReplyPastItsBoundIsRefusedBeforeItIsParsed) {
    const size_t tenValues = 10 * JsonBound::kReplyBytesPerValue;
    const size_t deep = JsonBound::kReplyDepth;
    struct Case {
        std::string text;
        size_t cap;
        bool ok;
        std::string refused;  // what *refused says
    } cases[] = {
        {"[1,2,3,4,5,6,7,8,9]", tenValues, true, ""},
        {"[1,2,3,4,5,6,7,8,9,0]", tenValues, false, "more than 10 values"},
        {"{\"a\":[[],[],[],[]],\"b\":{}}", tenValues, true, ""},
        {"[[],[],[],[],[],[],[],[],[],[]]", tenValues, false, "more than 10 values"},
        {"{\"a,b,c,d,e,f,g,h,i,j,k\":\"\\\",,,,,,,,,,,\"}", tenValues, true, ""},
        {"[1, /* ,,,,,,,,,,,, */ 2]", tenValues, false, "'/' at byte 4, outside a string, is not JSON"},
        {std::string(deep, '[') + std::string(deep, ']'), 1024, true, ""},
        {std::string(deep + 1, '[') + std::string(deep + 1, ']'), 1024, false,
         "nested deeper than 64 levels"},
        {std::string(81, ' '), 80, false, "longer than 80 bytes"},
        {"[]", JsonBound::kReplyBytesPerValue - 1, false, "more than 0 values"},  // the text's own value
        {"[1,2", tenValues, false, ""},  // not JSON, within the bound
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Json::Value v(7);
        std::string refused = "left";
        EXPECT_EQ(parseReplyJson(c.text, c.cap, &v, &refused), c.ok);
        EXPECT_EQ(refused, c.refused);
        if (!c.ok) {
            EXPECT_EQ(v, Json::Value(7)) << "a refused text leaves the value alone";
        }
    }
}

// The count and the reply reader read every byte alike: on each shape the count passes, the reader
// builds no more values and no deeper levels than it counted (exactly as many on JSON it takes), and
// what the count would read otherwise it refuses (whatever the reader alone, unchecked, builds).
TEST(JsonTest, TheCountHoldsWhatTheReplyReaderBuilds) {
    const std::string deep(JsonBound::kReplyDepth, '['), closed(JsonBound::kReplyDepth, ']');
    const std::string nul(1, '\0');
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* shape;
        std::string text;
        std::string refused;  // the count's refusal
        JsonFigures counted;  // when the count passes
        JsonFigures built;    // by the reader alone
        bool parsed;          // through parseReplyJson
    } cases[] = {
        {"a record", R"({"a":[1,{"b":"c"}],"d":null})", "", {6, 4}, {6, 4}, true},
        {"marks inside strings", R"(["\",[[{,", "//\r[1,2]"])", "", {3, 2}, {3, 2}, true},
        {"a line comment ended by CR",
         "//\r[1,2,3]",
         "'/' at byte 0, outside a string, is not JSON",
         {},
         {1, 1},
         false},
        {"a line comment ended by LF",
         "//\n[1,2,3]",
         "'/' at byte 0, outside a string, is not JSON",
         {},
         {1, 1},
         false},
        {"a block comment", "[1,/*,,*/2]", "'/' at byte 3, outside a string, is not JSON", {}, {3, 2}, false},
        {"comments in an object, taken by the reader with comments off",
         "{//\r\"a\":[1,2] /**/}",
         "'/' at byte 1, outside a string, is not JSON",
         {},
         {4, 3},
         false},
        {"single quotes",
         "['\"',[1,2],'\"']",
         "''' at byte 1, outside a string, is not JSON",
         {},
         {2, 2},
         false},
        {"a numeric key", "{1:[2]}", "", {3, 3}, {1, 1}, false},
        {"a dropped element", "[1,,2]", "", {4, 2}, {3, 2}, false},
        {"a trailing comma in an array", "[1,2,]", "", {4, 2}, {4, 2}, false},
        {"a trailing comma in an object", R"({"a":1,})", "", {3, 2}, {2, 2}, false},
        {"a byte-order mark", bom + R"({"a":[1]})", "", {3, 3}, {3, 3}, true},
        {"two byte-order marks",
         bom + bom + "{}",
         "0xef at byte 3, outside a string, is not JSON",
         {},
         {1, 1},
         false},
        {"a byte-order mark after a space",
         " " + bom + "{}",
         "0xef at byte 1, outside a string, is not JSON",
         {},
         {1, 1},
         false},
        {"a NUL after the value",
         "{}" + nul + "[1,2,3]",
         "0x00 at byte 2, outside a string, is not JSON",
         {},
         {1, 1},
         false},
        {"a NUL in a string", "[\"a" + nul + "b\"]", "", {2, 2}, {2, 2}, true},
        {"text after the value", "{} [1,2]", "", {3, 2}, {1, 1}, false},
        {"a second value", "{}{\"a\":1}", "", {2, 2}, {1, 1}, false},
        {"special numbers", "[NaN,Infinity]", "", {3, 2}, {2, 2}, false},
        {"a control byte", "[1,\x01]", "0x01 at byte 3, outside a string, is not JSON", {}, {3, 2}, false},
        {"a byte past ASCII",
         "[\xc3\xa9]",
         "0xc3 at byte 1, outside a string, is not JSON",
         {},
         {2, 2},
         false},
        {"a duplicate key, its first value built before the second",
         R"({"a":[1,2],"a":3})",
         "",
         {5, 3},
         {2, 2},
         true},
        {"an array left open", "[", "", {2, 2}, {2, 2}, false},
        {"arrays left open", "{\"a\":[[", "", {4, 4}, {4, 4}, false},
        {"an array closed as an object", "[}", "", {2, 2}, {2, 2}, false},
        {"a string left open", "[\"a\\", "", {2, 2}, {2, 2}, false},
        {"empty arrays to the depth", deep + closed, "", {64, 64}, {64, 64}, true},
        {"a number at the depth", deep.substr(1) + "1" + closed.substr(1), "", {64, 64}, {64, 64}, true},
        {"a number below the depth",
         deep + "1" + closed,
         "nested deeper than 64 levels",
         {},
         {65, 65},
         false},
        {"empty arrays past the depth",
         deep + "[]" + closed,
         "nested deeper than 64 levels",
         {},
         {65, 65},
         false},
    };
    const JsonBound roomy{1000, JsonBound::kReplyDepth};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        JsonFigures counted;
        EXPECT_EQ(countReplyJson(c.text, roomy, &counted), c.refused);
        Json::Value built;
        readReplyJsonUncounted(c.text, &built);
        const JsonFigures got = figuresOf(built);
        EXPECT_EQ(got.values, c.built.values);
        EXPECT_EQ(got.depth, c.built.depth);
        if (c.refused.empty()) {
            EXPECT_EQ(counted.values, c.counted.values);
            EXPECT_EQ(counted.depth, c.counted.depth);
            EXPECT_LE(got.values, counted.values);
            EXPECT_LE(got.depth, counted.depth);
        }
        Json::Value v(7);
        std::string refused = "left";
        EXPECT_EQ(parseReplyJson(c.text, 1 << 20, &v, &refused), c.parsed);
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(v, c.parsed ? built : Json::Value(7));
    }
}
