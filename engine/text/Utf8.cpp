/*
 * Decodes, encodes and repairs UTF-8 without keeping state between calls. Reading goes through
 * nextCodePoint, which moves the caller's position forward and reports malformed bytes as
 * kReplacementCharacter instead of stopping. Writing code points back goes through append, while
 * cleaning and cutting share wellFormedPrefix, which copies good bytes unchanged.
 */
#include "engine/text/Utf8.h"

#include <cstdio>

namespace engine {
namespace StringUtils {

namespace {

const char kReplacementBytes[] = "\xef\xbf\xbd";

void append(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them keeps the output
    // well-formed whatever UTF32ToUTF8 is given.
    if (cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes e2 82 ac.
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

// Up to `count` characters from the start, well-formed: runs of well-formed bytes copied whole.
std::string wellFormedPrefix(const std::string& s, size_t count) {
    std::string out;
    size_t pos = 0, copied = 0, taken = 0;
    while (pos < s.size() && taken < count) {
        const size_t start = pos;
        bool ok = true;
        nextCodePoint(s, pos, &ok);
        ++taken;
        if (ok) continue;
        // Flushes the good run before the bad bytes: for 'a', ff, 'b' this adds "a", then the
        // replacement, and the final append adds "b".
        out.append(s, copied, start - copied);
        out += kReplacementBytes;
        copied = pos;
    }
    // Any replacement leaves copied above 0, so 0 here means nothing was bad, and the second test
    // that count cut nothing off.
    if (copied == 0 && pos == s.size()) return s;
    out.append(s, copied, pos - copied);
    return out;
}

}  // namespace

// Needs pos < s.size(). At least one byte is always consumed, so callers' loops end.
char32_t nextCodePoint(const std::string& s, size_t& pos, bool* wellFormed) {
    const unsigned char c = static_cast<unsigned char>(s[pos++]);
    if (wellFormed) *wellFormed = true;
    if (c < 0x80) return c;
    // Lead byte: how many bytes follow and the range of the first of them (the later ones are
    // always 0x80-0xBF); this keeps out overlong forms, surrogates and values past U+10FFFF.
    int extra = 0;
    unsigned char low = 0x80, high = 0xbf;
    char32_t cp = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        extra = 1;
        cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        extra = 2;
        cp = c & 0x0f;
        if (c == 0xe0) low = 0xa0;
        if (c == 0xed) high = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        extra = 3;
        cp = c & 0x07;
        if (c == 0xf0) low = 0x90;
        if (c == 0xf4) high = 0x8f;
    }
    // Stray continuation bytes, c0, c1 and f5-ff match no branch above and fail here.
    bool ok = extra > 0;
    for (int k = 0; ok && k < extra; ++k) {
        // The end of the string reads as 0, below any low, so a truncated sequence fails like a
        // bad byte.
        const unsigned char cc = pos < s.size() ? static_cast<unsigned char>(s[pos]) : 0;
        if (cc < low || cc > high) {
            // The offending byte stays unread and starts the next character: e2 82 41 gives one
            // replacement, then 'A'.
            ok = false;
            break;
        }
        cp = (cp << 6) | (cc & 0x3f);
        ++pos;
        low = 0x80;
        high = 0xbf;
    }
    if (ok) return cp;
    if (wellFormed) *wellFormed = false;
    return kReplacementCharacter;
}

bool UTF8ToUTF32(const std::string& s, std::u32string& out) {
    out.clear();
    bool all = true;
    for (size_t pos = 0; pos < s.size();) {
        bool ok = true;
        out.push_back(nextCodePoint(s, pos, &ok));
        all = all && ok;
    }
    return all;
}

std::string UTF32ToUTF8(const std::u32string& in) {
    std::string out;
    for (char32_t cp : in) append(out, cp);
    return out;
}

std::string validUTF8(const std::string& utf8) {
    // A string never has more characters than bytes, so this limit cuts nothing.
    return wellFormedPrefix(utf8, utf8.size());
}

long getCharacterCountInUTF8String(const std::string& utf8) {
    long count = 0;
    for (size_t pos = 0; pos < utf8.size(); ++count) nextCodePoint(utf8, pos);
    return count;
}

std::string utf8Prefix(const std::string& utf8, long count) {
    return wellFormedPrefix(utf8, count < 0 ? 0 : static_cast<size_t>(count));
}

std::string escapeControls(const std::string& utf8) {
    std::string out;
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, pos);
        if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(cp));
            out += escaped;
        } else {
            append(out, cp);
        }
    }
    return out;
}

}  // namespace StringUtils
}  // namespace engine
