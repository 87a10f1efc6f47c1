// Lenient readers of host answers that never throw: a missing or unreadable member gives 0, false
// or the empty text.
#pragma once

#include <json/json.h>

#include <climits>
#include <string>

namespace jsonread {

inline const Json::Value& member(const Json::Value& v, const char* key) {
    static const Json::Value null;
    if (!v.isObject()) return null;
    const Json::Value* m = v.find(key, key + std::char_traits<char>::length(key));
    return m ? *m : null;
}

inline int toInt(const Json::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isInt()) return v.asInt();
    if (v.isNumeric()) {
        double d = v.asDouble();
        if (d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
    }
    return 0;
}

inline std::string toText(const Json::Value& v) {
    if (v.isNull() || v.isArray() || v.isObject()) return std::string();
    return v.asString();
}

inline int intOf(const Json::Value& v, const char* key) {
    return toInt(member(v, key));
}
inline std::string textOf(const Json::Value& v, const char* key) {
    return toText(member(v, key));
}

// Parses a host answer; false for an empty text, a text that is not JSON (or that the reader
// throws on), or JSON that is not an object (the host sends objects only).
bool parseObject(const std::string& text, Json::Value* out, bool allowComments = false);

}  // namespace jsonread
