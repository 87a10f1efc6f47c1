// The data-version stores: the list of data files, the installed versions in the settings store,
// and the reset and the copy against the downloader's stored package versions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/AssetDownloader.h"
#include "gamecenter/dataDownLoad/GCDataVersion.h"
#include "src/support/DataFolder.h"

namespace {

// Tests the version stores without the download screen. Managers are attached to a plain node that
// the fixture retains, which keeps them alive through the test, and the list they read is a
// database file written by the test itself.
class GCDataVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::keepFileManagerFolder();
        w = FileManager::getInstance()->getWritablePath();
        owner = engine::Node::create();
        owner->retain();
    }
    // The managers go with their owner before the singletons are destroyed, so none of them
    // outlives the stores it works on.
    void TearDown() override {
        owner->release();
        engine::destroyAllSingletons();
    }
    std::string listPath() const { return w + "files/downLoadDb/DataVersionDb"; }
    void writeList(const std::string& rows) {
        // sqlite3_open creates a missing file but not a missing folder.
        engine::FileUtils::getInstance()->createDirectory(w + "files/downLoadDb");
        // An old list would still contain the table, and CREATE TABLE would then fail.
        engine::FileUtils::getInstance()->removeFile(listPath());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(listPath().c_str(), &db), SQLITE_OK);
        const std::string sql =
            "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, version INTEGER, url "
            "TEXT, "
            "versionKey TEXT, folder TEXT);" +
            rows;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // The list is read while the manager is being made, so writeList has to be called before this.
    GCDataUpdateInfoManager* manager() {
        GCDataUpdateInfoManager* m = GCDataUpdateInfoManager::create();
        owner->addChild(m);
        return m;
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    std::string w;
    engine::Node* owner = nullptr;
};

// Inserted out of order, with number 1 used twice under different keys and one title NULL, so that
// sorting, duplicates and NULL text are covered by the same rows.
const char* const kTwoOfOne =
    "INSERT INTO dataVersionDb VALUES (8, 'text', 30, 4, 'http://h/t.zip', 'k8', 'gm/code_fix/text/');"
    "INSERT INTO dataVersionDb VALUES (1, 'data', 10, 7, 'http://h/d.zip', 'k1a', 'gm/code_fix/data_db/');"
    "INSERT INTO dataVersionDb VALUES (1, NULL, 11, 9, 'http://h/d2.zip', 'k1b', 'gm/code_fix/data_db/');";

TEST_F(GCDataVersionTest, TheListInNumberOrder) {
    writeList(kTwoOfOne);
    GCDataUpdateInfoManager* m = manager();
    ASSERT_EQ(m->list().size(), 3u);
    EXPECT_EQ(m->list()[0].no, 1);
    EXPECT_EQ(m->list()[2].no, 8);
    // Of the two rows numbered 1, the lookup returns the first, k1a.
    const GCDataUpdateInfo first = m->getDataUpdateInfo(1);
    EXPECT_EQ(first.versionKey, "k1a");
    EXPECT_EQ(first.title, "data");
    EXPECT_EQ(first.memorySize, 10);
    EXPECT_EQ(first.version, 7);
    EXPECT_EQ(first.url, "http://h/d.zip");
    EXPECT_EQ(first.folder, "gm/code_fix/data_db/");
    EXPECT_EQ(m->list()[1].title, "");  // NULL text
    // An unknown number gives a record of zeros and empty strings, so a caller can recognise it by
    // no being 0.
    const GCDataUpdateInfo none = m->getDataUpdateInfo(5);
    EXPECT_EQ(none.no, 0);
    EXPECT_EQ(none.version, 0);
    EXPECT_TRUE(none.url.empty() && none.versionKey.empty() && none.folder.empty() && none.title.empty());
    EXPECT_TRUE(engine::Journal::instance().contains("log", "----------------START DATADB----------------"));
    EXPECT_TRUE(engine::Journal::instance().contains("log", "DB OPEN COMPLETE"));
}

TEST_F(GCDataVersionTest, TwoRowsWithOneNumber) {
    writeList(kTwoOfOne);
    GCDataUpdateInfoManager* m = manager();
    // This is a copy, so changing it does not touch the list until changeData writes it back to
    // the rows with that number.
    GCDataUpdateInfo changed = m->getDataUpdateInfo(1);
    changed.version = 42;
    m->changeData(1, changed);
    EXPECT_EQ(m->list()[0].version, 42);
    EXPECT_EQ(m->list()[1].version, 42);
    EXPECT_EQ(m->list()[1].versionKey, "k1a");  // the whole record is copied
    // Both rows numbered 1 now carry the key k1a, so the save goes there. Row 8 has another number
    // and its key stays unwritten.
    m->saveData(1);
    EXPECT_EQ(store()->getIntegerForKey("k1a"), 42);
    EXPECT_FALSE(store()->hasKey("k8"));
    // An unknown number writes nothing but still flushes.
    store()->setIntegerForKey("pending", 5);
    m->saveData(99);
    // Drops the values held in memory and reads the file again, so the pending value is found only
    // if saveData wrote it to disk.
    store()->reset();
    EXPECT_EQ(store()->getIntegerForKey("pending"), 5);
    // Stored versions come back; a key never stored loads as 0.
    m->resetData();
    EXPECT_EQ(m->list()[2].version, 0);
    store()->setIntegerForKey("k8", 3);
    m->loadCurrentData();
    EXPECT_EQ(m->list()[0].version, 42);
    EXPECT_EQ(m->list()[2].version, 3);
    engine::Journal::instance().clear();
    m->logDataUpdateInfo();
    EXPECT_TRUE(engine::Journal::instance().contains("log", "curr version 3"));
    EXPECT_TRUE(engine::Journal::instance().contains("log", "url = http://h/t.zip"));
}

