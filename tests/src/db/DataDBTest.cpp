// The registry's life, its loading per edition and the rule every table follows.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <set>

#include "DataFileFixture.h"
#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "host/StopSignals.h"
#include "support/HostileDatabases.h"

namespace {

// Adds nothing to the base fixture; the subclass only gives the tests here a suite name of their
// own. The install, log and count helpers and the _writable and _dataPath members that they use
// without a qualifier are inherited.
class DataDBTest : public dbtest::DataFileTest {};

// Destroying the registry is what makes a new data file visible: getInstance keeps handing out the
// same object until then. The second file holds only Bob, so a record of Ann that outlived the
// destroy would show up as a non-null character 1.
TEST_F(DataDBTest, LoadsOnFirstUseAndReadsTheNewFileAfterDestroy) {
    installData("INSERT INTO t_character VALUES (1, 'Ann', 2, 'armature/ann.ExportJson')");
    DataDB* db = DataDB::getInstance();
    // ASSERT rather than EXPECT, because the next line dereferences the record; an EXPECT would
    // carry on into a null pointer. The same pairing is used through the rest of the tests.
    ASSERT_NE(db->getCharacterData(1), nullptr);
    EXPECT_EQ(db->getCharacterData(1)->getName(), "Ann");
    EXPECT_EQ(DataDB::getInstance(), db) << "one registry per process";

    // A download replaces the file; the registry is rebuilt from it.
    DataDB::destroyInstance();
    // The new file goes in between destroyInstance and the next getInstance, since the load
    // happens inside getInstance and a file installed later would not be read by it.
    installData("INSERT INTO t_character VALUES (2, 'Bob', 3, '')");
    DataDB* fresh = DataDB::getInstance();
    clearLog();
    EXPECT_EQ(fresh->getCharacterData(1), nullptr);
    ASSERT_NE(fresh->getCharacterData(2), nullptr);
    EXPECT_EQ(fresh->getCharacterData(2)->getType(), 3);
}

TEST_F(DataDBTest, DestroyFreesEveryRecordAndTheInMemoryDatabase) {
    // The recursive query counts i from 1 to 500 and inserts one row for each, with texts built
    // from the number: i = 500 gives 'icon/500.png' and 'anim/500.ExportJson'. Key 500 is
    // therefore the last row, and finding it shows that the whole table was read.
    installData(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO t_object SELECT i, i, 'icon/' || i || '.png', 'anim/' || i || '.ExportJson', 'null', 0, "
        "0 "
        "FROM n");
    // The baseline is taken after the file is installed and before the registry exists. SQLite
    // counts its memory for the whole process, so a connection opened or closed elsewhere between
    // here and the last check would upset the equality.
    sqlite3_int64 before = sqlite3_memory_used();
    DataDB* db = DataDB::getInstance();
    ASSERT_NE(db->getObjectData(500), nullptr);
    // Shows that SQLite does hold memory while the registry lives. Without this the equality after
    // the destroy would also pass if nothing had been allocated in the first place.
    EXPECT_GT(sqlite3_memory_used(), before);
    DataDB::destroyInstance();
    EXPECT_EQ(sqlite3_memory_used(), before);
}

TEST_F(DataDBTest, UnreadableDataFileIsReportedAndLeavesAnEmptyRegistry) {
    // Plain text in place of a database: the file exists, so this takes the path of a file that is
    // there but cannot be read, unlike the test further down that installs no file.
    installBytes("this is not a database, only a few bytes of something else");
    clearLog();
    DataDB* db = DataDB::getInstance();
    ASSERT_NE(db, nullptr);
    // A failed assertion leaves two log lines, one with the location and function name and one
    // with the message. The two are counted separately, and one of each means the failure was
    // reported once.
    EXPECT_EQ(countAsserts("function:getInstance"), 1);
    EXPECT_EQ(countAsserts("Assert failed: DataDB: the data file could not be loaded"), 1);
    EXPECT_EQ(countAsserts("function:load"), 0) << "no loader runs on a database that failed to open";
    clearLog();
    // The empty registry still answers lookups by the ordinary miss rules: a pointer lookup gives
    // null and writes its location line, and the number lookup gives 0. Callers need no separate
    // check for a failed load.
    EXPECT_EQ(db->getObjectData(1), nullptr);
    EXPECT_EQ(db->getInappNoByPid("any"), 0);
    EXPECT_EQ(countAsserts("function:getObjectData"), 1);
}

// A downloaded data file that is refused leaves the packaged copy in charge, with a log naming it.
TEST_F(DataDBTest, BrokenDownloadedDataFileFallsBackToThePackagedCopy) {
    installData("INSERT INTO t_character VALUES (1, 'Ann', 2, '')");
    // The bytes of the sound file are kept so that the truncated case below is a true prefix of a
    // file that loads.
    std::string good = engine::FileUtils::getInstance()->getStringFromFile(_dataPath);
    std::string downloaded = _writable + "files/gm/code_fix/data_db/data_db.sqlite";
    engine::FileUtils::getInstance()->createDirectory(_writable + "files/gm/code_fix/data_db");
    // The two files fail in different ways. The garbage has no SQLite header at all, while the
    // truncated one keeps the first 4096 * 3 = 12288 bytes, so its header is intact and the pages
    // after that are gone.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string(8192, 'g')},
        {"truncated", good.substr(0, 4096 * 3)},
    };
    for (const auto& c : cases) {
        // Guards the truncated case: if the sound file were 12288 bytes or less, substr would
        // return all of it and the case would install an undamaged download.
        ASSERT_GT(good.size(), c.second.size());
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(c.second, downloaded));
        DataDB::destroyInstance();
        clearLog();
        DataDB* db = DataDB::getInstance();
        // The refusal names the full path of the download and is written once. Together with the
        // absence of the general load failure below, it tells a fallback that worked from a
        // registry left empty.
        EXPECT_EQ(countAsserts("data file " + downloaded + " refused"), 1) << c.first;
        EXPECT_EQ(countAsserts("the data file could not be loaded"), 0) << c.first;
        ASSERT_NE(db->getCharacterData(1), nullptr) << c.first;
        EXPECT_EQ(db->getCharacterData(1)->getName(), "Ann");
    }
}

