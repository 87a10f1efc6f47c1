/*
 * Formats log lines, keeps them in an in-memory journal and prints those that pass the level and
 * output switches. The log calls and failed assertions meet in emit, which records first and
 * prints second, so the switches never thin the journal. The journal is one shared object whose
 * channels are guarded by a mutex.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
LogLevel g_minLevel = LogLevel::Debug;
bool g_stdout = true;
std::FILE* g_out = nullptr;  // nullptr: standard output
const size_t kMaxJournalLines = 20000;

// Measures first, then writes: "%d of %d" with 3 and 10 gives n = 7. The measuring pass uses up
// its argument list, hence the copy. Empty output and a formatting error both return an empty
// string.
std::string vformat(const char* format, va_list ap) {
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    // The extra byte is for the terminator, which lands on the string's own; without it the last
    // character would be cut.
    vsnprintf(&out[0], out.size() + 1, format, ap);
    return out;
}

void emit(LogLevel level, const std::string& line) {
    Journal::instance().record("log", line);
    if (g_stdout && level >= g_minLevel) {
        std::FILE* out = g_out ? g_out : stdout;
        fprintf(out, "%s\n", line.c_str());
        // Flushed per line, so what was printed survives a crash soon after.
        fflush(out);
    }
}
}  // namespace

void log(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = vformat(format, ap);
    va_end(ap);
    emit(LogLevel::Debug, s);
}

void logLevel(LogLevel level, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string s = vformat(format, ap);
    va_end(ap);
    emit(level, s);
}

void setMinLogLevel(LogLevel level) {
    g_minLevel = level;
}
void setLogToStdout(bool on) {
    g_stdout = on;
}
void setLogFile(std::FILE* out) {
    g_out = out;
}

// A failure goes to the "assert" channel and, through emit, to "log" as well.
bool assertLog(bool cond, const char* msg, const char* path, const char* function, int line) {
    if (cond) return true;
    if (msg && *msg) {
        std::string a = "Assert failed: " + std::string(msg);
        Journal::instance().record("assert", a);
        emit(LogLevel::Error, a);
    }
    // A longer place is cut to 1023 characters.
    char buf[1024];
    snprintf(buf, sizeof buf, "%s function:%s line:%d", path ? path : "", function ? function : "", line);
    Journal::instance().record("assert", buf);
    emit(LogLevel::Error, buf);
    return false;
}

Journal& Journal::instance() {
    static Journal j;
    return j;
}

void Journal::record(const std::string& channel, const std::string& line) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto& v = _lines[channel];
    // At 20000 lines the oldest 10000 go in one step, so the costly shift is rare; the new line
    // then makes 10001.
    if (v.size() >= kMaxJournalLines) v.erase(v.begin(), v.begin() + kMaxJournalLines / 2);
    v.push_back(line);
}

// Returns a copy, so the caller can walk it while others record.
std::vector<std::string> Journal::lines(const std::string& channel) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _lines.find(channel);
    return it == _lines.end() ? std::vector<std::string>() : it->second;
}

bool Journal::contains(const std::string& channel, const std::string& needle) const {
    // lines() takes the lock itself; holding the mutex here too would deadlock, as it is not
    // recursive.
    for (auto& l : lines(channel))
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void Journal::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

void Journal::clear(const std::string& channel) {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.erase(channel);
}

}  // namespace engine
