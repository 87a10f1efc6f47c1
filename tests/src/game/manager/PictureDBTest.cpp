#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "game/manager/PictureDB.h"
#include "game/manager/PictureDBFile.h"
#include "game/manager/PictureManager.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "support/FileSizeLimit.h"
#include "support/HostileEntries.h"
#include "support/LinkedFolder.h"
#include "support/PngChunks.h"
#include "support/TestPaths.h"

namespace {

using gametest::pngBytes;
using gametest::writableDir;

std::string cachePath() {
    return writableDir() + "PictureDbNoFile";
}

// Runs SQL on a database file; false with the message on failure.
bool execFile(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (error) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

std::vector<std::string> queryFile(const std::string& path, const std::string& sql) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out.push_back(t ? reinterpret_cast<const char*>(t) : "");
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

const char* kCreate =
    "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER "
    "DEFAULT "
    "0,time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP);";

// n rows "k<i>" with update time i + 1, stamped one second apart from 2020 on (k0 the oldest).
void writeRows(const std::string& path, int n, const char* create = kCreate, bool withImage = true) {
    std::string sql = std::string(create) + "BEGIN;";
    for (int i = 0; i < n; ++i) {
        sql += std::string("INSERT INTO data (key, ") + (withImage ? "image, " : "") +
               "update_time, time_stamp) VALUES ('k" + std::to_string(i) + "', " +
               (withImage ? "x'00', " : "") + std::to_string(i + 1) + ", datetime('2020-01-01 00:00:00', '+" +
               std::to_string(i) + " seconds'));";
    }
    sql += "COMMIT;";
    ASSERT_TRUE(execFile(path, sql));
}

// The picture blob of the key's row in the cache file; none without the row.
std::vector<unsigned char> blobOf(const std::string& path, const std::string& key) {
    std::vector<unsigned char> out;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT image FROM data WHERE key=?;", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(st, 0));
        out.assign(blob, blob + sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// n pictures "k<i>" of `bytes` zeros, with update time i + 1, stamped one second apart (k0 the oldest).
void writePictures(const std::string& path, int n, long long bytes) {
    std::string sql = std::string(kCreate) + "BEGIN;";
    for (int i = 0; i < n; ++i)
        sql += "INSERT INTO data (key, image, update_time, time_stamp) VALUES ('k" + std::to_string(i) +
               "', zeroblob(" + std::to_string(bytes) + "), " + std::to_string(i + 1) +
               ", datetime('2020-01-01 00:00:00', '+" + std::to_string(i) + " seconds'));";
    ASSERT_TRUE(execFile(path, sql + "COMMIT;"));
}

engine::Texture2D* cached(const std::string& key) {
    return engine::TextureCache::getInstance()->getTextureForKey(key);
}

class PictureDBTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetManagers(); }
    void TearDown() override { gametest::resetManagers(); }
    bool store(const std::string& key, const std::vector<unsigned char>& bytes, long time) {
        return PictureDB::getInstance()->setItem(key, bytes.data(), static_cast<int>(bytes.size()), time);
    }
    // Ends the run as the application object's destruction does; textures do not survive it.
    void endRun() {
        PictureDB::destroyInstance();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
};

TEST_F(PictureDBTest, OpeningPrunesTheOldestFifthOnlyFromAThousandRowsOn) {
    struct Case {
        int rows, kept;
    };
    for (const Case& c : {Case{999, 999}, Case{1000, 800}}) {
        gametest::resetManagers();
        writeRows(cachePath(), c.rows);
        PictureDB* db = PictureDB::getInstance();
        EXPECT_EQ(db->getItemCount(), c.kept) << c.rows << " rows";
        const int firstKept = c.rows - c.kept;
        if (firstKept > 0) {
            EXPECT_EQ(db->getItemUpdateTime("k" + std::to_string(firstKept - 1)), 0);
        }
        EXPECT_EQ(db->getItemUpdateTime("k" + std::to_string(firstKept)), firstKept + 1);
        EXPECT_EQ(db->getItemUpdateTime("k" + std::to_string(c.rows - 1)), c.rows);
        endRun();
        EXPECT_EQ(queryFile(cachePath(), "SELECT COUNT(*) FROM data;"),
                  std::vector<std::string>{std::to_string(c.kept)})
            << "the pruning reaches the file at write-back";
    }
}

// The pictures' bytes stay within the cache's ceiling: at open and at each picture kept the oldest
// go, as the rows' pruning takes them, and the newest stay.
TEST_F(PictureDBTest, ThePicturesBytesStayWithinTheCachesCeilingTheOldestGoingFirst) {
    constexpr long long kPicture = PictureDB::kMaxCacheBytes / 8;
    // Nine pictures of an eighth of the ceiling, k0 the oldest: one past it.
    writePictures(cachePath(), 9, kPicture);
    PictureDB* db = PictureDB::getInstance();
    EXPECT_EQ(db->getItemCount(), 8) << "the oldest went at open; eight fill the ceiling exactly";
    EXPECT_EQ(db->getItemUpdateTime("k0"), 0);
    EXPECT_EQ(db->getItemUpdateTime("k1"), 2);
    const sqlite3_int64 before = sqlite3_memory_used();
    sqlite3_memory_highwater(1);
    ASSERT_TRUE(store("new", pngBytes(4, 4, 1), 77));
    EXPECT_LE(sqlite3_memory_highwater(0) - before, kPicture / 8) << "the picture that went was held again";
    EXPECT_EQ(db->getItemCount(), 8) << "one more picture takes the oldest one's place";
    EXPECT_EQ(db->getItemUpdateTime("k1"), 0);
    EXPECT_EQ(db->getItemUpdateTime("k2"), 3);
    EXPECT_EQ(db->getItemUpdateTime("new"), 77);
    endRun();
    EXPECT_EQ(queryFile(cachePath(), "SELECT SUM(length(image)) <= " +
                                         std::to_string(PictureDB::kMaxCacheBytes) + " FROM data;"),
              std::vector<std::string>{"1"});
    // The file holds what the cache holds: the pages of the pictures that went are given back.
    EXPECT_EQ(queryFile(cachePath(), "PRAGMA freelist_count;"), std::vector<std::string>{"0"});
    EXPECT_LE(std::filesystem::file_size(cachePath()), size_t(PictureDB::kMaxCacheBytes) / 64 * 65);
}

// A cache at its ceiling takes the largest picture the decoder takes: its file's bound holds the
// moment between the picture stored and the oldest gone, and the file written is within the ceiling.
TEST_F(PictureDBTest, ACacheAtItsCeilingKeepsTheLargestPicture) {
    constexpr long long kPicture = PictureDB::kMaxCacheBytes / 4;
    writePictures(cachePath(), 4, kPicture);
    const std::vector<unsigned char> largest =
        testsupport::pngchunks::largestPicture(engine::Image::kMaxPictureBytes);
    ASSERT_TRUE(store("largest", largest, 9));
    PictureDB* db = PictureDB::getInstance();
    EXPECT_EQ(db->getItemUpdateTime("largest"), 9);
    EXPECT_EQ(db->getItemCount(), 2) << "the largest and the newest that fit beside it";
    EXPECT_EQ(db->getItemUpdateTime("k3"), 4);
    endRun();
    EXPECT_EQ(blobOf(cachePath(), "largest").size(), largest.size());
    EXPECT_LE(std::filesystem::file_size(cachePath()), size_t(PictureDB::kMaxCacheBytes) / 64 * 65);
}

TEST_F(PictureDBTest, RemoveItemsTakesTheIntegerShareOfTheOldest) {
    writeRows(cachePath(), 4);
    PictureDB* db = PictureDB::getInstance();
    db->removeItems(20);
    EXPECT_EQ(db->getItemCount(), 4) << "20 percent of 4 rows is 0";
    db->removeItems(-50);
    EXPECT_EQ(db->getItemCount(), 4) << "a negative share deletes nothing";
    db->removeItems(50);
    EXPECT_EQ(db->getItemCount(), 2);
    EXPECT_EQ(db->getItemUpdateTime("k1"), 0);
    EXPECT_EQ(db->getItemUpdateTime("k2"), 3);
    db->removeItem("k2");
    EXPECT_EQ(db->getItemCount(), 1);
}

TEST_F(PictureDBTest, PicturesComeBackInTheNextRunWithTheirUpdateTimes) {
    const auto red = pngBytes(3, 2, 200);
    const auto blue = pngBytes(5, 4, 0);
    EXPECT_TRUE(store("user1_s", red, 1000));
    EXPECT_TRUE(store("user2_s", blue, 0));
    EXPECT_EQ(PictureManager::getInstance()->getTextureKeys(),
              (std::vector<std::string>{"user1_s", "user2_s"}));
    endRun();
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(cachePath() + ".tmp"));

    PictureDB* db = PictureDB::getInstance();
    EXPECT_EQ(db->getItemCount(), 2);
    EXPECT_EQ(db->getItemUpdateTime("user1_s"), 1000);
    EXPECT_EQ(db->getItemUpdateTime("user2_s"), 0);
    EXPECT_EQ(db->getItemUpdateTime("nobody"), 0);
    engine::Texture2D* t = db->getItemTexture("user2_s");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 5);
    EXPECT_EQ(t->getPixelsHigh(), 4);
    EXPECT_EQ(cached("user2_s"), t);
    EXPECT_EQ(db->getItemTexture("nobody"), nullptr);
}

TEST_F(PictureDBTest, AFailedWriteBackKeepsTheOldFileWhole) {
    EXPECT_TRUE(store("old", pngBytes(2, 2, 1), 5));
    endRun();
    PictureDB* db = PictureDB::getInstance();
    EXPECT_TRUE(store("new", pngBytes(2, 2, 2), 6));
    (void)db;
    {
        // The copy cannot be written whole, as on a full disk.
        FileSizeLimit full(1024);
        endRun();
    }
    EXPECT_TRUE(gametest::journal("log").size() > 0);
    bool reported = false;
    for (const auto& line : gametest::journal("log")) reported = reported || line == "Error initializing DB";
    EXPECT_TRUE(reported);
    EXPECT_EQ(queryFile(cachePath(), "SELECT key FROM data ORDER BY key;"), std::vector<std::string>{"old"});
    EXPECT_EQ(queryFile(cachePath(), "PRAGMA integrity_check;"), std::vector<std::string>{"ok"});
}

// A cache file damaged in one of three ways: not a database at all, cut short, or with a page
// overwritten by junk.
enum class Damage { Garbage, Truncated, BadPage };

std::string damagedCacheFile(Damage damage) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    if (damage == Damage::Garbage) return "this is not a database, but someone's data";
    writeRows(cachePath(), 400);
    std::string bytes = fu->getStringFromFile(cachePath());
    EXPECT_GT(bytes.size(), 4u * 4096) << "the rows span several pages";
    if (damage == Damage::Truncated) {
        bytes.resize(bytes.size() / 2);
    } else {
        const size_t pageSize = 4096;
        for (size_t i = 2 * pageSize; i < 3 * pageSize && i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    }
    return bytes;
}

TEST_F(PictureDBTest, ACorruptFileIsMovedAsideAndAFreshCacheStarted) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    struct Case {
        Damage damage;
        const char* name;
    };
    for (const Case& c : {Case{Damage::Garbage, "garbage"}, Case{Damage::Truncated, "truncated"},
                          Case{Damage::BadPage, "bad page"}}) {
        SCOPED_TRACE(c.name);
        gametest::resetManagers();
        const std::string damaged = damagedCacheFile(c.damage);
        ASSERT_TRUE(fu->writeStringToFile(damaged, cachePath()));

        PictureDB* db = PictureDB::getInstance();
        EXPECT_EQ(db->getItemCount(), 0);
        EXPECT_EQ(fu->getStringFromFile(cachePath() + ".corrupt"), damaged)
            << "the damaged file is kept aside";
        bool named = false, misnamed = false;
        for (const auto& line : gametest::journal("log")) {
            named = named || (line.find(cachePath()) != std::string::npos &&
                              line.find("corrupt") != std::string::npos);
            misnamed = misnamed || line == "Error initializing DB";
        }
        EXPECT_TRUE(named) << "the log names the file and says it is corrupt";
        EXPECT_FALSE(misnamed);

        EXPECT_TRUE(store("p", pngBytes(2, 2, 3), 7)) << "the fresh cache takes pictures";
        endRun();
        EXPECT_EQ(queryFile(cachePath(), "PRAGMA integrity_check;"), std::vector<std::string>{"ok"});
        EXPECT_EQ(queryFile(cachePath(), "SELECT key FROM data;"), std::vector<std::string>{"p"})
            << "the fresh cache is written back";
        EXPECT_EQ(PictureDB::getInstance()->getItemUpdateTime("p"), 7) << "and read in the next run";
        endRun();
        fu->removeFile(cachePath() + ".corrupt");
    }
}

