// Test replies of the award and quest scripts.
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "test/TestHttpResponseDataFactory.h"

using testreply::updateBlock;
using testreply::updateBlockWith;

namespace {

// One entry per sub-quest of the quest the request names, in show order.
Json::Value subQuestList(engine::HttpRequest* request, const char* sql) {
    const int questNo = testreply::requestOf(request)["quest_no"].asInt();
    Json::Value list(Json::arrayValue);
    for (int no : DataDB::getInstance()->getDataNoList(fmtStr(sql, questNo))) {
        Json::Value entry(Json::objectValue);
        entry["sub_quest"] = fmtStr("%d", no);
        entry["state"] = "1";
        entry["current"] = "0";
        list.append(entry);
    }
    Json::Value reply = updateBlock();
    reply["quest"] = list;
    return reply;
}

// The start replies of the three quest kinds: the quest number echoed.
Json::Value questStart(engine::HttpRequest* request) {
    Json::Value reply = updateBlock();
    reply["quest_no"] = fmtStr("%d", testreply::requestOf(request)["quest_no"].asInt());
    reply["rate_no"] = "10";
    reply["state"] = "1";
    return reply;
}

Json::Value eventFailure() {
    static const Json::Value members = testreply::parsedOnce(R"({"result":"1"})");
    return updateBlockWith(members);
}

}  // namespace

Json::Value TestHttpResponseDataFactory::create9AwardData(engine::HttpRequest*) {
    static const Json::Value members = testreply::parsedOnce(
        R"({"award_list":[{"no":"1","level":"1","state":"1","count":"10","target":"10"}]})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create9AwardRewardData(engine::HttpRequest*) {
    static const Json::Value members =
        testreply::parsedOnce(R"({"reward_type":"2","reward_no":"0","reward_qty":"1","level_up":"0"})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create9LevelQuestData(engine::HttpRequest* request) {
    return subQuestList(request,
                        "SELECT no FROM t_level_sub_quest WHERE level_quest_no=%d ORDER BY show_order");
}

Json::Value TestHttpResponseDataFactory::create9LevelRewardData(engine::HttpRequest*) {
    static const Json::Value members = testreply::parsedOnce(R"({"next_quest":"0"})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create9LevelStartData(engine::HttpRequest* request) {
    return questStart(request);
}

Json::Value TestHttpResponseDataFactory::create9LevelClearData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create9DailyQuestData(engine::HttpRequest* request) {
    return subQuestList(request,
                        "SELECT no FROM t_daily_sub_quest WHERE daily_quest_no=%d ORDER BY show_order");
}

Json::Value TestHttpResponseDataFactory::create9DailyRewardData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create9DailyStartData(engine::HttpRequest* request) {
    return questStart(request);
}

Json::Value TestHttpResponseDataFactory::create9DailySubRewardData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create9EventQuestData(engine::HttpRequest*) {
    return eventFailure();
}

Json::Value TestHttpResponseDataFactory::create9EventRewardData(engine::HttpRequest*) {
    return eventFailure();
}

Json::Value TestHttpResponseDataFactory::create9EventStartData(engine::HttpRequest* request) {
    return questStart(request);
}
