// Stop signals: the first asks the run to end, its repeat within the grace period is absorbed, and
// the same one after it or a different one ends the program at once. The times are given, so no
// test waits on a clock.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/StopSignals.h"

namespace {

using host::stopsignals::Action;
using host::stopsignals::kGraceNs;

struct Arrival {
    int signal;
    int64_t atNs;  // after the first
    Action want;
};

struct SequenceCase {
    const char* name;
    std::vector<Arrival> arrivals;
};

class StopSignalsTest : public ::testing::Test {
protected:
    void SetUp() override { host::stopsignals::reset(); }
    void TearDown() override { host::stopsignals::reset(); }
};

TEST_F(StopSignalsTest, ARepeatWithinTheGracePeriodIsAbsorbedAndAnythingElseEndsAtOnce) {
    // Any steady-clock reading: the first signal's time is what counts.
    constexpr int64_t kStart = 123'456'789;
    const std::vector<SequenceCase> cases = {
        {"one", {{SIGTERM, 0, Action::Begin}}},
        {"as timeout sends it: the program, then its group",
         {{SIGTERM, 0, Action::Begin}, {SIGTERM, 0, Action::Absorb}}},
        {"repeats up to the grace period's end",
         {{SIGINT, 0, Action::Begin},
          {SIGINT, 1'000'000, Action::Absorb},
          {SIGINT, kGraceNs - 1, Action::Absorb}}},
        {"a repeat at the grace period's end",
         {{SIGTERM, 0, Action::Begin}, {SIGTERM, kGraceNs, Action::EndAtOnce}}},
        {"a repeat long after", {{SIGINT, 0, Action::Begin}, {SIGINT, 60 * kGraceNs, Action::EndAtOnce}}},
        {"another signal at once", {{SIGTERM, 0, Action::Begin}, {SIGINT, 0, Action::EndAtOnce}}},
        {"another signal after an absorbed repeat",
         {{SIGINT, 0, Action::Begin}, {SIGINT, 1, Action::Absorb}, {SIGTERM, 2, Action::EndAtOnce}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        host::stopsignals::reset();
        EXPECT_EQ(host::stopsignals::requested(), 0);
        for (const Arrival& a : c.arrivals)
            EXPECT_EQ(host::stopsignals::take(a.signal, kStart + a.atNs), a.want) << a.atNs;
        EXPECT_EQ(host::stopsignals::requested(), c.arrivals.front().signal)
            << "the first signal stays the one that asked the run to end";
    }
}

// What the run's own thread is doing, as the kernel says ('S' while it sleeps in a call).
char stateOf(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
}

// A stop signal that meets another thread first still ends a call the run's thread is blocked in
// (a read of a pipe nobody writes to), so the run reaches its next frame. In a child process of
// its own, whose handlers it may set; the child's alarm ends it when the call never returns.
TEST_F(StopSignalsTest, ASignalMetOnAnotherThreadEndsACallTheRunIsBlockedIn) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60);
        host::stopsignals::catchStopSignals();
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) _exit(3);
        const pid_t run = static_cast<pid_t>(syscall(SYS_gettid));
        std::thread other([run] {
            while (stateOf(run) != 'S') std::this_thread::yield();
            pthread_kill(pthread_self(), SIGTERM);
        });
        char byte;
        const ssize_t got = read(pipeEnds[0], &byte, 1);
        const bool interrupted = got < 0 && errno == EINTR;
        other.join();
        _exit(interrupted && host::stopsignals::requested() == SIGTERM ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the blocked call never returned (status " << status << ")";
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

}  // namespace
