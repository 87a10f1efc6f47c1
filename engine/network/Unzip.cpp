#include "engine/network/Unzip.h"

#include <sys/statvfs.h>
#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "engine/FileUtils.h"

namespace engine {

namespace {
bool isFolderEntry(const std::string& name) {
    return !name.empty() && name.back() == '/';
}
}  // namespace

std::string entryNameFault(const std::string& name) {
    if (name.empty()) return "it has no name";
    if (name.find('\0') != std::string::npos) return "its name holds a NUL";
    if (name[0] == '/') return "its name is absolute";
    if (name.size() >= 2 && name[1] == ':') return "its name starts with a drive letter";
    if (name.find('\\') != std::string::npos)
        return "its name holds a backslash, which zip names never hold (their folders are split at '/')";
    const std::vector<std::string> parts = FileUtils::partsOfName(name);
    if (std::find(parts.begin(), parts.end(), "..") != parts.end())
        return "its name climbs out of the folder";
    if (parts.empty() && !isFolderEntry(name)) return "its name names no file";
    return std::string();
}

bool isSafeZipEntryName(const std::string& name) {
    return entryNameFault(name).empty();
}

namespace {
struct Archive {
    unzFile file = nullptr;
    ~Archive() {
        if (file) unzClose(file);
    }
};

// The package as minizip reads it: the file engine/FileUtils opened, through two windows of its own
// (minizip reads its headers a few bytes at a time, as from a stdio stream). Unpacking reads the
// directory and each entry's local header and bytes in turn, each in its own order: each stays in
// a window of its own, so an entry costs the bytes it takes of either, not a refill of both. The
// open hands minizip the stream, never opening a path, and the close leaves it to its owner.
class PackageStream {
public:
    explicit PackageStream(FileReader& reader) : _reader(reader) {}

    size_t read(void* into, size_t size) {
        size_t done = 0;
        while (done < size) {
            const Window* window = windowAt(_at);
            if (!window) break;
            const size_t from = static_cast<size_t>(_at - window->start);
            const size_t n = std::min(size - done, window->held - from);
            std::memcpy(static_cast<unsigned char*>(into) + done, window->bytes.data() + from, n);
            done += n;
            _at += n;
        }
        return done;
    }
    uint64_t tell() const { return _at; }
    bool seek(uint64_t offset, int origin) {
        const uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                              : origin == ZLIB_FILEFUNC_SEEK_CUR ? _at
                                                                 : _reader.size();
        if (offset > UINT64_MAX - base) return false;
        _at = base + offset;
        return true;
    }
    bool failed() const { return _reader.failed(); }

    static voidpf open(voidpf stream, const void*, int mode) {
        return (mode & ZLIB_FILEFUNC_MODE_WRITE) ? nullptr : stream;
    }
    static uLong read(voidpf, voidpf stream, void* into, uLong size) {
        return static_cast<uLong>(static_cast<PackageStream*>(stream)->read(into, size));
    }
    static uLong write(voidpf, voidpf, const void*, uLong) { return 0; }
    static ZPOS64_T tell(voidpf, voidpf stream) { return static_cast<PackageStream*>(stream)->tell(); }
    static long seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
        return static_cast<PackageStream*>(stream)->seek(offset, origin) ? 0 : -1;
    }
    static int close(voidpf, voidpf) { return 0; }
    static int error(voidpf, voidpf stream) { return static_cast<PackageStream*>(stream)->failed() ? 1 : 0; }

private:
    struct Window {
        std::vector<unsigned char> bytes = std::vector<unsigned char>(64 * 1024);
        uint64_t start = 0;  // the file's offset of its first byte
        size_t held = 0;
        uint64_t used = 0;  // when it was last read from
    };

