// Every way FileUtils writes, makes, renames, removes and reads, against a writable folder with a
// link to an outside folder, a link to an outside file, a dangling link or a named pipe at the name
// it works on, at the temporary name beside it, or at a folder on its way. Nothing outside the
// writable folders is ever touched or made, no call blocks, and what the program writes lands
// inside as a file of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

enum class Kind { LinkToFolder, LinkToFile, DanglingLink, Pipe };
const Kind kKinds[] = {Kind::LinkToFolder, Kind::LinkToFile, Kind::DanglingLink, Kind::Pipe};
const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::LinkToFolder:
            return "link to a folder";
        case Kind::LinkToFile:
            return "link to a file";
        case Kind::DanglingLink:
            return "dangling link";
        case Kind::Pipe:
            return "pipe";
    }
    return "";
}

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every entry under root, links not followed.
std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = fs::symlink_status(it->path(), ec);
        std::string what = fs::is_symlink(st)     ? "link"
                           : fs::is_directory(st) ? "folder"
                           : fs::is_fifo(st)      ? "pipe"
                                                  : "file:" + readWhole(it->path());
        out[it->path().lexically_relative(root).string()] = what;
    }
    return out;
}

// Where the hostile entry stands, for a call on W/name.
enum class Where { AtTheName, AtTheTemporaryName, OnTheWay };

struct Call {
    const char* name;
    // Runs the call on `path` (in the writable folder); true when the call said it succeeded.
    std::function<bool(const std::string& path)> run;
    // The call makes a file of the program's at the path when it succeeds.
    bool writesFile = false;
};

class FileUtilsHostileTest : public ::testing::Test {
protected:
    void SetUp() override {
        _w = TestDriver::reset();
        // The outside folder is the test's own: the program may not write there.
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/shopgame-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _outside = pattern;
        fs::create_directories(_outside / "folder" / "sub");
        std::ofstream(_outside / "folder" / "a.txt") << "outside a";
        std::ofstream(_outside / "folder" / "sub" / "b.txt") << "outside b";
        std::ofstream(_outside / "file.txt") << "outside file";
        _before = treeOf(_outside);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_outside, ec);
        TestDriver::reset();
    }
    void plant(Kind kind, const fs::path& at) {
        fs::create_directories(at.parent_path());
        switch (kind) {
            case Kind::LinkToFolder:
                fs::create_directory_symlink(_outside / "folder", at);
                break;
            case Kind::LinkToFile:
                fs::create_symlink(_outside / "file.txt", at);
                break;
            case Kind::DanglingLink:
                fs::create_symlink(_outside / "never-made", at);
                break;
            case Kind::Pipe:
                ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
                break;
        }
    }
    std::string _w;
    fs::path _outside;
    std::map<std::string, std::string> _before;
};

}  // namespace

