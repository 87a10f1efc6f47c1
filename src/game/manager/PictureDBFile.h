// A picture cache that keeps each picture in a file of its own under "pictures/" (named by its key)
// and only the keys, update times and time stamps in the SQLite file "PictureDb". Keys must be
// plain file names: a key that is empty, ".", or holds "/", "\" or ".." is refused.
#pragma once

#include <map>
#include <string>

#include "base/util/SqliteFile.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace engine {
class Texture2D;
}

class PictureDBFile : public engine::Ref, public engine::Singleton<PictureDBFile> {
    friend class engine::Singleton<PictureDBFile>;

public:
    ~PictureDBFile() override;

    virtual bool init();

    // False for a refused key, bytes that are not a picture, or a failed database or file write.
    bool setItem(const std::string& key, const unsigned char* data, int length, long updateTime);
    engine::Texture2D* getItemTexture(const std::string& key);
    long getItemUpdateTime(const std::string& key) const;
    void removeItem(const std::string& key);
    int getItemCount() const;
    void removeItems(int percent);

    static bool isPlainFileName(const std::string& key);

private:
    PictureDBFile() = default;
    // The key file, read into memory at open and written back at destruction.
    SqliteMemoryFile _file;
    std::map<std::string, int> _updateTimes;
};
