// The database files of the writable folder: each is only read into memory, and a file is written
// only by the write-back's temporary file and rename, so a hard link there never carries a write
// to the file it shares.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "base/util/SqliteFile.h"
#include "db/DB.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "game/manager/PictureDB.h"
#include "game/manager/PictureDBFile.h"
#include "gamecenter/dataDownLoad/GCDataVersion.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCTextDb.h"
#include "host/StopSignals.h"
#include "src/game/manager/ManagerTestSupport.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/DataFolder.h"
#include "support/FileSizeLimit.h"
#include "support/HostileDatabases.h"
#include "support/HostileEntries.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The outside folder's entries and their sizes, for a failure's message.
std::string sizesIn(const fs::path& folder) {
    std::string out;
    for (const auto& [name, entry] : hostile::treeOf(folder))
        out += name + ": " + std::to_string(entry.size() - entry.find(':') - 1) + " bytes; ";
    return out;
}

// A database of `sql` at `path` (made anew), in write-ahead-log mode when `logged`: its header then
// tells every reader to open the log and its shared memory beside it.
void makeDatabase(const fs::path& path, const std::string& sql, bool logged) {
    gctest::writeDb(path.string(), (logged ? "PRAGMA journal_mode=WAL;" : "") + sql);
    if (logged) {
        ASSERT_GT(hostile::readWhole(path).size(), 19u);
        ASSERT_EQ(hostile::readWhole(path)[18], 2) << "the header asks for the log";
    }
}

// A transaction cut short: `db` gets the file with some of the change's pages written and
// `journal` the pages from before, a journal SQLite rolls back into `db` when it opens it to write.
void makeCutTransaction(const fs::path& scratch, const fs::path& db, const fs::path& journal) {
    std::error_code ec;
    fs::create_directories(scratch, ec);
    fs::create_directories(journal.parent_path(), ec);
    const fs::path live = scratch / "cut.db";
    sqlite3* conn = nullptr;
    ASSERT_EQ(sqlite3_open(live.c_str(), &conn), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(conn,
                           "PRAGMA journal_mode=DELETE; PRAGMA cache_size=10; CREATE TABLE outside(x);"
                           "INSERT INTO outside VALUES (zeroblob(20000)); BEGIN;"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
                           "INSERT INTO outside SELECT randomblob(20000) FROM n;"
                           "UPDATE outside SET x = randomblob(20000);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    fs::copy_file(live, db, fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
    fs::copy_file(scratch / "cut.db-journal", journal, fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << "the change spilled into the file before its end: " << ec.message();
    sqlite3_exec(conn, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(conn);
    fs::remove(live, ec);
}

// What a hostile user plants at a database's name: a hard link to an empty outside file, to an
// outside database, to an outside database with the journal of a cut transaction beside the link,
// or, beside the program's own database in log mode, hard links at the log's and its shared
// memory's names.
enum class Plant { LinkToEmpty, LinkToDatabase, LinkWithJournal, LinksAtTheLog };
struct PlantCase {
    Plant plant;
    const char* what;
};
const PlantCase kPlants[] = {
    {Plant::LinkToEmpty, "a hard link to an empty outside file"},
    {Plant::LinkToDatabase, "a hard link to an outside database"},
    {Plant::LinkWithJournal, "a hard link to an outside database with a cut transaction's journal"},
    {Plant::LinksAtTheLog, "hard links to outside files at the log's names"},
};

// A database of the writable folder: its name there, where its content comes from (the same name
// when it is read in place), the content, and how the program opens, uses and closes it (true when
// it found the content or kept what it was given).
struct Database {
    const char* name;
    const char* source;
    std::string sql;
    std::function<bool()> use;
    // False for the caches, which keep what they are given whatever the file held.
    bool needsItsContent;
};

const char* const kDataVersionSql =
    "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, version INTEGER, url TEXT, "
    "versionKey TEXT, folder TEXT);"
    "INSERT INTO dataVersionDb VALUES (1, 'texts', 10, 3, 'https://cdn.example.com/t.zip', 'k', 'gc/db/');";
const char* const kTextSql =
    "CREATE TABLE gameCenterText (no INTEGER, text TEXT);"
    "CREATE TABLE ridiv_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, "
    "reward_no INTEGER, reward_qty INTEGER);"
    "CREATE TABLE social_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, "
    "reward_no INTEGER, reward_qty INTEGER);"
    "CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, "
    "reward_no INTEGER, reward_qty INTEGER);"
    "INSERT INTO gameCenterText VALUES (192, 'downloaded');";
const char* const kFranchiseSql =
    "CREATE TABLE t_mark_info (order_no INTEGER, type INTEGER, path TEXT);"
    "CREATE TABLE t_quest (no INTEGER, license INTEGER, point INTEGER, bronzeCount INTEGER, silverCount "
    "INTEGER, goldCount INTEGER, bronzeBonus INTEGER, silverBonus INTEGER, goldBonus INTEGER, extra INTEGER, "
    "name TEXT, openLevel INTEGER);"
    "CREATE TABLE t_subquest (no INTEGER, foodNo INTEGER, extra1 INTEGER, extra2 INTEGER);"
    "CREATE TABLE t_ingredient (no INTEGER, name TEXT, path TEXT);"
    "CREATE TABLE t_map_info (no INTEGER, name TEXT);"
    "INSERT INTO t_quest VALUES (7, 1, 100, 1, 2, 3, 4, 5, 6, 9, 'seven', 1);";

// Stores a picture, closes the cache, and reads the picture's time back in the next run.
template <class Cache>
bool keepsAPicture() {
    const std::vector<unsigned char> png = gametest::pngBytes(2, 2, 5);
    const bool stored = Cache::getInstance()->setItem("p", png.data(), static_cast<int>(png.size()), 7);
    Cache::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    const bool back = Cache::getInstance()->getItemUpdateTime("p") == 7;
    Cache::destroyInstance();
    return stored && back;
}

std::vector<Database> databases() {
    return {
        {"PictureDbNoFile", "PictureDbNoFile", "CREATE TABLE kept(x);", keepsAPicture<PictureDB>, false},
        {"PictureDb", "PictureDb", "CREATE TABLE kept(x);", keepsAPicture<PictureDBFile>, false},
        {"files/downLoadDb/DataVersionDb", "files/downLoadDb/DataVersionDb", kDataVersionSql,
         [] {
             std::vector<GCDataUpdateInfo> list;
             GCDataVersionDb::getInstance()->createUpdateList(list);
             GCDataVersionDb::destroyInstance();
             return list.size() == 1 && list[0].version == 3;
         },
         true},
        {"GameCenterDb", "pkg/GameCenterDb",
         std::string(gctest::kClientTextTables) + "INSERT INTO gameCenterText VALUES (1, 'packaged');",
         [] {
             const bool read = GCClientTextDb::getInstance()->getGameCenterText(1) == "packaged";
             GCClientTextDb::destroyInstance();
             return read;
         },
         true},
        {"GCDownDb", "files/gc/db/GCDownDb", kTextSql,
         [] {
             const bool read = GCTextDb::getInstance()->getGameCenterText(192) == "downloaded";
             GCTextDb::destroyInstance();
             return read;
         },
         true},
        {"gc_fran_db.sqlite", "files/gm/code_fix/fran_db/fran_db.sqlite", kFranchiseSql,
         [] {
             const bool read = GCFranChiseDb::getInstance()->getFranChiseQuestList().size() == 1;
             GCFranChiseDb::destroyInstance();
             return read;
         },
         true},
        {"data_db.sqlite", "files/gm/code_fix/data_db/data_db.sqlite",
         "CREATE TABLE t(no); INSERT INTO t VALUES (5);",
         [] {
             DB* db = new DB();
             const std::string source =
                 FileManager::getInstance()->getWritablePath() + "files/gm/code_fix/data_db/data_db.sqlite";
             const bool read =
                 db->init(source, true) && db->getDataNoList("SELECT no FROM t") == std::vector<int>{5};
             db->release();
             return read;
         },
         true},
    };
}

class SqliteFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        w = engine::FileUtils::getInstance()->getWritablePath();
        // Beside the writable folder, on its file system, as a hard link needs.
        outside = fs::path(w).parent_path().parent_path() / ("sqlite-outside-" + std::to_string(getpid()));
        fs::remove_all(outside);
    }
    void TearDown() override {
        engine::destroyAllSingletons();
        engine::TextureCache::getInstance()->removeAllTextures();
        fs::remove_all(outside);
        engine::FileUtils::getInstance()->reset();
    }
    // Everything in the writable folder goes, and every singleton that read it.
    void emptyWritableFolder() {
        engine::destroyAllSingletons();
        engine::TextureCache::getInstance()->removeAllTextures();
        for (const fs::directory_entry& entry : fs::directory_iterator(w)) fs::remove_all(entry.path());
        engine::FileUtils::getInstance()->setSearchPaths({w + "pkg/"});
    }
    void makeOutside() {
        fs::create_directories(outside);
        writeText(outside / "empty.db", "");
        makeDatabase(outside / "outside.db",
                     "CREATE TABLE outside(x); INSERT INTO outside VALUES ('outside');", false);
        writeText(outside / "wal", "outside file, not a log");
        writeText(outside / "shm", "outside file, not shared memory");
    }

    // True when a line of the log since its last clear matches the pattern.
    static bool logSays(const std::string& pattern) {
        const std::regex re(pattern);
        const std::vector<std::string> log = engine::Journal::instance().lines("log");
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return std::regex_search(line, re); });
    }

    std::string w;
    fs::path outside;
};

