// Reading JSON text without exceptions: the reader throws on some texts (nesting past its depth
// limit) instead of failing, so every caller goes through here.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>

namespace engine {

// What the parse of an outside reply may build: its values (the text itself, and each element of an
// array and member of an object, its name with it) and its depth, the levels of values (the text's
// own value the first, an element or member one below its array or object). A text past either is
// refused before the reader sees it, by a count over its bytes that allocates nothing.
struct JsonBound {
    // Replies nest a handful deep (a list of records holding a list). The reader's own limit is the
    // same (its "stackLimit" counts these levels).
    static constexpr size_t kReplyDepth = 64;
    // Bytes of text a value of a real reply spends at least: its records' members, name and quotes
    // included, take 11 or more ("x_no":"3",); 8 leaves them room. A reply's bound is one value per
    // 8 bytes of the cap of its text.
    static constexpr size_t kReplyBytesPerValue = 8;
    // What the reader builds for one value at most: the value (40 bytes), its node in its array's or
    // object's map (96), the map of an array or object (48) and the copy of a member's name (32),
    // each block as the allocator rounds it up (with a sanitizer's redzones, 256 in all). With the
    // strings' own bytes (at most the text), a reply's parse holds at most
    // cap / kReplyBytesPerValue x kBuiltBytesPerValue + cap: 33 times its cap.
    static constexpr size_t kBuiltBytesPerValue = 256;

    size_t maxValues;
    size_t maxDepth;

    // The bound of the JSON of a reply whose text is at most capBytes long.
    static constexpr JsonBound ofReply(size_t capBytes) {
        return {capBytes / kReplyBytesPerValue, kReplyDepth};
    }
};

// Values and depth in the bound's terms, of a text as the count reads it or of a value as built.
struct JsonFigures {
    size_t values = 0;
    size_t depth = 0;
};

// False (with the reader's message in *errors) when the text is not JSON. allowSpecialFloats
// takes NaN, Infinity and -Infinity as numbers (as a writer with "useSpecialFloats" writes them).
// For the program's own files; an outside reply is read with parseReplyJson.
bool parseJson(const std::string& text, Json::Value* out, std::string* errors = nullptr,
               bool allowComments = true, bool allowSpecialFloats = false);

// The JSON of an outside reply whose text is at most capBytes long, within JsonBound::ofReply(capBytes),
// read as the server writes it: no comments, no trailing commas or dropped elements, no single
// quotes, nothing after the value but whitespace (a byte-order mark before it is skipped). False
// when it is not such JSON, or, with what it passes in *refused, when it is longer than the cap, past
// the bound or holds a byte JSON has not outside its strings (*refused is left empty otherwise).
bool parseReplyJson(const std::string& text, size_t capBytes, Json::Value* out, std::string* refused);

// The count parseReplyJson makes before the parse: empty when the text is within bound and holds
// only bytes the count reads as the reader does, what it passes otherwise. *counted gets the values
// and depth counted, as far as the count went: no parse of the text by the reply reader builds more,
// whole or up to where it fails.
std::string countReplyJson(const std::string& text, const JsonBound& bound, JsonFigures* counted = nullptr);

// The reply reader without the count, for a check of the count against it: what it built, whole or
// up to where it failed, is left in *built. Replies are read with parseReplyJson.
bool readReplyJsonUncounted(const std::string& text, Json::Value* built, std::string* errors = nullptr);

// The figures of a built value: itself and every element and member below it, and its levels.
JsonFigures figuresOf(const Json::Value& value);

}  // namespace engine
