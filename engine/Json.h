// Reading JSON text without exceptions: the reader throws on some texts (nesting past its depth
// limit) instead of failing, so every caller goes through here.
#pragma once

#include <json/json.h>

#include <string>

namespace engine {

// False (with the reader's message in *errors) when the text is not JSON. allowSpecialFloats
// takes NaN, Infinity and -Infinity as numbers (as a writer with "useSpecialFloats" writes them).
bool parseJson(const std::string& text, Json::Value* out, std::string* errors = nullptr,
               bool allowComments = true, bool allowSpecialFloats = false);

}  // namespace engine
