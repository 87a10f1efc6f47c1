#include "base/util/SecretMask.h"

#include <array>
#include <memory>
#include <sstream>

namespace jsonwire {

std::string compact(const Json::Value& v) {
    static const std::unique_ptr<Json::StreamWriter> writer = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
    }();
    std::ostringstream out;
    writer->write(v, &out);
    out << '\n';
    return out.str();
}

}  // namespace jsonwire

namespace secretmask {

namespace {
// The game transport's keys, then the framework's.
constexpr std::array<const char*, 10> kSecretKeys = {
    "session",      "coupon_no",    "payment_data", "payment_sign", "linkage_code",
    "access_token", "ridiv_header", "fb_token",     "platform_pw",  "passwd",
};

void maskInPlace(Json::Value& v) {
    if (v.isObject()) {
        for (const std::string& name : v.getMemberNames()) {
            if (isSecretKey(name))
                v[name] = "***";
            else
                maskInPlace(v[name]);
        }
    } else if (v.isArray()) {
        for (Json::Value& item : v) maskInPlace(item);
    }
}
}  // namespace

bool isSecretKey(const std::string& key) {
    for (const char* k : kSecretKeys)
        if (key == k) return true;
    return false;
}

bool containsSecret(const Json::Value& v) {
    if (v.isObject()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (isSecretKey(it.name()) || containsSecret(*it)) return true;
        }
    } else if (v.isArray()) {
        for (const Json::Value& item : v)
            if (containsSecret(item)) return true;
    }
    return false;
}

Json::Value masked(const Json::Value& v) {
    Json::Value copy = v;
    maskInPlace(copy);
    return copy;
}

std::string logText(const Json::Value& v, const std::string& text) {
    if (!containsSecret(v)) return text;
    return jsonwire::compact(masked(v));
}

}  // namespace secretmask