// A file damaged again goes aside to the next free name: no earlier damaged copy is lost.
TEST_F(PictureDBTest, EachDamagedCacheFileIsKeptAsideWithoutOverwritingAnEarlierOne) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string asides[] = {cachePath() + ".corrupt", cachePath() + ".corrupt.2",
                                  cachePath() + ".corrupt.3"};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(fu->writeStringToFile("damaged " + std::to_string(k), cachePath()));
        EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 0);
        endRun();
        for (int j = 0; j <= k; ++j)
            EXPECT_EQ(fu->getStringFromFile(asides[j]), "damaged " + std::to_string(j));
    }
}

// With every damaged name taken the damaged file cannot go aside: each cache starts afresh all the
// same, says so, and its write-back replaces the file; the earlier damaged copies stay as they were.
TEST_F(PictureDBTest, WithEveryDamagedNameTakenAFreshCacheReplacesTheDamagedFile) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    struct Cache {
        const char* name;
        std::function<bool(const std::vector<unsigned char>&)> store;
        std::function<long()> time;
        std::function<void()> end;
    };
    const Cache caches[] = {
        {"PictureDbNoFile",
         [](const std::vector<unsigned char>& png) {
             return PictureDB::getInstance()->setItem("p", png.data(), static_cast<int>(png.size()), 7);
         },
         [] { return PictureDB::getInstance()->getItemUpdateTime("p"); },
         [] { PictureDB::destroyInstance(); }},
        {"PictureDb",
         [](const std::vector<unsigned char>& png) {
             return PictureDBFile::getInstance()->setItem("p", png.data(), static_cast<int>(png.size()), 7);
         },
         [] { return PictureDBFile::getInstance()->getItemUpdateTime("p"); },
         [] { PictureDBFile::destroyInstance(); }},
    };
    for (const Cache& c : caches) {
        SCOPED_TRACE(c.name);
        gametest::resetManagers();
        const std::string path = writableDir() + c.name;
        std::vector<std::string> asides;
        for (int n = 1; n <= 9; ++n) {
            asides.push_back(path + ".corrupt" + (n == 1 ? std::string() : "." + std::to_string(n)));
            ASSERT_TRUE(fu->writeStringToFile("earlier " + std::to_string(n), asides.back()));
        }
        ASSERT_TRUE(fu->writeStringToFile("damaged, not a database", path));

        EXPECT_TRUE(c.store(pngBytes(2, 2, 3)));
        bool said = false;
        for (const auto& line : gametest::journal("log"))
            said = said || line == "database file " + path +
                                       " is corrupt and cannot be moved aside: started afresh, the file is "
                                       "replaced when written back";
        EXPECT_TRUE(said) << "the log names the file and says the cache starts afresh";
        c.end();
        engine::TextureCache::getInstance()->removeAllTextures();
        EXPECT_EQ(queryFile(path, "SELECT key FROM data;"), std::vector<std::string>{"p"})
            << "the fresh cache replaced the damaged file";
        EXPECT_EQ(c.time(), 7) << "and is read in the next run";
        c.end();
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(fu->getStringFromFile(asides[n - 1]), "earlier " + std::to_string(n));
        for (const std::string& aside : asides) fu->removeFile(aside);
    }
}

