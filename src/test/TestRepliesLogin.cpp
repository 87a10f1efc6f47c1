// The game login's demo player and "save.json", the placed objects in the login reply's shape.
#include <utility>

#include "base/util/FileManager.h"
#include "base/util/StringUtil.h"
#include "engine/FileUtils.h"
#include "engine/network/HttpRequest.h"
#include "game/area/Area.h"
#include "game/object/FixedObject.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/GameWire.h"
#include "platform/MyDevice.h"
#include "test/DemoServerLogin.h"
#include "test/DemoServerSocial.h"
#include "test/TestHttpResponseDataFactory.h"

using Factory = TestHttpResponseDataFactory;

namespace {

// These nine names are the placed-object lists of both documents. The login builder gives each an
// empty array and the save gives each a null before filling it, so a category returned by
// categoryOf but left out here would be missing from the document whenever no object falls in it.
const char* const kCategories[] = {"farm_factory",  "farm_object",  "farm_tile",
                                   "store_factory", "store_object", "store_stand",
                                   "store_wall",    "store_tile",   "store_wallobj"};

// Members are plain C strings, so numbers go in as text and a value computed as std::string is set
// on the result afterwards. A name given twice keeps its last value.
Json::Value record(std::initializer_list<std::pair<const char*, const char*>> members) {
    Json::Value value(Json::objectValue);
    for (const auto& m : members) value[m.first] = m.second;
    return value;
}

// One costume: the reader's "obj_no"/"count" beside the list's own keys.
Json::Value costumeList() {
    Json::Value list(Json::arrayValue);
    list.append(record({{"obj_type", "1"}, {"obj_no", "11001"}, {"count", "1"}}));
    return list;
}

// Ingredients 1 to 12, n holding 1000 + n, under both key sets.
Json::Value ingredientList() {
    Json::Value list(Json::arrayValue);
    for (int n = 1; n <= 12; ++n) {
        const std::string no = testreply::intText(n);
        const std::string qty = testreply::intText(1000 + n);
        // A new object per turn keeps the rows apart. Both key pairs hold the same two strings, so
        // for n = 12 "no" and "obj_no" are "12" while "qty" and "count" are "1012"; change them
        // together or the two readings disagree.
        Json::Value item(Json::objectValue);
        item["no"] = no;
        item["qty"] = qty;
        item["obj_no"] = no;
        item["count"] = qty;
        list.append(item);
    }
    return list;
}

// A single farm row in an array, the shape storeList uses for its two stores.
Json::Value farmList() {
    Json::Value list(Json::arrayValue);
    list.append(record({{"level", "3"}, {"obj_no", "102"}, {"obj_date", "0"}, {"purify", "88"}}));
    return list;
}

Json::Value storeList() {
    Json::Value list(Json::arrayValue);
    for (const char* no : {"2", "3"}) {
        // The number is wrapped in std::string so that == compares the text; two bare char
        // pointers would compare addresses. Store "2" gets object "202" and store "3" gets "301".
        list.append(record({{"no", no},
                            {"level", "3"},
                            {"obj_no", std::string(no) == "2" ? "202" : "301"},
                            {"obj_date", "0"},
                            {"popular", "88"},
                            {"cooker", "8"},
                            {"stand", "8"}}));
    }
    return list;
}

// The members the login reply and "save.json" share.
Json::Value demoHead() {
    Json::Value head(Json::objectValue);
    // The list's type is spelled out because auto cannot deduce a type from nested braces.
    for (const auto& m :
         std::initializer_list<std::pair<const char*, const char*>>{{"result", "0"},
                                                                    {"user_type", "1"},
                                                                    {"nickname", "nickname_0"},
                                                                    {"level", "88"},
                                                                    {"exp", "888"},
                                                                    {"gold", "888888"},
                                                                    {"cash", "888"},
                                                                    {"inapp", "0"},
                                                                    {"gift", "0"},
                                                                    {"award", "0"},
                                                                    {"msg", "0"}})
        head[m.first] = m.second;
    head["costume"] = costumeList();
    // The time is read on each call, so a login reply and a later save carry their own times.
    head["dbtime"] = testreply::clockText();
    head["award_list"] = Json::Value(Json::arrayValue);
    head["ingredient"] = ingredientList();
    // Five ribbons, which the lottery's ribbon shop takes.
    head["item"].append(record({{"obj_no", "5004"}, {"count", "5"}}));
    head["farm_info"] = farmList();
    head["store_info"] = storeList();
    // An explicit empty array is written as [], where a member that was only touched would be
    // null.
    for (const char* list : {"event_quest", "jp_event", "jp_quest"})
        head[list] = Json::Value(Json::arrayValue);
    return head;
}

// The category of a placed object in "save.json"; null when it has none.
const char* categoryOf(int areaType, int objectType) {
    // In area type 1 the last return takes whatever the ranges leave: 22 is a factory, 23 is a
    // plain farm object and 36 is a tile.
    if (areaType == 1) {
        if (objectType >= 11 && objectType <= 22) return "farm_factory";
        if (objectType == 36 || objectType == 37) return "farm_tile";
        return "farm_object";
    }
    // An area that is neither type 1 nor type 2 has no category, and the save leaves its objects
    // out.
    if (areaType != 2) return nullptr;
    if (objectType >= 51 && objectType <= 54) return "store_factory";
    if (objectType >= 61 && objectType <= 64) return "store_stand";
    if (objectType == 74 || objectType == 78) return "store_tile";
    if (objectType == 75 || objectType == 79) return "store_wall";
    if (objectType == 77 || objectType == 81 || objectType == 82) return "store_wallobj";
    // This test has to stand before the fallback, which would otherwise file 1001 and 1002 under
    // "store_object". A type no test names, such as 76, does end up there.
    if (objectType == 1001 || objectType == 1002) return nullptr;
    return "store_object";
}

// Builds one row in steps: position fields for all categories, then an early return for those that
// need no more, then the fields of the category. A category without a branch of its own gets the
// last one, with "touch_time".
Json::Value objectRecord(const char* category, FixedObject* object, Area* area) {
    const std::string cat = category;
    Json::Value r(Json::objectValue);
    // Objects of all stores share one array per category, so a store row needs its area's number
    // to be told apart. Farm rows carry none.
    if (cat.compare(0, 6, "store_") == 0) r["store_no"] = testreply::intText(area->getNo());
    const engine::Vec2& tile = object->getTileCoord();
    // The cast drops the fraction, so a coordinate of 4.9 would be saved as 4.
    r["x_no"] = testreply::intText(static_cast<int>(tile.x));
    r["y_no"] = testreply::intText(static_cast<int>(tile.y));
    r["obj_no"] = testreply::intText(object->getNo());
    r["obj_dir"] = testreply::intText(object->getDirection());
    // Tiles and walls have no time or state, so their rows end with the direction.
    if (cat == "farm_tile" || cat == "store_tile" || cat == "store_wall") return r;
    r["obj_time"] = "0";
    // Wall objects leave before "obj_state" is set; they carry only the two times beyond the
    // position.
    if (cat == "store_wallobj") {
        r["touch_time"] = "0";
        return r;
    }
    r["obj_state"] = "1";
    if (cat == "farm_factory") {
        for (const char* key : {"grow_start", "grow_end", "help_state", "help_start", "help_end"})
            r[key] = "0";
        r["helper_id"] = "";
        r["helper_nick"] = "";
    } else if (cat == "store_factory") {
        for (const char* key : {"cook_start", "cook_end", "alba_kind", "alba_type", "alba_state"})
            r[key] = "0";
        // The text fields are blank strings, while the number fields above are "0".
        for (const char* key : {"alba_buddy", "alba_id", "alba_nick"}) r[key] = "";
    } else if (cat == "store_stand") {
        for (const char* key : {"food_no", "food_count", "sales_count", "tip_count"}) r[key] = "0";
    } else {
        r["touch_time"] = "0";
    }
    return r;
}

}  // namespace

