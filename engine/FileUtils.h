// File utilities: writable folder, search paths, existence, whole-file reads and writes, folders,
// and property lists.
//
// The one way the program writes and removes files. It writes and removes only inside the
// writable folder and the folders given to addWritableFolder (a play's shots folder); a path
// elsewhere is refused with a log line. Such a folder may be reached through links, as it was
// given, but nothing below it is: a path is walked from the folder a part at a time, each part
// opened as a folder of its own, so a link or a file in the way ends the walk. What stands at the
// last name is removed or replaced as itself, never followed. A new file is made exclusively under
// a temporary name and swapped with its name, so a failed write leaves the old file whole, and
// another file put at the temporary name never takes the name (see NewFile::commit). Files
// are read only when they are regular files, opened without blocking, so a pipe or a device never
// holds the program up.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/Value.h"

struct stat;

namespace engine {

using Data = std::vector<unsigned char>;

class FileUtils {
public:
    static FileUtils* getInstance();

    // Ends with "/". Default: $XDG_DATA_HOME (or ~/.local/share) + "/shopgame/"; the host may set it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    // A folder the program may write in besides the writable one; back to none on reset().
    void addWritableFolder(const std::string& folder);
    // A new folder of its own under the system's temporary folder ($TMPDIR, else /tmp), named
    // prefix + six random characters, with its "/"; "" when none can be made.
    static std::string createTemporaryFolder(const std::string& prefix);
    // Removes such a folder with everything in it (a link inside removed as a link); false for a path
    // that is no folder directly in the temporary folder. It reads no state of the instance, so any
    // thread may call it.
    static bool removeTemporaryFolder(const std::string& folder);
    // Such a folder made ready for its removal from a signal handler: the temporary folder that holds
    // it kept open and its name copied, so that removePreparedFolder makes only calls a handler may
    // make (no allocation, no lock). One at a time, the one before forgotten; false for a path
    // removeTemporaryFolder refuses, or when the temporary folder cannot be opened.
    static bool prepareFolderRemoval(const std::string& folder);
    // Removes the prepared folder with everything in it (a link inside removed as a link), again while
    // a thread that writes in it meanwhile keeps it. Safe in a signal handler and beside another call
    // of its own. False when none is prepared or something stays.
    static bool removePreparedFolder();
    // None prepared any more, the folder left where it is (the test driver's reset: no handler may
    // be removing it meanwhile).
    static void forgetPreparedFolder();

    // Search paths are tried in order for relative names; each ends with "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // An absolute path is returned when it exists; a relative name is looked up in the search
    // paths, then relative to the working folder. Empty when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
    // The parts of a name split at "/", the empty ones (a doubled or trailing "/") and "." left out:
    // the one split of a name into its parts, which a path's walk, the folders made below a folder
    // and the checks of a package's entry names all take.
    static std::vector<std::string> partsOfName(const std::string& name);
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    long getFileSize(const std::string& filepath) const;

    // What stands at the path itself, a link not followed; below a writable folder the path is
    // walked as writes walk it, so a part of it that is a link or a file gives Missing.
    enum class Entry { Missing, File, Folder, Link, Other };
    Entry entryAt(const std::string& path) const;
    // How many names the file at the path has (hard links; a symbolic link is not followed), found
    // as entryAt finds it; 0 when nothing is there.
    unsigned long linkCount(const std::string& path) const;

    // The same file by a path without links, for a reader that refuses every link on its way
    // (SQLite's no-follow open): the links above the writable folder the path lies in resolved, the
    // parts below it checked to be folders of their own; a path outside the writable folders
    // resolved whole. "" when a part below a writable folder is a link or not a folder.
    std::string linkFreePath(const std::string& path) const;

    // Makes the folder and those above it that are missing. Below a writable folder a link or a
    // special file (a pipe, a device) where a folder goes is removed as itself (the log says so)
    // and the folder made; a regular file there makes it fail.
    bool createDirectory(const std::string& dirPath);
    // Removes the folder and everything in it; a link (the path itself or anything inside) is
    // removed as a link, never followed, so nothing outside the folder is touched. False for "/", a
    // plain file or anything left behind.
    bool removeDirectory(const std::string& dirPath);
    // Removes what stands at the path as itself (a file, a link, a pipe); false when nothing is
    // there, when it is a folder, or when it cannot be removed.
    bool removeFile(const std::string& filepath);
    // Renames what stands at oldPath, as itself, over what stands at newPath (not a folder).
    bool renameFile(const std::string& oldPath, const std::string& newPath);

