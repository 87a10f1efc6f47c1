// The framework's 136 shared label styles, preset 1 to preset 136, built once for the edition.
#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/Singleton.h"
#include "gamecenter/GCFontDefinition.h"

class LabelTypeManager : public engine::Node, public engine::Singleton<LabelTypeManager> {
public:
    static constexpr int kPresetCount = 136;

    // One value set of a preset: size, outline (width 0: none) and kerning (0: not set).
    struct Values {
        int size;
        unsigned outlineRgb;
        int outlineWidth;
        int kerning;
    };
    struct Row {
        const char* font;
        unsigned rgb;
        Values global;  // locale type 3
        Values others;  // the other locale types
        bool shadow;
    };
    // The table, preset n at index n - 1.
    static const Row& row(int n);

    LabelTypeManager();
    // Preset n (1 to 136); still owned by the manager. Null outside that range.
    GCFontDefinition* preset(int n) const;

private:
    std::array<GCFontDefinition*, kPresetCount> _presets{};
};