// Every database the program opens in the writable folder, each with each plant: the outside files
// stay byte for byte as they were, and the program still reads its own content (in log mode too)
// and the caches keep what they are given.
TEST_F(SqliteFileTest, NoDatabaseOfTheWritableFolderIsWrittenInPlace) {
    for (const Database& db : databases()) {
        for (const PlantCase& p : kPlants) {
            SCOPED_TRACE(std::string(db.name) + " with " + p.what);
            emptyWritableFolder();
            fs::remove_all(outside);
            makeOutside();
            const fs::path at = w + db.name;
            const fs::path source = w + db.source;
            const bool inPlace = at == source;
            const bool logged = p.plant == Plant::LinksAtTheLog;
            if (logged || !inPlace) makeDatabase(source, db.sql, logged);
            switch (p.plant) {
                case Plant::LinkToEmpty:
                    ASSERT_TRUE(hostile::plantHardLink(at, outside / "empty.db"));
                    break;
                case Plant::LinkToDatabase:
                    ASSERT_TRUE(hostile::plantHardLink(at, outside / "outside.db"));
                    break;
                case Plant::LinkWithJournal:
                    makeCutTransaction(w + "scratch/", outside / "cut.db", at.string() + "-journal");
                    ASSERT_TRUE(hostile::plantHardLink(at, outside / "cut.db"));
                    break;
                case Plant::LinksAtTheLog:
                    ASSERT_TRUE(hostile::plantHardLink(at.string() + "-wal", outside / "wal"));
                    ASSERT_TRUE(hostile::plantHardLink(at.string() + "-shm", outside / "shm"));
                    break;
            }
            const std::map<std::string, std::string> before = hostile::treeOf(outside);
            const bool found = db.use();
            EXPECT_TRUE(hostile::treeOf(outside) == before) << "outside now: " << sizesIn(outside);
            if (logged || !inPlace || !db.needsItsContent) {
                EXPECT_TRUE(found) << "the program read its database";
            }
        }
    }
}

