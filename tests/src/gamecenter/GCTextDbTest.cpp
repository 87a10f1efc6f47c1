// The packaged and the downloaded framework text databases: working copy, loads, getters, reload.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "base/util/StringUtil.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/DataFolder.h"
#include "support/TestPaths.h"

namespace {

using gctest::writeDb;

// Runs the two framework text databases, the packaged client texts and the downloaded ones,
// against small SQLite files written for each test. Both are singletons that read their tables
// into memory when first asked for, so files, search paths and edition must be in place before
// getInstance, and a new file is seen only after destroyInstance. What the getters return tells
// which file was read, and the journal's log and assert lines tell how it was reached and which
// loads failed. The tests follow the sources in turn: a working copy, a file read in place, the
// packaged copy in place of a broken download, and nothing at all.
const std::string kClientSql = std::string(gctest::kClientTextTables) + R"(
INSERT INTO gameCenterText VALUES (1, 'one'), (2, NULL), (3, 'three'), (3, 'three again');
INSERT INTO netWorkErrorText VALUES (1, 'net one'), (2, 'net two');
INSERT INTO terms VALUES (1, 1, 'first'), (2, 2, 'second');
INSERT INTO netWorkErrorCode VALUES (1, 1, 10, 1, 0, 1, 0), (2, 1, 20, 1, 0, 1, 0), (3, 2, 77, 1, 2, 3, 4),
  (4, 1, 30, 1, 0, 1, 0), (5, 1, 40, 1, 0, 1, 0), (6, 1, 50, 1, 0, 1, 0), (7, 1, 77, 1, 0, 1, 0);
)";

// Prizes are inserted out of order_no order on purpose, so that the sorting shows. Being a plain
// literal, the script can be extended with an UPDATE to make a file that differs in one text.
const char* const kDownSql = R"(
CREATE TABLE gameCenterText (no INTEGER, text TEXT);
CREATE TABLE ridiv_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
CREATE TABLE social_invite (no INTEGER, name TEXT, target_count INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
INSERT INTO gameCenterText VALUES (192, '..'), (243, '%d s');
INSERT INTO ridiv_invite VALUES (1, 'r1', 1, 2, 0, 100), (2, 'r2', 5, 4, 0, 5);
INSERT INTO social_invite VALUES (1, 's1', 1, 2, 0, 100);
INSERT INTO minigameLottery VALUES (1, 3, 1, 0, 30), (1, 1, 1, 0, 10), (1, 2, 1, 0, 20),
  (2, 1, 2, 0, 200), (3, 2, 4, 0, 2), (3, 1, 4, 0, 1);
)";

// Starts each test with no database loaded and gives it paths below one writable folder, plus
// readers for the journal.
class TextDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        // Kept from the start, so a test that moves the writable folder can still build its paths
        // from the original and put it back. It ends in a slash, since names are appended to it
        // directly.
        w = FileManager::getInstance()->getWritablePath();
    }
    void TearDown() override {
        // Without this a later test would get the texts loaded by an earlier one. The edition is
        // set back because it decides which invite ladders are loaded.
        engine::destroyAllSingletons();
        edition::set(edition::Korea);
        engine::FileUtils::getInstance()->reset();
    }
    std::string downloaded() const { return w + "files/gc/db/GCDownDb"; }
    // A part of a line is enough for a match, so the checks below can pass just the telling words.
    bool logged(const std::string& line) const { return engine::Journal::instance().contains("log", line); }
    size_t asserts(const std::string& function) const {
        size_t n = 0;
        for (const std::string& l : engine::Journal::instance().lines("assert"))
            n += l.find("function:" + function + " ") != std::string::npos;
        return n;
    }
    std::string w;
};

