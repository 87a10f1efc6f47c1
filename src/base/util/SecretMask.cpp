/*
 * Masks secrets along two routes: a parsed Json::Value is copied and walked recursively, while raw
 * JSON text is scanned once without being parsed. Both decide by the same exact, case-sensitive
 * key list and replace the whole value, whatever its type. logReceived takes the masked copy as a
 * callback, so the work of masking is done only when the line will show it.
 */
#include "base/util/SecretMask.h"

#include <array>
#include <memory>
#include <sstream>

#include "engine/Log.h"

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
    // The stream writer ends its output without a line feed, so it is added here.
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
            // A secret member is replaced whole and not entered: {"passwd":{"a":1}} becomes
            // {"passwd":"***"}.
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

namespace {

// End of the JSON string starting at the quote at i (the index after its closing quote).
size_t stringEnd(const std::string& t, size_t i) {
    // A backslash takes the next character with it, so an escaped quote does not end the string;
    // an unclosed string runs to the end of the text.
    for (size_t k = i + 1; k < t.size(); ++k) {
        if (t[k] == '\\') {
            ++k;
        } else if (t[k] == '"') {
            return k + 1;
        }
    }
    return t.size();
}

// End of the JSON value starting at i (strings, nested objects and lists, literals).
size_t valueEnd(const std::string& t, size_t i) {
    if (i >= t.size()) return i;
    if (t[i] == '"') return stringEnd(t, i);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        for (size_t k = i; k < t.size();) {
            const char c = t[k];
            // Strings are stepped over whole, so that brackets inside them do not change the
            // depth.
            if (c == '"') {
                k = stringEnd(t, k);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') {
                if (--depth == 0) return k + 1;
            }
            ++k;
        }
        return t.size();
    }
    size_t k = i;
    while (k < t.size() && t[k] != ',' && t[k] != '}' && t[k] != ']' && t[k] != ' ' && t[k] != '\n') ++k;
    return k;
}

size_t skipBlanks(const std::string& t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

}  // namespace

std::string maskText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        const size_t end = stringEnd(text, i);
        const size_t colon = skipBlanks(text, end);
        // The colon test must come first: an unclosed string leaves no colon after it, so past
        // this test both quotes exist and end - i - 2 cannot wrap. For "fb_token":7 at i = 0, end
        // is 10 and the key is the 8 characters from 1.
        if (colon < text.size() && text[colon] == ':' &&
            isSecretKey(text.substr(i + 1, end - i - 2))) {  // a member name of a secret key
            const size_t value = skipBlanks(text, colon + 1);
            out.append(text, copied, value - copied);
            out += "\"***\"";
            // Scanning and copying both resume after the old value, so none of it reaches out.
            i = copied = valueEnd(text, value);
            continue;
        }
        // Only the string is passed, not the value after it, so members nested in an ordinary
        // value are still examined.
        i = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

void logReceived(const char* url, size_t textSize, const std::function<std::string()>& maskedCopy) {
    if (textSize <= kMaxLoggedReply)
        engine::log("HTTP - RECV : %s, %s", url, maskedCopy().c_str());
    else
        engine::log("HTTP - RECV : %s, %zu bytes", url, textSize);
}

}  // namespace secretmask