// The journal of a cut transaction is what the check above leans on: opened to write, SQLite rolls
// it back into the file.
TEST_F(SqliteFileTest, ACutTransactionsJournalRollsBackIntoTheFileWhenOpenedToWrite) {
    makeOutside();
    const fs::path db = w + "cut-copy.db";
    makeCutTransaction(w + "scratch/", db, db.string() + "-journal");
    const std::string before = hostile::readWhole(db);
    sqlite3* conn = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(conn, "SELECT count(*) FROM outside;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(conn);
    EXPECT_NE(hostile::readWhole(db), before);
}

// Each database of the writable folder stretched to 1 GiB holding no disk: refused from its size,
// unread, and moved aside as damaged; the program goes on (a cache afresh).
TEST_F(SqliteFileTest, EveryDatabaseStretchedBySparseHoleIsDamagedAndMovedAside) {
    for (const Database& db : databases()) {
        SCOPED_TRACE(db.name);
        emptyWritableFolder();
        const fs::path source = w + db.source;
        makeDatabase(source, db.sql, false);
        ASSERT_TRUE(hostile::stretchBySparseHole(source, uint64_t(1) << 30));
        engine::Journal::instance().clear("log");
        const bool found = db.use();
        EXPECT_TRUE(fs::exists(source.string() + ".corrupt")) << "moved aside";
        EXPECT_TRUE(engine::Journal::instance().contains("log", "larger than")) << "the reason said";
        // A cache starts afresh and keeps what it is given; nothing of another stretched file is read.
        EXPECT_EQ(found, !db.needsItsContent);
    }
}

// Each database of outside origin holding a view, a trigger or a virtual table where a table is
// read: refused at once as damaged, with its reason, and none of it read.
TEST_F(SqliteFileTest, EveryOutsideDatabaseHoldingMoreThanTablesIsDamaged) {
    for (const Database& db : databases()) {
        if (!db.needsItsContent) continue;
        for (const hostile::SchemaCase& h : hostile::kSchemas) {
            SCOPED_TRACE(std::string(db.name) + " with " + h.what);
            emptyWritableFolder();
            const fs::path source = w + db.source;
            makeDatabase(source, db.sql, false);
            ASSERT_TRUE(hostile::replaceTables(source, h.schema));
            engine::Journal::instance().clear("log");
            EXPECT_FALSE(db.use()) << "nothing of it is read";
            const std::vector<std::string> log = engine::Journal::instance().lines("log");
            const bool said = std::any_of(log.begin(), log.end(), [](const std::string& line) {
                return line.find("where only tables are read") != std::string::npos;
            });
            EXPECT_TRUE(said) << "the reason said";
        }
    }
}

// Each database of outside origin whose table computes a costly call on its rows (a generated
// column, a CHECK constraint, a default, an index on it or a partial index): refused at once as
// damaged, with its reason, none of it read and nothing of it run.
TEST_F(SqliteFileTest, EveryOutsideDatabaseWhoseSchemaComputesIsDamaged) {
    for (const Database& db : databases()) {
        if (!db.needsItsContent) continue;
        for (const hostile::CostlyCase& h : hostile::kCostly) {
            SCOPED_TRACE(std::string(db.name) + " with " + h.what);
            emptyWritableFolder();
            const fs::path source = w + db.source;
            makeDatabase(source, db.sql, false);
            ASSERT_TRUE(hostile::giveCostlySchema(source, h.shape));
            engine::Journal::instance().clear("log");
            EXPECT_FALSE(db.use()) << "nothing of it is read";
            EXPECT_TRUE(logSays(h.reason)) << "the reason said: " << h.reason;
        }
    }
}

// The caches' own files too: a cache whose table computes is moved aside and starts afresh.
TEST_F(SqliteFileTest, ACacheWhoseSchemaComputesStartsAfresh) {
    const std::pair<const char*, const char*> caches[] = {
        {"PictureDbNoFile",
         "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER DEFAULT 0,"
         "time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP); INSERT INTO data(key, update_time) VALUES ('old', "
         "1);"},
        {"PictureDb",
         "CREATE TABLE data(key TEXT PRIMARY KEY,update_time INTEGER DEFAULT 0,time_stamp TIMESTAMP DEFAULT "
         "CURRENT_TIMESTAMP); INSERT INTO data(key, update_time) VALUES ('old', 1);"},
    };
    for (const auto& [name, sql] : caches) {
        const std::vector<Database> all = databases();
        const Database* db = nullptr;
        for (const Database& each : all)
            if (std::string(each.name) == name) db = &each;
        ASSERT_NE(db, nullptr);
        for (const hostile::CostlyCase& h : hostile::kCostly) {
            SCOPED_TRACE(std::string(name) + " with " + h.what);
            emptyWritableFolder();
            makeDatabase(w + name, sql, false);
            ASSERT_TRUE(hostile::giveCostlySchema(w + name, h.shape, "data"));
            const uint64_t size = fs::file_size(w + name);
            engine::Journal::instance().clear("log");
            EXPECT_TRUE(db->use()) << "the cache keeps what it is given";
            EXPECT_TRUE(logSays(h.reason)) << "the reason said: " << h.reason;
            EXPECT_EQ(fs::file_size(w + name + ".corrupt"), size) << "moved aside";
        }
    }
}

// What a schema may hold: a default that is a value is data; one that is an expression, a CHECK
// constraint (however it is written) is not. A name or text that only says CHECK is data.
TEST_F(SqliteFileTest, ASchemaIsDataWhenItsDefaultsAreValuesAndItHoldsNoCheck) {
    const std::pair<const char*, bool> tables[] = {
        {"CREATE TABLE t(a INTEGER DEFAULT 0, b DEFAULT -1, c DEFAULT +1.5e3, d DEFAULT .5, e DEFAULT 0x1F)",
         true},
        {"CREATE TABLE t(a DEFAULT 'it''s', b DEFAULT x'00ff', c DEFAULT NULL, d DEFAULT TRUE, e DEFAULT "
         "false)",
         true},
        {"CREATE TABLE t(a DEFAULT CURRENT_TIMESTAMP, b DEFAULT current_date, c DEFAULT (7), d DEFAULT '')",
         true},
        {"CREATE TABLE t(\"check\" INTEGER, a TEXT DEFAULT 'no CHECK (1) here')", true},
        {"CREATE TABLE t([CHECK] INTEGER, a TEXT DEFAULT 'it''s CHECK (1)')", true},
        {"CREATE TABLE t(`Check` INTEGER, a)", true},
        {"CREATE TABLE t(a INTEGER /* CHECK (a > 0) */, b INTEGER -- CHECK (b > 0)\n)", true},
        {"CREATE TABLE t(a DEFAULT (1 + 1))", false},
        {"CREATE TABLE t(a DEFAULT (abs(-1)))", false},
        {"CREATE TABLE t(a DEFAULT ('a' || 'b'))", false},
        {"CREATE TABLE t(a DEFAULT (random()))", false},
        {"CREATE TABLE t(a INTEGER, cHeCk (a > 0))", false},
        {"CREATE TABLE t(a INTEGER CONSTRAINT positive CHECK(a > 0))", false},
        {"CREATE TABLE t(a TEXT DEFAULT 'x' /* */ CHECK (length(a) < 9))", false},
        {"CREATE TABLE t(a INTEGER, b AS (a * 2))", false},
    };
    for (const auto& [sql, data] : tables) {
        SCOPED_TRACE(sql);
        const std::string at = w + "schema.db";
        fs::remove(at);
        makeDatabase(at, std::string(sql) + "; INSERT INTO t(a) VALUES (1);", false);
        sqlite3* db = nullptr;
        const SqliteReadResult read =
            sqliteReadFile(at, 1 << 20, SqliteOrigin::Outside, SqliteCheck::Quick, &db);
        EXPECT_EQ(read.status, data ? SqliteRead::Done : SqliteRead::Damaged) << read.why;
        sqlite3_close(db);
    }
}

// A default of a file of outside origin longer than any value of the game's data is damage, with its
// reason, whatever it holds (letters or digits) and however the column was made; up to its ceiling it
// is data, and so is any default of the program's own file. The packaged databases all pass.
TEST_F(SqliteFileTest, AnOutsideDefaultLongerThanAValueOfTheDataIsDamage) {
    struct Case {
        const char* what;
        std::string table;
        SqliteOrigin origin;
        const char* why;  // empty: data
    };
    const std::string letters1022(1022, 'a'), letters1023(1023, 'a'), digits(1025, '9');
    const Case cases[] = {
        {"a text of 1,024 bytes", "CREATE TABLE t(a, d DEFAULT '" + letters1022 + "')", SqliteOrigin::Outside,
         ""},
        {"a text of 1,025 bytes", "CREATE TABLE t(a, d DEFAULT '" + letters1023 + "')", SqliteOrigin::Outside,
         "the default of t.d, 1025 bytes, longer than the 1024 a value of the game's data may hold"},
        {"a number of 1,025 digits", "CREATE TABLE t(a, d INTEGER DEFAULT " + digits + ")",
         SqliteOrigin::Outside, "the default of t.d, 1025 bytes, longer than the 1024"},
        {"a column added with a long default",
         "CREATE TABLE t(a); ALTER TABLE t ADD COLUMN d DEFAULT '" + std::string(49000, 'h') + "'",
         SqliteOrigin::Outside, "the default of t.d, 49002 bytes, longer than"},
        {"the program's own file", "CREATE TABLE t(a, d DEFAULT '" + std::string(49000, 'h') + "')",
         SqliteOrigin::Own, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = w + "defaults.db";
        fs::remove(at);
        makeDatabase(at, c.table + "; INSERT INTO t(a) VALUES (1);", false);
        sqlite3* db = nullptr;
        const SqliteReadResult read = sqliteReadFile(at, 1 << 20, c.origin, SqliteCheck::Quick, &db);
        sqlite3_close(db);
        if (*c.why == 0) {
            EXPECT_EQ(read.status, SqliteRead::Done) << read.why;
        } else {
            EXPECT_EQ(read.status, SqliteRead::Damaged);
            EXPECT_EQ(read.why.rfind(c.why, 0), 0u) << read.why;
        }
    }
    for (const char* packaged :
         {"download/files/gm/code_fix/data_db/data_db.sqlite", "download/files/gc/db/GCDownDb",
          "download/files/gm/code_fix/fran_db/fran_db.sqlite", "GameCenterDb"}) {
        sqlite3* db = nullptr;
        const SqliteReadResult read = sqliteReadFile(std::string(GAME_RES_DIR) + "/" + packaged, 64 << 20,
                                                     SqliteOrigin::Outside, SqliteCheck::Quick, &db);
        EXPECT_EQ(read.status, SqliteRead::Done) << packaged << ": " << read.why;
        sqlite3_close(db);
    }
}

// The count of the values a reader takes: a text or blob its bytes, asked before it is converted, a
// number 8, NULL nothing; past its bound a value is not taken, and the count says so. Its bound
// grows with the file.
TEST_F(SqliteFileTest, AValueCountTakesEachValuesBytesUpToItsBound) {
    sqlite3* db = sqliteOpenMemory(SqliteOrigin::Outside);
    ASSERT_NE(db, nullptr);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT 'abc', x'0102', 5, 2.5, NULL, '99999', 'never';", -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    SqliteValueCount count(25);
    const long long after[] = {3, 5, 13, 21, 21};
    for (int column = 0; column < 5; ++column) {
        EXPECT_TRUE(count.take(st, column)) << column;
        EXPECT_EQ(count.taken(), after[column]) << column;
    }
    // The text of digits counts its bytes, and as text: no number was made of it.
    EXPECT_FALSE(count.take(st, 5));
    EXPECT_EQ(sqlite3_column_type(st, 5), SQLITE_TEXT);
    EXPECT_TRUE(count.passed());
    EXPECT_FALSE(count.take(st, 6));
    EXPECT_EQ(count.taken(), 26) << "nothing taken past the bound";
    EXPECT_EQ(count.why(), "took values past their bound of 25 bytes");
    sqlite3_finalize(st);
    sqlite3_close(db);
    count.restart(1000);
    EXPECT_EQ(count.taken(), 0);
    EXPECT_EQ(count.bound(), kBaseSqliteValueBytes + 1000 * kSqliteValueBytesPerByte);
    EXPECT_FALSE(count.passed());
}

// A sound file of many wide tables, whose check's program passes the operations SQLite's machine is
// allowed for a file of outside origin: refused, and the refusal names the limit, not memory.
TEST_F(SqliteFileTest, ACheckPastTheMachinesOperationsIsRefusedNamingTheLimit) {
    std::string sql;
    for (int t = 0; t < 500; ++t) {
        sql += "CREATE TABLE t" + std::to_string(t) + "(c0";
        for (int c = 1; c < 100; ++c) sql += ", c" + std::to_string(c) + " INTEGER";
        sql += ");";
    }
    const std::string at = w + "wide.db";
    makeDatabase(at, sql, false);
    // The heap's peaks from now on, not those of what ran before in this process.
    sqlite3_int64 now = 0, peak = 0;
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 1);
    sqlite3_status64(SQLITE_STATUS_MALLOC_SIZE, &now, &peak, 1);
    sqlite3* db = nullptr;
    const SqliteReadResult read =
        sqliteReadFile(at, 64 << 20, SqliteOrigin::Outside, SqliteCheck::Quick, &db);
    EXPECT_EQ(db, nullptr);
    EXPECT_EQ(read.status, SqliteRead::Damaged);
    EXPECT_EQ(read.why, "its check needs more than the 250000 operations SQLite's machine is allowed");
    // The program's own file has no such limit.
    ASSERT_TRUE(sqliteReadFile(at, 64 << 20, SqliteOrigin::Own, SqliteCheck::Quick, &db)) << read.why;
    sqlite3_close(db);
}

// A connection to a file of outside origin lets a statement do only what the game's queries of such
// a file do: select and read its tables, check its pages. It calls no function, writes nothing,
// sets no other pragma and recurses nowhere; a connection to the program's own file takes them all.
TEST_F(SqliteFileTest, AnOutsideConnectionTakesOnlyWhatTheGamesQueriesDo) {
    const std::string at = w + "outside.db";
    makeDatabase(at, "CREATE TABLE t(no INTEGER, name TEXT); INSERT INTO t VALUES (1, 'one');", false);
    const std::pair<const char*, bool> statements[] = {
        {"SELECT * FROM t ORDER BY name", true},
        {"SELECT no FROM t WHERE no = 1 AND name != 'x'", true},
        {"SELECT a.no FROM t AS a INNER JOIN t AS b ON a.no = b.no", true},
        {"PRAGMA quick_check", true},
        {"PRAGMA page_count", true},
        {"SELECT length(name) FROM t", false},
        {"SELECT count(*) FROM t", false},
        {"SELECT printf('%d', no) FROM t", false},
        {"INSERT INTO t VALUES (2, 'two')", false},
        {"UPDATE t SET name = 'x'", false},
        {"DELETE FROM t", false},
        {"CREATE TABLE u(x)", false},
        {"PRAGMA writable_schema = ON", false},
        {"WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT i FROM r", false},
        {"ATTACH ':memory:' AS other", false},
    };
    for (const SqliteOrigin origin : {SqliteOrigin::Outside, SqliteOrigin::Own}) {
        sqlite3* db = nullptr;
        ASSERT_TRUE(sqliteReadFile(at, 1 << 20, origin, SqliteCheck::Quick, &db));
        for (const auto& [sql, allowed] : statements) {
            SCOPED_TRACE(std::string(origin == SqliteOrigin::Own ? "own: " : "outside: ") + sql);
            sqlite3_stmt* st = nullptr;
            const int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            sqlite3_finalize(st);
            const bool want = origin == SqliteOrigin::Own || allowed;
            EXPECT_EQ(rc == SQLITE_OK, want) << sqlite3_errmsg(db);
        }
        sqlite3_close(db);
    }
}

// The bound of work grows with the file: a read of every row of a file larger than the base allows
// runs to its end, while work that grows faster than the file (a join of the table with itself)
// stops at the bound.
TEST_F(SqliteFileTest, TheBoundOfWorkGrowsWithTheFile) {
    const std::string at = w + "rows.db";
    makeDatabase(
        at,
        "CREATE TABLE n(i INTEGER, j INTEGER); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
        "FROM r WHERE i < 2000000) INSERT INTO n SELECT i, -i FROM r;",
        false);
    const uint64_t bytes = fs::file_size(at);
    sqlite3* db = nullptr;
    ASSERT_TRUE(sqliteReadFile(at, 64 << 20, SqliteOrigin::Outside, SqliteCheck::Quick, &db));
    const auto run = [db](const char* sql, int* status) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        long long rows = 0;
        while ((*status = sqlite3_step(st)) == SQLITE_ROW) ++rows;
        const long long steps = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
        sqlite3_finalize(st);
        return std::make_pair(rows, steps);
    };
    int status = 0;
    const auto [rows, steps] = run("SELECT * FROM n ORDER BY j", &status);
    EXPECT_EQ(status, SQLITE_DONE);
    EXPECT_EQ(rows, 2000000);
    EXPECT_GT(steps, kBaseSqliteQuerySteps) << "past the base alone";
    EXPECT_LE(steps, sqliteWorkBound(bytes));
    run("SELECT a.i FROM n AS a, n AS b WHERE a.i + b.i = 0", &status);
    EXPECT_EQ(status, SQLITE_INTERRUPT);
    EXPECT_TRUE(sqlitePassedWorkBound(db));
    sqlite3_close(db);
}

