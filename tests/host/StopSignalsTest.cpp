// Stop signals: the first asks the run to end, its repeat within the grace period is absorbed, and
// the same one after it or a different one ends the program at once. The times are given, so no
// test waits on a clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// Once the run's result is out, no signal changes anything: neither a first one nor a second,
// different one ends the run or the program, and the signal that asked the run to end stays it.
TEST_F(StopSignalsTest, OnceTheResultIsOutNoSignalChangesAnything) {
    struct Case {
        const char* name;
        int before;  // the signal that asked the run to end before the result, 0 for none
    };
    for (const Case& c : {Case{"a play that ended by itself", 0}, Case{"a play a stop ended", SIGINT}}) {
        SCOPED_TRACE(c.name);
        host::stopsignals::reset();
        if (c.before) {
            ASSERT_EQ(host::stopsignals::take(c.before, 0), Action::Begin);
        }
        host::stopsignals::resultOut();
        for (int signal : host::stopsignals::kStopSignals) {
            EXPECT_EQ(host::stopsignals::take(signal, 1), Action::Absorb)
                << host::stopsignals::nameOf(signal);
            EXPECT_EQ(host::stopsignals::take(signal, 60 * kGraceNs), Action::Absorb)
                << host::stopsignals::nameOf(signal) << " past the grace period";
        }
        EXPECT_EQ(host::stopsignals::requested(), c.before);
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

// Runs `body` in a child process of its own, whose handlers and limits it may set; its exit code,
// or -1 when a signal ended it. The child's alarm ends it should the body never return.
template <class Body>
int inChild(Body body) {
    const pid_t child = fork();
    if (child < 0) return -2;
    if (child == 0) {
        alarm(60);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How a child that made a run's temporary folder in `where` (the test's own) ended, and what it
// wrote to its standard error.
struct RunEnd {
    int status = 0;
    std::string said;
};
// Runs `body` in a child that catches the stop signals and has made its temporary folder, holding a
// settings file; `body` ends the child (_exit) or it ends with 4. Status -2: no child could be run.
template <class Body>
RunEnd inRunChild(const std::string& where, Body body) {
    RunEnd end;
    int said[2];
    if (pipe(said) != 0) return {-2, "no pipe"};
    const pid_t child = fork();
    if (child < 0) return {-2, "no child"};
    if (child == 0) {
        alarm(60);
        dup2(said[1], STDERR_FILENO);
        setenv("TMPDIR", where.c_str(), 1);
        host::stopsignals::catchStopSignals();
        const std::string folder = host::stopsignals::makeTemporaryFolder("run-");
        if (folder.empty()) _exit(3);
        std::ofstream(folder + "settings.json") << "{}";
        body(folder);
        _exit(4);
    }
    close(said[1]);
    char buffer[256];
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) > 0;) end.said.append(buffer, got);
    close(said[0]);
    if (waitpid(child, &end.status, 0) != child) end.status = -2;
    return end;
}

// Each of SIGTERM, SIGINT and SIGHUP asks the run to end and is named as itself; none ends the
// program at once.
TEST_F(StopSignalsTest, EveryStopSignalAsksTheRunToEndAndIsNamed) {
    struct Named {
        int signal;
        const char* name;
    };
    for (const Named& named : {Named{SIGTERM, "SIGTERM"}, Named{SIGINT, "SIGINT"}, Named{SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(named.name);
        EXPECT_STREQ(host::stopsignals::nameOf(named.signal), named.name);
        EXPECT_EQ(inChild([&named] {
                      host::stopsignals::catchStopSignals();
                      raise(named.signal);
                      return host::stopsignals::requested() == named.signal ? 0 : 4;
                  }),
                  0)
            << "-1: the signal ended the program";
    }
}

// A second, different signal ends the program by its default action at once, whichever thread it
// meets, and the run's temporary folder goes first, with what it holds; the end is said.
TEST_F(StopSignalsTest, ASecondSignalEndsTheProgramAtOnceAndTheTemporaryFolderGoesFirst) {
    struct Case {
        int first, second;
        bool onAnotherThread;  // the second meets another thread than the run's
    };
    // The children's temporary folder, the test's own.
    const char* base = getenv("TMPDIR");
    std::string where = std::string(base && *base ? base : "/tmp") + "/stop-signals-XXXXXX";
    ASSERT_NE(mkdtemp(where.data()), nullptr);
    for (const Case& c : {Case{SIGINT, SIGTERM, false}, Case{SIGTERM, SIGHUP, false},
                          Case{SIGHUP, SIGINT, true}, Case{SIGINT, SIGTERM, true}}) {
        SCOPED_TRACE(std::string(host::stopsignals::nameOf(c.first)) + " then " +
                     host::stopsignals::nameOf(c.second) + (c.onAnotherThread ? " on another thread" : ""));
        const RunEnd end = inRunChild(where, [&c](const std::string& folder) {
            std::filesystem::create_directories(folder + "files/gm");
            std::ofstream(folder + "files/gm/data.sqlite") << "data";
            raise(c.first);
            if (c.onAnotherThread) {
                std::thread([&c] { raise(c.second); }).join();
            } else {
                raise(c.second);
            }
            // The second did not end the program.
        });
        ASSERT_NE(end.status, -2) << end.said;
        const int status = end.status;
        const std::string& line = end.said;
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        EXPECT_EQ(WTERMSIG(status), c.second);
        EXPECT_TRUE(std::filesystem::is_empty(where)) << "the temporary folder was left";
        EXPECT_NE(line.find(std::string(host::stopsignals::nameOf(c.second)) + " after " +
                            host::stopsignals::nameOf(c.first) + " ended the run at once\n"),
                  std::string::npos)
            << line;
    }
    std::filesystem::remove_all(where);
}

// A second, different signal that comes once the result is out, on the run's thread or another,
// leaves the program running: it ends as the result says, saying nothing more, and its temporary
// folder goes at its own end.
TEST_F(StopSignalsTest, ASecondSignalAfterTheResultLeavesTheRunToItsEnd) {
    const char* base = getenv("TMPDIR");
    std::string where = std::string(base && *base ? base : "/tmp") + "/stop-signals-XXXXXX";
    ASSERT_NE(mkdtemp(where.data()), nullptr);
    for (const bool onAnotherThread : {false, true}) {
        SCOPED_TRACE(onAnotherThread ? "on another thread" : "on the run's thread");
        const RunEnd end = inRunChild(where, [onAnotherThread](const std::string&) {
            raise(SIGINT);
            host::stopsignals::resultOut();
            if (onAnotherThread) {
                std::thread([] { raise(SIGTERM); }).join();
            } else {
                raise(SIGTERM);
            }
            raise(SIGHUP);
            host::stopsignals::removeTemporaryFolder();
            _exit(host::stopsignals::requested() == SIGINT ? 0 : 4);
        });
        ASSERT_NE(end.status, -2) << end.said;
        const int status = end.status;
        const std::string& output = end.said;
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(output, "") << "said after the result";
        EXPECT_TRUE(std::filesystem::is_empty(where)) << "the temporary folder was left";
    }
    std::filesystem::remove_all(where);
}

// The call a thread of a process is in, as the kernel says: its number, -1 while it runs, and its
// first argument.
struct InCall {
    long number = -2;
    unsigned long first = 0;
};
InCall callOf(pid_t process, pid_t thread) {
    std::ifstream file("/proc/" + std::to_string(process) + "/task/" + std::to_string(thread) + "/syscall");
    std::string number;
    InCall in;
    if (!(file >> number)) return in;
    if (number == "running") {
        in.number = -1;
        return in;
    }
    in.number = std::strtol(number.c_str(), nullptr, 10);
    std::string first;
    if (file >> first) in.first = std::strtoul(first.c_str(), nullptr, 16);
    return in;
}

// A call that waits for a signal and nothing else, as pause() makes it.
bool waitsForASignal(long call) {
#ifdef SYS_pause
    if (call == SYS_pause) return true;
#endif
    return call == SYS_rt_sigsuspend || call == SYS_ppoll;
}

// While a second signal ends the program at once on another thread, the run's thread, which that
// signal meets too, holds still: it does not end the program a second time, saying so again. The
// ending thread is held in its write of the end to a full pipe, so what the run's thread then does
// is seen: it waits for a signal, and is not writing the end too.
TEST_F(StopSignalsTest, TheRunsThreadHoldsStillWhileASecondSignalEndsTheProgram) {
    int said[2], ids[2];
    ASSERT_EQ(pipe(said), 0);
    ASSERT_EQ(pipe(ids), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60);
        close(said[0]);
        close(ids[0]);
        // The standard error a pipe filled to the brim, so the end's line waits to be written.
        dup2(said[1], STDERR_FILENO);
        const int flags = fcntl(STDERR_FILENO, F_GETFL);
        fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
        const char fill[4096] = {};
        while (write(STDERR_FILENO, fill, sizeof fill) > 0) {
        }
        while (write(STDERR_FILENO, fill, 1) > 0) {
        }
        fcntl(STDERR_FILENO, F_SETFL, flags);
        host::stopsignals::catchStopSignals();
        // The first taken as its handler takes it, the standard error left waiting for its reader.
        if (host::stopsignals::take(SIGINT, 0) != Action::Begin) _exit(3);
        // The second on another thread, which names itself first.
        std::thread([&ids] {
            const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
            if (write(ids[1], &self, sizeof self) != sizeof self) _exit(3);
            raise(SIGTERM);
        }).detach();
        // The run's thread waits in a read of a pipe nobody writes to.
        int idle[2];
        if (pipe(idle) != 0) _exit(3);
        char byte;
        const ssize_t got = read(idle[0], &byte, 1);
        (void)got;
        _exit(4);  // the run's thread went on
    }
    close(said[1]);
    close(ids[1]);
    // The child is the run's thread (the one thread a fork keeps); the ending thread names itself.
    pid_t ending = 0;
    const bool named = read(ids[0], &ending, sizeof ending) == sizeof ending;
    close(ids[0]);
    bool endingWrites = false, held = false, runWrites = false;
    for (long n = 0; named && n < 2'000'000 && !(endingWrites && (held || runWrites)); ++n) {
        const InCall end = callOf(child, ending), run = callOf(child, child);
        endingWrites = end.number == SYS_write && end.first == STDERR_FILENO;
        held = waitsForASignal(run.number);
        runWrites = run.number == SYS_write && run.first == STDERR_FILENO;
        std::this_thread::yield();
    }
    // The pipe read: the end's line goes through and the program ends.
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    close(said[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(named) << "the ending thread never named itself";
    EXPECT_TRUE(endingWrites) << "the second signal's thread never wrote the end";
    EXPECT_FALSE(runWrites) << "the run's thread was ending the program too";
    EXPECT_TRUE(held) << "the run's thread did not hold still";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    const std::string end = "SIGTERM after SIGINT ended the run at once\n";
    size_t times = 0;
    for (size_t at = output.find(end); at != std::string::npos; at = output.find(end, at + 1)) ++times;
    EXPECT_EQ(times, 1u) << "the end said " << times << " times";
}

// A write to a pipe whose reader has gone, and one past the file size limit, fail as writes
// (EPIPE, EFBIG) and the program goes on.
TEST_F(StopSignalsTest, AWriteToAClosedPipeOrPastTheSizeLimitFailsAsAWrite) {
    struct Case {
        const char* name;
        int (*write)();  // errno of the failed write, 0 when it did not fail
        int want;
    };
    const std::vector<Case> cases = {
        {"a pipe nobody reads",
         [] {
             int ends[2];
             if (pipe(ends) != 0) return -1;
             close(ends[0]);
             const ssize_t put = ::write(ends[1], "x", 1);
             return put < 0 ? errno : 0;
         },
         EPIPE},
        {"past the file size limit",
         [] {
             std::FILE* file = std::tmpfile();
             if (!file) return -1;
             const rlimit limit{16, 16};
             if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return -1;
             const char bytes[32] = {};
             const ssize_t first = ::write(fileno(file), bytes, sizeof bytes);
             const ssize_t past = ::write(fileno(file), bytes, sizeof bytes);
             return first == 16 && past < 0 ? errno : 0;
         },
         EFBIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inChild([&c] {
                      host::stopsignals::failWritesInsteadOfEnding();
                      return c.write() == c.want ? 0 : 4;
                  }),
                  0)
            << "-1: a signal ended the program";
    }
}

}  // namespace
