// What stands at a name and cannot be read without being damaged: a file without read permission, a
// folder, a named pipe; and a sparse file as large as asked, which costs no disk. The test's own
// entries, made with the system's calls.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace unreadable {

enum class Kind { NoPermission, Folder, Pipe };
constexpr Kind kKinds[] = {Kind::NoPermission, Kind::Folder, Kind::Pipe};

// Each kind's name and the reason a read of it gives.
struct KindText {
    Kind kind;
    const char* name;
    const char* reason;
};
constexpr KindText kTexts[] = {
    {Kind::NoPermission, "a file without read permission", "Permission denied"},
    {Kind::Folder, "a folder", "Is a directory"},
    {Kind::Pipe, "a named pipe", "not a regular file"},
};

inline const KindText& textOf(Kind kind) {
    for (const KindText& text : kTexts)
        if (text.kind == kind) return text;
    return kTexts[0];
}
inline const char* nameOf(Kind kind) {
    return textOf(kind).name;
}
inline const char* reasonOf(Kind kind) {
    return textOf(kind).reason;
}

// While it stands, the calling thread reads only what the file modes let it, as root too: the
// override of the modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) is taken from the thread's effective
// capabilities and given back after. Without them it changes nothing.
class NoReadOverride {
public:
    NoReadOverride() {
        _ok = syscall(SYS_capget, &_header, _saved) == 0;
        if (!_ok) return;
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        _ok = syscall(SYS_capset, &_header, lowered) == 0;
    }
    ~NoReadOverride() {
        if (_ok) syscall(SYS_capset, &_header, _saved);
    }
    NoReadOverride(const NoReadOverride&) = delete;
    NoReadOverride& operator=(const NoReadOverride&) = delete;
    // False when the capabilities could not be looked at or lowered.
    bool ok() const { return _ok; }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _ok = false;
};

// Plants the entry at `path`; a file without read permission holds `content`.
inline bool plant(Kind kind, const std::string& path, const std::string& content) {
    switch (kind) {
        case Kind::NoPermission: {
            {
                std::ofstream out(path, std::ios::binary | std::ios::trunc);
                out << content;
                if (!out.flush()) return false;
            }
            return chmod(path.c_str(), 0) == 0;
        }
        case Kind::Folder:
            return mkdir(path.c_str(), 0755) == 0;
        case Kind::Pipe:
            return mkfifo(path.c_str(), 0644) == 0;
    }
    return false;
}

// What stands at `path`, links not followed: "file <mode> <bytes>", "folder", "pipe" or "missing";
// the bytes read under the read permission's override.
inline std::string stateOf(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISDIR(st.st_mode)) return "folder";
    if (S_ISFIFO(st.st_mode)) return "pipe";
    const mode_t mode = st.st_mode & 07777;
    chmod(path.c_str(), 0600);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    chmod(path.c_str(), mode);
    std::ostringstream out;
    out << "file " << std::oct << mode << " " << bytes.str();
    return out.str();
}

// A file of `size` bytes at `path` that starts with `head`, the rest a hole: no disk for it.
inline bool makeSparse(const std::string& path, uint64_t size, const std::string& head = std::string()) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
    ok = ftruncate(fd, static_cast<off_t>(size)) == 0 && ok;
    return close(fd) == 0 && ok;
}

// Makes the file readable again, so the fixture's clean-up reads and removes it like any other.
inline void restore(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) chmod(path.c_str(), 0644);
}

}  // namespace unreadable
