#include "db/DB.h"

#include "engine/Log.h"

DB::DB() = default;

DB::~DB() {
    if (_stmt) sqlite3_finalize(_stmt);
    if (_db) sqlite3_close(_db);
}

bool DB::init(const std::string& path, bool) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ENGINE_ASSERT(false, "");
    }
    return true;
}

std::vector<int> DB::getDataNoList(const std::string& sql) {
    std::vector<int> list;
    if (_stmt) sqlite3_finalize(_stmt);
    _stmt = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &_stmt, nullptr) != SQLITE_OK) {
        ENGINE_ASSERT(false, "");
        return list;
    }
    while (sqlite3_step(_stmt) == SQLITE_ROW) list.push_back(sqlite3_column_int(_stmt, 0));
    return list;
}
