#include "engine/text/FontManager.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// The built-in face: the packaged Hangul face, else the system copy of the same file.
const char* kDefaultFaceFiles[] = {"fonts/NanumGothic.ttf",
                                   "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
const char* kLastResortFamily = "Sans";

}  // namespace

FontManager* FontManager::getInstance() {
    static FontManager* m = new FontManager();
    return m;
}

void FontManager::ensureFontMap() {
    if (!_fontMap) rebuildFontMap();
}

// A font map already in use is never changed: layouts made from it may be drawing or measuring, and
// changing its configuration frees fonts they still hold. Each registered file makes a new
// configuration, font map and context; layouts keep the old ones alive for as long as they need.
void FontManager::rebuildFontMap() {
    FcInit();
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const std::string& file : _registered)
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(opts, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, opts);
    cairo_font_options_destroy(opts);
    pango_cairo_context_set_resolution(context, 72.0);
    pango_context_set_round_glyph_positions(context, FALSE);
    if (_context) g_object_unref(_context);
    if (_fontMap) g_object_unref(_fontMap);
    _fontMap = map;
    _context = context;
}

PangoContext* FontManager::context() {
    ensureFontMap();
    return _context;
}

std::string FontManager::registerFile(const std::string& fullPath) {
    auto it = _familyByPath.find(fullPath);
    if (it != _familyByPath.end()) return it->second;
    ensureFontMap();
    std::string family;
    int count = 0;
    FcBlanks* blanks = nullptr;
    FcPattern* pat = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(fullPath.c_str()), 0, blanks, &count);
    if (pat) {
        FcChar8* fam = nullptr;
        if (FcPatternGetString(pat, FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
            // Family with the file's weight and slant, as a description text ("NanumBarunGothic Bold").
            PangoFontDescription* d = pango_fc_font_description_from_pattern(pat, FALSE);
            char* text = pango_font_description_to_string(d);
            family = text;
            g_free(text);
            pango_font_description_free(d);
        }
        FcPatternDestroy(pat);
    }
    if (!family.empty()) {
        _registered.push_back(fullPath);
        rebuildFontMap();
    }
    _familyByPath[fullPath] = family;
    return family;
}

const std::string& FontManager::defaultFamily() {
    if (_defaultFamily.empty()) {
        for (const char* f : kDefaultFaceFiles) {
            std::string full = FileUtils::getInstance()->fullPathForFilename(f);
            if (full.empty()) continue;
            _defaultFamily = registerFile(full);
            if (!_defaultFamily.empty()) break;
        }
        if (_defaultFamily.empty()) _defaultFamily = kLastResortFamily;
    }
    return _defaultFamily;
}

bool FontManager::isFontFileUsable(const std::string& fontFile) {
    if (fontFile.empty()) return false;
    std::string full = FileUtils::getInstance()->fullPathForFilename(fontFile);
    return !full.empty() && !registerFile(full).empty();
}

std::string FontManager::familyForFile(const std::string& fontFile) {
    std::string full = fontFile.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(fontFile);
    std::string family = full.empty() ? "" : registerFile(full);
    if (!family.empty()) return family;
    if (_warned.insert(fontFile).second)
        log("Label: font file \"%s\" not usable, drawing with the default face", fontFile.c_str());
    return defaultFamily();
}

}  // namespace engine
