// Building the franchise data singleton from a data file ten times the sample, against the raw cost
// of the same file in this program: its copy to a working file, the transfer into memory and a
// SELECT * of the five tables, every cell read.
// Build the file first: cmake --build <build> --target fran_db_x10 (or pass its path as argument 1).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "support/RawSqliteRead.h"

namespace {

std::string g_source = benchraw::benchDataFile("fran_db_x10.sqlite");
std::string g_downloaded;

void BM_FranChiseDbBuild(benchmark::State& state) {
    for (auto _ : state) {
        GCFranChiseDb* db = GCFranChiseDb::getInstance();
        if (db->getFranChiseQuestList().empty()) state.SkipWithError("data file did not load");
        benchmark::DoNotOptimize(db->getFranChiseSubQuest(1).foodNo);
        GCFranChiseDb::destroyInstance();
    }
}

void BM_RawRead(benchmark::State& state) {
    const std::vector<std::string> tables = {"t_mark_info", "t_quest", "t_subquest", "t_ingredient",
                                             "t_map_info"};
    const std::string working = engine::FileUtils::getInstance()->getWritablePath() + "raw_copy.sqlite";
    for (auto _ : state) {
        FileManager::getInstance()->copyFile(g_downloaded, working);
        sqlite3* memory = benchraw::copyIntoMemory(working);
        const long long cells = benchraw::readCells(memory, tables);
        sqlite3_close(memory);
        state.counters["cells"] = static_cast<double>(cells);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return benchraw::run(
        argc, argv, g_source, "code_fix/fran_db/fran_db.sqlite", "fran_db_x10", &g_downloaded, [] {
            benchmark::RegisterBenchmark("FranChiseDbBuild", BM_FranChiseDbBuild)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("RawRead", BM_RawRead)->Unit(benchmark::kMicrosecond);
        });
}
