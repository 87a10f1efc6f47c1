// Loading and dropping the sprite sheets an armature file names (internal to the armature code).
#pragma once

#include <string>

namespace engine {
namespace armatureSheets {
// False (with a log line) when the sheet cannot be loaded.
bool add(const std::string& plistPath);
void remove(const std::string& plistPath);
}  // namespace armatureSheets
}  // namespace engine