// What stands at the write-back's temporary name or at a journal's name is not followed and never
// holds the cache up: a link to an outside file or folder, a dangling link, a named pipe. The
// pictures are written back all the same and nothing outside changes.
TEST_F(PictureDBTest, NothingAtTheTemporaryOrJournalNamesLeadsOutsideOrBlocks) {
    namespace fs = std::filesystem;
    const fs::path outside = fs::path(writableDir()).parent_path().parent_path() /
                             ("picturedb-outside-" + std::to_string(getpid()));
    fs::remove_all(outside);
    hostile::makeOutside(outside);
    for (const char* suffix : {".tmp", ".tmp-journal", "-journal"}) {
        for (hostile::Kind kind : hostile::kKinds) {
            SCOPED_TRACE(std::string(suffix) + " as " + hostile::nameOf(kind));
            gametest::resetManagers();
            EXPECT_TRUE(store("old", pngBytes(2, 2, 1), 5));
            endRun();
            const fs::path at = cachePath() + suffix;
            ASSERT_TRUE(hostile::plant(kind, at, outside));
            EXPECT_TRUE(store("new", pngBytes(2, 2, 2), 6));
            endRun();
            EXPECT_EQ(hostile::treeOf(outside), hostile::untouchedOutside());
            // The program opens no file with SQLite, so what stands at a journal's name stays; this
            // test's own look at the file, through SQLite, would take it for a journal.
            std::error_code ec;
            fs::remove(at, ec);
            EXPECT_EQ(queryFile(cachePath(), "SELECT key FROM data ORDER BY key;"),
                      (std::vector<std::string>{"new", "old"}));
        }
    }
    fs::remove_all(outside);
}

