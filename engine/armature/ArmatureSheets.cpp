#include "engine/armature/ArmatureSheets.h"

namespace engine {
namespace armatureSheets {
// Wired to the sprite frame cache once it is available.
void add(const std::string&) {}
void remove(const std::string&) {}
}  // namespace armatureSheets
}  // namespace engine
