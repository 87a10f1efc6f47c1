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

void runSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dataFilePath().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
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
    // Tables absent from the fixture log while loading; tests look only at what follows.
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