TEST_F(TextDbTest, ClientTextsFromThePackagedFile) {
    const std::string packaged = w + "pkg/";
    writeDb(packaged + "GameCenterDb", kClientSql);
    // Has to come before the first getInstance, which finds the packaged file through these paths
    // and loads it at once.
    engine::FileUtils::getInstance()->setSearchPaths({packaged});
    GCClientTextDb* db = GCClientTextDb::getInstance();
    EXPECT_EQ(GCClientTextDb::getInstance(), db);
    EXPECT_TRUE(logged("----------------START CLIENT TEXTDB----------------"));
    EXPECT_TRUE(logged("DB OPEN COMPLETE"));
    EXPECT_TRUE(logged("----------------END CLIENT TEXTDB----------------"));
    struct Case {
        int no;
        const char* text;
    } texts[] = {{0, ""}, {1, "one"}, {2, ""}, {3, "three again"}, {4, ""}, {-1, ""}};
    // A NULL text and a number without a row both read as an empty string. Of the two rows
    // numbered 3 the later one wins, the opposite of the error codes below, where the first row
    // does.
    for (const Case& c : texts) EXPECT_EQ(db->getGameCenterText(c.no), c.text) << c.no;
    EXPECT_EQ(db->getNetWorkText(2), "net two");
    EXPECT_EQ(db->getNetWorkText(3), "");
    ASSERT_EQ(db->getTemrsSize(), 2);
    ASSERT_NE(db->getTermsData(2), nullptr);
    EXPECT_EQ(db->getTermsData(2)->type, 2);
    EXPECT_EQ(db->getTermsData(2)->text, "second");
    EXPECT_EQ(db->getTermsData(9), nullptr);
    // A code shared by rows 3 and 7 gives row 3.
    ASSERT_NE(db->getNetWorkErrorData(77), nullptr);
    // The lookup goes by errorCode, not by row number: 77 finds row 3, and 99, which no row
    // carries, gives null.
    EXPECT_EQ(db->getNetWorkErrorData(77)->no, 3);
    EXPECT_EQ(db->getNetWorkErrorData(77)->errorCancelButtonMsg, 2);
    EXPECT_EQ(db->getNetWorkErrorData(77)->cancelButtonType, 4);
    EXPECT_EQ(db->getNetWorkErrorData(99), nullptr);
    // No statement is left open once the loads are done.
    EXPECT_EQ(db->getStmt(), nullptr);
    // The writable copy was replaced by the packaged file.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "GameCenterDb"));
    // An assertion line would mean that one of the loads had failed.
    EXPECT_EQ(engine::Journal::instance().lines("assert").size(), 0u);
}

// A writable folder that cannot take the working copy (a folder in the copy's place, a writable
// folder below a plain file): the packaged texts are read where they lie, with one log line, so the
// terms and the messages keep their words; the packaged file is left as it was.
TEST_F(TextDbTest, ClientTextsAreReadInPlaceWhenTheWorkingCopyCannotBeWritten) {
    auto* files = engine::FileUtils::getInstance();
    const std::string packaged = w + "pkg/";
    writeDb(packaged + "GameCenterDb", kClientSql);
    // Taken before any load and compared after each case, to show that reading in place writes
    // nothing into the packaged file.
    const std::string bytes = files->getStringFromFile(packaged + "GameCenterDb");
    files->setSearchPaths({packaged});
    // A plain file cannot hold entries, so a writable folder named below it can never be created.
    ASSERT_TRUE(files->writeStringToFile("a file, not a folder", w + "blocker"));
    struct Case {
        const char* what;
        const char* folderAtTheCopy;  // relative to the writable folder
        const char* writable;
    };
    const Case cases[] = {{"a folder in the copy's place", "GameCenterDb", ""},
                          {"a writable folder below a plain file", "", "blocker/writable/"}};
    // The destructor also runs when an ASSERT leaves the test early, so the writable folder is put
    // back before TearDown in either case. FileManager is initialised again each time to take up
    // the changed path.
    struct Restore {
        std::string path;
        ~Restore() {
            engine::FileUtils::getInstance()->setWritablePath(path);
            FileManager::getInstance()->init();
        }
    } restore{w};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.folderAtTheCopy) {
            ASSERT_TRUE(files->createDirectory(w + c.folderAtTheCopy));
        }
        files->setWritablePath(w + c.writable);
        FileManager::getInstance()->init();
        // The order matters: the paths are changed first, the old instance is dropped so its texts
        // cannot answer for this case, and the journal is emptied last so that the counts below
        // belong to this load alone.
        GCClientTextDb::destroyInstance();
        engine::Journal::instance().clear();
        GCClientTextDb* db = GCClientTextDb::getInstance();
        EXPECT_EQ(db->getGameCenterText(1), "one");
        EXPECT_EQ(db->getTemrsSize(), 2);
        ASSERT_NE(db->getTermsData(1), nullptr);
        EXPECT_EQ(db->getTermsData(1)->text, "first");
        EXPECT_NE(db->getNetWorkErrorData(77), nullptr);
        size_t inPlace = 0;
        // Counts the lines rather than looking for one, since the notice must appear exactly once
        // per load.
        for (const std::string& line : engine::Journal::instance().lines("log"))
            inPlace += line.find("cannot be written, " + packaged + "GameCenterDb is read in place") !=
                       std::string::npos;
        EXPECT_EQ(inPlace, 1u);
        EXPECT_TRUE(logged("----------------END CLIENT TEXTDB----------------"));
        EXPECT_EQ(engine::Journal::instance().lines("assert").size(), 0u);
        EXPECT_EQ(files->getStringFromFile(packaged + "GameCenterDb"), bytes);
        // Takes the obstacle away so that the next case meets only its own.
        if (*c.folderAtTheCopy) files->removeDirectory(w + c.folderAtTheCopy);
    }
}