Json::Value Factory::createAppLoginData() {
    Json::Value reply(Json::objectValue);
    // Appending to a member that does not exist yet turns it into an array, which is why row 0 can
    // be completed just below.
    reply["cfg_date"].append(record({{"type", "25"}, {"value", "1"}}));
    // The window opened an hour ago, so it is already running when the reply arrives. With a clock
    // of 1000000 it goes from 996400 to 1604800, seven days ahead.
    reply["cfg_date"][0]["start"] = testreply::clockText(-3600);
    reply["cfg_date"][0]["end"] = testreply::clockText(7 * 86400);
    reply["cfg_svr_date"].append(
        record({{"type", "91"}, {"value", "20"}, {"url", "https://content.example.com/bonus/91"}}));
    // The same hour of lead, but this window closes after three days, 259200 seconds.
    reply["cfg_svr_date"][0]["start"] = testreply::clockText(-3600);
    reply["cfg_svr_date"][0]["end"] = testreply::clockText(3 * 86400);
    return reply;
}

Json::Value Factory::createAppVersionData() {
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    const std::string& base = GCInfo::getInstance()->getSystemServer();
    // Both server fields get the same base, so game calls and image loads go to one host.
    reply["game_svr"] = base;
    reply["img_svr"] = base;
    // The app as built is the newest, so the app-info tab shows no update waiting.
    reply["new_version"] = MyDevice::getInstance()->getAppVersionName();
    // Data version 1: a first launch downloads the version list and the files it lists.
    reply["db_version"] = "1";
    // What the download brings, in bytes, which the download is bounded by.
    reply["data_size"] = std::to_string(demoserver::login::packagesSize());
    reply["db_url"] = demoserver::login::kDataVersionListUrl;
    return reply;
}

