/*
 * Reads the values a request body needs, from service singletons or from a FixedObject, and writes
 * them as JSON under the shared keys. The writers keep one contract: null means the keys were
 * written, a text says why the request is refused, and Row::init stops at the first text.
 * writeObjectKeys relies on writeAreaNo, and through it on areaOf, to turn away a null object
 * before it reads the tile.
 */
#include "network/RequestTemplate.h"

#include "game/area/Area.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "platform/MyDevice.h"

namespace request {

const std::string& playerUserId() {
    return PlayerUser::getInstance()->getID();
}
std::string session() {
    return GCInfo::getInstance()->getSession();
}
std::string gcUserId() {
    return GCInfo::getInstance()->getUserId();
}
int marketId() {
    return GCInfo::getInstance()->getMarketId();
}
int platformType() {
    return GCInfo::getInstance()->getPlatformType();
}
std::string platformId() {
    return GCInfo::getInstance()->getPlatformId();
}
std::string deviceUuid() {
    return MyDevice::getInstance()->getUUID();
}
int64_t serverTime(int64_t deviceTime) {
    return ServerManager::getInstance()->getTimeForServer(static_cast<long>(deviceTime));
}

// Gives 3 for 3.9 and -2 for -2.7. NaN is the one value unequal to itself, so the first test turns
// it into 0. The range tests must precede the cast, which is undefined for a value that does not
// fit an int.
int tileNo(float component) {
    // Truncation toward zero; beyond the int's range the value stops at its ends.
    if (!(component == component)) return 0;
    // As a float this bound rounds up to 2147483648; the next float below it is 2147483520, which
    // fits.
    if (component >= 2147483647.0f) return 2147483647;
    if (component <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(component);
}

// A null piece gives an empty JSON object, not a JSON null.
Json::Value pieceEntry(FixedObject* piece) {
    Json::Value entry(Json::objectValue);
    if (!piece) return entry;
    entry[key::x_no] = tileNo(piece->getTileCoordNet().x);
    entry[key::y_no] = tileNo(piece->getTileCoordNet().y);
    entry[key::obj_no] = piece->getNo();
    entry[key::obj_dir] = piece->getDirection();
    return entry;
}

// The coordinates stay doubles: 4.5 is written as 4.5, where pieceEntry would write 4.
Json::Value batchEntry(double x, double y, int direction, int objectNo) {
    Json::Value entry(Json::objectValue);
    entry[key::x_no] = x;
    entry[key::y_no] = y;
    entry[key::obj_dir] = direction;
    entry[key::obj_no] = objectNo;
    return entry;
}

// On success *why is left as it was, so callers start it at null and read it only when the result
// is null.
Area* areaOf(FixedObject* object, const char** why) {
    if (!object) {
        *why = "the object is null";
        return nullptr;
    }
    Area* area = object->getArea();
    if (!area) *why = "the object is in no area";
    return area;
}

const char* writeAreaNo(Json::Value& body, FixedObject* object) {
    const char* why = nullptr;
    Area* area = areaOf(object, &why);
    if (!area) return why;
    body[key::area_no] = area->getNo();
    return nullptr;
}

const char* writeObjectKeys(Json::Value& body, FixedObject* object) {
    if (const char* why = writeAreaNo(body, object)) return why;
    body[key::x_no] = tileNo(object->getTileCoordNet().x);
    body[key::y_no] = tileNo(object->getTileCoordNet().y);
    body[key::obj_no] = object->getNo();
    return nullptr;
}

const char* writeDirection(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    body[key::obj_dir] = object->getDirection();
    return nullptr;
}

const char* writePurchaseKeys(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    body[key::product] = object->getProductNo();
    body[key::buy_type] = object->getIsFromStorage() ? 1 : 0;
    return nullptr;
}

const char* writeObjectTime(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    // The cast picks one Json::Value constructor, whichever built-in type int64_t is on the
    // platform.
    body[key::obj_time] = static_cast<Json::Int64>(serverTime(object->getEndTime()));
    return nullptr;
}

}  // namespace request
