/*
 * Feeds JSON replies to the lottery's two records and checks the fields they end up with. Each
 * test parses a text with parse(), hands it to setJsonData() and compares; numbers may come as
 * text or as JSON numbers. The time fields have their own table of cases, because they must stay
 * finite and not below zero. The other tests cover which fields a later reply resets or keeps,
 * what a fresh record holds, and replies that are not objects.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cfloat>
#include <string>
#include <vector>

#include "miniGame/LotteryData.h"

namespace {

// The parser's success flag is dropped, so a typing mistake in a test's text shows up as wrong
// field values, not as a parse error.
Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

// One time field read from one value: the field before the read and the field after it.
struct TimeCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    const char* reply;
    // Pointer to member, which lets one test body serve all the time fields.
    float LotteryData::*field;
    // A value other than the expected one tells a field that was written from one that was left
    // alone: "abc" turns 7 into 0, while "nan" leaves the 7.
    float before;
    float after;
};

// Unusable values part ways here: text without digits and negative numbers give 0, nan and
// infinities keep the old value, and 1e300, beyond float's range, is held at FLT_MAX. In
// MoveDefault and GapDefault the 10 and 5 are written by the test itself; a fresh record's own are
// checked in StartReplyInTextAndInJsonNumbers.
std::vector<TimeCase> timeCases() {
    return {
        {"Decimal", R"({"polling_time":"2.5"})", &LotteryData::polling_time, 0, 2.5f},
        {"NoDigits", R"({"polling_time":"abc"})", &LotteryData::polling_time, 7, 0},
        {"NanKeeps", R"({"polling_time":"nan"})", &LotteryData::polling_time, 7, 7},
        {"InfKeeps", R"({"cool_time":"inf"})", &LotteryData::cool_time, 90, 90},
        {"MinusInfinityKeeps", R"({"cool_time":"-Infinity"})", &LotteryData::cool_time, 90, 90},
        {"NegativeIsZero", R"({"polling_time":"-3"})", &LotteryData::polling_time, 7, 0},
        {"JsonNumber", R"({"cool_time":90.5})", &LotteryData::cool_time, 0, 90.5f},
        {"JsonNegative", R"({"gap_time":-1})", &LotteryData::gap_time, 5, 0},
        {"BeyondFloat", R"({"move_time":"1e300"})", &LotteryData::move_time, 10, FLT_MAX},
        {"AbsentKeeps", R"({})", &LotteryData::cool_time, 12, 12},
        {"MoveDefault", R"({})", &LotteryData::move_time, 10, 10},
        {"GapDefault", R"({})", &LotteryData::gap_time, 5, 5},
    };
}

class LotteryDataTimes : public ::testing::TestWithParam<TimeCase> {};

TEST_P(LotteryDataTimes, ReadAsFiniteSecondsNotBelowZero) {
    const TimeCase& c = GetParam();
    LotteryData d;
    // Reads as d.*(c.field), since the dot binds tighter than the member pointer operator. It has
    // to come before setJsonData() for the keeping cases to mean anything.
    d.*c.field = c.before;
    d.setJsonData(parse(c.reply));
    EXPECT_FLOAT_EQ(d.*c.field, c.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, LotteryDataTimes, ::testing::ValuesIn(timeCases()),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST(LotteryDataTest, StartReplyInTextAndInJsonNumbers) {
    for (const char* reply :
         {R"({"ribbon":"12","coin":"3400","cash":"120","wating_ani":"1","giftbox_qty":"37",
              "giftbox_max":"50","polling_time":"5","cool_time":"90","help_url":"https://h/x"})",
          R"({"ribbon":12,"coin":3400,"cash":120,"wating_ani":1,"giftbox_qty":37,
              "giftbox_max":50,"polling_time":5,"cool_time":90,"help_url":"https://h/x"})"}) {
        // A new record for each spelling, so the second pass cannot succeed on values left by the
        // first.
        LotteryData d;
        d.setJsonData(parse(reply));
        EXPECT_EQ(d.ribbon, 12) << reply;
        EXPECT_EQ(d.coin, 3400);
        EXPECT_EQ(d.cash, 120);
        EXPECT_EQ(d.wating_ani, 1);
        EXPECT_EQ(d.giftbox_qty, 37);
        EXPECT_EQ(d.giftbox_max, 50);
        EXPECT_FLOAT_EQ(d.polling_time, 5);
        EXPECT_FLOAT_EQ(d.cool_time, 90);
        // The reply names neither move_time nor gap_time, so 10 and 5 are the record's initial
        // values.
        EXPECT_FLOAT_EQ(d.move_time, 10);
        EXPECT_FLOAT_EQ(d.gap_time, 5);
        EXPECT_EQ(d.help_url, "https://h/x");
        EXPECT_EQ(d.high_grade, 0);
        EXPECT_EQ(d.crane_ani, 0);
        EXPECT_EQ(d.cost_type, 0);
    }
}

// Sends two replies to the same record to separate counters that an absent key resets from fields
// that it leaves alone: ribbon goes from 3 to 0, giftbox_max stays at 50.
TEST(LotteryDataTest, AlwaysReadKeysOverwriteAndOthersKeep) {
    LotteryData d;
    d.setJsonData(parse(R"({"ribbon":"3","coin":"4","cash":"5","wating_ani":"2","giftbox_qty":"9",
                            "giftbox_max":"50","high_grade":"3","crane_ani":"2","help_url":"u",
                            "cost_type":"2","cost_no":"0","cost_qty":"1000"})"));
    // A later reply without any of them: the five always-read counters fall to 0, the rest stay.
    d.setJsonData(parse("{}"));
    EXPECT_EQ(d.ribbon, 0);
    EXPECT_EQ(d.coin, 0);
    EXPECT_EQ(d.cash, 0);
    EXPECT_EQ(d.wating_ani, 0);
    EXPECT_EQ(d.giftbox_qty, 0);
    EXPECT_EQ(d.giftbox_max, 50);
    EXPECT_EQ(d.high_grade, 3);
    EXPECT_EQ(d.crane_ani, 2);
    EXPECT_EQ(d.help_url, "u");
    EXPECT_EQ(d.cost_type, 2);
    EXPECT_EQ(d.cost_qty, 1000);
    // A copy takes every field.
    LotteryData copy;
    // Assignment to an existing record, not copy construction, so the operator is what gets
    // exercised.
    copy = d;
    EXPECT_EQ(copy.giftbox_max, 50);
    EXPECT_EQ(copy.help_url, "u");
    EXPECT_EQ(copy.cost_qty, 1000);
}

TEST(LotteryDataTest, PickPriceAndFreshRecordDefaults) {
    LotteryData pick;
    pick.setJsonData(
        parse(R"({"cost_type":"4","cost_no":"0","cost_qty":"20","crane_ani":"2","high_grade":"3"})"));
    EXPECT_EQ(pick.cost_type, 4);
    EXPECT_EQ(pick.cost_no, 0);
    EXPECT_EQ(pick.cost_qty, 20);
    EXPECT_EQ(pick.crane_ani, 2);
    EXPECT_EQ(pick.high_grade, 3);
    // "0" and an absent kind both charge nothing; no box total reads as 0; non-object replies read 0.
    for (const char* reply : {R"({"cost_type":"0"})", "{}", "[]", "null", R"("text")"}) {
        LotteryData d;
        // jsoncpp rejects a lookup by name on an array or a string, so "[]" and "text" also show
        // that setJsonData() gets through such replies without failing.
        d.setJsonData(parse(reply));
        EXPECT_EQ(d.cost_type, 0) << reply;
        EXPECT_EQ(d.giftbox_qty, 0) << reply;
        EXPECT_EQ(d.giftbox_max, 0) << reply;
        EXPECT_TRUE(d.help_url.empty()) << reply;
    }
}

TEST(LotteryRewardDataTest, EntryFieldsAndAbsentTime) {
    LotteryRewardData r;
    r.setJsonData(parse(R"({"type":"10","qty":"2","object":"1001","obj_time":"4102444800"})"));
    EXPECT_EQ(r.type, 10);
    EXPECT_EQ(r.qty, 2);
    EXPECT_EQ(r.object, 1001);
    // The value is above 2147483647, the largest signed 32-bit number, so it must not pass through
    // an int on its way from the text.
    EXPECT_EQ(r.obj_time, 4102444800L);  // beyond 32 bits: a long holds it here
    // Only the new record is read from here on; the one moved from is left alone.
    LotteryRewardData moved(std::move(r));
    EXPECT_EQ(moved.object, 1001);
    LotteryRewardData noTime;
    // Plain JSON numbers this time, with object and obj_time absent: both must then read as 0.
    noTime.setJsonData(parse(R"({"type":2,"qty":500})"));
    EXPECT_EQ(noTime.type, 2);
    EXPECT_EQ(noTime.qty, 500);
    EXPECT_EQ(noTime.object, 0);
    EXPECT_EQ(noTime.obj_time, 0);
}

}  // namespace
