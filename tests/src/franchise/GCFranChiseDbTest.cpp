// The franchise data file: working copy, the downloaded copy taken only whole, the five loads, the
// getters, the readers of a caller's query and by number, and the rebuild after a download.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/DataFolder.h"
#include "support/FileSizeLimit.h"
#include "support/HostileDatabases.h"

namespace {

using gctest::writeDb;

// Builds GCFranChiseDb from real SQLite files and checks the records it hands out and the lines it
// leaves in the journal. The fixture names the places a file can lie: packaged, downloaded and
// working copy. The singleton reads its lists when it is built, so a test writes its files first,
// lets getInstance() build, and calls destroyInstance() before it expects new files to count. The
// journal is shared by all builds in a test, so tests that count lines per build clear it between
// them. The row numbers tell which file served: 7, 2, 7 is the packaged sample, 40 a download.
const char* const kTables = R"(
CREATE TABLE t_mark_info (order_no INTEGER, type INTEGER, path TEXT);
CREATE TABLE t_quest (no INTEGER, license INTEGER, point INTEGER, bronzeCount INTEGER, silverCount INTEGER,
  goldCount INTEGER, bronzeBonus INTEGER, silverBonus INTEGER, goldBonus INTEGER, extra INTEGER, name TEXT,
  openLevel INTEGER);
CREATE TABLE t_subquest (no INTEGER, foodNo INTEGER, extra1 INTEGER, extra2 INTEGER);
CREATE TABLE t_ingredient (no INTEGER, name TEXT, path TEXT);
CREATE TABLE t_map_info (no INTEGER, name TEXT);
)";

// The rows are picked for their edge cases: tops inserted as 3, 1, 2 to show sorting, number 2
// twice among the type 2 marks, quest 7 and order kind 4 twice, and NULL names in a quest and an
// ingredient.
const std::string kSample = std::string(kTables) + R"(
INSERT INTO t_mark_info VALUES (3, 1, 'm/t3.png'), (1, 1, 'm/t1.png'), (2, 1, 'm/t2.png'),
  (1, 2, 'm/m1.png'), (2, 2, 'm/m2a.png'), (2, 2, 'm/m2b.png'), (1, 3, 'm/b1.png'), (1, 4, 'm/x.png');
INSERT INTO t_quest VALUES (7, 1, 100, 1, 2, 3, 4, 5, 6, 9, 'seven', 1),
  (2, 2, 200, 10, 20, 30, 40, 50, 60, 0, NULL, 3),
  (7, 3, 300, 11, 21, 31, 41, 51, 61, 8, 'seven again', 5);
INSERT INTO t_subquest VALUES (1, 101, 0, 0), (4, 104, 1, 2), (4, 105, 3, 4);
INSERT INTO t_ingredient VALUES (1, 'flour', 'a.png'), (2, NULL, 'b.png');
INSERT INTO t_map_info VALUES (1, 'town'), (2, 'market');
)";

