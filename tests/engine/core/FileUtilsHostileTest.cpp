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
#include "support/HostileEntries.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using hostile::Kind;
using hostile::kKinds;
using hostile::nameOf;
using hostile::readWhole;
using hostile::treeOf;

// Where the hostile entry stands, for a call on W/name.
enum class Where { AtTheName, AtTheTemporaryName, OnTheWay };

struct Call {
    const char* name;
    // Runs the call on `path` (in the writable folder); true when the call said it succeeded.
    std::function<bool(const std::string& path)> run;
    // The call makes a file of the program's at the path when it succeeds.
    bool writesFile = false;
};

// The folder holding the path's last name, with its "/", and that name.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}
std::string leafOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

class FileUtilsHostileTest : public ::testing::Test {
protected:
    void SetUp() override {
        _w = TestDriver::reset();
        // The outside folder is the test's own: the program may not write there.
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/shopgame-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _outside = pattern;
        hostile::makeOutside(_outside);
        _before = treeOf(_outside);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_outside, ec);
        TestDriver::reset();
    }
    void plant(Kind kind, const fs::path& at) { ASSERT_TRUE(hostile::plant(kind, at, _outside)) << at; }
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
             std::FILE* made = fu->createNewFile(p);
             const bool written = made && std::fputs("ours", made) >= 0;
             return made && std::fclose(made) == 0 && written;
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
        {"FolderMaker::createFile",
         [&](const std::string& p) {
             FolderMaker folders(_w);
             std::FILE* made = folders.createFile(p.substr(_w.size()));
             const bool written = made && std::fputs("ours", made) >= 0;
             return made && std::fclose(made) == 0 && written;
         },
         true},
        {"FolderMaker::makeFolders",
         [&](const std::string& p) { return FolderMaker(_w).makeFolders(p.substr(_w.size()) + "/"); }},
        {"OpenFolder::moveTo",
         [&](const std::string& p) {
             fu->writeStringToFile("ours", _w + "source.txt");
             return OpenFolder(_w).moveTo("source.txt", OpenFolder(folderOf(p)), leafOf(p));
         },
         true},
        {"OpenFolder::child",
         [&](const std::string& p) { return OpenFolder(folderOf(p)).child(leafOf(p), true).isOpen(); }},
        {"OpenFolder::remove",
         [&](const std::string& p) { return OpenFolder(folderOf(p)).remove(leafOf(p)); }},
        {"OpenFolder::list",
         [&](const std::string& p) {
             std::vector<std::pair<std::string, bool>> names;
             return OpenFolder(folderOf(p)).child(leafOf(p)).list(names);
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
                const std::string what = std::string(call.name) + ", " + nameOf(kind) +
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
            SCOPED_TRACE(std::string(folder) + " as " + nameOf(kind));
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

// The names of what stands at a path itself: a file's hard links counted, a link never followed,
// nothing at a path whose way runs through a link.
TEST_F(FileUtilsHostileTest, LinkCountCountsTheNamesOfWhatStandsAtThePath) {
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(fu->writeStringToFile("ours", _w + "one"));
    ASSERT_TRUE(fu->writeStringToFile("ours", _w + "two"));
    ASSERT_TRUE(hostile::plantHardLink(_w + "two-again", _w + "two"));
    ASSERT_TRUE(hostile::plantHardLink(_w + "outside-again", _outside / "file.txt"));
    plant(Kind::LinkToFile, _w + "link");
    plant(Kind::LinkToFolder, _w + "folder-link");
    const struct {
        const char* path;
        unsigned long names;
    } cases[] = {{"one", 1},  {"two", 2},     {"two-again", 2},        {"outside-again", 2},
                 {"link", 1}, {"missing", 0}, {"folder-link/a.txt", 0}};
    for (const auto& c : cases) EXPECT_EQ(fu->linkCount(_w + c.path), c.names) << c.path;
    EXPECT_EQ(fu->linkCount((_outside / "folder" / "a.txt").string()), 1u) << "outside, looked at as given";
}

// Names that climb out of the folder or name no file are refused, and a file name that is a folder
// is not replaced; names sharing their folders land where they say ("." names the folder it is in).
TEST_F(FileUtilsHostileTest, FolderMakerMakesOnlyBelowItsFolder) {
    const std::string folder = _w + "made/";
    FolderMaker folders(folder);
    ASSERT_TRUE(folders.ok());
    for (const char* name : {"../up.txt", "a/../../up.txt", "a/..", "", "."}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folders.createFile(name), nullptr);
    }
    EXPECT_FALSE(fs::exists(_w + "up.txt"));
    for (const char* name : {"a/b/one.txt", "a/b/two.txt", "a/c/three.txt", "./four.txt", "a/b/one.txt"}) {
        std::FILE* made = folders.createFile(name);
        ASSERT_NE(made, nullptr) << name;
        std::fputs(name, made);
        std::fclose(made);
    }
    for (const char* name : {"a/b/one.txt", "a/b/two.txt", "a/c/three.txt", "./four.txt"})
        EXPECT_EQ(readWhole(folder + name), name);
    EXPECT_EQ(folders.createFile("a/b"), nullptr);  // a folder stands there
    EXPECT_TRUE(fs::is_directory(folder + "a/b"));
    EXPECT_EQ(treeOf(_outside), _before);
}

// What another process may put at the temporary name each time the file is put at its name, renamed
// over it: a hard link to an outside file, a link or a pipe. The write fails saying so, the name keeps
// what it held (an earlier file, or nothing), nothing outside changes and the temporary name is
// gone; left alone, the file written takes the name. A folder made at the name meanwhile is not
// replaced.
TEST_F(FileUtilsHostileTest, AFileRacedAtTheTemporaryNameNeverTakesTheNameNorItsOldContent) {
    auto* fu = FileUtils::getInstance();
    struct Racer {
        std::string what;
        std::function<bool(const fs::path& at)> plant;  // none: the write is left alone
    };
    std::vector<Racer> racers = {
        {"nothing", nullptr},
        {"a hard link to an outside file",
         [&](const fs::path& at) { return hostile::plantHardLink(at, _outside / "file.txt"); }},
    };
    for (Kind kind : kKinds)
        racers.push_back(
            {nameOf(kind), [&, kind](const fs::path& at) { return hostile::plant(kind, at, _outside); }});
    const std::string path = _w + "db/GCDownDb", temporary = FileUtils::temporaryPathFor(path);
    for (const Racer& racer : racers) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(racer.what + (earlier ? ", over an earlier file" : ", the name free"));
            TestDriver::reset();
            ASSERT_TRUE(fu->createDirectory(_w + "db/"));
            if (earlier) {
                ASSERT_TRUE(fu->writeStringToFile("earlier", path));
            }
            bool raced = false;
            NewFile::setBeforePlacing([&](const std::string& at) {
                const fs::path planted = _w + "racer";
                raced = racer.plant && racer.plant(planted) && (fs::rename(planted, at), true);
            });
            NewFile file(path);
            ASSERT_NE(file.stream(), nullptr);
            std::fputs("ours", file.stream());
            const bool written = file.commit();
            NewFile::setBeforePlacing(nullptr);
            EXPECT_EQ(raced, racer.plant != nullptr);
            EXPECT_EQ(written, !raced);
            if (!raced) {
                EXPECT_EQ(readWhole(path), "ours");
            } else if (earlier) {
                EXPECT_EQ(fu->entryAt(path), FileUtils::Entry::File);
                EXPECT_EQ(readWhole(path), "earlier");
                EXPECT_EQ(fu->linkCount(path), 1u);
            } else {
                EXPECT_EQ(fu->entryAt(path), FileUtils::Entry::Missing);
            }
            if (raced) {
                ASSERT_GT(fu->failedWriteCount(), 0u);
                EXPECT_EQ(fu->failedWrites().back().why, "another file took its temporary name");
            }
            EXPECT_EQ(fu->entryAt(temporary), FileUtils::Entry::Missing);
            EXPECT_EQ(treeOf(_outside), _before);
            EXPECT_EQ(fs::hard_link_count(_outside / "file.txt"), 1u);
        }
    }
    TestDriver::reset();
    ASSERT_TRUE(fu->createDirectory(_w + "db/"));
    NewFile::setBeforePlacing([&](const std::string&) { fs::create_directories(path + "/inside"); });
    NewFile file(path);
    ASSERT_NE(file.stream(), nullptr);
    std::fputs("ours", file.stream());
    EXPECT_FALSE(file.commit());
    NewFile::setBeforePlacing(nullptr);
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_EQ(fu->entryAt(temporary), FileUtils::Entry::Missing);
}

