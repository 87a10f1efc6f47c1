// For the targets fed database files: a small sound database made from SQL in memory, as the bytes
// of its file.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>

namespace fuzzsupport {

inline std::string databaseBytes(const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_int64 size = 0;
    unsigned char* data = sqlite3_serialize(db, "main", &size, 0);
    std::string out(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    sqlite3_free(data);
    sqlite3_close(db);
    return out;
}

}  // namespace fuzzsupport