class FranChiseDbTest : public ::testing::Test {
protected:
    // The writable path is asked for after keepFileManagerFolder(), and the search path is derived
    // from it, so the packaged file is looked up under pkg.
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        w = FileManager::getInstance()->getWritablePath();
        pkg = w + "pkg/";
        engine::FileUtils::getInstance()->setSearchPaths({pkg});
        engine::Journal::instance().clear();
    }
    // Dropping the singletons makes the next test's first getInstance() build again from that
    // test's own files.
    void TearDown() override {
        engine::destroyAllSingletons();
        engine::FileUtils::getInstance()->reset();
    }
    std::string packaged() const { return pkg + "download/files/gm/code_fix/fran_db/fran_db.sqlite"; }
    // This path starts from the engine's FileUtils, while the packaged and working copies start
    // from FileManager, so the two roots must not be swapped.
    std::string downloaded() const {
        return engine::FileUtils::getInstance()->getWritablePath() +
               "files/gm/code_fix/fran_db/fran_db.sqlite";
    }
    std::string workingCopy() const { return w + "gc_fran_db.sqlite"; }
    // Counts lines, not occurrences: a line holding the text twice still adds one.
    size_t logCount(const std::string& needle) const {
        size_t n = 0;
        for (const std::string& l : engine::Journal::instance().lines("log"))
            n += l.find(needle) != std::string::npos;
        return n;
    }
    // The space after the name ends the match, so asking for "getFranChiseQuest" would not count a
    // line of "getFranChiseQuestList".
    size_t asserts(const std::string& function) const {
        size_t n = 0;
        for (const std::string& l : engine::Journal::instance().lines("assert"))
            n += l.find("function:" + function + " ") != std::string::npos;
        return n;
    }
    // Calls getInstance(), so after a destroyInstance() this is what triggers the rebuild, and
    // with it the log lines checked next.
    static std::vector<int> questNumbers() {
        std::vector<int> out;
        for (const FranChiseQuest& q : GCFranChiseDb::getInstance()->getFranChiseQuestList())
            out.push_back(q.no);
        return out;
    }
    // The path needs a '/', since what stands before the last one is created as the folder. A
    // failed ASSERT_TRUE here leaves only this helper; the calling test runs on.
    void writeFile(const std::string& path, const std::string& bytes) {
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, path));
    }
    std::string w;
    std::string pkg;
};

