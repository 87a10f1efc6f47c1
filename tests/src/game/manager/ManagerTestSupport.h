// Set-up shared by the tests of the buddy, award, picture, filter, sort, offer, push and ad
// managers: the common reset plus these managers' singletons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../GameTestSupport.h"

namespace gametest {

// A fresh scripted host, the common reset (which forgets every singleton; the picture caches write
// back as they go), then this group's files removed from the writable folder.
void resetManagers(int64_t clockNow = 1700000000, const std::string& extraSql = std::string());

// A PNG of w x h pixels of one colour, as bytes.
std::vector<unsigned char> pngBytes(int w, int h, unsigned char red);

// A PNG `width` wide taking `decodedBytes` when decoded, its first pixel (red, 0, 0) and the rest
// clear: a few KB.
std::vector<unsigned char> largePngBytes(uint32_t width, size_t decodedBytes, unsigned char red);

}  // namespace gametest