    // The window holding the byte at `at`, the one used least lately refilled when none does: from
    // there, or, for a byte just before the other window (a search back from the end for the
    // directory's records), with the bytes up to that window. Null at the end of the file or on a
    // failure.
    const Window* windowAt(uint64_t at) {
        Window* found = nullptr;
        for (Window& window : _windows)
            if (at >= window.start && at - window.start < window.held) found = &window;
        if (!found) {
            found = _windows[0].used <= _windows[1].used ? &_windows[0] : &_windows[1];
            const Window& other = found == &_windows[0] ? _windows[1] : _windows[0];
            const uint64_t size = found->bytes.size();
            const bool before = other.held > 0 && other.start > at && other.start - at <= size;
            if (!fill(*found, before ? other.start - std::min(other.start, size) : at)) return nullptr;
        }
        found->used = ++_reads;
        return found;
    }
    bool fill(Window& window, uint64_t at) {
        window.start = at;
        window.held = 0;
        if (_reader.position() != at && !_reader.seek(at)) return false;
        for (size_t n;
             window.held < window.bytes.size() &&
             (n = _reader.read(window.bytes.data() + window.held, window.bytes.size() - window.held)) > 0;)
            window.held += n;
        return window.held > 0;
    }

    FileReader& _reader;
    Window _windows[2];
    uint64_t _at = 0;  // the file's offset of the next read
    uint64_t _reads = 0;
};

// The current entry's name and what it states; false when they cannot be read. A name past
// kMaxEntryNameBytes is given cut there, with info.size_filename its whole length.
bool entryName(unzFile file, std::string& name, unz_file_info64& info) {
    char buf[kMaxEntryNameBytes + 1];
    if (unzGetCurrentFileInfo64(file, &info, buf, sizeof buf, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    name.assign(buf, std::min<size_t>(info.size_filename, sizeof buf));
    return true;
}

// The name as the unpacker shows it: its first 64 bytes.
std::string shownName(const std::string& name) {
    return name.substr(0, 64) + (name.size() > 64 ? "..." : "");
}

// What the name or the stated size of an entry breaks of the bounds, "" when nothing. The depth is
// that of the folders the name goes down through ("a/b/c" and "a/b/c/" both: two below the
// folder, the last part being the entry itself).
std::string pastTheBounds(const std::string& name, const std::vector<std::string>& parts,
                          const unz_file_info64& info) {
    const std::string shown = shownName(name);
    if (parts.size() > kMaxEntryDepth + 1)
        return "the entry '" + shown + "' lies more than " + std::to_string(kMaxEntryDepth) + " folders deep";
    if (info.size_filename > kMaxEntryNameBytes)
        return "the entry name '" + shown + "' is " + std::to_string(info.size_filename) +
               " bytes long, longer than " + std::to_string(kMaxEntryNameBytes);
    if (info.uncompressed_size > FileUtils::kMaxDataFileBytes)
        return "the entry " + shown + " states " + std::to_string(info.uncompressed_size) +
               " bytes, more than the largest data file of " + std::to_string(FileUtils::kMaxDataFileBytes) +
               " bytes";
    if (isFolderEntry(name) && info.uncompressed_size != 0)
        return "the folder entry '" + shown + "' carries " + std::to_string(info.uncompressed_size) +
               " bytes, which a folder cannot hold";
    return std::string();
}

// The bytes free on the disk that holds the folder, from the folder or the nearest folder above it
// that is there; false when the system cannot say.
bool freeSpaceOf(const std::string& folder, uint64_t& bytes) {
    std::string at = folder;
    while (!at.empty()) {
        struct statvfs fs {};
        if (statvfs(at.c_str(), &fs) == 0) {
            bytes = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
            return true;
        }
        if (errno != ENOENT && errno != ENOTDIR) return false;
        while (at.size() > 1 && at.back() == '/') at.pop_back();
        const size_t slash = at.find_last_of('/');
        if (slash == std::string::npos || at == "/") return false;
        at.resize(slash + 1);
    }
    return false;
}
}  // namespace

namespace {
UnzipFreeSpace g_freeSpace;
}

void setUnzipFreeSpaceQuery(UnzipFreeSpace query) {
    g_freeSpace = std::move(query);
}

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
using Entry = FileUtils::Entry;

// One step of the move, by the entry's name below the folder, undone in reverse order when a later
// one fails.
struct MoveStep {
    enum Kind { SetAside, Placed } kind;
    std::string name;
};

// The open folder holding the relative name below `root`, each part opened from the one before it,
// and the name's last part.
OpenFolder holderOf(const OpenFolder& root, const std::string& name, std::string& leaf) {
    const std::vector<std::string> parts = FileUtils::partsOfName(name);
    OpenFolder at = root.child(".");
    for (size_t i = 0; i + 1 < parts.size(); ++i) at = at.child(parts[i]);
    leaf = parts.empty() ? std::string() : parts.back();
    return at;
}

// The set-aside folder of one folder of the move, made and opened when an entry first needs it: the
// top one by its path, each below it by its name in the one above.
struct Aside {
    const Aside* up;
    std::string name;
    mutable OpenFolder open;

    const OpenFolder& get() const {
        if (!open.isOpen()) {
            if (up)
                open = up->get().child(name, true);
            else if (FileUtils::getInstance()->createDirectory(name))
                open = OpenFolder(name);
        }
        return open;
    }
};

// Undoes the steps, the last first. False when an entry set aside could not be put back.
bool undo(const std::vector<MoveStep>& steps, const OpenFolder& folder, const OpenFolder& aside,
          const UnzipRename& moveEntry) {
    bool restored = true;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        std::string leaf;
        const OpenFolder there = holderOf(folder, it->name, leaf);
        if (it->kind == MoveStep::Placed) {
            there.remove(leaf);
            continue;
        }
        std::error_code ec;
        moveEntry(holderOf(aside, it->name, leaf), leaf, there, leaf, ec);
        if (ec) restored = false;
    }
    return restored;
}

std::error_code lastError() {
    return std::error_code(errno ? errno : EIO, std::generic_category());
}

// A file of staging that would replace a folder of `to`, or a folder a file, looked for down every
// folder the two share: "" when there is none, else why.
std::string clashIn(const OpenFolder& from, const OpenFolder& to, const std::string& path) {
    std::vector<std::pair<std::string, bool>> names;
    if (!from.list(names)) return "cannot list the unpacked files for " + path + ": " + lastError().message();
    for (const auto& [name, isFolder] : names) {
        const Entry there = to.entry(name);
        if (there == Entry::Missing || there == Entry::Link) continue;
        if (isFolder != (there == Entry::Folder))
            return "cannot put " + path + name + " into place: a " +
                   (there == Entry::Folder ? "folder" : "file") + " of that name is there";
        if (!isFolder) continue;
        const OpenFolder fromBelow = from.child(name), toBelow = to.child(name);
        if (!fromBelow.isOpen() || !toBelow.isOpen())
            return "cannot put " + path + name + " into place: " + lastError().message();
        std::string clash = clashIn(fromBelow, toBelow, path + name + "/");
        if (!clash.empty()) return clash;
    }
    return std::string();
}

// Moves what `from` holds into `to` (the folder's `below`, "" or ending in "/"): an entry `to` has
// not, or has as a file or a link, goes in one rename, what stood there set aside first; a folder
// both have is moved into the same way. False with the reason when a step fails.
bool moveIn(const OpenFolder& from, const OpenFolder& to, const std::string& folder, const std::string& below,
            const Aside& aside, std::vector<MoveStep>& steps, const UnzipRename& moveEntry,
            std::string& error) {
    std::vector<std::pair<std::string, bool>> names;
    if (!from.list(names)) {
        error = "cannot list the unpacked files for " + folder + below + ": " + lastError().message();
        return false;
    }
    for (const auto& [name, isFolder] : names) {
        const std::string entry = below + name;
        const Entry there = to.entry(name);
        std::error_code ec;
        if (isFolder && there == Entry::Folder) {
            const OpenFolder fromBelow = from.child(name), toBelow = to.child(name);
            if (fromBelow.isOpen() && toBelow.isOpen()) {
                if (!moveIn(fromBelow, toBelow, folder, entry + "/", Aside{&aside, name, {}}, steps,
                            moveEntry, error))
                    return false;
                continue;
            }
            ec = lastError();
        } else {
            if (there != Entry::Missing) {
                const OpenFolder& asideFolder = aside.get();
                if (asideFolder.isOpen())
                    moveEntry(to, name, asideFolder, name, ec);
                else
                    ec = lastError();
                if (!ec) steps.push_back({MoveStep::SetAside, entry});
            }
            if (!ec) moveEntry(from, name, to, name, ec);
            if (!ec) steps.push_back({MoveStep::Placed, entry});
        }
        if (ec) {
            error = "cannot move " + folder + entry + " into place: " + ec.message();
            return false;
        }
    }
    return true;
}
}  // namespace

