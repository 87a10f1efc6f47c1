// Builds the static data file from SQL text files.
//
//   mkdatadb --out <file> [--scale N] <file.sql>...
//
// Runs the SQL files in the order given on a fresh database and writes it to <file> (through a
// temporary file and a rename, so a failed run never leaves a half-built data file). Any SQL error
// names the file and SQLite's message and ends the program with status 1, which fails the build.
//
// --scale N (N >= 2) then appends N - 1 copies of every row of every table, each with a first column
// of its own so that the copies get keys of their own: a number column takes the next numbers above
// the largest one of the tables that feed the same lookup map (so the keys stay in the int range the
// loaders compute in), a text column the suffix "_k". The result is only a large file for timing the
// loaders; its cross-references are not kept.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Db {
    sqlite3* handle = nullptr;
    ~Db() {
        if (handle) sqlite3_close(handle);
    }
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool exec(sqlite3* db, const std::string& sql, const std::string& where) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "mkdatadb: %s: %s\n", where.c_str(), err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        return false;
    }
    return true;
}

std::string quoteIdent(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// Tables that fill one lookup map share a key space, so their copies must move by the same span.
std::string spanGroup(const std::string& table) {
    if (table.rfind("t_product_", 0) == 0) return "t_product_";
    if (table == "t_package_etcshop") return "t_package";
    if (table == "t_shop_costume_category") return "t_shop_area_category";
    if (table == "t_jpevent_group_info") return "t_jpevent_info";
    if (table == "t_jpevent_group_end_noplay") return "t_jpevent_end_noplay";
    return table;
}

struct TableInfo {
    std::string name;
    std::vector<std::string> columns;
    bool numericKey = true;
    long long maxKey = 0;
    long long rows = 0;
};

bool listTables(sqlite3* db, std::vector<TableInfo>& tables) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &st,
                           nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mkdatadb: listing tables: %s\n", sqlite3_errmsg(db));
        return false;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        TableInfo t;
        t.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        tables.push_back(t);
    }
    sqlite3_finalize(st);
    for (auto& t : tables) {
        std::string sql = "SELECT * FROM " + quoteIdent(t.name) + " LIMIT 0";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "mkdatadb: %s: %s\n", t.name.c_str(), sqlite3_errmsg(db));
            return false;
        }
        for (int i = 0; i < sqlite3_column_count(st); ++i) t.columns.push_back(sqlite3_column_name(st, i));
        sqlite3_finalize(st);
        const std::string first = quoteIdent(t.columns.at(0));
        sql = "SELECT count(*), sum(typeof(" + first + ") IN ('integer','null')), max(abs(" + first +
              ")) FROM " + quoteIdent(t.name);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "mkdatadb: %s: %s\n", t.name.c_str(), sqlite3_errmsg(db));
            return false;
        }
        if (sqlite3_step(st) == SQLITE_ROW) {
            t.rows = sqlite3_column_int64(st, 0);
            t.numericKey = t.rows == sqlite3_column_int64(st, 1);
            t.maxKey = sqlite3_column_int64(st, 2);
        }
        sqlite3_finalize(st);
    }
    return true;
}

bool scaleTables(sqlite3* db, int scale) {
    std::vector<TableInfo> tables;
    if (!listTables(db, tables)) return false;
    // Per group of tables sharing a lookup map: the next free number above all of their keys.
    std::map<std::string, long long> next;
    for (const auto& t : tables) {
        long long& n = next[spanGroup(t.name)];
        if (t.maxKey + 1 > n) n = t.maxKey + 1;
    }
    for (const auto& t : tables) {
        std::string rest;
        for (size_t i = 1; i < t.columns.size(); ++i) rest += ", " + quoteIdent(t.columns[i]);
        const std::string first = quoteIdent(t.columns[0]);
        long long& base = next[spanGroup(t.name)];
        for (int k = 1; k < scale; ++k) {
            const std::string key = t.numericKey
                                        ? std::to_string(base - 1) + " + row_number() OVER (ORDER BY rowid)"
                                        : first + " || '_" + std::to_string(k) + "'";
            // The original rows hold the lowest row ids: every copy gets a larger key or a later row id.
            const std::string sql = "INSERT INTO " + quoteIdent(t.name) + " SELECT " + key + rest + " FROM " +
                                    quoteIdent(t.name) + " WHERE rowid IN (SELECT rowid FROM " +
                                    quoteIdent(t.name) + " ORDER BY rowid LIMIT " + std::to_string(t.rows) +
                                    ")";
            if (!exec(db, sql, "scaling " + t.name)) return false;
            if (t.numericKey) base += t.rows;
        }
    }
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: mkdatadb --out <file> [--scale N] <file.sql>...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    int scale = 1;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--scale" && i + 1 < argc) {
            scale = std::atoi(argv[++i]);
            if (scale < 1) return usage();
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            inputs.push_back(arg);
        }
    }
    if (out.empty() || inputs.empty()) return usage();

    const std::string tmp = out + ".tmp";
    std::remove(tmp.c_str());
    {
        Db db;
        if (sqlite3_open(tmp.c_str(), &db.handle) != SQLITE_OK) {
            std::fprintf(stderr, "mkdatadb: cannot create %s\n", tmp.c_str());
            return 1;
        }
        bool ok = exec(db.handle, "PRAGMA foreign_keys=OFF; BEGIN;", "start");
        for (const auto& path : inputs) {
            std::string sql;
            if (!ok) break;
            if (!readFile(path, sql)) {
                std::fprintf(stderr, "mkdatadb: cannot read %s\n", path.c_str());
                ok = false;
                break;
            }
            ok = exec(db.handle, sql, path);
        }
        if (ok && scale > 1) ok = scaleTables(db.handle, scale);
        if (ok) ok = exec(db.handle, "COMMIT;", "commit");
        if (ok) ok = exec(db.handle, "VACUUM;", "vacuum");
        if (!ok) {
            sqlite3_close(db.handle);
            db.handle = nullptr;
            std::remove(tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "mkdatadb: cannot write %s\n", out.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
