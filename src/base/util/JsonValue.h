// The two ways the game reads JSON values, each never throwing:
// - replyval: values in the game server's replies. The server writes numbers as decimal text
//   ("12") or as JSON numbers; both read as the number, saturating at the type's ends. Anything
//   else (null, a boolean, a list, an object, a text without leading digits) reads as 0 or "".
// - hostval: values in the host layer's answers. Booleans read as 1/0, numbers in range as
//   themselves, scalars as their text (real numbers in their shortest form); anything else 0 or "".
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace jsonval {
// The member under key of an object; a null value when v is no object or lacks it.
const Json::Value& member(const Json::Value& v, const char* key);
}  // namespace jsonval

namespace replyval {

int64_t toInt64(const Json::Value& v);
int toInt(const Json::Value& v);
double toDouble(const Json::Value& v);
// A text as it stands; an integer as its decimal text; a real number in its shortest form.
std::string toText(const Json::Value& v);

inline int intOf(const Json::Value& v, const char* key) {
    return toInt(jsonval::member(v, key));
}
inline int64_t int64Of(const Json::Value& v, const char* key) {
    return toInt64(jsonval::member(v, key));
}
inline double doubleOf(const Json::Value& v, const char* key) {
    return toDouble(jsonval::member(v, key));
}
inline std::string textOf(const Json::Value& v, const char* key) {
    return toText(jsonval::member(v, key));
}

// A reply's "result": missing, null, a boolean, a list or an object is 1 (failure); a JSON number
// is its value; a text is its leading decimal digits ("abc" is 0).
int resultOf(const Json::Value& reply);

}  // namespace replyval

namespace hostval {

int toInt(const Json::Value& v);
int64_t toInt64(const Json::Value& v);
bool toBool(const Json::Value& v);
std::string toText(const Json::Value& v);

inline int intOf(const Json::Value& v, const char* key) {
    return toInt(jsonval::member(v, key));
}
inline int64_t int64Of(const Json::Value& v, const char* key) {
    return toInt64(jsonval::member(v, key));
}
inline bool boolOf(const Json::Value& v, const char* key) {
    return toBool(jsonval::member(v, key));
}
inline std::string textOf(const Json::Value& v, const char* key) {
    return toText(jsonval::member(v, key));
}

}  // namespace hostval
