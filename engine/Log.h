// Logging, journals and the log-only assertion.
#pragma once

#include <cstdio>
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
// The lines go to out instead of standard output (nullptr: back to standard output); the caller
// keeps the file open while it is set.
void setLogFile(std::FILE* out);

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
    (static_cast<bool>(cond) ||  \
     ::engine::assertLog(false, (msg), ::engine::sourcePath(__FILE__), __func__, __LINE__))

namespace engine {
// The part of `file` after the project's root ("src/adaptor/GameAdaptor.cpp"), in whatever form the
// compiler was handed the paths. The root is what precedes "engine/Log.h" in `logHeader`, this
// header's own path as the compiler named it (the default), so it has the form of every __FILE__ of
// the same compile: empty when the build maps the tree's folder away, "../../" or "../../work/shop/"
// when the compiler cache hands the compiler paths relative to a build folder inside or outside the
// tree. A file elsewhere keeps its path, less any leading "./" and "../".
constexpr const char* sourcePath(const char* file, const char* logHeader = __FILE__) {
    const char self[] = "engine/Log.h";
    const size_t selfLength = sizeof self - 1;
    size_t headerLength = 0;
    while (logHeader[headerLength]) ++headerLength;
    // The header's path is the root and "engine/Log.h", the root empty or ending with "/".
    bool named = headerLength >= selfLength;
    const size_t rootLength = named ? headerLength - selfLength : 0;
    for (size_t i = 0; named && i < selfLength; ++i) named = logHeader[rootLength + i] == self[i];
    if (rootLength > 0 && logHeader[rootLength - 1] != '/') named = false;
    size_t same = 0;
    while (named && same < rootLength && file[same] == logHeader[same]) ++same;
    const char* f = named && same == rootLength ? file + rootLength : file;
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