TEST_F(TextDbTest, ClientDbWithoutTermsTable) {
    const std::string packaged = w + "pkg/";
    writeDb(packaged + "GameCenterDb", R"(
CREATE TABLE gameCenterText (no INTEGER, text TEXT);
CREATE TABLE netWorkErrorText (no INTEGER, text TEXT);
CREATE TABLE netWorkErrorCode (no INTEGER, errorContent INTEGER, errorCode INTEGER, errorOkButtonMsg INTEGER,
  errorCancelButtonMsg INTEGER, okButtonType INTEGER, cancelButtonType INTEGER);
INSERT INTO gameCenterText VALUES (1, 'one');
INSERT INTO netWorkErrorCode VALUES (1, 1, 10, 1, 0, 1, 0);)");
    engine::FileUtils::getInstance()->setSearchPaths({packaged});
    GCClientTextDb* db = GCClientTextDb::getInstance();
    EXPECT_EQ(db->getTemrsSize(), 0);
    EXPECT_EQ(db->getGameCenterText(1), "one");
    EXPECT_NE(db->getNetWorkErrorData(10), nullptr);
    // The loads are independent: the missing table costs one assertion line and empty terms, while
    // the texts and error codes are still read.
    EXPECT_EQ(asserts("loadTermsData"), 1u);
    EXPECT_EQ(asserts("loadGCTextData"), 0u);
}

TEST_F(TextDbTest, ClientDbMissingGivesEmptyAnswers) {
    engine::FileUtils::getInstance()->setSearchPaths({w + "nowhere/"});
    GCClientTextDb* db = GCClientTextDb::getInstance();
    EXPECT_EQ(db->getGameCenterText(1), "");
    EXPECT_EQ(db->getTermsData(1), nullptr);
    EXPECT_EQ(db->getNetWorkErrorData(43), nullptr);
    // With no file at all an instance is still handed out; each of the four loads reports its
    // failure once and leaves its part empty.
    for (const char* load :
         {"loadGCTextData", "loadNetWorkErrorTextData", "loadTermsData", "loadNetWorkErrorDataArray"})
        EXPECT_EQ(asserts(load), 1u) << load;
}

TEST_F(TextDbTest, DownloadedTextsInvitesAndPrizes) {
    writeDb(downloaded(), kDownSql);
    GCTextDb* db = GCTextDb::getInstance();
    EXPECT_TRUE(logged("----------------START TEXTDB----------------"));
    EXPECT_TRUE(logged("----------------END TEXTDB----------------"));
    EXPECT_EQ(db->getGameCenterText(192), "..");
    EXPECT_EQ(db->getGameCenterText(0), "");
    // Numbers need not follow one another: 192 and 243 have rows, 244 has none and reads as empty.
    EXPECT_EQ(db->getGameCenterText(244), "");
    ASSERT_NE(db->getRidivInviteData(2), nullptr);
    EXPECT_EQ(db->getRidivInviteData(2)->name, "r2");
    EXPECT_EQ(db->getRidivInviteData(2)->target_count, 5);
    EXPECT_EQ(db->getRidivInviteData(2)->reward_type, 4);
    EXPECT_EQ(db->getRidivInviteData(2)->reward_qty, 5);
    EXPECT_EQ(db->getRidivInviteData(3), nullptr);
    // Locale 1: the social ladder is not loaded.
    EXPECT_EQ(db->getSocialInviteData(1), nullptr);
    // Boxes 0, 4 and -1 give box 1; prizes in order_no order.
    for (int box : {1, 0, 4, -1}) {
        // Box 1 was inserted as 30, 10, 20 with order_no 3, 1, 2, so 10, 20, 30 proves the
        // sorting. Numbers outside 1 to 3 fall back to box 1 rather than to an empty list.
        const std::vector<LotteryDBData>& list = db->getLotteryList(box);
        ASSERT_EQ(list.size(), 3u) << box;
        EXPECT_EQ(list[0].reward_qty, 10);
        EXPECT_EQ(list[1].reward_qty, 20);
        EXPECT_EQ(list[2].reward_qty, 30);
    }
    ASSERT_EQ(db->getLotteryList(2).size(), 1u);
    EXPECT_EQ(db->getLotteryList(2)[0].reward_type, 2);
    ASSERT_EQ(db->getLotteryList(3).size(), 2u);
    EXPECT_EQ(db->getLotteryList(3)[0].reward_qty, 1);
    std::vector<LotteryDBData> copy = db->getLotteryList(3);
    // The row with quantity 2 was inserted first but has order_no 2, so it comes second.
    EXPECT_EQ(copy[1].reward_qty, 2);
}