TEST_F(FranChiseDbTest, PartsQuestsAndOrderKindsOfThePackagedFile) {
    // Written before the first getInstance(), which does the loading.
    writeDb(packaged(), kSample);
    GCFranChiseDb* db = GCFranChiseDb::getInstance();
    EXPECT_EQ(logCount("----------------START GCFranChiseDb----------------"), 1u);
    EXPECT_EQ(logCount("DB OPEN COMPLETE"), 1u);
    EXPECT_EQ(logCount("----------------END GCFranChiseDb----------------"), 1u);
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());
    // No statement may stay open once the loads are through.
    EXPECT_EQ(db->getStmt(), nullptr);

    // Tops in ascending number; types 0 and 4 give the tops too (type 4's own row is never read).
    for (int type : {1, 0, 4, -1}) {
        // An unknown type such as -1 falls back to the tops instead of giving an empty list.
        const std::vector<FranChiseMarkDBData>& tops = db->getFranChiseMarkList(type);
        ASSERT_EQ(tops.size(), 3u) << type;
        EXPECT_EQ(tops[0].path, "m/t1.png");
        // Number 3 was inserted first, so finding it last shows the list is sorted and not in
        // table order.
        EXPECT_EQ(tops[2].orderNo, 3);
        // The records keep their own type 1 even when the list was asked for as 0, 4 or -1.
        EXPECT_EQ(tops[2].type, 1);
    }
    // Numbers 1, 2 and 2: the duplicate is listed, not merged.
    EXPECT_EQ(db->getFranChiseMarkList(2).size(), 3u);
    ASSERT_EQ(db->getFranChiseMarkList(3).size(), 1u);
    EXPECT_EQ(db->getFranChiseMarkList(3)[0].path, "m/b1.png");

    // Equal numbers: the first in ascending order.
    FranChiseMarkDBData mark(0, 0, "");
    db->getFranChiseMark(mark, 2, 2);
    EXPECT_EQ(mark.orderNo, 2);
    EXPECT_EQ(mark.type, 2);
    // Compared with the list's second entry instead of a literal, so the check holds whichever of
    // m2a.png and m2b.png sorts first.
    EXPECT_EQ(mark.path, db->getFranChiseMarkList(2)[1].path);
    // A missing number leaves the record exactly as passed.
    FranChiseMarkDBData kept(8, 9, "kept.png");
    db->getFranChiseMark(kept, 2, 5);
    EXPECT_EQ(kept.orderNo, 8);
    EXPECT_EQ(kept.type, 9);
    EXPECT_EQ(kept.path, "kept.png");

    // Table order, both duplicates listed; the later one found; a NULL name is empty.
    EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
    FranChiseQuest quest;
    // Quest 7 stands in rows one and three. License 3 and 300 points come from row three, and each
    // field has its own value there, so two swapped columns would show.
    db->getFranChiseQuest(quest, 7);
    EXPECT_EQ(quest.license, 3);
    EXPECT_EQ(quest.point, 300);
    EXPECT_EQ(quest.bronzeCount, 11);
    EXPECT_EQ(quest.silverCount, 21);
    EXPECT_EQ(quest.goldCount, 31);
    EXPECT_EQ(quest.bronzeBonus, 41);
    EXPECT_EQ(quest.silverBonus, 51);
    EXPECT_EQ(quest.goldBonus, 61);
    EXPECT_EQ(quest.extra, 8);
    EXPECT_EQ(quest.name, "seven again");
    EXPECT_EQ(quest.openLevel, 5);
    FranChiseQuest second;
    db->getFranChiseQuest(second, 2);
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.openLevel, 3);
    FranChiseQuest missing;
    db->getFranChiseQuest(missing, 3);
    // The lookup leaves the record untouched, so these are the values of a default-made quest.
    EXPECT_EQ(missing.no, 0);
    EXPECT_EQ(missing.name, "");

    // Order kinds: a later row replaces; a missing number gives the one all-zero record.
    const FranChiseSubQuest& four = db->getFranChiseSubQuest(4);
    // Rows 104 and 105 share number 4; the second one replaced the first as a whole, extras
    // included.
    EXPECT_EQ(four.foodNo, 105);
    EXPECT_EQ(four.extra1, 3);
    EXPECT_EQ(four.extra2, 4);
    EXPECT_EQ(db->getFranChiseSubQuest(1).foodNo, 101);
    const FranChiseSubQuest& none = db->getFranChiseSubQuest(2);
    EXPECT_EQ(none.no, 0);
    EXPECT_EQ(none.foodNo, 0);
    EXPECT_EQ(none.extra1, 0);
    EXPECT_EQ(none.extra2, 0);
    // Addresses are compared, not values: zero, negative and absent numbers all return a reference
    // to the same shared record.
    EXPECT_EQ(&db->getFranChiseSubQuest(0), &none);
    EXPECT_EQ(&db->getFranChiseSubQuest(-7), &none);

    // The records are copies: a kept list outlives the singleton.
    std::vector<FranChiseQuest> copy = db->getFranChiseQuestList();
    GCFranChiseDb::destroyInstance();
    EXPECT_FALSE(GCFranChiseDb::hasInstance());
    EXPECT_EQ(copy[1].point, 200);
    GCFranChiseDb::destroyInstance();  // harmless without one
}

TEST_F(FranChiseDbTest, APartWithAnUnsafePathCountsAsNoRow) {
    // Refused are an empty path, a leading slash, a parent step at the start or in the middle, a
    // backslash, a drive letter and NULL. The string is raw, so the backslash reaches the table as
    // written.
    writeDb(packaged(), std::string(kTables) + R"(
INSERT INTO t_mark_info VALUES (1, 1, ''), (2, 1, '/x.png'), (3, 1, '../x.png'), (4, 1, 'a\b.png'),
  (5, 1, 'C:x.png'), (6, 1, NULL), (7, 1, 'gc/img/franchise/mark/ok.png'), (8, 1, 'gc/../../x.png');)");
    GCFranChiseDb* db = GCFranChiseDb::getInstance();
    const std::vector<FranChiseMarkDBData>& tops = db->getFranChiseMarkList(1);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0].orderNo, 7);
    // Eight rows less the one good row, number 7, gives seven lines, one for each refused row.
    EXPECT_EQ(logCount("has an unsafe path"), 7u);
    for (int no : {1, 2, 3, 4, 5, 6, 8}) {
        FranChiseMarkDBData out(0, 0, "before.png");
        // A refused row behaves like an absent number: the caller's record keeps its old path.
        db->getFranChiseMark(out, 1, no);
        EXPECT_EQ(out.path, "before.png") << no;
    }
}

