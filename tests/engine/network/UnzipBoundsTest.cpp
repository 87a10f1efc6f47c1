// What a package says it holds bounds what it unpacks to: its names' depth and length, each
// entry's stated size against the largest data file, the total against the free space, and each
// entry held to its stated size as it inflates. Past any of them the package is refused and the
// folder is left as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/network/Unzip.h"
#include "support/ZipWriter.h"

using namespace engine;

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

class UnzipBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestDriver::reset();
        out = dir + "out/";
        ASSERT_TRUE(FileUtils::getInstance()->createDirectory(out));
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("kept", out + "old.txt"));
    }
    void TearDown() override { TestDriver::reset(); }

    // The package of the entries, as bytes.
    std::string zipOf(const Entries& entries, int level = Z_DEFAULT_COMPRESSION) {
        const std::string zip = dir + "made.zip";
        EXPECT_TRUE(testsupport::writeZip(zip, entries, level));
        std::string bytes;
        EXPECT_TRUE(FileUtils::getInstance()->readFile(zip, FileUtils::kMaxReadBytes, bytes));
        return bytes;
    }
    // Unpacks the package's bytes into out; the folder holds what it held when it fails.
    bool unpack(const std::string& bytes, std::string& error) {
        const std::string zip = dir + "package.zip";
        EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(bytes, zip));
        const bool ok = unzipIntoFolder(zip, out, error);
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "old.txt"), "kept");
        EXPECT_FALSE(FileUtils::getInstance()->isDirectoryExist(unzipStagingFolder(out)));
        if (!ok) {
            EXPECT_EQ(FileUtils::getInstance()->listFiles(out), std::vector<std::string>{out + "old.txt"})
                << error;
        }
        return ok;
    }

    std::string dir, out;
};

void putLe32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// The package with the entry `name` stating `size` bytes and the CRC `crc`, in its local header and
// in the central directory, whatever it holds.
std::string stating(std::string zip, const std::string& name, uint32_t size, uint32_t crc) {
    for (size_t at = 0; (at = zip.find("PK", at)) != std::string::npos; ++at) {
        if (zip.compare(at, 4, "PK\x03\x04") == 0 && zip.compare(at + 30, name.size(), name) == 0) {
            putLe32(zip, at + 14, crc);
            putLe32(zip, at + 22, size);
        }
        if (zip.compare(at, 4, "PK\x01\x02") == 0 && zip.compare(at + 46, name.size(), name) == 0) {
            putLe32(zip, at + 16, crc);
            putLe32(zip, at + 24, size);
        }
    }
    return zip;
}

uint32_t crcOf(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string foldersDeep(size_t depth) {
    std::string name;
    for (size_t i = 0; i < depth; ++i) name += "d/";
    return name + "f.txt";
}
}  // namespace

