// Stop signals of a desktop run (SIGTERM, SIGINT, SIGHUP: a terminal closed). The first asks the run to end
// at its next frame, so it can write what it owes and clean up. The same signal again within the grace period
// is absorbed: `timeout` sends it to the program and then to its group, so a run meets it twice at once. The
// same signal after the grace period, or a different one, ends the program at once, once the run's
// temporary folder is removed. Once the run's result is out (resultOut), none changes anything.
#pragma once

#include <csignal>
#include <cstdint>
#include <string>

namespace host {
namespace stopsignals {

// The signals caught, each ending the run as the others do.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// How long a repeat of the first signal is absorbed, on the steady clock.
constexpr int64_t kGraceNs = 2'000'000'000;

enum class Action {
    Begin,      // the first: the run ends at its next frame
    Absorb,     // the same signal again within the grace period, or any once the result is out:
                // nothing more happens
    EndAtOnce,  // the program ends by the signal's default action, its temporary folder removed first and
                // the run's thread held still meanwhile
};

// Takes `signal` arriving at `nowNs` (the steady clock, in nanoseconds) as the handler does and
// says what it does. Safe in a signal handler and from several threads at once.
Action take(int signal, int64_t nowNs);
// The signal that asked the run to end, 0 while none has.
int requested();
// Forgets the signal taken and the result (tests).
void reset();

// The run's result is out (its last line is about to be printed): from now on a stop signal changes
// nothing, so the exit code is the result's and nothing comes after that line; the temporary folder
// still goes at the run's own end. Should a stop be ending the program at once already, the calling
// thread holds still while it does.
void resultOut();

// Installs the handler on the stop signals, for the calling thread's run. A signal the program
// was started ignoring stays ignored. Calls are not restarted after the handler: a call the run's
// thread is blocked in returns with EINTR, also when the signal met another thread first. The first
// signal also makes the standard output and error write without waiting
// (FileUtils::writeWithoutWaiting), so no terminal that takes nothing more (a stalled one, a pipe
// nobody reads) holds the end of the run up.
void catchStopSignals();
// A new temporary folder of the run (FileUtils::createTemporaryFolder), "" when none can be made
// (errno says why). A stop that ends the program at once removes it first, from its handler: the
// removal is prepared (FileUtils::prepareFolderRemoval) before any stop can meet the run's thread.
std::string makeTemporaryFolder(const std::string& prefix);
// Removes that folder, at the run's own end.
void removeTemporaryFolder();
// "SIGINT", "SIGHUP" or "SIGTERM".
const char* nameOf(int signal);

// A write to a pipe nobody reads any more (SIGPIPE) or past the file size limit (SIGXFSZ) fails as a
// write does (EPIPE, EFBIG) instead of ending the program, so the writer says it and cleans up.
void failWritesInsteadOfEnding();

}  // namespace stopsignals
}  // namespace host
