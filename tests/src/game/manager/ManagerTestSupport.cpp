#include "ManagerTestSupport.h"

#include "engine/2d/Image.h"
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
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 1] = 10;
        rgba[i + 2] = 20;
        rgba[i + 3] = 255;
    }
    engine::Image* image = new engine::Image();
    image->initWithRawData(rgba.data(), w, h);
    const std::string path = writableDir() + "test_picture.png";
    image->saveToFile(path);
    image->release();
    engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    engine::FileUtils::getInstance()->removeFile(path);
    return std::vector<unsigned char>(data.begin(), data.end());
}

}  // namespace gametest
