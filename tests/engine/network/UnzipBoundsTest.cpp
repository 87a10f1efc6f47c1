// What a package says it holds bounds what it unpacks to: its names' depth and length, each
// entry's stated size against the largest data file, the total against the free space, and each
// entry held to its stated size as it inflates. Past any of them the package is refused and the
// folder is left as it was.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstdint>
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

// Entries sharing their folders, deep and in many folders, all arrive; a duplicate name takes the
// last entry's bytes.
TEST_F(UnzipBoundsTest, EntriesInManyFoldersAllArrive) {
    Entries entries;
    for (int i = 0; i < 300; ++i) {
        std::string name = "f" + std::to_string(i % 7) + "/";
        if (i % 3 == 0) name += "g" + std::to_string(i % 5) + "/";
        entries.push_back({name + std::to_string(i), std::to_string(i)});
    }
    entries.push_back({foldersDeep(kMaxEntryDepth), "deep"});
    entries.push_back({"f1/1", "again"});
    std::string error;
    ASSERT_TRUE(unpack(zipOf(entries), error)) << error;
    for (size_t i = 0; i + 2 < entries.size(); ++i) {
        if (entries[i].first == "f1/1") continue;
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + entries[i].first), entries[i].second)
            << entries[i].first;
    }
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + foldersDeep(kMaxEntryDepth)), "deep");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(out + "f1/1"), "again");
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
