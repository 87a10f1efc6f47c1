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

// Beside the packaged resource tree: <build>/bench_data/.
std::string defaultSource() {
    std::string res = GAME_RES_DIR;
    return res.substr(0, res.rfind('/')) + "/bench_data/fran_db_x10.sqlite";
}
std::string g_source = defaultSource();
std::string g_downloaded;

// A writable folder with the big file as the downloaded franchise data file.
bool prepareTree() {
    char tmpl[] = "/tmp/frandb-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    std::string root = std::string(tmpl) + "/";
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(root);
    FileManager::getInstance()->init();
    DownFileUtils::getInstance()->init();
    engine::Data bytes = files->getDataFromFile(g_source);
    if (bytes.empty()) return false;
    std::string dir = root + "files/gm/code_fix/fran_db/";
    files->createDirectory(dir);
    g_downloaded = dir + "fran_db.sqlite";
    return files->writeDataToFile(bytes, g_downloaded);
}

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
    if (argc > 1 && argv[1][0] != '-') {
        g_source = argv[1];
        --argc;
        ++argv;
    }
    engine::setLogToStdout(false);
    if (!prepareTree()) {
        fprintf(stderr, "no data file at %s (build the target fran_db_x10)\n", g_source.c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("FranChiseDbBuild", BM_FranChiseDbBuild)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RawRead", BM_RawRead)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::FileUtils::getInstance()->removeDirectory(engine::FileUtils::getInstance()->getWritablePath());
    return 0;
}
