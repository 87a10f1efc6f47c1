#include "engine/Json.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace engine {

namespace {

// The bytes a reply holds outside its strings and whitespace: the marks, and those of numbers and
// of the words (true, false, null). The reply reader has nothing else there but comments, which it
// takes inside objects even with "allowComments" off, and the forms its settings refuse.
bool isJsonByteOutsideStrings(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return c != 0 && std::strchr("[]{},:\"+-.", c) != nullptr;
}

std::string shownByte(unsigned char c) {
    char text[8];
    if (c > ' ' && c < 0x7f)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "0x%02x", c);
    return text;
}

std::string pastFigures(const JsonFigures& got, const JsonBound& bound) {
    if (got.values > bound.maxValues) return "more than " + std::to_string(bound.maxValues) + " values";
    if (got.depth > bound.maxDepth) return "nested deeper than " + std::to_string(bound.maxDepth) + " levels";
    return std::string();
}

// Replies as the server writes them: every form the count would read otherwise is refused, and the
// reader's depth limit is the bound's.
Json::CharReaderBuilder replyReaderBuilder() {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = false;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["allowDroppedNullPlaceholders"] = false;
    builder["allowNumericKeys"] = false;
    builder["allowSingleQuotes"] = false;
    builder["allowSpecialFloats"] = false;
    builder["failIfExtra"] = true;
    builder["skipBom"] = true;
    builder["stackLimit"] = static_cast<Json::UInt>(JsonBound::kReplyDepth);
    return builder;
}

// The reader's parse into *built, which keeps what was built when it fails.
bool readWith(const Json::CharReaderBuilder& builder, const std::string& text, Json::Value* built,
              std::string* errors) {
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string messages;
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), built, &messages);
    } catch (const std::exception& e) {
        messages = e.what();
    }
    if (errors) *errors = messages;
    return ok;
}

}  // namespace

std::string countReplyJson(const std::string& text, const JsonBound& bound, JsonFigures* counted) {
    JsonFigures got{1, 1};  // the text's own value
    size_t open = 0;        // arrays and objects open
    char opener = 0;        // the bracket just opened, until the next mark
    std::string past = pastFigures(got, bound);
    // A value begins one level below the arrays and objects open.
    auto begin = [&] {
        ++got.values;
        got.depth = std::max(got.depth, open + 1);
        past = pastFigures(got, bound);
    };
    const size_t n = text.size();
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark, as the reader skips it
    for (; i < n && past.empty(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (!isJsonByteOutsideStrings(c)) {
            past = shownByte(c) + " at byte " + std::to_string(i) + ", outside a string, is not JSON";
            break;
        }
        // The reader makes an array's first element at any mark but the array's end (a member of an
        // object, counted at its name, it makes at the colon after).
        if (opener && c != (opener == '[' ? ']' : '}')) begin();
        opener = 0;
        if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            opener = static_cast<char>(c);
            ++open;
        } else if (c == ']' || c == '}') {
            if (open > 0) --open;
        } else if (c == ',') {
            begin();
        }
    }
    // An array the text leaves open still gets its first element.
    if (past.empty() && opener) begin();
    if (counted) *counted = got;
    return past;
}

bool parseJson(const std::string& text, Json::Value* out, std::string* errors, bool allowComments,
               bool allowSpecialFloats) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = allowComments;
    builder["allowSpecialFloats"] = allowSpecialFloats;
    builder["collectComments"] = false;
    Json::Value value;
    if (!readWith(builder, text, &value, errors)) return false;
    *out = std::move(value);
    return true;
}

bool readReplyJsonUncounted(const std::string& text, Json::Value* built, std::string* errors) {
    return readWith(replyReaderBuilder(), text, built, errors);
}

bool parseReplyJson(const std::string& text, size_t capBytes, Json::Value* out, std::string* refused) {
    const std::string past = text.size() > capBytes ? "longer than " + std::to_string(capBytes) + " bytes"
                                                    : countReplyJson(text, JsonBound::ofReply(capBytes));
    if (refused) *refused = past;
    if (!past.empty()) return false;
    Json::Value value;
    if (!readReplyJsonUncounted(text, &value)) return false;
    *out = std::move(value);
    return true;
}

JsonFigures figuresOf(const Json::Value& value) {
    JsonFigures figures{1, 1};
    if (value.isArray() || value.isObject()) {
        for (const Json::Value& below : value) {
            const JsonFigures of = figuresOf(below);
            figures.values += of.values;
            figures.depth = std::max(figures.depth, of.depth + 1);
        }
    }
    return figures;
}

}  // namespace engine
