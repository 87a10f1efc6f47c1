// The picture caches as found on the device: "PictureDbNoFile" (pictures in the rows) or "PictureDb"
// (keys only, pictures in files of their own), read into memory at open, asked for the pictures and
// times of the keys the file holds, given a new picture, written back at close and opened again.
// Checks: a picture the cache took is there, with its update time, after the reopen (unless the
// reopen dropped the oldest rows); no key removes a file outside the pictures folder.
//
// Input: a database file. The low byte of its header's user version (byte 63) picks in bit 0 the
// cache: 0 the one with pictures in the rows, 1 the one with picture files.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "game/manager/PictureDB.h"
#include "game/manager/PictureDBFile.h"
#include "game/manager/PictureManager.h"

namespace {

// A 1 x 1 PNG.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                              0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                              0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
                              0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
                              0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00,
                              0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const char* const kNewKey = "fuzz-new";
const long kNewTime = 424242;

// The first keys of the file's table, read before the cache opens it (it may move the file aside).
std::vector<std::string> keysOf(const std::string& path) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key FROM data LIMIT 8", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            keys.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                              static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return keys;
}

template <class Cache>
void run(const std::vector<std::string>& keys, int dropAbove) {
    Cache* cache = Cache::getInstance();
    for (const std::string& key : keys) {
        (void)cache->getItemTexture(key);
        (void)cache->getItemUpdateTime(key);
    }
    if (!keys.empty()) cache->removeItem(keys.front());
    const bool stored = cache->setItem(kNewKey, kPng, sizeof kPng, kNewTime);
    const int count = cache->getItemCount();
    Cache::destroyInstance();

    auto* textures = engine::TextureCache::getInstance();
    textures->removeTextureForKey(kNewKey);
    cache = Cache::getInstance();
    if (stored && count <= dropAbove) {
        if (cache->getItemUpdateTime(kNewKey) != kNewTime) __builtin_trap();  // the picture was lost
        if (!cache->getItemTexture(kNewKey)) __builtin_trap();
    }
    Cache::destroyInstance();
    textures->removeTextureForKey(kNewKey);
    for (const std::string& key : keys) textures->removeTextureForKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string writable = fuzzsupport::setUp();
    const bool files = size >= 100 && (data[63] & 1) != 0;
    auto* fu = engine::FileUtils::getInstance();
    const std::string path = writable + (files ? "PictureDb" : "PictureDbNoFile");
    const std::string keep = writable + "keep.txt";
    fu->writeBytesToFile(data, size, path);
    fu->writeStringToFile("keep", keep);
    const std::vector<std::string> keys = keysOf(path);

    if (files)
        run<PictureDBFile>(keys, 699);
    else
        run<PictureDB>(keys, 999);
    if (!fu->isFileExist(keep)) __builtin_trap();  // a key reached outside the pictures folder

    PictureManager::destroyInstance();
    for (const char* name : {"PictureDb", "PictureDbNoFile"}) {
        for (const char* suffix : {"", ".corrupt", ".tmp", "-journal", ".corrupt-journal"})
            fu->removeFile(writable + name + suffix);
    }
    fu->removeDirectory(writable + "pictures/");
    fu->removeFile(keep);
    fuzzsupport::tidy();
    return 0;
}
