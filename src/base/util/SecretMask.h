// Secrets in the send and receive log lines of the server transports: the value of every member
// named by one of the secret keys, at any depth, is written as "***".
#pragma once

#include <json/json.h>

#include <cstddef>
#include <functional>
#include <string>

namespace jsonwire {

// The servers' compact JSON form: no white space, members in name order, text outside ASCII as
// its UTF-8 bytes (only the quote, the backslash and control characters escaped), one closing
// line feed.
std::string compact(const Json::Value& v);

}  // namespace jsonwire

namespace secretmask {

// The keys whose values never reach the log in the clear.
bool isSecretKey(const std::string& key);

// True when v holds a secret key somewhere.
bool containsSecret(const Json::Value& v);

// v with the values of its secret keys replaced by "***".
Json::Value masked(const Json::Value& v);

// A JSON text with the value of every member named by a secret key written as "***", in one pass
// over the text (the rest of the text is kept as it stands).
std::string maskText(const std::string& text);

// Longest decoded reply text whose masked copy is written to the log.
inline constexpr size_t kMaxLoggedReply = 262143;

// The receive line of both transports: "HTTP - RECV : <url>, <masked copy>" for a reply text of up
// to kMaxLoggedReply bytes; a longer one is neither masked nor copied, "HTTP - RECV : <url>, <n> bytes".
void logReceived(const char* url, size_t textSize, const std::function<std::string()>& maskedCopy);

}  // namespace secretmask
