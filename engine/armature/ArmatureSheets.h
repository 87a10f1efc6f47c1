// Loading and dropping the sprite sheets an armature file names (internal to the armature code).
#pragma once

#include <string>

namespace engine {
namespace armatureSheets {
void add(const std::string& plistPath);
void remove(const std::string& plistPath);
}  // namespace armatureSheets
}  // namespace engine
