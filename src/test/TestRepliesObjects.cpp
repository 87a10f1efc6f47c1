// Test replies of the placement scripts that look the object up in the static data: the new store
// numbered by its property's ability value, and the installation state of production objects,
// objects and stands. The decoration, door, tile, wall, complete and edit replies are fixed rows.
#include "base/util/JsonValue.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "test/TestHttpResponseDataFactory.h"

using Factory = TestHttpResponseDataFactory;

namespace {

// The property of the object the request names; null (after the data's own assertion) when the
// object or its property has no record.
ObjectPropertyData* requestedProperty(const Json::Value& request) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(replyval::intOf(request, "obj_no"));
    return object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
}

// The update block with "obj_state" ("0" while an installation is pending: type 0 and a property
// that requires one; else "1") and "obj_time"; the failure reply when a record is missing.
Json::Value installed(engine::HttpRequest* request, bool* found) {
    const Json::Value json = testreply::requestJson(request);
    const ObjectPropertyData* property = requestedProperty(json);
    *found = property != nullptr;
    if (!property) return testreply::failureReply();
    const bool pending = replyval::intOf(json, "type") == 0 && property->getIsInstallRequired();
    Json::Value reply = testreply::updateBlock();
    reply["obj_state"] = pending ? "0" : "1";
    reply["obj_time"] = "0";
    return reply;
}

}  // namespace

Json::Value Factory::create10StoreData(engine::HttpRequest* request) {
    const ObjectPropertyData* property = requestedProperty(testreply::requestJson(request));
    if (!property) return testreply::failureReply();
    GAME_ASSERT(property->getAbilityType() == 5, "the object is not a store");
    Json::Value reply = testreply::updateBlock();
    Json::Value store(Json::objectValue);
    store["no"] = testreply::intText(property->getAbilityValue());
    store["level"] = "1";
    store["obj_no"] = "0";
    store["obj_date"] = "0";
    reply["store_info"].append(store);
    for (const char* list :
         {"store_factory", "store_object", "store_stand", "store_wall", "store_tile", "store_wallobj"})
        reply[list] = Json::Value(Json::arrayValue);
    return reply;
}

Json::Value Factory::create10FactoryData(engine::HttpRequest* request) {
    bool found = false;
    Json::Value reply = installed(request, &found);
    if (!found) return reply;
    reply["start"] = testreply::clockText();
    reply["end"] = testreply::clockText(60);
    return reply;
}

Json::Value Factory::create10ObjectData(engine::HttpRequest* request) {
    bool found = false;
    Json::Value reply = installed(request, &found);
    if (found) reply["touch_time"] = "0";
    return reply;
}

Json::Value Factory::create10StandData(engine::HttpRequest* request) {
    bool found = false;
    return installed(request, &found);
}

Json::Value Factory::create10WallObjectData(engine::HttpRequest*) {
    return fixedReply("10_wallobj.php");
}
Json::Value Factory::create10DoorData(engine::HttpRequest*) {
    return fixedReply("10_gate.php");
}
Json::Value Factory::create10TileData(engine::HttpRequest*) {
    return fixedReply("10_tile.php");
}
Json::Value Factory::create10WallData(engine::HttpRequest*) {
    return fixedReply("10_wall.php");
}
Json::Value Factory::create10TileAllData(engine::HttpRequest*) {
    return fixedReply("10_tile_all.php");
}
Json::Value Factory::create10WallAllData(engine::HttpRequest*) {
    return fixedReply("10_wall_all.php");
}
Json::Value Factory::create10CompleteData(engine::HttpRequest*) {
    return fixedReply("10_complete.php");
}
Json::Value Factory::create11EditData(engine::HttpRequest*) {
    return fixedReply("11_edit.php");
}