Json::Value Factory::create4GameLoginData(engine::HttpRequest* request) {
    const Json::Value json = testreply::requestJson(request);
    // The shared head comes first because the name set below replaces its "nickname_0"; in the
    // other order the demo name would win.
    Json::Value reply = demoHead();
    // The player's own name once it signed up, as the framework's replies give it.
    reply["nickname"] = demoserver::playerNickname();
    // The request may hold no JSON object, so that is tested before the member is looked up. The
    // id is echoed as sent, and is null when absent.
    reply["user_id"] = json.isObject() && json.isMember("user_id") ? json["user_id"] : Json::Value();
    reply["alba"] = "0";
    reply["work_costume"] = "0";
    reply["costume_date"] = Json::Value(Json::arrayValue);
    reply["level_quest"].append(record({{"quest_no", "110001"}, {"rate_no", "30"}, {"state", "0"}}));
    reply["daily_quest"].append(record({{"quest_no", "310001"}, {"rate_no", "10"}, {"state", "0"}}));
    // Every category is present but empty, so this reply places no objects.
    for (const char* category : kCategories) reply[category] = Json::Value(Json::arrayValue);
    return reply;
}

// Writes the shared head, the player's id and the placed objects, and returns whether the file was
// written. The nickname stays the head's demo name here.
bool Factory::saveGameLoginData(const std::vector<FixedObject*>& objects) {
    Json::Value document = demoHead();
    document["user_id"] = PlayerUser::getInstance()->getID();
    document["level_quest"] = Json::Value(Json::arrayValue);
    document["daily_quest"] = Json::Value(Json::arrayValue);
    // With no objects the nine category keys are left out of the document altogether, not written
    // as empty lists.
    if (!objects.empty()) {
        // Each category starts as null and becomes an array at its first append, so one that
        // receives no object is saved as null.
        for (const char* category : kCategories) document[category] = Json::Value();
        for (FixedObject* object : objects) {
            // A null entry, or an object that stands in no area, is skipped without failing the
            // save.
            Area* area = object ? object->getArea() : nullptr;
            if (!area) continue;
            const char* category = categoryOf(area->getType(), object->getType());
            if (category) document[category].append(objectRecord(category, object, area));
        }
    }
    // The name is joined on directly, so the writable path must end with a separator for the file
    // to land inside that folder.
    const std::string path = FileManager::getInstance()->getWritablePath() + "save.json";
    return engine::FileUtils::getInstance()->writeStringToFile(gamewire::compactText(document), path);
}
