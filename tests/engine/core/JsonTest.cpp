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
// and member, none inside strings or comments; past the values its cap allows, past the reply
// depth or longer than the cap, it is refused with the bound it passes.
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
        {"[1, /* ,,,,,,,,,,,, */ 2] // ,,,,,,,,,,,,", tenValues, true, ""},
        {std::string(deep, '[') + std::string(deep, ']'), 1024, true, ""},
        {std::string(deep + 1, '[') + std::string(deep + 1, ']'), 1024, false,
         "nested deeper than 64 arrays and objects"},
        {std::string(81, ' '), 80, false, "longer than 80 bytes"},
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
