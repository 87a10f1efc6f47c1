// What a hostile user plants where the program reads and writes: a link to an outside folder, a
// link to an outside file, a dangling link or a named pipe; and the outside folder they point into,
// with what it must still hold afterwards. The test's own files, written by the test.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace hostile {

enum class Kind { LinkToFolder, LinkToFile, DanglingLink, Pipe };
constexpr Kind kKinds[] = {Kind::LinkToFolder, Kind::LinkToFile, Kind::DanglingLink, Kind::Pipe};

inline const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::LinkToFolder:
            return "a link to an outside folder";
        case Kind::LinkToFile:
            return "a link to an outside file";
        case Kind::DanglingLink:
            return "a dangling link";
        case Kind::Pipe:
            return "a named pipe";
    }
    return "";
}

inline std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every entry under root, links not followed: "folder", "link:<target>", "pipe" or "file:<bytes>".
inline std::map<std::string, std::string> treeOf(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).string();
        const fs::file_status st = fs::symlink_status(it->path(), ec);
        if (fs::is_symlink(st))
            out[rel] = "link:" + fs::read_symlink(it->path(), ec).string();
        else if (fs::is_directory(st))
            out[rel] = "folder";
        else if (fs::is_fifo(st))
            out[rel] = "pipe";
        else
            out[rel] = "file:" + readWhole(it->path());
    }
    return out;
}

// The outside folder: a file, and a folder holding a file and a folder with a file.
inline void makeOutside(const std::filesystem::path& outside) {
    std::filesystem::create_directories(outside / "folder" / "sub");
    std::ofstream(outside / "folder" / "a.txt") << "outside a";
    std::ofstream(outside / "folder" / "sub" / "b.txt") << "outside b";
    std::ofstream(outside / "file.txt") << "outside file";
}

// What the outside folder holds when nothing touched it (a dangling link's target is never made).
inline const std::map<std::string, std::string>& untouchedOutside() {
    static const std::map<std::string, std::string> tree = {{"file.txt", "file:outside file"},
                                                            {"folder", "folder"},
                                                            {"folder/a.txt", "file:outside a"},
                                                            {"folder/sub", "folder"},
                                                            {"folder/sub/b.txt", "file:outside b"}};
    return tree;
}

// Plants the entry at `at` (its folders made first), pointing into the outside folder. False when
// it could not be made.
inline bool plant(Kind kind, const std::filesystem::path& at, const std::filesystem::path& outside) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(at.parent_path(), ec);
    switch (kind) {
        case Kind::LinkToFolder:
            fs::create_directory_symlink(outside / "folder", at, ec);
            break;
        case Kind::LinkToFile:
            fs::create_symlink(outside / "file.txt", at, ec);
            break;
        case Kind::DanglingLink:
            fs::create_symlink(outside / "never-made", at, ec);
            break;
        case Kind::Pipe:
            return mkfifo(at.c_str(), 0600) == 0;
    }
    return !ec;
}

// A hard link at `at` (its folders made first) to a file of the outside folder: a regular file
// there all the same, so only what never writes the file in place leaves the outside file whole.
// False when it could not be made.
inline bool plantHardLink(const std::filesystem::path& at, const std::filesystem::path& outsideFile) {
    std::error_code ec;
    std::filesystem::create_directories(at.parent_path(), ec);
    std::filesystem::create_hard_link(outsideFile, at, ec);
    return !ec;
}

}  // namespace hostile
