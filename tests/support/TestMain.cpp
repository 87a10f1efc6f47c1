// Test entry point: every test starts from a fresh engine state. Before each test the listener
// destroys every singleton, lets the linked library reset its own state and resets the test driver.
// A failing test is named with the commands that rerun it: alone, and with its shard in the same
// shuffled order. A stop signal ends the program as it would, once the test driver's temporary
// folder is removed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Director.h"
#include "engine/SignalEnd.h"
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

// SIGINT (Ctrl-C), SIGTERM and SIGHUP: the handler hands the signal to a thread of its own, which
// removes the process's temporary folder and then ends the program by the signal's default action.
// A signal the program was started ignoring stays ignored; a child a test forks that meets one
// takes the default action at once.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
int g_stopPipe[2] = {-1, -1};
pid_t g_mainProcess = 0;

void onStopSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (getpid() != g_mainProcess || write(g_stopPipe[1], &byte, 1) != 1) engine::endBySignal(signal);
    errno = savedErrno;
}

void removeFolderOnStopSignals() {
    if (pipe2(g_stopPipe, O_CLOEXEC) != 0) return;
    g_mainProcess = getpid();
    engine::TestDriver::processFolder();
    std::thread([] {
        unsigned char byte = 0;
        while (read(g_stopPipe[0], &byte, 1) != 1) {
            if (errno != EINTR) return;
        }
        engine::TestDriver::removeProcessFolder();
        engine::endBySignal(byte);
    }).detach();
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    g_program = argc > 0 ? argv[0] : "test";
    ::testing::InitGoogleTest(&argc, argv);
    // Screenshots go to the tests' build folder and the build's screenshot folder.
    engine::TestDriver::keepWritableFolder(testpaths::testBuildDir());
    engine::TestDriver::keepWritableFolder(testpaths::resDir() + "/../screenshots");
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
    removeFolderOnStopSignals();
    return RUN_ALL_TESTS();
}