// A downloaded franchise file of which a load passes its bound of work is damaged as a whole: the
// packaged copy serves every load, and the download is moved aside.
TEST_F(SqliteFileTest, AFrameworkDownloadPastItsBoundGivesWayToThePackagedCopy) {
    emptyWritableFolder();
    const std::string downloaded = w + "files/gm/code_fix/fran_db/fran_db.sqlite";
    makeDatabase(downloaded, kFranchiseSql, false);
    ASSERT_TRUE(hostile::wideEmptyRows(downloaded, "t_quest", 150000));
    std::string packaged = kFranchiseSql;
    packaged.replace(packaged.find("(7, "), 4, "(8, ");
    makeDatabase(w + "pkg/download/files/gm/code_fix/fran_db/fran_db.sqlite", packaged, false);
    const uint64_t size = fs::file_size(downloaded);
    engine::Journal::instance().clear("log");
    const std::vector<FranChiseQuest>& quests = GCFranChiseDb::getInstance()->getFranChiseQuestList();
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0].no, 8) << "the packaged copy's";
    EXPECT_TRUE(logSays("SELECT \\* FROM t_quest passed its bound of work"));
    EXPECT_FALSE(fs::exists(downloaded));
    EXPECT_EQ(fs::file_size(downloaded + ".corrupt"), size) << "moved aside";
}

