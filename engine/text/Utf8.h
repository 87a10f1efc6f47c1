// UTF-8 helpers. Every one reads text through the same decoder: an ill-formed sequence (a stray
// byte, a cut or overlong form, a surrogate, a value past U+10FFFF) is one U+FFFD character, taking
// its longest start of a well-formed character or else one byte, so counts, cuts and layouts agree
// and what they give back is always well-formed.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
namespace StringUtils {

constexpr char32_t kReplacementCharacter = 0xfffd;

// The character starting at byte `pos` (below the size) and `pos` moved past it; U+FFFD for an
// ill-formed sequence, with `wellFormed` (when given) set to false.
char32_t nextCodePoint(const std::string& utf8, size_t& pos, bool* wellFormed = nullptr);
// Code points of the text, ill-formed sequences as U+FFFD; true when the text was well-formed.
bool UTF8ToUTF32(const std::string& utf8, std::u32string& out);
// Surrogates and values past U+10FFFF are written as U+FFFD.
std::string UTF32ToUTF8(const std::u32string& utf32);
// The text itself when well-formed, else with each ill-formed sequence replaced by U+FFFD.
std::string validUTF8(const std::string& utf8);
// Number of characters.
long getCharacterCountInUTF8String(const std::string& utf8);
// The first `count` characters (all when fewer), well-formed.
std::string utf8Prefix(const std::string& utf8, long count);
// The text for a terminal: well-formed, with every control character (C0, DEL and C1, which a
// terminal takes as commands) written as JSON writes it ("\n", "\t", "\u001b").
std::string escapeControls(const std::string& utf8);

}  // namespace StringUtils
}  // namespace engine