// A sound file of another layout (here without the time stamp the touch and the pruning need): a
// picture the cache takes must still come back in the next run.
TEST_F(PictureDBTest, AFileWhoseTableDoesNotFitIsMovedAsideAndAFreshCacheStarted) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    ASSERT_TRUE(execFile(cachePath(),
                         "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER "
                         "DEFAULT 0);INSERT INTO data VALUES ('old', x'00', 4);"));
    EXPECT_TRUE(store("p", pngBytes(2, 2, 3), 7));
    endRun();
    EXPECT_EQ(queryFile(cachePath() + ".corrupt", "SELECT key FROM data;"), std::vector<std::string>{"old"})
        << "the old file is kept aside";
    bool named = false;
    for (const auto& line : gametest::journal("log"))
        named = named ||
                (line.find(cachePath()) != std::string::npos && line.find("moved to") != std::string::npos);
    EXPECT_TRUE(named) << "the log names the file";
    PictureDB* db = PictureDB::getInstance();
    EXPECT_EQ(db->getItemUpdateTime("p"), 7) << "the picture comes back in the next run";
    EXPECT_NE(db->getItemTexture("p"), nullptr);
    endRun();
    fu->removeFile(cachePath() + ".corrupt");
}

// A file whose key index misses one of its rows passes SQLite's quick check, but a key stored
// into it is lost at the next run: the whole check finds it, and the file goes aside.
TEST_F(PictureDBTest, AFileWhoseKeyIndexMissesARowIsMovedAside) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string damaged =
        fu->getStringFromFile(std::string(FUZZ_CORPUS_DIR) + "/picture_db/index_missing_a_row");
    ASSERT_FALSE(damaged.empty());
    ASSERT_TRUE(fu->writeStringToFile(damaged, cachePath()));
    EXPECT_TRUE(store("fuzz-new", pngBytes(2, 2, 3), 424242));
    endRun();
    EXPECT_TRUE(fu->isFileExist(cachePath() + ".corrupt")) << "the damaged file is kept aside";
    PictureDB* db = PictureDB::getInstance();
    EXPECT_EQ(db->getItemUpdateTime("fuzz-new"), 424242) << "the picture comes back in the next run";
    EXPECT_NE(db->getItemTexture("fuzz-new"), nullptr);
    endRun();
    fu->removeFile(cachePath() + ".corrupt");
}

