/*
 * Turns numbers, durations, ranks and printf-style formats into display text, and counts, cuts and
 * screens UTF-8. Formatted output goes through one growing-buffer routine, while durations are
 * first split into units and then worded by edition. The functions without an edition argument ask
 * for the current one and pass it to their textfmt counterparts. Formats that come from data
 * follow a strict order: their conversions are matched against the argument kinds first, and only
 * a match reaches the unchecked formatter. No state is kept here between calls.
 */
#include "base/util/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/util/Edition.h"
#include "common/DownDic.h"
#include "engine/Log.h"

namespace {

// A null format gives an empty text. Otherwise the text is formatted into a buffer that grows
// until it fits: a result of 150 characters fails the first pass of 100, the buffer becomes 151
// for the terminator, and the second pass returns it.
std::string vformat(const char* format, va_list ap) {
    if (!format) return std::string();
    std::vector<char> buffer(100);
    for (;;) {
        // vsnprintf uses up the list it is given, so each pass works on a copy and `ap` stays
        // fresh for a retry.
        va_list copy;
        va_copy(copy, ap);
        int n = vsnprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(n < 0 ? buffer.size() * 2 : static_cast<size_t>(n) + 1);
    }
}

// Builds the text from the last digit to the first, putting a comma in front after every third
// one. `digitsFormat` must take exactly one unsigned long long, since that is what the magnitude
// is cast to.
template <typename T>
std::string commify(T value, const char* digitsFormat) {
    // The magnitude is taken in the unsigned type so the most negative value is written too.
    using U = std::make_unsigned_t<T>;
    // For an int of -2147483648 the unsigned subtraction wraps to 2147483648, which a signed
    // negation could not hold.
    U magnitude = value < 0 ? static_cast<U>(0) - static_cast<U>(value) : static_cast<U>(value);
    char digits[32];
    snprintf(digits, sizeof digits, digitsFormat, static_cast<unsigned long long>(magnitude));
    std::string out;
    size_t len = strlen(digits);
    out.reserve(len + len / 3 + 1);
    int counted = 0;
    for (size_t i = len; i-- > 0;) {
        out.insert(out.begin(), digits[i]);
        if (++counted % 3 == 0) out.insert(out.begin(), ',');
    }
    // A digit count divisible by three leaves a comma in front: 123456 becomes ",123,456" first.
    // It must go before the sign is added, or "-,123,456" would come out.
    if (!out.empty() && out[0] == ',') out.erase(0, 1);
    if (value < 0) out.insert(out.begin(), '-');
    return out;
}

struct Split {
    long days, hours, minutes, secs;
};

// Each remainder feeds the next smaller unit: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
Split split(long seconds) {
    Split s;
    s.days = seconds / 86400;
    long rest = seconds % 86400;
    s.hours = rest / 3600;
    rest %= 3600;
    s.minutes = rest / 60;
    s.secs = rest % 60;
    return s;
}

int locale() {
    return edition::current();
}

std::string word(const char* key) {
    return DownDic::getInstance()->get(key);
}

// Byte length of a character from its first byte, as the cutting functions walk a text.
int walkLength(unsigned char c) {
    if (c < 0xC0) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    if (c < 0xF8) return 4;
    if (c < 0xFC) return 5;
    if (c < 0xFE) return 6;
    return 1;
}

}  // namespace

std::string fmtStr(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = vformat(format, ap);
    va_end(ap);
    return s;
}

// Replaces from left to right. An empty or null `from` returns the text unchanged, as an empty
// pattern would match at every position; a null `to` deletes the matches.
std::string replaceStr(const std::string& text, const char* from, const char* to) {
    std::string out = text;
    if (!from || !*from) return out;
    std::string f(from), t(to ? to : "");
    size_t pos = 0;
    while ((pos = out.find(f, pos)) != std::string::npos) {
        out.replace(pos, f.size(), t);
        // Steps over the inserted text so it is never searched again; replacing "a" with "aa"
        // would otherwise not end.
        pos += t.size();
    }
    return out;
}

std::string commifyStr(int value) {
    return commify<int>(value, "%llu");
}
std::string commifyStr(long long value) {
    return commify<long long>(value, "%llu");
}
// Widened to long long because the size of long differs between platforms.
std::string commifyStr(long value) {
    return commify<long long>(value, "%llu");
}

// Shows the largest unit that is not zero and the one below it, dropping the rest without
// rounding: 93784 gives "1d 2h" and 3600 gives "1h 0m". Dictionary words are passed as arguments,
// never as part of the format, so a percent sign in one is harmless.
std::string textfmt::timeStr(long seconds, int localeType) {
    Split s = split(seconds);
    if (localeType == edition::Japan) {
        if (s.days >= 1)
            return fmtStr("%d%s %d%s", (int)s.days, word("day").c_str(), (int)s.hours, word("hour").c_str());
        if (s.hours >= 1)
            return fmtStr("%d%s %d%s", (int)s.hours, word("hour").c_str(), (int)s.minutes,
                          word("min").c_str());
        if (s.minutes >= 1)
            return fmtStr("%d%s %d%s", (int)s.minutes, word("min").c_str(), (int)s.secs, word("sec").c_str());
        return fmtStr("%d%s", (int)s.secs, word("sec").c_str());
    }
    if (s.days >= 1) return fmtStr("%dd %dh", (int)s.days, (int)s.hours);
    if (s.hours >= 1) return fmtStr("%dh %dm", (int)s.hours, (int)s.minutes);
    if (s.minutes >= 1) return fmtStr("%dm %ds", (int)s.minutes, (int)s.secs);
    return fmtStr("%ds", (int)s.secs);
}