TEST_F(TextDbTest, TheSocialLadderInTheGlobalEdition) {
    writeDb(downloaded(), kDownSql);
    // Set before the first getInstance, because the edition is consulted while loading; changing
    // it later would not bring in the social ladder.
    edition::set(edition::Global);
    ASSERT_NE(GCTextDb::getInstance()->getSocialInviteData(1), nullptr);
    EXPECT_EQ(GCTextDb::getInstance()->getSocialInviteData(1)->name, "s1");
}

TEST_F(TextDbTest, ReloadAfterANewFileAndDestroy) {
    // No download yet: everything empty, each load's assertion line.
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(192), "");
    EXPECT_TRUE(GCTextDb::getInstance()->getLotteryList(1).empty());
    EXPECT_EQ(GCTextDb::getInstance()->getRidivInviteData(1), nullptr);
    for (const char* load :
         {"loadGCTextData", "loadRidivInviteData", "loadGift1List", "loadGift2List", "loadGift3List"})
        EXPECT_EQ(asserts(load), 1u) << load;
    // In the default edition the social ladder is not even attempted, so it leaves no assertion
    // line.
    EXPECT_EQ(asserts("loadSocialInviteData"), 0u);

    writeDb(downloaded(), kDownSql);
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(192), "");  // still the old load
    GCTextDb::destroyInstance();
    GCTextDb::destroyInstance();  // harmless
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(192), "..");

    // The third file holds the texts table alone; the changed text still comes through, although
    // the invite and prize tables are absent.
    writeDb(
        downloaded(),
        "CREATE TABLE gameCenterText (no INTEGER, text TEXT); INSERT INTO gameCenterText VALUES (192, '~');");
    GCTextDb::destroyInstance();
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(192), "~");
}

// A downloaded file that is not whole gives way to the packaged copy, found by the search paths.
TEST_F(TextDbTest, ABrokenDownloadedFileGivesWayToThePackagedCopy) {
    const std::string packaged = w + "pkg/";
    // The packaged copy is looked for under "download/" followed by the same path the downloaded
    // file has in the writable folder.
    writeDb(packaged + "download/files/gc/db/GCDownDb", kDownSql);
    engine::FileUtils::getInstance()->setSearchPaths({packaged});
    // The downloaded version says 'new' where the packaged one says '..', so one text is enough to
    // tell which file was read.
    writeDb(w + "whole.db", std::string(kDownSql) + "UPDATE gameCenterText SET text = 'new' WHERE no = 192;");
    const std::string whole = engine::FileUtils::getInstance()->getStringFromFile(w + "whole.db");
    // With pages of 4096 bytes, the schema page and one page for each of the four tables make
    // 20480 bytes. The cases below cut and patch at page borders and need at least four pages.
    ASSERT_GE(whole.size(), 4096u * 4);
    // SQLite takes an empty file for a valid database without tables, so opening it would not
    // fail. The bad page replaces bytes 8192 to 12287 and leaves the size, the schema and the
    // texts' own page as they were, so damage in one table has to condemn the whole file.
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string(4096, 'x')},
        {"empty", ""},
        {"truncated", whole.substr(0, 4096 * 2)},
        {"bad page", whole.substr(0, 4096 * 2) + std::string(4096, '\x55') + whole.substr(4096 * 3)},
    };
    engine::FileUtils::getInstance()->createDirectory(w + "files/gc/db");
    for (const auto& c : cases) {
        // Written as raw bytes, since these contents cannot be made through SQL; that is why the
        // folder is created beforehand.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(c.second, downloaded())) << c.first;
        GCTextDb::destroyInstance();
        engine::Journal::instance().clear();
        GCTextDb* db = GCTextDb::getInstance();
        EXPECT_TRUE(logged("GCTextDb : downloaded file unreadable, packaged copy used , " + downloaded()))
            << c.first;
        // In the bad page case 'new' could still be read from the damaged file, so '..' shows that
        // the file is given up entirely and not used for its intact tables.
        EXPECT_EQ(db->getGameCenterText(192), "..") << c.first;
        EXPECT_EQ(db->getLotteryList(1).size(), 3u) << c.first;
        // The replacement happens before the tables are loaded, so every load succeeds and only
        // the log line tells of the broken file.
        EXPECT_EQ(engine::Journal::instance().lines("assert").size(), 0u) << c.first;
    }
    // The whole file is taken as it stands.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(whole, downloaded()));
    // The counterpart to the cases above: the undamaged bytes must not trigger the replacement.
    GCTextDb::destroyInstance();
    engine::Journal::instance().clear();
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(192), "new");
    EXPECT_FALSE(logged("packaged copy used"));
}