    // Every read of a file is bounded. This is the bound of a read that names none of its own: the
    // engine's readers of the resource tree and of the downloaded copies of its files (property
    // lists, font and map descriptions, armatures), the largest of which, a font, holds 4.7 MB.
    static constexpr size_t kMaxReadBytes = 64u * 1024u * 1024u;
    // The largest data file the game installs, copies and loads (a database of its data): the
    // data set is a few MB, so 64 MiB holds it many times over.
    static constexpr size_t kMaxDataFileBytes = 64u * 1024u * 1024u;

    // How a bounded read ended. A file that is there but cannot be read is not damaged: its reader
    // leaves it where it is. One past its bound is, for a reader that knows what the file holds.
    enum class Read {
        Done,
        Missing,     // nothing at the path, or a relative name found nowhere
        CannotRead,  // no permission, an I/O error, a folder, a pipe or a device
        TooLarge,    // a regular file holding more than the bound; refused from its size unread
    };
    struct ReadResult {
        Read status = Read::Missing;
        std::string why;  // the reason when not Done: the system's words, "not a regular file" or
                          // "larger than N bytes"
        explicit operator bool() const { return status == Read::Done; }
    };
    // The whole file into `out`, at most `maxBytes` of it, read once into a buffer of the file's
    // size. A relative name is looked up as fullPathForFilename does; an absolute path is taken as
    // it stands. On any outcome but Done `out` is empty.
    ReadResult readFile(const std::string& filename, size_t maxBytes, std::string& out) const;
    ReadResult readFile(const std::string& filename, size_t maxBytes, Data& out) const;

    // readFile for a file the program keeps in a writable folder (its settings, downloads and
    // caches), whose reader knows how much it can hold: one past the bound is damaged and moved aside
    // (moveAsideDamaged); one that cannot be read is not, and stays where it is. Either is logged as
    // `reader`'s, with the reason.
    ReadResult readStoredFile(const std::string& path, size_t maxBytes, std::string& out, const char* reader);
    ReadResult readStoredFile(const std::string& path, size_t maxBytes, Data& out, const char* reader);

    // Memory of the caller's for a read whose bytes go straight where they are used (a library's
    // heap), so that the file is held once: `grow` gives a block of at least `bytes` keeping what
    // `block` held (null makes a new one), as realloc does, or null when there is no room;
    // `release` gives a block back.
    struct ReadMemory {
        void* (*grow)(void* block, size_t bytes);
        void (*release)(void* block);
    };
    // A block of ReadMemory holding a file: `size` bytes of the file in a block of `capacity` (the
    // file's size and a byte more, to see a file grow while read). The caller releases `bytes`.
    struct ReadBlock {
        void* bytes = nullptr;
        size_t size = 0;
        size_t capacity = 0;
    };
    // readFile and readStoredFile into a block of `memory`, read as they read; a block that cannot be
    // had fails the read as one that cannot be read ("no room in memory"), the file not damaged. On
    // any outcome but Done nothing is held and `out` is empty.
    ReadResult readFile(const std::string& filename, size_t maxBytes, const ReadMemory& memory,
                        ReadBlock& out) const;
    ReadResult readStoredFile(const std::string& path, size_t maxBytes, const ReadMemory& memory,
                              ReadBlock& out, const char* reader);