TEST_F(GCDataVersionTest, AMissingListIsEmptyAndNotCreated) {
    // The folder exists, so opening the database in a creating mode would leave a new file there.
    // That it doesn't appear shows that the list is opened without creating it.
    engine::FileUtils::getInstance()->createDirectory(w + "files/downLoadDb");
    GCDataUpdateInfoManager* m = manager();
    EXPECT_TRUE(m->list().empty());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(listPath()));
    EXPECT_TRUE(engine::Journal::instance().contains("log", "OPEN : FAIL FILE DB (DATA MANAGER) , "));
    EXPECT_TRUE(engine::Journal::instance().contains("assert", "function:createUpdateList"));
}

TEST_F(GCDataVersionTest, CopyThenResetAgainstSettingsAndDownloader) {
    writeList(kTwoOfOne);
    GCDataVersionCopyManager* copy = GCDataVersionCopyManager::create();
    owner->addChild(copy);
    // Stores 17 as the set's version and each row's version under its own key. Unlike the lookup
    // by number, this treats the two rows numbered 1 separately: 7 goes to k1a and 9 to k1b.
    copy->copy(17);
    EXPECT_FALSE(GCDataVersionDb::hasInstance());
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey"), 17);
    EXPECT_EQ(store()->getIntegerForKey("k1a"), 7);
    EXPECT_EQ(store()->getIntegerForKey("k1b"), 9);
    EXPECT_EQ(store()->getIntegerForKey("k8"), 4);
    // The downloader's own record is kept per address and as text, hence "9" and not 9.
    EXPECT_EQ(store()->getStringForKey(engine::AssetDownloader::versionKey("http://h/d2.zip").c_str()), "9");
    EXPECT_EQ(store()->getStringForKey(engine::AssetDownloader::versionKey("http://h/t.zip").c_str()), "4");

    GCDataVersionResetManager* reset = GCDataVersionResetManager::create();
    owner->addChild(reset);
    reset->reset();
    EXPECT_FALSE(GCDataVersionDb::hasInstance());
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey"), 0);
    // The defaults -1 here and "x" below differ from the expected values, so the check passes only
    // if the reset really stored 0 and an empty string.
    for (const char* key : {"k1a", "k1b", "k8"}) EXPECT_EQ(store()->getIntegerForKey(key, -1), 0) << key;
    EXPECT_EQ(store()->getStringForKey(engine::AssetDownloader::versionKey("http://h/t.zip").c_str(), "x"),
              "");
    // On disk too.
    store()->reset();
    EXPECT_EQ(store()->getIntegerForKey("k8", -1), 0);
}

TEST_F(GCDataVersionTest, AnEmptyListStillWritesTheSetVersion) {
    // No list was written, so there are no rows to copy, yet the set's version must still be
    // stored.
    GCDataVersionCopyManager* copy = GCDataVersionCopyManager::create();
    owner->addChild(copy);
    copy->copy(5);
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey"), 5);
}

TEST(SafeRelativePath, Folders) {
    struct Case {
        // A std::string and not a char pointer, because one case has a NUL in the middle: with its
        // length of 4 given, the bytes after the NUL are kept and tested too.
        std::string path;
        bool ok;
    } cases[] = {
        {"gm/code_fix/data_db/", true},
        {"gc/db/", true},
        {"downLoadDb/", true},
        {"", false},
        {"/etc/", false},
        {"a/../../b/", false},
        {"..", false},
        {"a\\b/", false},
        {std::string("a\0b/", 4), false},
        {"C:/x/", false},
        {"\\x/", false},
        {".", false},
        {"./", false},
        {"././/", false},
        {".//.", false},
        {"./gm/", true},
        {"gm/./db/", true},
        {".gm/", true},
    };
    // A "." segment is accepted as long as a real name remains, so "./gm/" passes while "././/"
    // does not. ".gm/" is an ordinary name that happens to begin with a dot.
    for (const Case& c : cases) EXPECT_EQ(isSafeRelativePath(c.path), c.ok) << c.path;
}

}  // namespace
