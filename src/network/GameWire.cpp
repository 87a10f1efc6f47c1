/*
 * Builds the form body of a request and takes a reply frame apart again. Outgoing JSON is written
 * compact and then wrapped, encoded unless in test mode; an incoming body is checked, cut at its
 * commas, decoded and parsed, and the caller's object is filled only when every step has
 * succeeded. Log lines carry sizes or masked copies instead of raw payloads. The one lasting state
 * is the writer's settings, built at first use.
 */
#include "network/GameWire.h"

#include <cctype>
#include <climits>
#include <memory>
#include <sstream>

#include "base/util/SecretMask.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/network/HttpResponse.h"
#include "network/Base64P.h"

namespace gamewire {

namespace {

const Json::StreamWriterBuilder& compactBuilder() {
    static const Json::StreamWriterBuilder builder = [] {
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        b["precision"] = 16;
        b["precisionType"] = "significant";
        b["emitUTF8"] = true;
        b["commentStyle"] = "None";
        return b;
    }();
    return builder;
}

std::string writeCompact(const Json::Value& value) {
    std::ostringstream out;
    std::unique_ptr<Json::StreamWriter> writer(compactBuilder().newStreamWriter());
    writer->write(value, &out);
    return out.str();
}

// Gives an empty string, not null, when there is no request, so the result can go straight to a
// %s.
const char* urlOf(engine::HttpResponse* response) {
    engine::HttpRequest* request = response->getHttpRequest();
    return request ? request->getUrl() : "";
}

// The leading decimal number of text (an optional sign, then digits), saturating; 0 without digits.
int leadingInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Digits stop adding up once n reaches INT_MAX, so n cannot overflow: "99999999999" stops
        // at 9999999999 and is then cut to 2147483647.
        if (n < INT_MAX) n = n * 10 + (text[i] - '0');
    }
    if (n > INT_MAX) n = INT_MAX;
    return static_cast<int>(negative ? -n : n);
}

// The result is false in every case, so a caller can log and fail in one return; a text above the
// limit fails without a line from here.
bool receiveError(const char* url, const std::string& text) {
    if (text.size() <= kMaxLoggedReply) engine::log("HTTP - RECV ERROR : %s, %zu bytes", url, text.size());
    return false;
}

}  // namespace

std::string compactText(const Json::Value& value) {
    return writeCompact(value) + "\n";
}

std::string formBody(const std::string& jsonText, bool testMode) {
    // An empty text must be taken here, because Encode would return -1 and a null buffer for it.
    // For "{}" and a line feed, test mode gives size=3 and the text itself, normal mode size=4 and
    // "e30K".
    if (testMode || jsonText.empty())
        return "tag=1&size=" + std::to_string(jsonText.size()) + "&data=" + jsonText;
    char* encoded = nullptr;
    const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(jsonText.data()),
                                  static_cast<int>(jsonText.size()), &encoded);
    std::string body = "tag=1&size=" + std::to_string(n) + "&data=";
    body.append(encoded, static_cast<size_t>(n));
    delete[] encoded;
    return body;
}

bool parseReplyText(const std::string& text, size_t capBytes, const char* url, Json::Value* out) {
    std::string refused;
    if (engine::parseReplyJson(text, capBytes, out, &refused)) return true;
    // The reader fills refused only for some failures; for the others the log line is left to the
    // caller.
    if (!refused.empty())
        engine::log("HTTP - RECV REFUSED : %s, %zu bytes, %s", url, text.size(), refused.c_str());
    return false;
}

bool isSecretKey(const std::string& key) {
    return secretmask::isSecretKey(key);
}

std::string maskedText(const Json::Value& value) {
    return writeCompact(secretmask::masked(value));
}

bool parseReply(engine::HttpResponse* response, bool testMode, int* ret, Json::Value* out) {
    if (!response) {
        engine::log("HTTP - NO RESPONSE");
        return false;
    }
    const char* url = urlOf(response);
    if (!response->isSucceed()) {
        engine::log("HTTP - NO SUCCEED : %s, Response code - %ld, %s", url, response->getResponseCode(),
                    response->getErrorBuffer());
        return false;
    }
    const std::vector<char>& bytes = *response->getResponseData();
    if (bytes.empty()) {
        engine::log("HTTP - RECV ERROR - EMPTY : %s", url);
        return false;
    }
    const std::string body(bytes.begin(), bytes.end());
    if (body.find("ret") == std::string::npos) {
        // Not a game-server frame: its text may be anything, so only its length is logged.
        engine::log("HTTP - RECV ERROR - NO 'ret' : %s, %zu bytes", url, body.size());
        return false;
    }
    // Only the first two commas divide the frame, so the commas of a plain JSON payload do no
    // harm. In "ret=0,size=4,data=e30=" they stand at 5 and 12: the number is the one character
    // from 4, and the payload starts at 18, past the five of "data=".
    const size_t first = body.find(',');
    const size_t second = first == std::string::npos ? std::string::npos : body.find(',', first + 1);
    if (second == std::string::npos || first < 4 || body.size() - (second + 1) < 5)
        return receiveError(url, body);
    if (ret) *ret = leadingInt(body.substr(4, first - 4));
    const char* payload = body.c_str() + second + 1 + 5;
    const size_t payloadLength = body.size() - (second + 1 + 5);

    std::string text;
    if (testMode) {
        text.assign(payload, payloadLength);
    } else {
        // Decoding yields at most three bytes for four symbols, so the payload's length is room
        // enough, with one byte more for the terminator set below.
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[payloadLength + 1]);
        const int n = Base64P::Decode(payload, buffer.get());
        if (n < 0) return receiveError(url, body);
        buffer[static_cast<size_t>(n)] = 0;
        text.assign(reinterpret_cast<const char*>(buffer.get()));
    }
    Json::Value parsed;
    if (!parseReplyText(text, kMaxReplyTextBytes, url, &parsed) || !parsed.isObject())
        return receiveError(url, text);
    // Must come before the move below, since the masked copy is made from parsed.
    secretmask::logReceived(url, text.size(), [&parsed] { return maskedText(parsed); });
    if (out) *out = std::move(parsed);
    return true;
}

}  // namespace gamewire
