/*
 * Feeds parsed and hand-built JSON to the configuration records and compares the fields they end
 * up with. A list record such as CFGGameData is given an array and an index and picks out one
 * element, while DailyData is given the whole reply object and fills its own two lists. The tests
 * run from the text-to-number rule, through the keys of the records and malformed shapes, to
 * DailyData's habit of appending. The records are plain locals, so no fixture or store has to be
 * set up first.
 */
#include <gtest/gtest.h>

#include "gamecenter/GCInfoData.h"

namespace {

Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::Reader reader;
    // A malformed literal is reported with its text, but the test goes on with whatever the reader
    // left in v, so one bad text can cause several later failures.
    EXPECT_TRUE(reader.parse(text, v)) << text;
    return v;
}

TEST(ConfigRecords, DecimalTextsReadLikeAtoi) {
    // The value is a JSON node rather than a string, so the table can mix texts with real numbers,
    // null and containers. Reading stops at the first character that does not fit: "3.9" gives 3,
    // and " -0x1f" gives 0 because only "-0" stands before the x.
    struct Case {
        Json::Value value;
        int number;
    } cases[] = {
        {Json::Value("42"), 42},
        {Json::Value("12abc"), 12},
        {Json::Value("   7"), 7},
        {Json::Value("-15"), -15},
        {Json::Value("+3"), 3},
        {Json::Value(""), 0},
        {Json::Value("abc12"), 0},
        {Json::Value("3.9"), 3},
        {Json::Value(" -0x1f"), 0},
        {Json::Value(Json::nullValue), 0},
        {Json::Value(17), 17},
        {Json::Value(-2), -2},
        {Json::Value(Json::arrayValue), 0},
        {Json::Value(Json::objectValue), 0},
    };
    for (const Case& c : cases) {
        Json::Value array(Json::arrayValue);
        Json::Value element(Json::objectValue);
        element["notify_no"] = c.value;
        // A readable URL sits beside each odd number, which shows that a number that reads as 0
        // does not stop the rest of the element from being read.
        element["notify_url"] = "https://cdn.example.com/n.htm";
        array.append(element);
        GCNoticeData notice;
        notice.setJsonData(array, 0);
        EXPECT_EQ(notice.notify_no, c.number) << c.value.toStyledString();
        EXPECT_EQ(notice.notify_url, "https://cdn.example.com/n.htm");
    }
}

TEST(ConfigRecords, EveryRecordReadsItsKeys) {
    Json::Value reply = parse(R"({
        "cfg_game": [{"type": "14", "value": "1"}, {"type": "18", "value": "0"}],
        "cfg_date": [{"type": "3", "value": "2", "start": "1700000000", "end": "soon"}],
        "cfg_svr_date": [{"type": "5", "value": "9", "url": "https://x.example.com/", "start": "1", "end": "2"}],
        "cfg_popup": [{"type": "2", "level_min": "3", "level_max": "40", "view": "1", "store_no": "8",
                       "popup_cnt": "2", "bgimg_url": "https://img.example.com/bg.png",
                       "date_start": "1700000000", "date_end": "1800000000"}],
        "comeback": [{"type": "4", "object": "0", "qty": "50"}]
    })");
    CFGGameData game;
    // Index 1 has to pick the second element, so 18 is expected; a record that took the first
    // element would give 14.
    game.setJsonData(reply["cfg_game"], 1);
    EXPECT_EQ(game.type, 18);
    EXPECT_EQ(game.value, 0);

    CFGDateData date;
    date.setJsonData(reply["cfg_date"], 0);
    EXPECT_EQ(date.type, 3);
    EXPECT_EQ(date.value, 2);
    EXPECT_EQ(date.start, "1700000000");
    EXPECT_EQ(date.end, "soon");  // kept character for character

    CFGServerDateData server;
    server.setJsonData(reply["cfg_svr_date"], 0);
    EXPECT_EQ(server.type, 5);
    EXPECT_EQ(server.value, 9);
    EXPECT_EQ(server.url, "https://x.example.com/");
    EXPECT_EQ(server.start, "1");
    EXPECT_EQ(server.end, "2");

    CFGPopUpData popup;
    popup.setJsonData(reply["cfg_popup"], 0);
    EXPECT_EQ(popup.type, 2);
    EXPECT_EQ(popup.level_min, 3);
    EXPECT_EQ(popup.level_max, 40);
    EXPECT_EQ(popup.view, 1);
    EXPECT_EQ(popup.store_no, 8);
    EXPECT_EQ(popup.popup_cnt, 2);
    EXPECT_EQ(popup.bgimg_url, "https://img.example.com/bg.png");
    EXPECT_EQ(popup.date_start, "1700000000");
    EXPECT_EQ(popup.date_end, "1800000000");

    // An element without "count" reads 0 for it and the rest as usual.
    RewardData reward;
    reward.setJsonData(reply["comeback"], 0);
    EXPECT_EQ(reward.type, 4);
    EXPECT_EQ(reward.object, 0);
    EXPECT_EQ(reward.qty, 50);
    EXPECT_EQ(reward.count, 0);
}

