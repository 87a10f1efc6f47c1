// The picture cache: downloaded profile pictures by texture key, with their update times, in the
// SQLite file "PictureDbNoFile" of the writable folder. The file is read whole into an in-memory
// database when the cache opens and written back (through a temporary file renamed into place) when
// the cache is destroyed; at open the oldest fifth is dropped once 1000 rows are reached.
#pragma once

#include <string>

#include "base/util/SqliteFile.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace engine {
class Texture2D;
}

class PictureDB : public engine::Ref, public engine::Singleton<PictureDB> {
    friend class engine::Singleton<PictureDB>;

public:
    // Writes the cache back (destroyInstance releases it).
    ~PictureDB() override;

    virtual bool init();

    // False when the bytes are not a picture or the database did not take them (the picture is then
    // in the texture cache only).
    bool setItem(const std::string& key, const unsigned char* data, int length, long updateTime);
    // The texture cache first; a picture read from the database renews its row's time stamp.
    engine::Texture2D* getItemTexture(const std::string& key);
    // 0 when the key has no row.
    long getItemUpdateTime(const std::string& key) const;
    void removeItem(const std::string& key);
    int getItemCount() const;
    // Deletes count x percent / 100 rows, oldest time stamp first.
    void removeItems(int percent);

private:
    PictureDB() = default;
    // The cache file, read into memory at open and written back at destruction.
    SqliteMemoryFile _file;
};
