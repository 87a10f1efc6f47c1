// Rows of the packaged data file of the build's resource tree, read directly with sqlite3 (every
// column as text, NULL as ""); none when the file or the query fails.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace testsupport {

using DataRow = std::vector<std::string>;

inline std::vector<DataRow> packagedDataRows(const std::string& sql) {
    std::vector<DataRow> rows;
    sqlite3* db = nullptr;
    const std::string path = std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/data_db/data_db.sqlite";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        DataRow row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

}  // namespace testsupport
