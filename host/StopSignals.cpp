#include "host/StopSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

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

// How the run ends, taken once: by a handler that ends the program at once (any other that comes
// meanwhile holds still), or by the run's result (a signal after it changes nothing).
enum Ending : int { kRunning, kEndingAtOnce, kResultOut };
std::atomic<int> g_ending{kRunning};
// The run's temporary folder (makeTemporaryFolder), for its own end.
std::string g_folder;

// "gamehost: SIGTERM after SIGINT ended the run at once", on the standard error, with the calls a
// handler may make.
void sayEndAtOnce(int signal) {
    const char* const parts[] = {
        program_invocation_short_name, ": ", nameOf(signal), " after ", nameOf(requested()),
        " ended the run at once\n"};
    char line[160] = "";
    for (const char* part : parts) std::strncat(line, part, sizeof line - std::strlen(line) - 1);
    const ssize_t put = write(STDERR_FILENO, line, std::strlen(line));
    (void)put;  // a terminal that takes nothing more changes nothing here
}

// Ends the program at once, from the handler: the run's thread held where it is, so it writes
// nothing more, the temporary folder removed, the end said, then the signal's default action. Once
// the result is out, nothing happens.
void endAtOnce(int signal) {
    int ending = kRunning;
    if (!g_ending.compare_exchange_strong(ending, kEndingAtOnce)) {
        if (ending == kResultOut) return;
        for (;;) pause();
    }
    if (g_runThreadKnown.load() && !pthread_equal(pthread_self(), g_runThread))
        pthread_kill(g_runThread, signal);
    engine::FileUtils::removePreparedFolder();
    sayEndAtOnce(signal);
    engine::endBySignal(signal);
}

void onStopSignal(int signal) {
    const int savedErrno = errno;
    const Action action = take(signal, steadyNs());
    if (action == Action::EndAtOnce) endAtOnce(signal);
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
    if (g_ending.load() == kResultOut) return Action::Absorb;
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
    g_ending.store(kRunning);
}

void resultOut() {
    int ending = kRunning;
    if (g_ending.compare_exchange_strong(ending, kResultOut) || ending == kResultOut) return;
    for (;;) pause();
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

std::string makeTemporaryFolder(const std::string& prefix) {
    // No stop meets the run's thread between the folder made and its removal prepared.
    sigset_t stops, before;
    sigemptyset(&stops);
    for (int signal : kStopSignals) sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    g_folder = engine::FileUtils::createTemporaryFolder(prefix);
    const int error = errno;
    if (!g_folder.empty()) engine::FileUtils::prepareFolderRemoval(g_folder);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return g_folder;
}

void removeTemporaryFolder() {
    if (g_folder.empty()) return;
    if (!engine::FileUtils::removePreparedFolder()) engine::FileUtils::removeTemporaryFolder(g_folder);
    g_folder.clear();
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