// Another file renamed over the temporary name once, as the file is about to be put at its name:
// the file is written again under a fresh temporary name (what stood there gone as itself) and takes
// its name, whether the name held a file or none and whether it was written whole or in parts. The
// other file is never taken for it (the outside is as it was, no second name of it stays) and no
// temporary name is left. Raced at the fresh name too, the write fails saying so and the name keeps
// what it held.
TEST_F(FileUtilsHostileTest, AFileRacedOnceAtTheTemporaryNameIsWrittenAgainUnderAFreshOne) {
    auto* fu = FileUtils::getInstance();
    const struct {
        const char* what;
        std::function<bool(const std::string& path)> write;
    } writers[] = {
        {"written whole", [&](const std::string& p) { return fu->writeStringToFile("ours", p); }},
        {"written in parts",
         [](const std::string& p) {
             NewFile file(p);
             return file.stream() && std::fputs("ou", file.stream()) >= 0 &&
                    std::fputs("rs", file.stream()) >= 0 && file.commit();
         }},
    };
    struct Racer {
        std::string what;
        std::function<bool(const fs::path& at)> plant;
    };
    std::vector<Racer> racers = {
        {"a hard link to an outside file",
         [&](const fs::path& at) { return hostile::plantHardLink(at, _outside / "file.txt"); }},
    };
    for (Kind kind : kKinds)
        racers.push_back(
            {nameOf(kind), [&, kind](const fs::path& at) { return hostile::plant(kind, at, _outside); }});
    const std::string folder = _w + "db/", path = folder + "GCDownDb";
    for (const auto& writer : writers) {
        for (const Racer& racer : racers) {
            for (const bool earlier : {true, false}) {
                for (const int races : {1, 2}) {
                    SCOPED_TRACE(std::string(writer.what) + ", " + racer.what +
                                 (earlier ? ", over an earlier file" : ", the name free") +
                                 (races == 1 ? ", raced once" : ", raced twice"));
                    TestDriver::reset();
                    fu->removeDirectory(folder);
                    ASSERT_TRUE(fu->createDirectory(folder));
                    if (earlier) {
                        ASSERT_TRUE(fu->writeStringToFile("earlier", path));
                    }
                    // What stands at the fresh name beforehand goes as itself, never followed.
                    if (races == 1) {
                        ASSERT_TRUE(racer.plant(FileUtils::temporaryPathFor(path) + ".2"));
                    }
                    std::vector<std::string> placings, raced;
                    NewFile::setBeforePlacing([&](const std::string& at) {
                        placings.push_back(at);
                        const fs::path planted = _w + "racer";
                        if (static_cast<int>(placings.size()) <= races && racer.plant(planted)) {
                            fs::rename(planted, at);
                            raced.push_back(at);
                        }
                    });
                    const bool written = writer.write(path);
                    NewFile::setBeforePlacing(nullptr);
                    ASSERT_EQ(raced.size(), static_cast<size_t>(races));
                    EXPECT_EQ(written, races == 1);
                    std::vector<std::string> left = fu->listFiles(folder);
                    if (races == 1) {
                        EXPECT_EQ(fu->entryAt(path), FileUtils::Entry::File);
                        EXPECT_EQ(readWhole(path), "ours");
                        EXPECT_EQ(fu->linkCount(path), 1u);
                        EXPECT_EQ(fu->failedWriteCount(), 0u);
                        EXPECT_EQ(left, std::vector<std::string>{path});
                    } else {
                        ASSERT_EQ(fu->failedWriteCount(), 1u);
                        EXPECT_EQ(fu->failedWrites().back().why, "another file took its temporary name");
                        if (earlier) {
                            EXPECT_EQ(readWhole(path), "earlier");
                            EXPECT_EQ(fu->linkCount(path), 1u);
                            EXPECT_EQ(left, std::vector<std::string>{path});
                        } else {
                            EXPECT_EQ(fu->entryAt(path), FileUtils::Entry::Missing);
                            EXPECT_EQ(left, std::vector<std::string>{});
                        }
                    }
                    EXPECT_EQ(treeOf(_outside), _before);
                    EXPECT_EQ(fs::hard_link_count(_outside / "file.txt"), 1u);
                    ASSERT_EQ(placings.size(), 2u) << "not put at its name once more";
                    EXPECT_EQ(placings[0], FileUtils::temporaryPathFor(path));
                    EXPECT_NE(placings[1], placings[0]) << "written again under the same temporary name";
                }
            }
        }
    }
}

