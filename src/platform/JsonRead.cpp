#include "platform/JsonRead.h"

#include "engine/Json.h"

namespace jsonread {

bool parseObject(const std::string& text, Json::Value* out, bool allowComments) {
    if (text.empty()) return false;
    Json::Value v;
    if (!engine::parseJson(text, &v, nullptr, allowComments) || !v.isObject()) return false;
    *out = std::move(v);
    return true;
}

}  // namespace jsonread