TEST_F(PictureDBTest, StoringAKeyTwiceKeepsOneRowWithTheSecondPicture) {
    EXPECT_TRUE(store("k", pngBytes(2, 2, 1), 10));
    EXPECT_TRUE(store("k", pngBytes(7, 3, 1), 20));
    PictureDB* db = PictureDB::getInstance();
    EXPECT_EQ(db->getItemCount(), 1);
    EXPECT_EQ(db->getItemUpdateTime("k"), 20);
    ASSERT_NE(cached("k"), nullptr);
    EXPECT_EQ(cached("k")->getPixelsWide(), 7);
    endRun();
    engine::Texture2D* t = PictureDB::getInstance()->getItemTexture("k");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 7);
}

TEST_F(PictureDBTest, BytesThatAreNotAPictureAreRefused) {
    // A downloaded picture whose header claims 16000 x 16000 (checksum intact): refused before
    // the 1 GB of pixels is taken.
    std::vector<unsigned char> huge = pngBytes(2, 2, 9);
    for (int i = 0; i < 4; ++i)
        huge[16 + i] = huge[20 + i] = static_cast<unsigned char>(16000u >> (8 * (3 - i)));
    uint32_t crc = static_cast<uint32_t>(crc32(0, huge.data() + 12, 17));
    for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<unsigned char>(crc >> (8 * (3 - i)));
    const std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'p', 'n', 'g'};
    for (const auto& bytes : {junk, huge}) {
        EXPECT_FALSE(store("k", bytes, 1));
        EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 0);
        EXPECT_EQ(cached("k"), nullptr);
    }
}

namespace {

// `png` with an own ancillary chunk of `size` zero bytes after its header.
std::vector<unsigned char> withOwnChunk(const std::vector<unsigned char>& png, size_t size) {
    std::vector<unsigned char> out(png.begin(), png.begin() + 33);  // signature and IHDR
    testsupport::pngchunks::addChunk(out, "prVt", std::vector<unsigned char>(size, 0));
    out.insert(out.end(), png.begin() + 33, png.end());
    return out;
}

}  // namespace

