#include "platform/JsonRead.h"

#include <exception>
#include <memory>

namespace jsonread {

bool parseObject(const std::string& text, Json::Value* out, bool allowComments) {
    if (text.empty()) return false;
    Json::CharReaderBuilder b;
    b["allowComments"] = allowComments;
    b["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    Json::Value v;
    std::string errs;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &v, &errs)) return false;
    } catch (const std::exception&) {
        // The reader throws instead of failing on some texts (nesting past its depth limit).
        return false;
    }
    if (!v.isObject()) return false;
    *out = std::move(v);
    return true;
}

}  // namespace jsonread