TEST_F(FileUtilsHostileTest, NoCallReachesOutsideOrBlocks) {
    auto* fu = FileUtils::getInstance();
    const std::vector<Call> calls = {
        {"writeStringToFile", [&](const std::string& p) { return fu->writeStringToFile("ours", p); }, true},
        {"NewFile",
         [&](const std::string& p) {
             NewFile file(p);
             return file.stream() && std::fputs("ours", file.stream()) >= 0 && file.commit();
         },
         true},
        {"createNewFile",
         [&](const std::string& p) {
             const int fd = fu->createNewFile(p);
             const bool ok = fd >= 0 && write(fd, "ours", 4) == 4;
             if (fd >= 0) close(fd);
             return ok;
         },
         true},
        {"renameFile",
         [&](const std::string& p) {
             fu->writeStringToFile("ours", _w + "source.txt");
             return fu->renameFile(_w + "source.txt", p);
         },
         true},
        {"moveAsideDamaged",
         [&](const std::string& p) {
             // The damaged file beside the name its copy takes.
             const std::string damaged = p.substr(0, p.size() - std::string(".corrupt").size());
             fu->writeStringToFile("ours", damaged);
             return !fu->moveAsideDamaged(damaged).empty();
         }},
        {"createDirectory", [&](const std::string& p) { return fu->createDirectory(p); }},
        {"removeFile", [&](const std::string& p) { return fu->removeFile(p); }},
        {"removeDirectory", [&](const std::string& p) { return fu->removeDirectory(p); }},
        {"readDataFromFile",
         [&](const std::string& p) {
             Data data;
             return fu->readDataFromFile(p, data);
         }},
        {"readFileAtMost",
         [&](const std::string& p) {
             std::string text, why;
             return FileUtils::readFileAtMost(p, 1024, text, why);
         }},
    };
    for (const Call& call : calls) {
        for (Where where : {Where::AtTheName, Where::AtTheTemporaryName, Where::OnTheWay}) {
            for (Kind kind : kKinds) {
                const std::string what = std::string(call.name) + ", a " + nameOf(kind) +
                                         (where == Where::AtTheName            ? " at the name"
                                          : where == Where::AtTheTemporaryName ? " at the temporary name"
                                                                               : " on the way");
                SCOPED_TRACE(what);
                TestDriver::reset();
                const bool aside = std::string(call.name) == "moveAsideDamaged";
                const std::string path =
                    _w + (where == Where::OnTheWay ? "way/" : "") + "target" + (aside ? ".corrupt" : "");
                plant(kind, where == Where::AtTheName            ? fs::path(path)
                            : where == Where::AtTheTemporaryName ? fs::path(FileUtils::temporaryPathFor(path))
                                                                 : fs::path(_w + "way"));
                const bool ok = call.run(path);
                EXPECT_EQ(treeOf(_outside), _before) << "the outside folder changed";
                EXPECT_FALSE(fs::exists(fs::symlink_status(_outside / "never-made")));
                // Nothing of the program's is written through a link: a success leaves its own file.
                if (call.writesFile && ok) {
                    EXPECT_EQ(fu->entryAt(path), FileUtils::Entry::File);
                    EXPECT_EQ(readWhole(path), "ours");
                }
                // A write does not make the folders on its way: what stands there is no folder of its.
                if (where == Where::OnTheWay && call.writesFile) {
                    EXPECT_FALSE(ok);
                }
            }
        }
    }
}

// The folders the program makes itself: a link or a pipe in their place goes as itself and the
// folder is made, so what is written next lands inside. A regular file there is kept.
TEST_F(FileUtilsHostileTest, ALinkOrAPipeWhereTheProgramMakesAFolderIsReplacedByTheFolder) {
    auto* fu = FileUtils::getInstance();
    for (Kind kind : kKinds) {
        for (const char* folder : {"files", "files/gc", "files/gc/db"}) {
            SCOPED_TRACE(std::string(folder) + " as a " + nameOf(kind));
            TestDriver::reset();
            plant(kind, _w + folder);
            ASSERT_TRUE(fu->createDirectory(_w + "files/gc/db/"));
            EXPECT_EQ(fu->entryAt(_w + folder), FileUtils::Entry::Folder);
            ASSERT_TRUE(fu->writeStringToFile("ours", _w + "files/gc/db/GCDownDb"));
            EXPECT_EQ(treeOf(_outside), _before);
            EXPECT_TRUE(
                TestDriver::journalContains("log", "was a link or a special file; a folder takes its place"));
        }
    }
    TestDriver::reset();
    ASSERT_TRUE(fu->writeStringToFile("a file", _w + "files"));
    EXPECT_FALSE(fu->createDirectory(_w + "files/gc/"));
    EXPECT_EQ(readWhole(_w + "files"), "a file");
}

// Writes and removals are refused outside the folders the program is given, and a path that
// climbs out of them with ".." is refused too.
TEST_F(FileUtilsHostileTest, PathsOutsideTheWritableFoldersAreRefused) {
    auto* fu = FileUtils::getInstance();
    const std::string outside = _outside.string();
    EXPECT_FALSE(fu->writeStringToFile("ours", outside + "/new.txt"));
    EXPECT_FALSE(fu->writeStringToFile("ours", _w + "../escaped.txt"));
    EXPECT_FALSE(fu->removeFile(outside + "/file.txt"));
    EXPECT_FALSE(fu->removeDirectory(outside + "/folder"));
    EXPECT_FALSE(fu->createDirectory(outside + "/made"));
    EXPECT_FALSE(fu->renameFile(outside + "/file.txt", _w + "taken.txt"));
    EXPECT_EQ(treeOf(_outside), _before);
    EXPECT_TRUE(TestDriver::journalContains("log", "outside the writable folders"));
    // A folder given besides the writable one takes writes.
    fu->addWritableFolder(outside + "/folder/sub");
    EXPECT_TRUE(fu->writeStringToFile("ours", outside + "/folder/sub/new.txt"));
    EXPECT_EQ(readWhole(_outside / "folder" / "sub" / "new.txt"), "ours");
}
