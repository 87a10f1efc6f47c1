/*
 * Turns JSON values into plain numbers, flags and text, whatever type they arrive in. Members are
 * looked up through jsonval::member, whose null value falls through the type tests to 0, false or
 * an empty text, so an absent member needs no check of its own; only resultOf turns it into 1. The
 * unnamed helpers do the saturating and formatting for both reading namespaces, which differ
 * mainly in how they treat strings and booleans.
 */
#include "base/util/JsonValue.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace jsonval {

const Json::Value& member(const Json::Value& v, const char* key) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json::Value kNull;
    if (!v.isObject() || !key) return kNull;
    const Json::Value* m = v.find(key, key + std::strlen(key));
    return m ? *m : kNull;
}

}  // namespace jsonval

namespace {

int64_t clampDouble(double d) {
    if (std::isnan(d)) return 0;
    // As a double this literal rounds up to 2^63, one past INT64_MAX, so >= also catches 2^63
    // itself, whose cast would be undefined.
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}

int clampInt(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// A JSON number as a 64-bit integer, saturating; real numbers truncate toward zero.
int64_t numberToInt64(const Json::Value& v) {
    if (v.isInt64()) return v.asInt64();
    // Whatever fits in a signed 64-bit integer has already returned, so the value here is above
    // INT64_MAX.
    if (v.isUInt64()) return INT64_MAX;
    return clampDouble(v.asDouble());
}

// Leading decimal digits of a text (after blanks and one sign), saturating; none gives 0.
int64_t leadingDecimal(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int64_t value = 0;
    bool saturated = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        int digit = s[i] - '0';
        if (saturated) continue;
        // Tested before multiplying, since signed overflow is undefined. After 922337203685477580
        // a digit 7 still fits and gives INT64_MAX; an 8 saturates.
        if (value > (INT64_MAX - digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 + digit;
    }
    if (saturated) return negative ? INT64_MIN : INT64_MAX;
    return negative ? -value : value;
}

// A real number in its shortest form that reads back the same; "" when not finite.
std::string realText(double d) {
    if (!std::isfinite(d)) return std::string();
    char buf[32];
    // Tries more digits until the text reads back equal: 0.1 stops at one digit. 17 significant
    // digits are enough for any double, so the last try succeeds.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
}

}  // namespace

namespace replyval {

int64_t toInt64(const Json::Value& v) {
    if (v.isString()) return leadingDecimal(v.asString());
    // Booleans are shut out by name, so true reads as 0 here but as 1 in hostval.
    if (v.isNumeric() && !v.isBool()) return numberToInt64(v);
    return 0;
}

int toInt(const Json::Value& v) {
    return clampInt(toInt64(v));
}

double toDouble(const Json::Value& v) {
    if (v.isString()) {
        const std::string s = v.asString();
        size_t i = 0;
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i == s.size()) return 0;
        // Decimal only: after an optional sign, a digit or a point (no hex, "inf" or "nan").
        size_t j = i;
        if (s[j] == '-' || s[j] == '+') ++j;
        if (j == s.size() || !(std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) return 0;
        // strtod would take "0x10" as 16; here it reads as 0.
        if (s[j] == '0' && j + 1 < s.size() && (s[j + 1] == 'x' || s[j + 1] == 'X')) return 0;
        double d = std::strtod(s.c_str() + i, nullptr);
        // "1e999" overflows to infinity and reads as 0, whereas the integer readers saturate.
        return std::isfinite(d) ? d : 0;
    }
    if (v.isNumeric() && !v.isBool()) {
        double d = v.asDouble();
        return std::isfinite(d) ? d : 0;
    }
    return 0;
}

std::string toText(const Json::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isBool()) return std::string();
    // Integers are tried before realText, so a real 100000.0 gives "100000" and not "1e+05".
    if (v.isInt64()) return std::to_string(v.asInt64());
    if (v.isUInt64()) return std::to_string(v.asUInt64());
    if (v.isDouble()) return realText(v.asDouble());
    return std::string();
}

int resultOf(const Json::Value& reply) {
    const Json::Value& r = jsonval::member(reply, "result");
    if (r.isString()) return clampInt(leadingDecimal(r.asString()));
    // Without this line NaN would pass through clampDouble and come out as 0 instead of a failure.
    if (r.type() == Json::realValue && std::isnan(r.asDouble())) return 1;
    if (r.isNumeric() && !r.isBool()) return clampInt(numberToInt64(r));
    return 1;
}

}  // namespace replyval

namespace hostval {

int64_t toInt64(const Json::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isNumeric()) return numberToInt64(v);
    return 0;
}

int toInt(const Json::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isInt()) return v.asInt();
    if (v.isNumeric()) {
        double d = v.asDouble();
        // Out of range gives 0 rather than the nearest end: 3000000000 reads as 0, while toInt64
        // keeps it. NaN fails both comparisons and also ends at 0.
        if (d >= INT_MIN && d <= INT_MAX) return static_cast<int>(d);
    }
    return 0;
}

bool toBool(const Json::Value& v) {
    if (v.isBool()) return v.asBool();
    // NaN compares unequal to 0 and would otherwise count as true.
    if (v.isNumeric()) return !std::isnan(v.asDouble()) && v.asDouble() != 0;
    if (v.isString()) return v.asString() == "true" || v.asString() == "1";
    return false;
}

std::string toText(const Json::Value& v) {
    if (v.isNull() || v.isArray() || v.isObject()) return std::string();
    // Tests the stored type because isDouble also accepts integers, which belong to asString
    // below.
    if (v.type() == Json::realValue) return realText(v.asDouble());
    return v.asString();
}

}  // namespace hostval