    // readFile within `maxBytes`; on a failure other than Missing the log names the file and the
    // reason, and the result is empty.
    std::string getStringFromFile(const std::string& filename, size_t maxBytes = kMaxReadBytes) const;
    Data getDataFromFile(const std::string& filename, size_t maxBytes = kMaxReadBytes) const;
    // As getDataFromFile; false when it is not found or any open or read fails (a folder, a pipe, a
    // read that stops early, a file past the bound), so a failed read is never taken for an empty
    // file.
    bool readDataFromFile(const std::string& filename, Data& out, size_t maxBytes = kMaxReadBytes) const;
    // At most `maxBytes` of the file at `path` (as given, no search paths) into `out`; false with the
    // reason when it cannot be opened or read (the system's words: "No such file or directory", "Is
    // a directory"), is not a regular file ("not a regular file": a pipe or a device, which may never
    // end, is not read) or holds more ("larger than N bytes").
    static bool readFileAtMost(const std::string& path, size_t maxBytes, std::string& out, std::string& why);
    // Writes through a temporary file and a rename, so a failure never leaves a half-written file.
    bool writeStringToFile(const std::string& content, const std::string& fullPath);
    bool writeDataToFile(const Data& data, const std::string& fullPath);
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath);
    // The temporary file those writes go through before the rename.
    static std::string temporaryPathFor(const std::string& fullPath) { return fullPath + ".tmp"; }
    // A new empty file at the path, open for writing: the stream, or null with errno (the log says
    // why). What stood at the name is removed as itself first: a file, a link or a pipe, and a
    // folder with what it holds when `temporaryName` says the name is the program's own scratch name.
    std::FILE* createNewFile(const std::string& path, bool temporaryName = false);
    // Moves a damaged file aside to the first free name of ".corrupt", ".corrupt.2" ...
    // ".corrupt.9", never over an earlier one. The name it took, or "" when every name is taken or
    // the move failed; the file then stays where it is.
    std::string moveAsideDamaged(const std::string& path);
    // From now on a write on fd (a pipe, a terminal, a socket) takes what there is room for and
    // drops the rest (EAGAIN) instead of waiting for a reader: the fd becomes a new non-blocking open
    // of the same pipe or terminal, so whoever shares the old open (a shell on the same terminal)
    // keeps it as it was; a socket, which cannot be opened again, is set non-blocking itself. A
    // regular file is left as it is. Safe in a signal handler.
    static void writeWithoutWaiting(int fd);

    // A write that failed, as it is logged ("FileUtils: cannot write PATH (WHY)"); one into the
    // writable folder is also recorded, so a run can say at its end what it could not keep. The
    // writes here note their own; a writer of a stream of createNewFile, or of a file a library
    // writes (a database), notes its failure here. Any thread.
    void noteFailedWrite(const std::string& path, const std::string& why);
    struct FailedWrite {
        std::string path, why;
    };
    // A full disk fails every write: the first ones say where it began, the count how many followed.
    static constexpr size_t kFailedWritesKept = 20;
    // How many writes into the writable folder failed since the start (or reset()), and the first
    // kFailedWritesKept of them.
    size_t failedWriteCount() const;
    std::vector<FailedWrite> failedWrites() const;

    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath);

    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Back to defaults (used by the test driver between tests).
    void reset();

private:
    FileUtils();
    friend class NewFile;
    friend class FolderMaker;
    friend class OpenFolder;
    friend class FileReader;
    // The folder holding the path's last part, open and walked as above, and that last part; -1
    // with the reason when the path lies outside every writable folder, climbs out with "..", or
    // meets a link or a file on the way (folders made on the way when `makeFolders`).
    int openParent(const std::string& path, bool makeFolders, std::string* leaf, std::string* why) const;
    // What stands at the path itself, walked as entryAt walks it; false when nothing is there.
    bool statAt(const std::string& path, struct stat* st) const;

    std::string _writablePath;
    std::vector<std::string> _writableFolders;
    std::vector<std::string> _searchPaths;
};

// A file written whole or not at all: made as the temporary file of writeBytesToFile and put at its
// name by commit(); destroyed without a commit, the temporary file is removed.
class NewFile {
public:
    explicit NewFile(const std::string& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Null when the temporary file could not be made (the log says why).
    std::FILE* stream() const { return _stream; }
    // Closes the file and puts it at its name; false, the name holding what it held before, when a
    // write, the close or the placing failed. The temporary name and the name are swapped in one
    // step (renameat2's exchange; the plain rename where the file system cannot swap, the log
    // saying so), and what came from the temporary name is checked to be this file: another one
    // renamed over the temporary name meanwhile is swapped back out, so the name keeps its old
    // content. The temporary name, holding the old file or the other one, is then removed. The file
    // is held open until it is placed, so its bytes outlive its temporary name, however it was
    // written (whole or in parts): when another file took that name, they are written once more
    // under a fresh one (the temporary path and ".2") and placed again, so the name gets the new file
    // whether or not it held one; another file there too fails the write (said, as every failure).
    bool commit();

    // Tests: called with the temporary file's path each time commit() is about to put a file at its
    // name (the second time with the fresh name), where a process racing for the temporary name
    // acts; none after FileUtils::reset().
    static void setBeforePlacing(std::function<void(const std::string& temporaryPath)> hook);

private:
    void abandon();
    std::string _path, _leaf, _tempLeaf;
    int _folder = -1;
    std::FILE* _stream = nullptr;
};

// Folders and new files made below a folder of a writable folder by names relative to it, as an
// unpacking makes a package's entries: each folder of a name is opened from the one before it, made
// when missing, never through a link, and the folders of the last name made stay open for the next,
// so a run of names that share their folders costs what the names are, not their depth again and
// again. The folder itself is made as createDirectory makes it.
class FolderMaker {
public:
    explicit FolderMaker(const std::string& folder);
    ~FolderMaker();
    FolderMaker(const FolderMaker&) = delete;
    FolderMaker& operator=(const FolderMaker&) = delete;

