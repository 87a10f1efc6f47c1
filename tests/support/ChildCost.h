// What a child process spends, measured from outside: its CPU time (user and system), its peak
// resident memory and the bytes it wrote (the kernel's "wchar": files, pipes and terminal alike).
//
// The peak is the child's own only when the process that forks it is small: at exec the kernel
// keeps the forking process's resident size as the child's first peak, so a child forked from the
// test itself (holding the loopback server's bodies, the sanitizer's shadow) would start at the
// test's size. The child is therefore forked by an intermediary, a fresh exec of the same program
// given kMeasureFlag (as large as the program is at its start, below any child's peak), which waits
// for it, reads its figures and writes them to a report file.
//
// In the child, before its exec: a CPU-time limit (a runaway reader is killed, not waited for), a
// file-size limit (a write past it fails as on a full disk, so a reader that writes without end
// cannot fill the disk), and, when run as root, the capabilities that pass over file permissions
// dropped, so a file at mode 000 cannot be read by it as by any other user.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace childcost {

constexpr const char* kMeasureFlag = "--measure-child";

struct Limits {
    rlim_t cpuSeconds = 120;
    rlim_t fileBytes = 128ull << 20;
    unsigned wallSeconds = 600;  // a child that hangs (no CPU spent) is killed after this
};

struct Cost {
    double cpuSeconds = 0;
    long peakKb = 0;
    unsigned long long written = 0;
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    bool measured = false;
};

namespace detail {

inline pid_t g_child = 0;

inline void killChild(int) {
    if (g_child > 0) kill(g_child, SIGKILL);
}

inline unsigned long long wcharOf(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    unsigned long long value = 0;
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return 0;
}

// The capabilities that let root read and search whatever the permissions say, out of the bounding
// set: after the exec root keeps every other one.
inline void dropPermissionOverride() {
    if (geteuid() != 0) return;
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}

}  // namespace detail

// The intermediary: argv = {REPORT, CPU_SECONDS, FILE_BYTES, WALL_SECONDS, PROGRAM, ARGS...}. Runs
// the program as its child and writes "cpu_us peak_kb wchar exit signal" to REPORT.
inline int measureMain(int argc, char** argv) {
    if (argc < 5) return 2;
    const std::string report = argv[0];
    const rlim_t cpu = std::strtoull(argv[1], nullptr, 10);
    const rlim_t file = std::strtoull(argv[2], nullptr, 10);
    const unsigned wall = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        rlimit cpuLimit{cpu, cpu + 5};
        setrlimit(RLIMIT_CPU, &cpuLimit);
        rlimit fileLimit{file, file};
        setrlimit(RLIMIT_FSIZE, &fileLimit);
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        // Where they cannot be dropped a file at mode 000 stays readable: the caller finds that out.
        detail::dropPermissionOverride();
        execv(argv[4], argv + 4);
        _exit(127);
    }
    detail::g_child = pid;
    signal(SIGALRM, detail::killChild);
    alarm(wall);
    // Waited for without reaping first: the figures of /proc/PID/io stay until the reap.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    const unsigned long long written = detail::wcharOf(pid);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    alarm(0);
    const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                            usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::FILE* out = std::fopen(report.c_str(), "w");
    if (!out) return 2;
    std::fprintf(out, "%lld %ld %llu %d %d\n", cpuUs, usage.ru_maxrss, written,
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    std::fclose(out);
    return 0;
}

// Runs program with args through the intermediary (this program, `self`), its standard output and
// error into `terminal`, with `environment` added to this process's own; blocks until it has ended.
inline Cost run(const std::string& self, const std::vector<std::string>& command, const std::string& terminal,
                const std::string& report, const std::vector<std::string>& environment = {},
                const Limits& limits = Limits()) {
    std::vector<std::string> args = {self,
                                     kMeasureFlag,
                                     report,
                                     std::to_string(limits.cpuSeconds),
                                     std::to_string(limits.fileBytes),
                                     std::to_string(limits.wallSeconds)};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    for (const std::string& e : environment) {
        const std::string key = e.substr(0, e.find('=') + 1);
        for (auto it = env.begin(); it != env.end();)
            it = it->compare(0, key.size(), key) == 0 ? env.erase(it) : it + 1;
        env.push_back(e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::remove(report.c_str());
    const pid_t pid = fork();
    if (pid < 0) return Cost();
    if (pid == 0) {
        const int fd = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    Cost cost;
    std::ifstream in(report);
    long long cpuUs = 0;
    if (in >> cpuUs >> cost.peakKb >> cost.written >> cost.exitCode >> cost.signal) {
        cost.cpuSeconds = static_cast<double>(cpuUs) / 1e6;
        cost.measured = true;
    }
    return cost;
}

}  // namespace childcost
