#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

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
}  // namespace

std::vector<std::string> FileUtils::partsOfName(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        std::string part = name.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = slash + 1;
    }
    return parts;
}

namespace {
// The parts of the path from the root of the file system: a relative path is taken from the
// working folder; empty parts and "." are left out.
std::vector<std::string> partsOf(const std::string& path) {
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd)) whole = std::string(cwd) + "/" + whole;
    }
    return FileUtils::partsOfName(whole);
}

std::string joined(const std::vector<std::string>& parts, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += "/" + parts[i];
    return out.empty() ? "/" : out;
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

FileUtils::Entry entryOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return FileUtils::Entry::File;
    if (S_ISDIR(st.st_mode)) return FileUtils::Entry::Folder;
    if (S_ISLNK(st.st_mode)) return FileUtils::Entry::Link;
    return FileUtils::Entry::Other;
}

// What may stand where the program makes a folder and goes as itself: a link or a special file
// (a pipe, a device, a socket), which hold nothing of the folder's. A regular file stays.
bool isStandIn(FileUtils::Entry entry) {
    return entry == FileUtils::Entry::Link || entry == FileUtils::Entry::Other;
}

// What stands at `name` in the folder open at `dir`, a link not followed.
FileUtils::Entry entryIn(int dir, const std::string& name) {
    struct stat st;
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return FileUtils::Entry::Missing;
    return entryOf(st);
}

// Removes the folder `name` in the folder open at `dir` with all it holds, never following a link.
bool removeFolderIn(int dir, const std::string& name) {
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool emptied = emptyFolder(fd);
    return unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0 && emptied;
}

// Clears `name` in the folder open at `dir` for a new file: whatever stands there goes as itself,
// a folder only when `folderToo`. True when the name is free.
bool clearName(int dir, const std::string& name, bool folderToo, const std::string& shownPath) {
    switch (entryIn(dir, name)) {
        case FileUtils::Entry::Missing:
            return true;
        case FileUtils::Entry::Folder:
            if (!folderToo) {
                errno = EISDIR;
                return false;
            }
            logLevel(LogLevel::Warn, "FileUtils: removing the folder %s that blocks the write",
                     shownPath.c_str());
            return removeFolderIn(dir, name);
        default:
            return unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT;
    }
}

// Makes `name` in the folder open at `dir` anew, exclusively and never through a link, once what
// stood there is cleared as clearName clears it: the stream open for writing, or null with errno.
// A free name (a fresh folder's) costs the one exclusive open.
// `readable` opens it for reading too.
std::FILE* makeExclusive(int dir, const std::string& name, bool folderToo, const std::string& shownPath,
                         bool readable = false) {
    const int flags = (readable ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = openat(dir, name.c_str(), flags, 0666);
    if (fd < 0 && errno == EEXIST) {
        if (!clearName(dir, name, folderToo, shownPath)) return nullptr;
        fd = openat(dir, name.c_str(), flags, 0666);
    }
    if (fd < 0) return nullptr;
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        const int error = errno;
        close(fd);
        unlinkat(dir, name.c_str(), 0);
        errno = error;
    }
    return stream;
}

