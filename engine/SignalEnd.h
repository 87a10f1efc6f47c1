// Ending the program as a signal would have, from that signal's handler or a thread it woke.
#pragma once

namespace engine {

// The signal's default action, now, on the calling thread: its disposition back to the default,
// the signal unblocked here (it is blocked while its handler runs) and raised.
void endBySignal(int signal);

}  // namespace engine
