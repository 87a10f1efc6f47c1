#include "engine/network/Unzip.h"

#include <unzip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/FileUtils.h"

namespace engine {

bool isSafeZipEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return name.find('\0') == std::string::npos;
}

namespace {
struct Archive {
    unzFile file = nullptr;
    ~Archive() {
        if (file) unzClose(file);
    }
};

bool isFolderEntry(const std::string& name) {
    return name.back() == '/' || name.back() == '\\';
}

bool entryName(unzFile file, std::string& name, unz_file_info64& info) {
    char buf[1024];
    if (unzGetCurrentFileInfo64(file, &info, buf, sizeof buf, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.size_filename >= sizeof buf) return false;
    name.assign(buf, info.size_filename);
    return true;
}
}  // namespace

std::string unzipStagingFolder(const std::string& folder) {
    std::string base = folder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + ".unpacking/";
}

std::string unzipSetAsideFolder(const std::string& folder) {
    std::string base = folder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + ".replaced/";
}

namespace {
namespace fs = std::filesystem;

// One step of the move, undone in reverse order when a later one fails.
struct MoveStep {
    enum Kind { SetAside, Placed, MadeFolder } kind;
    fs::path target, aside;
};

// Undoes the steps, the last first. False when an entry set aside could not be put back.
bool undo(const std::vector<MoveStep>& steps, const UnzipRename& moveEntry) {
    auto* fu = FileUtils::getInstance();
    bool restored = true;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        std::error_code ec;
        switch (it->kind) {
            case MoveStep::Placed:
                fu->removeFile(it->target.string());
                break;
            case MoveStep::MadeFolder:  // empty again once what it took in is undone
                fu->removeDirectory(it->target.string());
                break;
            case MoveStep::SetAside:
                moveEntry(it->aside, it->target, ec);
                if (ec) restored = false;
                break;
        }
    }
    return restored;
}
}  // namespace

void renameEntry(const fs::path& from, const fs::path& to, std::error_code& ec) {
    errno = 0;
    if (FileUtils::getInstance()->renameFile(from.string(), to.string()))
        ec.clear();
    else
        ec = std::error_code(errno ? errno : EIO, std::generic_category());
}

// Moves every file under staging to the same place under folder, making folders as needed. What an
// entry replaces (a file, or a link of either kind, which is never followed) is first set aside
// beside the folder; when a step fails, every step made is undone and what was set aside put back.
bool moveStagedIntoPlace(const std::string& staging, const std::string& folder, std::string& error,
                         const UnzipRename& moveEntry) {
    auto* fu = FileUtils::getInstance();
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec))
        found.push_back(it->path());
    if (ec) {
        error = "cannot list the unpacked files in " + staging + ": " + ec.message();
        return false;
    }
    using Entry = FileUtils::Entry;
    // A file that would replace a folder, or a folder a file, is refused before anything moves.
    for (const fs::path& from : found) {
        const fs::path target = fs::path(folder) / from.lexically_relative(staging);
        const Entry existing = fu->entryAt(target.string());
        if (existing == Entry::Missing || existing == Entry::Link) continue;
        if ((fu->entryAt(from.string()) == Entry::Folder) != (existing == Entry::Folder)) {
            error = "cannot put " + target.string() + " into place: a " +
                    (existing == Entry::Folder ? "folder" : "file") + " of that name is there";
            return false;
        }
    }
    const std::string setAside = unzipSetAsideFolder(folder);
    fu->removeDirectory(setAside);  // left over from an interrupted run
    std::vector<MoveStep> steps;
    for (const fs::path& from : found) {  // a folder is listed before what it holds
        const fs::path rel = from.lexically_relative(staging);
        const fs::path target = fs::path(folder) / rel;
        const bool isFolder = fu->entryAt(from.string()) == Entry::Folder;
        const Entry existing = fu->entryAt(target.string());
        ec.clear();
        if (!(isFolder && existing == Entry::Folder) && existing != Entry::Missing) {
            const fs::path aside = fs::path(setAside) / rel;
            if (!fu->createDirectory(aside.parent_path().string()))
                ec = std::make_error_code(std::errc::io_error);
            if (!ec) moveEntry(target, aside, ec);
            if (!ec) steps.push_back({MoveStep::SetAside, target, aside});
        }
        if (!ec && isFolder && existing != Entry::Folder) {
            if (fu->createDirectory(target.string()))
                steps.push_back({MoveStep::MadeFolder, target, {}});
            else
                ec = std::make_error_code(std::errc::io_error);
        } else if (!ec && !isFolder) {
            moveEntry(from, target, ec);
            if (!ec) steps.push_back({MoveStep::Placed, target, {}});
        }
        if (ec) {
            error = "cannot move " + target.string() + " into place: " + ec.message();
            if (undo(steps, moveEntry))
                fu->removeDirectory(setAside);
            else
                error += "; what it replaced is kept in " + setAside;
            return false;
        }
    }
    fu->removeDirectory(setAside);
    return true;
}

namespace {

// What unpacking takes on disk, counted in whole blocks: a file its bytes rounded up to a block (an
// empty one a block) and each folder one block, so that a package of many tiny entries or of deep
// names cannot take far more disk than its limit.
class DiskCharge {
public:
    static constexpr uint64_t kBlock = 4096;
    explicit DiskCharge(uint64_t limit) : _left(limit) {}

