// Runs a program on a terminal of its own (a new pseudo-terminal, the program the leader of its
// session), and closes the terminal under it once it has written a line that starts with TEXT, as
// a terminal window closed by its user: the system hangs the terminal up, sends the program SIGHUP,
// and its writes to the terminal fail from then on. What the program wrote until then comes out
// here; the exit status is the program's as a shell gives it (128 + the number of a signal that
// ended it), 125 when it could not be run, 124 when it ended before writing the line. With
// --ignoring-hup the program starts with SIGHUP ignored, as under nohup: it outlives its terminal.
//     on_a_terminal [--ignoring-hup] TEXT PROGRAM [ARGS...]
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const bool ignoringHup = argc > 1 && std::strcmp(argv[1], "--ignoring-hup") == 0;
    if (ignoringHup) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: on_a_terminal [--ignoring-hup] TEXT PROGRAM [ARGS...]\n");
        return 125;
    }
    const std::string text = argv[1];
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) {
        std::perror("on_a_terminal: forkpty");
        return 125;
    }
    if (child == 0) {
        if (ignoringHup) std::signal(SIGHUP, SIG_IGN);
        execvp(argv[2], argv + 2);
        std::perror("on_a_terminal: exec");
        _exit(125);
    }
    // The terminal's lines, "\r\n" as it ends them, until the one awaited.
    std::string line;
    bool closed = false;
    char buffer[4096];
    while (!closed) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // EIO once the program and all it started have let the terminal go
        std::fwrite(buffer, 1, static_cast<size_t>(got), stdout);
        for (ssize_t i = 0; i < got && !closed; ++i) {
            if (buffer[i] == '\r') continue;
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            closed = line.compare(0, text.size(), text) == 0;
            line.clear();
        }
    }
    std::fflush(stdout);
    close(terminal);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 125;
    }
    if (!closed) return 124;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
