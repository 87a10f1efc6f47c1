#include "host/StopSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <initializer_list>

#include "engine/FileUtils.h"
#include "engine/SignalEnd.h"

namespace host {
namespace stopsignals {

namespace {

// Written by the handler, on whichever thread the signal meets.
std::atomic<int> g_first{0};
// When the first came; kNoTime also for the moment between taking it and writing its time.
constexpr int64_t kNoTime = INT64_MIN;
std::atomic<int64_t> g_firstNs{kNoTime};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<int64_t>::is_always_lock_free,
              "a signal handler may only use lock-free atomics");

int64_t steadyNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The thread that runs the frames, and whether it is known.
pthread_t g_runThread;
std::atomic<bool> g_runThreadKnown{false};

void onStopSignal(int signal) {
    const int savedErrno = errno;
    const Action action = take(signal, steadyNs());
    if (action == Action::EndAtOnce) engine::endBySignal(signal);
    // Asked to end: a terminal or a pipe that takes nothing more no longer holds the run up.
    if (action == Action::Begin) {
        engine::FileUtils::writeWithoutWaiting(STDOUT_FILENO);
        engine::FileUtils::writeWithoutWaiting(STDERR_FILENO);
    }
    // Met on another thread: the run's own thread hears it too (and absorbs it), so a call it is
    // blocked in returns and the run reaches its next frame.
    if (action == Action::Begin && g_runThreadKnown.load() && !pthread_equal(pthread_self(), g_runThread))
        pthread_kill(g_runThread, signal);
    errno = savedErrno;
}

}  // namespace

Action take(int signal, int64_t nowNs) {
    int first = 0;
    if (g_first.compare_exchange_strong(first, signal)) {
        g_firstNs.store(nowNs);
        return Action::Begin;
    }
    if (signal != first) return Action::EndAtOnce;
    const int64_t firstNs = g_firstNs.load();
    // No time yet: the first is being taken on another thread at this moment.
    if (firstNs == kNoTime || nowNs - firstNs < kGraceNs) return Action::Absorb;
    return Action::EndAtOnce;
}

int requested() {
    return g_first.load();
}

void reset() {
    g_first.store(0);
    g_firstNs.store(kNoTime);
}

void catchStopSignals() {
    g_runThread = pthread_self();
    g_runThreadKnown.store(true);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Not restarted: a call the run is blocked in (an open, a read, a wait) returns with EINTR, so a
    // stop signal ends the run even then.
    action.sa_flags = 0;
    for (int signal : kStopSignals) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

const char* nameOf(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "SIGTERM";
    }
}

void failWritesInsteadOfEnding() {
    for (int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

}  // namespace stopsignals
}  // namespace host
