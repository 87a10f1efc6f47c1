// Font faces for text: files named by path are registered with fontconfig once and chosen by their
// family name; a missing or empty path falls back to the default face (logged once per path).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace engine {

class FontManager {
public:
    static FontManager* getInstance();

    // Face description (family, weight, slant: "NanumBarunGothic Bold") for a font file path, resolved
    // through the search paths; the default face when the file is missing, empty or not a font.
    std::string familyForFile(const std::string& fontFile);
    // True when the path names a font file that could be registered.
    bool isFontFileUsable(const std::string& fontFile);
    const std::string& defaultFamily();

    // Layout context with fixed options (grey antialiasing, no hinting, unhinted metrics), so text
    // measures and draws the same on every run and at every scale.
    PangoContext* context();

private:
    FontManager() = default;
    void ensureFontMap();
    void rebuildFontMap();
    std::string registerFile(const std::string& fullPath);

    PangoFontMap* _fontMap = nullptr;
    PangoContext* _context = nullptr;
    std::map<std::string, std::string> _familyByPath;
    std::vector<std::string> _registered;  // files added to every new configuration
    std::set<std::string> _warned;
    std::string _defaultFamily;
};

}  // namespace engine
