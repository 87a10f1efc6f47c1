// The in-memory data file: copy, transfer into memory, list queries, failures, release.
#include <sqlite3.h>

#include "DataFileFixture.h"
#include "base/util/FileManager.h"
#include "db/DB.h"
#include "support/FileSizeLimit.h"

namespace {

using dbtest::DataFile;

// Adds a table probe for the acceptance check test; the other tests use it as a plain DB.
class TestDB : public DB {
public:
    // Selects rootpage because the list queries return integers; one matching row is enough for
    // true. There is no filter on the entry's type, so an index or view of that name counts too.
    // The name is pasted into the SQL text and must not contain a quote.
    bool hasTable(const std::string& name) {
        // Calls no function: a data file's connection takes none.
        return !getDataNoList("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").empty();
    }
};

class DBTest : public dbtest::DataFileTest {
protected:
    // Where init is expected to put its working copy: the writable folder plus the last part of
    // the source path.
    std::string copyPath(const std::string& name) {
        return FileManager::getInstance()->getWritablePath() + name;
    }
    // Counts lines, not occurrences: each comparison adds 0 or 1, so a line that holds the text
    // twice still counts once.
    static int countLogs(const std::string& needle) {
        int n = 0;
        for (auto& line : engine::Journal::instance().lines("log"))
            n += line.find(needle) != std::string::npos;
        return n;
    }
    // Rows go in unsorted, so the ORDER BY queries have work to do, and the row 2 has NULL in its
    // second column to show how a missing value is read. The data file object ends with this
    // function, before a test hands the returned path to init.
    std::string writeSample(const std::string& path) {
        DataFile f(path, false);
        f.exec("CREATE TABLE t (no, other); INSERT INTO t VALUES (3, 30), (1, 10), (2, NULL)");
        return path;
    }
};

TEST_F(DBTest, InitCopiesUnderTheLastPathPartAndServesQueriesFromMemory) {
    std::string source = writeSample(_writable + "sub/folder/sample.sqlite");
    // Made with new and ended with release() instead of delete, as in every test here; the pointer
    // must not be used after that.
    TestDB* db = new TestDB();
    // ASSERT and not EXPECT, since the queries below mean nothing without loaded content.
    ASSERT_TRUE(db->init(source, true));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(copyPath("sample.sqlite")));

    // Later reads do not touch the files: both can go.
    remove(source.c_str());
    remove(copyPath("sample.sqlite").c_str());
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no"), (std::vector<int>{1, 2, 3}));
    // Each row gives two entries in a flat list, so (1, 10), (2, NULL), (3, 30) become 1, 10, 2,
    // 0, 3, 30. NULL reads as 0 and cannot be told from a stored 0.
    EXPECT_EQ(db->getDataNoList2("SELECT no, other FROM t ORDER BY no"),
              (std::vector<int>{1, 10, 2, 0, 3, 30}));
    // A one-column SELECT gives each value followed by 0.
    EXPECT_EQ(db->getDataNoList2("SELECT no FROM t WHERE no=3"), (std::vector<int>{3, 0}));
    EXPECT_TRUE(db->getDataNoList("SELECT no FROM t WHERE no > 100").empty());
    db->release();
}

TEST_F(DBTest, PathWithoutSlashIsResolvedBySearchPathAndCopiedUnderItsText) {
    // The file lies in the package folder but init gets only its bare name, so the search path has
    // to find it. With no slash to cut at, the whole text becomes the name of the copy.
    writeSample(_packageRoot + "plain.sqlite");
    TestDB* db = new TestDB();
    ASSERT_TRUE(db->init("plain.sqlite", false));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(copyPath("plain.sqlite")));
    // The query has no ORDER BY, so only the number of rows is compared.
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t").size(), 3u);
    db->release();
}

