// Every seed of every fuzz target (the crashes the fuzzers found among them) replayed through the
// target's own input function in the test build, so a fault that comes back fails here too. A
// target's checks end the program on a fault; the seed being replayed is named on stderr first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FuzzTargets.inc"  // kFuzzTargets: {name, input function} of each fuzz/*_fuzz.cpp
#include "support/TestPaths.h"

// Test names and messages show the target's name.
void PrintTo(const FuzzTarget& target, std::ostream* os) {
    *os << target.name;
}

namespace {

std::vector<std::filesystem::path> seedsOf(const std::string& target) {
    std::vector<std::filesystem::path> seeds;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(FUZZ_CORPUS_DIR) + "/" + target, ec))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

class FuzzSeedReplay : public ::testing::TestWithParam<FuzzTarget> {};

}  // namespace

TEST_P(FuzzSeedReplay, EverySeedRunsClean) {
    const FuzzTarget& target = GetParam();
    const auto seeds = seedsOf(target.name);
    ASSERT_FALSE(seeds.empty()) << "no seeds in fuzz/corpus/" << target.name;
    for (const auto& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replaying %s\n", seed.string().c_str());
        EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzSeedReplay, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });
