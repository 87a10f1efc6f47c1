// Every way the program writes a file, past a file size limit (as a full disk fails it): the write
// says it failed, the earlier file stays whole, no temporary file is left, and one into the
// writable folder is recorded with its path and reason; a failed write elsewhere is only logged.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/PngFile.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/Value.h"
#include "engine/network/Unzip.h"
#include "support/FileSizeLimit.h"
#include "support/HostileEntries.h"
#include "support/ZipWriter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The limit: past every earlier file, short of every new one.
constexpr rlim_t kLimit = 4096;
const std::string kEarlier = "earlier";
const std::string kLarge(64 * 1024, 'x');

struct Writer {
    const char* name;
    // Writes past the limit at `path` (in `folder`); true when it said it succeeded.
    std::function<bool(const std::string& folder, const std::string& path)> write;
};

// A picture whose PNG holds more than the limit: noise does not compress.
bool writeNoisePng(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint32_t seed = 1;
    for (int i = 0; i < stride * 256; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = static_cast<unsigned char>(seed >> 24);
    }
    cairo_surface_mark_dirty(surface);
    const bool written = writePngFile(surface, path);
    cairo_surface_destroy(surface);
    return written;
}

std::vector<Writer> writers() {
    auto* fu = FileUtils::getInstance();
    return {
        {"writeStringToFile",
         [fu](const std::string&, const std::string& p) { return fu->writeStringToFile(kLarge, p); }},
        {"writeDataToFile",
         [fu](const std::string&, const std::string& p) {
             return fu->writeDataToFile(Data(kLarge.begin(), kLarge.end()), p);
         }},
        {"writeValueMapToFile",
         [fu](const std::string&, const std::string& p) {
             return fu->writeValueMapToFile({{"key", Value(kLarge)}}, p);
         }},
        {"NewFile",
         [](const std::string&, const std::string& p) {
             NewFile file(p);
             return file.stream() && std::fputs(kLarge.c_str(), file.stream()) >= 0 && file.commit();
         }},
        {"writePngFile", [](const std::string&, const std::string& p) { return writeNoisePng(p); }},
        {"unzipIntoFolder",
         [](const std::string& folder, const std::string& p) {
             // Stored, so the package itself is past the limit too: made before the limit is set.
             (void)p;
             std::string error;
             return unzipIntoFolder(folder + "package.zip", folder + "unpacked/", error);
         }},
    };
}

std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().string().find(".tmp") != std::string::npos) out.push_back(entry.path().string());
    return out;
}

class FailedWritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _w = TestDriver::reset();
        // Another folder the program may write, the test's own.
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/shopgame-shots-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _other = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(_other, ec);
        TestDriver::reset();
    }
    std::string _w;
    fs::path _other;
};

}  // namespace

TEST_F(FailedWritesTest, AWritePastTheLimitFailsKeepsTheEarlierFileAndIsRecordedInTheWritableFolder) {
    auto* fu = FileUtils::getInstance();
    // The writable folder's failures are recorded; those of another folder the program writes (a
    // play's shots) are the writer's own to say.
    struct Folder {
        const char* name;
        bool recorded;
    };
    for (const Folder& where :
         {Folder{"the writable folder", true}, Folder{"another writable folder", false}}) {
        for (const Writer& writer : writers()) {
            SCOPED_TRACE(std::string(writer.name) + " in " + where.name);
            const fs::path folder = where.recorded ? fs::path(_w) / "inside" : _other / "shots";
            fs::remove_all(folder);
            fs::create_directories(folder / "unpacked");
            const std::string dir = fs::weakly_canonical(folder).string() + "/";
            if (!where.recorded) fu->addWritableFolder(dir);
            const std::string path = dir + "file";
            std::ofstream(path) << kEarlier;
            std::ofstream(dir + "unpacked/file") << kEarlier;
            ASSERT_TRUE(testsupport::writeZip(dir + "package.zip", {{"file", kLarge}}, 0));
            const size_t before = fu->failedWriteCount();
            {
                FileSizeLimit limit(kLimit);
                EXPECT_FALSE(writer.write(dir, path)) << "a write past the limit said it succeeded";
            }
            EXPECT_EQ(hostile::readWhole(path), kEarlier);
            EXPECT_EQ(hostile::readWhole(dir + "unpacked/file"), kEarlier);
            EXPECT_EQ(temporariesIn(folder), std::vector<std::string>{});
            if (!where.recorded) {
                EXPECT_EQ(fu->failedWriteCount(), before);
                continue;
            }
            ASSERT_EQ(fu->failedWriteCount(), before + 1);
            const std::vector<FileUtils::FailedWrite> failed = fu->failedWrites();
            ASSERT_FALSE(failed.empty());
            EXPECT_EQ(failed.back().path.rfind(dir, 0), 0u) << failed.back().path;
            EXPECT_EQ(failed.back().why, std::strerror(EFBIG));
        }
    }
}

TEST_F(FailedWritesTest, TheFirstFailuresAreKeptEveryOneCountedAndResetForgetsThem) {
    auto* fu = FileUtils::getInstance();
    const size_t many = FileUtils::kFailedWritesKept + 5;
    for (size_t i = 0; i < many; ++i)
        fu->noteFailedWrite(_w + "f" + std::to_string(i), "No space left on device");
    fu->noteFailedWrite("/elsewhere/file", "No space left on device");
    EXPECT_EQ(fu->failedWriteCount(), many);
    const std::vector<FileUtils::FailedWrite> kept = fu->failedWrites();
    ASSERT_EQ(kept.size(), FileUtils::kFailedWritesKept);
    EXPECT_EQ(kept.front().path, _w + "f0");
    EXPECT_EQ(kept.back().path, _w + "f" + std::to_string(FileUtils::kFailedWritesKept - 1));
    fu->reset();
    EXPECT_EQ(fu->failedWriteCount(), 0u);
    EXPECT_TRUE(fu->failedWrites().empty());
}

// A package the disk has no room for is refused before a byte is written: a write the game could
// not make, recorded for the folder it was to fill with the free space as its reason. One refused
// as damaged (an unsafe name) is no failed write.
TEST_F(FailedWritesTest, APackageRefusedForTheFreeSpaceIsRecordedAsAFailedWrite) {
    auto* fu = FileUtils::getInstance();
    setUnzipFreeSpaceQuery([](const std::string&, uint64_t& bytes) {
        bytes = 4096;
        return true;
    });
    struct Case {
        const char* name;
        std::string entry;
        bool recorded;
    };
    for (const Case& c : {Case{"more than the disk has free", "big.bin", true},
                          Case{"an unsafe name", "../outside.bin", false}}) {
        SCOPED_TRACE(c.name);
        const std::string folder = _w + "unpacked/";
        const std::string zip = _w + "package.zip";
        ASSERT_TRUE(testsupport::writeZip(zip, {{c.entry, kLarge}}, 0));
        const size_t before = fu->failedWriteCount();
        std::string error;
        EXPECT_FALSE(unzipIntoFolder(zip, folder, error));
        EXPECT_FALSE(fs::exists(folder)) << "the refused package wrote its folder";
        if (!c.recorded) {
            EXPECT_EQ(fu->failedWriteCount(), before) << error;
            continue;
        }
        ASSERT_EQ(fu->failedWriteCount(), before + 1) << error;
        const FileUtils::FailedWrite failed = fu->failedWrites().back();
        EXPECT_EQ(failed.path, folder);
        EXPECT_NE(failed.why.find("bytes free on its disk"), std::string::npos) << failed.why;
    }
}