// Opens `name` in the folder open at `dir` (or a path, with AT_FDCWD) only when it is a regular
// file, without blocking on a pipe or a device; with O_NOFOLLOW in `flags` a link at the last name
// is refused. The descriptor, or -1 with errno (EINVAL for what is not a regular file).
int openRegularForReading(int dir, const std::string& name, int flags = 0) {
    const int fd = openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0) {
        if (errno == ELOOP && (flags & O_NOFOLLOW)) errno = EINVAL;
        return -1;
    }
    struct stat st;
    const bool looked = fstat(fd, &st) == 0;
    if (!looked || !S_ISREG(st.st_mode)) {
        const int why = !looked ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

std::string reasonOf(int error) {
    return error == EINVAL ? "not a regular file" : strerror(error);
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

namespace {
// The prepared folder: the temporary folder holding it, open for good (a handler may be using it
// while it is prepared again, so it is never closed under one), and its name there.
std::atomic<int> g_preparedParent{-1};
char g_preparedName[NAME_MAX + 1];
}  // namespace

namespace {
// The failed writes into the writable folder; a downloader's thread notes its own.
std::mutex g_failedMutex;
size_t g_failedCount = 0;
std::vector<FileUtils::FailedWrite> g_failedFirst;
}  // namespace

void FileUtils::noteFailedWrite(const std::string& path, const std::string& why) {
    log("FileUtils: cannot write %s (%s)", path.c_str(), why.c_str());
    const std::string& folder = _writablePath;
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return;
    std::lock_guard<std::mutex> lock(g_failedMutex);
    ++g_failedCount;
    if (g_failedFirst.size() < kFailedWritesKept) g_failedFirst.push_back({path, why});
}

size_t FileUtils::failedWriteCount() const {
    std::lock_guard<std::mutex> lock(g_failedMutex);
    return g_failedCount;
}

std::vector<FileUtils::FailedWrite> FileUtils::failedWrites() const {
    std::lock_guard<std::mutex> lock(g_failedMutex);
    return g_failedFirst;
}

void FileUtils::reset() {
    _writablePath = defaultWritablePath();
    _writableFolders.clear();
    _searchPaths.clear();
    NewFile::setBeforePlacing(nullptr);
    std::lock_guard<std::mutex> lock(g_failedMutex);
    g_failedCount = 0;
    g_failedFirst.clear();
}

std::string FileUtils::getWritablePath() const {
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = withSlash(path);
}

void FileUtils::addWritableFolder(const std::string& folder) {
    if (!folder.empty()) _writableFolders.push_back(withSlash(folder));
}

namespace {
// The system's temporary folder, with its "/".
std::string temporaryBase() {
    const char* base = getenv("TMPDIR");
    return withSlash(base && *base ? base : "/tmp");
}
}  // namespace

std::string FileUtils::createTemporaryFolder(const std::string& prefix) {
    std::string pattern = temporaryBase() + prefix + "XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) + "/" : std::string();
}

namespace {
// The name of a folder directly in the system's temporary folder, "" for any other path.
std::string temporaryNameOf(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::string base = temporaryBase();
    if (path.size() <= base.size() || path.compare(0, base.size(), base) != 0) return "";
    const std::string name = path.substr(base.size());
    return name.find('/') != std::string::npos || name == "." || name == ".." ? "" : name;
}
}  // namespace

bool FileUtils::removeTemporaryFolder(const std::string& folder) {
    const std::string name = temporaryNameOf(folder);
    if (name.empty()) return false;
    const std::string path = temporaryBase() + name;
    return entryIn(AT_FDCWD, path) == Entry::Folder && removeFolderIn(AT_FDCWD, path);
}

namespace {
// Folders are entered this deep at most: a writable folder's deepest files lie a few folders down.
constexpr int kPreparedDepth = 16;
// Passes over the folder while a writer keeps adding to it.
constexpr int kPreparedPasses = 8;

// emptyFolder with the calls a signal handler may make: the entries read into a buffer on the stack,
// each removed as itself (a folder's entries first). Closes fd.
bool emptyFolderNow(int fd, int depth) {
    alignas(struct dirent64) char entries[1024];
    bool ok = true;
    long got = 0;
    while ((got = getdents64(fd, entries, sizeof entries)) > 0) {
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (!strcmp(name, ".") || !strcmp(name, "..") || unlinkat(fd, name, 0) == 0 || errno == ENOENT)
                continue;
            if (errno != EISDIR || depth >= kPreparedDepth) {
                ok = false;
                continue;
            }
            const int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ok = child >= 0 && emptyFolderNow(child, depth + 1) && ok;
            ok = (unlinkat(fd, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && ok;
        }
    }
    close(fd);
    return ok && got == 0;
}
}  // namespace

bool FileUtils::prepareFolderRemoval(const std::string& folder) {
    const std::string name = temporaryNameOf(folder);
    if (name.empty() || name.size() > NAME_MAX) return false;
    const int parent = open(temporaryBase().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return false;
    // No handler meets a half-copied name: none is prepared meanwhile.
    g_preparedParent.store(-1);
    std::memcpy(g_preparedName, name.c_str(), name.size() + 1);
    g_preparedParent.store(parent);
    return true;
}

void FileUtils::forgetPreparedFolder() {
    const int parent = g_preparedParent.exchange(-1);
    if (parent >= 0) close(parent);
}

bool FileUtils::removePreparedFolder() {
    const int parent = g_preparedParent.load();
    if (parent < 0) return false;
    for (int pass = 0; pass < kPreparedPasses; ++pass) {
        const int fd = openat(parent, g_preparedName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT;
        emptyFolderNow(fd, 0);
        if (unlinkat(parent, g_preparedName, AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
    }
    return false;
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

namespace {
// The writable folder the path lies strictly below: the number of its parts, 0 when none. `atRoot`
// is set when the path is such a folder itself.
size_t rootPartsOf(const std::vector<std::string>& parts, const std::string& writable,
                   const std::vector<std::string>& others, bool* atRoot) {
    size_t best = 0;
    *atRoot = false;
    auto consider = [&](const std::string& folder) {
        const std::vector<std::string> root = partsOf(folder);
        if (root.size() > parts.size() || !std::equal(root.begin(), root.end(), parts.begin())) return;
        if (root.size() == parts.size()) {
            *atRoot = true;
        } else if (root.size() > best) {
            best = root.size();
        }
    };
    consider(writable);
    for (const std::string& folder : others) consider(folder);
    return best;
}

// Opens the folder `name` in the folder open at `dir`, never through a link: the descriptor, or -1
// with errno. When `make`, a missing one is made, a link or a special file there removed as itself
// first (the log names it by `shown()`).
template <class Shown>
int openFolderIn(int dir, const std::string& name, bool make, const Shown& shown) {
    const char* part = name.c_str();
    int fd = openat(dir, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && make) {
        if (isStandIn(entryIn(dir, part)) && unlinkat(dir, part, 0) == 0)
            logLevel(LogLevel::Warn, "FileUtils: %s was a link or a special file; a folder takes its place",
                     shown().c_str());
        if (mkdirat(dir, part, 0755) == 0 || errno == EEXIST)
            fd = openat(dir, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    return fd;
}

// mkdir -p of a folder the program was given, links in its path followed.
bool makeGivenFolder(const std::string& path) {
    const std::vector<std::string> parts = partsOf(path);
    for (size_t n = 1; n <= parts.size(); ++n) {
        const std::string part = joined(parts, n);
        struct stat st;
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
        } else if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            log("FileUtils: cannot create folder %s (%s)", part.c_str(), strerror(errno));
            return false;
        }
    }
    return true;
}
}  // namespace

int FileUtils::openParent(const std::string& path, bool makeFolders, std::string* leaf,
                          std::string* why) const {
    const std::vector<std::string> parts = partsOf(path);
    bool atRoot = false;
    const size_t root = rootPartsOf(parts, _writablePath, _writableFolders, &atRoot);
    if (root == 0) {
        *why = atRoot ? "it is a writable folder itself" : "it lies outside the writable folders";
        return -1;
    }
    for (size_t i = root; i < parts.size(); ++i) {
        if (parts[i] == "..") {
            *why = "it climbs out of its folder";
            return -1;
        }
    }
    const std::string rootPath = joined(parts, root);
    int fd = open(rootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && makeFolders && makeGivenFolder(rootPath))
        fd = open(rootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *why = rootPath + ": " + strerror(errno);
        return -1;
    }
    for (size_t i = root; i + 1 < parts.size(); ++i) {
        const int next = openFolderIn(fd, parts[i], makeFolders, [&] { return joined(parts, i + 1); });
        if (next < 0) {
            const int error = errno;
            close(fd);
            *why = joined(parts, i + 1) + (error == ELOOP || error == ENOTDIR
                                               ? " is not a folder (a link or a file)"
                                               : ": " + std::string(strerror(error)));
            return -1;
        }
        close(fd);
        fd = next;
    }
    *leaf = parts.back();
    return fd;
}

bool FileUtils::statAt(const std::string& path, struct stat* st) const {
    std::string leaf, why;
    const int dir = openParent(path, false, &leaf, &why);
    if (dir < 0) {
        const std::vector<std::string> parts = partsOf(path);
        bool atRoot = false;
        // A writable folder itself, or a path outside them all, is looked at as given.
        if (rootPartsOf(parts, _writablePath, _writableFolders, &atRoot) != 0) return false;
        return lstat(path.c_str(), st) == 0;
    }
    const bool found = fstatat(dir, leaf.c_str(), st, AT_SYMLINK_NOFOLLOW) == 0;
    close(dir);
    return found;
}

FileUtils::Entry FileUtils::entryAt(const std::string& path) const {
    struct stat st;
    return statAt(path, &st) ? entryOf(st) : Entry::Missing;
}

unsigned long FileUtils::linkCount(const std::string& path) const {
    struct stat st;
    return statAt(path, &st) ? static_cast<unsigned long>(st.st_nlink) : 0;
}

std::string FileUtils::linkFreePath(const std::string& path) const {
    const std::vector<std::string> parts = partsOf(path);
    bool atRoot = false;
    const size_t root = rootPartsOf(parts, _writablePath, _writableFolders, &atRoot);
    // Outside the writable folders (packaged files), or such a folder itself: resolved whole, or
    // through the folder holding it when the file is not there yet.
    if (root == 0) {
        char real[PATH_MAX];
        if (realpath(path.c_str(), real)) return real;
        if (parts.empty() || !realpath(joined(parts, parts.size() - 1).c_str(), real)) return std::string();
        return withSlash(real) + parts.back();
    }
    std::string leaf, why;
    const int dir = openParent(path, false, &leaf, &why);
    if (dir < 0) return std::string();
    close(dir);
    char real[PATH_MAX];
    if (!realpath(joined(parts, root).c_str(), real)) return std::string();
    std::string out = real;
    for (size_t i = root; i < parts.size(); ++i) out = withSlash(out) + parts[i];
    return out;
}

bool FileUtils::createDirectory(const std::string& dirPath) {
    if (dirPath.empty()) return false;
    const std::vector<std::string> parts = partsOf(dirPath);
    bool atRoot = false;
    if (rootPartsOf(parts, _writablePath, _writableFolders, &atRoot) == 0) {
        if (atRoot) return makeGivenFolder(dirPath);
        log("FileUtils: not making the folder %s: it lies outside the writable folders", dirPath.c_str());
        return false;
    }
    std::string leaf, why;
    const int dir = openParent(dirPath, true, &leaf, &why);
    if (dir < 0) {
        log("FileUtils: cannot create folder %s (%s)", dirPath.c_str(), why.c_str());
        return false;
    }
    Entry entry = entryIn(dir, leaf);
    if (isStandIn(entry) && unlinkat(dir, leaf.c_str(), 0) == 0) {
        logLevel(LogLevel::Warn, "FileUtils: %s was a link or a special file; a folder takes its place",
                 joined(parts, parts.size()).c_str());
        entry = Entry::Missing;
    }
    bool ok = entry == Entry::Folder;
    if (entry == Entry::Missing)
        ok = mkdirat(dir, leaf.c_str(), 0755) == 0 || entryIn(dir, leaf) == Entry::Folder;
    if (!ok) log("FileUtils: cannot create folder %s (%s)", dirPath.c_str(), strerror(errno));
    close(dir);
    return ok;
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
    std::string p = dirPath;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty() || p == "/") return false;
    const std::vector<std::string> parts = partsOf(p);
    bool atRoot = false;
    // A writable folder itself is taken as given (the links above it followed), a path below one
    // from the folder holding it; either way a link at the last name goes as a link.
    std::string leaf = p, why;
    int dir = AT_FDCWD;
    if (rootPartsOf(parts, _writablePath, _writableFolders, &atRoot) == 0) {
        if (!atRoot) {
            log("FileUtils: not removing %s: it lies outside the writable folders", p.c_str());
            return false;
        }
    } else if ((dir = openParent(p, false, &leaf, &why)) < 0) {
        return false;
    }
    bool ok = false;
    switch (entryIn(dir, leaf)) {
        case Entry::Link:
            ok = unlinkat(dir, leaf.c_str(), 0) == 0;
            break;
        case Entry::Folder:
            ok = removeFolderIn(dir, leaf);
            break;
        default:
            break;
    }
    if (dir != AT_FDCWD) close(dir);
    return ok;
}

bool FileUtils::removeFile(const std::string& filepath) {
    std::string leaf, why;
    const int dir = openParent(filepath, false, &leaf, &why);
    if (dir < 0) {
        if (why.find("outside") != std::string::npos)
            log("FileUtils: not removing %s: %s", filepath.c_str(), why.c_str());
        return false;
    }
    const Entry entry = entryIn(dir, leaf);
    const bool ok = entry != Entry::Missing && entry != Entry::Folder && unlinkat(dir, leaf.c_str(), 0) == 0;
    close(dir);
    return ok;
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) {
    std::string oldLeaf, newLeaf, why;
    const int from = openParent(oldPath, false, &oldLeaf, &why);
    const int to = from < 0 ? -1 : openParent(newPath, false, &newLeaf, &why);
    const bool ok = to >= 0 && renameat(from, oldLeaf.c_str(), to, newLeaf.c_str()) == 0;
    if (to < 0) log("FileUtils: not renaming %s to %s: %s", oldPath.c_str(), newPath.c_str(), why.c_str());
    if (from >= 0) close(from);
    if (to >= 0) close(to);
    return ok;
}

std::FILE* FileUtils::createNewFile(const std::string& path, bool temporaryName) {
    std::string leaf, why;
    const int dir = openParent(path, false, &leaf, &why);
    if (dir < 0) {
        noteFailedWrite(path, why);
        return nullptr;
    }
    std::FILE* stream = makeExclusive(dir, leaf, temporaryName, path);
    const int error = errno;
    if (!stream) noteFailedWrite(path, strerror(error));
    close(dir);
    errno = error;
    return stream;
}

NewFile::NewFile(const std::string& path) : _path(path) {
    std::string why;
    _folder = FileUtils::getInstance()->openParent(path, false, &_leaf, &why);
    if (_folder < 0) {
        FileUtils::getInstance()->noteFailedWrite(path, why);
        return;
    }
    _tempLeaf = _leaf + ".tmp";
    if (entryIn(_folder, _leaf) == FileUtils::Entry::Folder)
        errno = EISDIR;
    else
        _stream = makeExclusive(_folder, _tempLeaf, true, FileUtils::temporaryPathFor(path), true);
    if (!_stream) FileUtils::getInstance()->noteFailedWrite(path, strerror(errno));
}

NewFile::~NewFile() {
    // Given up on after a write failed (no commit follows a failed write): said as a failed write.
    const int error = errno;
    if (_stream && std::ferror(_stream))
        FileUtils::getInstance()->noteFailedWrite(_path, strerror(error ? error : EIO));
    abandon();
    if (_folder >= 0) close(_folder);
}

void NewFile::abandon() {
    if (!_stream) return;
    std::fclose(_stream);
    _stream = nullptr;
    unlinkat(_folder, _tempLeaf.c_str(), 0);
}

namespace {
// True when the name in the folder stands for the file `made` (not followed when a link).
bool namesFile(int folder, const std::string& leaf, const struct stat& made) {
    struct stat at;
    return fstatat(folder, leaf.c_str(), &at, AT_SYMLINK_NOFOLLOW) == 0 && at.st_dev == made.st_dev &&
           at.st_ino == made.st_ino;
}

std::function<void(const std::string&)> g_beforePlacing;

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif
#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

// Renames `from` to `to` in the folder open at `dir` with renameat2's flags; -1 with EINVAL where
// the system has no renameat2.
int renameWith(int dir, const std::string& from, const std::string& to, unsigned flags) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
    return renameat2(dir, from.c_str(), dir, to.c_str(), flags);
#elif defined(SYS_renameat2)
    return static_cast<int>(syscall(SYS_renameat2, dir, from.c_str(), dir, to.c_str(), flags));
#else
    errno = EINVAL;
    return -1;
#endif
}

// How a new file came to its name.
enum class Placing {
    Placed,
    NotOurs,  // another file had been renamed over its temporary name: the name kept what it held
    Failed,   // errno says why; the name kept what it held
};

// Where the file system cannot swap two names: the temporary name is checked, then renamed over the
// name. Another file renamed over the temporary name between the two takes the name's place and is
// taken away again, and the name's old content goes with it.
Placing placePlainly(int dir, const std::string& temp, const std::string& name, const struct stat& made,
                     const std::string& shownPath) {
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (!said.test_and_set())
        logLevel(LogLevel::Warn,
                 "FileUtils: %s: its file system cannot swap two names (renameat2), so new files are "
                 "renamed into place there: one whose temporary name another file takes leaves its name "
                 "empty",
                 shownPath.c_str());
    if (!namesFile(dir, temp, made)) return Placing::NotOurs;
    if (renameat(dir, temp.c_str(), dir, name.c_str()) != 0) return Placing::Failed;
    if (namesFile(dir, name, made)) return Placing::Placed;
    unlinkat(dir, name.c_str(), 0);
    logLevel(LogLevel::Warn,
             "FileUtils: %s: its file system cannot swap two names, so what it held could not be kept "
             "when another file took its temporary name",
             shownPath.c_str());
    return Placing::NotOurs;
}

// Puts the file `made`, written under `temp` in the folder open at `dir`, at `name`: the two names
// swapped in one step (or, when nothing stands at the name, the file renamed there without
// replacing what may come meanwhile), then what came checked to be the file made. Another file
// (renamed over the temporary name meanwhile) is swapped back out, and so is a folder that stood at
// the name, so the name holds the file made or what it held before. The temporary name is left to
// the caller to clear.
Placing placeAt(int dir, const std::string& temp, const std::string& name, const struct stat& made,
                const std::string& shownPath) {
    bool swapped = renameWith(dir, temp, name, RENAME_EXCHANGE) == 0;
    bool placed = swapped;
    if (!placed && errno == ENOENT) placed = renameWith(dir, temp, name, RENAME_NOREPLACE) == 0;
    if (!placed && errno == EEXIST) placed = swapped = renameWith(dir, temp, name, RENAME_EXCHANGE) == 0;
    if (!placed && (errno == EINVAL || errno == ENOSYS))
        return placePlainly(dir, temp, name, made, shownPath);
    if (!placed) return Placing::Failed;
    const bool ours = namesFile(dir, name, made);
    const bool overFolder = swapped && entryIn(dir, temp) == FileUtils::Entry::Folder;
    if (ours && !overFolder) return Placing::Placed;
    // Back as it was: the old entry at the name, what came at the temporary name.
    if (swapped) {
        if (renameWith(dir, temp, name, RENAME_EXCHANGE) != 0) renameat(dir, temp.c_str(), dir, name.c_str());
    } else if (renameWith(dir, name, temp, RENAME_NOREPLACE) != 0) {
        unlinkat(dir, name.c_str(), 0);
    }
    if (ours) {
        errno = EISDIR;
        return Placing::Failed;
    }
    return Placing::NotOurs;
}
}  // namespace

void NewFile::setBeforePlacing(std::function<void(const std::string& temporaryPath)> hook) {
    g_beforePlacing = std::move(hook);
}

namespace {
// Writes the first `size` bytes of the file open at `from` anew at `name` in the folder open at
// `dir`, made there exclusively as a temporary file is: 0 with `made` the new file's, or errno (EIO
// when the file holds fewer bytes than that).
int writeAnew(int from, off_t size, int dir, const std::string& name, const std::string& shownPath,
              struct stat* made) {
    std::FILE* to = makeExclusive(dir, name, true, shownPath);
    if (!to) return errno ? errno : EIO;
    int error = 0;
    std::vector<char> buffer(64 * 1024);
    for (off_t at = 0; !error && at < size;) {
        const ssize_t n =
            pread(from, buffer.data(),
                  static_cast<size_t>(std::min<off_t>(static_cast<off_t>(buffer.size()), size - at)), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
        } else if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), to) != static_cast<size_t>(n)) {
            error = errno ? errno : EIO;
        }
        at += n > 0 ? n : 0;
    }
    if (!error && std::fflush(to) != 0) error = errno;
    if (!error && fstat(fileno(to), made) != 0) error = errno;
    if (std::fclose(to) != 0 && !error) error = errno;
    return error;
}

// A descriptor that reads the file `made`, open as `fd` and named `name` in the folder open at `dir`:
// a new open of the name when it still names the file (never through a link, never waiting on a
// pipe), else a copy of `fd`; -1 when neither can be had.
int keepOpen(int dir, const std::string& name, const struct stat& made, int fd) {
    const int again = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (again >= 0 && fstat(again, &st) == 0 && st.st_dev == made.st_dev && st.st_ino == made.st_ino)
        return again;
    if (again >= 0) close(again);
    return fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

// placeAt, after the tests' hook.
Placing place(int dir, const std::string& temp, const std::string& name, const struct stat& made,
              const std::string& shownPath) {
    if (g_beforePlacing) g_beforePlacing(shownPath);
    return placeAt(dir, temp, name, made, shownPath);
}
}  // namespace

bool NewFile::commit() {
    if (!_stream) return false;
    // The first failure's reason: the flush (which meets again what failed an earlier write), an
    // earlier write, the close or the placing.
    int error = std::fflush(_stream) != 0 ? errno : 0;
    if (!error && std::ferror(_stream)) error = EIO;
    struct stat made;
    if (fstat(fileno(_stream), &made) != 0 && !error) error = errno;
    // The file kept open past the close, so that when another file takes its temporary name its
    // bytes are still there to be written again: a reading open of its own (the writing one closes
    // as ever), or the writing one kept when another file stands at the name already.
    const int kept = error ? -1 : keepOpen(_folder, _tempLeaf, made, fileno(_stream));
    if (std::fclose(_stream) != 0 && !error) error = errno;
    _stream = nullptr;
    const std::string temporaryPath = FileUtils::temporaryPathFor(_path);
    Placing placing = Placing::Failed;
    if (!error) {
        placing = place(_folder, _tempLeaf, _leaf, made, temporaryPath);
        if (placing == Placing::Failed) error = errno ? errno : EIO;
    }
    // The temporary name holds the old file, another's, or the file that was not placed.
    clearName(_folder, _tempLeaf, true, temporaryPath);
    if (placing == Placing::NotOurs && kept >= 0) {
        // Once more under a fresh temporary name, so that a name that held no file gets the new one.
        const std::string againLeaf = _tempLeaf + ".2", againPath = temporaryPath + ".2";
        logLevel(LogLevel::Warn, "FileUtils: another file took the temporary name of %s; written again as %s",
                 _path.c_str(), againPath.c_str());
        struct stat again;
        error = writeAnew(kept, made.st_size, _folder, againLeaf, againPath, &again);
        placing = error ? Placing::Failed : place(_folder, againLeaf, _leaf, again, againPath);
        if (placing == Placing::Failed && !error) error = errno ? errno : EIO;
        clearName(_folder, againLeaf, true, againPath);
    }
    if (kept >= 0) close(kept);
    if (placing == Placing::Placed) return true;
    FileUtils::getInstance()->noteFailedWrite(
        _path, placing == Placing::NotOurs ? "another file took its temporary name" : strerror(error));
    return false;
}

std::string FileUtils::moveAsideDamaged(const std::string& path) {
    constexpr int kCopies = 9;
    for (int n = 1; n <= kCopies; ++n) {
        const std::string aside = path + ".corrupt" + (n == 1 ? std::string() : "." + std::to_string(n));
        if (entryAt(aside) != Entry::Missing) continue;
        return renameFile(path, aside) ? aside : std::string();
    }
    return std::string();
}

namespace {
// The bytes of a read in a block of the caller's memory (FileUtils::ReadMemory), shaped as the
// containers the reads fill.
class CallerBlock {
public:
    explicit CallerBlock(const FileUtils::ReadMemory& memory) : _memory(memory) {}
    CallerBlock(const CallerBlock&) = delete;
    CallerBlock& operator=(const CallerBlock&) = delete;
    ~CallerBlock() { release(); }

    // False when the memory has no block of that size; what the block held stays.
    bool resize(size_t bytes) {
        if (bytes > _capacity) {
            void* grown = _memory.grow(_block, bytes);
            if (!grown) return false;
            _block = grown;
            _capacity = bytes;
        }
        _size = bytes;
        return true;
    }
    size_t size() const { return _size; }
    unsigned char& operator[](size_t at) { return static_cast<unsigned char*>(_block)[at]; }
    void release() {
        if (_block) _memory.release(_block);
        _block = nullptr;
        _size = _capacity = 0;
    }
    // The block, the caller's from now on.
    FileUtils::ReadBlock take() {
        FileUtils::ReadBlock block{_block, _size, _capacity};
        _block = nullptr;
        _size = _capacity = 0;
        return block;
    }

private:
    FileUtils::ReadMemory _memory;
    void* _block = nullptr;
    size_t _size = 0, _capacity = 0;
};

// Resizes a container of the reads (which throws when it cannot) or a caller's block (false when it
// cannot), and gives what either holds back.
template <class Buffer>
bool resizeTo(Buffer& out, size_t bytes) {
    out.resize(bytes);
    return true;
}
bool resizeTo(CallerBlock& out, size_t bytes) {
    return out.resize(bytes);
}
template <class Buffer>
void releaseAll(Buffer& out) {
    Buffer().swap(out);
}
void releaseAll(CallerBlock& out) {
    out.release();
}

// At most `maxBytes` of the regular file at `path` into `out`, in one buffer of the size the file
// states, one byte more showing a file that grew since.
template <class Buffer>
FileUtils::ReadResult readBounded(const std::string& path, size_t maxBytes, Buffer& out) {
    using Read = FileUtils::Read;
    releaseAll(out);
    maxBytes = std::min(maxBytes, SIZE_MAX - 1);
    const int fd = openRegularForReading(AT_FDCWD, path);
    if (fd < 0) {
        const int error = errno;
        const bool missing = error == ENOENT || error == ENOTDIR;
        return {missing ? Read::Missing : Read::CannotRead, reasonOf(error)};
    }
    const auto tooLarge = [maxBytes] {
        return FileUtils::ReadResult{Read::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes"};
    };
    const FileUtils::ReadResult noRoom{Read::CannotRead, "no room in memory"};
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size < 0) {
        const int error = errno;
        close(fd);
        return {Read::CannotRead, strerror(error)};
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        close(fd);
        return tooLarge();
    }
    FileUtils::ReadResult result{Read::Done, std::string()};
    size_t filled = 0;
    if (!resizeTo(out, static_cast<size_t>(st.st_size) + 1)) result = noRoom;
    while (result) {
        const ssize_t n = read(fd, &out[filled], out.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            result = {Read::CannotRead, strerror(errno)};
            break;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
        if (filled > maxBytes) {
            result = tooLarge();
            break;
        }
        if (filled == out.size() &&
            !resizeTo(out, filled + std::min(std::max<size_t>(filled, 64 * 1024), maxBytes + 1 - filled)))
            result = noRoom;
    }
    close(fd);
    if (result)
        resizeTo(out, filled);
    else
        releaseAll(out);
    return result;
}

template <class Buffer>
FileUtils::ReadResult readFound(const FileUtils& files, const std::string& filename, size_t maxBytes,
                                Buffer& out) {
    if (files.isAbsolutePath(filename)) return readBounded(filename, maxBytes, out);
    const std::string path = files.fullPathForFilename(filename);
    if (path.empty()) {
        releaseAll(out);
        return {FileUtils::Read::Missing, "not found"};
    }
    return readBounded(path, maxBytes, out);
}

void logFailedRead(const std::string& filename, const FileUtils::ReadResult& result) {
    if (result.status != FileUtils::Read::Done && result.status != FileUtils::Read::Missing)
        log("FileUtils: cannot read %s (%s)", filename.c_str(), result.why.c_str());
}
}  // namespace

FileUtils::ReadResult FileUtils::readFile(const std::string& filename, size_t maxBytes,
                                          std::string& out) const {
    return readFound(*this, filename, maxBytes, out);
}

FileUtils::ReadResult FileUtils::readFile(const std::string& filename, size_t maxBytes, Data& out) const {
    return readFound(*this, filename, maxBytes, out);
}

FileUtils::ReadResult FileUtils::readFile(const std::string& filename, size_t maxBytes,
                                          const ReadMemory& memory, ReadBlock& out) const {
    CallerBlock block(memory);
    const ReadResult result = readFound(*this, filename, maxBytes, block);
    out = block.take();
    return result;
}

namespace {
template <class Buffer>
FileUtils::ReadResult readStored(FileUtils& files, const std::string& path, size_t maxBytes, Buffer& out,
                                 const char* reader) {
    const FileUtils::ReadResult result = readFound(files, path, maxBytes, out);
    if (result.status == FileUtils::Read::TooLarge) {
        const std::string aside = files.moveAsideDamaged(path);
        logLevel(LogLevel::Error, "%s: %s is damaged (%s), %s%s", reader, path.c_str(), result.why.c_str(),
                 aside.empty() ? "the file left in place" : "the file moved to ", aside.c_str());
    } else if (result.status == FileUtils::Read::CannotRead) {
        logLevel(LogLevel::Error, "%s: %s cannot be read (%s), the file left in place", reader, path.c_str(),
                 result.why.c_str());
    }
    return result;
}
}  // namespace

FileUtils::ReadResult FileUtils::readStoredFile(const std::string& path, size_t maxBytes, std::string& out,
                                                const char* reader) {
    return readStored(*this, path, maxBytes, out, reader);
}

FileUtils::ReadResult FileUtils::readStoredFile(const std::string& path, size_t maxBytes, Data& out,
                                                const char* reader) {
    return readStored(*this, path, maxBytes, out, reader);
}

FileUtils::ReadResult FileUtils::readStoredFile(const std::string& path, size_t maxBytes,
                                                const ReadMemory& memory, ReadBlock& out,
                                                const char* reader) {
    CallerBlock block(memory);
    const ReadResult result = readStored(*this, path, maxBytes, block, reader);
    out = block.take();
    return result;
}

Data FileUtils::getDataFromFile(const std::string& filename, size_t maxBytes) const {
    Data out;
    readDataFromFile(filename, out, maxBytes);
    return out;
}

bool FileUtils::readDataFromFile(const std::string& filename, Data& out, size_t maxBytes) const {
    const ReadResult result = readFile(filename, maxBytes, out);
    logFailedRead(filename, result);
    return static_cast<bool>(result);
}

bool FileUtils::readFileAtMost(const std::string& path, size_t maxBytes, std::string& out, std::string& why) {
    const ReadResult result = readBounded(path, maxBytes, out);
    if (!result) why = result.why;
    return static_cast<bool>(result);
}

std::string FileUtils::getStringFromFile(const std::string& filename, size_t maxBytes) const {
    std::string out;
    logFailedRead(filename, readFile(filename, maxBytes, out));
    return out;
}

bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) {
    NewFile file(fullPath);
    if (!file.stream()) return false;
    // A write that fails is said when the file is given up.
    if (size != 0 && std::fwrite(bytes, 1, size, file.stream()) != size) return false;
    return file.commit();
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

void FileUtils::writeWithoutWaiting(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode)))
        return;
    // "/proc/self/fd/N", built without the formatting calls a signal handler may not make.
    char path[32] = "/proc/self/fd/";
    char digits[12];
    int n = 0;
    unsigned v = static_cast<unsigned>(fd);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    size_t at = sizeof "/proc/self/fd/" - 1;
    while (n > 0) path[at++] = digits[--n];
    path[at] = '\0';
    // A new open of the same pipe or terminal, non-blocking: the open the fd shares with others
    // (the shell's, on a terminal) keeps its flags.
    const int again = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (again >= 0) {
        const bool replaced = ::dup2(again, fd) == fd;
        ::close(again);
        if (replaced) return;
    }
    // One that cannot be opened again (a socket) is made non-blocking itself.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

FolderMaker::FolderMaker(const std::string& folder) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->createDirectory(folder)) return;
    std::string leaf, why;
    // The folder opened as the one holding a name in it, walked as every write walks it.
    const int parent = files->openParent(withSlash(folder) + "-", false, &leaf, &why);
    if (parent < 0) {
        log("FileUtils: cannot open the folder %s (%s)", folder.c_str(), why.c_str());
        return;
    }
    _open.push_back(parent);
}

FolderMaker::~FolderMaker() {
    for (int fd : _open) close(fd);
}

void FolderMaker::closeFrom(size_t depth) {
    while (_open.size() > depth + 1) {
        close(_open.back());
        _open.pop_back();
        _names.pop_back();
    }
}

int FolderMaker::folderOf(const std::vector<std::string>& parts, size_t count) {
    if (_open.empty()) {
        errno = ENOENT;
        return -1;
    }
    size_t same = 0;
    while (same < _names.size() && same < count && _names[same] == parts[same]) ++same;
    closeFrom(same);
    for (size_t i = same; i < count; ++i) {
        const int dir = _open.back();
        const char* part = parts[i].c_str();
        if (!strcmp(part, "..")) {
            errno = EINVAL;
            return -1;
        }
        // One there already (the common case when names alternate between folders) costs the open.
        int next = openat(dir, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT) {
            if (mkdirat(dir, part, 0755) != 0 && errno != EEXIST) return -1;
            next = openat(dir, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) return -1;
        _open.push_back(next);
        _names.push_back(parts[i]);
    }
    return _open.back();
}

bool FolderMaker::makeFolders(const std::string& relative) {
    const std::vector<std::string> parts = FileUtils::partsOfName(relative);
    const size_t count = !relative.empty() && relative.back() == '/'
                             ? parts.size()
                             : parts.size() - std::min<size_t>(1, parts.size());
    return folderOf(parts, count) >= 0;
}

std::FILE* FolderMaker::createFile(const std::string& relative) {
    const std::vector<std::string> parts = FileUtils::partsOfName(relative);
    if (parts.empty() || relative.back() == '/') {
        errno = EINVAL;
        return nullptr;
    }
    const int dir = folderOf(parts, parts.size() - 1);
    if (dir < 0) return nullptr;
    return makeExclusive(dir, parts.back(), false, relative);
}

OpenFolder::OpenFolder(const std::string& path) {
    std::string leaf, why;
    // Opened as the folder holding a name in it, walked as every write walks it.
    _fd = FileUtils::getInstance()->openParent(withSlash(path) + "-", false, &leaf, &why);
}

OpenFolder::~OpenFolder() {
    if (_fd >= 0) close(_fd);
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : _fd(other._fd) {
    other._fd = -1;
}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) close(_fd);
        _fd = other._fd;
        other._fd = -1;
    }
    return *this;
}

