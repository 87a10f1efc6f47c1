/*
 * Caches pictures as one file per key, with a small SQLite index of their update times and time
 * stamps. Storing decodes the bytes, fills the texture cache, then writes the index row and the
 * file; reading goes from the texture cache to the file and renews the row. A key doubles as a
 * file name, so it must pass isPlainFileName before a path is built from it. init must run first:
 * it sets the folder, opens the index and copies the update times into a map.
 */
#include "game/manager/PictureDBFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

#include "base/util/SqliteFile.h"
#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using namespace engine;

namespace {

const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY,update_time INTEGER DEFAULT 0,time_stamp TIMESTAMP "
    "DEFAULT CURRENT_TIMESTAMP);";

// These values index kSql, so both lists must change together. Counting, loading and bulk removal
// prepare their own statements instead.
enum Statement { kReadTime, kStore, kDeleteOne, kStatementCount };

const char* const kSql[kStatementCount] = {
    "SELECT update_time FROM data WHERE key=?;",
    "REPLACE INTO data (key, update_time) VALUES (?,?);",
    "DELETE FROM data WHERE key=?;",
};

// The index holds at most 700 rows of a key (a texture key of a few tens of bytes) and two numbers.
constexpr size_t kMaxIndexFileBytes = 4u * 1024u * 1024u;

// Set by init with its trailing slash, so a picture's path is this string followed directly by the
// key.
std::string s_folder;

bool resetStatement(sqlite3_stmt* st) {
    return st && sqlite3_reset(st) == SQLITE_OK;
}

bool bindKey(sqlite3_stmt* st, int index, const std::string& key) {
    return sqlite3_bind_text(st, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// REPLACE rewrites the whole row and time_stamp is not listed, so each store also stamps the row
// with the current time. getItemTexture relies on this to renew a picture it has read.
bool store(sqlite3_stmt* st, const std::string& key, int updateTime) {
    bool ok = resetStatement(st) && bindKey(st, 1, key) && sqlite3_bind_int(st, 2, updateTime) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_DONE;
    // sqlite3_reset reports the error of a failed step; taking it here keeps it from failing the
    // reset that starts the next store.
    if (st) sqlite3_reset(st);
    return ok;
}

void removePictureFile(const std::string& key) {
    // removeItems passes keys read back from the index file, so the name is checked again before
    // it selects a file to delete.
    if (!PictureDBFile::isPlainFileName(key)) return;
    FileUtils* fu = FileUtils::getInstance();
    fu->removeFile(s_folder + key);
}

}  // namespace

bool PictureDBFile::isPlainFileName(const std::string& key) {
    // Two dots in a row are refused anywhere, so "a..b" fails like "..", while "a.png" passes.
    if (key.empty() || key == "." || key.find("..") != std::string::npos) return false;
    // The length 3 is needed because the set contains a null character, where a plain C string
    // would end.
    return key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool PictureDBFile::init() {
    FileUtils* fu = FileUtils::getInstance();
    const std::string writable = fu->getWritablePath();
    const std::string path = writable + "PictureDb";
    s_folder = writable + "pictures/";
    fu->createDirectory(s_folder);

    _file.open(path, kMaxIndexFileBytes, kCreate, kSql, kStatementCount);

    // At 700 rows this removes the 140 oldest and leaves 560. It needs s_folder to be set already,
    // and it runs before the map is filled so that dropped rows are not loaded.
    if (getItemCount() > 699) removeItems(20);

    sqlite3_stmt* all = nullptr;
    if (_file.db() && sqlite3_prepare_v2(_file.db(), "SELECT key, update_time FROM data;", -1, &all,
                                         nullptr) == SQLITE_OK) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(all, 0);
            const int size = sqlite3_column_bytes(all, 0);
            // SQLite allows NULL in a TEXT primary key; the pointer is then null and the size 0,
            // which gives an empty key.
            _updateTimes[std::string(key ? reinterpret_cast<const char*>(key) : "",
                                     static_cast<size_t>(size))] = sqlite3_column_int(all, 1);
        }
    }
    // sqlite3_finalize accepts null, so this line also serves when the prepare failed or there is
    // no database.
    sqlite3_finalize(all);
    return true;
}

PictureDBFile::~PictureDBFile() {
    if (!_file.close()) log("Error initializing DB");
}

bool PictureDBFile::setItem(const std::string& key, const unsigned char* data, int length, long updateTime) {
    if (!isPlainFileName(key) || !data || length <= 0) return false;
    // Only the picture is kept, not what follows it.
    std::string why;
    const size_t picture = pictureLength(data, static_cast<size_t>(length), &why);
    if (picture == 0) {
        log("PictureDBFile: refused %d bytes for %s: %s", length, key.c_str(), why.c_str());
        return false;
    }
    Image* image = new Image();
    if (!image->initWithImageData(data, picture)) {
        image->release();
        return false;
    }
    TextureCache* cache = TextureCache::getInstance();
    cache->removeTextureForKey(key);
    cache->addImage(image, key);
    image->release();

    bool ok = store(_file.statement(kStore), key, static_cast<int>(updateTime));
    if (!ok) log("Error in PictureDBFile.setItem()");
    // The map takes the time even if the index write failed; getItemTexture writes it to the index
    // again when it renews the row.
    _updateTimes[key] = static_cast<int>(updateTime);
    // A whole file or none: the write goes through a temporary file renamed over the target.
    const bool written = FileUtils::getInstance()->writeBytesToFile(data, picture, s_folder + key);
    return ok && written;
}

Texture2D* PictureDBFile::getItemTexture(const std::string& key) {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* texture = cache->getTextureForKey(key)) return texture;
    if (!isPlainFileName(key)) return nullptr;
    FileUtils* fu = FileUtils::getInstance();
    const std::string path = s_folder + key;
    if (!fu->isFileExist(path)) return nullptr;
    // No picture kept is longer than the largest one decoded: a longer file is damaged, moved aside.
    std::string bytes;
    if (!fu->readStoredFile(path, Image::kMaxPictureBytes, bytes, "PictureDBFile") || bytes.empty())
        return nullptr;
    Image* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        texture = cache->addImage(image, key);
        // Renewing replaces the whole row, so the known update time has to be written again with
        // it. A file whose key is not in the map gets a row with time 0.
        auto it = _updateTimes.find(key);
        if (!store(_file.statement(kStore), key, it == _updateTimes.end() ? 0 : it->second))
            log("Error in PictureDBFile.getItemTexture()");
    }
    image->release();
    return texture;
}

