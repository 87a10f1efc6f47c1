#include "engine/Json.h"

#include <exception>
#include <memory>

namespace engine {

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

}  // namespace engine
