// Provisional bodies of the shared reply helpers, until the dispatcher's own land.
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/network/HttpRequest.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "game/user/PlayerUser.h"
#include "test/TestHttpResponseDataFactory.h"

// Takes the text after the first "data=", five characters on, through to the end: data={"a":1}
// parses {"a":1}. Text without the marker gives null and logs nothing, while a marker followed by
// bad JSON logs the assertion.
Json::Value getRequestJson(const std::string& text) {
    Json::Value v;
    const size_t at = text.find("data=");
    if (at == std::string::npos) return v;
    if (!engine::parseJson(text.substr(at + 5), &v))
        engine::assertLog(false, "", "jni/s/test/TestHttpResponseDataFactory", "getRequestJson", 43);
    return v;
}

namespace testreply {

Json::Value updateBlock() {
    Json::Value v(Json::objectValue);
    v["result"] = "0";
    v["award"] = "0";
    for (const char* list : {"award_list", "level_quest", "daily_quest", "event_quest", "jp_quest"})
        v[list] = Json::Value(Json::arrayValue);
    return v;
}

// A member with the same name replaces the block's default, so passing "award" as "3" overrides
// the "0"; other names are added.
Json::Value updateBlockWith(const Json::Value& members) {
    Json::Value v = updateBlock();
    for (const std::string& key : members.getMemberNames()) v[key] = members[key];
    return v;
}

Json::Value parsedOnce(const char* text) {
    Json::Value v;
    engine::parseJson(text, &v);
    return v;
}

Json::Value failure() {
    Json::Value v(Json::objectValue);
    v["result"] = "1";
    return v;
}

// The string is built from pointer and size, so the request data needs no terminating zero.
Json::Value requestOf(const engine::HttpRequest* request) {
    return getRequestJson(
        std::string(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize())));
}

// A negative argument gives a time in the past. The cast makes the value match %lld where int64_t
// is another type.
std::string clockText(int64_t secondsAdded) {
    return fmtStr("%lld", static_cast<long long>(engine::Clock::now() + secondsAdded));
}

namespace {
// A missing area and a missing object end alike, in one assertion naming op and a null that the
// caller must test.
FixedObject* objectIn(int areaNo, const Json::Value& request, const char* op) {
    Area* area = AreaManager::getInstance()->getArea(areaNo);
    FixedObject* found = nullptr;
    if (area) {
        const engine::Vec2 tile(static_cast<float>(request["x_no"].asInt()),
                                static_cast<float>(request["y_no"].asInt()));
        found = area->findObject(request["obj_no"].asInt(), tile);
    }
    if (!found) engine::assertLog(false, "", "src/test/TestHttpResponseDataFactory", op, __LINE__);
    return found;
}
}  // namespace

FixedObject* placedObject(const Json::Value& request, const char* op) {
    return objectIn(request["area_no"].asInt(), request, op);
}

// Takes area 1 whatever the request says, so "area_no" is not needed.
FixedObject* farmObject(const Json::Value& request, const char* op) {
    return objectIn(1, request, op);
}

// Returns false, with the reply untouched, when the player's level has no record.
bool addLevelUpFields(Json::Value& reply, int64_t reward, const char* op) {
    PlayerUser* player = PlayerUser::getInstance();
    LevelData* level = DataDB::getInstance()->getLevelData(player->getLevel());
    if (!level) {
        engine::assertLog(false, "", "src/test/TestHttpResponseDataFactory", op, __LINE__);
        return false;
    }
    const long long total = static_cast<long long>(player->getXp()) + reward;
    // Reaching the requirement exactly counts. With 100 required, 90 held and 25 gained, the total
    // 115 gives one level and 15 left over. Only one level is gained per call: a total of 350
    // leaves 250.
    const bool up = total >= level->getRequiredXp();
    reply["is_level_up"] = up ? "1" : "0";
    reply["current_exp"] = fmtStr("%lld", up ? total - level->getRequiredXp() : total);
    reply["current_level"] = fmtStr("%d", player->getLevel() + (up ? 1 : 0));
    // The reward fields are filled whether or not the level rises, so "is_level_up" has to be read
    // first.
    reply["levelup_gold"] = fmtStr("%d", level->getRewardGold());
    reply["levelup_cash"] = fmtStr("%d", level->getRewardRuby());
    return true;
}

}  // namespace testreply
