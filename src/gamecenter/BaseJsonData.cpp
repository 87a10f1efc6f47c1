#include "gamecenter/BaseJsonData.h"

#include <cstdlib>

void BaseJsonData::setJsonData(const Json::Value&) {}
void BaseJsonData::setJsonData(const Json::Value&, int) {}

std::string BaseJsonData::jsonText(const Json::Value& object, const char* key) {
    // Only objects have members; any other value (and a list or object under the key) reads as "".
    if (!object.isObject()) return std::string();
    const Json::Value& v = object[key];
    if (v.isString()) return v.asString();
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isIntegral()) return v.isUInt64() ? std::to_string(v.asUInt64()) : std::to_string(v.asInt64());
    if (v.isDouble()) return std::to_string(v.asDouble());
    return std::string();
}

int BaseJsonData::jsonInt(const Json::Value& object, const char* key) {
    return atoi(jsonText(object, key).c_str());
}

const Json::Value& BaseJsonData::jsonElement(const Json::Value& array, int index) {
    static const Json::Value kNull;
    if (!array.isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= array.size()) return kNull;
    return array[static_cast<Json::ArrayIndex>(index)];
}
