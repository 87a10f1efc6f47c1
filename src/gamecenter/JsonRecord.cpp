/*
 * Looks up members by key and converts them for the record reader, giving missing ones their
 * absent rule's value: 1 under One, otherwise 0 or empty text.
 */
#include "gamecenter/JsonRecord.h"

#include <cstring>

#include "base/util/JsonValue.h"

namespace jsonrecord {

const Json::Value* find(const Json::Value& object, const char* key) {
    // jsoncpp's find fails on an array or number, so non-objects count as lacking the key.
    if (!object.isObject()) return nullptr;
    return object.find(key, key + std::strlen(key));
}

std::string textOf(const Json::Value* v, Absent a) {
    if (!v) return a == Absent::One ? "1" : "";
    return replyval::toText(*v);
}

int64_t int64Of(const Json::Value* v, Absent a) {
    if (!v) return a == Absent::One ? 1 : 0;
    return replyval::toInt64(*v);
}

int int32Of(const Json::Value* v, Absent a) {
    if (!v) return a == Absent::One ? 1 : 0;
    return replyval::toInt(*v);
}

}  // namespace jsonrecord