// A name at the bounds unpacks; one a folder deeper, or a byte longer, is refused unwritten, and so
// is an entry stating a byte more than the largest data file.
TEST_F(UnzipBoundsTest, NamesAndStatedSizesPastTheBoundsAreRefusedBeforeAByteIsWritten) {
    const std::string longest(kMaxEntryNameBytes, 'n');
    const struct {
        const char* what;
        std::string zip;
        bool unpacked;
        std::string reason;
    } cases[] = {
        {"a name at the deepest", zipOf({{foldersDeep(kMaxEntryDepth), "x"}}), true, ""},
        {"a name a folder deeper", zipOf({{foldersDeep(kMaxEntryDepth + 1), "x"}}), false,
         "lies more than " + std::to_string(kMaxEntryDepth) + " folders deep"},
        {"a folder entry a folder deeper",
         zipOf({{foldersDeep(kMaxEntryDepth + 1).substr(0, 2 * (kMaxEntryDepth + 1)) + "e/", ""}}), false,
         "folders deep"},
        {"a name at the longest", zipOf({{longest, "x"}}), true, ""},
        {"a name a byte longer", zipOf({{longest + "n", "x"}}), false,
         std::to_string(kMaxEntryNameBytes + 1) + " bytes long, longer than " +
             std::to_string(kMaxEntryNameBytes)},
        {"an entry stating a byte past the largest data file",
         stating(zipOf({{"big.sqlite", "tiny"}}), "big.sqlite", FileUtils::kMaxDataFileBytes + 1, 0), false,
         "big.sqlite states " + std::to_string(FileUtils::kMaxDataFileBytes + 1) +
             " bytes, more than the largest data file of " + std::to_string(FileUtils::kMaxDataFileBytes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileUtils::getInstance()->removeDirectory(out + "d/");
        FileUtils::getInstance()->removeFile(out + longest);
        std::string error;
        EXPECT_EQ(unpack(c.zip, error), c.unpacked) << error;
        if (!c.unpacked) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

// A data file of the largest size unpacks whole.
TEST_F(UnzipBoundsTest, ADataFileOfTheLargestSizeUnpacks) {
    const std::string largest(FileUtils::kMaxDataFileBytes, 'z');
    std::string error;
    ASSERT_TRUE(unpack(zipOf({{"data.sqlite", largest}}), error)) << error;
    EXPECT_EQ(FileUtils::getInstance()->getFileSize(out + "data.sqlite"),
              static_cast<long>(FileUtils::kMaxDataFileBytes));
}

// Each entry is stopped at its stated size as it inflates: one holding more (its CRC that of the
// stated bytes, so that only the size shows it) or fewer bytes, deflated or stored, is damage.
TEST_F(UnzipBoundsTest, AnEntryHoldingMoreOrLessThanItStatesIsDamaged) {
    const std::string content(100000, 'a');
    const std::string head = content.substr(0, 1000);
    for (int level : {Z_DEFAULT_COMPRESSION, 0}) {
        const std::string zip = zipOf({{"first.txt", "first"}, {"e.bin", content}}, level);
        const struct {
            const char* what;
            std::string zip;
            std::string reason;
        } cases[] = {
            {"more than stated", stating(zip, "e.bin", 1000, crcOf(head)),
             "inflates past its stated 1000 bytes"},
            {"fewer than stated", stating(zip, "e.bin", 200000, crcOf(content)),
             "holds 100000 bytes, not the 200000 it states"},
            {"as stated, another CRC", stating(zip, "e.bin", 100000, crcOf(head)), "CRC does not match"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (level ? ", deflated" : ", stored"));
            std::string error;
            EXPECT_FALSE(unpack(c.zip, error));
            EXPECT_NE(error.find("cannot unpack the entry e.bin"), std::string::npos) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
        std::string error;
        EXPECT_TRUE(unpack(zip, error)) << error;
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "e.bin"), content);
        FileUtils::getInstance()->removeFile(out + "e.bin");
        FileUtils::getInstance()->removeFile(out + "first.txt");
    }
}

// A package that would not fit in the free space of its disk is refused before a byte is written;
// one that fits exactly, or whose disk cannot say, unpacks.
TEST_F(UnzipBoundsTest, APackageThatDoesNotFitTheFreeSpaceIsRefused) {
    const std::string zip = zipOf({{"a/one.bin", std::string(10000, '1')}, {"two.bin", "2"}});
    // Stated in whole blocks: a/ one, one.bin three, two.bin one.
    const uint64_t needed = 5 * 4096;
    std::string asked;
    for (uint64_t free : {needed - 1, needed}) {
        SCOPED_TRACE("free " + std::to_string(free));
        setUnzipFreeSpaceQuery([&asked, free](const std::string& folder, uint64_t& bytes) {
            asked = folder;
            bytes = free;
            return true;
        });
        FileUtils::getInstance()->removeDirectory(out + "a/");
        std::string error;
        const bool fits = free >= needed;
        EXPECT_EQ(unpack(zip, error), fits) << error;
        EXPECT_EQ(asked, out);
        if (!fits) {
            EXPECT_NE(error.find("unpacks to " + std::to_string(needed) + " bytes, more than the " +
                                 std::to_string(free) + " bytes free on its disk"),
                      std::string::npos)
                << error;
        }
    }
    setUnzipFreeSpaceQuery([](const std::string&, uint64_t&) { return false; });
    FileUtils::getInstance()->removeDirectory(out + "a/");
    std::string error;
    EXPECT_TRUE(unpack(zip, error)) << error;
}

// The free space a real disk states, on a small disk of its own (a tmpfs of 1 MiB, where the system
// lets the test mount one): a package stating more than it has free is refused from the figure the
// disk gives, before a byte is written on it (no entry is made there, which its watch would see).
TEST_F(UnzipBoundsTest, APackagePastTheFreeSpaceOfASmallRealDiskIsRefusedUnwritten) {
    auto* fu = FileUtils::getInstance();
    const std::string disk = dir + "small/", target = disk + "out/", zip = dir + "package.zip";
    ASSERT_TRUE(fu->createDirectory(disk));
    if (mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0) {
        const int error = errno;
        GTEST_SKIP() << "no small disk can be made here: mounting a tmpfs of 1 MiB at " << disk << " fails ("
                     << std::strerror(error) << "; mounting takes a privileged process)";
    }
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    ASSERT_TRUE(fu->createDirectory(target));
    ASSERT_TRUE(fu->writeStringToFile("kept", target + "old.txt"));
    struct statvfs fs {};
    ASSERT_EQ(statvfs(target.c_str(), &fs), 0);
    const uint64_t free = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
    ASSERT_LT(free, 2u << 20);
    ASSERT_TRUE(fu->writeStringToFile(zipOf({{"big.bin", std::string(2u << 20, '\0')}}), zip));
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, disk.c_str(), IN_CREATE | IN_MODIFY), 0);
    ASSERT_GE(inotify_add_watch(watch, target.c_str(), IN_CREATE | IN_MODIFY), 0);
    setUnzipFreeSpaceQuery(nullptr);
    std::string error;
    EXPECT_FALSE(unzipIntoFolder(zip, target, error));
    EXPECT_NE(error.find(" bytes, more than the " + std::to_string(free) + " bytes free on its disk"),
              std::string::npos)
        << error;
    // What the unpack made on the disk was queued on the watch as it was made.
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the unpack made or wrote an entry on the disk";
    close(watch);
    EXPECT_EQ(fu->listFiles(target), std::vector<std::string>{target + "old.txt"});
    EXPECT_EQ(fu->getStringFromFile(target + "old.txt"), "kept");
}

// Entries sharing their folders, deep and in many folders, all arrive.
TEST_F(UnzipBoundsTest, EntriesInManyFoldersAllArrive) {
    Entries entries;
    for (int i = 0; i < 300; ++i) {
        std::string name = "f" + std::to_string(i % 7) + "/";
        if (i % 3 == 0) name += "g" + std::to_string(i % 5) + "/";
        entries.push_back({name + std::to_string(i), std::to_string(i)});
    }
    entries.push_back({foldersDeep(kMaxEntryDepth), "deep"});
    std::string error;
    ASSERT_TRUE(unpack(zipOf(entries), error)) << error;
    for (const auto& [name, content] : entries)
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + name), content) << name;
}