    // False when the folder could not be made or opened (the log says why).
    bool ok() const { return !_open.empty(); }
    // Makes the folders of the relative name ("a/b/" or "a/b/file": a and b) that are missing.
    bool makeFolders(const std::string& relative);
    // A new file at the relative name, its folders made first, made exclusively once what stood at
    // the name (not a folder) is removed as itself: the stream open for writing, or null with errno.
    std::FILE* createFile(const std::string& relative);

private:
    // The folder holding the parts [0, count) of the name, open; -1 with errno.
    int folderOf(const std::vector<std::string>& parts, size_t count);
    void closeFrom(size_t depth);

    std::vector<std::string> _names;  // the open folders' names below the folder
    std::vector<int> _open;           // the folder, then each of _names
};

// A folder below a writable folder held open, its entries taken by their names in it and never
// through a link, so that a move of many entries between such folders costs a call or two an entry,
// whatever its depth.
class OpenFolder {
public:
    OpenFolder() = default;
    // The folder at the path, walked as writes walk it; not open when a link or a file stands at it
    // or on the way, or it lies outside the writable folders.
    explicit OpenFolder(const std::string& path);
    ~OpenFolder();
    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool isOpen() const { return _fd >= 0; }
    // What stands at the name, a link not followed.
    FileUtils::Entry entry(const std::string& name) const;
    // The folder of that name in this one, opened never through a link; not open (errno says why)
    // when it is missing or not a folder. When `make`, a missing one is made first, a link or a
    // special file there removed as itself, as createDirectory does.
    OpenFolder child(const std::string& name, bool make = false) const;
    // The names in it but "." and "..", each with whether it is a folder; false when it cannot be read.
    bool list(std::vector<std::pair<std::string, bool>>& out) const;
    // Renames what stands at `name`, as itself, to `toName` in `to`, over what stands there (a file,
    // a link, nothing; a folder only over an empty one). False with errno.
    bool moveTo(const std::string& name, const OpenFolder& to, const std::string& toName) const;
    // Removes what stands at the name as itself, a folder with all it holds (links inside removed as
    // links); false when nothing is there or something stays.
    bool remove(const std::string& name) const;

private:
    explicit OpenFolder(int fd) : _fd(fd) {}
    int _fd = -1;
};

// A regular file read in parts, opened without blocking (a pipe or a device is refused) and never
// through a link: below a writable folder the path is walked as writes walk it, elsewhere a link at
// its last name is refused. Its reader holds no more than its own buffer, whatever the file's
// length. A relative name is looked up as fullPathForFilename does. The one way a library reads a
// file the program opened (minizip a package, through its file functions).
class FileReader {
public:
    explicit FileReader(const std::string& filename);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // False with the reason (as ReadResult gives it) when the file cannot be opened.
    bool isOpen() const { return _fd >= 0; }
    const std::string& why() const { return _why; }
    // The file's length when it was opened.
    uint64_t size() const { return _size; }
    // Up to `most` bytes of what follows; 0 at the end, or on an error (failed() then).
    size_t read(void* into, size_t most);
    bool failed() const { return _failed; }
    // Where the next read starts, and a move there from the start of the file; false (failed() then)
    // when the system refuses it.
    uint64_t position() const { return _position; }
    bool seek(uint64_t offset);
    // The reads and seeks every reader has asked of the system since the program started (tests
    // count a reader's own by the difference). Any thread.
    static uint64_t systemCalls();

private:
    int _fd = -1;
    uint64_t _size = 0;
    uint64_t _position = 0;
    bool _failed = false;
    std::string _why;
};

}  // namespace engine
