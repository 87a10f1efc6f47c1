// The lottery's pictures (the framework's mini-game image folder) and label styles, numbered from 0
// in the order of the style manager's members.
#pragma once

#include <string>

#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace lottery {

constexpr int kImageCategory = 16;

inline std::string picture(const std::string& name) {
    return GCCommonUtil::gcImageFilePath(kImageCategory, name);
}
inline GCFontDefinition* preset(int number) {
    return LabelTypeManager::getInstance()->preset(number + 1);
}

}  // namespace lottery