// Every entry of a package unpacked arrives: one the unpacker would drop or let another overwrite
// (a name with a backslash, a folder entry carrying bytes, a name two entries take, a file that
// another entry goes down through) is damage, refused with its reason; all but a folder entry's
// hidden bytes before a byte is written (the free space is asked only once the names and sizes
// have passed).
TEST_F(UnzipBoundsTest, AnEntryThePackageWouldDropIsRefusedWithItsReason) {
    const struct {
        const char* what;
        std::string zip;
        std::string reason;  // "" for a package that unpacks whole
        bool beforeAByte = true;
    } cases[] = {
        {"folder entries, with and without their files",
         zipOf({{"d/", ""}, {"d/f.txt", "x"}, {"e/", ""}, {"g/h/", ""}, {"g/h/i.txt", "y"}}), ""},
        {"a name ending in a backslash", zipOf({{"a.txt", "x"}, {"dir\\", ""}}),
         "'dir\\' is refused: its name holds a backslash"},
        {"a backslash inside a name", zipOf({{"dir\\f.txt", "x"}}),
         "'dir\\f.txt' is refused: its name holds a backslash"},
        {"a folder entry carrying bytes", zipOf({{"a.txt", "x"}, {"dir/", "bytes"}}),
         "the folder entry 'dir/' carries 5 bytes"},
        {"a folder entry stating none, carrying bytes", stating(zipOf({{"dir/", "bytes"}}, 0), "dir/", 0, 0),
         "cannot unpack the entry dir/: it inflates past its stated 0 bytes", false},
        {"two files of one name", zipOf({{"f/1", "first"}, {"f/1", "again"}}),
         "'f/1' is refused: another entry has its name"},
        {"one name spelled two ways", zipOf({{"f/1", "first"}, {"./f//1", "again"}}),
         "'./f//1' is refused: another entry has its name"},
        {"two folder entries of one name", zipOf({{"d/", ""}, {"d/", ""}}),
         "'d/' is refused: another entry has its name"},
        {"a file, then a folder of its name", zipOf({{"a", "file"}, {"a/", ""}}),
         "'a/' is refused: it goes down through 'a', a file of the package"},
        {"a folder, then a file of its name", zipOf({{"a/", ""}, {"a", "file"}}),
         "'a' is refused: it is a file where another entry has a folder"},
        {"a file, then an entry below it", zipOf({{"a", "file"}, {"a/b.txt", "under"}}),
         "'a/b.txt' is refused: it goes down through 'a', a file of the package"},
        {"an entry below a file, then the file", zipOf({{"a/b.txt", "under"}, {"a", "file"}}),
         "'a' is refused: it is a file where another entry has a folder"},
        {"a file entry naming no file", zipOf({{"x.txt", "x"}, {"./.", "dot"}}),
         "'./.' is refused: its name names no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        setUnzipFreeSpaceQuery([&asked](const std::string&, uint64_t&) { return asked = true, false; });
        for (const char* made : {"d/", "e/", "g/", "a/", "f/", "dir/"})
            FileUtils::getInstance()->removeDirectory(out + made);
        for (const char* made : {"a", "a.txt", "x.txt"}) FileUtils::getInstance()->removeFile(out + made);
        std::string error;
        const bool whole = c.reason.empty();
        EXPECT_EQ(unpack(c.zip, error), whole) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(asked, whole || !c.beforeAByte);
        if (!whole) continue;
        for (const char* name : {"d/f.txt", "g/h/i.txt"})
            EXPECT_EQ(FileUtils::getInstance()->entryAt(out + name), FileUtils::Entry::File) << name;
        for (const char* name : {"d/", "e/", "g/h/"})
            EXPECT_EQ(FileUtils::getInstance()->entryAt(out + name), FileUtils::Entry::Folder) << name;
    }
}

// The package's top, however a folder entry spells it, is a folder as any other: one entry may name
// it (archivers given "." make one, "./" before "./a.txt"), and it takes its block of the limit; a
// second entry naming it, spelled alike or otherwise, is refused before a byte is written.
TEST_F(UnzipBoundsTest, TheTopOfThePackageIsNamedOnceAndCounted) {
    const uint64_t block = 4096;
    const char* const spellings[] = {"./", ".//", "././", "././/", ".//./"};
    // As such an archiver makes it.
    std::string error;
    ASSERT_TRUE(unpack(zipOf({{"./", ""}, {"./sub/", ""}, {"./a.txt", "a"}, {"./sub/b.txt", "b"}}), error))
        << error;
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "a.txt"), "a");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "sub/b.txt"), "b");
    for (const char* made : {"a.txt", "sub/b.txt"}) FileUtils::getInstance()->removeFile(out + made);
    FileUtils::getInstance()->removeDirectory(out + "sub/");
    const std::string zip = dir + "top.zip";
    for (const char* top : spellings) {
        SCOPED_TRACE(top);
        ASSERT_TRUE(testsupport::writeZip(zip, {{top, ""}, {"a.txt", "a"}}));
        // The top's block and the file's.
        EXPECT_FALSE(unzipIntoFolder(zip, out, error, 2 * block - 1));
        EXPECT_NE(error.find("unpacks to more than " + std::to_string(2 * block - 1)), std::string::npos)
            << error;
        EXPECT_EQ(FileUtils::getInstance()->entryAt(out + "a.txt"), FileUtils::Entry::Missing);
        ASSERT_TRUE(unzipIntoFolder(zip, out, error, 2 * block)) << error;
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "a.txt"), "a");
        FileUtils::getInstance()->removeFile(out + "a.txt");
        for (const char* again : spellings) {
            SCOPED_TRACE(std::string("then ") + again);
            EXPECT_FALSE(unpack(zipOf({{top, ""}, {"a.txt", "a"}, {again, ""}}), error));
            EXPECT_NE(error.find(std::string("'") + again + "' is refused: another entry has its name"),
                      std::string::npos)
                << error;
        }
    }
}

