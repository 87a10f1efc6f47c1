// UTF-8 helpers.
#pragma once

#include <string>

namespace engine {
namespace StringUtils {

// Code points of well-formed UTF-8; false (and `out` cleared) for ill-formed text.
bool UTF8ToUTF32(const std::string& utf8, std::u32string& out);
std::string UTF32ToUTF8(const std::u32string& utf32);
// Number of characters; 0 for ill-formed text.
long getCharacterCountInUTF8String(const std::string& utf8);
// The first `count` characters (all when fewer); empty for ill-formed text.
std::string utf8Prefix(const std::string& utf8, long count);

}  // namespace StringUtils
}  // namespace engine
