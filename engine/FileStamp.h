// A file's size and modification time (ns): what a cache of a file's parse checks before it
// gives the parse back.
#pragma once

#include <sys/stat.h>

#include <string>

namespace engine {

// False when the file cannot be read.
inline bool fileStamp(const std::string& path, long long* size, long long* modified) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    *size = static_cast<long long>(st.st_size);
    *modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

}  // namespace engine
