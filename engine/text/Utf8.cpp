#include "engine/text/Utf8.h"

namespace engine {
namespace StringUtils {

bool UTF8ToUTF32(const std::string& s, std::u32string& out) {
    out.clear();
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xe0) == 0xc0) {
            cp = c & 0x1f;
            extra = 1;
        } else if ((c & 0xf0) == 0xe0) {
            cp = c & 0x0f;
            extra = 2;
        } else if ((c & 0xf8) == 0xf0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.clear();
            return false;
        }
        if (i + static_cast<size_t>(extra) >= n && extra > 0) {
            out.clear();
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xc0) != 0x80) {
                out.clear();
                return false;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Overlong forms, surrogates and values past U+10FFFF are ill-formed.
        static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.clear();
            return false;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::string UTF32ToUTF8(const std::u32string& in) {
    std::string out;
    for (char32_t cp : in) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xc0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += char(0xe0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        } else {
            out += char(0xf0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3f));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        }
    }
    return out;
}

long getCharacterCountInUTF8String(const std::string& utf8) {
    std::u32string u;
    return UTF8ToUTF32(utf8, u) ? static_cast<long>(u.size()) : 0;
}

std::string utf8Prefix(const std::string& utf8, long count) {
    std::u32string u;
    if (!UTF8ToUTF32(utf8, u)) return "";
    if (count < 0) count = 0;
    if (static_cast<size_t>(count) < u.size()) u.resize(static_cast<size_t>(count));
    return UTF32ToUTF8(u);
}

}  // namespace StringUtils
}  // namespace engine
