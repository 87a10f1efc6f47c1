/*
 * Reads text ".fnt" files into glyph, kerning and page tables, and shares one parsed configuration
 * per resolved path. forFile looks in the cache first and otherwise has parse split each line into
 * a tag and key=value pairs, which fill the tables. Page images are not touched while parsing;
 * pageTexture loads one when it is first asked for.
 */
#include "engine/text/BMFont.h"

#include <climits>
#include <sstream>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<BMFontConfiguration>>& cache() {
    static std::map<std::string, std::shared_ptr<BMFontConfiguration>> c;
    return c;
}

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> pairs(const std::string& line, std::string& tag) {
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    while (i < n && line[i] == ' ') ++i;
    size_t s = i;
    while (i < n && line[i] != ' ') ++i;
    tag = line.substr(s, i - s);
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t ks = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        std::string key = line.substr(ks, i - ks);
        // A word without '=' is dropped and scanning goes on after it.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t e = line.find('"', i + 1);
            // A missing closing quote makes the value run to the end of the line; i then ends up
            // past n, which stops the loop.
            if (e == std::string::npos) e = n;
            value = line.substr(i + 1, e - i - 1);
            i = e + 1;
        } else {
            size_t vs = i;
            while (i < n && line[i] != ' ' && line[i] != '\r') ++i;
            value = line.substr(vs, i - vs);
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// A missing key reads as 0, and strtof takes the leading number, so "12px" gives 12.
float num(const std::map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0.f : std::strtof(it->second.c_str(), nullptr);
}

// An id or index as written; false when it is negative, too large for `limit` or not a number.
bool index(const std::map<std::string, std::string>& m, const char* key, double limit, double& out) {
    out = num(m, key);
    return out >= 0 && out <= limit;
}

}  // namespace

std::shared_ptr<BMFontConfiguration> BMFontConfiguration::forFile(const std::string& fntFile) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(fntFile);
    if (full.empty()) {
        log("BMFont: file not found: %s", fntFile.c_str());
        return nullptr;
    }
    auto it = cache().find(full);
    if (it != cache().end()) return it->second;
    auto conf = std::make_shared<BMFontConfiguration>();
    size_t slash = full.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : full.substr(0, slash + 1);
    if (!conf->parse(FileUtils::getInstance()->getStringFromFile(full), folder)) {
        log("BMFont: not a text font file: %s", fntFile.c_str());
        return nullptr;
    }
    // Only a successful parse is stored, so a file that failed is read again on the next call. The
    // key is the resolved path, which lets different names for one file share an entry.
    cache()[full] = conf;
    return conf;
}

void BMFontConfiguration::purgeCache() {
    // Drops only the cache's references: a configuration that a caller still holds stays valid,
    // while the next forFile parses the file anew.
    cache().clear();
}

bool BMFontConfiguration::parse(const std::string& text, const std::string& folder) {
    std::istringstream in(text);
    std::string line;
    bool sawCommon = false;
    while (std::getline(in, line)) {
        std::string tag;
        auto kv = pairs(line, tag);
        if (tag == "common") {
            lineHeight = num(kv, "lineHeight");
            base = num(kv, "base");
            sawCommon = true;
        } else if (tag == "page") {
            double idValue;
            // The range is checked before the cast because converting an out-of-range double to an
            // integer is undefined; the limit also bounds the resize below.
            if (!index(kv, "id", 255, idValue)) continue;
            size_t id = size_t(idValue);
            // Pages may come in any order. Id 2 arriving first makes three entries, and 0 and 1
            // stay empty, which pageTexture answers with null, until their own lines are read.
            if (pageFiles.size() <= id) pageFiles.resize(id + 1);
            pageFiles[id] = folder + kv["file"];
        } else if (tag == "char") {
            double id, page;
            if (!index(kv, "id", 0xFFFFFFFFu, id)) continue;
            BMFontGlyph g;
            g.rect = Rect(num(kv, "x"), num(kv, "y"), num(kv, "width"), num(kv, "height"));
            g.xOffset = num(kv, "xoffset");
            g.yOffset = num(kv, "yoffset");
            g.xAdvance = num(kv, "xadvance");
            g.page = index(kv, "page", INT_MAX, page) ? int(page) : -1;  // -1: no such page
            glyphs[char32_t(id)] = g;
        } else if (tag == "kerning") {
            double first, second;
            if (!index(kv, "first", 0xFFFFFFFFu, first) || !index(kv, "second", 0xFFFFFFFFu, second))
                continue;
            kernings[{char32_t(first), char32_t(second)}] = num(kv, "amount");
        }
    }
    // Text with no "common" line or no usable "page" line is rejected, which is how forFile tells
    // other files apart.
    return sawCommon && !pageFiles.empty();
}

const BMFontGlyph* BMFontConfiguration::glyph(char32_t c) const {
    auto it = glyphs.find(c);
    // The pointer leads into the map, so it is valid only while the configuration lives and keeps
    // that entry.
    return it == glyphs.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    // The pair is ordered: an amount listed for A then V says nothing about V then A.
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0.f : it->second;
}

Texture2D* BMFontConfiguration::pageTexture(int page) const {
    if (page < 0 || size_t(page) >= pageFiles.size() || pageFiles[size_t(page)].empty()) return nullptr;
    if (Ref* held = _pages.at(page)) return static_cast<Texture2D*>(held);
    Texture2D* t = TextureCache::getInstance()->addImage(pageFiles[size_t(page)]);
    _pages.insert(page, t);
    return t;
}

}  // namespace engine
