// Loading the static data registry from a data file ten times the sample, against the raw cost of
// the same file: its transfer into memory plus a SELECT * of every table, every cell read.
// Build the file first: cmake --build <build> --target data_db_x10 (or pass its path as argument 1).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/RawSqliteRead.h"

namespace {

std::string g_source = benchraw::benchDataFile("data_db_x10.sqlite");
std::string g_installed;

void BM_RegistryLoad(benchmark::State& state) {
    for (auto _ : state) {
        DataDB* db = new DataDB();
        if (!db->initForLocale(2)) state.SkipWithError("data file did not load");
        // The lazy story tables as well: the whole registry.
        benchmark::DoNotOptimize(db->getQuestStoryData(1));
        benchmark::DoNotOptimize(db->getJpEventStoryData(1, 1));
        benchmark::DoNotOptimize(db->getJpEventGroupStoryData(1, 1));
        db->release();
    }
}

void BM_RawRead(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* memory = benchraw::copyIntoMemory(g_source);
        std::vector<std::string> tables;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(memory, "SELECT name FROM sqlite_master WHERE type='table'", -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        const long long cells = benchraw::readCells(memory, tables);
        sqlite3_close(memory);
        state.counters["cells"] = static_cast<double>(cells);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return benchraw::run(
        argc, argv, g_source, "code_fix/data_db/data_db.sqlite", "data_db_x10", &g_installed, [] {
            benchmark::RegisterBenchmark("RegistryLoad", BM_RegistryLoad)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("RawRead", BM_RawRead)->Unit(benchmark::kMillisecond);
        });
}