long PictureDBFile::getItemUpdateTime(const std::string& key) const {
    sqlite3_stmt* st = _file.statement(kReadTime);
    if (!resetStatement(st) || !bindKey(st, 1, key)) {
        log("Error in PictureDBFile.getItemUpdateTime()");
        return 0;
    }
    long time = 0;
    // Narrowed to 32 bits, matching the int that store binds.
    if (sqlite3_step(st) == SQLITE_ROW) time = static_cast<int32_t>(sqlite3_column_int64(st, 0));
    return time;
}

void PictureDBFile::removeItem(const std::string& key) {
    sqlite3_stmt* st = _file.statement(kDeleteOne);
    if (!resetStatement(st) || !bindKey(st, 1, key) || sqlite3_step(st) != SQLITE_DONE) {
        log("Error in PictureDBFile.removeItem()");
    }
    // Runs whether or not the row could be deleted.
    removePictureFile(key);
}

int PictureDBFile::getItemCount() const {
    if (!_file.db()) return 0;
    sqlite3_stmt* st = nullptr;
    int count = 0;
    if (sqlite3_prepare_v2(_file.db(), "SELECT COUNT(*) FROM data;", -1, &st, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        else if (rc != SQLITE_DONE && rc != SQLITE_OK)
            log("Error in PictureDBFile.getItemCount()");
    } else {
        log("Error in PictureDBFile.getItemCount()");
    }
    sqlite3_finalize(st);
    return count;
}

// Works in two passes over the same selection: the first deletes the picture files, the second
// their rows. Both must use the same order and limit, with no row written in between, or the files
// and rows removed would belong to different pictures.
void PictureDBFile::removeItems(int percent) {
    if (!_file.db()) return;
    // Rounded down, so at 20 percent fewer than 5 rows give 0 and nothing is removed.
    long long n = static_cast<long long>(getItemCount()) * percent / 100;
    // A negative LIMIT would delete every row.
    if (n < 0) n = 0;
    bool ok = true;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_file.db(), "SELECT key FROM data ORDER BY time_stamp LIMIT ?;", -1, &select,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_int64(select, 1, n) == SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(select, 0);
            const int size = sqlite3_column_bytes(select, 0);
            removePictureFile(
                std::string(key ? reinterpret_cast<const char*>(key) : "", static_cast<size_t>(size)));
        }
        // The loop stops at any code other than SQLITE_ROW; only SQLITE_DONE means the selection
        // was read to its end.
        ok = rc == SQLITE_DONE;
    } else {
        ok = false;
    }
    // Finalized before the delete, so no read of the table is still open when its rows go.
    sqlite3_finalize(select);
    sqlite3_stmt* del = nullptr;
    if (sqlite3_prepare_v2(
            _file.db(), "DELETE FROM data WHERE key IN (SELECT key FROM data ORDER BY time_stamp LIMIT ?);",
            -1, &del, nullptr) != SQLITE_OK ||
        sqlite3_bind_int64(del, 1, n) != SQLITE_OK || sqlite3_step(del) != SQLITE_DONE) {
        ok = false;
    }
    sqlite3_finalize(del);
    if (!ok) log("Error in PictureDBFile.removeItems()");
}
