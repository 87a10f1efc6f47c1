#include "engine/Json.h"

#include <exception>
#include <memory>

namespace engine {

namespace {

// Empty when the text is within the bound; otherwise what it passes. Counts, outside strings and
// comments, one value for the text and one for each element and member: a comma adds one, and so
// does an array or object that is not empty.
std::string pastBound(const std::string& text, const JsonBound& bound) {
    size_t values = 1, depth = 0;
    bool opened = false;  // the last mark was an opening bracket
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '/' && i + 1 < n && (text[i + 1] == '/' || text[i + 1] == '*')) {
            const bool line = text[i + 1] == '/';
            const size_t end = line ? text.find('\n', i + 2) : text.find("*/", i + 2);
            if (end == std::string::npos) break;
            i = line ? end : end + 1;
            continue;
        }
        if (opened && c != ']' && c != '}') ++values;
        opened = false;
        if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            opened = true;
            if (++depth > bound.maxDepth)
                return "nested deeper than " + std::to_string(bound.maxDepth) + " arrays and objects";
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        } else if (c == ',') {
            ++values;
        }
        if (values > bound.maxValues) return "more than " + std::to_string(bound.maxValues) + " values";
    }
    return std::string();
}

}  // namespace

bool parseJson(const std::string& text, Json::Value* out, std::string* errors, bool allowComments,
               bool allowSpecialFloats) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = allowComments;
    builder["allowSpecialFloats"] = allowSpecialFloats;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string messages;
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &value, &messages);
    } catch (const std::exception& e) {
        messages = e.what();
    }
    if (errors) *errors = messages;
    if (ok) *out = std::move(value);
    return ok;
}

bool parseReplyJson(const std::string& text, size_t capBytes, Json::Value* out, std::string* refused) {
    const JsonBound bound = JsonBound::ofReply(capBytes);
    std::string past = text.size() > capBytes ? "longer than " + std::to_string(capBytes) + " bytes"
                                              : pastBound(text, bound);
    if (refused) *refused = past;
    return past.empty() && parseJson(text, out);
}

}  // namespace engine
