/*
 * Drives AssetDownloader through its whole path: fetch a zip, check its size, unpack it by way of
 * a staging folder, store the version and report to a delegate. Most tests serve the package from
 * a local file registered for its URL, while the live ones use a loopback HTTP server. In both
 * modes start() only begins the work, and the delegate hears of it when TestDriver steps a frame.
 * Failures are checked from both sides, by the error reported and by the storage folder being left
 * as it was.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/AssetDownloader.h"
#include "engine/network/HttpClient.h"
#include "engine/network/Unzip.h"
#include "support/LoopbackServer.h"
#include "support/ZipWriter.h"

using namespace engine;

namespace {
using Entries = std::vector<std::pair<std::string, std::string>>;

// Reads in binary so that zip bytes arrive unchanged. A file that cannot be opened also gives an
// empty string, so where absence matters the tests ask isFileExist.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps what the delegate is told, in order. Tests clear it by assigning a fresh Recorder to the
// same object, so the pointer the downloader holds stays valid.
struct Recorder : AssetDownloaderDelegate {
    std::vector<int> progress;
    std::vector<AssetDownloaderDelegate::ErrorCode> errors;
    int successes = 0;
    void onError(ErrorCode code) override { errors.push_back(code); }
    void onProgress(int percent) override { progress.push_back(percent); }
    void onSuccess() override { ++successes; }
};

// The scene and the autorelease pool own the downloader; the fixture's pointer does not. Tests
// that destroy the downloader therefore set the pointer to null. The recorder is a member, so it
// is still alive while TearDown runs.
class AssetDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because it supplies the folder that every other path is built
        // from, and because a later reset would undo the test mode and the scene set up below.
        tmp = TestDriver::reset();
        setLogToStdout(false);
        TestDriver::setDownloaderTestMode(true);
        storage = tmp + "files/gm/";
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        downloader = AssetDownloader::create();
        scene->addChild(downloader);
        downloader->setDelegate(&recorder);
        downloader->setStoragePath(storage);
    }
    void TearDown() override {
        setLogToStdout(true);
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    // A package registered as a local file for its URL.
    std::string package(const std::string& url, const Entries& entries) {
        // The counter gives every call its own file name, so a test can register a new package for
        // the same URL without writing over the earlier archive.
        std::string zip = tmp + "pkg" + std::to_string(++packages) + ".zip";
        EXPECT_TRUE(testsupport::writeZip(zip, entries));
        TestDriver::setLocalPackage(url, zip);
        return zip;
    }
    // Starts a download and steps two frames, enough for a local package that is not paced to
    // deliver all its reports. Paced and live downloads need more steps or a wait on the worker.
    void run(const std::string& url, const std::string& version) {
        downloader->setPackageUrl(url);
        downloader->setVersion(version);
        downloader->start();
        TestDriver::step(2);
    }
    std::string tmp, storage;
    Scene* scene = nullptr;
    AssetDownloader* downloader = nullptr;
    Recorder recorder;
    int packages = 0;
};

const std::string kUrl = "http://cdn.test/data/gm_101.zip";
}  // namespace

TEST_F(AssetDownloaderTest, APackageIsUnpackedAndItsVersionStored) {
    // 300 KiB of content, large enough for the progress to come in many steps; the test expects
    // more than 50 different percentages.
    std::string big(300 * 1024, 'x');
    package(kUrl, {{"db/", ""}, {"db/data.txt", "hello"}, {"img/a/b.png", big}, {"top.txt", "top"}});
    run(kUrl, "7");
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(readFile(storage + "db/data.txt"), "hello");
    EXPECT_EQ(readFile(storage + "img/a/b.png"), big);
    EXPECT_EQ(readFile(storage + "top.txt"), "top");
    // Neither the downloaded archive nor the staging folder may outlive a successful unpack.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(AssetDownloader::packageFilePath(storage)));
    EXPECT_FALSE(FileUtils::getInstance()->isDirectoryExist(unzipStagingFolder(storage)));
    // Whole percents, rising, from 0 to 100.
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.front(), 0);
    EXPECT_EQ(recorder.progress.back(), 100);
    for (size_t i = 1; i < recorder.progress.size(); ++i)
        EXPECT_LT(recorder.progress[i - 1], recorder.progress[i]);
    EXPECT_GT(recorder.progress.size(), 50u);
    // The version is stored under a fixed prefix followed by the package URL, so versions of
    // different packages do not mix. Existing installs hold this key, spelled out here so that a
    // changed prefix fails the test.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(("current-version-code" + kUrl).c_str()), "7");
    EXPECT_EQ(downloader->getStoredVersion(), "7");

    // The same version again: nothing to fetch.
    run(kUrl, "7");
    // The recorder was not cleared, so this one error is the first of the whole test and the
    // success count still stands at 1 from the first run.
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NO_NEW_VERSION});
    EXPECT_EQ(recorder.successes, 1);
}

// Paced, a package arrives a share a frame: the gauge rises over the frames and the package is
// unpacked once all of it is in, as whole as at once.
TEST_F(AssetDownloaderTest, APacedPackageArrivesOverItsFrames) {
    std::string big(200 * 1024, 'y');
    package(kUrl, {{"a.txt", "a"}, {"b.bin", big}});
    AssetDownloader::setLocalPackageFrames(5);
    downloader->setPackageUrl(kUrl);
    downloader->setVersion("3");
    downloader->start();
    std::vector<size_t> reportsByFrame;
    // Twelve frames leave room beyond the five the package takes, while still ending the loop if
    // success does not come. Until it does, the gauge must stay below 100, so a full gauge and
    // success arrive in the same frame.
    for (int frame = 0; frame < 12 && recorder.successes == 0; ++frame) {
        TestDriver::step();
        reportsByFrame.push_back(recorder.progress.size());
        if (recorder.successes == 0) {
            EXPECT_TRUE(recorder.progress.empty() || recorder.progress.back() < 100) << "frame " << frame;
        }
    }
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_GE(reportsByFrame.size(), 5u) << "the package took its frames";
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.back(), 100);
    for (size_t i = 1; i < recorder.progress.size(); ++i)
        EXPECT_LT(recorder.progress[i - 1], recorder.progress[i]);
    EXPECT_EQ(readFile(storage + "b.bin"), big);
    EXPECT_EQ(readFile(storage + "a.txt"), "a");
}

// A paced download whose downloader goes away mid-way stops and leaves no partial file.
TEST_F(AssetDownloaderTest, APacedDownloadRemovedMidWayStops) {
    package(kUrl, {{"a.txt", std::string(100 * 1024, 'z')}});
    AssetDownloader::setLocalPackageFrames(10);
    // The autorelease pool still holds a reference after create(). A frame lets it go, so that
    // removeFromParent() below really destroys the downloader instead of leaving it alive for a
    // while.
    TestDriver::step();  // the scene alone holds the downloader now
    downloader->setPackageUrl(kUrl);
    downloader->setVersion("1");
    downloader->start();
    // Two of the ten frames have passed, so part of the package has been reported but it cannot be
    // complete yet.
    TestDriver::step(2);
    EXPECT_FALSE(recorder.progress.empty());
    downloader->removeFromParent();
    downloader = nullptr;
    // More frames than the ten the package was spread over, so a delivery that went on without its
    // downloader would have finished and been seen.
    TestDriver::step(12);
    EXPECT_EQ(recorder.successes, 0);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(AssetDownloader::packageFilePath(storage)));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storage + "a.txt"));
}

TEST_F(AssetDownloaderTest, NoVersionOrNoZipUrlRefusesSilently) {
    package(kUrl, {{"a.txt", "a"}});
    package("http://cdn.test/data/list.json", {{"a.txt", "a"}});
    // A package is registered for both URLs, so a refusal cannot come from a missing one. The
    // first run lacks a version and the second has a URL that does not end in .zip; neither
    // reports even an error.
    run(kUrl, "");
    run("http://cdn.test/data/list.json", "3");
    TestDriver::step(3);
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(recorder.successes, 0);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storage + "a.txt"));
}

TEST_F(AssetDownloaderTest, EntriesLeavingTheFolderAreRefused) {
    for (const char* bad :
         {"../escaped.txt", "db/../../escaped.txt", "/tmp/absolute-escape.txt", "..\\escaped.txt"}) {
        SCOPED_TRACE(bad);
        recorder = Recorder();
        package(kUrl, {{"fine.txt", "fine"}, {bad, "evil"}});
        // A version stored for this URL would end the run with NO_NEW_VERSION before the entry
        // names were looked at, so each round starts without one.
        downloader->deleteVersion();
        run(kUrl, "2");
        EXPECT_EQ(recorder.errors,
                  std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::UNCOMPRESS});
        EXPECT_EQ(recorder.successes, 0);
        // The storage is files/gm/, so both "../escaped.txt" and "db/../../escaped.txt" would land
        // in files/. The other paths checked are where the remaining names could end up.
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(tmp + "files/escaped.txt"));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(tmp + "escaped.txt"));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist("/tmp/absolute-escape.txt"));
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storage + "fine.txt"));  // nothing written at all
        EXPECT_EQ(downloader->getStoredVersion(), "");
    }
}

// The rule looks at whole components: "a..b" and "..a/b" merely contain dots and pass, while a
// component that is exactly ".." is refused, even in "a/.." which would stay inside. Absolute
// paths, names with a backslash and the empty name are refused too. A trailing slash marks a
// folder and is allowed.
TEST_F(AssetDownloaderTest, EntryNamesAreCheckedComponentByComponent) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {{"a.txt", true},         {"dir/sub/a.txt", true},
                 {"..a/b", true},         {"a..b", true},
                 {"dir/", true},          {"..", false},
                 {"../a", false},         {"a/../../b", false},
                 {"a/..", false},         {"/etc/passwd", false},
                 {"\\\\host\\x", false},  {"C:\\x", false},
                 {"a\\..\\..\\b", false}, {"", false}};
    for (auto& c : cases) EXPECT_EQ(isSafeZipEntryName(c.name), c.safe) << c.name;
}

TEST_F(AssetDownloaderTest, BrokenAndMissingPackagesReportTheirKind) {
    // Not a zip.
    std::string junk = tmp + "junk.zip";
    FileUtils::getInstance()->writeStringToFile("this is not a zip archive", junk);
    TestDriver::setLocalPackage(kUrl, junk);
    run(kUrl, "1");
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::UNCOMPRESS});
    // No local file for the URL.
    recorder = Recorder();
    // No file is registered for this URL. In test mode that counts as a failed transfer, not as a
    // failed unpack.
    run("http://cdn.test/none.zip", "1");
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NETWORK});
    // A storage folder that cannot be made (a file is in the way).
    recorder = Recorder();
    package(kUrl, {{"a.txt", "a"}});
    // A regular file cannot have a folder beneath it, so "blocker/sub" cannot be made. The package
    // itself is good, which leaves the storage folder as the only cause.
    FileUtils::getInstance()->writeStringToFile("x", tmp + "blocker");
    downloader->setStoragePath(tmp + "blocker/sub");
    run(kUrl, "1");
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::CREATE_FILE});
}

TEST_F(AssetDownloaderTest, StoredVersionsCanBeSetAndCleared) {
    downloader->setPackageUrl(kUrl);
    EXPECT_EQ(downloader->getStoredVersion(), "");
    // Set by hand, without any download. The run below must still take version 12 as installed and
    // fetch nothing; after deleteVersion() the very same run downloads the package.
    downloader->setStoredVersion("12");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey(AssetDownloader::versionKey(kUrl).c_str()), "12");
    package(kUrl, {{"a.txt", "a"}});
    run(kUrl, "12");
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NO_NEW_VERSION});
    downloader->deleteVersion();
    EXPECT_EQ(downloader->getStoredVersion(), "");
    run(kUrl, "12");
    EXPECT_EQ(recorder.successes, 1);
}

TEST_F(AssetDownloaderTest, ADownloaderRemovedBeforeItsAnswersHearsNothing) {
    package(kUrl, {{"a.txt", "a"}});
    // Without this frame the autorelease pool would keep the downloader alive past
    // removeFromParent(), and the test would not cover a destroyed one.
    TestDriver::step();  // the scene alone holds the downloader now
    downloader->setPackageUrl(kUrl);
    downloader->setVersion("1");
    downloader->start();
    // The answers of start() are waiting for the next frame at this point. The frames stepped
    // below must not deliver them to a downloader that no longer exists.
    downloader->removeFromParent();  // destroyed here
    downloader = nullptr;
    TestDriver::step(3);
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_EQ(recorder.successes, 0);
}

TEST_F(AssetDownloaderTest, LiveDownloadsComeOverHttp) {
    TestDriver::setDownloaderTestMode(false);
    std::string zip = tmp + "live.zip";
    ASSERT_TRUE(testsupport::writeZip(zip, {{"live/x.txt", "over the wire"}}));
    std::string bytes = readFile(zip);
    LoopbackServer server([&](const LoopbackServer::Request& r) -> LoopbackServer::Reply {
        if (r.path == "/pkg.zip") return {200, bytes, false};
        return {404, "", false};
    });
    downloader->setPackageUrl(server.url("/pkg.zip"));
    downloader->setVersion("5");
    downloader->start();
    // The transfer runs on a worker, and its end alone tells the delegate nothing: the results are
    // handed over in the frame stepped next.
    ASSERT_TRUE(downloader->waitForWorker(10000));
    TestDriver::step();
    EXPECT_FALSE(downloader->isDownloading());
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_EQ(readFile(storage + "live/x.txt"), "over the wire");
    EXPECT_EQ(recorder.progress.back(), 100);

    recorder = Recorder();
    // The version is still "5", the one just installed. Stored versions are kept by URL, so this
    // other URL is fetched and meets the 404 instead of being answered with NO_NEW_VERSION.
    downloader->setPackageUrl(server.url("/missing.zip"));
    downloader->start();
    ASSERT_TRUE(downloader->waitForWorker(10000));
    TestDriver::step();
    EXPECT_FALSE(downloader->isDownloading());
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NETWORK});
}

// Trailer fields without end after the package fail the download once past their bound, and
// nothing of the package is unpacked.
TEST_F(AssetDownloaderTest, EndlessTrailerFieldsFailTheDownload) {
    TestDriver::setDownloaderTestMode(false);
    const std::string zip = tmp + "trailers.zip";
    ASSERT_TRUE(testsupport::writeZip(zip, {{"live/x.txt", "over the wire"}}));
    const std::string bytes = readFile(zip);
    LoopbackServer server([&](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply;
        reply.body = bytes;
        // Trailer fields exist only with chunked framing, after the last chunk. The body before
        // them is a complete, valid package, so it is the trailers alone that can make the
        // download fail.
        reply.framing = LoopbackServer::Reply::Framing::CHUNKED;
        reply.endlessTrailers = true;
        return reply;
    });
    downloader->setPackageUrl(server.url("/pkg.zip"));
    downloader->setVersion("5");
    downloader->start();
    ASSERT_TRUE(downloader->waitForWorker(60000));
    TestDriver::step();
    EXPECT_FALSE(downloader->isDownloading());
    EXPECT_EQ(recorder.successes, 0);
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NETWORK});
    EXPECT_FALSE(std::filesystem::exists(storage + "live/x.txt"));
}

TEST_F(AssetDownloaderTest, ResetDropsReportsNotYetDelivered) {
    package(kUrl, {{"a.txt", "a"}});
    {
        Recorder shortLived;
        downloader->setDelegate(&shortLived);
        downloader->setPackageUrl(kUrl);
        downloader->setVersion("1");
        downloader->start();  // reports queued for the next frame
        // The reset lets go of the scene and with it the downloader. This extra reference keeps
        // the object alive for the isDownloading() check, and release() below gives it back.
        downloader->retain();
        TestDriver::reset();  // the delegate goes away with this scope; nothing may reach it
        EXPECT_TRUE(shortLived.progress.empty());
        EXPECT_FALSE(downloader->isDownloading());
    }
    // The short-lived delegate has been destroyed by now. A report left in the queue would be
    // delivered to it in these frames, which is why the reset has to drop them.
    TestDriver::step(2);
    downloader->release();
    downloader = nullptr;
    EXPECT_TRUE(recorder.progress.empty());
}

TEST_F(AssetDownloaderTest, ADamagedEntryLeavesTheFolderAsItWas) {
    auto* fu = FileUtils::getInstance();
    fu->createDirectory(storage + "db/");
    for (const char* name : {"one.txt", "db/two.txt", "three.txt"})
        fu->writeStringToFile(std::string("old ") + name, storage + name);
    fu->writeStringToFile("kept", storage + "other.txt");
    std::string zip = tmp + "crc.zip";
    // The entries are written without compression, so that the text of one can be found and
    // altered in the archive's bytes below.
    ASSERT_TRUE(testsupport::writeZip(
        zip, {{"one.txt", "new one"}, {"db/two.txt", "new two, damaged"}, {"three.txt", "new 3"}}, 0));
    std::string bytes = readFile(zip);
    size_t at = bytes.find("damaged");
    ASSERT_NE(at, std::string::npos);
    // The damaged entry is the second of three. If entries were written straight into the folder,
    // one.txt would already be replaced when the CRC failed, so its old text shows that files move
    // in only once all have unpacked.
    bytes[at] = 'D';  // the stored CRC no longer matches
    fu->writeStringToFile(bytes, zip);
    TestDriver::setLocalPackage(kUrl, zip);
    run(kUrl, "3");
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::UNCOMPRESS});
    for (const char* name : {"one.txt", "db/two.txt", "three.txt"})
        EXPECT_EQ(readFile(storage + name), std::string("old ") + name) << name;
    EXPECT_EQ(readFile(storage + "other.txt"), "kept");
    EXPECT_FALSE(fu->isDirectoryExist(unzipStagingFolder(storage)));
    EXPECT_EQ(downloader->getStoredVersion(), "");

    // The same package undamaged replaces the three and leaves the rest.
    recorder = Recorder();
    package(kUrl, {{"one.txt", "new one"}, {"db/two.txt", "new two"}, {"three.txt", "new 3"}});
    // The failed run stored no version, so the same version number is accepted here and not taken
    // as installed.
    run(kUrl, "3");
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_EQ(readFile(storage + "one.txt"), "new one");
    EXPECT_EQ(readFile(storage + "db/two.txt"), "new two");
    EXPECT_EQ(readFile(storage + "three.txt"), "new 3");
    EXPECT_EQ(readFile(storage + "other.txt"), "kept");
}

// A package unpacks to at most its limit, or, without one, to at most the unpacker's ceiling,
// whatever its download bound: past it, an unpack failure that leaves the folder as it was.
TEST_F(AssetDownloaderTest, TheUnpackedSizeIsCapped) {
    auto* fu = FileUtils::getInstance();
    const std::string zeros(2 << 20, '\0');  // deflates to a few KB
    // A limit of 0 means none is set. Two entries of 2 MiB make 4 MiB: over a limit of 3 MiB,
    // though neither entry is by itself, and exactly at one of 4 MiB, which passes. In the last
    // two cases the archive is far below the download bound while its content exceeds it, and that
    // is allowed.
    const struct {
        const char* what;
        uint64_t limit;
        uint64_t bound;
        Entries entries;
        bool unpacked;
    } cases[] = {
        {"one entry over the set limit", 1 << 20, 0, {{"big.bin", zeros}}, false},
        {"entries adding up over it", 3 << 20, 0, {{"a.bin", zeros}, {"b.bin", zeros}}, false},
        {"exactly the limit", 4 << 20, 0, {{"a.bin", zeros}, {"b.bin", zeros}}, true},
        {"no limit: past the download bound", 0, 1 << 20, {{"big.bin", zeros}}, true},
        {"no limit: entries adding up past it", 0, 3 << 20, {{"a.bin", zeros}, {"b.bin", zeros}}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder = Recorder();
        // The log is searched for the reason further down, so a line from an earlier round must
        // not be there to satisfy the check.
        Journal::instance().clear("log");
        fu->removeDirectory(storage);
        ASSERT_TRUE(fu->createDirectory(storage));
        ASSERT_TRUE(fu->writeStringToFile("kept", storage + "old.txt"));
        // Every round installs version "4" from the same URL. After a round that succeeds, the
        // next would otherwise end with NO_NEW_VERSION and unpack nothing.
        downloader->deleteVersion();
        downloader->setMaxUnpackedBytes(c.limit);
        downloader->setMaxDownloadBytes(c.bound);
        package(kUrl, c.entries);
        run(kUrl, "4");
        EXPECT_EQ(recorder.successes, c.unpacked ? 1 : 0);
        for (auto& e : c.entries) EXPECT_EQ(fu->isFileExist(storage + e.first), c.unpacked) << e.first;
        EXPECT_EQ(readFile(storage + "old.txt"), "kept");
        if (!c.unpacked) {
            EXPECT_EQ(recorder.errors, std::vector<AssetDownloaderDelegate::ErrorCode>{
                                           AssetDownloader::ErrorCode::UNCOMPRESS});
            // The cases that fail all have a limit set, so the number in the message is that limit
            // and not the unpacker's ceiling.
            const std::string why = "unpacks to more than " + std::to_string(c.limit);
            EXPECT_TRUE(Journal::instance().contains("log", why)) << why;
            EXPECT_EQ(downloader->getStoredVersion(), "");
        }
        EXPECT_FALSE(fu->isFileExist(AssetDownloader::packageFilePath(storage)));
        EXPECT_FALSE(fu->isDirectoryExist(unzipStagingFolder(storage)));
    }
    // The cap also holds for the unpacker on its own, whatever the entries state.
    std::string zip = tmp + "cap.zip", error;
    ASSERT_TRUE(testsupport::writeZip(zip, {{"a.bin", zeros}}));
    // The content is 2 MiB, which is a whole number of blocks, so the cap can be tried to the
    // byte: one less refuses it, the exact size takes it.
    EXPECT_FALSE(unzipIntoFolder(zip, tmp + "capped/", error, zeros.size() - 1));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
    EXPECT_TRUE(unzipIntoFolder(zip, tmp + "capped/", error, zeros.size()));
}

// The cap counts what the entries take on disk, in whole 4 KiB blocks: a file its bytes rounded up
// (an empty one a block) and each folder one, so many tiny entries or deep names cannot take far
// more disk than the cap while their bytes stay inside it.
TEST_F(AssetDownloaderTest, TheUnpackedSizeCountsWholeBlocks) {
    const uint64_t block = 4096;
    Entries empties, deep, tenFolders;
    // 300 files without a byte of content still take 300 blocks, 1,228,800 bytes. Counting content
    // alone would give 0 and let any number of them through.
    for (int i = 0; i < 300; ++i) empties.push_back({"e" + std::to_string(i) + ".txt", ""});
    std::string path;
    // Builds a path with as many folders as an entry may have. With one byte of content the entry
    // costs kMaxEntryDepth blocks for the folders and one for the file.
    for (size_t i = 0; i < kMaxEntryDepth; ++i) path += "d" + std::to_string(i % 10) + "/";
    deep.push_back({path + "f.txt", "x"});
    // Ten folders and ten files of 100 bytes make 20 blocks, 81,920 bytes, against 1,000 bytes of
    // content.
    for (int i = 0; i < 10; ++i)
        tenFolders.push_back({"f" + std::to_string(i) + "/a.txt", std::string(100, 'a')});
    const struct {
        const char* what;
        const Entries& entries;
        uint64_t limit;
        bool unpacked;
    } cases[] = {
        {"300 empty files past 299 blocks", empties, 299 * block, false},
        {"300 empty files in 300 blocks", empties, 300 * block, true},
        {"one file at the deepest past its folders' blocks", deep, kMaxEntryDepth * block, false},
        {"one file at the deepest in a block more", deep, (kMaxEntryDepth + 1) * block, true},
        {"ten small files in ten folders past 19 blocks", tenFolders, 19 * block, false},
        {"ten small files in ten folders in 20 blocks", tenFolders, 20 * block, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zip = tmp + "blocks.zip", out = tmp + "blocks/";
        std::string error;
        // Each case must start from no folder, or files unpacked by the case before would make the
        // isFileExist check pass for a refused archive.
        FileUtils::getInstance()->removeDirectory(out);
        ASSERT_TRUE(testsupport::writeZip(zip, c.entries));
        EXPECT_EQ(unzipIntoFolder(zip, out, error, c.limit), c.unpacked) << error;
        EXPECT_EQ(FileUtils::getInstance()->isFileExist(out + c.entries.front().first), c.unpacked);
        if (!c.unpacked) {
            EXPECT_NE(error.find("unpacks to more than " + std::to_string(c.limit)), std::string::npos)
                << error;
        }
    }
}

// Without a limit or a bound, a package unpacks to at most the unpacker's ceiling: a package well
// inside the download ceiling (some 15 MB, a twentieth of what it holds), its entries each within
// the largest data file, that would unpack past it is refused before anything is written.
TEST_F(AssetDownloaderTest, WithoutABoundAPackageUnpacksToAtMostTheCeiling) {
    const uint64_t ceiling = kMaxUnpackedBytes;
    const uint64_t entry = FileUtils::kMaxDataFileBytes;
    const std::string zip = tmp + "ceiling.zip";
    uint64_t content = 0;
    {
        // Written with minizip directly, a piece at a time, so that content the size of the
        // ceiling does not have to be held in memory.
        zipFile zf = zipOpen64(zip.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zf, nullptr);
        // Each 4 KiB: a few hundred bytes of noise, then zeros.
        std::mt19937 noise(3);
        std::string piece(1 << 20, '\0');
        // Opens entry after entry until the content passes the ceiling. The inner loop also ends
        // an entry at the largest data file size, so it is the total that breaks a rule and not
        // any one entry.
        for (int n = 0; content <= ceiling; ++n) {
            zip_fileinfo info{};
            const std::string name = "big" + std::to_string(n) + ".bin";
            ASSERT_EQ(zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                            Z_DEFLATED, Z_BEST_SPEED, 1),
                      ZIP_OK);
            for (uint64_t in = 0; in < entry && content <= ceiling;
                 in += piece.size(), content += piece.size()) {
                // The noise is renewed for every piece, so each 4 KiB costs at least about 220
                // bytes in the archive. That bounds the ratio at roughly 4096 / 220, or 18.6, and
                // keeps it under the factor of 20 asserted below.
                for (size_t at = 0; at < piece.size(); at += 4096)
                    for (size_t i = 0; i < 220; ++i) piece[at + i] = static_cast<char>(noise());
                ASSERT_EQ(zipWriteInFileInZip(zf, piece.data(), static_cast<unsigned>(piece.size())), ZIP_OK);
            }
            zipCloseFileInZip(zf);
        }
        ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
    }
    const uint64_t size = std::filesystem::file_size(zip);
    // The archive has to pass the download's own bound first; otherwise the run would fail as a
    // network error and say nothing about the unpacked size.
    ASSERT_LT(size, AssetDownloader::kDefaultMaxDownloadBytes);
    ASSERT_GE(size * 20, content);
    TestDriver::setLocalPackage(kUrl, zip);
    run(kUrl, "5");
    EXPECT_EQ(recorder.successes, 0);
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::UNCOMPRESS});
    EXPECT_TRUE(Journal::instance().contains("log", "unpacks to more than " + std::to_string(ceiling)));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(storage + "big0.bin"));
    EXPECT_FALSE(FileUtils::getInstance()->isDirectoryExist(unzipStagingFolder(storage)));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(AssetDownloader::packageFilePath(storage)));
}

// A target folder that cannot be made (a file stands in its place) fails with that cause, and the
// file and the staging folder are gone or left as they were.
TEST_F(AssetDownloaderTest, AnUnpackIntoAFolderThatCannotBeMadeSaysWhy) {
    auto* fu = FileUtils::getInstance();
    std::string zip = tmp + "blocked.zip", error;
    ASSERT_TRUE(testsupport::writeZip(zip, {{"a.txt", "new"}}));
    // The file has the very name the target folder needs. The unpack must report that cause, leave
    // the file as it is and take its staging folder away again.
    ASSERT_TRUE(fu->writeStringToFile("in the way", tmp + "blocked"));
    EXPECT_FALSE(unzipIntoFolder(zip, tmp + "blocked/", error));
    EXPECT_NE(error.find("cannot create the folder " + tmp + "blocked/"), std::string::npos) << error;
    EXPECT_EQ(fu->getStringFromFile(tmp + "blocked"), "in the way");
    EXPECT_FALSE(fu->isDirectoryExist(unzipStagingFolder(tmp + "blocked/")));
}

TEST_F(AssetDownloaderTest, EntriesNamedLikeTheDownloadersOwnFilesArriveIntact) {
    // Takes the name from packageFilePath() and strips its folder, so the test keeps using the
    // real name if that ever changes.
    std::string ownName = AssetDownloader::packageFilePath(storage);
    ownName = ownName.substr(ownName.find_last_of('/') + 1);
    package(
        kUrl,
        {{"__package.zip.part", "entry one"}, {ownName, "entry two"}, {"gm.unpacking/x.txt", "entry three"}});
    run(kUrl, "9");
    // The archive being read and the staging folder must lie where entries cannot land. If they
    // shared the storage folder, an entry with the same name would overwrite the package while it
    // is being unpacked.
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_EQ(readFile(storage + "__package.zip.part"), "entry one");
    EXPECT_EQ(readFile(storage + ownName), "entry two");
    EXPECT_EQ(readFile(storage + "gm.unpacking/x.txt"), "entry three");
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(AssetDownloader::packageFilePath(storage)));
}

TEST_F(AssetDownloaderTest, LiveTransfersHaveADeadlineAndReleaseCancelsThem) {
    TestDriver::setDownloaderTestMode(false);
    LoopbackServer server([&](const LoopbackServer::Request& r) -> LoopbackServer::Reply {
        // 200 bytes at 20 ms each. Bytes keep coming in all the time, so a timeout on silence
        // would not end this transfer; a deadline on the whole of it must.
        if (r.path == "/drip.zip") return {200, std::string(200, 'z'), false, 20};  // 4 s in all
        return {0, "", true};
    });
    // A package that trickles in past the whole-transfer deadline fails.
    downloader->setTransferTimeoutMs(300);
    downloader->setPackageUrl(server.url("/drip.zip"));
    downloader->setVersion("1");
    downloader->start();
    // Shorter than the 4 seconds the body takes, so the wait succeeds only if the 300 ms deadline
    // really stopped the transfer.
    ASSERT_TRUE(downloader->waitForWorker(3000));
    TestDriver::step();
    EXPECT_EQ(recorder.errors,
              std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NETWORK});

    // Released while the server sits silent: the transfer is cancelled, not waited out.
    recorder = Recorder();
    Journal::instance().clear("log");
    // Long enough that the deadline cannot be what ends the second transfer; the release has to.
    downloader->setTransferTimeoutMs(20000);
    downloader->setPackageUrl(server.url("/silent.zip"));
    downloader->start();
    // Waits until the server has seen the request, so the downloader is released in the middle of
    // a transfer and not before it began.
    ASSERT_TRUE(server.waitForPath("/silent.zip", 2000));
    TestDriver::step();              // the scene alone holds the downloader now
    downloader->removeFromParent();  // destroyed here, its worker joined
    downloader = nullptr;
    // Can be checked at once, without a frame: the worker was joined during destruction, so it has
    // written its last log line.
    EXPECT_TRUE(Journal::instance().contains("log", server.url("/silent.zip") + ": cancelled"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(AssetDownloader::packageFilePath(storage)));
    TestDriver::step(2);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(recorder.successes, 0);
}

// A live package past its bound, however it comes, stops as a network failure: its file is removed
// and nothing is unpacked. A stated length past the bound (or past the ceiling when none is set) is
// refused before a byte is written; unrefused, the server's early close would be the failure. A body
// longer than its stated length gives the stated bytes only.
TEST_F(AssetDownloaderTest, ALivePackagePastItsBoundFails) {
    TestDriver::setDownloaderTestMode(false);
    std::string zip = tmp + "live.zip";
    ASSERT_TRUE(testsupport::writeZip(zip, {{"live/x.txt", "over the wire"}}));
    const std::string bytes = readFile(zip);
    using Framing = LoopbackServer::Reply::Framing;
    // Builds one server answer. A stated length of -1 leaves the length to the framing, and
    // endless makes the server go on sending after the body has been sent once.
    auto reply = [](const std::string& body, Framing framing, long long stated, bool endless) {
        LoopbackServer::Reply r;
        r.body = body;
        r.framing = framing;
        r.statedLength = stated;
        r.endless = endless;
        return r;
    };
    // 64 KiB a piece, so 16 pieces reach the bound of 1 MiB exactly and the next one passes it.
    const std::string filler(64 << 10, 'c');
    const uint64_t ceiling = AssetDownloader::kDefaultMaxDownloadBytes;
    // Covers each way a body's length can be known: by chunks, by a stated length, or not until
    // the connection closes. The cases with the package's own size as bound sit on the edge: the
    // exact size passes, one byte less fails. A bound of 0 means none is set, so the default
    // ceiling applies.
    const struct {
        const char* what;
        LoopbackServer::Reply reply;
        uint64_t bound;
        bool unpacked;
    } cases[] = {
        {"endless chunks", reply(filler, Framing::CHUNKED, -1, true), 1 << 20, false},
        {"endless until the close", reply(filler, Framing::UNTIL_CLOSE, -1, true), 1 << 20, false},
        {"a stated length past the bound", reply("abc", Framing::LENGTH, 2LL << 30, false), 1 << 20, false},
        {"a stated length past the ceiling",
         reply("abc", Framing::LENGTH, static_cast<long long>(ceiling) + 1, false), 0, false},
        {"chunks up to the bound", reply(bytes, Framing::CHUNKED, -1, false), bytes.size(), true},
        {"chunks a byte past it", reply(bytes, Framing::CHUNKED, -1, false), bytes.size() - 1, false},
        {"a stated length a byte past it", reply(bytes, Framing::LENGTH, -1, false), bytes.size() - 1, false},
        {"more than stated, again and again", reply(bytes, Framing::LENGTH, -1, true), bytes.size(), true},
    };
    // Copied out before the server starts and not changed afterwards, so the handler can look an
    // answer up by index while requests come in.
    std::vector<LoopbackServer::Reply> replies;
    for (auto& c : cases) replies.push_back(c.reply);
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        // The path carries the case's index: for "/3.zip" the slash is dropped and stoi reads 3,
        // stopping at the dot. An unexpected index makes at() throw instead of reading past the
        // end.
        return replies.at(static_cast<size_t>(std::stoi(r.path.substr(1))));
    });
    auto* fu = FileUtils::getInstance();
    for (size_t i = 0; i < replies.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        recorder = Recorder();
        Journal::instance().clear("log");
        fu->removeDirectory(storage);
        // Set again in every round, also when it is 0, because the same downloader runs all the
        // cases and would otherwise keep the bound of the one before.
        downloader->setMaxDownloadBytes(c.bound);
        downloader->setMaxUnpackedBytes(1 << 20);  // the bound under test is the download's alone
        downloader->setPackageUrl(server.url("/" + std::to_string(i) + ".zip"));
        downloader->setVersion("6");
        downloader->start();
        // For the endless answers this wait is the real check: the server does not stop by itself,
        // so the worker ends only if the bound is enforced while data is arriving.
        ASSERT_TRUE(downloader->waitForWorker(10000)) << "the transfer did not stop";
        TestDriver::step();
        EXPECT_FALSE(downloader->isDownloading());
        EXPECT_FALSE(fu->isFileExist(AssetDownloader::packageFilePath(storage)));
        EXPECT_EQ(fu->isFileExist(storage + "live/x.txt"), c.unpacked);
        if (c.unpacked) {
            EXPECT_EQ(recorder.successes, 1);
            EXPECT_EQ(readFile(storage + "live/x.txt"), "over the wire");
            continue;
        }
        EXPECT_EQ(recorder.errors,
                  std::vector<AssetDownloaderDelegate::ErrorCode>{AssetDownloader::ErrorCode::NETWORK});
        EXPECT_EQ(downloader->getStoredVersion(), "");
        // With no bound set the message names the default ceiling, which is the number in force in
        // that case.
        const std::string why = "the package is larger than its bound of " +
                                std::to_string(c.bound ? c.bound : ceiling) + " bytes";
        EXPECT_TRUE(Journal::instance().contains("log", why)) << why;
    }
}

// Test mode's local packages are bounded as a transfer is, paced or at once.
TEST_F(AssetDownloaderTest, ALocalPackagePastItsBoundFails) {
    // Random bytes hardly compress, so the archive stays about as large as its 50 KiB of content
    // and is big enough to be spread over several frames. The fixed seed gives the same bytes on
    // every run.
    std::mt19937 noise(5);
    std::string content(50 * 1024, '\0');
    for (char& c : content) c = static_cast<char>(noise());
    const std::string zip = package(kUrl, {{"a.txt", content}});
    const uint64_t size = readFile(zip).size();
    auto* fu = FileUtils::getInstance();
    for (int frames : {0, 4}) {
        // Both sides of the edge: a bound one byte below the archive's size must refuse it, and a
        // bound equal to the size must let it in.
        for (uint64_t bound : {size - 1, size}) {
            SCOPED_TRACE("frames " + std::to_string(frames) + ", bound " + std::to_string(bound));
            recorder = Recorder();
            fu->removeDirectory(storage);
            // All four rounds use the same URL and version, so a version stored by a round that
            // succeeded has to be cleared before the next.
            downloader->deleteVersion();
            downloader->setMaxDownloadBytes(bound);
            downloader->setMaxUnpackedBytes(1 << 20);  // the bound under test is the download's alone
            AssetDownloader::setLocalPackageFrames(frames);
            run(kUrl, "2");
            // run() has stepped two frames already. These add the four a paced package needs and
            // two more, so it has either arrived or failed before the checks.
            TestDriver::step(frames + 2);
            EXPECT_FALSE(downloader->isDownloading());
            EXPECT_FALSE(fu->isFileExist(AssetDownloader::packageFilePath(storage)));
            const bool fits = bound >= size;
            EXPECT_EQ(recorder.successes, fits ? 1 : 0);
            EXPECT_EQ(fu->isFileExist(storage + "a.txt"), fits);
            if (!fits) {
                EXPECT_EQ(recorder.errors, std::vector<AssetDownloaderDelegate::ErrorCode>{
                                               AssetDownloader::ErrorCode::NETWORK});
            }
        }
    }
}