void renameEntry(const OpenFolder& from, const std::string& name, const OpenFolder& to,
                 const std::string& toName, std::error_code& ec) {
    errno = 0;
    if (from.moveTo(name, to, toName))
        ec.clear();
    else
        ec = lastError();
}

bool moveStagedIntoPlace(const std::string& staging, const std::string& folder, std::string& error,
                         const UnzipRename& moveEntry) {
    auto* fu = FileUtils::getInstance();
    const OpenFolder from(staging), to(folder);
    if (!from.isOpen() || !to.isOpen()) {
        error = "cannot put the unpacked files into place: cannot open " + (from.isOpen() ? folder : staging);
        return false;
    }
    // A file that would replace a folder, or a folder a file, is refused before anything moves.
    error = clashIn(from, to, folder);
    if (!error.empty()) return false;
    const std::string setAside = unzipSetAsideFolder(folder);
    fu->removeDirectory(setAside);  // left over from an interrupted run
    const Aside aside{nullptr, setAside, {}};
    std::vector<MoveStep> steps;
    const bool moved = moveIn(from, to, folder, "", aside, steps, moveEntry, error);
    if (!moved && !undo(steps, to, aside.open, moveEntry)) {
        error += "; what it replaced is kept in " + setAside;
        return false;
    }
    fu->removeDirectory(setAside);
    return moved;
}

