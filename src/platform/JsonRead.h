// Parsing of host answers that never throws; their values are read with hostval (base/util/JsonValue.h).
#pragma once

#include <json/json.h>

#include <string>

namespace jsonread {

// Parses a host answer; false for an empty text, a text that is not JSON (or that the reader
// throws on), or JSON that is not an object (the host sends objects only).
bool parseObject(const std::string& text, Json::Value* out, bool allowComments = false);

}  // namespace jsonread
