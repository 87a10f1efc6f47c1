/*
 * Puts the default disposition back before unblocking, so neither a pending instance nor the raise
 * can enter the old handler.
 */
#include "engine/SignalEnd.h"

#include <pthread.h>

#include <csignal>

namespace engine {

void endBySignal(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
}

}  // namespace engine