// Every keeper of a downloaded picture keeps the picture, not the reply: what follows its IEND is
// dropped, and a picture longer than the largest one decoded, or padded inside past what its pixels
// can take, is not kept at all.
TEST_F(PictureDBTest, EachKeeperKeepsOnlyThePictureAndNothingPastItsBound) {
    using Bytes = std::vector<unsigned char>;
    // What each keeper holds after it was given the bytes; false when it took nothing.
    const struct {
        const char* keeper;
        std::function<bool(const Bytes&, Bytes&)> keep;
    } keepers[] = {
        {"the picture cache's row",
         [this](const Bytes& in, Bytes& kept) {
             const bool taken = store("k", in, 1);
             endRun();
             kept = blobOf(cachePath(), "k");
             PictureDB::getInstance()->removeItem("k");
             return taken;
         }},
        {"the picture file",
         [](const Bytes& in, Bytes& kept) {
             const bool taken = PictureDBFile::getInstance()->setItem("k", in.data(), int(in.size()), 1);
             engine::Data bytes = engine::FileUtils::getInstance()->getDataFromFile(
                 writableDir() + "pictures/k", engine::Image::kMaxPictureBytes);
             kept.assign(bytes.begin(), bytes.end());
             PictureDBFile::getInstance()->removeItem("k");
             return taken;
         }},
        {"the fetched body",
         [](const Bytes& in, Bytes& kept) {
             auto* request = new engine::HttpRequest();
             engine::HttpResponse response(request);
             request->release();
             response.setSucceed(true);
             response.setResponseCode(200);
             response.setResponseData(std::vector<char>(in.begin(), in.end()));
             std::string bytes = "before";
             const bool taken = GCHttpClientHelper::parseGetPhoto(&response, bytes);
             kept.assign(bytes.begin(), bytes.end());
             return taken;
         }},
    };
    const Bytes png = pngBytes(2, 2, 9);
    Bytes padded = png;
    padded.resize(png.size() + (size_t(1) << 20), 0x55);
    const Bytes longest = testsupport::pngchunks::largestPicture(engine::Image::kMaxPictureBytes);
    const Bytes tooLong = testsupport::pngchunks::largestPicture(engine::Image::kMaxPictureBytes + 1);
    ASSERT_EQ(longest.size(), engine::Image::kMaxPictureBytes);
    // Padded inside: a small picture with a large own chunk is kept up to twice its rows and 1 MiB.
    // Its rows: two, each a filter byte and two pixels of the header's colour type (RGB or RGBA).
    const size_t channels = png[25] == 6 ? 4 : 3;
    const size_t mib = size_t(1) << 20, rows = 2 * (1 + 2 * channels);
    const Bytes roomy = withOwnChunk(png, mib - png.size() - 12 + 2 * rows);
    const Bytes paddedInside = withOwnChunk(png, mib - png.size() - 11 + 2 * rows);
    for (const auto& k : keepers) {
        SCOPED_TRACE(k.keeper);
        Bytes kept;
        EXPECT_TRUE(k.keep(png, kept));
        EXPECT_TRUE(kept == png) << kept.size() << " bytes kept";
        EXPECT_TRUE(k.keep(padded, kept));
        EXPECT_TRUE(kept == png) << kept.size() << " bytes kept, nothing after IEND";
        EXPECT_TRUE(k.keep(longest, kept));
        EXPECT_EQ(kept.size(), longest.size());
        EXPECT_TRUE(k.keep(roomy, kept));
        EXPECT_TRUE(kept == roomy) << kept.size() << " bytes kept";
        engine::Journal::instance().clear("log");
        EXPECT_FALSE(k.keep(paddedInside, kept));
        EXPECT_TRUE(kept.empty() || kept == (Bytes{'b', 'e', 'f', 'o', 'r', 'e'})) << "nothing taken";
        EXPECT_TRUE(engine::Journal::instance().contains(
            "log", "a picture of " + std::to_string(paddedInside.size()) +
                       " bytes for its 2x2 pixels (at most " + std::to_string(mib + 2 * rows) + ")"));
        engine::Journal::instance().clear("log");
        EXPECT_FALSE(k.keep(tooLong, kept));
        EXPECT_TRUE(kept.empty() || kept == (Bytes{'b', 'e', 'f', 'o', 'r', 'e'})) << "nothing taken";
        EXPECT_TRUE(engine::Journal::instance().contains(
            "log", "a picture of " + std::to_string(tooLong.size()) + " bytes (at most " +
                       std::to_string(engine::Image::kMaxPictureBytes) + ")"));
    }
}

TEST_F(PictureDBTest, OnlyDatabaseReadsRenewTheTimeStamp) {
    const auto png = pngBytes(2, 2, 9);
    std::string hex;
    const char* digits = "0123456789abcdef";
    for (unsigned char b : png) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    ASSERT_TRUE(
        execFile(cachePath(), std::string(kCreate) + "INSERT INTO data VALUES ('good', x'" + hex +
                                  "', 1, '2000-01-01 00:00:00');"
                                  "INSERT INTO data VALUES ('bad', x'0102', 2, '2000-01-01 00:00:00');"
                                  "INSERT INTO data VALUES ('cached', x'" +
                                  hex + "', 3, '2000-01-01 00:00:00');"));
    engine::Image* image = new engine::Image();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    engine::TextureCache::getInstance()->addImage(image, "cached");
    image->release();

    ASSERT_NE(cached("cached"), nullptr);
    PictureDB* db = PictureDB::getInstance();
    ASSERT_NE(cached("cached"), nullptr);
    EXPECT_NE(db->getItemTexture("good"), nullptr);
    EXPECT_EQ(db->getItemTexture("bad"), nullptr);
    EXPECT_NE(db->getItemTexture("cached"), nullptr);
    EXPECT_EQ(db->getItemCount(), 3) << "an undecodable row stays";
    endRun();
    auto stamps = queryFile(
        cachePath(), "SELECT key || '=' || (substr(time_stamp, 1, 4) > '2000') FROM data ORDER BY key;");
    EXPECT_EQ(stamps, (std::vector<std::string>{"bad=1", "cached=0", "good=1"}));
}

