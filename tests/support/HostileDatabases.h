// Hostile shapes of a database file, planted by the tests of its readers: a file stretched by a
// sparse hole past what it holds, and a schema holding a view, a trigger or a virtual table where
// the reader reads a table.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hostile {

// The database at `path` stretched by a sparse hole to `bytes`, its header's page count made stale
// (the version-valid-for number no longer the change counter), so that a reader counts the pages
// from the file's length. False when the file cannot be written.
inline bool stretchBySparseHole(const std::filesystem::path& path, uint64_t bytes) {
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        if (!f.is_open()) return false;
        f.seekp(92);
        f.write("\xff\xff\xff\xff", 4);
        if (!f) return false;
    }
    std::error_code ec;
    std::filesystem::resize_file(path, bytes, ec);
    return !ec;
}

// What a database holds in place of each of its tables.
enum class Schema {
    EndlessView,   // a view of the table's rows over an endless recursive query
    Trigger,       // the table, with a trigger on it
    VirtualTable,  // a virtual table (full-text) holding the table's rows
};
struct SchemaCase {
    Schema schema;
    const char* what;
};
inline const SchemaCase kSchemas[] = {
    {Schema::EndlessView, "each table a view over an endless recursive query"},
    {Schema::Trigger, "a trigger on each table"},
    {Schema::VirtualTable, "each table a virtual table"},
};

// Gives each table of the database at `path` the shape, with the table's columns and rows; false
// when the file cannot be changed so.
inline bool replaceTables(const std::filesystem::path& path, Schema schema) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const auto column = [](sqlite3_stmt* st) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    };
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table';", -1, &st, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) tables.push_back(column(st));
    sqlite3_finalize(st);
    std::string sql;
    for (const std::string& t : tables) {
        std::string columns;
        if (sqlite3_prepare_v2(db, ("SELECT name FROM pragma_table_info('" + t + "');").c_str(), -1, &st,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) columns += (columns.empty() ? "" : ", ") + column(st);
        sqlite3_finalize(st);
        const std::string rows = t + "_rows";
        switch (schema) {
            case Schema::EndlessView:
                sql += "ALTER TABLE " + t + " RENAME TO " + rows + "; CREATE VIEW " + t +
                       " AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT " + rows +
                       ".* FROM r, " + rows + ";";
                break;
            case Schema::Trigger:
                sql += "CREATE TRIGGER " + t + "_grows AFTER UPDATE ON " + t + " BEGIN SELECT 1; END;";
                break;
            case Schema::VirtualTable:
                sql += "ALTER TABLE " + t + " RENAME TO " + rows + "; CREATE VIRTUAL TABLE " + t +
                       " USING fts4(" + columns + "); INSERT INTO " + t + " SELECT * FROM " + rows +
                       "; DROP TABLE " + rows + ";";
                break;
        }
    }
    const bool ok = !tables.empty() && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

}  // namespace hostile
