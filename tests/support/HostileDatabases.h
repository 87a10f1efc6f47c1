// Hostile shapes of a database file, planted by the tests of its readers: a file stretched by a
// sparse hole past what it holds; a schema holding a view, a trigger or a virtual table where the
// reader reads a table; a table or index whose schema computes a costly call on each row; a table of
// rows that cost each read many steps for the few bytes they hold; rows that hold only their key
// under long defaults.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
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
// The reason a reader gives for each of them.
inline const char* const kNotATable = "where only tables are read";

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

// A call that costs SQLite about 0.15 s each time it runs (a search of a 200,000-byte text for a
// longer one it does not hold), and seconds with the figures made 999000 and 499000. It depends on
// the row's `column`, so it runs for each row rather than once for a statement; a default, which
// may name no column, is the call alone.
inline std::string costlyCall(const std::string& column) {
    const std::string more = column.empty() ? "" : " + (length(" + column + ") IS NULL)";
    return "instr(printf('%.*c', 200000" + more + ", 'a'), printf('%.*c', 100000, 'a') || 'b')";
}

// A table whose schema computes the costly call on each of its rows, or an index of it that does.
enum class Costly {
    GeneratedColumn,        // a virtual generated column
    StoredGeneratedColumn,  // a stored generated column
    Check,                  // a CHECK constraint, which holds: a check evaluates it on every row
    ExpressionDefault,      // a column whose default is the call
    ExpressionIndex,        // an index on the call
    PartialIndex,           // an index of the rows where the call holds
};
struct CostlyCase {
    Costly shape;
    const char* what;
    const char* reason;  // the reason the reader gives, loosely
};
inline const CostlyCase kCostly[] = {
    {Costly::GeneratedColumn, "a generated column of a costly call",
     "the generated column .* where only stored"},
    {Costly::StoredGeneratedColumn, "a stored generated column of a costly call",
     "the generated column .* where only stored"},
    {Costly::Check, "a CHECK constraint of a costly call", "a CHECK constraint on .* where only stored"},
    {Costly::ExpressionDefault, "a default of a costly call", "the default of .*, an expression"},
    {Costly::ExpressionIndex, "an index on a costly call", "the index .* on an expression"},
    {Costly::PartialIndex, "a partial index of a costly call", "the partial index .* where only stored"},
};