TEST_F(DBTest, InitWithoutReplaceStillOverwritesTheOldCopy) {
    // The old copy is 100000 bytes, far longer than the sample. If the new content were written
    // over its start without truncation, the leftover tail would show in the size comparison
    // below.
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeStringToFile(std::string(100000, 'z'), copyPath("s.sqlite")));
    std::string source = writeSample(_writable + "src/s.sqlite");
    TestDB* db = new TestDB();
    ASSERT_TRUE(db->init(source, false));
    EXPECT_EQ(engine::FileUtils::getInstance()->getFileSize(copyPath("s.sqlite")),
              engine::FileUtils::getInstance()->getFileSize(source));
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no").size(), 3u);
    db->release();
}

TEST_F(DBTest, SourceThatIsTheCopyItselfIsKept) {
    // Source and working copy are the same path here. An init that removed the old copy first
    // would delete its only source.
    std::string source = writeSample(copyPath("self.sqlite"));
    TestDB* db = new TestDB();
    ASSERT_TRUE(db->init(source, true));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(source));
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no").size(), 3u);
    db->release();
}

TEST_F(DBTest, MalformedSelectLogsOnceAndLeavesTheObjectUsable) {
    std::string source = writeSample(_writable + "src/m.sqlite");
    TestDB* db = new TestDB();
    ASSERT_TRUE(db->init(source, true));
    // Cleared after init so that the counts below cover the two queries alone.
    clearLog();
    EXPECT_TRUE(db->getDataNoList("SELEKT no FROM t").empty());
    EXPECT_EQ(countAsserts("function:getDataNoList line:"), 1);
    // A different failure from the one above: the syntax is valid but the table is unknown. Both
    // give an empty list and one assert line naming the method called.
    EXPECT_TRUE(db->getDataNoList2("SELECT no FROM missing_table").empty());
    EXPECT_EQ(countAsserts("function:getDataNoList2 line:"), 1);
    // A failed query must not leave anything behind that blocks the next valid one.
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no DESC"), (std::vector<int>{3, 2, 1}));
    db->release();
}

// One way to damage a source file. The name ends up in the test's name, and make is a plain
// function pointer, so the lambdas given for it cannot capture anything.
struct BrokenFile {
    const char* name;
    // Builds the source at the path (or leaves it missing).
    void (*make)(const std::string& path, const std::string& goodSample);
};

// Each TEST_P on this class runs once per BrokenFile, on top of the helpers inherited from DBTest.
class DBFailureTest : public DBTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(DBFailureTest, InitReportsFalseAndLeavesAnEmptyUsableDatabase) {
    std::string good = _writable + "good.sqlite";
    {
        // The inner block ends the data file object before make reads the file's bytes.
        DataFile f(good, false);
        f.exec("CREATE TABLE big (no, payload)");
        // 2000 rows with 128 hex digits each make more than 250000 bytes, so cutting the file to a
        // third or overwriting blocks near its start hits real content.
        f.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO big SELECT i, hex(randomblob(64)) FROM n");
    }
    std::string source = _writable + "broken/data.sqlite";
    // The folder must exist before make writes into it; in the missing case it stays empty, so
    // only the file is absent.
    engine::FileUtils::getInstance()->createDirectory(_writable + "broken");
    GetParam().make(source, good);

    TestDB* db = new TestDB();
    clearLog();
    // No fallback is passed, so a refused source leaves nothing to load and init reports false.
    EXPECT_FALSE(db->init(source, true)) << GetParam().name;
    EXPECT_GE(countAsserts("src/db/DB.cpp function:"), 1) << "the failure is logged";
    clearLog();
    // The object can still be queried after the failure. The table big does not exist in the empty
    // database, so the query gives an empty list and logs one assert.
    EXPECT_TRUE(db->getDataNoList("SELECT no FROM big").empty());
    EXPECT_EQ(countAsserts("function:getDataNoList"), 1);
    db->release();
}

// readAll and write are free functions, so the captureless lambdas below can call them.
std::string readAll(const std::string& path) {
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}
void write(const std::string& path, const std::string& bytes) {
    // A failed ASSERT leaves only this function, not the calling test, and it requires a void
    // return type.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, path));
}

INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, DBFailureTest,
    ::testing::Values(BrokenFile{"missing", [](const std::string&, const std::string&) {}},
                      BrokenFile{"empty", [](const std::string& p, const std::string&) { write(p, ""); }},
                      BrokenFile{"not a database",
                                 [](const std::string& p, const std::string&) {
                                     // 8192 + 7 = 8199 bytes: no SQLite header, and not a whole
                                     // number of pages either.
                                     write(p, std::string(8192, 'x') + "garbage");
                                 }},
                      BrokenFile{"truncated",
                                 [](const std::string& p, const std::string& good) {
                                     std::string bytes = readAll(good);
                                     // The first third keeps the header intact, but the file ends
                                     // long before the pages that the header and the tree refer
                                     // to.
                                     write(p, bytes.substr(0, bytes.size() / 3));
                                 }},
                      // Whole pages and a sound header: only the structure check finds it.
                      BrokenFile{"bad page",
                                 [](const std::string& p, const std::string& good) {
                                     std::string bytes = readAll(good);
                                     // Overwrites bytes 12288 to 24575, the fourth to sixth blocks
                                     // of 4096, and leaves the file's length and header as they
                                     // were.
                                     for (size_t i = 4096 * 3; i < 4096 * 6; ++i) bytes[i] = '\x55';
                                     write(p, bytes);
                                 }},
                      BrokenFile{"damaged header",
                                 [](const std::string& p, const std::string& good) {
                                     std::string bytes = readAll(good);
                                     // An SQLite header is 100 bytes and its first 16 are the
                                     // format text. Those stay, so the file still looks like a
                                     // database while the fields after them are wrong.
                                     for (size_t i = 16; i < 100; ++i) bytes[i] = '\x7f';
                                     write(p, bytes);
                                 }}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) {
        // Test names may hold only letters, digits and underscores, so "not a database" becomes
        // not_a_database.
        std::string n = info.param.name;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(DBTest, FailedCopyKeepsTheOldWorkingCopyWholeAndReadsTheSourceInPlace) {
    std::string old = writeSample(copyPath("kept.sqlite"));
    // Taken before any init, to compare byte for byte after each round.
    std::string oldBytes = readAll(old);
    std::string source = _writable + "src/kept.sqlite";
    {
        DataFile f(source, false);
        // Same file name as the old copy but a different table, so the query below shows which of
        // the two was read.
        f.exec("CREATE TABLE other (x); INSERT INTO other VALUES (7)");
    }
    // Both values of replace must spare the old copy. The second round also relies on the first
    // having left it whole.
    for (bool replace : {true, false}) {
        TestDB* db = new TestDB();
        clearLog();
        {
            // The copy cannot be written whole, as on a full disk.
            FileSizeLimit full(1024);
            // The size limit lasts only to the end of this block, so the checks after it run with
            // normal writes.
            EXPECT_TRUE(db->init(source, replace));
        }
        EXPECT_EQ(countLogs("cannot be written; " + source + " is read in place"), 1);
        // Reading in place is a plain log line and not an assert, since the content was still
        // loaded.
        EXPECT_EQ(assertLines().size(), 0u);
        EXPECT_EQ(readAll(old), oldBytes) << "the old copy is neither deleted nor truncated";
        EXPECT_EQ(db->getDataNoList("SELECT x FROM other"), (std::vector<int>{7})) << "the source's content";
        db->release();
    }
}

TEST_P(DBFailureTest, RefusedSourceGivesWayToTheFallback) {
    std::string source = _writable + "down/data.sqlite";
    engine::FileUtils::getInstance()->createDirectory(_writable + "down");
    // The fallback has the same file name in another folder and holds t instead of big, so the
    // query at the end proves which one was loaded.
    std::string good = writeSample(_writable + "pkg2/data.sqlite");
    {
        DataFile f(_writable + "big.sqlite", false);
        f.exec("CREATE TABLE big (no, payload)");
        f.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO big SELECT i, hex(randomblob(64)) FROM n");
    }
    // The damage is done to a copy of big.sqlite's content, or to made-up bytes; the fallback
    // itself stays whole.
    GetParam().make(source, _writable + "big.sqlite");
    TestDB* db = new TestDB();
    clearLog();
    EXPECT_TRUE(db->init(source, true, good)) << GetParam().name;
    // Where the test without a fallback got false, init returns true here, but the refusal is
    // still logged once together with the file used in its place.
    EXPECT_EQ(countAsserts("data file " + source + " refused"), 1) << GetParam().name;
    EXPECT_EQ(countAsserts("using " + good), 1);
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no"), (std::vector<int>{1, 2, 3}));
    db->release();
}

// The caller's acceptance check: asked only about a source that has a fallback to give way to.
TEST_F(DBTest, SourceTheCheckRefusesGivesWayToTheFallback) {
    std::string source = _writable + "down4/data.sqlite";
    {
        DataFile f(source, false);
        f.exec("CREATE TABLE other (x); INSERT INTO other VALUES (5)");
    }
    std::string good = writeSample(_writable + "pkg4/data.sqlite");
    int asked = 0;
    // Builds the check for one database object. It queries what has just been loaded and fills why
    // only on a refusal; that text appears in brackets in the log line. db is captured by
    // reference and must outlive the init call. The cast holds because every object below is made
    // as a TestDB.
    auto hasT = [&](DB& db) {
        return [&asked, &db](std::string& why) {
            ++asked;
            bool found = static_cast<TestDB&>(db).hasTable("t");
            if (!found) why = "no table t";
            return found;
        };
    };
    struct Case {
        const char* what;
        std::string path, fallback;
        // How often the check must be called. In the first row this is 1 although two files are
        // tried, so the fallback is taken without being asked about.
        int asked;
        const char* query;  // a SELECT that finds one row in what was loaded
        int refusals;
    } cases[] = {
        {"refused, with a fallback", source, good, 1, "SELECT no FROM t WHERE no = 1", 1},
        {"accepted", good, source, 1, "SELECT no FROM t WHERE no = 1", 0},
        {"no fallback: not asked", source, "", 0, "SELECT x FROM other", 0},
        {"the fallback is the source: not asked", source, source, 0, "SELECT x FROM other", 0},
    };
    for (const Case& c : cases) {
        TestDB* db = new TestDB();
        // The counter is shared by all rows through the lambda's reference, so it starts again at
        // 0 for each.
        asked = 0;
        clearLog();
        EXPECT_TRUE(db->init(c.path, true, c.fallback, hasT(*db))) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(countAsserts("data file " + source + " refused (no table t); using " + good), c.refusals)
            << c.what;
        // Each query matches exactly one row: t has a single row with no = 1, and other has the
        // single value 5. A wrong file would have no such table and give an empty list.
        EXPECT_EQ(db->getDataNoList(c.query).size(), 1u) << c.what;
        if (c.refusals) {
            // The refused content was already in memory when the check ran, so its table must be
            // gone and not merged with the fallback's.
            EXPECT_TRUE(db->getDataNoList("SELECT x FROM other").empty()) << "nothing of it kept";
        }
        db->release();
    }
}

TEST_F(DBTest, UnwritableCopyIsReadInPlace) {
    std::string source = writeSample(_writable + "src/blocked.sqlite");
    // A folder where the copy should go: the copy cannot be written.
    engine::FileUtils::getInstance()->createDirectory(copyPath("blocked.sqlite"));
    TestDB* db = new TestDB();
    clearLog();
    EXPECT_TRUE(db->init(source, false));
    // A folder in the way is handled like a full disk: the failed copy is logged and the source is
    // loaded from where it lies.
    EXPECT_EQ(countLogs(copyPath("blocked.sqlite") + " cannot be written"), 1);
    EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no"), (std::vector<int>{1, 2, 3}));
    db->release();
    engine::FileUtils::getInstance()->removeDirectory(copyPath("blocked.sqlite"));
}

// A writable folder below a regular file cannot be created, whatever the user's rights (root
// included): every copy fails, the sources are read in place and the fallback still works.
TEST_F(DBTest, WritableFolderThatCannotBeCreatedReadsEverySourceInPlace) {
    auto* files = engine::FileUtils::getInstance();
    // Saved before the path changes, because both the extra writable folder and the restore at the
    // end need it.
    const std::string kept = files->getWritablePath();
    write(_writable + "blocker", "a file, not a folder");
    files->setWritablePath(_writable + "blocker/writable/");
    files->addWritableFolder(kept);  // the test's own files
    // Run again after each change of the path, here and in Restore, so that FileManager works with
    // the same folder as the engine.
    FileManager::getInstance()->init();
    // The destructor puts the old folder back however the test ends, since the singletons it
    // changed outlive this test.
    struct Restore {
        std::string path;
        ~Restore() {
            engine::FileUtils::getInstance()->setWritablePath(path);
            FileManager::getInstance()->init();
        }
    } restore{kept};

    std::string good = writeSample(_writable + "pkg3/data.sqlite");
    std::string broken = _writable + "down3/data.sqlite";
    files->createDirectory(_writable + "down3");
    write(broken, std::string(8192, 'x'));
    // Both sources are called data.sqlite, so both would be copied to this one path and the log
    // count below can cover them together.
    const std::string copy = _writable + "blocker/writable/data.sqlite";
    struct Case {
        const char* what;
        std::string path, fallback;
        // The second case gives 2: the broken download is tried in place and refused, then the
        // fallback is read in place as well.
        int inPlace;  // "read in place" lines: one per source tried
    } cases[] = {
        {"alone", good, "", 1},
        {"refused download, packaged fallback", broken, good, 2},
    };
    for (const Case& c : cases) {
        TestDB* db = new TestDB();
        clearLog();
        EXPECT_TRUE(db->init(c.path, true, c.fallback)) << c.what;
        EXPECT_EQ(countLogs("the working copy " + copy + " cannot be written"), c.inPlace) << c.what;
        EXPECT_EQ(countLogs(good + " is read in place"), 1) << c.what;
        EXPECT_EQ(db->getDataNoList("SELECT no FROM t ORDER BY no"), (std::vector<int>{1, 2, 3})) << c.what;
        // The parent is a regular file, so nothing may have appeared below it.
        EXPECT_FALSE(files->isFileExist(copy));
        db->release();
    }
}

TEST_F(DBTest, ReleaseFreesTheInMemoryDatabaseAndEveryStatement) {
    std::string source = writeSample(_writable + "src/mem.sqlite");
    {
        DataFile f(source, false);
        f.exec("CREATE TABLE big (no, payload)");
        f.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO big SELECT i, hex(randomblob(100)) FROM n");
    }
    // SQLite counts its allocated bytes for the whole process, so the starting value is taken
    // after the data file's block has ended.
    sqlite3_int64 before = sqlite3_memory_used();
    TestDB* db = new TestDB();
    ASSERT_TRUE(db->init(source, true));
    // 3000 rows of 200 hex digits are about 600000 bytes, so a growth of 300000 leaves a wide
    // margin while ruling out a connection that reads from disk.
    EXPECT_GT(sqlite3_memory_used(), before + 300000) << "the content lives in memory";
    // Twenty rounds of both query methods: a statement left unfinalized when the next replaces it
    // would keep its memory and break the equality at the end.
    for (int i = 0; i < 20; ++i) {
        db->getDataNoList("SELECT no FROM big WHERE no % 7 = 0");
        db->getDataNoList2("SELECT no, no FROM big LIMIT 5");
    }
    db->release();
    // Exact equality, so even one small allocation left after release fails the test.
    EXPECT_EQ(sqlite3_memory_used(), before) << "replaced statements and the database are all freed";
}

TEST_F(DBTest, DestroyingAnUnqueriedDatabaseClosesIt) {
    sqlite3_int64 before = sqlite3_memory_used();
    TestDB* db = new TestDB();
    // No list query runs between init and release, so closing must not depend on one having been
    // made. The sample is also written after the starting value was taken, so its own connection
    // has to be closed too.
    ASSERT_TRUE(db->init(writeSample(_writable + "src/u.sqlite"), true));
    db->release();
    EXPECT_EQ(sqlite3_memory_used(), before);
}

}  // namespace