namespace {

// What unpacking takes on disk, counted in whole blocks: a file its bytes rounded up to a block (an
// empty one a block) and each folder one block, so that a package of many tiny entries or of deep
// names cannot take far more disk than its limit. And the names the entries take, split into their
// parts as the folder maker splits them: a name taken twice, or a file's name that another entry
// goes down through as a folder, is damage, which one entry of the two would drop. The package's
// top, named by a folder entry of no part ("./", ".//", "././"), is a folder as any other: its
// entry takes a block and its name, once.
class PackageCharge {
public:
    static constexpr uint64_t kBlock = 4096;
    explicit PackageCharge(uint64_t limit) : _left(limit) {}

    static uint64_t blocks(uint64_t bytes) {
        if (bytes > UINT64_MAX - kBlock) return UINT64_MAX;
        return bytes == 0 ? kBlock : (bytes + kBlock - 1) / kBlock * kBlock;
    }
    uint64_t left() const { return _left; }

    enum class Took { Yes, PastTheLimit, Clash };
    // Takes the entry of the parts (a folder entry's parts all folders, a file's all but its last):
    // the folders not charged before and a file's bytes. On Clash, why is said in `clash`.
    Took take(const std::vector<std::string>& parts, bool folder, uint64_t bytes, std::string& clash) {
        std::string path;
        const size_t folders = folder ? parts.size() : parts.size() - 1;
        for (size_t i = 0; i < folders; ++i) {
            path += (i ? "/" : "") + parts[i];
            if (_files.count(path)) {
                clash = "it goes down through '" + shownName(path) + "', a file of the package";
                return Took::Clash;
            }
            if (_folders.insert(path).second && !charge(kBlock)) return Took::PastTheLimit;
        }
        if (folder) {
            if (parts.empty() && _folders.insert(path).second && !charge(kBlock)) return Took::PastTheLimit;
            if (!_folderEntries.insert(path).second) {
                clash = "another entry has its name";
                return Took::Clash;
            }
            return Took::Yes;
        }
        path += (path.empty() ? "" : "/") + parts.back();
        if (_folders.count(path)) {
            clash = "it is a file where another entry has a folder";
            return Took::Clash;
        }
        if (!_files.insert(path).second) {
            clash = "another entry has its name";
            return Took::Clash;
        }
        return charge(blocks(bytes)) ? Took::Yes : Took::PastTheLimit;
    }

private:
    bool charge(uint64_t bytes) {
        if (bytes > _left) return false;
        _left -= bytes;
        return true;
    }

