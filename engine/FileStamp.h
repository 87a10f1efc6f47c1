// A file's size and modification time (ns), and the parses of the last files read, each kept with
// the stamp its file had when read: a cache gives a parse back while its file is unchanged on disk.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct FileStamp {
    long long size = 0;
    long long modified = 0;
    bool operator==(const FileStamp& o) const { return size == o.size && modified == o.modified; }
};

// None when the file cannot be read.
inline std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{static_cast<long long>(st.st_size),
                     static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// The last `kept` parses, by file path, the oldest first.
template <class Parse>
class KeptParses {
public:
    explicit KeptParses(size_t kept) : _kept(kept) {}
    // The parse kept for `path`, taken out; empty when none is kept, or when the file's stamp is no
    // longer `now` (the stale parse is dropped).
    Parse take(const std::string& path, const std::optional<FileStamp>& now) {
        auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.path == path; });
        if (it == _entries.end()) return Parse();
        Parse parse;
        if (now && it->stamp == *now) parse = std::move(it->parse);
        _entries.erase(it);
        return parse;
    }
    // Keeps the parse of `path` read at `stamp`, as the newest; the oldest goes past the bound.
    void keep(std::string path, const FileStamp& stamp, Parse parse) {
        if (_entries.size() >= _kept) _entries.erase(_entries.begin());
        _entries.push_back(Entry{std::move(path), stamp, std::move(parse)});
    }
    void clear() { _entries.clear(); }

private:
    struct Entry {
        std::string path;
        FileStamp stamp;
        Parse parse;
    };
    size_t _kept;
    std::vector<Entry> _entries;
};

}  // namespace engine
