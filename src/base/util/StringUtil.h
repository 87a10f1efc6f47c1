// Text helpers shared by every screen: printf-style formatting, thousands separators, durations,
// ranks and UTF-8-safe cutting.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// printf-style formatting into a string of any length. Meant for formats written in the code; a
// format that comes from a data file or the dictionary goes through fmtChecked instead.
std::string fmtStr(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string replaceStr(const std::string& text, const char* from, const char* to);

std::string commifyStr(int value);
std::string commifyStr(long long value);
std::string commifyStr(long value);

// Durations in seconds; the unit words come from the dictionary in the Japanese edition only.
std::string timeStr(long seconds);
std::string timeStr_simple(long seconds);
std::string timeStrBM(long seconds);
std::string timeStrBM_simple(long seconds);

std::string rankStr(int rank);

std::string cc_utf8_substr(const char* text, int count);
std::string cc_utf8_ellipsis(const char* text, int maxChars);
// Whether the first `byteLength` bytes hold a character a name may not: a control character
// (below U+0020, U+007F-U+009F), a surrogate, U+E000-U+FFFF or one of lead byte 0xF0, 0xF3 or
// 0xF4. A refusal logs one line naming that character.
bool cc_contain_pua(const char* text, int byteLength);

namespace textfmt {

// The edition-dependent helpers above with the edition passed in (they read it from GameManager).
std::string timeStr(long seconds, int localeType);
std::string timeStrSimple(long seconds, int localeType);
std::string rankStr(int rank, int localeType);

// Number of characters of a well-formed UTF-8 text; 0 for an ill-formed or truncated one.
int utf8Count(const char* text);

// One argument of a checked format, by the printf conversion class it may fill.
enum class ArgKind { Int, Long, Double, String, Pointer };

template <typename T>
constexpr ArgKind argKindOf() {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, const char*> ||
                  std::is_same_v<U, char*>) {
        return ArgKind::String;
    } else if constexpr (std::is_floating_point_v<U>) {
        return ArgKind::Double;
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
        return sizeof(U) <= sizeof(int) ? ArgKind::Int : ArgKind::Long;
    } else {
        static_assert(std::is_pointer_v<U>, "fmtChecked takes integers, floating values, texts and pointers");
        return ArgKind::Pointer;
    }
}

// True when the conversions of `format` take exactly the arguments described by `kinds`, in order
// ("%%" takes none, "*" takes an Int). "%n", positional arguments, unknown or cut conversions fail.
bool formatMatches(const char* format, const std::vector<ArgKind>& kinds);

// Logs a format that did not match its arguments; returns it unformatted.
std::string formatMismatch(const char* format);

inline const char* printfArg(const std::string& s) {
    return s.c_str();
}
inline const char* printfArg(const char* s) {
    return s ? s : "";
}
inline const char* printfArg(char* s) {
    return s ? s : "";
}
template <typename T>
inline T printfArg(T v) {
    return v;
}

std::string vfmtUnchecked(const char* format, ...);

}  // namespace textfmt

// Formats a text from a data file or the dictionary. The conversions of the text are checked
// against the arguments (count and type); on a mismatch the text is logged and returned as it stands.
template <typename... Args>
std::string fmtChecked(const char* format, const Args&... args) {
    if (!format) return std::string();
    if (!textfmt::formatMatches(format, {textfmt::argKindOf<Args>()...}))
        return textfmt::formatMismatch(format);
    return textfmt::vfmtUnchecked(format, textfmt::printfArg(args)...);
}

template <typename... Args>
std::string fmtChecked(const std::string& format, const Args&... args) {
    return fmtChecked(format.c_str(), args...);
}