    uint64_t _left;
    std::set<std::string> _folders, _folderEntries, _files;
};

std::string tooLargeError(const std::string& zipPath, uint64_t maxUnpackedBytes) {
    return zipPath + " unpacks to more than " + std::to_string(maxUnpackedBytes) + " bytes";
}

// Where an entry's bytes go as they inflate: "" when they are taken, else why not.
using EntrySink = std::function<std::string(const unsigned char* bytes, size_t n)>;

// Inflates the current entry into `sink`, its bytes read raw and inflated here so that it stops at
// its stated size: more, fewer, a stream that does not end or bytes whose CRC differs are damage
// ("" when the entry is whole, else why).
struct Buffers {
    static constexpr size_t kChunk = 64 * 1024;
    std::vector<unsigned char> in = std::vector<unsigned char>(kChunk),
                               inflated = std::vector<unsigned char>(kChunk);
};

std::string inflateEntry(unzFile file, const unz_file_info64& info, const EntrySink& sink, Buffers& buffers) {
    if (info.flag & 1) return "it is encrypted";
    int method = 0, level = 0;
    if (unzOpenCurrentFile2(file, &method, &level, 1) != UNZ_OK) return "it cannot be opened";
    if (method != 0 && method != Z_DEFLATED) {
        unzCloseCurrentFile(file);
        return "its compression (" + std::to_string(method) + ") is not known";
    }
    z_stream z{};
    if (method == Z_DEFLATED && inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        unzCloseCurrentFile(file);
        return "no memory to inflate it";
    }
    std::vector<unsigned char>& in = buffers.in;
    std::vector<unsigned char>& inflated = buffers.inflated;
    uint64_t made = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // Some writers give an empty file a deflated entry with no bytes at all.
    bool ended = method == 0 || (info.compressed_size == 0 && info.uncompressed_size == 0);
    std::string why;
    // Takes n bytes of the entry's content: past the stated size they are refused unwritten.
    const auto take = [&](const unsigned char* bytes, size_t n) {
        if (n > info.uncompressed_size - made) {
            why = "it inflates past its stated " + std::to_string(info.uncompressed_size) + " bytes";
            return false;
        }
        made += n;
        crc = crc32(crc, bytes, static_cast<uInt>(n));
        if (n) why = sink(bytes, n);
        return why.empty();
    };
    int n = 0;
    while (why.empty() && (n = unzReadCurrentFile(file, in.data(), static_cast<unsigned>(in.size()))) > 0) {
        if (method == 0) {
            take(in.data(), static_cast<size_t>(n));
            continue;
        }
        if (ended) {
            why = "bytes follow the end of its stream";
            break;
        }
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        do {
            z.next_out = inflated.data();
            z.avail_out = static_cast<uInt>(inflated.size());
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
                why = "its stream is damaged";
                break;
            }
            if (!take(inflated.data(), inflated.size() - z.avail_out)) break;
            if (rc == Z_STREAM_END) ended = true;
            if (rc == Z_BUF_ERROR && z.avail_out != 0) break;  // all of the input taken
        } while (!ended && (z.avail_in > 0 || z.avail_out == 0));
        if (why.empty() && ended && z.avail_in > 0) why = "bytes follow the end of its stream";
    }
    if (method == Z_DEFLATED) inflateEnd(&z);
    unzCloseCurrentFile(file);
    if (!why.empty()) return why;
    if (n < 0) return "it cannot be read";
    if (!ended) return "its stream ends early";
    if (made != info.uncompressed_size)
        return "it holds " + std::to_string(made) + " bytes, not the " +
               std::to_string(info.uncompressed_size) + " it states";
    if (crc != info.crc) return "its CRC does not match";
    return std::string();
}

// Why the entry of the name is refused, as the package's error, "" when it is not: its name's faults
// and bounds, its stated size, and the name and disk it takes beside those `charge` holds.
std::string refusalOf(const std::string& zipPath, const std::string& name, const unz_file_info64& info,
                      PackageCharge& charge, uint64_t maxUnpackedBytes) {
    const std::vector<std::string> parts = FileUtils::partsOfName(name);
    const std::string past = pastTheBounds(name, parts, info);
    if (!past.empty()) return zipPath + ": " + past;
    std::string fault = entryNameFault(name);
    const PackageCharge::Took took =
        fault.empty() ? charge.take(parts, isFolderEntry(name), info.uncompressed_size, fault)
                      : PackageCharge::Took::Clash;
    if (took == PackageCharge::Took::PastTheLimit) return tooLargeError(zipPath, maxUnpackedBytes);
    if (took == PackageCharge::Took::Clash)
        return zipPath + ": the entry '" + shownName(name) + "' is refused: " + fault;
    return std::string();
}

