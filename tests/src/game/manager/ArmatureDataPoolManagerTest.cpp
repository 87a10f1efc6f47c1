// The armature data pool: first use, eviction and release.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ResetStateTest.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/armature/ArmatureData.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "support/TestPaths.h"

namespace {

// Armature files copied from the fixture under several names; each is loaded into the engine's
// armature data cache on its first use.
class ArmatureDataPoolManagerTest : public gametest::ResetStateTest {
protected:
    void SetUp() override {
        ResetStateTest::SetUp();
        auto* fu = engine::FileUtils::getInstance();
        dir = gametest::writableDir() + "anim/";
        fu->createDirectory(dir);
        const std::string src = std::string(TEST_DATA_DIR) + "/armature/";
        // The two sheet files are copied once under their own names, beside the armature files,
        // which all have the same content.
        for (const char* sheet : {"hero_sheet.plist", "hero_sheet.png"}) {
            fu->writeDataToFile(fu->getDataFromFile(src + sheet), dir + sheet);
        }
        const std::string json = fu->getStringFromFile(src + "hero.ExportJson");
        for (const char* name : {"a",  "b",  "c",  "d",  "e",    "f0",   "f1",  "f2",  "f3", "f4", "f5",
                                 "f6", "f7", "f8", "f9", "used", "idle", "old", "new", "x",  "y"}) {
            fu->writeStringToFile(json, dir + name + ".ExportJson");
        }
    }
    ArmatureDataPoolManager* pool() { return ArmatureDataPoolManager::getInstance(); }
    std::string path(const std::string& name) { return dir + name + ".ExportJson"; }
    void add(const std::string& name) { pool()->addArmatureFileInfo(path(name)); }
    void remove(const std::string& name) { pool()->removeArmatureFileInfo(path(name)); }
    // Asks the engine's cache and not the pool, so the tests see whether a file is really loaded.
    bool loaded(const std::string& name) {
        return engine::ArmatureDataManager::getInstance()->isArmatureFileLoaded(path(name));
    }
    std::string dir;
};

TEST_F(ArmatureDataPoolManagerTest, FirstUseLoadsAndThePoolHoldsOneCount) {
    ASSERT_FALSE(loaded("a"));
    // The first add counts 2, one for the caller and one for the pool. The count then goes to 1
    // with the remove, to 3 with two adds, back to 1 with two removes and to 0 with the last one,
    // which unloads the file.
    add("a");
    EXPECT_TRUE(loaded("a"));
    remove("a");
    EXPECT_TRUE(loaded("a")) << "still loaded with the pool's hold";
    add("a");
    add("a");
    remove("a");
    remove("a");
    EXPECT_TRUE(loaded("a"));
    remove("a");
    EXPECT_FALSE(loaded("a")) << "count 0 unloads";
    // A remove at count 0 and one for an unknown path must change nothing, so that the add below
    // is a first use again.
    remove("a");
    pool()->removeArmatureFileInfo("never.ExportJson");
    add("a");
    EXPECT_TRUE(loaded("a")) << "a new first use loads it anew";
}

TEST_F(ArmatureDataPoolManagerTest, EvictionTakesTheLeastRecentlyUsedPercent) {
    // The share is rounded down: 50 percent of 3 is 1.5 and takes 1, and 25 percent of 10 is 2.5
    // and takes 2. An empty pool and a percentage of zero or below take nothing.
    struct Case {
        int entries, percent, removed;
    } cases[] = {{3, 50, 1}, {10, 25, 2}, {0, 50, 0}, {4, 0, 0}, {4, -10, 0}};
    for (const Case& c : cases) {
        // Each case starts with an empty pool, or the total in the log line would include files of
        // the case before.
        ArmatureDataPoolManager::destroyInstance();
        for (int i = 0; i < c.entries; ++i) {
            // Each file gets its own second, with f0 the oldest, so the evicted files are those
            // with an index below c.removed.
            engine::Clock::setFixed(1000 + i);
            add("f" + std::to_string(i));
            remove("f" + std::to_string(i));  // only the pool holds it
        }
        // Cleared so that the line found below was written by this eviction.
        engine::Journal::instance().clear();
        pool()->removeArmatureFileInfosByPercent(c.percent);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(loaded("f" + std::to_string(i)), i >= c.removed)
                << "f" << i << " with " << c.entries << " entries at " << c.percent << "%";
        }
        char line[96];
        snprintf(line, sizeof(line), "ArmatureDataPoolManager - total: %d, remove: %d", c.entries, c.removed);
        EXPECT_TRUE(engine::Journal::instance().contains("log", line)) << line;
    }
}

TEST_F(ArmatureDataPoolManagerTest, FullEvictionUnloadsIdleFilesAndReleasesThePoolHoldOfUsedOnes) {
    engine::Clock::setFixed(100);
    add("used");
    engine::Clock::setFixed(50);
    add("idle");
    remove("idle");
    // The pool gives up its hold on both files. That was the last one for "idle", while "used"
    // still has its caller and goes from 2 to 1.
    pool()->removeArmatureFileInfosByPercent(100);
    EXPECT_FALSE(loaded("idle"));
    EXPECT_TRUE(loaded("used"));
    remove("used");
    EXPECT_FALSE(loaded("used")) << "unloaded when its last user leaves";
    add("used");
    EXPECT_TRUE(loaded("used"));
}

TEST_F(ArmatureDataPoolManagerTest, ReusedFileMovesToTheBackOfTheEvictionOrder) {
    engine::Clock::setFixed(10);
    add("old");
    engine::Clock::setFixed(20);
    add("new");
    // The second use moves "old" from 10 to 30, which leaves "new" at 20 as the least recently
    // used.
    engine::Clock::setFixed(30);
    add("old");
    // Two removes answer the two adds of "old" and one that of "new", so only the pool holds them.
    // Half of two files is one.
    remove("old");
    remove("old");
    remove("new");
    pool()->removeArmatureFileInfosByPercent(50);
    EXPECT_FALSE(loaded("new"));
    EXPECT_TRUE(loaded("old"));
}

TEST_F(ArmatureDataPoolManagerTest, DestroyingTheManagerUnloadsEverything) {
    add("x");
    add("y");
    // Both files still have a caller's count here, and destroying the pool unloads them all the
    // same.
    ArmatureDataPoolManager::destroyInstance();
    EXPECT_FALSE(loaded("x"));
    EXPECT_FALSE(loaded("y"));
}

}  // namespace