TEST_F(FranChiseDbTest, TheDownloadedCopyIsPreferredWhenWhole) {
    writeDb(packaged(), kSample);
    EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
    // Written while an instance is alive, which must not notice it.
    writeDb(downloaded(), std::string(kTables) + "INSERT INTO t_quest (no, name) VALUES (40, 'downloaded');");
    // Without a new build the old rows stay.
    EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
    GCFranChiseDb::destroyInstance();
    // The list is 40 alone: the download replaces the packaged rows and is not merged with them.
    EXPECT_EQ(questNumbers(), std::vector<int>{40});
    // Rebuilt without a new file: the same rows, and the working copy made anew from it.
    writeFile(workingCopy(), "stale bytes");
    GCFranChiseDb::destroyInstance();
    EXPECT_EQ(questNumbers(), std::vector<int>{40});
    // The journal was not cleared in this test, so this covers all three builds.
    EXPECT_EQ(logCount("packaged copy used"), 0u);
}

TEST_F(FranChiseDbTest, ADownloadedCopyThatDoesNotReadWholeGivesWayToThePackagedOne) {
    writeDb(packaged(), kSample);
    // 400 names of 100 characters make at least 40,000 bytes, so the file spans many pages and a
    // cut loses rows.
    writeDb(downloaded(), std::string(kTables) + R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)
INSERT INTO t_quest (no, name) SELECT i, printf('%0100d', i) FROM n;)");
    const std::string whole = engine::FileUtils::getInstance()->getStringFromFile(downloaded());
    // Half of more than 8192 bytes is at least 4096, well past SQLite's 100-byte header, so the
    // first case keeps a good header and loses data behind it, unlike the 60-byte case.
    ASSERT_GT(whole.size(), 8192u);
    // The empty case differs from the others: SQLite opens a zero-byte file as a database without
    // tables, so the open itself reports no error.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut inside its header", whole.substr(0, 60)},
        {"empty", ""},
        {"not a database", std::string(4096, 'x')},
    };
    for (const Case& c : cases) {
        writeFile(downloaded(), c.bytes);
        GCFranChiseDb::destroyInstance();
        // Cleared after the old instance is gone and before the rebuild, so the counts of one
        // below belong to this case alone.
        engine::Journal::instance().clear();
        EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7})) << c.what;
        EXPECT_EQ(
            logCount("GCFranChiseDb : downloaded file unreadable, packaged copy used , " + downloaded()), 1u)
            << c.what;
        EXPECT_EQ(logCount("DB OPEN COMPLETE"), 1u) << c.what;
        EXPECT_TRUE(engine::Journal::instance().lines("assert").empty()) << c.what;
        // The downloaded file itself is left for the next download to replace.
        EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(downloaded()), c.bytes) << c.what;
    }
    // Putting the whole bytes back shows that the earlier refusals leave nothing behind that would
    // block a good file at the same path.
    writeFile(downloaded(), whole);
    GCFranChiseDb::destroyInstance();
    EXPECT_EQ(questNumbers().size(), 400u);
}

// A download whose check passes its bound of work is moved aside whole: the packaged copy serves,
// and the next launch reads it at once, the check not run again.
TEST_F(FranChiseDbTest, ADownloadWhoseCheckPassesItsBoundIsMovedAside) {
    writeDb(packaged(), kSample);
    // Row 40 is readable, so the packaged numbers below can only come from the download being
    // refused.
    writeDb(downloaded(), std::string(kTables) + "INSERT INTO t_quest (no) VALUES (40);");
    // The rows go to t_note, a table outside the schema above, so the cost lies in the check of
    // the whole file and not in loading quests.
    ASSERT_TRUE(hostile::wideEmptyRows(downloaded(), "t_note", 150000, true));
    // Taken before the build, because the build moves the file away.
    const uint64_t size = std::filesystem::file_size(downloaded());
    EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
    EXPECT_EQ(logCount("GCFranChiseDb : downloaded file unreadable, packaged copy used , " + downloaded()),
              1u);
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    std::error_code ec;
    // With an error code, file_size returns the largest value for an absent file instead of
    // throwing, so a failed move shows as a plain mismatch.
    EXPECT_EQ(std::filesystem::file_size(downloaded() + ".corrupt", ec), size) << "moved aside whole";
    GCFranChiseDb::destroyInstance();
    engine::Journal::instance().clear();
    EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
    EXPECT_EQ(logCount("is damaged"), 0u) << "the next launch";
}

