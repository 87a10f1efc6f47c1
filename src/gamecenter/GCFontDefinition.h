// The framework's label style record.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/text/TextLayout.h"

class GCFontDefinition : public engine::Node {
public:
    // Autoreleased, with the defaults below; null when initialisation fails.
    static GCFontDefinition* create() {
        auto* d = new GCFontDefinition();
        if (!d->init()) {
            delete d;
            return nullptr;
        }
        d->autorelease();
        return d;
    }

    std::string fontName;
    int fontSize = 0;
    engine::TextHAlignment horizontalAlignment = engine::TextHAlignment::CENTER;
    engine::TextVAlignment verticalAlignment = engine::TextVAlignment::TOP;
    engine::Size dimensions{0, 0};  // not applied by the label classes
    engine::Color3B fontColor{0, 0, 0};
    uint8_t fontAlpha = 255;  // not applied: text is drawn opaque
    float rotation = 0;
    engine::Color4B glowColor{0, 0, 0, 255};
    bool glowEnabled = false;
    engine::Color4B outlineColor{0, 0, 0, 255};
    float outlineWidth = 0;
    float additionalKerning = 0;
    bool shadowEnabled = false;
    engine::Color4B shadowColor{0, 0, 0, 255};
    engine::Size shadowOffset{0, 0};
    int shadowBlur = 0;
};