// The second pass: every entry unpacked under staging. It holds by itself, whatever the first pass
// saw (the package is read again, and may have changed since): each entry is checked again as it
// comes, and a folder entry's stream is inflated into nothing, no byte of it taken.
bool unpackEntries(unzFile file, const std::string& zipPath, const std::string& staging,
                   uint64_t maxUnpackedBytes, std::string& error) {
    FolderMaker folders(staging);
    if (!folders.ok()) {
        error = "cannot open the folder " + staging;
        return false;
    }
    Buffers buffers;
    PackageCharge charge(maxUnpackedBytes);
    unz_file_info64 info;
    std::string name;
    int rc = unzGoToFirstFile(file);
    while (rc == UNZ_OK) {
        if (!entryName(file, name, info)) {
            error = "cannot read an entry of " + zipPath;
            return false;
        }
        error = refusalOf(zipPath, name, info, charge, maxUnpackedBytes);
        if (!error.empty()) return false;
        const bool folder = isFolderEntry(name);
        if (!folders.makeFolders(name)) {
            error = std::string("cannot create the folder ") + (folder ? "" : "for ") + staging + name;
            return false;
        }
        int writeError = 0;
        std::string why;
        if (folder) {
            why = inflateEntry(
                file, info,
                [](const unsigned char*, size_t) { return std::string("a folder holds no bytes"); }, buffers);
        } else {
            std::FILE* out = folders.createFile(name);
            if (!out) {
                error = "cannot write " + staging + name;
                return false;
            }
            const auto write = [out, &writeError](const unsigned char* bytes, size_t n) {
                if (std::fwrite(bytes, 1, n, out) == n) return std::string();
                writeError = errno;
                return std::string("it cannot be written: ") + std::strerror(writeError);
            };
            why = inflateEntry(file, info, write, buffers);
            if (std::fclose(out) != 0 && !writeError) writeError = errno;
        }
        if (writeError) FileUtils::getInstance()->noteFailedWrite(staging + name, std::strerror(writeError));
        if (!why.empty() || writeError) {
            error = "cannot unpack the entry " + name + ": " +
                    (why.empty() ? std::string("it cannot be written: ") + std::strerror(writeError) : why);
            return false;
        }
        rc = unzGoToNextFile(file);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        error = "damaged archive " + zipPath;
        return false;
    }
    return true;
}
}  // namespace

bool unzipIntoFolder(const std::string& zipPath, const std::string& folder, std::string& error,
                     uint64_t maxUnpackedBytes) {
    // The package is opened through engine/FileUtils and minizip reads the open file.
    FileReader reader(zipPath);
    if (!reader.isOpen()) {
        error = "cannot open the archive " + zipPath + ": " + reader.why();
        return false;
    }
    PackageStream stream(reader);
    zlib_filefunc64_def functions{
        PackageStream::open, PackageStream::read,  PackageStream::write, PackageStream::tell,
        PackageStream::seek, PackageStream::close, PackageStream::error, &stream};
    Archive archive;
    archive.file = unzOpen2_64(zipPath.c_str(), &functions);
    if (!archive.file) {
        error = "cannot open the archive " + zipPath + (reader.failed() ? ": " + reader.why() : "");
        return false;
    }
    // First pass: every name must be sound, safe and within the bounds, each taken by one entry, and
    // the stated sizes within the limits and the free space, before anything is written. Each entry
    // is then held to its stated size as it inflates.
    unz_file_info64 info;
    std::string name;
    PackageCharge stated(maxUnpackedBytes);
    int rc = unzGoToFirstFile(archive.file);
    while (rc == UNZ_OK) {
        if (!entryName(archive.file, name, info)) {
            error = "cannot read an entry of " + zipPath;
            return false;
        }
        error = refusalOf(zipPath, name, info, stated, maxUnpackedBytes);
        if (!error.empty()) return false;
        rc = unzGoToNextFile(archive.file);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        error = "damaged archive " + zipPath;
        return false;
    }
    const uint64_t needed = maxUnpackedBytes - stated.left();
    uint64_t free = 0;
    if ((g_freeSpace ? g_freeSpace(folder, free) : freeSpaceOf(folder, free)) && needed > free) {
        error = zipPath + " unpacks to " + std::to_string(needed) + " bytes, more than the " +
                std::to_string(free) + " bytes free on its disk";
        // A write the game could not make, said as one, though nothing was written.
        FileUtils::getInstance()->noteFailedWrite(folder, error);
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
