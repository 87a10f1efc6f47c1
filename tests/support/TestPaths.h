// The folders the tests and benchmarks read and write. They are set by the build in one small
// library (TestPaths.cpp), so that no other object carries the clone's folders.
#pragma once

#include <string>

namespace testpaths {
const std::string& testDataDir();    // tests/data
const std::string& resDir();         // the packaged resource tree
const std::string& testBuildDir();   // the tests' build folder, where screenshots go
const std::string& fuzzCorpusDir();  // fuzz/corpus
const std::string& areaBenchDir();   // the generated maps of the area benchmark
}  // namespace testpaths

#define TEST_DATA_DIR (::testpaths::testDataDir())
#define BENCH_DATA_DIR (::testpaths::testDataDir())
#define GAME_RES_DIR (::testpaths::resDir())
#define TEST_BUILD_DIR (::testpaths::testBuildDir())
#define FUZZ_CORPUS_DIR (::testpaths::fuzzCorpusDir())
#define AREA_BENCH_DIR (::testpaths::areaBenchDir())
