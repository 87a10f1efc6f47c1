// Preloaded into a program (LD_PRELOAD) so that something happens at a moment of its run that no
// signal sent from outside can hit for sure: the first time the program opens a file whose last
// name starts with $AT_OPEN, it first makes the folder $AT_OPEN_MKDIR (when set) and then raises the
// signals of $AT_OPEN_RAISE ("TERM", "INT TERM") on the opening thread, one after another, before
// the open goes on. A moment is a file the program opens only then: the launch's first picture, the
// temporary name of a database's write-back, a screenshot.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>

static atomic_int g_done;

static int signalNamed(const char* name, size_t length) {
    static const struct {
        const char* name;
        int number;
    } kSignals[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        if (strlen(kSignals[i].name) == length && strncmp(kSignals[i].name, name, length) == 0)
            return kSignals[i].number;
    return 0;
}

static void atOpen(const char* path) {
    const char* moment = getenv("AT_OPEN");
    if (!moment || !*moment || !path) return;
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    if (strncmp(name, moment, strlen(moment)) != 0 || atomic_exchange(&g_done, 1)) return;
    const char* folder = getenv("AT_OPEN_MKDIR");
    if (folder && *folder) mkdir(folder, 0755);
    const char* signals = getenv("AT_OPEN_RAISE");
    for (const char* at = signals ? signals : ""; *at;) {
        const size_t length = strcspn(at, " ");
        const int signal = signalNamed(at, length);
        if (signal) raise(signal);
        at += length;
        at += strspn(at, " ");
    }
}

// The mode is there only when the flags make a file.
static mode_t modeOf(int flags, va_list args) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...) {
    static int (*next)(const char*, int, ...);
    if (!next) next = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    atOpen(path);
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    static int (*next)(int, const char*, int, ...);
    if (!next) next = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    atOpen(path);
    return next(folder, path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));