// Keeps the largest unit alone, cut and not rounded: 7199 gives "1h".
std::string textfmt::timeStrSimple(long seconds, int localeType) {
    Split s = split(seconds);
    if (localeType == edition::Japan) {
        if (s.days >= 1) return fmtStr("%d%s", (int)s.days, word("day").c_str());
        if (s.hours >= 1) return fmtStr("%d%s", (int)s.hours, word("hour").c_str());
        if (s.minutes >= 1) return fmtStr("%d%s", (int)s.minutes, word("min").c_str());
        return fmtStr("%d%s", (int)s.secs, word("sec").c_str());
    }
    if (s.days >= 1) return fmtStr("%dd", (int)s.days);
    if (s.hours >= 1) return fmtStr("%dh", (int)s.hours);
    if (s.minutes >= 1) return fmtStr("%dm", (int)s.minutes);
    return fmtStr("%ds", (int)s.secs);
}

// The Global edition puts the word first with a space; the others put it straight after the
// number.
std::string textfmt::rankStr(int rank, int localeType) {
    std::string number = commifyStr(rank);
    std::string w = word("rank");
    if (localeType == edition::Global) return fmtStr("%s %s", w.c_str(), number.c_str());
    return fmtStr("%s%s", number.c_str(), w.c_str());
}

std::string timeStr(long seconds) {
    return textfmt::timeStr(seconds, locale());
}
std::string timeStr_simple(long seconds) {
    return textfmt::timeStrSimple(seconds, locale());
}

// Same choice of units as textfmt::timeStr, but with fixed capital letters in every edition and no
// dictionary lookup: 93784 gives "1D 2H".
std::string timeStrBM(long seconds) {
    Split s = split(seconds);
    if (s.days >= 1) return fmtStr("%d%s %d%s", (int)s.days, "D", (int)s.hours, "H");
    if (s.hours >= 1) return fmtStr("%d%s %d%s", (int)s.hours, "H", (int)s.minutes, "M");
    if (s.minutes >= 1) return fmtStr("%d%s %d%s", (int)s.minutes, "M", (int)s.secs, "S");
    return fmtStr("%d%s", (int)s.secs, "S");
}

std::string timeStrBM_simple(long seconds) {
    Split s = split(seconds);
    if (s.days >= 1) return fmtStr("%d%s", (int)s.days, "D");
    if (s.hours >= 1) return fmtStr("%d%s", (int)s.hours, "H");
    if (s.minutes >= 1) return fmtStr("%d%s", (int)s.minutes, "M");
    return fmtStr("%d%s", (int)s.secs, "S");
}

std::string rankStr(int rank) {
    return textfmt::rankStr(rank, locale());
}

// Checks lead and continuation bytes only, and takes sequences of up to six bytes. Null, empty and
// ill-formed texts all give 0, so a caller cannot tell them apart by the result.
int textfmt::utf8Count(const char* text) {
    if (!text) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int count = 0;
    while (*p) {
        unsigned char c = *p;
        int len;
        if (c < 0x80)
            len = 1;
        else if (c < 0xC0)
            return 0;
        else if (c < 0xE0)
            len = 2;
        else if (c < 0xF0)
            len = 3;
        else if (c < 0xF8)
            len = 4;
        else if (c < 0xFC)
            len = 5;
        else if (c < 0xFE)
            len = 6;
        else
            return 0;
        // The terminator is not a continuation byte, so a character cut short fails here before
        // `p` could step past the end.
        for (int i = 1; i < len; ++i)
            if ((p[i] & 0xC0) != 0x80) return 0;
        p += len;
        ++count;
    }
    return count;
}

std::string cc_utf8_substr(const char* text, int count) {
    if (!text) return std::string();
    if (textfmt::utf8Count(text) <= count) return std::string(text);
    std::string out;
    const char* p = text;
    int taken = 0;
    while (*p) {
        int len = walkLength(static_cast<unsigned char>(*p));
        for (int i = 0; i < len && *p; ++i) out.push_back(*p++);
        if (++taken >= count) break;
    }
    return out;
}

// A text of exactly `maxChars` characters stays whole. A longer one gives up one place to the
// ellipsis, which counts as one whatever its length: with a limit of 10, a text of 12 keeps 9.
std::string cc_utf8_ellipsis(const char* text, int maxChars) {
    if (!text) return std::string();
    if (textfmt::utf8Count(text) > maxChars)
        return cc_utf8_substr(text, maxChars - 1) + DownDic::getInstance()->get("text_ellipsis");
    return std::string(text);
}

