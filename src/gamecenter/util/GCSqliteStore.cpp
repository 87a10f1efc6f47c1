#include "gamecenter/util/GCSqliteStore.h"

#include "base/util/SqliteFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextRecords.h"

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
    if (sqlite3_finalize(_stmt) != SQLITE_OK) GAME_ASSERT(false, "the statement could not be finalised");
    _stmt = nullptr;
}

std::string GCSqliteStore::installWorkingCopy(const std::string& source, const std::string& workingCopy) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(workingCopy);
    const std::string found = files->fullPathForFilename(source);
    if (found.empty() || GCCommonUtil::copyFile(source.c_str(), workingCopy.c_str())) return workingCopy;
    // A writable folder that cannot take the copy (a plain file, read-only, full): the source is
    // read where it lies.
    engine::log("GCSqliteStore : the working copy %s cannot be written, %s is read in place",
                workingCopy.c_str(), found.c_str());
    return found;
}

bool GCSqliteStore::openWorkingCopy(const std::string& source, const std::string& workingCopy) {
    const std::string path = installWorkingCopy(source, workingCopy);
    if (path == workingCopy) return openInMemory(workingCopy, true);
    return readIntoMemory(path);
}

bool GCSqliteStore::openWholeCopy(const std::string& source, const std::string& workingCopy) {
    const std::string path = installWorkingCopy(source, workingCopy);
    sqlite3* memory = nullptr;
    sqlite3* file = nullptr;
    bool whole = sqlite3_open(":memory:", &memory) == SQLITE_OK &&
                 sqliteOpenFile(path, SQLITE_OPEN_READONLY, &file) == SQLITE_OK;
    if (whole) {
        // An empty file opens as an empty database (and copies as one page): a copy cut before its
        // first page is not whole.
        sqlite3_stmt* pages = nullptr;
        whole = sqlite3_prepare_v2(file, "PRAGMA page_count;", -1, &pages, nullptr) == SQLITE_OK &&
                sqlite3_step(pages) == SQLITE_ROW && sqlite3_column_int(pages, 0) > 0;
        sqlite3_finalize(pages);
    }
    whole = whole && sqliteCopyDatabase(memory, file) && sqliteQuickCheck(memory);
    sqlite3_close(file);
    if (!whole) {
        sqlite3_close(memory);
        return false;
    }
    engine::log("DB OPEN COMPLETE");
    _db = memory;
    return true;
}

bool GCSqliteStore::openInMemory(const std::string& path, bool create) {
    const bool absent = engine::FileUtils::getInstance()->entryAt(path) == engine::FileUtils::Entry::Missing;
    return readIntoMemory(create && absent ? std::string() : path);
}

bool GCSqliteStore::readIntoMemory(const std::string& path) {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        engine::log("OPEN : FAIL MEM DB");
        sqlite3_close(memory);
        return false;
    }
    if (path.empty()) {
        engine::log("DB OPEN COMPLETE");
        _db = memory;
        return true;
    }
    // Only read: the file is never written, and nothing is made beside it.
    sqlite3* file = nullptr;
    if (sqliteOpenFile(path, SQLITE_OPEN_READONLY, &file) != SQLITE_OK) {
        engine::log("OPEN : FAIL FILE DB (DATA MANAGER) , %s", file ? sqlite3_errmsg(file) : "refused");
        sqlite3_close(file);
        sqlite3_close(memory);
        return false;
    }
    sqliteCopyDatabase(memory, file);
    if (sqlite3_errcode(memory) == SQLITE_OK) {
        engine::log("DB OPEN COMPLETE");
        _db = memory;
    } else {
        engine::log("DB ERROR : %s", sqlite3_errmsg(memory));
        sqlite3_close(memory);
    }
    sqlite3_close(file);
    return true;
}

std::string GCSqliteStore::textOf(const std::map<unsigned, GCTextData*>& rows, int no) {
    const GCTextData* row = find(rows, no);
    return row ? row->text : std::string();
}
