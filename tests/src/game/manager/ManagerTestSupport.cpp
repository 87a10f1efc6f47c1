#include "ManagerTestSupport.h"

#include <cairo.h>

#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "host/ScriptedHost.h"

namespace gametest {

void resetManagers(int64_t clockNow, const std::string& extraSql) {
    // A fresh scripted host answers the device bridge (local pushes among others). The common reset
    // destroys every singleton, so the picture caches write back before their files go.
    host::ScriptedHost::reset();
    resetState(clockNow, extraSql);
    engine::TextureCache::getInstance()->removeAllTextures();
    auto* fu = engine::FileUtils::getInstance();
    for (const char* f : {"PictureDbNoFile", "PictureDbNoFile.tmp", "PictureDb", "screenshot.png"}) {
        if (fu->isFileExist(writableDir() + f)) fu->removeFile(writableDir() + f);
    }
    for (const char* d : {"pictures/", "screenshot/", "PictureDbNoFile.tmp"}) {
        if (fu->isDirectoryExist(writableDir() + d)) fu->removeDirectory(writableDir() + d);
    }
}

std::vector<unsigned char> pngBytes(int w, int h, unsigned char red) {
    // Made in memory, with no file: the loopback servers' threads call it while a test's reset
    // changes the file roots.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, red / 255.0, 10 / 255.0, 20 / 255.0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* out, const unsigned char* data, unsigned int length) {
            auto* to = static_cast<std::vector<unsigned char>*>(out);
            to->insert(to->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

}  // namespace gametest