// Unpacking reads the directory and each entry's local header and bytes in turn: a package of many
// tiny entries costs the reads its bytes do, not a refill of the stream's buffers an entry.
TEST_F(UnzipBoundsTest, APackageOfManyTinyEntriesCostsTheReadsItsBytesDo) {
    Entries entries;
    for (int i = 0; i < 3000; ++i) entries.push_back({"f" + std::to_string(i), "x"});
    for (int i = 0; i < 1000; ++i) entries.push_back({"d" + std::to_string(i) + "/", ""});
    const std::string zip = zipOf(entries, 0);
    const std::string path = dir + "package.zip";
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(zip, path));
    const uint64_t before = FileReader::systemCalls();
    std::string error;
    ASSERT_TRUE(unzipIntoFolder(path, out, error)) << error;
    const uint64_t calls = FileReader::systemCalls() - before;
    // Each pass reads the package through once, a seek and a read a buffer of 64 KiB, with a few more
    // for the records at its end: not two refills an entry, which made some 16,000.
    const uint64_t buffers = zip.size() / (64 * 1024) + 1;
    EXPECT_LE(calls, 2 * 2 * buffers + 16) << "for a package of " << zip.size() << " bytes";
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "f2999"), "x");
    EXPECT_EQ(FileUtils::getInstance()->entryAt(out + "d999"), FileUtils::Entry::Folder);
}

