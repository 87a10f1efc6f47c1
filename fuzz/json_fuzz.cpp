// The JSON readers (engine text, outside replies, host answers) and the two value-reading rules over what
// they read.
#include "FuzzSupport.h"
#include "base/util/JsonValue.h"
#include "engine/Json.h"
#include "platform/JsonRead.h"

namespace {

// Every conversion is tried on every value whatever its type, so an object is also asked for an
// integer and a number for a text.
void readValues(const Json::Value& value, int depth) {
    (void)replyval::toInt(value);
    (void)replyval::toInt64(value);
    (void)replyval::toDouble(value);
    (void)replyval::toText(value);
    (void)hostval::toInt(value);
    (void)hostval::toInt64(value);
    (void)hostval::toBool(value);
    (void)hostval::toText(value);
    // The root has depth 0. A value at depth 9 is still converted, but its members or elements are
    // not visited.
    if (depth > 8) return;
    if (value.isObject()) {
        (void)replyval::resultOf(value);
        for (const auto& key : value.getMemberNames())
            readValues(jsonval::member(value, key.c_str()), depth + 1);
    } else if (value.isArray()) {
        for (const auto& element : value) readValues(element, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    const std::string text = fuzzsupport::text(data, size);
    Json::Value value;
    // Each reader fills a Value of its own, so nothing carries over from one parse to the next.
    // The readers may disagree on a text: a refusal skips only that reader's walk, and the results
    // are not compared.
    if (engine::parseJson(text, &value, nullptr, true)) readValues(value, 0);
    Json::Value strict;
    if (engine::parseJson(text, &strict, nullptr, false)) readValues(strict, 0);
    Json::Value reply;
    if (engine::parseReplyJson(text, text.size(), &reply, nullptr)) readValues(reply, 0);
    Json::Value answer;
    if (jsonread::parseObject(text, &answer)) readValues(answer, 0);
    fuzzsupport::tidy();
    return 0;
}