// Every way a download fails a load or a later query: a table or a column it lacks, values past
// their bound (rows that give a long default again). It gives way as a whole, said with its
// reason: moved aside, the packaged copy read and the query run again there. A statement the
// packaged copy does not take either is no fault of the download, which stays.
TEST_F(FranChiseDbTest, ADownloadALoadOrAQueryCannotReadGivesWayToThePackagedCopy) {
    const std::string quests = std::string(kTables) + "INSERT INTO t_quest (no) VALUES (40);";
    struct Case {
        const char* what;
        // Run inside the loop, not while the table of cases is built, because the cases all write
        // to the same download path.
        std::function<void()> make;
        std::function<void(GCFranChiseDb*)> query;
        const char* said;  // empty: the download stays
        // Tells whether the lists were already filled from the download when it was found damaged;
        // the ingredient case alone sets it to false.
        bool atTheLoad = true;
    };
    const Case cases[] = {
        {"a load's table missing", [&] { writeDb(downloaded(), quests + "DROP TABLE t_subquest;"); },
         [](GCFranChiseDb*) {}, "SELECT * FROM t_subquest does not prepare: no such table: t_subquest"},
        {"a load's column missing",
         [&] { writeDb(downloaded(), quests + "ALTER TABLE t_mark_info DROP COLUMN path;"); },
         [](GCFranChiseDb*) {}, "does not prepare: no such column: path"},
        {"a load's values past their bound",
         [&] {
             // The ordinary download comes first, since the added rows go into its existing
             // t_quest.
             writeDb(downloaded(), quests);
             ASSERT_TRUE(hostile::keyOnlyRows(downloaded(), "t_quest", 20000,
                                              {{"name", hostile::longTextDefault(1000)}}));
         },
         [](GCFranChiseDb*) {}, "SELECT * FROM t_quest took values past their bound of "},
        {"a later query's table missing", [&] { writeDb(downloaded(), quests + "DROP TABLE t_ingredient;"); },
         [](GCFranChiseDb* db) {
             // t_ingredient is not among the loaded tables, so its absence shows up only at this
             // call. The caller still gets its row, from the packaged copy.
             FranChiseIngredient ingredient;
             db->setFranChiseIngredient(ingredient, 1);
             EXPECT_EQ(ingredient.text1, "flour") << "the packaged row";
         },
         "SELECT * FROM t_ingredient WHERE no = ? does not prepare: no such table: t_ingredient", false},
        {"a query the packaged copy does not take either", [&] { writeDb(downloaded(), quests); },
         [](GCFranChiseDb* db) {
             // t_none is in neither file, so the retry on the packaged copy fails too and the
             // download keeps its place.
             std::vector<FranChiseQuestMainShop> rows;
             db->setFranChiseQuestMainShop(rows, "SELECT * FROM t_none");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeDb(packaged(), kSample);
        c.make();
        const uint64_t size = std::filesystem::file_size(downloaded());
        // Both files are in place by now; the next getInstance() reads them afresh.
        GCFranChiseDb::destroyInstance();
        engine::Journal::instance().clear();
        GCFranChiseDb* db = GCFranChiseDb::getInstance();
        // Runs before the journal is checked, so the counts below cover the loads and the later
        // query together.
        c.query(db);
        std::error_code ec;
        if (*c.said == 0) {
            EXPECT_EQ(questNumbers(), std::vector<int>{40});
            EXPECT_EQ(logCount("taken as damaged"), 0u);
            EXPECT_TRUE(std::filesystem::exists(downloaded()));
            continue;
        }
        // The loads read the download before a later query found it damaged.
        EXPECT_EQ(questNumbers(), (c.atTheLoad ? std::vector<int>{7, 2, 7} : std::vector<int>{40}));
        EXPECT_EQ(logCount(c.said), 1u);
        EXPECT_EQ(logCount("taken as damaged"), 1u);
        EXPECT_EQ(logCount("GCFranChiseDb : packaged copy used"), 1u);
        EXPECT_FALSE(std::filesystem::exists(downloaded()));
        EXPECT_EQ(std::filesystem::file_size(downloaded() + ".corrupt", ec), size) << "moved aside whole";
        // Cleared so that a .corrupt file found in the next round can only come from that round.
        std::filesystem::remove(downloaded() + ".corrupt", ec);
    }
}

TEST_F(FranChiseDbTest, AMissingTableOrANarrowRow) {
    // t_mark_info lacks path, t_quest has two of its twelve columns, and t_subquest is absent:
    // three kinds of gap in one file.
    writeDb(packaged(), R"(
CREATE TABLE t_mark_info (order_no INTEGER, type INTEGER);
CREATE TABLE t_quest (no INTEGER, license INTEGER);
INSERT INTO t_mark_info VALUES (1, 2);
INSERT INTO t_quest VALUES (5, 6);)");
    GCFranChiseDb* db = GCFranChiseDb::getInstance();
    // t_mark_info without its path column: the three part queries do not prepare.
    EXPECT_TRUE(db->getFranChiseMarkList(2).empty());
    // Each of the three loaders reports for itself, so one failure does not stop the next.
    for (const char* load : {"loadFranChiseTopMark", "loadFranChiseMidMark", "loadFranChiseBottomMark"})
        EXPECT_EQ(asserts(load), 1u) << load;
    // The quest loader takes the row as it is: its missing columns read 0 and "".
    EXPECT_EQ(asserts("loadFranChiseQuest"), 0u);
    ASSERT_EQ(db->getFranChiseQuestList().size(), 1u);
    const FranChiseQuest& q = db->getFranChiseQuestList()[0];
    EXPECT_EQ(q.no, 5);
    EXPECT_EQ(q.license, 6);
    EXPECT_EQ(q.point, 0);
    EXPECT_EQ(q.goldBonus, 0);
    EXPECT_EQ(q.name, "");
    EXPECT_EQ(q.openLevel, 0);
    // t_subquest is missing: only its loader fails.
    EXPECT_EQ(asserts("loadFranChiseSubQuest"), 1u);
    // With nothing loaded, the lookup still returns the all-zero record.
    EXPECT_EQ(db->getFranChiseSubQuest(1).foodNo, 0);
    // The build runs to its end despite four failed loads.
    EXPECT_EQ(logCount("----------------END GCFranChiseDb----------------"), 1u);
}

TEST_F(FranChiseDbTest, APackagedFileThatCannotBeReadGivesEmptyLists) {
    // Not a database: the copy into memory fails, so does every load.
    writeFile(packaged(), std::string(4096, 'x'));
    GCFranChiseDb* db = GCFranChiseDb::getInstance();
    EXPECT_EQ(logCount("DB ERROR : file is not a database"), 1u);
    EXPECT_EQ(logCount("DB OPEN COMPLETE"), 0u);
    for (const char* load : {"loadFranChiseTopMark", "loadFranChiseMidMark", "loadFranChiseBottomMark",
                             "loadFranChiseQuest", "loadFranChiseSubQuest"})
        EXPECT_EQ(asserts(load), 1u) << load;
    EXPECT_TRUE(db->getFranChiseMarkList(1).empty());
    EXPECT_TRUE(db->getFranChiseQuestList().empty());
    // All twelve fields are filled so that a lookup in an empty list can be seen to leave the
    // record alone.
    FranChiseQuest q(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "kept", 11);
    db->getFranChiseQuest(q, 1);
    EXPECT_EQ(q.name, "kept");
    EXPECT_EQ(db->getFranChiseSubQuest(1).no, 0);
}

TEST_F(FranChiseDbTest, TheWorkingCopyIsNeverHalfWritten) {
    writeDb(packaged(), kSample);
    writeFile(workingCopy(), "an old working copy");
    EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
    // Compared byte for byte: the old text is replaced in full by the packaged file.
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(workingCopy()),
              engine::FileUtils::getInstance()->getStringFromFile(packaged()));

    // The copy cannot be written (a full disk, or a folder in its place): the old copy is gone, no
    // part of the new one is there, and the packaged file is read where it lies.
    struct Case {
        // Null selects the full disk. The empty suffix puts a folder at the working copy's own
        // path.
        const char* folder;  // after the copy's path
        bool oldCopy;
    };
    for (const Case& c : {Case{nullptr, true}, Case{"", false}}) {
        SCOPED_TRACE(c.oldCopy ? "a full disk" : "folder in its place");
        GCFranChiseDb::destroyInstance();
        if (c.oldCopy) writeFile(workingCopy(), "an old working copy");
        // Creating "inside" makes a folder named like the working copy. The path is free for it
        // because the round before left no file there, as checked below.
        if (c.folder) writeFile(workingCopy() + c.folder + "/inside", "x");
        engine::Journal::instance().clear();
        {
            // The limit of 1024 bytes is smaller than the database, so the copy breaks off midway.
            // The block ends the limit before the checks; in the folder round the pointer is null
            // and nothing is limited.
            std::unique_ptr<FileSizeLimit> full(c.folder ? nullptr : new FileSizeLimit(1024));
            EXPECT_EQ(questNumbers(), (std::vector<int>{7, 2, 7}));
        }
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(workingCopy()));
        EXPECT_EQ(logCount("cannot be written, " + packaged() + " is read in place"), 1u);
        EXPECT_EQ(logCount("----------------END GCFranChiseDb----------------"), 1u);
        EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());
        if (c.folder) engine::FileUtils::getInstance()->removeDirectory(workingCopy() + c.folder);
    }
}

