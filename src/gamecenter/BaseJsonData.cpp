/*
 * Gives records fill methods that do nothing unless overridden, and forwards value reads to
 * replyval.
 */
#include "gamecenter/BaseJsonData.h"

#include "base/util/JsonValue.h"

void BaseJsonData::setJsonData(const Json::Value&) {}
void BaseJsonData::setJsonData(const Json::Value&, int) {}

std::string BaseJsonData::jsonText(const Json::Value& object, const char* key) {
    return replyval::textOf(object, key);
}

int BaseJsonData::jsonInt(const Json::Value& object, const char* key) {
    return replyval::intOf(object, key);
}

const Json::Value& BaseJsonData::jsonElement(const Json::Value& array, int index) {
    // Static, so the returned reference stays valid after the call.
    static const Json::Value kNull;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!array.isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= array.size()) return kNull;
    return array[static_cast<Json::ArrayIndex>(index)];
}
