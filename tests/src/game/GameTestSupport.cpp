#include "GameTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "support/TestPaths.h"

namespace gametest {

namespace {

// Level table: level, required experience, bonus rate, reward gold, reward ruby.
const char* kStandardSql = R"SQL(
CREATE TABLE t_level (no INTEGER, required_xp INTEGER, bonus_rate INTEGER, reward_gold INTEGER, reward_ruby INTEGER);
INSERT INTO t_level VALUES (1, 100, 0, 10, 1), (2, 200, 0, 20, 2), (3, 300, 0, 30, 3), (4, 400, 0, 40, 4),
                           (5, 5000000000, 0, 50, 5);
CREATE TABLE t_shop_package_n_levelup_keeptime (level INTEGER, keep_time_sec INTEGER);
INSERT INTO t_shop_package_n_levelup_keeptime VALUES (3, 3600);
CREATE TABLE t_ingredient (no INTEGER, name TEXT, type INTEGER, sell_cost_gold INTEGER, icon_resource TEXT,
                           unlock_level INTEGER, show_order INTEGER, is_show INTEGER);
INSERT INTO t_ingredient VALUES (3, 'tomato', 1, 5, 'i3.png', 1, 2, 1), (1, 'lettuce', 1, 5, 'i1.png', 1, 1, 1),
                                (2, 'hidden', 1, 5, 'i2.png', 1, 3, 0), (4, 'onion', 1, 5, 'i4.png', 1, 4, 1);
CREATE TABLE t_sound (no INTEGER, resource TEXT);
INSERT INTO t_sound VALUES (32, 'sound/effect/button.ogg'), (52, 'sound/effect/toast.ogg');
)SQL";

std::string dataFilePath() {
    return writableDir() + "files/gm/code_fix/data_db/data_db.sqlite";
}

// The tables of the packaged sample data file, empty, that the fixture's file lacks, each named in
// fixture_filled: a downloaded data file that lacks a table the packaged one holds gives way to it.
void fillInPackagedTables(sqlite3* db) {
    const std::string packaged =
        std::string(GAME_RES_DIR) + "/download/files/gm/code_fix/data_db/data_db.sqlite";
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS packaged;", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, packaged.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    std::string sql = "BEGIN; CREATE TABLE IF NOT EXISTS main.fixture_filled (name TEXT);";
    ASSERT_EQ(
        sqlite3_prepare_v2(db,
                           "SELECT name, sql FROM packaged.sqlite_schema WHERE type = 'table' AND name NOT "
                           "IN (SELECT name FROM main.sqlite_schema);",
                           -1, &st, nullptr),
        SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sql += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) +
               "; INSERT INTO main.fixture_filled VALUES ('" + name + "');";
    }
    sqlite3_finalize(st);
    ASSERT_EQ(
        sqlite3_exec(db, (sql + "COMMIT; DETACH DATABASE packaged;").c_str(), nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
}

// Drops the tables filled in before, so that the fixture's SQL may make them as it wants.
void dropFilledIn(sqlite3* db) {
    std::string sql;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM fixture_filled;", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            sql += "DROP TABLE IF EXISTS " +
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ";";
    sqlite3_finalize(st);
    sqlite3_exec(db, ("BEGIN;" + sql + "DROP TABLE IF EXISTS fixture_filled; COMMIT;").c_str(), nullptr,
                 nullptr, nullptr);
}

void runSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dataFilePath().c_str(), &db), SQLITE_OK);
    dropFilledIn(db);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    if (rc == SQLITE_OK) fillInPackagedTables(db);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

}  // namespace

// The engine's per-process folder, emptied at every reset: nothing a test wrote reaches the next.
const std::string& writableDir() {
    return engine::TestDriver::processFolder();
}

void resetState(int64_t clockNow, const std::string& extraSql) {
    engine::destroyAllSingletons();
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    auto* fu = engine::FileUtils::getInstance();
    // The file manager and the resource tree take their roots from the writable folder at their
    // first use, which may have been another test's folder.
    FileManager::getInstance()->init();
    DownFileUtils::getInstance()->init();
    engine::UserDefault::getInstance()->clearAll();
    engine::Clock::setFixed(clockNow);

    fu->createDirectory(writableDir() + "files/gm/code_fix/data_db/");
    fu->removeFile(dataFilePath());
    runSql(kStandardSql);
    if (!extraSql.empty()) runSql(extraSql);
    // Tables absent from the fixture are there empty (fillInPackagedTables).
    DataDB::getInstance();
    engine::Journal::instance().clear();
}

void execDataSql(const std::string& sql) {
    runSql(sql);
    DataDB::destroyInstance();
    DataDB::getInstance();
    engine::Journal::instance().clear();
}

std::vector<std::string> journal(const std::string& channel) {
    return engine::Journal::instance().lines(channel);
}

}  // namespace gametest