    static uint64_t blocks(uint64_t bytes) {
        if (bytes > UINT64_MAX - kBlock) return UINT64_MAX;
        return bytes == 0 ? kBlock : (bytes + kBlock - 1) / kBlock * kBlock;
    }
    bool take(uint64_t bytes) {
        if (bytes > _left) return false;
        _left -= bytes;
        return true;
    }
    // The folders of an entry's path not charged before, and the entry itself when it is a folder
    // (one ending in '/' is the last of its path's folders).
    bool folders(const std::string& name) {
        for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
            if (!folder(name.substr(0, slash))) return false;
        return name.back() != '\\' || folder(name);
    }

private:
    bool folder(const std::string& path) { return !_made.insert(path).second || take(kBlock); }

    uint64_t _left;
    std::set<std::string> _made;
};

std::string tooLargeError(const std::string& zipPath, uint64_t maxUnpackedBytes) {
    return zipPath + " unpacks to more than " + std::to_string(maxUnpackedBytes) + " bytes";
}

bool unpackEntries(unzFile file, const std::string& zipPath, const std::string& staging,
                   uint64_t maxUnpackedBytes, std::string& error) {
    auto* fu = FileUtils::getInstance();
    std::vector<char> buffer(64 * 1024);
    unz_file_info64 info;
    std::string name;
    DiskCharge disk(maxUnpackedBytes);
    int rc = unzGoToFirstFile(file);
    while (rc == UNZ_OK) {
        entryName(file, name, info);
        std::string path = staging + name;
        if (!disk.folders(name)) {
            error = tooLargeError(zipPath, maxUnpackedBytes);
            return false;
        }
        if (isFolderEntry(name)) {
            if (!fu->createDirectory(path)) {
                error = "cannot create the folder " + path;
                return false;
            }
        } else {
            size_t slash = path.find_last_of('/');
            if (slash != std::string::npos && !fu->createDirectory(path.substr(0, slash + 1))) {
                error = "cannot create the folder for " + path;
                return false;
            }
            if (unzOpenCurrentFile(file) != UNZ_OK) {
                error = "cannot open the entry " + name;
                return false;
            }
            FILE* out = fu->createNewFile(path);
            if (!out) {
                unzCloseCurrentFile(file);
                error = "cannot write " + path;
                return false;
            }
            int n = 0;
            uint64_t written = 0, charged = DiskCharge::blocks(0);
            bool ok = true, tooLarge = !disk.take(charged);
            int writeError = 0;
            while (!tooLarge &&
                   (n = unzReadCurrentFile(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
                written += static_cast<uint64_t>(n);
                const uint64_t needed = DiskCharge::blocks(written);
                if (needed > charged && !disk.take(needed - charged)) {
                    tooLarge = true;
                    break;
                }
                charged = needed;
                if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n) &&
                    ok) {
                    ok = false;
                    writeError = errno;
                }
            }
            if (std::fclose(out) != 0 && ok) {
                ok = false;
                writeError = errno;
            }
            if (writeError) fu->noteFailedWrite(path, std::strerror(writeError));
            // A bad CRC shows up when the entry is closed.
            int closed = unzCloseCurrentFile(file);
            if (tooLarge) {
                error = tooLargeError(zipPath, maxUnpackedBytes);
                return false;
            }
            if (closed != UNZ_OK || n < 0 || !ok) {
                error = "cannot unpack the entry " + name;
                return false;
            }
        }
        rc = unzGoToNextFile(file);
    }
    return true;
}
}  // namespace

bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error,
                     uint64_t maxUnpackedBytes) {
    Archive archive;
    archive.file = unzOpen64(zipPath.c_str());
    if (!archive.file) {
        error = "cannot open the archive " + zipPath;
        return false;
    }
    // First pass: every name must be safe, and the stated sizes within the limit, before anything
    // is written. The stated sizes are not trusted: the bytes written are counted too.
    unz_file_info64 info;
    std::string name;
    DiskCharge stated(maxUnpackedBytes);
    int rc = unzGoToFirstFile(archive.file);
    while (rc == UNZ_OK) {
        if (!entryName(archive.file, name, info)) {
            error = "cannot read an entry of " + zipPath;
            return false;
        }
        if (!isSafeZipEntryName(name)) {
            error = "unsafe entry name '" + name + "' in " + zipPath;
            return false;
        }
        if (!stated.folders(name) ||
            (!isFolderEntry(name) && !stated.take(DiskCharge::blocks(info.uncompressed_size)))) {
            error = tooLargeError(zipPath, maxUnpackedBytes);
            return false;
        }
        rc = unzGoToNextFile(archive.file);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        error = "damaged archive " + zipPath;
        return false;
    }

    auto* fu = FileUtils::getInstance();
    std::string staging = unzipStagingFolder(folder);
    fu->removeDirectory(staging);  // left over from an interrupted run
    if (!fu->createDirectory(staging)) {
        error = "cannot create the folder " + staging;
        return false;
    }
    bool ok = unpackEntries(archive.file, zipPath, staging, maxUnpackedBytes, error);
    if (ok && !fu->createDirectory(folder)) {
        error = "cannot create the folder " + folder;
        ok = false;
    }
    ok = ok && moveStagedIntoPlace(staging, folder, error, renameEntry);
    fu->removeDirectory(staging);
    return ok;
}

}  // namespace engine