// Gives the table of the database at `path` (its first table when empty) the shape, its rows kept.
// What would compute the call on each row as the file is made computes a cheap stand-in instead,
// and the schema's text is then made to say the call, so a shape of a large table costs nothing to
// make: only a reader that runs what the schema says pays. False when the file cannot be changed so.
inline bool giveCostlySchema(const std::filesystem::path& path, Costly shape, std::string table = {}) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const auto one = [db](const std::string& sql) {
        std::string out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    const auto run = [db](const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    if (table.empty())
        table = one("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid LIMIT 1;");
    const std::string column = one("SELECT name FROM pragma_table_info('" + table + "') LIMIT 1;");
    // The stand-in computed as the file is made: an index takes no constant.
    const std::string stand = shape == Costly::ExpressionIndex ? "(" + column + " + 0)" : "(0)";
    const std::string costly = "(" + costlyCall(shape == Costly::ExpressionDefault ? "" : column) + ")";
    std::string name = table;  // the schema entry whose text is changed
    bool ok = !table.empty() && !column.empty();
    switch (shape) {
        case Costly::GeneratedColumn:
            ok = ok && run("ALTER TABLE " + table + " ADD COLUMN hostile_g GENERATED ALWAYS AS " + stand +
                           " VIRTUAL;");
            break;
        case Costly::StoredGeneratedColumn: {
            // A stored column takes a place in each row: the rows are copied into the new table.
            const std::string sql = one("SELECT sql FROM sqlite_schema WHERE name = '" + table + "';");
            const size_t close = sql.rfind(')');
            ok = ok && close != std::string::npos &&
                 run("ALTER TABLE " + table + " RENAME TO hostile_rows; " + sql.substr(0, close) +
                     ", hostile_g GENERATED ALWAYS AS " + stand + " STORED" + sql.substr(close) +
                     "; INSERT INTO " + table + " SELECT * FROM hostile_rows; DROP TABLE hostile_rows;");
            break;
        }
        case Costly::Check:
        case Costly::ExpressionDefault:
            break;
        case Costly::ExpressionIndex:
            name = "hostile_index";
            ok = ok && run("CREATE INDEX hostile_index ON " + table + " (" + stand + ");");
            break;
        case Costly::PartialIndex:
            name = "hostile_index";
            ok = ok &&
                 run("CREATE INDEX hostile_index ON " + table + " (" + column + ") WHERE " + stand + ";");
            break;
    }
    std::string sql = one("SELECT sql FROM sqlite_schema WHERE name = '" + name + "';");
    const size_t at = sql.rfind(stand);
    const size_t close = sql.rfind(')');
    if (shape == Costly::Check || shape == Costly::ExpressionDefault) {
        ok = ok && close != std::string::npos;
        if (ok)
            sql.insert(close, shape == Costly::Check ? ", CHECK (" + costly + " = 0)"
                                                     : ", hostile_d DEFAULT " + costly);
    } else {
        ok = ok && at != std::string::npos;
        if (ok) sql.replace(at, stand.size(), costly);
    }
    char* quoted = sqlite3_mprintf("%Q", sql.c_str());
    const int version = std::atoi(one("PRAGMA schema_version;").c_str());
    ok = ok && run("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = " + std::string(quoted) +
                   " WHERE name = '" + name + "'; PRAGMA schema_version = " + std::to_string(version + 1) +
                   "; PRAGMA writable_schema = OFF;");
    sqlite3_free(quoted);
    sqlite3_close(db);
    return ok;
}

// The widest table a reader of outside origin takes (SQLite's column limit for such a file).
constexpr int kWidestTable = 128;

// Replaces the table of the database at `path` with one of kWidestTable columns (the first named
// "no") holding `rows` rows that store none of them past the first, a NULL: each row takes a few
// bytes of the file, and a read of every column of it some 130 steps of SQLite's machine, twice in a
// sorted read. With `checked`, the columns are NOT NULL with a default, which the check of the pages
// looks at in each row as well. False when the file cannot be changed so.
inline bool wideEmptyRows(const std::filesystem::path& path, const std::string& table, int rows,
                          bool checked = false) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::string sql = "DROP TABLE IF EXISTS " + table + "; CREATE TABLE " + table +
                      "(no); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < " +
                      std::to_string(rows) + ") INSERT INTO " + table + " SELECT NULL FROM r;";
    // Columns added later are not in the rows written before them.
    for (int column = 1; column < kWidestTable; ++column)
        sql += "ALTER TABLE " + table + " ADD COLUMN c" + std::to_string(column) +
               (checked ? " NOT NULL DEFAULT 0;" : ";");
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Remakes `table` of the database at `path` as `rows` rows that hold only its first column (1 to
// rows; its key when `keyed`, a plain column otherwise), every other column of the table added after
// them: as `declared` says (its type and default, by column name) where given, as the table declares
// it otherwise; and `more` columns past the table's own (hostile_1 ...) declared `moreDeclared`. Each
// read of such a row gives every default again, at no cost to the file. False when the file cannot
// be changed so.
inline bool keyOnlyRows(const std::filesystem::path& path, const std::string& table, int rows,
                        const std::vector<std::pair<std::string, std::string>>& declared, bool keyed = true,
                        int more = 0, const std::string& moreDeclared = {}) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> columns;  // name, declared type
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT name, type FROM pragma_table_info('" + table + "');").c_str(), -1,
                           &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    bool ok = !columns.empty();
    if (ok) {
        std::string sql = "DROP TABLE " + table + "; CREATE TABLE " + table + "(" + columns[0].first + " " +
                          columns[0].second + (keyed ? " PRIMARY KEY" : "") +
                          "); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < " +
                          std::to_string(rows) + ") INSERT INTO " + table + " SELECT i FROM r;";
        const auto add = [&](const std::string& name, const std::string& declaration) {
            sql += "ALTER TABLE " + table + " ADD COLUMN " + name + " " + declaration + ";";
        };
        for (size_t c = 1; c < columns.size(); ++c) {
            std::string declaration = columns[c].second;
            for (const auto& d : declared)
                if (d.first == columns[c].first) declaration = d.second;
            add(columns[c].first, declaration);
        }
        for (int c = 1; c <= more; ++c) add("hostile_" + std::to_string(c), moreDeclared);
        ok = sqlite3_exec(db, (sql + "VACUUM;").c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ok;
}

// A column declared without a type whose default is a text of `bytes` letters, or of `bytes`
// digits (which a reader of a number parses whole).
inline std::string longTextDefault(size_t bytes) {
    return "DEFAULT '" + std::string(bytes, 'h') + "'";
}
inline std::string longDigitDefault(size_t bytes) {
    return "DEFAULT '" + std::string(bytes, '9') + "'";
}

}  // namespace hostile