// The game's budget of the pictures' textures: past it a picture nothing shows goes, the oldest use
// first, and is decoded again from the cache when asked; a picture a sprite shows stays.
TEST_F(PictureDBTest, APictureWhoseTextureWentPastTheBudgetIsDecodedAgainFromTheCache) {
    auto* textures = engine::TextureCache::getInstance();
    PictureDB* db = PictureDB::getInstance();
    // Each half the budget: the third passes it.
    const size_t half = PictureManager::kTextureBudgetBytes / 2;
    const char* const keys[] = {"PS1", "PS2", "PS3"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            store(keys[i], gametest::largePngBytes(2048, half, static_cast<unsigned char>(10 * (i + 1))), 1));
        ASSERT_EQ(textures->getKeyedTextureBudget(), PictureManager::kTextureBudgetBytes);
        engine::TestDriver::step();
    }
    EXPECT_EQ(textures->findTextureForKey("PS1"), nullptr) << "the oldest nothing shows";
    EXPECT_NE(textures->findTextureForKey("PS2"), nullptr);
    EXPECT_NE(textures->findTextureForKey("PS3"), nullptr);
    EXPECT_LE(textures->keyedTextureBytes(), PictureManager::kTextureBudgetBytes);

    // Shown again: decoded from its row, and PS2, now the oldest use, goes; PS3 is held.
    engine::Sprite* shown = engine::Sprite::createWithTexture(textures->findTextureForKey("PS3"));
    shown->retain();
    engine::Texture2D* again = db->getItemTexture("PS1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 2048);
    EXPECT_EQ(again->getPixel(0, 0), engine::Color4B(10, 0, 0, 255));
    EXPECT_EQ(textures->findTextureForKey("PS1"), again);
    engine::TestDriver::step();
    EXPECT_EQ(textures->findTextureForKey("PS2"), nullptr);
    EXPECT_EQ(textures->findTextureForKey("PS3"), shown->getTexture()) << "the shown picture stays";
    EXPECT_EQ(textures->findTextureForKey("PS1"), again);
    EXPECT_EQ(db->getItemCount(), 3) << "every picture kept in the cache";
    shown->release();
}

TEST_F(PictureDBTest, OpeningRemovesTheFilePerImageStorage) {
    auto* fu = engine::FileUtils::getInstance();
    ASSERT_TRUE(fu->createDirectory(writableDir() + "pictures/"));
    ASSERT_TRUE(fu->writeStringToFile("x", writableDir() + "pictures/a"));
    ASSERT_TRUE(fu->writeStringToFile("x", writableDir() + "PictureDb"));
    PictureDB::getInstance();
    EXPECT_FALSE(fu->isDirectoryExist(writableDir() + "pictures/"));
    EXPECT_FALSE(fu->isFileExist(writableDir() + "PictureDb"));
}

// A "pictures" that is a link to a folder elsewhere goes as a link: what it points to stays.
TEST_F(PictureDBTest, OpeningRemovesALinkedPictureFolderAsALink) {
    LinkedFolder outside(writableDir() + "pictures/");
    PictureDB::getInstance();
    EXPECT_FALSE(outside.linkStands());
    EXPECT_TRUE(outside.filesSurvive());
}

// --- File-per-image cache ---

class PictureDBFileTest : public PictureDBTest {
protected:
    bool storeFile(const std::string& key, const std::vector<unsigned char>& bytes, long time) {
        return PictureDBFile::getInstance()->setItem(key, bytes.data(), static_cast<int>(bytes.size()), time);
    }
};

