// The game-server wire format, apart from sending: the compact JSON of a body, the form body
// "tag=1&size=<n>&data=<payload>", the reply "ret=<n>,size=<n>,data=<payload>" taken back to a
// JSON object, and the log copies with the secrets masked. Needs only jsoncpp and the engine's log,
// JSON reader and HTTP response, so the fuzz target builds it alone.
#pragma once

#include <json/json.h>

#include <string>

#include "base/util/SecretMask.h"

namespace engine {
class HttpResponse;
}

namespace gamewire {

// Longest decoded reply text that is written to the log (the framework transport's too).
inline constexpr size_t kMaxLoggedReply = secretmask::kMaxLoggedReply;

// The body of a reply frame "ret=<n>,size=<n>,data=<payload>" whose JSON text is at most textBytes
// long: the text in Base64 (4 bytes for 3) and the frame's fields.
constexpr size_t framedReplyBytes(size_t textBytes) {
    return (textBytes + 2) / 3 * 4 + 64;
}

// Largest JSON text of a game-server reply. The game login's lists at their bounds, three farm
// lists of one grid's 2,704 pieces and six store lists of five stores' grids at about 130 bytes a
// record, come to about 11 MiB; no other reply comes near. The parse builds at most what
// engine::JsonBound::ofReply states for it.
inline constexpr size_t kMaxReplyTextBytes = 16u << 20;
// Largest body of a game-server reply, the cap of its request.
inline constexpr size_t kMaxReplyBytes = framedReplyBytes(kMaxReplyTextBytes);

// The compact writer's text: no whitespace, members in byte order of their names, numbers held as
// doubles with up to 16 significant digits and a decimal point, one line feed at the end.
std::string compactText(const Json::Value& value);

// The form body. Normal mode: the payload is the text Base64P-encoded and size is the encoded
// length. Test mode: the text itself and its length. An empty text gives size 0 and no data.
std::string formBody(const std::string& jsonText, bool testMode);

// A copy of value whose members named by a secret key (secretmask: "session", "coupon_no",
// "payment_data", "payment_sign", "linkage_code" and the framework's own) read "***" at any depth,
// written compact without the final line feed.
std::string maskedText(const Json::Value& value);
bool isSecretKey(const std::string& key);

// The JSON of a reply's text into *out, within engine::JsonBound::ofReply(capBytes) (both transports
// read theirs here, through engine::parseReplyJson). False when it is not JSON as a server writes it,
// or, with a log line giving what it passes ("HTTP - RECV REFUSED"), when it is past that bound or
// holds a byte JSON has not outside its strings (a comment's slash).
bool parseReplyText(const std::string& text, size_t capBytes, const char* url, Json::Value* out);

// The reply body of response into *out (an object); *ret gets the number after "ret=". False, with
// its own log line, for no response, a failed exchange, an empty body, no "ret", a malformed frame,
// a payload that does not decode, JSON that does not parse (or passes the bound of kMaxReplyTextBytes)
// or is not an object.
bool parseReply(engine::HttpResponse* response, bool testMode, int* ret, Json::Value* out);

}  // namespace gamewire