// A query of the downloaded franchise file that passes its bound of work later, once the loads are
// done, runs again on the packaged copy: what it gives holds the packaged copy's rows alone, none of
// those it had read of the damaged one.
TEST_F(SqliteFileTest, ALaterFrameworkQueryPastItsBoundHoldsOnlyThePackagedRows) {
    emptyWritableFolder();
    const std::string downloaded = w + "files/gm/code_fix/fran_db/fran_db.sqlite";
    makeDatabase(
        downloaded,
        std::string(kFranchiseSql) +
            "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 3000) INSERT INTO "
            "t_quest SELECT 100 + i, 1, 1, 1, 1, 1, 1, 1, 1, 1, 'many', 1 FROM r;",
        false);
    std::string packaged = kFranchiseSql;
    packaged.replace(packaged.find("(7, "), 4, "(8, ");
    makeDatabase(w + "pkg/download/files/gm/code_fix/fran_db/fran_db.sqlite", packaged, false);
    GCFranChiseDb* db = GCFranChiseDb::getInstance();
    ASSERT_EQ(db->getFranChiseQuestList().size(), 3001u) << "the loads read the download";
    engine::Journal::instance().clear("log");
    // Each row against each, one given a row of the first: the square of the rows in work.
    std::vector<FranChiseQuestMainShop> rows;
    db->setFranChiseQuestMainShop(rows,
                                  "SELECT a.no, a.license, a.name, a.point, a.bronzeCount, a.silverCount, "
                                  "a.goldCount, a.bronzeBonus, a.silverBonus, a.goldBonus, a.name, a.extra, "
                                  "a.openLevel, a.name, a.name FROM t_quest AS a, t_quest AS b WHERE (b.no - "
                                  "a.no) * (b.no - a.no) = 0");
    EXPECT_TRUE(logSays("passed its bound of work"));
    ASSERT_EQ(rows.size(), 1u) << "only the packaged copy's row";
    EXPECT_EQ(rows[0].no, 8);
    EXPECT_TRUE(fs::exists(downloaded + ".corrupt")) << "moved aside";
}