TEST(ConfigRecords, OddShapesReadAsEmpty) {
    Json::Value notArray = parse(R"({"type": "1"})");
    Json::Value mixed = parse(R"(["text", 5, {"type": "7"}])");
    CFGGameData a;
    // The top level is an object that has a "type" of its own; reading it directly would give 1
    // instead of 0.
    a.setJsonData(notArray, 0);
    EXPECT_EQ(a.type, 0);
    CFGGameData b;
    b.setJsonData(mixed, 0);  // an element that is no object
    EXPECT_EQ(b.type, 0);
    CFGGameData c;
    // The good element stands behind a text and a number, so unusable neighbours must not hinder
    // it.
    c.setJsonData(mixed, 2);
    EXPECT_EQ(c.type, 7);
    CFGGameData d;
    // The array has three elements, so 3 and -1 lie just outside it at either end.
    d.setJsonData(mixed, 3);  // past the end
    d.setJsonData(mixed, -1);
    EXPECT_EQ(d.type, 0);
    EXPECT_EQ(d.value, 0);
}

TEST(DailyDataRecord, ReadsCountsAndListsAndAppends) {
    Json::Value reply = parse(R"({
        "continue_count": "4", "weekly_count": "3", "daily_count": "12",
        "weekly": [{"type": "2", "object": "0", "qty": "100", "count": "1"},
                   {"type": "4", "object": "0", "qty": "5", "count": "2"}],
        "daily": [{"type": "7", "object": "1001", "qty": "1", "count": "12"}]
    })");
    DailyData d;
    d.setJsonData(reply);
    EXPECT_EQ(d.continue_count, 4);
    EXPECT_EQ(d.weekly_count, 3);
    EXPECT_EQ(d.daily_count, 12);
    ASSERT_EQ(d.weekly.size(), 2u);
    EXPECT_EQ(d.weekly[1].type, 4);
    EXPECT_EQ(d.weekly[1].qty, 5);
    EXPECT_EQ(d.weekly[1].count, 2);
    ASSERT_EQ(d.daily.size(), 1u);
    EXPECT_EQ(d.daily[0].object, 1001);

    // The record itself appends; the session store empties the lists before it reads a reply.
    Json::Value second = reply;
    second["daily_count"] = "13";
    // Counts are overwritten while lists grow: daily_count goes from 12 to 13, weekly from 2 to 2
    // + 2 = 4 elements and daily from 1 to 2.
    d.setJsonData(second);
    EXPECT_EQ(d.daily_count, 13);
    EXPECT_EQ(d.weekly.size(), 4u);
    EXPECT_EQ(d.daily.size(), 2u);

    DailyData copy = d;
    EXPECT_EQ(copy.daily.size(), 2u);
    // A copy starts with a reference count of its own, at 1, instead of taking over the one of its
    // source.
    EXPECT_EQ(copy.getReferenceCount(), 1u);
}

TEST(DailyDataRecord, MissingKeysGiveZeroAndEmptyLists) {
    DailyData d;
    // A text where a list is expected adds no element, and "x" has no leading digit, so it reads
    // 0.
    d.setJsonData(parse(R"({"daily": "not a list", "weekly_count": "x"})"));
    EXPECT_EQ(d.continue_count, 0);
    EXPECT_EQ(d.weekly_count, 0);
    EXPECT_TRUE(d.daily.empty());
    EXPECT_TRUE(d.weekly.empty());
    d.setJsonData(Json::Value("not an object"));
    EXPECT_EQ(d.daily_count, 0);
}

}  // namespace