TEST_F(FranChiseDbTest, ReadersOfACallersQuery) {
    // The tables are the test's own and their column names are arbitrary, which shows that the
    // readers go by column position.
    writeDb(packaged(), kSample + R"(
CREATE TABLE shop (a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
INSERT INTO shop VALUES (1, 2, 'three', 4, 5, 6, 7, 8, 9, 10, 'eleven', 12, 13, 'fourteen', NULL),
  (21, 22, 'x', 0, 0, 0, 0, 0, 0, 0, 'y', 0, 0, 'z', 'w');
CREATE TABLE cooker (no, name, value);
INSERT INTO cooker VALUES (1, 'pan', 3), (2, 'pot', 4);
CREATE TABLE ingredient (no, a, b, c);
INSERT INTO ingredient VALUES (1, 10, 20, 30);)");
    GCFranChiseDb* db = GCFranChiseDb::getInstance();

    // Starts with three records and ends with two, so the list form replaces its contents and does
    // not append.
    std::vector<FranChiseQuestMainShop> shops(3);
    db->setFranChiseQuestMainShop(shops, "SELECT * FROM shop");
    ASSERT_EQ(shops.size(), 2u);
    // In the first row most values equal their column's position: shopNo is column 2, value7
    // column 10, value9 column 13. A reader off by one column would show here.
    EXPECT_EQ(shops[0].shopNo, 2);
    EXPECT_EQ(shops[0].name, "three");
    EXPECT_EQ(shops[0].value7, 10);
    EXPECT_EQ(shops[0].text1, "eleven");
    EXPECT_EQ(shops[0].value9, 13);
    EXPECT_EQ(shops[0].text2, "fourteen");
    EXPECT_EQ(shops[0].text3, "");
    EXPECT_EQ(shops[1].text3, "w");
    // No match empties the list, whereas the single form below keeps its record.
    db->setFranChiseQuestMainShop(shops, "SELECT * FROM shop WHERE a = 99");
    EXPECT_TRUE(shops.empty());

    FranChiseQuestMainShop shop;
    // Descending order gives 21, then 1. Ending with 21 shows that the first row is taken and
    // later ones are not read over it.
    db->setFranChiseQuestMainShop(shop, "SELECT * FROM shop ORDER BY a DESC");
    EXPECT_EQ(shop.no, 21);
    db->setFranChiseQuestMainShop(shop, "SELECT * FROM shop WHERE a = 99");
    EXPECT_EQ(shop.no, 21);
    EXPECT_EQ(shop.text2, "z");

    std::vector<FranChiseQuestSubCooker> cookers;
    db->setFranChiseQuestSubCooker(cookers, "SELECT * FROM cooker");
    ASSERT_EQ(cookers.size(), 2u);
    EXPECT_EQ(cookers[1].name, "pot");
    EXPECT_EQ(cookers[1].value, 4);
    FranChiseQuestSubCooker cooker(9, "kept", 9);
    db->setFranChiseQuestSubCooker(cooker, "SELECT * FROM cooker WHERE no = 3");
    EXPECT_EQ(cooker.name, "kept");

    FranChiseQuestSubIngredient ingredient;
    db->setFranChiseQuestSubIngredient(ingredient, "SELECT * FROM ingredient");
    EXPECT_EQ(ingredient.value3, 30);
    std::vector<FranChiseQuestSubIngredient> ingredients(1);
    db->setFranChiseQuestSubIngredient(ingredients, "SELECT * FROM ingredient WHERE no > 1");
    EXPECT_TRUE(ingredients.empty());
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());

    // A query that does not prepare: its assertion line; the single form keeps its record.
    db->setFranChiseQuestSubCooker(cooker, "SELECT * FROM nowhere");
    // Failing to prepare is reported, while the query above that merely found no row left no
    // assertion.
    EXPECT_EQ(asserts("setFranChiseQuestSubCooker"), 1u);
    EXPECT_EQ(cooker.no, 9);
    EXPECT_EQ(db->getStmt(), nullptr);
}

