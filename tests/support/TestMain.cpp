// Test entry point: every test starts from a fresh engine state. Before each test the listener
// destroys every singleton, lets the linked library reset its own state and resets the test driver.
// A failing test is named with the commands that rerun it: alone, and with its shard in the same
// shuffled order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "support/TestPaths.h"
#include "support/TestReset.h"

// Defined by the game's tests (GameTestReset.cpp); absent from the engine's and host's.
__attribute__((weak)) void testsupport::resetLibraryState() {}

namespace {

std::string g_program;

class FreshStatePerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestIterationStart(const ::testing::UnitTest& unit, int) override { _seed = unit.random_seed(); }
    // The running scene goes first: its teardown may recreate a singleton (a key handler, a cache)
    // that would otherwise reach the next test.
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Director::getInstance()->reset();
        engine::destroyAllSingletons();
        testsupport::resetLibraryState();
        engine::TestDriver::reset();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        std::printf("rerun alone: %s --gtest_filter='%s'\n", g_program.c_str(), name.c_str());
        const char* total = std::getenv("GTEST_TOTAL_SHARDS");
        const char* index = std::getenv("GTEST_SHARD_INDEX");
        if (total && index) {
            std::printf(
                "rerun the shard: GTEST_TOTAL_SHARDS=%s GTEST_SHARD_INDEX=%s %s --gtest_shuffle "
                "--gtest_random_seed=%d\n",
                total, index, g_program.c_str(), _seed);
        }
        std::fflush(stdout);
    }
    // The HTTP client goes first, while the singletons' list still stands: dropping a request still
    // out releases its sender, whose destructor may reach a singleton.
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        engine::HttpClient::destroyInstance();
        engine::destroyAllSingletons();
    }

private:
    int _seed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    g_program = argc > 0 ? argv[0] : "test";
    ::testing::InitGoogleTest(&argc, argv);
    // Screenshots go to the tests' build folder and the build's screenshot folder.
    engine::TestDriver::keepWritableFolder(testpaths::testBuildDir());
    engine::TestDriver::keepWritableFolder(testpaths::resDir() + "/../screenshots");
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
    return RUN_ALL_TESTS();
}