// Walks character by character and stops at the first refused one, at `byteLength` or at the
// terminator, whichever comes first.
bool cc_contain_pua(const char* text, int byteLength) {
    if (!text) return false;
    int pos = 0;
    while (pos < byteLength && text[pos]) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(text + pos);
        // Reading `p[1]` stays inside the text: `p[0]` is not the terminator, so the next byte is
        // at worst that.
        const unsigned char c = p[0], next = p[1];
        const int len = walkLength(c);
        const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && next >= 0x80 && next <= 0x9F);
        // Lead bytes 0xEE and 0xEF cover U+E000 to U+FFFF whole, so full-width forms such as
        // U+FF01 are refused too. 0xED needs its second byte looked at, because below 0xA0 it
        // starts ordinary Hangul.
        if (control || c == 0xEE || c == 0xEF || c == 0xF0 || c == 0xF3 || c == 0xF4 ||
            (c == 0xED && next >= 0xA0 && next <= 0xBF)) {
            // One line naming the character, never the text: it may hold escapes for a terminal.
            char32_t cp = len == 1 ? c : c & (0x7F >> len);
            // Each continuation byte adds six bits: EE 80 80 starts as 0xE, becomes 0x380, then
            // 0xE000. If one is missing, `i` stops short of `len` and the lead byte alone is
            // logged.
            int i = 1;
            for (; i < len && (p[i] & 0xC0) == 0x80; ++i) cp = (cp << 6) | (p[i] & 0x3F);
            if (i == len)
                engine::log("cc_contain_pua: refused U+%04X at byte %d", static_cast<unsigned>(cp), pos);
            else
                engine::log("cc_contain_pua: refused byte 0x%02X at byte %d", static_cast<unsigned>(c), pos);
            return true;
        }
        for (int i = 0; i < len && text[pos]; ++i) ++pos;
    }
    return false;
}

// Checked formatting of texts that come from data files and the dictionary.

bool textfmt::formatMatches(const char* format, const std::vector<ArgKind>& kinds) {
    // Walks the format as printf would, using up one kind for each value a conversion reads.
    // Variadic arguments carry no types, so this match is what lets vfmtUnchecked run on a format
    // from data.
    if (!format) return false;
    size_t next = 0;
    auto take = [&](ArgKind k) {
        if (next >= kinds.size()) return false;
        ArgKind given = kinds[next++];
        return given == k;
    };
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            ++p;
            continue;
        }
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        // A digit run followed by '$' is a positional argument: not supported.
        const char* q = p;
        while (*q >= '0' && *q <= '9') ++q;
        if (q != p && *q == '$') return false;
        while (*p && strchr("-+ #0'", *p)) ++p;
        // A star reads its own int ahead of the value, so "%*d" needs two Int kinds.
        if (*p == '*') {
            if (!take(ArgKind::Int)) return false;
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                if (!take(ArgKind::Int)) return false;
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') ++p;
            }
        }
        bool wide = false;
        bool longDouble = false;
        if (*p == 'h') {
            ++p;
            if (*p == 'h') ++p;
        } else if (*p == 'l') {
            ++p;
            wide = true;
            if (*p == 'l') ++p;
        } else if (*p == 'j' || *p == 'z' || *p == 't') {
            ++p;
            wide = true;
        } else if (*p == 'L') {
            ++p;
            longDouble = true;
        }
        char conv = *p;
        // A format ending inside a conversion, such as "%5", stops here before `p` moves past the
        // terminator.
        if (!conv) return false;
        ++p;
        switch (conv) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                if (longDouble || !take(wide ? ArgKind::Long : ArgKind::Int)) return false;
                break;
            case 'c':
                if (wide || longDouble || !take(ArgKind::Int)) return false;
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                // "%lf" passes, as `l` changes nothing for a double; `L` would read a long double
                // and is refused.
                if (longDouble || !take(ArgKind::Double)) return false;
                break;
            case 's':
                if (wide || longDouble || !take(ArgKind::String)) return false;
                break;
            case 'p':
                if (wide || longDouble || !take(ArgKind::Pointer)) return false;
                break;
            default:
                return false;  // "%n" and anything unknown
        }
    }
    // Left-over arguments fail as well: "%d" with two Int kinds is a mismatch.
    return next == kinds.size();
}

// `format` must not be null; fmtChecked returns before this for a null one. It is logged as an
// argument of "%s", so its own conversions are not acted on.
std::string textfmt::formatMismatch(const char* format) {
    engine::logLevel(engine::LogLevel::Warn, "fmtChecked - format does not match its arguments : %s", format);
    return std::string(format);
}

// Call only after formatMatches has accepted the format, with arguments passed through printfArg,
// which turns a std::string into the pointer "%s" reads.
std::string textfmt::vfmtUnchecked(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = vformat(format, ap);
    va_end(ap);
    return s;
}