TEST_F(FranChiseDbTest, RowsReadByNumber) {
    writeDb(packaged(), kSample);
    GCFranChiseDb* db = GCFranChiseDb::getInstance();
    FranChiseIngredient ingredient;
    db->setFranChiseIngredient(ingredient, 1);
    EXPECT_EQ(ingredient.no, 1);
    EXPECT_EQ(ingredient.text1, "flour");
    EXPECT_EQ(ingredient.text2, "a.png");
    db->setFranChiseIngredient(ingredient, 2);
    EXPECT_EQ(ingredient.no, 2);
    // The NULL name overwrites "flour" with an empty text, so a found row replaces the whole
    // record and nothing of the earlier one shines through.
    EXPECT_EQ(ingredient.text1, "");
    EXPECT_EQ(ingredient.text2, "b.png");
    db->setFranChiseIngredient(ingredient, 3);
    // Number 3 does not exist, so the record still holds row 2.
    EXPECT_EQ(ingredient.no, 2);
    EXPECT_EQ(ingredient.text2, "b.png");

    FranChiseMapInfo map;
    db->setFranChiseMapInfo(map, 2);
    EXPECT_EQ(map.no, 2);
    EXPECT_EQ(map.text, "market");
    // Zero is treated like any other absent number: the record stays and no assertion is raised.
    db->setFranChiseMapInfo(map, 0);
    EXPECT_EQ(map.text, "market");
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());
}

}  // namespace