// A whole downloaded file whose working copy cannot be written is read where it lies, not given up
// for the packaged copy.
TEST_F(TextDbTest, AWholeDownloadedFileIsReadInPlaceWhenItsCopyCannotBeWritten) {
    const std::string packaged = w + "pkg/";
    writeDb(packaged + "download/files/gc/db/GCDownDb", kDownSql);
    engine::FileUtils::getInstance()->setSearchPaths({packaged});
    writeDb(downloaded(), std::string(kDownSql) + "UPDATE gameCenterText SET text = 'new' WHERE no = 192;");
    // A folder with the working copy's name blocks the copy, while the downloaded file itself
    // stays whole.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(w + "GCDownDb"));
    engine::Journal::instance().clear();
    // A packaged copy is at hand and would give '..', so 'new' shows that failing to copy is not
    // treated as a broken download.
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(192), "new");
    EXPECT_TRUE(logged("cannot be written, " + downloaded() + " is read in place"));
    EXPECT_FALSE(logged("packaged copy used"));
    // Removed so that the folder does not block the working copy of a later load.
    engine::FileUtils::getInstance()->removeDirectory(w + "GCDownDb");
}

TEST_F(TextDbTest, ACorruptFileWithoutAPackagedCopyGivesEmptyAnswers) {
    engine::FileUtils::getInstance()->setSearchPaths({w + "nowhere/"});
    engine::FileUtils::getInstance()->createDirectory(w + "files/gc/db");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(std::string(4096, 'x'), downloaded()));
    engine::Journal::instance().clear();
    GCTextDb* db = GCTextDb::getInstance();
    // The line is logged on turning away from the broken file, even though the search paths then
    // lead to no packaged copy. The loads end as they do with no download: empty answers and an
    // assertion line each.
    EXPECT_TRUE(logged("packaged copy used , " + downloaded()));
    EXPECT_EQ(db->getGameCenterText(192), "");
    EXPECT_TRUE(db->getLotteryList(2).empty());
    EXPECT_EQ(asserts("loadGCTextData"), 1u);
}

TEST_F(TextDbTest, ThePackagedFilesReadThroughBothDatabases) {
    // The packaged client file is found by the search paths; the packaged copy of the downloaded
    // file is what the first-run copy puts under "files/gc/db/".
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    GCClientTextDb* client = GCClientTextDb::getInstance();
    EXPECT_FALSE(client->getGameCenterText(3).empty());
    ASSERT_NE(client->getNetWorkErrorData(43), nullptr);
    // Follows the link between two tables: errorContent in the error row is the number of the text
    // to show.
    EXPECT_FALSE(client->getNetWorkText(client->getNetWorkErrorData(43)->errorContent).empty());
    engine::FileUtils::getInstance()->createDirectory(w + "files/gc/db");
    // The file must be in place before GCTextDb is first asked for below, or the load would miss
    // it.
    ASSERT_TRUE(
        FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb", downloaded()));
    GCTextDb* down = GCTextDb::getInstance();
    // Text 244 is a format with two places, minutes and then seconds, so 1 and 5 are filled in
    // that order.
    EXPECT_EQ(fmtChecked(down->getGameCenterText(244), 1, 5), "1분 5초");
    EXPECT_EQ(down->getLotteryList(1).size(), 3u);
    EXPECT_NE(down->getRidivInviteData(3), nullptr);
    // Covers both databases at once: neither shipped file lacks a table that its loads ask for.
    EXPECT_EQ(engine::Journal::instance().lines("assert").size(), 0u);
}

}  // namespace
