// Writing cairo image surfaces as PNG files, quickly: a play saves a full-screen shot a step, and
// cairo's own writer spends most of its time compressing harder than a shot needs.
#pragma once

#include <cairo.h>

#include <string>

namespace engine {

// Writes an ARGB32 or RGB24 surface as 8-bit RGBA (colours unpremultiplied as cairo's writer does)
// at a light compression; other formats go through cairo's writer. The file is written as
// FileUtils writes a new file (a temporary name renamed over it, never through a link). False when
// it cannot be written, leaving no partial file behind.
bool writePngFile(cairo_surface_t* surface, const std::string& path);

}  // namespace engine
