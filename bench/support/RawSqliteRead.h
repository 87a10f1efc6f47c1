// The loader benchmarks of the data files: a ten-fold file installed as the downloaded copy in a
// fresh writable folder, the program's frame, and the raw cost of reading a file that they are
// measured against (its pages copied into a new in-memory database, then a SELECT * of tables with
// every cell read).
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/TestPaths.h"

namespace benchraw {

// <build>/bench_data/<name>, beside the packaged resource tree.
inline std::string benchDataFile(const std::string& name) {
    const std::string res = GAME_RES_DIR;
    return res.substr(0, res.rfind('/')) + "/bench_data/" + name;
}

// A new writable folder with the source file as the downloaded copy at "files/gm/" + relative;
// the installed path into *installed.
inline bool installDownloaded(const std::string& source, const std::string& relative,
                              std::string* installed) {
    char tmpl[] = "/tmp/loader-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    const std::string root = std::string(tmpl) + "/";
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(root);
    FileManager::getInstance()->init();
    DownFileUtils::getInstance()->init();
    engine::Data bytes = files->getDataFromFile(source);
    if (bytes.empty()) return false;
    const std::string path = root + "files/gm/" + relative;
    files->createDirectory(path.substr(0, path.rfind('/')));
    *installed = path;
    return files->writeDataToFile(bytes, path);
}

// The program: an optional first argument names the source file; the file is installed, the
// benchmarks registered and run, and the folder removed.
inline int run(int argc, char** argv, std::string& source, const std::string& relative, const char* target,
               std::string* installed, const std::function<void()>& registerAll) {
    if (argc > 1 && argv[1][0] != '-') {
        source = argv[1];
        --argc;
        ++argv;
    }
    engine::setLogToStdout(false);
    if (!installDownloaded(source, relative, installed)) {
        std::fprintf(stderr, "no data file at %s (build the target %s)\n", source.c_str(), target);
        return 1;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::FileUtils::getInstance()->removeDirectory(engine::FileUtils::getInstance()->getWritablePath());
    return 0;
}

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
