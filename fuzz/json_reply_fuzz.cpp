// The count before a reply's parse against the reply reader. On every text the count passes, what
// the reader builds, whole or up to where it fails, holds no more values and no deeper levels than
// the count found; and a reply read as the transports read it builds no more than its bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Room for every value a text this long holds: only the depth and the bytes refuse.
    const engine::JsonBound roomy{size + 1, engine::JsonBound::kReplyDepth};
    engine::JsonFigures counted;
    if (engine::countReplyJson(text, roomy, &counted).empty()) {
        Json::Value built;
        engine::readReplyJsonUncounted(text, &built);
        const engine::JsonFigures got = engine::figuresOf(built);
        if (got.values > counted.values || got.depth > counted.depth) __builtin_trap();
    }
    // Its own bound when its text fills the cap: a value per kReplyBytesPerValue bytes.
    const engine::JsonBound bound = engine::JsonBound::ofReply(size);
    Json::Value reply;
    if (engine::parseReplyJson(text, size, &reply, nullptr)) {
        const engine::JsonFigures got = engine::figuresOf(reply);
        if (got.values > bound.maxValues || got.depth > bound.maxDepth) __builtin_trap();
    }
    return 0;
}
