#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {
std::string withSlash(const std::string& p) {
    if (p.empty() || p.back() == '/') return p;
    return p + "/";
}

std::string defaultWritablePath() {
    const char* xdg = getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return withSlash(base) + "shopgame/";
}

// Removes everything in the folder open at `fd` (closed here). Entries are looked at and opened
// without following links, so a link inside goes as a link, and a folder swapped for a link
// between the look and the open is not entered.
bool emptyFolder(int fd) {
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return false;
    }
    bool ok = true;
    while (struct dirent* e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int child = openat(dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ok = child >= 0 && emptyFolder(child) && ok;
            ok = unlinkat(dirfd(d), e->d_name, AT_REMOVEDIR) == 0 && ok;
        } else {
            ok = unlinkat(dirfd(d), e->d_name, 0) == 0 && ok;
        }
    }
    closedir(d);
    return ok;
}

bool isRegularFile(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() {
    reset();
}

void FileUtils::reset() {
    _writablePath = defaultWritablePath();
    _searchPaths.clear();
}

std::string FileUtils::getWritablePath() const {
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = withSlash(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (auto& p : paths) _searchPaths.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = withSlash(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
    for (auto& sp : _searchPaths) {
        std::string p = sp + filename;
        if (isRegularFile(p)) return p;
    }
    if (isRegularFile(filename)) return filename;
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    struct stat st;
    if (isAbsolutePath(dirPath)) return stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    for (auto& sp : _searchPaths) {
        std::string p = sp + dirPath;
        if (stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    }
    return stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

long FileUtils::getFileSize(const std::string& filepath) const {
    std::string p = fullPathForFilename(filepath);
    struct stat st;
    if (p.empty() || stat(p.c_str(), &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

bool FileUtils::createDirectory(const std::string& dirPath) {
    if (dirPath.empty()) return false;
    std::string path;
    size_t start = 0;
    while (start <= dirPath.size()) {
        size_t slash = dirPath.find('/', start);
        std::string part = dirPath.substr(0, slash == std::string::npos ? dirPath.size() : slash);
        if (!part.empty()) {
            struct stat st;
            if (stat(part.c_str(), &st) != 0) {
                if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
                    log("FileUtils: cannot create folder %s (%s)", part.c_str(), strerror(errno));
                    return false;
                }
            } else if (!S_ISDIR(st.st_mode)) {
                return false;
            }
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
    std::string p = dirPath;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty() || p == "/") return false;
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) return false;
    // A link goes as a link: the folder it points to is not ours to empty.
    if (S_ISLNK(st.st_mode)) return unlink(p.c_str()) == 0;
    if (!S_ISDIR(st.st_mode)) return false;
    const int fd = open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool emptied = emptyFolder(fd);
    return rmdir(p.c_str()) == 0 && emptied;
}

bool FileUtils::removeFile(const std::string& filepath) {
    return ::remove(filepath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) {
    return ::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

std::string FileUtils::moveAsideDamaged(const std::string& path) {
    constexpr int kCopies = 9;
    for (int n = 1; n <= kCopies; ++n) {
        const std::string aside = path + ".corrupt" + (n == 1 ? std::string() : "." + std::to_string(n));
        if (isFileExist(aside) || isDirectoryExist(aside)) continue;
        return renameFile(path, aside) ? aside : std::string();
    }
    return std::string();
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data out;
    readDataFromFile(filename, out);
    return out;
}

bool FileUtils::readDataFromFile(const std::string& filename, Data& out) const {
    out.clear();
    std::string p = fullPathForFilename(filename);
    if (p.empty()) return false;
    FILE* f = fopen(p.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = ferror(f) == 0;
    fclose(f);
    return ok;
}

bool FileUtils::readFileAtMost(const std::string& path, size_t maxBytes, std::string& out, std::string& why) {
    out.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        why = strerror(errno);
        return false;
    }
    char buf[64 * 1024];
    bool ok = true;
    while (ok) {
        const size_t want = std::min(sizeof buf, maxBytes - out.size() + 1);
        errno = 0;
        const size_t n = fread(buf, 1, want, f);
        out.append(buf, n);
        if (out.size() > maxBytes) {
            why = "larger than " + std::to_string(maxBytes) + " bytes";
            ok = false;
        } else if (n < want) {
            if (ferror(f)) {
                why = errno ? strerror(errno) : "read error";
                ok = false;
            }
            break;
        }
    }
    fclose(f);
    if (!ok) out.clear();
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    Data d = getDataFromFile(filename);
    return std::string(d.begin(), d.end());
}

bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) {
    std::string tmp = temporaryPathFor(fullPath);
    FILE* f = fopen(tmp.c_str(), "wb");
    if (!f) {
        log("FileUtils: cannot write %s (%s)", fullPath.c_str(), strerror(errno));
        return false;
    }
    bool ok = size == 0 || fwrite(bytes, 1, size, f) == size;
    ok = (fflush(f) == 0) && ok;
    ok = (fclose(f) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        log("FileUtils: writing %s failed", fullPath.c_str());
        ::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) {
    return writeBytesToFile(content.data(), content.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
    return writeBytesToFile(data.data(), data.size(), fullPath);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string s = getStringFromFile(filename);
    if (s.empty()) return ValueMap();
    return parsePlistDict(s);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string s = getStringFromFile(filename);
    if (s.empty()) return ValueVector();
    return parsePlistArray(s);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) {
    return writeStringToFile(writePlistDict(dict), fullPath);
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> out;
    DIR* d = opendir(dirPath.c_str());
    if (!d) return out;
    while (struct dirent* e = readdir(d)) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        out.push_back(withSlash(dirPath) + e->d_name);
    }
    closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
