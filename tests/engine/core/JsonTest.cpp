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
