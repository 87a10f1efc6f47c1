/*
 * Caches pictures as blobs in a SQLite table held in memory, with decoded copies in the texture
 * cache. Storing decodes the bytes, fills the texture cache, writes the row and then trims the
 * oldest rows; reading tries the texture cache first and the row second. The prepared statements
 * are reused from call to call, so each use starts with a reset. init must run first, because it
 * opens the database the other methods work on.
 */
#include "game/manager/PictureDB.h"

#include <sqlite3.h>

#include <cstdio>

#include "base/util/SqliteFile.h"
#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/PictureManager.h"

using namespace engine;

namespace {

const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER "
    "DEFAULT 0,time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP);";

// These values index kSql, so both lists must keep the same order; kStatementCount stays last
// because it is the array's size.
enum Statement {
    kRead,
    kReadTime,
    kStore,
    kTouch,
    kDeleteOne,
    kDeleteOldest,
    kCount,
    kDeletePastCeiling,
    kStatementCount
};

// REPLACE does not list time_stamp, so a stored row gets the current time. The last statement adds
// up bytes from the newest row down: with a ceiling of 96 and pictures of 50, 40 and 30, the
// totals are 50, 90 and 120, so only the third goes. Ordering by rowid as well separates rows
// stamped in the same second, which would otherwise share one total.
const char* const kSql[kStatementCount] = {
    "SELECT image FROM data WHERE key=?;",
    "SELECT update_time FROM data WHERE key=?;",
    "REPLACE INTO data (key, image, update_time) VALUES (?,?,?);",
    "UPDATE data SET time_stamp=datetime('now') WHERE key=?;",
    "DELETE FROM data WHERE key=?;",
    "DELETE FROM data WHERE key IN (SELECT key FROM data ORDER BY time_stamp LIMIT ?);",
    "SELECT COUNT(*) FROM data;",
    // The newest first, as many as fit the ceiling; the rest go.
    "DELETE FROM data WHERE key IN (SELECT key FROM (SELECT key, SUM(length(image)) OVER (ORDER BY "
    "time_stamp DESC, rowid DESC) AS kept FROM data) WHERE kept > ?);",
};

// Reset before each use; false when there is no statement or the reset fails.
bool resetStatement(sqlite3_stmt* st) {
    return st && sqlite3_reset(st) == SQLITE_OK;
}

// The length is passed explicitly, and SQLITE_TRANSIENT makes SQLite copy the text, so the key
// need not outlive the call.
bool bindKey(sqlite3_stmt* st, int index, const std::string& key) {
    return sqlite3_bind_text(st, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// The manager first: it sets the textures' budget the picture is added within.
Texture2D* addTexture(const std::string& key, Image* image) {
    PictureManager* manager = PictureManager::getInstance();
    TextureCache* cache = TextureCache::getInstance();
    cache->removeTextureForKey(key);
    Texture2D* texture = cache->addImage(image, key);
    if (texture) manager->addTextureKey(key);
    return texture;
}

}  // namespace

bool PictureDB::init() {
    FileUtils* fu = FileUtils::getInstance();
    const std::string writable = fu->getWritablePath();
    // The file-per-image cache's storage is not used any more.
    fu->removeDirectory(writable + "pictures/");
    // PictureDBFile::init uses this same file and the folder above, so opening this cache deletes
    // whatever that one has stored.
    fu->removeFile(writable + "PictureDb");

    const std::string path = writable + "PictureDbNoFile";

    _file.open(path, kMaxFileBytes, kCreate, kSql, kStatementCount);

    // At exactly 1000 rows, 20 percent removes 200 and leaves 800. The limit by bytes is applied
    // afterwards to what remains.
    if (getItemCount() > 999) removeItems(20);
    keepWithinCeiling();
    return true;
}

void PictureDB::keepWithinCeiling() {
    sqlite3_stmt* st = _file.statement(kDeletePastCeiling);
    if (!resetStatement(st) || sqlite3_bind_int64(st, 1, kMaxCacheBytes) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_DONE) {
        log("Error in PictureDB.keepWithinCeiling()");
    }
}

PictureDB::~PictureDB() {
    if (!_file.close()) log("Error initializing DB");
}

bool PictureDB::setItem(const std::string& key, const unsigned char* data, int length, long updateTime) {
    if (!data || length <= 0) return false;
    // Only the picture is kept, not what follows it.
    std::string why;
    const size_t picture = pictureLength(data, static_cast<size_t>(length), &why);
    if (picture == 0) {
        log("PictureDB: refused %d bytes for %s: %s", length, key.c_str(), why.c_str());
        return false;
    }
    Image* image = new Image();
    // Decoding comes before any cache is touched, so bytes that do not decode leave an earlier
    // picture under this key in place.
    if (!image->initWithImageData(data, picture)) {
        image->release();
        return false;
    }
    addTexture(key, image);

    bool stored = false;
    sqlite3_stmt* st = _file.statement(kStore);
    if (resetStatement(st) && bindKey(st, 1, key) &&
        // Not copied: the bytes outlive the step, and the bindings go with it.
        sqlite3_bind_blob(st, 2, data, static_cast<int>(picture), SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_bind_int(st, 3, static_cast<int>(updateTime)) == SQLITE_OK) {
        stored = sqlite3_step(st) == SQLITE_DONE;
    }
    if (st) sqlite3_clear_bindings(st);
    if (!stored) log("Error in PictureDB.setItem()");
    if (stored) {
        // Trimming can delete any row, the new one included, so success is reported only after the
        // key has been found again.
        keepWithinCeiling();
        sqlite3_stmt* kept = _file.statement(kReadTime);
        stored = resetStatement(kept) && bindKey(kept, 1, key) && sqlite3_step(kept) == SQLITE_ROW;
        // A statement left standing on a row keeps its read open; the reset ends it.
        if (kept) sqlite3_reset(kept);
        if (!stored) log("Error in PictureDB.setItem()");
    }
    image->release();
    return stored;
}

Texture2D* PictureDB::getItemTexture(const std::string& key) {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* texture = cache->getTextureForKey(key)) return texture;

    Texture2D* texture = nullptr;
    sqlite3_stmt* st = _file.statement(kRead);
    if (!resetStatement(st) || !bindKey(st, 1, key)) {
        log("Error in PictureDB.getItemTexture()");
        return nullptr;
    }
    if (sqlite3_step(st) == SQLITE_ROW) {
        // The blob belongs to SQLite and stays valid only until the statement moves on or is
        // reset, so decoding finishes before the reset at the end.
        const void* blob = sqlite3_column_blob(st, 0);
        const int size = sqlite3_column_bytes(st, 0);
        if (blob && size > 0) {
            Image* image = new Image();
            if (image->initWithImageData(static_cast<const unsigned char*>(blob),
                                         static_cast<size_t>(size))) {
                texture = addTexture(key, image);
            }
            image->release();
        }
        // Renewing the stamp makes deletion by age spare pictures recently read from the database.
        // A hit in the texture cache returns earlier and renews nothing.
        sqlite3_stmt* touch = _file.statement(kTouch);
        if (!resetStatement(touch) || !bindKey(touch, 1, key) || sqlite3_step(touch) != SQLITE_DONE) {
            log("Error in PictureDB.getItemTexture()");
        }
    }
    sqlite3_reset(st);
    return texture;
}

long PictureDB::getItemUpdateTime(const std::string& key) const {
    sqlite3_stmt* st = _file.statement(kReadTime);
    if (!resetStatement(st) || !bindKey(st, 1, key)) {
        log("Error in PictureDB.getItemUpdateTime()");
        return 0;
    }
    long time = 0;
    // Narrowed to 32 bits, matching the int that setItem binds.
    if (sqlite3_step(st) == SQLITE_ROW) time = static_cast<int32_t>(sqlite3_column_int64(st, 0));
    return time;
}

void PictureDB::removeItem(const std::string& key) {
    sqlite3_stmt* st = _file.statement(kDeleteOne);
    if (!resetStatement(st) || !bindKey(st, 1, key) || sqlite3_step(st) != SQLITE_DONE) {
        log("Error in PictureDB.removeItem()");
    }
}

int PictureDB::getItemCount() const {
    sqlite3_stmt* st = _file.statement(kCount);
    if (!resetStatement(st)) return 0;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) return sqlite3_column_int(st, 0);
    if (rc != SQLITE_DONE) log("Error in PictureDB.getItemCount()");
    return 0;
}

void PictureDB::removeItems(int percent) {
    // The product is formed in 64 bits so that a large count cannot overflow. The division rounds
    // down: at 20 percent, 7 rows give 1 and 4 rows give 0.
    long long n = static_cast<long long>(getItemCount()) * percent / 100;
    // A negative LIMIT would delete every row.
    if (n < 0) n = 0;
    sqlite3_stmt* st = _file.statement(kDeleteOldest);
    if (!resetStatement(st) || sqlite3_bind_int64(st, 1, n) != SQLITE_OK || sqlite3_step(st) != SQLITE_DONE) {
        log("Error in PictureDB.removeItems()");
    }
}