// Each setting of the connections holds by itself, whatever the read's checks would have refused
// first: a file's bytes put straight into a connection as sqliteOpenMemory sets it up, then what the
// setting keeps from happening. (The schema that would be trusted is not: the game defines no
// function, and every function SQLite has is innocuous, so trusting it or not shows in nothing. The
// limits of statements bound only the game's own statements, and the authorizer, shown above, keeps
// a file's connection from attaching.)
TEST_F(SqliteFileTest, EachSettingOfTheConnectionsHoldsByItself) {
    // The file of `sql` in a new connection of the program's own origin.
    const auto connection = [this](const std::string& sql) {
        const std::string at = w + "settings.db";
        fs::remove(at);
        makeDatabase(at, sql, false);
        const std::string bytes = hostile::readWhole(at);
        sqlite3* db = sqliteOpenMemory(SqliteOrigin::Own);
        auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        std::memcpy(buffer, bytes.data(), bytes.size());
        EXPECT_EQ(sqlite3_deserialize(db, "main", buffer, static_cast<sqlite3_int64>(bytes.size()),
                                      static_cast<sqlite3_int64>(bytes.size()),
                                      SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE),
                  SQLITE_OK);
        return db;
    };
    const auto exec = [](sqlite3* db, const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    };
    const auto first = [](sqlite3* db, const std::string& sql, int* status) {
        std::string value;
        sqlite3_stmt* st = nullptr;
        *status = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        if (*status == SQLITE_OK) *status = sqlite3_step(st);
        if (*status == SQLITE_ROW && sqlite3_column_text(st, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return value;
    };
    int status = 0;
    {
        SCOPED_TRACE("views off: a view the file holds is not read");
        sqlite3* db =
            connection("CREATE TABLE t(x); INSERT INTO t VALUES (1); CREATE VIEW v AS SELECT x FROM t;");
        first(db, "SELECT x FROM v", &status);
        EXPECT_EQ(status, SQLITE_ERROR) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    {
        SCOPED_TRACE("triggers off: a trigger the file holds does not fire");
        sqlite3* db = connection(
            "CREATE TABLE t(x); CREATE TABLE fired(x); CREATE TRIGGER t_fires AFTER INSERT ON t BEGIN INSERT "
            "INTO "
            "fired VALUES (1); END;");
        EXPECT_EQ(exec(db, "INSERT INTO t VALUES (1)"), SQLITE_OK);
        EXPECT_EQ(first(db, "SELECT x FROM fired", &status), "");
        EXPECT_EQ(status, SQLITE_DONE);
        sqlite3_close(db);
    }
    {
        SCOPED_TRACE("defensive: no statement writes the schema");
        sqlite3* db = connection("CREATE TABLE t(x);");
        exec(db, "PRAGMA writable_schema = ON");
        EXPECT_NE(exec(db, "UPDATE sqlite_schema SET sql = 'CREATE TABLE t(y)' WHERE name = 't'"), SQLITE_OK);
        sqlite3_close(db);
    }
    {
        SCOPED_TRACE("temporary storage in memory: a sort past the cache makes no file");
        const fs::path temp = w + "sqlite-temp";
        fs::create_directories(temp);
        char* before = sqlite3_temp_directory;
        sqlite3_temp_directory = sqlite3_mprintf("%s", temp.c_str());
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify_add_watch(watch, temp.c_str(), IN_CREATE), 0);
        sqlite3* db = connection(
            "CREATE TABLE t(x); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < "
            "200000) "
            "INSERT INTO t SELECT randomblob(100) FROM r;");
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT x FROM t ORDER BY x", -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        alignas(inotify_event) char events[4096];
        EXPECT_LE(read(watch, events, sizeof events), 0) << "a temporary file was made";
        close(watch);
        sqlite3_free(sqlite3_temp_directory);
        sqlite3_temp_directory = before;
    }
    {
        SCOPED_TRACE("the heap's ceiling: a value past it is not made");
        sqlite3* db = connection("CREATE TABLE t(x);");
        const sqlite3_int64 ceiling = sqlite3_hard_heap_limit64(-1);
        ASSERT_GT(ceiling, 0);
        first(db,
              "SELECT length(zeroblob(1)) + length(randomblob(" + std::to_string(ceiling + (1 << 20)) + "))",
              &status);
        EXPECT_EQ(status, SQLITE_NOMEM);
        sqlite3_close(db);
    }
    const std::pair<const char*, std::string> outside[] = {
        {"a file's longest value: a longer one is not read",
         "CREATE TABLE t(x); INSERT INTO t VALUES (printf('%.*c', 2000000, 'a'));"},
        {"a file's widest table: a wider one is damage",
         [] {
             std::string sql = "CREATE TABLE t(c0";
             for (int i = 1; i < 200; ++i) sql += ", c" + std::to_string(i);
             return sql + "); INSERT INTO t(c0) VALUES (1);";
         }()},
    };
    for (const auto& [what, sql] : outside) {
        SCOPED_TRACE(what);
        const std::string at = w + "limits.db";
        fs::remove(at);
        makeDatabase(at, sql, false);
        for (const SqliteOrigin origin : {SqliteOrigin::Outside, SqliteOrigin::Own}) {
            sqlite3* db = nullptr;
            const SqliteReadResult read = sqliteReadFile(at, 64 << 20, origin, SqliteCheck::Quick, &db);
            const bool held = !read || (first(db, "SELECT * FROM t", &status), status != SQLITE_ROW);
            EXPECT_EQ(held, origin == SqliteOrigin::Outside) << read.why;
            sqlite3_close(db);
        }
    }
}

// A stop signal taken ends a running statement on every connection: not as a bound passed, and a
// read it ends is not damage (the file is left where it is, nothing written over it).
TEST_F(SqliteFileTest, AStopEndsARunningStatementAndAReadIsNotDamage) {
    const std::string at = w + "PictureDbNoFile";
    makeDatabase(
        at,
        "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER DEFAULT 0,"
        "time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL "
        "SELECT i + 1 FROM r WHERE i < 20000) INSERT INTO data(key, update_time) SELECT 'k' || i, i FROM r;",
        false);
    const std::string before = hostile::readWhole(at);
    ASSERT_EQ(host::stopsignals::take(SIGTERM, 0), host::stopsignals::Action::Begin);
    for (const SqliteOrigin origin : {SqliteOrigin::Own, SqliteOrigin::Outside}) {
        sqlite3* db = sqliteOpenMemory(origin);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(
                      db, "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT i FROM r;",
                      -1, &st, nullptr) == SQLITE_OK,
                  origin == SqliteOrigin::Own);
        if (st) {
            int result;
            while ((result = sqlite3_step(st)) == SQLITE_ROW) {
            }
            EXPECT_EQ(result, SQLITE_INTERRUPT);
            EXPECT_LT(sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0), 2000) << "ended at once";
            EXPECT_EQ(sqlite3_errcode(db), SQLITE_INTERRUPT);
            EXPECT_FALSE(sqlitePassedWorkBound(db));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        sqlite3* read = nullptr;
        const SqliteReadResult result = sqliteReadFile(at, 64 << 20, origin, SqliteCheck::Whole, &read);
        EXPECT_EQ(result.status, SqliteRead::Stopped) << result.why;
        EXPECT_EQ(result.why, "stopped by SIGTERM");
        EXPECT_EQ(read, nullptr);
    }
    engine::Journal::instance().clear("log");
    EXPECT_EQ(PictureDB::getInstance()->getItemUpdateTime("k1"), 0) << "nothing read";
    PictureDB::destroyInstance();
    host::stopsignals::reset();
    EXPECT_EQ(hostile::readWhole(at), before) << "left as it was";
    EXPECT_FALSE(fs::exists(at + ".corrupt")) << "not taken for damage";
}

// Every query on an in-memory connection has a bound of work: an endless one stops with
// SQLITE_INTERRUPT, which the connection tells, and the next query runs with a bound of its own. (A
// connection to a file of outside origin takes no recursive query: its bound is shown above.)
TEST_F(SqliteFileTest, AnEndlessQueryStopsAtItsBoundOfWork) {
    {
        sqlite3* db = sqliteOpenMemory(SqliteOrigin::Own);
        ASSERT_NE(db, nullptr);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(
                      db,
                      "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT count(*) "
                      "FROM r;",
                      -1, &st, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_INTERRUPT);
        EXPECT_TRUE(sqlitePassedWorkBound(db));
        sqlite3_finalize(st);
        EXPECT_EQ(sqlite3_exec(db, "SELECT 1;", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(sqlitePassedWorkBound(db));
        sqlite3_close(db);
    }
}

// A file put at the write-back's temporary name while it is written (a hard link to an outside
// database renamed over it, as a watcher of the folder may) is never renamed into place: the
// outside file stays as it was, the new bytes are written again under a fresh temporary name and
// take the name, the log says so, and nothing of it is left at the names.
TEST_F(SqliteFileTest, AFileRenamedOverTheTemporaryNameIsNeverPutInPlace) {
    makeOutside();
    const std::string at = w + "cache.db";
    const std::string temp = engine::FileUtils::temporaryPathFor(at);
    makeDatabase(at, "CREATE TABLE kept(x); INSERT INTO kept VALUES ('before');", false);
    const std::map<std::string, std::string> before = hostile::treeOf(outside);
    {
        engine::NewFile file(at);
        ASSERT_NE(file.stream(), nullptr);
        ASSERT_GE(std::fputs("the new bytes", file.stream()), 0);
        ASSERT_TRUE(hostile::plantHardLink(w + "linked", outside / "outside.db"));
        ASSERT_EQ(::rename((w + "linked").c_str(), temp.c_str()), 0);
        EXPECT_TRUE(file.commit());
    }
    EXPECT_TRUE(engine::Journal::instance().contains(
        "log", "FileUtils: another file took the temporary name of " + at + "; written again as " + temp));
    EXPECT_TRUE(hostile::treeOf(outside) == before) << "outside now: " << sizesIn(outside);
    EXPECT_EQ(hostile::readWhole(at), "the new bytes");
    EXPECT_EQ(fs::hard_link_count(at), 1u);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(fs::exists(temp + ".2"));
}

// The database's bytes go out through the one way and come back whole; an empty database gives an
// empty file, which reads as the empty database.
TEST_F(SqliteFileTest, AWrittenDatabaseReadsBackAndAnEmptyOneIsAnEmptyFile) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "a table");
        const std::string at = w + "written.db";
        sqlite3* memory = sqliteOpenMemory(SqliteOrigin::Own);
        ASSERT_NE(memory, nullptr);
        if (!empty) {
            ASSERT_EQ(sqlite3_exec(memory, "CREATE TABLE t(x); INSERT INTO t VALUES ('kept');", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
        }
        ASSERT_TRUE(sqliteWriteBack(memory, at));
        sqlite3_close(memory);
        EXPECT_EQ(fs::file_size(at) == 0, empty);
        EXPECT_FALSE(fs::exists(engine::FileUtils::temporaryPathFor(at)));
        sqlite3* read = nullptr;
        ASSERT_TRUE(sqliteReadFile(at, 1 << 20, SqliteOrigin::Own, SqliteCheck::Whole, &read));
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v2(read, "SELECT x FROM t;", -1, &st, nullptr);
        if (empty) {
            EXPECT_NE(rc, SQLITE_OK);
        } else {
            ASSERT_EQ(rc, SQLITE_OK);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "kept");
        }
        sqlite3_finalize(st);
        sqlite3_close(read);
    }
}

// A name holding what a URI would take apart is read as the name it is.
TEST_F(SqliteFileTest, AReadTakesANameWithUriCharacters) {
    const std::string at = w + "odd ?#%41 name";
    makeDatabase(at, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", false);
    sqlite3* db = nullptr;
    ASSERT_TRUE(sqliteReadFile(at, 1 << 20, SqliteOrigin::Outside, SqliteCheck::Quick, &db));
    EXPECT_EQ(sqlite3_exec(db, "SELECT x FROM t;", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(w + "odd "));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(w + "odd ?#A name"));
}

// A number of the database file at `path`, as this test reads it ("PRAGMA freelist_count;").
long long numberOfFile(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

int execOn(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// How an own database comes to be in memory: read from its file, made without auto-vacuum (as the
// caches' files were before they kept their free pages apart) or with it, or started afresh.
enum class Start { Afresh, ReadKeepingFreePages, ReadWithoutAutoVacuum };
struct StartCase {
    Start start;
    const char* what;
};
const StartCase kStarts[] = {
    {Start::Afresh, "started afresh"},
    {Start::ReadKeepingFreePages, "read from a file keeping its free pages apart"},
    {Start::ReadWithoutAutoVacuum, "read from a file made without auto-vacuum"},
};
const char* const kOwnTable = "CREATE TABLE IF NOT EXISTS t(x);";

void plantOwn(const std::string& at, Start start) {
    std::error_code ec;
    fs::remove(at, ec);
    if (start == Start::Afresh) return;
    gctest::writeDb(
        at, std::string(start == Start::ReadKeepingFreePages ? "PRAGMA auto_vacuum=INCREMENTAL;" : "") +
                kOwnTable + "INSERT INTO t VALUES ('first');");
}

}  // namespace

// An own database never grows past its read bound, however it came to be: a write that would pass
// it fails as on a full disk, and what is written back is read again.
TEST_F(SqliteFileTest, AnOwnDatabaseNeverGrowsPastItsReadBound) {
    constexpr size_t kBound = 1 << 20;
    const std::string at = w + "own.db";
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.what);
        plantOwn(at, c.start);
        {
            SqliteMemoryFile file;
            ASSERT_TRUE(file.open(at, kBound, kOwnTable, nullptr, 0));
            EXPECT_EQ(execOn(file.db(), "INSERT INTO t VALUES (randomblob(600000));"), SQLITE_OK);
            EXPECT_EQ(execOn(file.db(), "INSERT INTO t VALUES (randomblob(600000));"), SQLITE_FULL)
                << sqlite3_errmsg(file.db());
            EXPECT_TRUE(file.close());
        }
        EXPECT_LE(fs::file_size(at), kBound);
        SqliteMemoryFile again;
        EXPECT_TRUE(again.open(at, kBound, kOwnTable, nullptr, 0)) << "what was written is read again";
    }
}

// The pages an own database no longer uses go before it is written back, however it came to be: the
// file holds what the database holds, and keeps its free pages apart from then on. Giving them back
// holds at most the kept pages again beside the database (a file made without auto-vacuum is rebuilt,
// with no journal of the rebuild), never the database twice.
TEST_F(SqliteFileTest, TheWriteBackGivesAnOwnDatabasesFreePagesBack) {
    const std::string at = w + "own.db";
    constexpr long long kRow = 100000, kRows = 40, kKept = 20;
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.what);
        plantOwn(at, c.start);
        {
            SqliteMemoryFile file;
            ASSERT_TRUE(file.open(at, 8 << 20, kOwnTable, nullptr, 0));
            ASSERT_EQ(execOn(file.db(),
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                 std::to_string(kRows) + ") INSERT INTO t SELECT randomblob(" +
                                 std::to_string(kRow) + ") FROM n;"),
                      SQLITE_OK);
            ASSERT_EQ(execOn(file.db(), "DELETE FROM t WHERE rowid % 2 = 1;"), SQLITE_OK);
            const sqlite3_int64 before = sqlite3_memory_used();
            sqlite3_memory_highwater(1);
            EXPECT_TRUE(file.close());
            EXPECT_LE(sqlite3_memory_highwater(0) - before, kKept * kRow * 3 / 2);
        }
        EXPECT_EQ(numberOfFile(at, "PRAGMA freelist_count;"), 0);
        EXPECT_EQ(numberOfFile(at, "PRAGMA auto_vacuum;"), 2) << "incremental";
        // The rows kept, with their pages' own room.
        EXPECT_LE(fs::file_size(at), kKept * kRow * 65 / 64 + 16 * 4096);
    }
}

// A write-back past the file size limit (as on a full disk): it fails, the file stays as it was, no
// temporary copy is left, and the writable folder's record holds it with SQLite's reason.
TEST_F(SqliteFileTest, AWriteBackThatFailsKeepsTheFileAndIsRecorded) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string path = w + "written_back.db";
    makeDatabase(path, "CREATE TABLE t(x); INSERT INTO t VALUES('earlier');", false);
    const std::string before = hostile::readWhole(path);
    sqlite3* memory = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &memory), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(memory, "CREATE TABLE t(x); INSERT INTO t VALUES(randomblob(65536));", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const size_t failed = fu->failedWriteCount();
    {
        FileSizeLimit limit(before.size() + 1024);
        EXPECT_FALSE(sqliteWriteBack(memory, path));
    }
    sqlite3_close(memory);
    EXPECT_EQ(hostile::readWhole(path), before);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ASSERT_EQ(fu->failedWriteCount(), failed + 1);
    EXPECT_EQ(fu->failedWrites().back().path, path);
    EXPECT_FALSE(fu->failedWrites().back().why.empty());
}