// Every way a downloaded data file fails a read: the check of its pages, a loader, a lazy table's
// loader at its first lookup or a screen's query past its bound of work; a column or a table it
// lacks that the packaged file has; values past their bound (rows that give a long default again,
// letters or digits read as a number). Each time it gives way as a whole, said with its reason:
// moved aside, the packaged file read (every table again, at the load; the table or query from it
// afterwards), and the next launch reads the packaged file at once. A statement the packaged file
// does not take either is no fault of the download, which stays.
TEST_F(DataDBTest, ADownloadAReadCannotFinishGivesWayAsAWholeToThePackagedCopy) {
    // These rows mark the packaged file: Ann, story 4 and goods 3. The download gets Dan and goods
    // 5 in the loop below, so the name of character 1 or the number of a goods row tells which
    // file an answer came from.
    installData(
        "INSERT INTO t_character VALUES (1, 'Ann', 2, ''); INSERT INTO t_level_quest_story (no) VALUES (4);"
        "INSERT INTO t_goods VALUES (3, 'g');");
    const std::string downloaded = _writable + "files/gm/code_fix/data_db/data_db.sqlite";
    // The path is asked of DownFileUtils instead of being spelled out, because it has to match the
    // one written in the log messages.
    const std::string packaged =
        DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite");
    // The trailing underscore is needed because "using" is a keyword.
    const std::string using_ = "; using " + packaged;
    // Returns a damage step to be run later, not the result of running it. The statement is
    // captured by value because the parameter is gone by the time the step runs; the path is
    // captured by reference, which holds because it lives as long as the test.
    const auto exec = [&downloaded](const std::string& sql) {
        return [&downloaded, sql] {
            sqlite3* f = nullptr;
            const bool ok = sqlite3_open(downloaded.c_str(), &f) == SQLITE_OK &&
                            sqlite3_exec(f, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            // Closed whether or not the open or the statement worked: sqlite3_open can hand back a
            // handle even when it fails, and closing a null handle does nothing.
            sqlite3_close(f);
            return ok;
        };
    };
    // The pairs give a column and its default text, so a long value is supplied by the table's
    // definition for 20000 rows. The list is copied into the returned step, as the caller's braces
    // are temporary.
    const auto keyOnly = [&downloaded](const char* table,
                                       std::vector<std::pair<std::string, std::string>> d) {
        return [&downloaded, table, d] { return hostile::keyOnlyRows(downloaded, table, 20000, d); };
    };
    // Read past the bound by a loader of the load, by the lazy story table's loader, and by a query
    // whose work grows as the cube of its table (each row against each pair).
    const auto wide = [&](const char* table, bool checked = false) {
        // The checked flag is handed through to the helper, and only the case about the check of
        // the pages sets it; the other two wide cases are expected to get as far as a loader.
        return [&downloaded, table, checked] {
            return hostile::wideEmptyRows(downloaded, table, 150000, checked);
        };
    };
    // Shared by the cases where a read runs past its bound of work, at the load or afterwards. The
    // packaged path at the end makes the count depend on which file was turned to, not only on the
    // complaint.
    const std::string pastAtTheLoad = "passed its bound of work; using " + packaged;
    // One way of failing a read. The loop writes a sound download, applies the damage, starts the
    // registry, runs the use and then looks for the text in said.
    struct Case {
        const char* what;
        std::function<bool()> damage;
        // Reaches the damaged table when the load itself does not, by a lazy lookup or a query. It
        // is empty for the cases found during the load, and it runs again on the next launch, so
        // it must hold for the packaged file too.
        std::function<void(DataDB*)> use;
        // Decides whose character 1 is expected. True means the damage shows while getInstance
        // runs and every table comes from the packaged file, so Ann; false means the download's
        // characters were already in memory, so Dan.
        bool atTheLoad;
        std::string said;  // empty: the download stays
    } cases[] = {
        {"the check of its pages", wide("t_note", true), [](DataDB*) {}, true,
         "refused (its check passed its bound of work of "},
        {"a loader of the load", wide("t_level"), [](DataDB*) {}, true, pastAtTheLoad},
        {"the lazy table's loader", wide("t_level_quest_story"),
         [](DataDB* db) { EXPECT_NE(db->getQuestStoryData(4), nullptr) << "the packaged row"; }, false,
         pastAtTheLoad},
        {"a screen's query past its bound of work",
         exec("DELETE FROM t_goods; WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i "
              "< 1000) INSERT INTO t_goods SELECT i, 'g' FROM r"),
         [](DataDB* db) {
             // The condition needs all three tables, so it can only be tested on complete
             // combinations: 1000 * 1000 * 1000, a thousand million in the download. The packaged
             // file has the single row 3, one combination, and 3 + 3 + 3 = 9 is not below 0, so
             // the answer is an empty list.
             EXPECT_EQ(db->getDataNoList("SELECT a.no FROM t_goods AS a, t_goods AS b, t_goods AS c WHERE "
                                         "a.no + b.no + c.no < 0"),
                       std::vector<int>{})
                 << "no row of the packaged table passes";
         },
         false, pastAtTheLoad},
        {"a loader's column missing",
         exec("DROP TABLE t_character; CREATE TABLE t_character (name, type, image_resource);"),
         [](DataDB*) {}, true,
         "damaged: SELECT * FROM t_character ORDER BY no does not prepare: no such column: no" + using_},
        {"a loader's values past their bound",
         keyOnly("t_help",
                 {{"name", hostile::longTextDefault(1000)}, {"description", hostile::longTextDefault(1000)}}),
         [](DataDB*) {}, true, "damaged: SELECT * FROM t_help ORDER BY no took values past their bound of "},
        {"a loader's digits past their bound", keyOnly("t_food", {{"type", hostile::longDigitDefault(1000)}}),
         [](DataDB*) {}, true, "damaged: SELECT * FROM t_food ORDER BY no took values past their bound of "},
        {"the lazy table missing", exec("DROP TABLE t_level_quest_story;"),
         [](DataDB* db) { EXPECT_NE(db->getQuestStoryData(4), nullptr) << "the packaged row"; }, false,
         "does not prepare: no such table: t_level_quest_story" + using_},
        {"a screen's query's column missing", exec("DROP TABLE t_goods; CREATE TABLE t_goods (no);"),
         [](DataDB* db) {
             // The download's table was rebuilt with only the column no, so the query cannot be
             // prepared there. Asked again of the packaged file it finds goods 3, whose name 'g'
             // is not empty.
             EXPECT_EQ(db->getDataNoList("SELECT no FROM t_goods WHERE name <> ''"), std::vector<int>{3})
                 << "the packaged row";
         },
         false,
         "damaged: SELECT no FROM t_goods WHERE name <> '' does not prepare: no such column: name" + using_},
        {"a query the packaged file does not take either", exec("SELECT 1;"),
         [](DataDB* db) { EXPECT_TRUE(db->getDataNoList("SELECT no FROM t_none").empty()); }, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the registry of the previous case before the download is written again, so that the
        // getInstance below makes a new load.
        DataDB::destroyInstance();
        {
            // The inner block ends the life of f before the damage step opens the same path with a
            // connection of its own.
            dbtest::DataFile f(downloaded);
            f.exec("INSERT INTO t_character VALUES (1, 'Dan', 2, ''); INSERT INTO t_goods VALUES (5, 'd');");
        }
        // A damage step that failed would leave a sound download, and the checks below would then
        // fail for a reason that has nothing to do with the registry.
        ASSERT_TRUE(c.damage());
        // Measured after the damage and before the load, to be compared with the .corrupt file:
        // equal sizes show that the damaged download was moved whole, not rewritten or cut.
        const uint64_t size = std::filesystem::file_size(downloaded);
        clearLog();
        DataDB* db = DataDB::getInstance();
        c.use(db);
        EXPECT_EQ(countAsserts("the data file could not be loaded"), 0);
        ASSERT_NE(db->getCharacterData(1), nullptr);
        // With an error code the file calls do not throw. If the .corrupt file is missing,
        // file_size returns the largest value of its type, the comparison fails and the remaining
        // cases still run.
        std::error_code ec;
        // The query that neither file can answer. Dan is still served and the download is still in
        // its place, so the failure was put down to the query; the next launch is not tried here,
        // as nothing was moved.
        if (c.said.empty()) {
            EXPECT_EQ(countAsserts("damaged"), 0);
            EXPECT_EQ(db->getCharacterData(1)->getName(), "Dan");
            EXPECT_TRUE(std::filesystem::exists(downloaded)) << "the download stays";
            continue;
        }
        // Exactly one, so the reason is given once for the whole switch to the packaged file and
        // not again for later reads.
        EXPECT_EQ(countAsserts(c.said), 1);
        // Read at the load from the download, before the lazy table or the query found it damaged.
        EXPECT_EQ(db->getCharacterData(1)->getName(), c.atTheLoad ? "Ann" : "Dan");
        EXPECT_FALSE(std::filesystem::exists(downloaded)) << "moved aside";
        EXPECT_EQ(std::filesystem::file_size(downloaded + ".corrupt", ec), size);
        // Cleared so that the next case cannot mistake this .corrupt file for its own.
        std::filesystem::remove(downloaded + ".corrupt", ec);

        // Stands for a restart of the program. With the download moved aside, the same use must
        // now succeed without any complaint, and character 1 is Ann even in the cases that still
        // showed Dan above.
        DataDB::destroyInstance();
        clearLog();
        db = DataDB::getInstance();
        c.use(db);
        EXPECT_EQ(countAsserts("damaged"), 0) << "the next launch";
        EXPECT_EQ(countAsserts("passed its bound of work"), 0) << "the next launch";
        ASSERT_NE(db->getCharacterData(1), nullptr);
        EXPECT_EQ(db->getCharacterData(1)->getName(), "Ann");
    }
}

// A data file whose reads are long only as the file is (a table many times the sample's, read in an
// order its key does not give) is read whole, past the bound that a small file has.
TEST_F(DataDBTest, ALargeDataFileIsReadWhole) {
    // One and a half million rows but only seven keys, since i % 7 gives 0 to 6. The table is long
    // to read and sort while the registry ends up small.
    installData(
        "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 1500000) INSERT INTO "
        "t_goods "
        "SELECT i % 7, 'g' FROM r");
    clearLog();
    DataDB* db = DataDB::getInstance();
    EXPECT_EQ(countAsserts("bound of work"), 0);
    EXPECT_EQ(countAsserts("refused"), 0);
    // A later row replaces an earlier one with the same key, so 1500000 rows leave 7 records. The
    // count is of records held, not of rows read.
    EXPECT_EQ(db->getRowCount(DataDB::Table::GoodsData), 7u);
}

// A stop signal taken during the load ends it: the file is not taken for damage, the packaged copy
// is not read instead, and the registry is left empty for the run that is ending.
TEST_F(DataDBTest, AStopDuringTheLoadIsNotDamage) {
    installData(
        "INSERT INTO t_character VALUES (1, 'Ann', 2, '');"
        "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 20000) INSERT INTO t_goods "
        "SELECT i, 'g' FROM r");
    const std::string downloaded = _writable + "files/gm/code_fix/data_db/data_db.sqlite";
    engine::FileUtils::getInstance()->createDirectory(_writable + "files/gm/code_fix/data_db");
    // The download is an exact copy of the sound packaged file, so nothing but the stop can be the
    // reason for its refusal.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        engine::FileUtils::getInstance()->getStringFromFile(_dataPath), downloaded));
    // The signal is taken before the registry exists, so the stop is already pending when the load
    // begins and the test does not depend on timing. Action::Begin confirms that this call is the
    // one that started the stop.
    ASSERT_EQ(host::stopsignals::take(SIGINT, 0), host::stopsignals::Action::Begin);
    clearLog();
    DataDB* db = DataDB::getInstance();
    // Reset straight after the load and before the checks, because the stop state is not part of
    // the fixture and would otherwise still be pending for whatever runs next in the process.
    host::stopsignals::reset();
    EXPECT_EQ(countAsserts("data file " + downloaded + " refused: stopped by SIGINT"), 1);
    // The messages of a fallback end in "using" and the packaged path, so the word alone is enough
    // to show that no other file was turned to.
    EXPECT_EQ(countAsserts("using"), 0) << "no fallback";
    EXPECT_EQ(db->getCharacterData(1), nullptr);
    EXPECT_TRUE(std::filesystem::exists(downloaded)) << "left where it is";
    EXPECT_FALSE(std::filesystem::exists(downloaded + ".corrupt"));
}

// A sound database that is not a data file: every table renamed, or none at all. A file holding
// only some of the tables gives way too, at the first loader whose table it lacks.
TEST_F(DataDBTest, DownloadedFileWithoutTheDataTablesFallsBackToThePackagedCopy) {
    installData("INSERT INTO t_character VALUES (1, 'Ann', 2, '')");
    std::string downloaded = _writable + "files/gm/code_fix/data_db/data_db.sqlite";
    // Built from the schema's own list, so a table added there is renamed too. Each entry adds a
    // statement such as "ALTER TABLE t_character RENAME TO old_t_character;", and one table left
    // out would turn the first case into a file with some of its tables.
    std::string renameAll;
    for (auto& table : dbtest::schemaTables())
        renameAll += "ALTER TABLE " + table.first + " RENAME TO old_" + table.first + ";";
    struct Case {
        const char* what;
        std::string sql;
        // Whether the file starts with the full set of data tables. The last case needs it false,
        // since it creates t_character itself and that would fail if the table were already there.
        bool schema;
        const char* ann;  // the name of character 1 once loaded
    } cases[] = {
        {"every table renamed", "INSERT INTO t_character VALUES (1, 'Dan', 2, '');" + renameAll, true, "Ann"},
        {"no data table", "CREATE TABLE other (x); INSERT INTO other VALUES (1)", false, "Ann"},
        {"only the character table",
         "CREATE TABLE t_character (no, name, type, image_resource);"
         "INSERT INTO t_character VALUES (1, 'Dan', 2, '')",
         false, "Ann"},
    };
    for (const Case& c : cases) {
        {
            dbtest::DataFile f(downloaded, c.schema);
            f.exec(c.sql);
        }
        DataDB::destroyInstance();
        clearLog();
        DataDB* db = DataDB::getInstance();
        const std::string packaged =
            DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite");
        const bool noTable = !c.schema && std::string(c.what) == "no data table";
        // Separates the two outcomes. A file with none of the data tables is refused as a whole
        // before a loader runs; one with some of them is accepted and then found damaged at
        // t_area. The first two cases are refused, the third is not, and each file must give one
        // message and not the other.
        const bool refused = c.schema || noTable;
        EXPECT_EQ(countAsserts("data file " + downloaded +
                               " refused (none of the data tables found); using " + packaged),
                  refused ? 1 : 0)
            << c.what;
        EXPECT_EQ(countAsserts("data file " + downloaded +
                               " damaged: SELECT * FROM t_area ORDER BY no does not prepare: no such table: "
                               "t_area; using " +
                               packaged),
                  refused ? 0 : 1)
            << c.what;
        // Only the file found damaged is moved aside; the two refused ones leave no .corrupt file.
        EXPECT_EQ(std::filesystem::exists(downloaded + ".corrupt"), !refused) << c.what << ": moved aside";
        std::error_code ec;
        std::filesystem::remove(downloaded + ".corrupt", ec);
        EXPECT_EQ(countAsserts("the data file could not be loaded"), 0) << c.what;
        ASSERT_NE(db->getCharacterData(1), nullptr) << c.what;
        EXPECT_EQ(db->getCharacterData(1)->getName(), c.ann) << c.what;
    }
}

// A writable folder that cannot be created (its parent is a regular file, which holds for root
// too): the packaged data file is read where it is, with one line saying so.
TEST_F(DataDBTest, UnwritableFolderStillLoadsThePackagedDataFile) {
    installData("INSERT INTO t_character VALUES (1, 'Ann', 2, '')");
    auto* files = engine::FileUtils::getInstance();
    const std::string kept = files->getWritablePath();
    // A regular file takes the place of the parent folder, so creating anything below it fails
    // whatever the user's permissions are. Taking away write permission would not stop root.
    ASSERT_TRUE(files->writeStringToFile("a file, not a folder", _writable + "blocker"));
    // The path must change before both init calls, which are repeated so that the two helpers work
    // with the new folder, and all of it must come before getInstance starts the load.
    files->setWritablePath(_writable + "blocker/writable/");
    FileManager::getInstance()->init();
    DownFileUtils::getInstance()->init();
    // Puts the old folder back from a destructor because a failed ASSERT returns from the test at
    // once and would skip plain statements at its end. The registry is destroyed first, while the
    // settings it was loaded under are still in force.
    struct Restore {
        std::string path;
        ~Restore() {
            DataDB::destroyInstance();
            engine::FileUtils::getInstance()->setWritablePath(path);
            FileManager::getInstance()->init();
            DownFileUtils::getInstance()->init();
        }
    } restore{kept};
    clearLog();
    DataDB* db = DataDB::getInstance();
    int inPlace = 0;
    // The notice is an ordinary log line and not an assertion, so countAsserts is not used and the
    // journal's lines are searched directly. Each line that contains the text adds 1.
    for (auto& line : engine::Journal::instance().lines("log"))
        inPlace += line.find(_dataPath + " is read in place") != std::string::npos;
    EXPECT_EQ(inPlace, 1);
    EXPECT_EQ(countAsserts("the data file could not be loaded"), 0);
    ASSERT_NE(db->getCharacterData(1), nullptr);
    EXPECT_EQ(db->getCharacterData(1)->getName(), "Ann");
}

TEST_F(DataDBTest, MissingDataFileIsReportedLikeABrokenOne) {
    // No file installed at all.
    clearLog();
    // The registry comes back non-null here as well, and the lookup below runs on it and gives
    // null.
    DataDB* db = DataDB::getInstance();
    EXPECT_EQ(countAsserts("Assert failed: DataDB: the data file could not be loaded"), 1);
    EXPECT_EQ(db->getPopupData(1), nullptr);
}

// The table of a loader's SELECT (the word after FROM).
std::string tableOf(const DataDB::Loader& loader) {
    std::string sql = loader.sql;
    // The text " FROM " is six characters long. In "SELECT * FROM t_area ORDER BY no" it is found
    // at 8, so the name starts at 14; the next space is at 20, which gives 20 - 14 = 6 characters,
    // "t_area". A loader's SELECT must therefore write FROM in capitals with one space on either
    // side.
    size_t from = sql.find(" FROM ") + 6;
    return sql.substr(from, sql.find(' ', from) - from);
}

// kAll and kLazy are compared as whole values before the field is read as a bit mask, where
// edition 2 is the bit 1 << 2 = 4. A lazy loader counts for every edition because it is started by
// a lookup and not by the edition's load.
bool runsIn(const DataDB::Loader& loader, int locale) {
    return loader.editions == DataDB::kAll || loader.editions == DataDB::kLazy ||
           (loader.editions & (1u << locale)) != 0;
}

// Every table of the list dropped in turn, in an edition that reads it: each of its loaders writes
// one assertion line naming its SELECT and one with its name, and the other tables still load.
TEST_F(DataDBTest, EachTableThatFailsToLoadIsNamedInItsLogLine) {
    // A set, so that a table read by several loaders is dropped and tested once; the loop further
    // down then checks each of those loaders.
    std::set<std::string> tables;
    for (const DataDB::Loader& loader : DataDB::loaders()) tables.insert(tableOf(loader));
    // Keeps the test from passing on an empty or much shortened list, where the loop below would
    // have little or nothing to check.
    ASSERT_GT(tables.size(), 60u);
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        // 0 means no edition found yet. Edition 2 is tried first and the first match stays, so a
        // table read everywhere is tested in edition 2, while one read only by edition 4 ends with
        // 4.
        int locale = 0;
        for (int e : {2, 1, 3, 4})
            for (const DataDB::Loader& loader : DataDB::loaders())
                if (!locale && tableOf(loader) == table && runsIn(loader, e)) locale = e;
        ASSERT_NE(locale, 0);
        std::string sql = "DROP TABLE " + table + ";";
        // A row in each of two other tables proves that the load went on. The row is left out when
        // its own table is the one dropped, since the insert would then fail.
        if (table != "t_goods") sql += "INSERT INTO t_goods VALUES (1, 'g');";
        if (table != "t_character") sql += "INSERT INTO t_character VALUES (1, 'Ann', 2, '');";
        installData(sql);
        clearLog();
        // Built directly and not through getInstance, which loads only the edition of this build;
        // here the edition changes from table to table. Each such object is ended with release().
        DataDB* db = new DataDB();
        ASSERT_TRUE(db->initForLocale(locale));
        // These three lookups are made for their side effect: they start the lazy loaders, which
        // would otherwise not run and would leave no line when their table is the missing one.
        db->getQuestStoryData(1);
        db->getJpEventStoryData(1, 1);
        db->getJpEventGroupStoryData(1, 1);
        for (const DataDB::Loader& loader : DataDB::loaders()) {
            if (tableOf(loader) != table || !runsIn(loader, locale)) continue;
            EXPECT_EQ(countAsserts(std::string(loader.sql) + ": no such table: " + table), 1) << loader.name;
            // The " line:" after the name closes it, so a loader whose name merely begins with
            // this one is not counted in its place.
            EXPECT_EQ(countAsserts(std::string("src/db/DataDB.cpp function:") + loader.name + " line:"), 1);
        }
        if (table != "t_goods") {
            EXPECT_NE(db->getGoodsData(1), nullptr);
        }
        if (table != "t_character") {
            EXPECT_NE(db->getCharacterData(1), nullptr);
        }
        db->release();
    }
}

TEST_F(DataDBTest, LaterRowWithTheSameKeyReplacesTheEarlierOne) {
    // Both inserts of a pair succeed, so the tables themselves allow the same key twice and it is
    // the loader that settles which row counts. The rows differ only in the second column, which
    // shows the one that was kept.
    installData(
        "INSERT INTO t_goods VALUES (5, 'first'); INSERT INTO t_goods VALUES (5, 'second');"
        "INSERT INTO t_popularity VALUES (10, 1), (10, 2)");
    DataDB* db = DataDB::getInstance();
    ASSERT_NE(db->getGoodsData(5), nullptr);
    EXPECT_EQ(db->getGoodsData(5)->getName(), "second");
    EXPECT_EQ(db->getPopularData(10)->getCustomerInterval(), 2);
}

TEST_F(DataDBTest, TableMissingFromTheFileLogsItsLoaderAndOthersStillLoad) {
    // Unlike a download that lacks a table, the packaged file has nothing to fall back to, so the
    // loader reports the missing table and the load carries on with the rest.
    installData("DROP TABLE t_area; INSERT INTO t_goods VALUES (1, 'g')");
    clearLog();
    DataDB* db = DataDB::getInstance();
    EXPECT_EQ(countAsserts("src/db/DataDB.cpp function:loadAreaData line:"), 1);
    EXPECT_EQ(countAsserts("Assert failed: SELECT * FROM t_area ORDER BY no: no such table: t_area"), 1)
        << "the message names the table";
    EXPECT_NE(db->getGoodsData(1), nullptr);
}

// Every lookup, asked for a key no row holds: null, with one location line naming the lookup,
// or nothing at all for the silent ones.
struct Miss {
    // The method's exact name as it appears in the log, so renaming a lookup means changing this
    // text as well.
    const char* lookup;
    bool silent;
    // Wraps the call because the lookups differ in their arguments and in the type they return;
    // only whether the result was null is passed on.
    std::function<bool(DataDB&)> isNull;
};

std::vector<Miss> misses() {
    // The lambdas use k without capturing it, which the language allows because it is a const int
    // with a constant initializer.
    const int k = 424242;
    return {
        {"getAreaData", false, [](DataDB& d) { return !d.getAreaData(k); }},
        {"getAwardStepData", true, [](DataDB& d) { return !d.getAwardStepData(k); }},
        {"getBackgroundData", false, [](DataDB& d) { return !d.getBackgroundData(k); }},
        {"getCharacterData", false, [](DataDB& d) { return !d.getCharacterData(k); }},
        {"getCharacterReactionData", false, [](DataDB& d) { return !d.getCharacterReactionData(k); }},
        {"getCharacterReactionDataRandByCharacter", true,
         [](DataDB& d) { return !d.getCharacterReactionDataRandByCharacter(k, 1); }},
        {"getCollectionData", false, [](DataDB& d) { return !d.getCollectionData(k); }},
        {"getCoolTimeAdCookItemRewardData", false,
         [](DataDB& d) { return !d.getCoolTimeAdCookItemRewardData(k); }},
        {"getCostumeData", false, [](DataDB& d) { return !d.getCostumeData(k); }},
        {"getExpandData", false, [](DataDB& d) { return !d.getExpandData(k); }},
        {"getExpandDataByLevel", false, [](DataDB& d) { return !d.getExpandDataByLevel(k, 1); }},
        {"getFoodData", false, [](DataDB& d) { return !d.getFoodData(k); }},
        {"getInappData", false, [](DataDB& d) { return !d.getInappData(k); }},
        {"getGameTipData", false, [](DataDB& d) { return !d.getGameTipData(k); }},
        {"getGameTipDataRand", true, [](DataDB& d) { return !d.getGameTipDataRand(); }},
        {"getGiftboxData", false, [](DataDB& d) { return !d.getGiftboxData(k); }},
        {"getGoodsData", false, [](DataDB& d) { return !d.getGoodsData(k); }},
        {"getHelpData", false, [](DataDB& d) { return !d.getHelpData(k); }},
        {"getIngredientData", false, [](DataDB& d) { return !d.getIngredientData(k); }},
        {"getInvenCategory2Data", false, [](DataDB& d) { return !d.getInvenCategory2Data(k); }},
        {"getItemData", false, [](DataDB& d) { return !d.getItemData(k); }},
        {"getJpCookFastMultiData", false, [](DataDB& d) { return !d.getJpCookFastMultiData(k); }},
        {"getJpEventDinnerFoodsData", false, [](DataDB& d) { return !d.getJpEventDinnerFoodsData(k, 1); }},
        {"getJpEventDinnerGuestData", false, [](DataDB& d) { return !d.getJpEventDinnerGuestData(k, 1, 1); }},
        {"getJpEventDinnerRewardData", false, [](DataDB& d) { return !d.getJpEventDinnerRewardData(k, 1); }},
        {"getJpEventEndDinnerData", false, [](DataDB& d) { return !d.getJpEventEndDinnerData(k); }},
        {"getJpEventEndNoPlayData", false, [](DataDB& d) { return !d.getJpEventEndNoPlayData(k); }},
        {"getJpEventGroupModeData", false, [](DataDB& d) { return !d.getJpEventGroupModeData(k, 1); }},
        {"getJpEventGroupModeSelectedData", false,
         [](DataDB& d) { return !d.getJpEventGroupModeSelectedData(k); }},
        {"getJpEventGroupRewardData", false, [](DataDB& d) { return !d.getJpEventGroupRewardData(k, 1, 1); }},
        {"getJpEventGroupStoryData", false, [](DataDB& d) { return !d.getJpEventGroupStoryData(k, 1); }},
        {"getJpEventInfoData", false, [](DataDB& d) { return !d.getJpEventInfoData(k); }},
        {"getJpEventQuestMainData", false, [](DataDB& d) { return !d.getJpEventQuestMainData(k); }},
        {"getJpEventQuestSubData", false, [](DataDB& d) { return !d.getJpEventQuestSubData(k); }},
        {"getJpEventQuestRewardData", false, [](DataDB& d) { return !d.getJpEventQuestRewardData(k, 1); }},
        {"getJpEventStoryData", false, [](DataDB& d) { return !d.getJpEventStoryData(k, 1); }},
        {"getJpEventThemaRewardData", false, [](DataDB& d) { return !d.getJpEventThemaRewardData(k, 1); }},
        {"getJpEventFranchiseNoFranData", false,
         [](DataDB& d) { return !d.getJpEventFranchiseNoFranData(k); }},
        {"getJpEventFranchiseRewardData", false,
         [](DataDB& d) { return !d.getJpEventFranchiseRewardData(k, 1); }},
        {"getJpGachaData", false, [](DataDB& d) { return !d.getJpGachaData(k); }},
        {"getJpStepGachaStepData", false, [](DataDB& d) { return !d.getJpStepGachaStepData(k); }},
        {"getLevelData", false, [](DataDB& d) { return !d.getLevelData(k); }},
        {"getLanguageData", false, [](DataDB& d) { return !d.getLanguageData(k); }},
        {"getLanguageDataByCode", true, [](DataDB& d) { return !d.getLanguageDataByCode("xx"); }},
        {"getObjectData", false, [](DataDB& d) { return !d.getObjectData(k); }},
        {"getObjectEnchantData", true, [](DataDB& d) { return !d.getObjectEnchantData(k); }},
        {"getObjectEnchantGroupData", false, [](DataDB& d) { return !d.getObjectEnchantGroupData(k); }},
        {"getObjectPropertyData", false, [](DataDB& d) { return !d.getObjectPropertyData(k); }},
        {"getObjectInstallRequireData", false, [](DataDB& d) { return !d.getObjectInstallRequireData(k); }},
        {"getObjectAdRewardData", false, [](DataDB& d) { return !d.getObjectAdRewardData(k); }},
        {"getObjectTouchRewardData", false, [](DataDB& d) { return !d.getObjectTouchRewardData(k); }},
        {"getObjectIngredientData", false, [](DataDB& d) { return !d.getObjectIngredientData(k); }},
        {"getObjectCookData", false, [](DataDB& d) { return !d.getObjectCookData(k); }},
        {"getPackageData", false, [](DataDB& d) { return !d.getPackageData(k); }},
        {"getParticleDBData", false, [](DataDB& d) { return !d.getParticleDBData(k); }},
        {"getPopularData", false, [](DataDB& d) { return !d.getPopularData(k); }},
        {"getPopupData", true, [](DataDB& d) { return !d.getPopupData(k); }},
        {"getProductData", false, [](DataDB& d) { return !d.getProductData(k); }},
        {"getQuestStoryData", false, [](DataDB& d) { return !d.getQuestStoryData(k); }},
        {"getShopCategory2Data", false, [](DataDB& d) { return !d.getShopCategory2Data(k); }},
        {"getShopLevelUpKeepTimeData", true, [](DataDB& d) { return !d.getShopLevelUpKeepTimeData(k); }},
        {"getShopPackageAndLevelUpKeepTimeData", true,
         [](DataDB& d) { return !d.getShopPackageAndLevelUpKeepTimeData(k); }},
        {"getSoundData", false, [](DataDB& d) { return !d.getSoundData(k); }},
        {"getStaffUpgradeData", false, [](DataDB& d) { return !d.getStaffUpgradeData(k); }},
        {"getTextStyleData", false, [](DataDB& d) { return !d.getTextStyleData(k); }},
        {"getUserCharacterPictureData", false, [](DataDB& d) { return !d.getUserCharacterPictureData(k); }},
        {"getUserCharacterPictureDataRand", true,
         [](DataDB& d) { return !d.getUserCharacterPictureDataRand(); }},
        {"getLevelMissionData", false, [](DataDB& d) { return !d.getLevelMissionData(k); }},
        {"getLevelSubMissionData", false, [](DataDB& d) { return !d.getLevelSubMissionData(k); }},
        {"getLevelMissionTutorialData", true, [](DataDB& d) { return !d.getLevelMissionTutorialData(k); }},
        {"getDailyMissionData", false, [](DataDB& d) { return !d.getDailyMissionData(k); }},
        {"getDailySubMissionData", false, [](DataDB& d) { return !d.getDailySubMissionData(k); }},
    };
}

TEST_F(DataDBTest, EveryLookupOfAMissingKeyReturnsNullAndLogsAsItsTableSays) {
    // No rows are inserted, which matters most for the random lookups: they take no key, so they
    // can only miss when their table is empty.
    installData("");
    // Run in each edition because a lookup whose table the edition does not load has to behave
    // just like one whose table has no such row.
    for (int locale : {1, 2, 3, 4}) {
        DataDB* db = new DataDB();
        ASSERT_TRUE(db->initForLocale(locale));
        for (const Miss& m : misses()) {
            // Cleared before each lookup, so that the lines read below belong to this one alone.
            clearLog();
            EXPECT_TRUE(m.isNull(*db)) << m.lookup << " in edition " << locale;
            std::vector<std::string> lines = assertLines();
            if (m.silent) {
                EXPECT_TRUE(lines.empty()) << m.lookup << " must miss silently";
            } else {
                ASSERT_EQ(lines.size(), 1u) << m.lookup << " writes exactly the location line";
                // rfind with position 0 can match only at the start of the line, so this is a test
                // for a prefix. The " line:" at the end keeps getExpandData from being satisfied
                // by a line of getExpandDataByLevel.
                EXPECT_EQ(lines[0].rfind(std::string("src/db/DataDB.cpp function:") + m.lookup + " line:", 0),
                          0u)
                    << lines[0];
            }
        }
        db->release();
    }
}

// Which editions load which tables.
struct EditionRow {
    const char* what;
    // The editions in which the probe must find its row; in the others that are tried it must find
    // nothing.
    std::vector<int> editions;
    std::function<bool(DataDB&)> loaded;
};

TEST_F(DataDBTest, EachEditionLoadsItsOwnTables) {
    // Every probed table gets a row whatever the edition, so an empty answer can only mean that
    // the edition did not load the table.
    installData(
        "INSERT INTO t_area VALUES (1, 'store', 2, 10, 10, 1, 1, NULL, 0, 0);"
        "INSERT INTO t_language VALUES (1, 'Korean', 'ko', 1);"
        "INSERT INTO t_object_enchant VALUES (7, 'e', 1, 2,0,1, 4,0,1, 2,0,5, 50, 's', 'b', 'a', '', 3);"
        "INSERT INTO t_object_enchant_group VALUES (3, 'a', 'b', 'c', 'd', 'e');"
        "INSERT INTO t_level_quest_tutorial VALUES (1, 1,0,0,0, 5, 0,0,0,0,0,0,0);"
        "INSERT INTO t_object_ad_reward VALUES (1, 60, 2, 0, 100);"
        "INSERT INTO t_cooltimead_cookitem_reward VALUES (1, 60, 10, 3, 2);"
        "INSERT INTO t_jpstepgacha_step VALUES (1, 's', 1, 1, '', '', '', '', '', '', 1,4,0,300, 0,0,0,0, "
        "0,0);"
        "INSERT INTO t_jpevent_group_mode VALUES (9, 1, 'mode', '');"
        "INSERT INTO t_jpevent_group_mode_selected VALUES (9, '', 'chosen');"
        "INSERT INTO t_jpevent_group_reward VALUES (9, 1, 100, 2, 0, 50);"
        "INSERT INTO t_jpevent_group_info VALUES (900, 'group', 5, 0, '', '', '', '', '', '', '', 1);"
        "INSERT INTO t_jpevent_group_end_noplay VALUES (900, '', 'missed');"
        "INSERT INTO t_adjust_sdk_event VALUES ('login', 'tok1');"
        "INSERT INTO t_rakuten_sdk_action VALUES ('buy', 'rak1');");
    const std::vector<EditionRow> rows = {
        {"t_area", {1, 2, 3, 4, 7}, [](DataDB& d) { return d.getAreaData(1) != nullptr; }},
        {"t_language", {1, 3, 4}, [](DataDB& d) { return d.getLanguageDataByCode("ko") != nullptr; }},
        {"t_object_enchant", {1, 2, 4}, [](DataDB& d) { return d.isObjectEnchantExist(); }},
        {"t_object_enchant_group",
         {1, 2, 4},
         [](DataDB& d) { return d.getObjectEnchantGroupData(3) != nullptr; }},
        {"t_level_quest_tutorial",
         {3},
         [](DataDB& d) { return d.getLevelMissionTutorialData(1) != nullptr; }},
        {"t_object_ad_reward", {4}, [](DataDB& d) { return d.getObjectAdRewardData(1) != nullptr; }},
        {"t_cooltimead_cookitem_reward",
         {4},
         [](DataDB& d) { return d.getCoolTimeAdCookItemRewardData(1) != nullptr; }},
        {"t_jpstepgacha_step", {2}, [](DataDB& d) { return d.getJpStepGachaStepData(1) != nullptr; }},
        {"t_jpevent_group_mode", {2}, [](DataDB& d) { return d.getJpEventGroupModeData(9, 1) != nullptr; }},
        {"t_jpevent_group_mode_selected",
         {2},
         [](DataDB& d) { return d.getJpEventGroupModeSelectedData(9) != nullptr; }},
        {"t_jpevent_group_reward",
         {2},
         [](DataDB& d) { return d.getJpEventGroupRewardData(9, 1, 100) != nullptr; }},
        {"t_jpevent_group_info", {2}, [](DataDB& d) { return d.getJpEventInfoData(900) != nullptr; }},
        {"t_jpevent_group_end_noplay",
         {2},
         [](DataDB& d) { return d.getJpEventEndNoPlayData(900) != nullptr; }},
        {"t_adjust_sdk_event",
         {1, 2, 4},
         [](DataDB& d) { return d.getAdjustSdkEventToken("login") == "tok1"; }},
        {"t_rakuten_sdk_action", {2}, [](DataDB& d) { return d.getRakutenSdkActionToken("buy") == "rak1"; }},
    };
    // Edition 7 appears only in the row of t_area, so it shows what an edition gets when no table
    // lists it: the common tables and nothing more.
    for (int locale : {1, 2, 3, 4, 7}) {
        DataDB* db = new DataDB();
        ASSERT_TRUE(db->initForLocale(locale));
        for (const EditionRow& row : rows) {
            bool expected = std::find(row.editions.begin(), row.editions.end(), locale) != row.editions.end();
            // Compared for equality, so a table loaded in an edition that should not have it fails
            // just as a missing one does. For t_language, editions 1, 3 and 4 must find "ko", and
            // 2 and 7 must not.
            EXPECT_EQ(row.loaded(*db), expected) << row.what << " in edition " << locale;
        }
        if (locale == 3) {
            EXPECT_TRUE(db->getAdjustSdkEventKeyList().empty());
        }
        db->release();
    }
}

TEST_F(DataDBTest, SingletonLoadsTheEditionOfTheGameManager) {
    // Both rows are in the file, so the edition alone decides what is found: t_language is loaded
    // in edition 1, and t_rakuten_sdk_action only in edition 2, which leaves its token empty here.
    installData(
        "INSERT INTO t_language VALUES (1, 'Korean', 'ko', 1); INSERT INTO t_rakuten_sdk_action "
        "VALUES ('buy', 'rak1')");
    DataDB* db = DataDB::getInstance();
    EXPECT_NE(db->getLanguageData(1), nullptr) << "this build is edition 1";
    EXPECT_EQ(db->getRakutenSdkActionToken("buy"), "");
}

TEST_F(DataDBTest, StoryTablesLoadOnTheirFirstLookup) {
    // Two story tables are dropped so that running their loaders leaves a line in the log, which
    // makes the moment of the read visible. The third is kept with two rows to show a lazy load
    // that succeeds.
    installData(
        "DROP TABLE t_level_quest_story; DROP TABLE t_jpevent_story;"
        "INSERT INTO t_jpevent_group_story VALUES (1, 1, '', 0, 'idle', 0, '', 0, 'null', 'hi', 0),"
        " (2, 3, '', 0, 'idle', 0, '', 0, 'null', 'bye', 0)");
    clearLog();
    DataDB* db = DataDB::getInstance();
    EXPECT_EQ(countAsserts("function:loadQuestStoryData"), 0) << "not read at start";
    EXPECT_EQ(db->getQuestStoryData(1), nullptr);
    EXPECT_EQ(countAsserts("function:loadQuestStoryData"), 1) << "read by the first lookup";
    EXPECT_EQ(db->getJpEventStoryData(1, 1), nullptr);
    EXPECT_EQ(countAsserts("function:loadJpEventStoryData"), 1);

    clearLog();
    ASSERT_NE(db->getJpEventGroupStoryData(1, 1), nullptr);
    ASSERT_NE(db->getJpEventGroupStoryData(2, 3), nullptr);
    EXPECT_EQ(db->getJpEventGroupStoryData(2, 3)->getDesc(), "bye");
    // Covers the lazy load and the three lookups since the log was cleared: reading a table that
    // is there and finding its rows writes no assertion line.
    EXPECT_TRUE(assertLines().empty());
}

}  // namespace
