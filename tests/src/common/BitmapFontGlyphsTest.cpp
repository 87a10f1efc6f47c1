// Every character the code writes with a bitmap font has a glyph in each packaged bitmap font. The
// test walks the sources for the texts given to bitmap-font labels: the text argument of
// createWithBMFont, the text arguments of the helpers that pass their parameter on to it, and every
// setString on a label made by either (or returned by a getter of one). The literals of those texts,
// and of the bodies of the string functions they call, are the characters; printf conversions stand
// for numbers, which the digit glyphs cover.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

struct Source {
    std::string path;  // relative to the source root
    std::string text;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<Source> sources() {
    const fs::path root = fs::path(TEST_DATA_DIR).parent_path().parent_path();
    std::vector<Source> out;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            out.push_back({fs::relative(entry.path(), root).string(), readFile(entry.path())});
    }
    return out;
}

// The arguments of the call whose opening parenthesis is at `open`, split at top-level commas.
std::vector<std::string> callArguments(const std::string& s, size_t open) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {  // a literal, escapes included
            const size_t start = i;
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\') ++i;
            current += s.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                args.push_back(current);
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    return args;
}

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The positions of the opening parentheses of the calls of `name` (as a whole word) in the text.
std::vector<size_t> callsOf(const std::string& s, const std::string& name) {
    std::vector<size_t> out;
    for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + 1)) {
        if (at > 0 && wordChar(s[at - 1])) continue;
        size_t i = at + name.size();
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n')) ++i;
        if (i < s.size() && s[i] == '(') out.push_back(i);
    }
    return out;
}

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    const size_t b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The characters of the string literals of an expression, printf conversions and escapes taken out.
std::string literalCharacters(const std::string& expr) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex conversion(R"(%[-+ #0]*[0-9*]*(?:\.[0-9*]+)?(?:hh|h|ll|l|z)?[diouxXfFeEgGcsp])");
    // Keys of the text dictionaries and of lookups are not written.
    static const std::regex lookup(R"re(\b(?:get\w*|fontPath\w*|dic)\s*\(\s*"(?:[^"\\]|\\.)*")re");
    const std::string written = std::regex_replace(expr, lookup, "");
    std::string out;
    for (auto it = std::sregex_iterator(written.begin(), written.end(), literal);
         it != std::sregex_iterator(); ++it) {
        std::string text = std::regex_replace((*it)[1].str(), conversion, "");
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                ++i;
                if (text[i] == 'n') continue;  // a line break, no glyph
            } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
                ++i;
            }
            out += text[i];
        }
    }
    return out;
}

// Decodes UTF-8 into code points.
std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// The name and parameter names of the function definition that encloses `at`, from the last line
// before it that opens a definition at the start of a line.
bool enclosingFunction(const std::string& s, size_t at, std::string* name, std::vector<std::string>* params) {
    static const std::regex head(R"(\b(\w+)\(([^()]*)\)\s*(?:const\s*)?(?::[^{;]*)?\{)");
    for (size_t line = s.rfind('\n', at); line != std::string::npos && line > 0;
         line = s.rfind('\n', line - 1)) {
        const char first = s[line + 1];
        if (!std::isalpha(static_cast<unsigned char>(first))) continue;
        const size_t brace = s.find('{', line);
        if (brace == std::string::npos || brace > at) continue;
        const std::string header = s.substr(line + 1, brace - line);
        if (header.find(';') != std::string::npos) continue;
        std::smatch m;
        if (!std::regex_search(header, m, head)) continue;
        *name = m[1].str();
        params->clear();
        std::stringstream list(m[2].str());
        std::string p;
        while (std::getline(list, p, ',')) {
            p = trim(p.substr(0, p.find('=')));
            const size_t cut = p.find_last_of(" &*");
            params->push_back(cut == std::string::npos ? p : p.substr(cut + 1));
        }
        return true;
    }
    return false;
}

// The stem of a path: "src/a/B.cpp" and "a/B.h" are both "a/B" below their roots.
std::string stemOf(const std::string& path) {
    std::string p = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
    return p.substr(0, p.rfind('.'));
}

struct Walk {
    std::map<std::string, std::vector<std::string>> texts;  // file -> text expressions
    // Names that hold a bitmap-font label (kept, returned by a getter), by the stem of the file that
    // binds them; a file sees the names of its own stem and of the headers it includes.
    std::map<std::string, std::set<std::string>> names;
    std::map<std::string, std::set<std::string>> scope;  // file -> stems it sees
    bool holds(const std::string& file, const std::string& name) const {
        auto sc = scope.find(file);
        if (sc == scope.end()) return false;
        for (const std::string& stem : sc->second) {
            auto it = names.find(stem);
            if (it != names.end() && it->second.count(name)) return true;
        }
        return false;
    }
};

