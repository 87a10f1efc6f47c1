// The raw cost of reading a data file, the reference of the loader benchmarks: its pages copied
// into a new in-memory database, then a SELECT * of tables with every cell read.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace benchraw {

// The file's pages in a new in-memory database (the caller closes it).
inline sqlite3* copyIntoMemory(const std::string& path) {
    sqlite3* memory = nullptr;
    sqlite3* file = nullptr;
    sqlite3_open(":memory:", &memory);
    sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", file, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    sqlite3_close(file);
    return memory;
}

// Reads every cell of every row of the tables; returns how many cells were read.
inline long long readCells(sqlite3* memory, const std::vector<std::string>& tables) {
    long long cells = 0;
    for (const std::string& table : tables) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(memory, ("SELECT * FROM " + table).c_str(), -1, &select, nullptr);
        const int columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                if (sqlite3_column_type(select, i) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(select, i));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int(select, i));
                ++cells;
            }
        }
        sqlite3_finalize(select);
    }
    return cells;
}

}  // namespace benchraw
