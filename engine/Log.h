// Logging, journals and the log-only assertion.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// printf-style log line to standard output, also kept in the "log" journal.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLevel(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void setMinLogLevel(LogLevel level);
// Silences standard output (the journal still records); tests that provoke many lines use it.
void setLogToStdout(bool on);

// Log-only assertion: on failure writes "Assert failed: %s" (when msg is not empty) and then
// "%s function:%s line:%d". Execution goes on. Returns cond.
bool assertLog(bool cond, const char* msg, const char* path, const char* function, int line);

// Recorded lines per channel: "log", "assert", "audio", "host", "http", "url", "msgbox", ...
class Journal {
public:
    static Journal& instance();
    void record(const std::string& channel, const std::string& line);
    std::vector<std::string> lines(const std::string& channel) const;
    bool contains(const std::string& channel, const std::string& needle) const;
    void clear();
    void clear(const std::string& channel);

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::vector<std::string>> _lines;
};

}  // namespace engine

// A passing check costs only the test: the log call is made on failure alone.
#define ENGINE_ASSERT(cond, msg) \
    (static_cast<bool>(cond) || ::engine::assertLog(false, (msg), __FILE__, __func__, __LINE__))

namespace engine {
// The part of `file` after `root` ("src/adaptor/GameAdaptor.cpp"); `file` itself when it does not
// start with `root`. The build maps the tree's folder away from __FILE__, so the default root is
// empty and only the leading "../" or "./" of a path given relative to a build folder go.
constexpr const char* sourcePath(const char* file, const char* root = "") {
    const char* f = file;
    for (const char* r = root; *r; ++r, ++f) {
        if (*f != *r) return file;
    }
    for (;;) {
        if (f[0] == '.' && f[1] == '/') {
            f += 2;
        } else if (f[0] == '.' && f[1] == '.' && f[2] == '/') {
            f += 3;
        } else {
            return f;
        }
    }
}
}  // namespace engine

// Log-only assertion naming the code's own place: the file relative to the source root (worked out
// at compile time), the enclosing function and the line.
#define GAME_ASSERT(cond, msg)                                           \
    ::engine::assertLog(                                                 \
        static_cast<bool>(cond), (msg),                                  \
        [] {                                                             \
            constexpr const char* path = ::engine::sourcePath(__FILE__); \
            return path;                                                 \
        }(),                                                             \
        __func__, __LINE__)