// The stems each file sees: its own and those of the headers that it or its own header includes.
std::map<std::string, std::set<std::string>> scopes(const std::vector<Source>& files) {
    static const std::regex include(R"re(#include\s+"([^"]+)\.h")re");
    std::map<std::string, std::set<std::string>> direct;  // stem -> included stems
    for (const Source& f : files) {
        std::set<std::string>& d = direct[stemOf(f.path)];
        for (size_t at = f.text.find("#include \""); at != std::string::npos;
             at = f.text.find("#include \"", at + 1)) {
            const std::string line = f.text.substr(at, f.text.find('\n', at) - at);
            std::smatch m;
            if (std::regex_search(line, m, include)) d.insert(m[1].str());
        }
    }
    std::map<std::string, std::set<std::string>> out;
    for (const Source& f : files) {
        std::set<std::string>& seen = out[f.path];
        seen.insert(stemOf(f.path));
        const std::set<std::string>& d = direct[stemOf(f.path)];
        seen.insert(d.begin(), d.end());
    }
    return out;
}

Walk walk(const std::vector<Source>& files) {
    Walk w;
    w.scope = scopes(files);
    // Makers: createWithBMFont (text at 1) and the helpers that hand a parameter on as its text.
    std::map<std::string, size_t> makers = {{"createWithBMFont", 1}};
    for (const Source& f : files) {
        for (size_t open : callsOf(f.text, "createWithBMFont")) {
            const std::vector<std::string> args = callArguments(f.text, open);
            if (args.size() < 2) continue;
            std::string fn;
            std::vector<std::string> params;
            if (!enclosingFunction(f.text, open, &fn, &params)) continue;
            for (size_t i = 0; i < params.size(); ++i)
                if (trim(args[1]) == params[i] && fn != "init") makers.emplace(fn, i);
        }
    }
    // Texts of every maker call, and the names the made labels are kept under.
    for (const Source& f : files) {
        for (const auto& m : makers) {
            for (size_t open : callsOf(f.text, m.first)) {
                const std::vector<std::string> args = callArguments(f.text, open);
                if (args.size() > m.second) w.texts[f.path].push_back(args[m.second]);
                // "name = maker(" or "Label* name = maker(" or "setLabel(maker(".
                const std::string before = f.text.substr(0, open - m.first.size());
                static const std::regex assigned(R"((\w+)\s*=\s*(?:\w+::)*$)");
                static const std::regex handed(R"(\b(setLabel)\s*\(\s*(?:\w+::)*$)");
                std::smatch a;
                std::string tail = before.substr(before.size() > 80 ? before.size() - 80 : 0);
                while (!tail.empty() && std::isspace(static_cast<unsigned char>(tail.back())))
                    tail.pop_back();
                if (std::regex_search(tail, a, assigned)) w.names[stemOf(f.path)].insert(a[1].str());
                if (std::regex_search(tail, a, handed)) w.names[stemOf(f.path)].insert("getLabel");
            }
        }
    }
    // Getters that return a label name.
    static const std::regex getter(R"((\w+)\(\)\s*(?:const\s*)?\{\s*return\s+(\w+);$)");
    for (const Source& f : files) {
        for (size_t at = f.text.find("return "); at != std::string::npos;
             at = f.text.find("return ", at + 1)) {
            const size_t from = at > 60 ? at - 60 : 0;
            const size_t end = f.text.find(';', at);
            if (end == std::string::npos) break;
            const std::string piece = f.text.substr(from, end - from + 1);
            std::smatch m;
            if (std::regex_search(piece, m, getter) && w.holds(f.path, m[2].str()))
                w.names[stemOf(f.path)].insert(m[1].str());
        }
    }
    // setString on any of them.
    static const std::regex receiver(R"((\w+)\s*(?:\(\s*\))?\s*->\s*$)");
    for (const Source& f : files) {
        for (size_t open : callsOf(f.text, "setString")) {
            const size_t name = f.text.rfind("setString", open);
            const size_t from = name > 60 ? name - 60 : 0;
            std::smatch m;
            const std::string before = f.text.substr(from, name - from);
            if (!std::regex_search(before, m, receiver) || !w.holds(f.path, m[1].str())) continue;
            const std::vector<std::string> args = callArguments(f.text, open);
            if (!args.empty()) w.texts[f.path].push_back(args[0]);
        }
    }
    return w;
}

// The bodies of the functions that return a std::string, by name: a text made by one of them holds
// the literals of its body.
std::map<std::string, std::vector<std::string>> textFunctions(const std::vector<Source>& files) {
    static const std::regex head(R"(^std::string\s+(?:\w+::)*(\w+)\s*\([^;{)]*\)\s*(?:const\s*)?\{)");
    std::map<std::string, std::vector<std::string>> out;
    for (const Source& f : files) {
        for (size_t at = f.text.find("std::string "); at != std::string::npos;
             at = f.text.find("std::string ", at + 1)) {
            if (at > 0 && wordChar(f.text[at - 1])) continue;
            const size_t brace = f.text.find_first_of("{;", at);
            if (brace == std::string::npos || f.text[brace] != '{') continue;
            const std::string header = f.text.substr(at, brace - at + 1);
            std::smatch m;
            if (!std::regex_search(header, m, head)) continue;
            const size_t open = brace;
            int depth = 0;
            size_t end = open;
            for (; end < f.text.size(); ++end) {
                if (f.text[end] == '{') ++depth;
                if (f.text[end] == '}' && --depth == 0) break;
            }
            out[m[1].str()].push_back(f.text.substr(open, end - open + 1));
        }
    }
    return out;
}

// A text expression with the bodies of the string functions it calls appended.
std::string withCalledBodies(const std::string& expr,
                             const std::map<std::string, std::vector<std::string>>& functions) {
    static const std::regex call(R"(\b(\w+)\s*\()");
    std::string out = expr;
    for (auto it = std::sregex_iterator(expr.begin(), expr.end(), call); it != std::sregex_iterator(); ++it) {
        auto f = functions.find((*it)[1].str());
        if (f == functions.end()) continue;
        for (const std::string& body : f->second) out += " " + body;
    }
    return out;
}

// The code points of the glyphs of a BMFont text file.
std::set<char32_t> glyphsOf(const fs::path& fnt) {
    std::set<char32_t> out;
    std::istringstream lines(readFile(fnt));
    std::string line;
    static const std::regex id(R"(^char\s+id=(\d+))");
    std::smatch m;
    while (std::getline(lines, line))
        if (std::regex_search(line, m, id)) out.insert(static_cast<char32_t>(std::stoul(m[1].str())));
    return out;
}

std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

TEST(BitmapFontGlyphs, EveryCharacterTheCodeWritesWithABitmapFontHasItsGlyph) {
    const std::vector<Source> files = sources();
    ASSERT_FALSE(files.empty());
    const Walk w = walk(files);
    const auto functions = textFunctions(files);
    // The walk reaches the labels it must: the basic staff's "~" of both staff lists, a setString
    // through a getter, and the figures of a maker helper.
    auto wrote = [&w](const std::string& file, const std::string& chars) {
        auto it = w.texts.find(file);
        if (it == w.texts.end()) return false;
        for (const std::string& e : it->second)
            if (literalCharacters(e).find(chars) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(wrote("src/game/ui/shop/EmployeeShopInvenItem.cpp", "~"));
    EXPECT_TRUE(wrote("src/game/ui/popup/EmployeeSelectPopupLayer.cpp", "~"));
    EXPECT_TRUE(w.holds("src/game/ui/popup/EmployeeSelectPopupLayer.cpp", "getNumLabel"));
    EXPECT_TRUE(wrote("src/game/ui/mission/MissionItem.cpp", "0/0"));

    const fs::path fonts = fs::path(GAME_RES_DIR) / "download/files/gm/code_fix/font";
    std::map<std::string, std::set<char32_t>> glyphs;
    for (const auto& entry : fs::directory_iterator(fonts))
        if (entry.path().extension() == ".fnt")
            glyphs[entry.path().filename().string()] = glyphsOf(entry.path());
    ASSERT_GE(glyphs.size(), 2u) << "the dark and the white icon fonts";
    for (const auto& font : glyphs) {
        // Figures: digits, separators and signs of the numbers the code formats.
        for (char32_t c : std::u32string(U"0123456789,.:/+-% "))
            EXPECT_TRUE(font.second.count(c)) << font.first << " has no " << hex(c);
        for (const auto& file : w.texts)
            for (const std::string& expr : file.second)
                for (char32_t c : codePoints(literalCharacters(withCalledBodies(expr, functions))))
                    EXPECT_TRUE(font.second.count(c)) << font.first << " has no " << hex(c) << " written by "
                                                      << file.first << ": " << trim(expr);
    }
}

}  // namespace