// The second pass holds by itself: a package changed between the passes (it lies in a writable
// folder) so that its folder entry states bytes only then is refused as the first pass would refuse
// it, no byte of the entry taken. Its directory is larger than the stream holds, so the second pass
// reads it from the file again.
TEST_F(UnzipBoundsTest, TheSecondPassRefusesAFolderEntryStatingBytesOnlyThen) {
    Entries entries = {{"dir/", "bytes"}};
    for (int i = 0; i < 6000; ++i) entries.push_back({"f" + std::to_string(i), "x"});
    const std::string carrying = zipOf(entries, 0);
    const std::string path = dir + "package.zip";
    bool changed = false;
    // Asked between the passes: the package written over in place, its own file still open.
    setUnzipFreeSpaceQuery([&](const std::string&, uint64_t&) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        changed = fd >= 0 &&
                  ::pwrite(fd, carrying.data(), carrying.size(), 0) == static_cast<ssize_t>(carrying.size());
        if (fd >= 0) ::close(fd);
        return false;
    });
    std::string error;
    EXPECT_FALSE(unpack(stating(carrying, "dir/", 0, 0), error));
    EXPECT_TRUE(changed);
    EXPECT_NE(error.find("the folder entry 'dir/' carries 5 bytes, which a folder cannot hold"),
              std::string::npos)
        << error;
}

// Empty files arrive empty, stored, deflated, or deflated with no bytes at all as some writers make
// them.
TEST_F(UnzipBoundsTest, EmptyEntriesOfEveryKindArriveEmpty) {
    const std::string zip = dir + "empty.zip";
    zipFile zf = zipOpen64(zip.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    zip_fileinfo info{};
    for (int level : {0, Z_DEFAULT_COMPRESSION}) {
        const std::string name = level ? "deflated.txt" : "stored.txt";
        ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        level ? Z_DEFLATED : 0, level, 0),
                  ZIP_OK);
        zipCloseFileInZip(zf);
    }
    ASSERT_EQ(zipOpenNewFileInZip2(zf, "bare.txt", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 1),
              ZIP_OK);
    ASSERT_EQ(zipCloseFileInZipRaw64(zf, 0, 0), ZIP_OK);
    ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
    std::string bytes, error;
    ASSERT_TRUE(FileUtils::getInstance()->readFile(zip, FileUtils::kMaxReadBytes, bytes));
    ASSERT_TRUE(unpack(bytes, error)) << error;
    for (const char* name : {"stored.txt", "deflated.txt", "bare.txt"}) {
        EXPECT_EQ(FileUtils::getInstance()->entryAt(out + name), FileUtils::Entry::File) << name;
        EXPECT_EQ(FileUtils::getInstance()->getFileSize(out + name), 0) << name;
    }
}
