/*
 * Each folder macro becomes one string, built on the first call and shared by reference with later
 * callers.
 */
#include "support/TestPaths.h"

namespace testpaths {
const std::string& testDataDir() {
    // Built on first use, so static initialisers in other objects can already call it.
    static const std::string dir = TESTPATHS_DATA;
    return dir;
}
const std::string& resDir() {
    static const std::string dir = TESTPATHS_RES;
    return dir;
}
const std::string& testBuildDir() {
    static const std::string dir = TESTPATHS_BUILD;
    return dir;
}
const std::string& fuzzCorpusDir() {
    static const std::string dir = TESTPATHS_FUZZ_CORPUS;
    return dir;
}
const std::string& areaBenchDir() {
    static const std::string dir = TESTPATHS_AREA_BENCH;
    // The reference holds until static destruction.
    return dir;
}
}  // namespace testpaths
