// The picture cache: downloaded profile pictures by texture key, with their update times, in the
// SQLite file "PictureDbNoFile" of the writable folder. The file is read whole into an in-memory
// database when the cache opens and written back (through a temporary file renamed into place) when
// the cache is destroyed; at open the oldest fifth is dropped once 1000 rows are reached, and at
// open and at each picture kept the oldest go while the pictures' bytes pass the cache's ceiling.
#pragma once

#include <string>

#include "base/util/SqliteFile.h"
#include "engine/2d/Image.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace engine {
class Texture2D;
}

class PictureDB : public engine::Ref, public engine::Singleton<PictureDB> {
    friend class engine::Singleton<PictureDB>;

public:
    // The pictures' bytes the cache keeps at most: the largest picture the decoder takes
    // (Image::kMaxPictureBytes) with room beside it for hundreds of profile pictures of the usual
    // tens of KB. Past it the oldest go first, and are fetched again when shown.
    static constexpr long long kMaxCacheBytes = 96ll * 1024 * 1024;
    // The most its file holds, and its database in memory: the pictures within the ceiling and one
    // more stored before the oldest go, with a sixty-fourth for the pages' own room (the keys, the
    // b-tree and pointer-map pages: under 1% at SQLite's 4 KiB pages). The free pages the oldest
    // leave are given back before the file is written, so a file of a cache at its ceiling is about
    // the ceiling. A file past this is damaged.
    static constexpr size_t kMaxFileBytes =
        (size_t(kMaxCacheBytes) + engine::Image::kMaxPictureBytes) / 64 * 65;

    // Writes the cache back (destroyInstance releases it).
    ~PictureDB() override;

    virtual bool init();

    // False when the bytes are not a picture or the database did not take them (the picture is then
    // in the texture cache only).
    bool setItem(const std::string& key, const unsigned char* data, int length, long updateTime);
    // The texture cache first, else decoded from its row (also once its texture went past the
    // textures' budget, PictureManager::kTextureBudgetBytes); a picture read from the database
    // renews its row's time stamp.
    engine::Texture2D* getItemTexture(const std::string& key);
    // 0 when the key has no row.
    long getItemUpdateTime(const std::string& key) const;
    void removeItem(const std::string& key);
    int getItemCount() const;
    // Deletes count x percent / 100 rows, oldest time stamp first.
    void removeItems(int percent);

private:
    PictureDB() = default;
    // Drops the oldest pictures, as removeItems takes them, until the rest fit the cache's ceiling.
    void keepWithinCeiling();
    // The cache file, read into memory at open and written back at destruction.
    SqliteMemoryFile _file;
};
