// Runs a program on a terminal of its own (a new pseudo-terminal, the program the leader of its
// session), and closes the terminal under it once it has written a line that starts with TEXT, as
// a terminal window closed by its user: the system hangs the terminal up, sends the program SIGHUP,
// and its writes to the terminal fail from then on. What the program wrote until then comes out
// here; the exit status is the program's as a shell gives it (128 + the number of a signal that
// ended it), 125 when it could not be run, 124 when it ended before writing the line, 77 when no
// pseudo-terminal can be opened here (a system whose /dev has no pts), saying why. With
// --ignoring-hup the program starts with SIGHUP ignored, as under nohup: it outlives its terminal.
//     on_a_terminal [--ignoring-hup] TEXT PROGRAM [ARGS...]
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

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
    // The terminal first, so that a system without one is told from a fork that failed.
    int terminal = -1, programs = -1;
    if (openpty(&terminal, &programs, nullptr, nullptr, nullptr) != 0) {
        std::printf("on_a_terminal: no pseudo-terminal can be opened here: %s\n", std::strerror(errno));
        return 77;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("on_a_terminal: fork");
        return 125;
    }
    if (child == 0) {
        close(terminal);
        // The leader of a new session, the terminal its own, on its standard input, output and error.
        if (login_tty(programs) != 0) {
            std::perror("on_a_terminal: login_tty");
            _exit(125);
        }
        if (ignoringHup) std::signal(SIGHUP, SIG_IGN);
        execvp(argv[2], argv + 2);
        std::perror("on_a_terminal: exec");
        _exit(125);
    }
    close(programs);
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