// The reader by descriptor opens a regular file of its own name only: a link or a pipe at the name,
// or a link on its way below the writable folder, is refused with its reason, as a link at the last
// name of a path outside it is. What it opens it reads in parts, from where it is moved to.
TEST_F(FileUtilsHostileTest, TheReaderByDescriptorOpensOnlyARegularFileOfItsOwnName) {
    auto* fu = FileUtils::getInstance();
    ASSERT_TRUE(fu->writeStringToFile("abcdef", _w + "own.bin"));
    FileReader own(_w + "own.bin");
    ASSERT_TRUE(own.isOpen()) << own.why();
    EXPECT_EQ(own.size(), 6u);
    char bytes[8] = {};
    EXPECT_EQ(own.read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "abc");
    EXPECT_EQ(own.position(), 3u);
    ASSERT_TRUE(own.seek(1));
    EXPECT_EQ(own.read(bytes, sizeof bytes), 5u);
    EXPECT_EQ(std::string(bytes, 5), "bcdef");
    EXPECT_EQ(own.read(bytes, sizeof bytes), 0u);
    EXPECT_FALSE(own.failed());
    for (Kind kind : kKinds) {
        SCOPED_TRACE(nameOf(kind));
        TestDriver::reset();
        plant(kind, _w + "target");
        plant(kind, _w + "way");
        plant(kind, _outside / "outside-link");
        for (const fs::path& path :
             {fs::path(_w + "target"), fs::path(_w + "way/a.txt"), _outside / "outside-link"}) {
            FileReader reader(path.string());
            EXPECT_FALSE(reader.isOpen()) << path;
            EXPECT_FALSE(reader.why().empty()) << path;
        }
        fs::remove(_outside / "outside-link");
    }
    FileReader outside((_outside / "file.txt").string());
    ASSERT_TRUE(outside.isOpen()) << outside.why();
    EXPECT_EQ(outside.read(bytes, sizeof bytes), 8u);
    EXPECT_EQ(treeOf(_outside), _before);
}
