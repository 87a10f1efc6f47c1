// The popups' plain caption: a TTF label of "fonts/GodoB.ttf" 48 styled with a label preset.
#pragma once

#include <string>

#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

inline engine::Label* gcPresetLabel(const std::string& text, int preset, float width = 0,
                                    engine::TextHAlignment align = engine::TextHAlignment::LEFT,
                                    engine::TextVAlignment valign = engine::TextVAlignment::TOP) {
    engine::Label* label =
        engine::Label::createWithTTF(text, "fonts/GodoB.ttf", 48, engine::Size(width, 0), align, valign);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    return label;
}