TEST_F(PictureDBFileTest, KeysThatAreNotPlainFileNamesAreRefused) {
    auto* fu = engine::FileUtils::getInstance();
    const auto png = pngBytes(2, 2, 4);
    for (const char* key : {"../escape", "a/b", "a\\b", "..", ".", "", "x..y", "/abs"}) {
        EXPECT_FALSE(storeFile(key, png, 1)) << key;
        EXPECT_EQ(PictureDBFile::getInstance()->getItemTexture(key), nullptr) << key;
        EXPECT_EQ(cached(key), nullptr) << key;
    }
    EXPECT_FALSE(fu->isFileExist(writableDir() + "escape"));
    EXPECT_EQ(PictureDBFile::getInstance()->getItemCount(), 0);
    EXPECT_TRUE(fu->listFiles(writableDir() + "pictures/").empty());

    EXPECT_TRUE(storeFile("user1_m", png, 7));
    EXPECT_TRUE(fu->isFileExist(writableDir() + "pictures/user1_m"));
    EXPECT_EQ(PictureDBFile::getInstance()->getItemUpdateTime("user1_m"), 7);
}

TEST_F(PictureDBFileTest, PicturesComeBackFromTheirFilesAndAMissingFileGivesNothing) {
    EXPECT_TRUE(storeFile("a", pngBytes(3, 3, 1), 11));
    EXPECT_TRUE(storeFile("b", pngBytes(4, 4, 1), 12));
    PictureDBFile::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->removeFile(writableDir() + "pictures/b");
    PictureDBFile* db = PictureDBFile::getInstance();
    ASSERT_NE(db->getItemTexture("a"), nullptr);
    EXPECT_EQ(db->getItemTexture("a")->getPixelsWide(), 3);
    EXPECT_EQ(db->getItemTexture("b"), nullptr);
    EXPECT_EQ(db->getItemCount(), 2) << "the row of the missing file stays";
    EXPECT_EQ(db->getItemUpdateTime("b"), 12);
}

// A picture file that holds more than the largest picture decoded is not read: here a picture
// followed by zeros (sparse) up to the bound and one byte past it.
TEST_F(PictureDBFileTest, APictureFileLongerThanTheLargestPictureIsNotRead) {
    const size_t most = engine::Image::kMaxPictureBytes;
    for (size_t size : {most, most + 1}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(storeFile("k", pngBytes(2, 2, 4), 1));
        PictureDBFile::destroyInstance();
        engine::TextureCache::getInstance()->removeAllTextures();
        std::filesystem::resize_file(writableDir() + "pictures/k", size);
        engine::Journal::instance().clear("log");
        engine::Texture2D* texture = PictureDBFile::getInstance()->getItemTexture("k");
        EXPECT_EQ(texture != nullptr, size == most);
        EXPECT_EQ(
            engine::Journal::instance().contains("log", "larger than " + std::to_string(most) + " bytes"),
            size > most);
        // Past the bound the file is damaged: moved aside, not left for the next read.
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(writableDir() + "pictures/k.corrupt"),
                  size > most);
        PictureDBFile::getInstance()->removeItem("k");
    }
}

TEST_F(PictureDBFileTest, OpeningPrunesFromSevenHundredRowsWithTheirFiles) {
    const char* create =
        "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY,update_time INTEGER DEFAULT 0,time_stamp "
        "TIMESTAMP "
        "DEFAULT CURRENT_TIMESTAMP);";
    auto* fu = engine::FileUtils::getInstance();
    for (int rows : {699, 700}) {
        gametest::resetManagers();
        writeRows(writableDir() + "PictureDb", rows, create, false);
        fu->createDirectory(writableDir() + "pictures/");
        for (int i = 0; i < rows; ++i)
            fu->writeStringToFile("x", writableDir() + "pictures/k" + std::to_string(i));
        PictureDBFile* db = PictureDBFile::getInstance();
        const int kept = rows == 699 ? 699 : 560;
        EXPECT_EQ(db->getItemCount(), kept);
        EXPECT_EQ(static_cast<int>(fu->listFiles(writableDir() + "pictures/").size()), kept);
        EXPECT_EQ(fu->isFileExist(writableDir() + "pictures/k0"), rows == 699);
        EXPECT_TRUE(fu->isFileExist(writableDir() + "pictures/k" + std::to_string(rows - 1)));
    }
}

TEST_F(PictureDBFileTest, ACorruptKeyFileIsMovedAsideAndAFreshOneStarted) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string keys = writableDir() + "PictureDb";
    ASSERT_TRUE(fu->writeStringToFile("not a database", keys));
    EXPECT_TRUE(storeFile("p", pngBytes(2, 2, 4), 3));
    EXPECT_EQ(fu->getStringFromFile(keys + ".corrupt"), "not a database");
    PictureDBFile::destroyInstance();
    EXPECT_EQ(queryFile(keys, "SELECT key || '=' || update_time FROM data;"),
              std::vector<std::string>{"p=3"});
    fu->removeFile(keys + ".corrupt");
}

}  // namespace
