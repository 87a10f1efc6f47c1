// Test replies of the award and quest scripts that read the request: the sub-quest lists from the
// static data and the quest starts echoing the quest number. The others are fixed rows.
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "test/TestHttpResponseDataFactory.h"

using Factory = TestHttpResponseDataFactory;

namespace {

// One entry per sub-quest of the quest the request names, in show order.
Json::Value subQuestList(engine::HttpRequest* request, const char* sql) {
    const int questNo = replyval::intOf(testreply::requestJson(request), "quest_no");
    Json::Value reply = testreply::updateBlock();
    Json::Value& list = reply["quest"] = Json::Value(Json::arrayValue);
    for (int no : DataDB::getInstance()->getDataNoList(fmtStr(sql, questNo))) {
        Json::Value entry(Json::objectValue);
        entry["sub_quest"] = testreply::intText(no);
        entry["state"] = "1";
        entry["current"] = "0";
        list.append(entry);
    }
    return reply;
}

// The start replies of the three quest kinds.
Json::Value questStart(engine::HttpRequest* request) {
    Json::Value reply = testreply::updateBlock();
    reply["quest_no"] = testreply::intText(replyval::intOf(testreply::requestJson(request), "quest_no"));
    reply["rate_no"] = "10";
    reply["state"] = "1";
    return reply;
}

}  // namespace

Json::Value Factory::create9AwardData(engine::HttpRequest*) {
    return fixedReply("9_award.php");
}
Json::Value Factory::create9AwardRewardData(engine::HttpRequest*) {
    return fixedReply("9_award_reward.php");
}
Json::Value Factory::create9LevelRewardData(engine::HttpRequest*) {
    return fixedReply("9_level_reward.php");
}
Json::Value Factory::create9LevelClearData(engine::HttpRequest*) {
    return fixedReply("9_level_clear.php");
}
Json::Value Factory::create9DailyRewardData(engine::HttpRequest*) {
    return fixedReply("9_daily_reward.php");
}
Json::Value Factory::create9DailySubRewardData(engine::HttpRequest*) {
    return fixedReply("9_daily_sub_reward.php");
}
Json::Value Factory::create9EventQuestData(engine::HttpRequest*) {
    return fixedReply("9_event_quest.php");
}
Json::Value Factory::create9EventRewardData(engine::HttpRequest*) {
    return fixedReply("9_event_reward.php");
}

Json::Value Factory::create9LevelQuestData(engine::HttpRequest* request) {
    return subQuestList(request,
                        "SELECT no FROM t_level_sub_quest WHERE level_quest_no=%d ORDER BY show_order");
}

Json::Value Factory::create9DailyQuestData(engine::HttpRequest* request) {
    return subQuestList(request,
                        "SELECT no FROM t_daily_sub_quest WHERE daily_quest_no=%d ORDER BY show_order");
}

Json::Value Factory::create9LevelStartData(engine::HttpRequest* request) {
    return questStart(request);
}
Json::Value Factory::create9DailyStartData(engine::HttpRequest* request) {
    return questStart(request);
}
Json::Value Factory::create9EventStartData(engine::HttpRequest* request) {
    return questStart(request);
}
