#include "ManagerTestSupport.h"

#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "host/ScriptedHost.h"
#include "support/HostilePng.h"
#include "support/PngChunks.h"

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
    // changes the file roots. RGBA, 8 bits a channel, as the game writes its pictures.
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';
        for (int x = 0; x < w; ++x)
            raw += std::string{static_cast<char>(red), 10, 20, static_cast<char>(255)};
    }
    const std::string png = hostilepng::signature() +
                            hostilepng::ihdr(static_cast<uint32_t>(w), static_cast<uint32_t>(h)) +
                            hostilepng::idat(hostilepng::zlibOf(raw)) + hostilepng::iend();
    return std::vector<unsigned char>(png.begin(), png.end());
}

std::vector<unsigned char> largePngBytes(uint32_t width, size_t decodedBytes, unsigned char red) {
    namespace png = testsupport::pngchunks;
    const uint32_t height = static_cast<uint32_t>(decodedBytes / 4 / width);
    const png::Bytes head = {0, red, 0, 0, 255};
    return png::rgba(width, height, png::zlibOf(head, size_t(height) * (1 + width * 4) - head.size()));
}

}  // namespace gametest
