// File utilities: writable folder, search paths, existence, whole-file reads and writes, folders,
// and property lists.
#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

using Data = std::vector<unsigned char>;

class FileUtils {
public:
    static FileUtils* getInstance();

    // Ends with "/". Default: $XDG_DATA_HOME (or ~/.local/share) + "/shopgame/"; the host may set it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Search paths are tried in order for relative names; each ends with "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // An absolute path is returned when it exists; a relative name is looked up in the search
    // paths, then relative to the working folder. Empty when nothing is found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    long getFileSize(const std::string& filepath) const;

    bool createDirectory(const std::string& dirPath);  // recursive
    // Removes the folder and everything in it; a link (the path itself or anything inside) is
    // removed as a link, never followed, so nothing outside the folder is touched. False for "/", a
    // plain file or anything left behind.
    bool removeDirectory(const std::string& dirPath);
    bool removeFile(const std::string& filepath);
    bool renameFile(const std::string& oldPath, const std::string& newPath);

    std::string getStringFromFile(const std::string& filename) const;
    Data getDataFromFile(const std::string& filename) const;
    // The whole file into `out`; false when it is not found or any open or read fails (a folder, a
    // read that stops early), so a failed read is never taken for an empty file.
    bool readDataFromFile(const std::string& filename, Data& out) const;
    // At most `maxBytes` of the file at `path` (as given, no search paths) into `out`; false with the
    // reason when it cannot be opened or read (the system's words: "No such file or directory", "Is
    // a directory") or holds more ("larger than N bytes"). One byte past the bound is the most it
    // reads, so an endless stream is refused, not swallowed.
    static bool readFileAtMost(const std::string& path, size_t maxBytes, std::string& out, std::string& why);
    // Writes through a temporary file and a rename, so a failure never leaves a half-written file.
    bool writeStringToFile(const std::string& content, const std::string& fullPath);
    bool writeDataToFile(const Data& data, const std::string& fullPath);
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath);
    // The temporary file those writes go through before the rename.
    static std::string temporaryPathFor(const std::string& fullPath) { return fullPath + ".tmp"; }
    // Moves a damaged file aside to the first free name of ".corrupt", ".corrupt.2" ...
    // ".corrupt.9", never over an earlier one. The name it took, or "" when every name is taken or
    // the move failed; the file then stays where it is.
    std::string moveAsideDamaged(const std::string& path);

    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath);

    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Back to defaults (used by the test driver between tests).
    void reset();

private:
    FileUtils();
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
};

}  // namespace engine