FileUtils::Entry OpenFolder::entry(const std::string& name) const {
    return entryIn(_fd, name);
}

OpenFolder OpenFolder::child(const std::string& name, bool make) const {
    if (_fd < 0) {
        errno = EBADF;
        return OpenFolder();
    }
    return OpenFolder(openFolderIn(_fd, name, make, [&] { return name; }));
}

bool OpenFolder::list(std::vector<std::pair<std::string, bool>>& out) const {
    out.clear();
    // An open of its own, so the listing has its own place in the folder.
    const int fd = _fd < 0 ? -1 : openat(_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : fdopendir(fd);
    if (!d) {
        if (fd >= 0) close(fd);
        return false;
    }
    bool ok = true;
    for (;;) {
        errno = 0;
        const struct dirent* e = readdir(d);
        if (!e) {
            ok = errno == 0;
            break;
        }
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
        const bool folder = e->d_type == DT_UNKNOWN ? entryIn(_fd, e->d_name) == FileUtils::Entry::Folder
                                                    : e->d_type == DT_DIR;
        out.emplace_back(e->d_name, folder);
    }
    closedir(d);
    return ok;
}

bool OpenFolder::moveTo(const std::string& name, const OpenFolder& to, const std::string& toName) const {
    if (_fd < 0 || to._fd < 0) {
        errno = EBADF;
        return false;
    }
    return renameat(_fd, name.c_str(), to._fd, toName.c_str()) == 0;
}

bool OpenFolder::remove(const std::string& name) const {
    switch (entryIn(_fd, name)) {
        case FileUtils::Entry::Missing:
            return false;
        case FileUtils::Entry::Folder:
            return removeFolderIn(_fd, name);
        default:
            return unlinkat(_fd, name.c_str(), 0) == 0;
    }
}

FileReader::FileReader(const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path =
        files->isAbsolutePath(filename) ? filename : files->fullPathForFilename(filename);
    if (path.empty()) {
        _why = "not found";
        return;
    }
    // Below a writable folder, from the folder holding its last name as writes walk it.
    bool atRoot = false;
    int dir = AT_FDCWD;
    std::string name = path;
    if (rootPartsOf(partsOf(path), files->_writablePath, files->_writableFolders, &atRoot) != 0 &&
        (dir = files->openParent(path, false, &name, &_why)) < 0)
        return;
    _fd = openRegularForReading(dir, name, O_NOFOLLOW);
    const int error = errno;
    if (dir != AT_FDCWD) close(dir);
    struct stat st;
    if (_fd < 0) {
        _why = reasonOf(error);
    } else if (fstat(_fd, &st) == 0 && st.st_size > 0) {
        _size = static_cast<uint64_t>(st.st_size);
    }
}

FileReader::~FileReader() {
    if (_fd >= 0) close(_fd);
}

namespace {
std::atomic<uint64_t> g_readerCalls{0};
}  // namespace

uint64_t FileReader::systemCalls() {
    return g_readerCalls.load(std::memory_order_relaxed);
}

size_t FileReader::read(void* into, size_t most) {
    if (_fd < 0 || _failed) return 0;
    for (;;) {
        g_readerCalls.fetch_add(1, std::memory_order_relaxed);
        const ssize_t n = ::read(_fd, into, most);
        if (n >= 0) {
            _position += static_cast<uint64_t>(n);
            return static_cast<size_t>(n);
        }
        if (errno == EINTR) continue;
        _failed = true;
        _why = strerror(errno);
        return 0;
    }
}

bool FileReader::seek(uint64_t offset) {
    if (_fd < 0 || _failed) return false;
    g_readerCalls.fetch_add(1, std::memory_order_relaxed);
    if (offset > static_cast<uint64_t>(INT64_MAX) || lseek(_fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        _failed = true;
        _why = strerror(offset > static_cast<uint64_t>(INT64_MAX) ? EINVAL : errno);
        return false;
    }
    _position = offset;
    return true;
}

}  // namespace engine
