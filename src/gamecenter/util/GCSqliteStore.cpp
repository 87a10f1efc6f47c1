#include "gamecenter/util/GCSqliteStore.h"

#include "base/util/SqliteFile.h"
#include "engine/Log.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextRecords.h"

GCSqliteStore::~GCSqliteStore() {
    finalizeStmt();
    if (_db) sqlite3_close(_db);
}

sqlite3_stmt* GCSqliteStore::getStmt() {
    if (_stmt && sqlite3_reset(_stmt) != SQLITE_OK) ENGINE_ASSERT(false, "");
    return _stmt;
}

void GCSqliteStore::finalizeStmt() {
    if (!_stmt) return;
    if (sqlite3_finalize(_stmt) != SQLITE_OK) ENGINE_ASSERT(false, "");
    _stmt = nullptr;
}

bool GCSqliteStore::openWorkingCopy(const std::string& source, const std::string& workingCopy) {
    int unused = 0;
    GCCommonUtil::removeDirWithCopy(unused, workingCopy, source, workingCopy);
    return openInMemory(workingCopy, true);
}

bool GCSqliteStore::openInMemory(const std::string& path, bool create) {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        engine::log("OPEN : FAIL MEM DB");
        sqlite3_close(memory);
        return false;
    }
    sqlite3* file = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &file, flags, nullptr) != SQLITE_OK) {
        engine::log("OPEN : FAIL FILE DB (DATA MANAGER) , %s", sqlite3_errmsg(file));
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
