/*
 * Opens a database file by copying it to a working path and reading that into memory, so queries
 * run on the in-memory connection and not on the file. A store opened from a download remembers
 * its packaged counterpart; when a query finds the download damaged, the connection is replaced
 * and the fallback counter tells the query loop to run again. The file's size is kept with the
 * connection because the bound on values read depends on it.
 */
#include "gamecenter/util/GCSqliteStore.h"

#include "base/util/SqliteFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextRecords.h"

// The statement goes first: sqlite3_close refuses to close a connection that still has one.
GCSqliteStore::~GCSqliteStore() {
    finalizeStmt();
    if (_db) sqlite3_close(_db);
}

sqlite3_stmt* GCSqliteStore::getStmt() {
    if (_stmt && sqlite3_reset(_stmt) != SQLITE_OK) GAME_ASSERT(false, "the statement could not be reset");
    return _stmt;
}

void GCSqliteStore::finalizeStmt() {
    if (!_stmt) return;
    // SQLite destroys the statement even when it returns an error here, so the pointer must not be
    // used again.
    if (sqlite3_finalize(_stmt) != SQLITE_OK) GAME_ASSERT(false, "the statement could not be finalised");
    _stmt = nullptr;
}

std::string GCSqliteStore::installWorkingCopy(const std::string& source, const std::string& workingCopy) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // With the old file gone, a missing source whose empty copy cannot be written still opens as
    // an empty database in openWorkingCopy, not with rows from an earlier run.
    files->removeFile(workingCopy);
    const std::string found = files->fullPathForFilename(source);
    if (found.empty()) {
        // No source: the working copy is made empty, and opens as an empty database.
        sqlite3* empty = sqliteOpenMemory(SqliteOrigin::Outside);
        if (!empty || !sqliteWriteBack(empty, workingCopy))
            engine::log("GCSqliteStore : the empty working copy %s cannot be written", workingCopy.c_str());
        // Closing a null connection does nothing, so this also holds when the in-memory database
        // could not be opened.
        sqlite3_close(empty);
        return workingCopy;
    }
    if (GCCommonUtil::copyFile(source.c_str(), workingCopy.c_str())) return workingCopy;
    // A writable folder that cannot take the copy (a plain file, read-only, full): the source is
    // read where it lies.
    engine::log("GCSqliteStore : the working copy %s cannot be written, %s is read in place",
                workingCopy.c_str(), found.c_str());
    return found;
}

bool GCSqliteStore::openWorkingCopy(const std::string& source, const std::string& workingCopy) {
    const std::string path = installWorkingCopy(source, workingCopy);
    // Only the working copy may be absent and count as empty. A different path is the source read
    // in place, which was found to exist.
    if (path == workingCopy) return openInMemory(workingCopy, true);
    return readIntoMemory(path);
}

bool GCSqliteStore::openWholeCopy(const std::string& source, const std::string& workingCopy,
                                  bool* pastWorkBound) {
    const std::string path = installWorkingCopy(source, workingCopy);
    sqlite3* memory = nullptr;
    const SqliteReadResult read =
        sqliteReadFile(path, kMaxStoreBytes, SqliteOrigin::Outside, SqliteCheck::Quick, &memory);
    bool whole = static_cast<bool>(read);
    if (pastWorkBound) *pastWorkBound = read.pastWorkBound;
    if (read.status == SqliteRead::Damaged)
        engine::log("GCSqliteStore : %s is damaged (%s): not taken", path.c_str(), read.why.c_str());
    if (whole) {
        // An empty file is an empty database: a copy cut before its first page is not whole.
        sqlite3_stmt* pages = nullptr;
        whole = sqlite3_prepare_v2(memory, "PRAGMA page_count;", -1, &pages, nullptr) == SQLITE_OK &&
                sqlite3_step(pages) == SQLITE_ROW && sqlite3_column_int(pages, 0) > 0;
        sqlite3_finalize(pages);
    }
    if (!whole) {
        sqlite3_close(memory);
        return false;
    }
    engine::log("DB OPEN COMPLETE");
    // The members are set only after every check has passed, so a refused file leaves the store
    // free for openWorkingCopy.
    _db = memory;
    _bytes = read.bytes;
    _kept.restart(read.bytes);
    return true;
}

