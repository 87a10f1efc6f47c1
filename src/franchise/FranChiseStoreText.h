// Texts, pictures and labels of the delivery store, its post-its and its quest card.
#pragma once

#include <string>

#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

namespace storetext {

inline std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
// A picture of the quest folder.
inline std::string questImage(const char* file) {
    return GCCommonUtil::gcImageFilePath(18, file);
}
inline engine::Label* label(const std::string& s, float size, int preset) {
    engine::Label* l = engine::Label::createWithTTF(s, "fonts/GodoB.ttf", size);
    GCCommonUtil::setLabelFontDefinition(l, LabelTypeManager::getInstance()->preset(preset));
    return l;
}
inline void addToScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

}  // namespace storetext
