/*
 * Checks how the area manager keeps its list of areas and the current one, what it tells
 * observers, and the sums it takes over the list. The last tests read object and costume rows from
 * small SQL tables through the object and employee managers. The areas are stubs that belong to
 * the test, so one area can be listed twice and must outlive its use by the manager. A spy writes
 * each notification as a word and a number, and the tests compare that log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/EmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/ObjectManager.h"

namespace {

// An area with a number, a type and a part-timer capacity, and nothing placed.
class TestArea : public Area {
public:
    TestArea(int no, int type, int maxAlba) : _no(no), _type(type), _maxAlba(maxAlba) {}
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
    int getNo() override { return _no; }
    int getType() override { return _type; }
    int getMaxAlba() override { return _maxAlba; }

private:
    int _no, _type, _maxAlba;
};

// The first three checks are independent, so one update could write several lines.
class AreaSpy : public IAreaObserver {
public:
    std::vector<std::string> log;
    void onAreaUpdate(Area* added, Area* removed, Area* modified, Area* current) override {
        if (added) log.push_back("add " + std::to_string(added->getNo()));
        if (removed) log.push_back("remove " + std::to_string(removed->getNo()));
        if (modified) log.push_back("modify " + std::to_string(modified->getNo()));
        // An update without an added, removed or modified area is read as a change of the current
        // area, which may have become null.
        if (!added && !removed && !modified)
            log.push_back(current ? "curr " + std::to_string(current->getNo()) : "curr null");
    }
};

class AreaManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState();
        AreaManager::destroyInstance();
        mgr = AreaManager::getInstance();
        mgr->attach(&spy);
    }
    void TearDown() override {
        // Spy and areas are members of the fixture, so the manager drops them here while they
        // still exist.
        mgr->detach(&spy);
        AreaManager::destroyInstance();
        ObjectManager::destroyInstance();
        EmployeeManager::destroyInstance();
        gametest::resetState();
    }
    AreaManager* mgr = nullptr;
    AreaSpy spy;
    // The capacities 2, 3 and 4 differ, so a sum shows which areas were counted.
    TestArea farm{1, 1, 2}, store{2, 2, 3}, store3{3, 2, 4};
};

using Log = std::vector<std::string>;

TEST_F(AreaManagerTest, NinetyNineStandsForTwoOnlyWhenMadeCurrent) {
    mgr->addArea(&farm);
    mgr->addArea(&store);
    EXPECT_EQ(mgr->getArea(99), nullptr);
    // No listed area has number 99: the plain lookup above returns null, while this call picks the
    // area with number 2.
    mgr->setCurrAreaByNo(99);
    EXPECT_EQ(mgr->getCurrArea(), &store);
    EXPECT_EQ(spy.log, (Log{"add 1", "add 2", "curr 2"}));
}

TEST_F(AreaManagerTest, UnknownNumberMakesNullCurrentAndTellsObservers) {
    mgr->addArea(&farm);
    mgr->setCurrAreaByIndex(0);
    // The farm is current beforehand, so the null below shows that an unknown number replaces the
    // current area instead of leaving it. The failed lookup also leaves an entry in the assert
    // journal.
    mgr->setCurrAreaByNo(5);
    EXPECT_EQ(mgr->getCurrArea(), nullptr);
    EXPECT_EQ(spy.log.back(), "curr null");
    EXPECT_FALSE(gametest::journal("assert").empty());
}

TEST_F(AreaManagerTest, IndexIsFoundByNumber) {
    mgr->addArea(&farm);
    mgr->addArea(&store);
    // This area was not added, but shares number 2 with the store at index 1. The search compares
    // numbers and not pointers, so it returns 1.
    TestArea twin(2, 2, 0);
    EXPECT_EQ(mgr->getAreaIndex(&twin), 1) << "an unlisted area with a listed number";
    TestArea other(7, 2, 0);
    EXPECT_EQ(mgr->getAreaIndex(&other), -1);
    EXPECT_EQ(mgr->getAreaByIndex(1), &store);
    EXPECT_EQ(mgr->getAreaByIndex(2), nullptr);
    mgr->setCurrAreaByIndex(1);
    // Unlike an unknown number, an index past the end of the two areas keeps the store current.
    mgr->setCurrAreaByIndex(5);
    EXPECT_EQ(mgr->getCurrArea(), &store) << "a bad index changes nothing";
}

TEST_F(AreaManagerTest, ClearKeepsObserversAndForgetsTheCurrentArea) {
    mgr->addArea(&farm);
    mgr->setCurrArea(&farm);
    mgr->clear();
    EXPECT_EQ(mgr->getCurrArea(), nullptr);
    EXPECT_EQ(mgr->getAreaCount(), 0);
    // The spy still logs this area, so clear() has left it attached.
    mgr->addArea(&store);
    EXPECT_EQ(spy.log.back(), "add 2");
}

TEST_F(AreaManagerTest, ForgetTakesEveryListingAndTheCurrentAreaAndTellsNobody) {
    mgr->addArea(&farm);
    mgr->addArea(&store);
    mgr->addArea(&store);
    mgr->setCurrArea(&store);
    // With the log emptied, any line written by forget() would show up in the last check.
    spy.log.clear();
    mgr->forget(&store);
    EXPECT_EQ(mgr->getList(), std::vector<Area*>{&farm});
    EXPECT_EQ(mgr->getCurrArea(), nullptr);
    // Both listings of the store are gone, so only the farm's capacity of 2 is left in the sum.
    EXPECT_EQ(mgr->getMaxAlba(), 2);
    mgr->setCurrArea(&farm);
    mgr->forget(&store3);  // neither listed nor current
    EXPECT_EQ(mgr->getList(), std::vector<Area*>{&farm});
    EXPECT_EQ(mgr->getCurrArea(), &farm);
    // The one line comes from setCurrArea(&farm); both forget() calls were silent.
    EXPECT_EQ(spy.log, Log{"curr 1"});
}

TEST_F(AreaManagerTest, DuplicatesAreListedAnnouncedAndCountedTwice) {
    mgr->addArea(&store);
    mgr->addArea(&store);
    mgr->addArea(&store3);
    EXPECT_EQ(mgr->getAreaCount(), 3);
    EXPECT_EQ(mgr->getMaxAlba(), 3 + 3 + 4);
    // Takes one of the two listings, so the count goes from 3 to 2, whereas forget() takes them
    // all.
    mgr->removeArea(&store);
    EXPECT_EQ(mgr->getAreaCount(), 2);
    mgr->modifyArea(&store3);
    EXPECT_EQ(spy.log, (Log{"add 2", "add 2", "add 3", "remove 2", "modify 3"}));
}

TEST_F(AreaManagerTest, SumsAndTestsOverAnEmptyListAreZeroAndFalse) {
    EXPECT_EQ(mgr->getMaxAlba(), 0);
    EXPECT_EQ(mgr->getFoodNum(1), 0);
    EXPECT_EQ(mgr->getObjectNumByGroupNo(4), 0);
    EXPECT_FALSE(mgr->isAreaExistByType(2));
    EXPECT_FALSE(mgr->isObjectExist(nullptr));
    EXPECT_TRUE(mgr->findOutOfMapObjects().empty());
    // The farm has type 1, so type 2 is still missing until the store is added.
    mgr->addArea(&farm);
    EXPECT_FALSE(mgr->isAreaExistByType(2));
    mgr->addArea(&store);
    EXPECT_TRUE(mgr->isAreaExistByType(2));
}

TEST_F(AreaManagerTest, OwnedObjectsCountStoredUnitsOfTheGroup) {
    std::string sql =
        "CREATE TABLE t_object (no INTEGER, property_no INTEGER, a TEXT, b TEXT, c TEXT, d INTEGER,"
        " e INTEGER); INSERT INTO t_object VALUES (101, 11, '', '', '', 0, 0);"
        "CREATE TABLE t_object_property (no INTEGER";
    // Both loops run from 1 to 45, so the values match the columns c1 to c45 that follow the
    // number.
    for (int i = 1; i < 46; ++i) sql += ", c" + std::to_string(i) + " INTEGER";
    sql += "); INSERT INTO t_object_property VALUES (11";
    // Column c44 gets the 4 that the query below asks for as group number; the other columns get
    // 0.
    for (int i = 1; i < 46; ++i) sql += i == 44 ? ", 4" : ", 0";
    sql += ");";
    gametest::execDataSql(sql);
    InvenObjectManager::getInstance()->setNum(101, 0, 1);
    // The same object is stored under a second key, 777, with one unit, so group 4 counts 1 + 1 =
    // 2.
    InvenObjectManager::getInstance()->setNum(101, 777, 1);
    mgr->addArea(&store);
    EXPECT_EQ(ObjectManager::getInstance()->getObjectNumByGroupNo(4), 2);
    EXPECT_EQ(ObjectManager::getInstance()->getObjectNumByGroupNo(3), 0);
}

// Builds a table of 14 columns, three named ones and c3 to c13. The given rows name their own
// columns, so the rest stay null.
std::string costumeTable(const std::string& rows) {
    std::string sql = "CREATE TABLE t_costume (no INTEGER, name TEXT, is_default INTEGER";
    for (int i = 3; i < 14; ++i) sql += ", c" + std::to_string(i) + " INTEGER";
    return sql + ");" + rows;
}

TEST_F(AreaManagerTest, DefaultEmployeeIsTheLowestDefaultCostume) {
    gametest::execDataSql(costumeTable(
        "INSERT INTO t_costume (no, name, is_default) VALUES (12, 'a', 1), (3, 'b', 0), (7, 'c', 1);"));
    // Numbers 12 and 7 are marked as default. The 3 is lower but not marked, and 12 was inserted
    // first, so neither the lowest number nor the first row alone decides.
    EXPECT_EQ(EmployeeManager::getInstance()->getDefaultEmployeeNo(), 7);
}

TEST_F(AreaManagerTest, NoDefaultCostumeIsLoggedAndKeepsZero) {
    gametest::execDataSql(costumeTable("INSERT INTO t_costume (no, name, is_default) VALUES (3, 'b', 0);"));
    // Without a marked row the number stays 0, and the miss is written to the assert journal.
    EXPECT_EQ(EmployeeManager::getInstance()->getDefaultEmployeeNo(), 0);
    EXPECT_FALSE(gametest::journal("assert").empty());
}

}  // namespace