bool GCSqliteStore::openInMemory(const std::string& path, bool create) {
    // Only a missing entry counts as absent. Anything else at the path goes to the reader, so an
    // unreadable file is reported and not taken for an empty database.
    const bool absent = engine::FileUtils::getInstance()->entryAt(path) == engine::FileUtils::Entry::Missing;
    return readIntoMemory(create && absent ? std::string() : path);
}

bool GCSqliteStore::readIntoMemory(const std::string& path) {
    if (path.empty()) {
        sqlite3* memory = sqliteOpenMemory(SqliteOrigin::Outside);
        if (!memory) {
            engine::log("OPEN : FAIL MEM DB");
            return false;
        }
        engine::log("DB OPEN COMPLETE");
        _db = memory;
        _bytes = 0;
        return true;
    }
    // Only read: the file is never written, and nothing is made beside it.
    sqlite3* memory = nullptr;
    const SqliteReadResult read =
        sqliteReadFile(path, kMaxStoreBytes, SqliteOrigin::Outside, SqliteCheck::Quick, &memory);
    if (read.status == SqliteRead::Missing || read.status == SqliteRead::CannotRead) {
        engine::log("OPEN : FAIL FILE DB (DATA MANAGER) , %s", read.why.c_str());
        return false;
    }
    if (read) {
        engine::log("DB OPEN COMPLETE");
        _db = memory;
        _bytes = read.bytes;
        _kept.restart(read.bytes);
    } else {
        engine::log("DB ERROR : %s", read.why.c_str());
    }
    // Also true for a damaged file, with no new connection set: success here does not prove that
    // there is a database, which is why takeAsDamaged tests _db as well.
    return true;
}

bool GCSqliteStore::openDownloaded(const std::string& downloaded, const std::string& packaged,
                                   const std::string& workingCopy, const char* store) {
    bool pastWorkBound = false;
    if (openWholeCopy(downloaded, workingCopy, &pastWorkBound)) {
        // Recorded only when the download itself is in use; an empty _downloaded means there is
        // nothing to fall back from. The store name is kept as a bare pointer, so its text must
        // outlive this object.
        _store = store;
        _downloaded = downloaded;
        _packaged = packaged;
        _workingCopy = workingCopy;
        return true;
    }
    engine::log("%s : downloaded file unreadable, packaged copy used , %s", store, downloaded.c_str());
    // A download refused for another reason stays where it is and can be tried again at the next
    // opening.
    if (pastWorkBound) setAside(downloaded, store);
    return openWorkingCopy(packaged, workingCopy);
}

void GCSqliteStore::setAside(const std::string& downloaded, const char* store) {
    const std::string aside = engine::FileUtils::getInstance()->moveAsideDamaged(downloaded);
    if (!aside.empty())
        engine::log("%s : the damaged download %s is moved to %s", store, downloaded.c_str(), aside.c_str());
}

void GCSqliteStore::notPrepared(const char* sql) {
    if (!_db || _downloaded.empty()) return;
    // Copied at once, because SQLite owns the message and takeAsDamaged closes the connection it
    // belongs to.
    const std::string why = sqlite3_errmsg(_db);
    // If the packaged copy refuses the statement too, the query is at fault and not the download,
    // so the database stays open.
    if (sqliteFileTakes(_packaged, sql)) takeAsDamaged(sql, "does not prepare: " + why);
}

// Callers finalise their statement first, or the close would fail. Without a download the store
// ends up with no connection, and later queries return false.
void GCSqliteStore::takeAsDamaged(const char* sql, const std::string& fault) {
    engine::log("DB ERROR : %s %s; the database is taken as damaged", sql, fault.c_str());
    sqlite3_close(_db);
    _db = nullptr;
    if (_downloaded.empty()) return;
    engine::log("%s : packaged copy used , %s", _store, _packaged.c_str());
    setAside(_downloaded, _store);
    // Cleared after its last use, so the store falls back once at most: a later fault in the
    // packaged copy drops the database and cannot start another round.
    _downloaded.clear();
    // Counted only when a connection really came up, since the count is what makes the failed
    // query run again.
    if (openWorkingCopy(_packaged, _workingCopy) && _db) ++_fallbacks;
}

// A missing row and a row with empty text look the same to the caller. The number is looked up as
// unsigned, as loadRows stores it, so -1 matches key 4294967295.
std::string GCSqliteStore::textOf(const std::map<unsigned, GCTextData*>& rows, int no) {
    const GCTextData* row = find(rows, no);
    return row ? row->text : std::string();
}
