// The two value families: each input against what every reader gives for it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/util/JsonValue.h"

namespace {

const Json::Value kNaN(std::nan(""));

Json::Value parsed(const char* text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

std::string label(const Json::Value& v) {
    if (v.type() == Json::realValue && std::isnan(v.asDouble())) return "NaN";
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

struct ReplyCase {
    Json::Value in;
    int i;
    int64_t i64;
    double d;
    std::string text;
    int result;  // resultOf({"result": in})
};

const ReplyCase kReplyCases[] = {
    {"12", 12, 12, 12, "12", 12},
    {12, 12, 12, 12, "12", 12},
    {12.7, 12, 12, 12.7, "12.7", 12},
    {-3, -3, -3, -3, "-3", -3},
    {"-3", -3, -3, -3, "-3", -3},
    {"+5", 5, 5, 5, "+5", 5},
    {" 7", 7, 7, 7, " 7", 7},
    {"12abc", 12, 12, 12, "12abc", 12},
    {"abc", 0, 0, 0, "abc", 0},
    {"", 0, 0, 0, "", 0},
    {"-", 0, 0, 0, "-", 0},
    {"0x1A", 0, 0, 0, "0x1A", 0},
    {"nan", 0, 0, 0, "nan", 0},
    {"1e400", 1, 1, 0, "1e400", 1},
    {true, 0, 0, 0, "", 1},
    {false, 0, 0, 0, "", 1},
    {Json::Value(), 0, 0, 0, "", 1},
    {Json::Value(Json::arrayValue), 0, 0, 0, "", 1},
    {Json::Value(Json::objectValue), 0, 0, 0, "", 1},
    {parsed("[1]"), 0, 0, 0, "", 1},
    {1e30, INT_MAX, INT64_MAX, 1e30, "1e+30", INT_MAX},
    {-1e30, INT_MIN, INT64_MIN, -1e30, "-1e+30", INT_MIN},
    {kNaN, 0, 0, 0, "", 1},
    {"99999999999999999999", INT_MAX, INT64_MAX, 1e20, "99999999999999999999", INT_MAX},
    {"-99999999999999999999", INT_MIN, INT64_MIN, -1e20, "-99999999999999999999", INT_MIN},
    {"9223372036854775807", INT_MAX, INT64_MAX, 9223372036854775807.0, "9223372036854775807", INT_MAX},
    {"-9223372036854775808", INT_MIN, INT64_MIN, -9223372036854775808.0, "-9223372036854775808", INT_MIN},
    {Json::Value(Json::Int64(INT64_MAX)), INT_MAX, INT64_MAX, 9223372036854775807.0, "9223372036854775807",
     INT_MAX},
    {Json::Value(Json::Int64(INT64_MIN)), INT_MIN, INT64_MIN, -9223372036854775808.0, "-9223372036854775808",
     INT_MIN},
    {Json::Value(Json::UInt64(UINT64_MAX)), INT_MAX, INT64_MAX, 18446744073709551615.0,
     "18446744073709551615", INT_MAX},
    {Json::Value(Json::Int64(2147483648LL)), INT_MAX, 2147483648LL, 2147483648.0, "2147483648", INT_MAX},
};

TEST(ReplyValue, EveryInputReadsTheSameInEachReader) {
    for (const ReplyCase& c : kReplyCases) {
        SCOPED_TRACE(label(c.in));
        EXPECT_EQ(replyval::toInt(c.in), c.i);
        EXPECT_EQ(replyval::toInt64(c.in), c.i64);
        EXPECT_DOUBLE_EQ(replyval::toDouble(c.in), c.d);
        EXPECT_EQ(replyval::toText(c.in), c.text);
        Json::Value reply(Json::objectValue);
        reply["result"] = c.in;
        EXPECT_EQ(replyval::resultOf(reply), c.result);

        Json::Value object(Json::objectValue);
        object["k"] = c.in;
        EXPECT_EQ(replyval::intOf(object, "k"), c.i);
        EXPECT_EQ(replyval::int64Of(object, "k"), c.i64);
        EXPECT_DOUBLE_EQ(replyval::doubleOf(object, "k"), c.d);
        EXPECT_EQ(replyval::textOf(object, "k"), c.text);
    }
}

TEST(ReplyValue, AMissingMemberOrANonObjectReadsAsNothing) {
    const Json::Value holders[] = {Json::Value(Json::objectValue), Json::Value(), Json::Value("12"),
                                   parsed(R"(["k"])"), parsed(R"({"other":"5"})")};
    for (const Json::Value& h : holders) {
        SCOPED_TRACE(label(h));
        EXPECT_EQ(replyval::intOf(h, "k"), 0);
        EXPECT_EQ(replyval::int64Of(h, "k"), 0);
        EXPECT_EQ(replyval::doubleOf(h, "k"), 0);
        EXPECT_EQ(replyval::textOf(h, "k"), "");
        EXPECT_EQ(replyval::resultOf(h), 1) << "no result is a failure";
    }
    EXPECT_EQ(replyval::intOf(parsed(R"({"k":"5"})"), nullptr), 0);
}

struct HostCase {
    Json::Value in;
    int i;
    int64_t i64;
    bool b;
    std::string text;
};

const HostCase kHostCases[] = {
    {"12", 0, 0, false, "12"},
    {12, 12, 12, true, "12"},
    {12.7, 12, 12, true, "12.7"},
    {-3, -3, -3, true, "-3"},
    {-3.5, -3, -3, true, "-3.5"},
    {0, 0, 0, false, "0"},
    {"1", 0, 0, true, "1"},
    {"true", 0, 0, true, "true"},
    {"", 0, 0, false, ""},
    {true, 1, 1, true, "true"},
    {false, 0, 0, false, "false"},
    {Json::Value(), 0, 0, false, ""},
    {Json::Value(Json::arrayValue), 0, 0, false, ""},
    {Json::Value(Json::objectValue), 0, 0, false, ""},
    {INT_MAX, INT_MAX, INT_MAX, true, "2147483647"},
    {INT_MIN, INT_MIN, INT_MIN, true, "-2147483648"},
    // Out of the int range the int reader gives 0; the 64-bit one saturates.
    {Json::Value(Json::Int64(2147483648LL)), 0, 2147483648LL, true, "2147483648"},
    {1e30, 0, INT64_MAX, true, "1e+30"},
    {-1e30, 0, INT64_MIN, true, "-1e+30"},
    {Json::Value(Json::Int64(INT64_MAX)), 0, INT64_MAX, true, "9223372036854775807"},
    {Json::Value(Json::Int64(INT64_MIN)), 0, INT64_MIN, true, "-9223372036854775808"},
    {Json::Value(Json::UInt64(UINT64_MAX)), 0, INT64_MAX, true, "18446744073709551615"},
    {kNaN, 0, 0, false, ""},
};

TEST(HostValue, EveryInputReadsTheSameInEachReader) {
    for (const HostCase& c : kHostCases) {
        SCOPED_TRACE(label(c.in));
        EXPECT_EQ(hostval::toInt(c.in), c.i);
        EXPECT_EQ(hostval::toInt64(c.in), c.i64);
        EXPECT_EQ(hostval::toBool(c.in), c.b);
        EXPECT_EQ(hostval::toText(c.in), c.text);

        Json::Value object(Json::objectValue);
        object["k"] = c.in;
        EXPECT_EQ(hostval::intOf(object, "k"), c.i);
        EXPECT_EQ(hostval::int64Of(object, "k"), c.i64);
        EXPECT_EQ(hostval::boolOf(object, "k"), c.b);
        EXPECT_EQ(hostval::textOf(object, "k"), c.text);
    }
}

TEST(HostValue, AMissingMemberOrANonObjectReadsAsNothing) {
    const Json::Value holders[] = {Json::Value(Json::objectValue), Json::Value(), Json::Value(7),
                                   parsed(R"(["k"])")};
    for (const Json::Value& h : holders) {
        SCOPED_TRACE(label(h));
        EXPECT_EQ(hostval::intOf(h, "k"), 0);
        EXPECT_EQ(hostval::int64Of(h, "k"), 0);
        EXPECT_FALSE(hostval::boolOf(h, "k"));
        EXPECT_EQ(hostval::textOf(h, "k"), "");
    }
}

}  // namespace
