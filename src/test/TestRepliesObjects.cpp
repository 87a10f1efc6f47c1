// Test replies of the placement and editing scripts.
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "test/TestHttpResponseDataFactory.h"

using testreply::updateBlock;
using testreply::updateBlockWith;

namespace {

// The property of the object the request names; null (after the data's own assertion) when the
// object or its property has no record.
ObjectPropertyData* requestedProperty(const Json::Value& request) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(request["obj_no"].asInt());
    return object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
}

// The update block and "obj_state": "0" while an installation is pending (type 0 and a property
// that requires one), else "1"; the failure reply when the records are missing.
Json::Value withObjectState(engine::HttpRequest* request, bool* found) {
    const Json::Value req = testreply::requestOf(request);
    const ObjectPropertyData* property = requestedProperty(req);
    *found = property != nullptr;
    if (!property) return testreply::failure();
    const bool pending = req["type"].asInt() == 0 && property->getIsInstallRequired();
    Json::Value reply = updateBlock();
    reply["obj_state"] = pending ? "0" : "1";
    reply["obj_time"] = "0";
    return reply;
}

}  // namespace

Json::Value TestHttpResponseDataFactory::create10StoreData(engine::HttpRequest* request) {
    const ObjectPropertyData* property = requestedProperty(testreply::requestOf(request));
    if (!property) return testreply::failure();
    GAME_ASSERT(property->getAbilityType() == 5, "");
    static const Json::Value members = testreply::parsedOnce(
        R"({"store_factory":[],"store_object":[],"store_stand":[],"store_wall":[],"store_tile":[],
            "store_wallobj":[],"store_info":[{"level":"1","obj_no":"0","obj_date":"0"}]})");
    Json::Value reply = updateBlockWith(members);
    reply["store_info"][0]["no"] = fmtStr("%d", property->getAbilityValue());
    return reply;
}

Json::Value TestHttpResponseDataFactory::create10FactoryData(engine::HttpRequest* request) {
    bool found = false;
    Json::Value reply = withObjectState(request, &found);
    if (!found) return reply;
    reply["start"] = testreply::clockText();
    reply["end"] = testreply::clockText(60);
    return reply;
}

Json::Value TestHttpResponseDataFactory::create10ObjectData(engine::HttpRequest* request) {
    bool found = false;
    Json::Value reply = withObjectState(request, &found);
    if (found) reply["touch_time"] = "0";
    return reply;
}

Json::Value TestHttpResponseDataFactory::create10StandData(engine::HttpRequest* request) {
    bool found = false;
    return withObjectState(request, &found);
}

Json::Value TestHttpResponseDataFactory::create10WallObjectData(engine::HttpRequest*) {
    static const Json::Value members = testreply::parsedOnce(R"({"obj_time":"0","touch_time":"0"})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create10DoorData(engine::HttpRequest*) {
    static const Json::Value members = testreply::parsedOnce(R"({"obj_time":"0"})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create10TileData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create10WallData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create10TileAllData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create10WallAllData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create10CompleteData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create11EditData(engine::HttpRequest*) {
    return updateBlock();
}
