/*
 * Exercises the inventory managers for items, materials, employees, packages and objects through
 * the counts they hold and the notices they send. A unit is keyed by its number and end time, and
 * the managers differ mainly in what they do when a count reaches zero or when they are cleared.
 * Most tests take a shared manager instance, change counts and compare a spy's log with the
 * expected sequence. Since the managers outlive a test body, state is reset around each fixture
 * test. Spies live on the stack and are detached before they go out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "../GameTestSupport.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"

namespace {

using Log = std::vector<std::string>;

// Builds text such as "modify 5001:0 x5" at once and keeps no pointer, so a log entry stays
// readable after the unit is gone. `u` must not be null.
std::string describe(const char* what, InvenUnit* u) {
    return std::string(what) + " " + u->getId() + " x" + std::to_string(u->getNum());
}

// Records each notification with the unit as it reads at that moment.
class ItemSpy : public IInvenItemObserver {
public:
    Log log;
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override {
        // A notice carries exactly one unit: the sum of the three flags must be 1. On failure the
        // assert leaves this method before anything is logged.
        ASSERT_EQ((added ? 1 : 0) + (removed ? 1 : 0) + (modified ? 1 : 0), 1);
        if (added) log.push_back(describe("add", added));
        if (removed) log.push_back(describe("remove", removed));
        if (modified) log.push_back(describe("modify", modified));
    }
};

// Has no check on how many pointers are set; if several were, they would be logged in the order
// add, remove, modify.
class MaterialSpy : public IInvenMaterialObserver {
public:
    Log log;
    void onInvenMaterialUpdate(InvenMaterial* added, InvenMaterial* removed,
                               InvenMaterial* modified) override {
        if (added) log.push_back(describe("add", added));
        if (removed) log.push_back(describe("remove", removed));
        if (modified) log.push_back(describe("modify", modified));
    }
};

class EmployeeSpy : public IInvenEmployeeObserver {
public:
    Log log;
    void onInvenEmployeeUpdate(InvenEmployee* added, InvenEmployee* removed,
                               InvenEmployee* modified) override {
        if (added) log.push_back(describe("add", added));
        if (removed) log.push_back(describe("remove", removed));
        if (modified) log.push_back(describe("modify", modified));
    }
};

// Resets before and after, so a test neither inherits counts from an earlier one nor leaves its
// own behind. `InvenUnitTest` below does without it because it only builds loose units and frees
// them itself.
class InvenTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetState(); }
    void TearDown() override { gametest::resetState(); }
};

// Units and player records are deleted through their base.
static_assert(std::has_virtual_destructor_v<InvenUnit>, "inventory units are deleted through InvenUnit");
static_assert(std::has_virtual_destructor_v<InvenUnitManager>, "managers are released through their base");

TEST(InvenUnitTest, InitFormsIdOnce) {
    struct Case {
        int no;
        long end;
        int num;
        const char* id;
    } cases[] = {{5001, 0, 3, "5001:0"}, {201, 100, 1, "201:100"}, {7, -1, 2, "7:-1"}};
    // The id is the number, a colon and the end time, so 201 with end time 100 gives "201:100". A
    // negative end time is kept as given: 7 and -1 give "7:-1".
    for (const Case& c : cases) {
        InvenItem* u = InvenItem::create(c.no, c.end, c.num);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->getId(), c.id);
        EXPECT_EQ(u->getNo(), c.no);
        EXPECT_EQ(u->getEndTime(), static_cast<int64_t>(c.end));
        EXPECT_EQ(u->getNum(), c.num);
        delete u;
    }
    InvenUnit* unit = InvenObject::create(7, 0, 1);
    // The id is formed at creation and is not rebuilt, so after this call the number is 9 while
    // the id still reads "7:0". A lookup by id and one by number can then disagree.
    unit->setNo(9);
    EXPECT_EQ(unit->getId(), "7:0");
    EXPECT_EQ(unit->getNo(), 9);
    delete unit;  // deleted through the base pointer
    // A material takes no end time: the second argument is the count, and the end time stays 0.
    InvenMaterial* m = InvenMaterial::create(3, 40);
    EXPECT_EQ(m->getId(), "3:0");
    EXPECT_EQ(m->getEndTime(), 0);
    EXPECT_EQ(m->getNum(), 40);
    delete m;
}

TEST_F(InvenTest, ItemsAreAddedModifiedAndRemovedAtZero) {
    auto* items = InvenItemManager::getInstance();
    ItemSpy spy;
    items->attach(&spy);
    items->setNum(5001, 0, 0);
    EXPECT_TRUE(spy.log.empty()) << "a count of 0 for an absent unit changes nothing";
    items->setNum(5001, 0, 3);
    items->addNum(5001, 0, 2);
    // 3 + 2 - 5 = 0, so the unit is removed. The removal notice reads x5, which means the old
    // count is still in place while observers are told.
    items->addNum(5001, 0, -5);
    EXPECT_EQ(spy.log, (Log{"add 5001:0 x3", "modify 5001:0 x5", "remove 5001:0 x5"}))
        << "the removal is told while the unit is still readable";
    EXPECT_EQ(items->getNum(5001, 0), 0);
    EXPECT_EQ(items->get(5001, 0), nullptr);
    items->setNum(5001, 0, 4);
    // 4 - 10 = -6 removes the unit just as an exact zero does.
    items->addNum(5001, 0, -10);
    EXPECT_EQ(items->get(5001, 0), nullptr) << "a count below zero is never stored";
    items->detach(&spy);
}

TEST_F(InvenTest, MaterialsStayAtZeroAndListShownIngredientsInShowOrder) {
    auto* materials = InvenMaterialManager::getInstance();
    std::vector<std::string> ids;
    // The list is already filled before this test sets any count, unlike the item list, which
    // starts without units.
    for (InvenUnit* u : materials->getList()) ids.push_back(u->getId());
    EXPECT_EQ(ids, (std::vector<std::string>{"1:0", "3:0", "4:0"}));

    MaterialSpy spy;
    materials->attach(&spy);
    materials->setNum(3, 0, 40);
    // 40 - 50 = -10 is clamped to 0 and told as a change, not a removal. The unit stays listed, as
    // the lookup below confirms.
    materials->addNum(3, 0, -50);
    // 99 is not listed yet. Its count is clamped from -1 to 0 and it is still added, whereas an
    // item set to 0 while absent is ignored.
    materials->setNum(99, 0, -1);
    EXPECT_EQ(spy.log, (Log{"modify 3:0 x40", "modify 3:0 x0", "add 99:0 x0"}));
    ASSERT_NE(materials->get(3, 0), nullptr);

    spy.log.clear();
    // Gives the sum something to lose, so that the 0 checked after the clear means something.
    materials->setNum(1, 0, 7);
    spy.log.clear();
    materials->clear();
    EXPECT_TRUE(spy.log.empty()) << "clear tells nobody";
    // The three units listed at the start plus 99 make 4: clear brings the sum to 0 without
    // shrinking the list.
    EXPECT_EQ(materials->getList().size(), 4u);
    EXPECT_EQ(materials->getSum(), 0);
    EXPECT_EQ(materials->getList().front()->getId(), "1:0");
    materials->detach(&spy);
}

TEST_F(InvenTest, MaterialsAreUntimedWhateverEndTimeIsGiven) {
    auto* materials = InvenMaterialManager::getInstance();
    materials->setNum(3, 0, 10);
    // Attached after the first count is set, so the log starts with the first case at x15 and not
    // with x10.
    MaterialSpy spy;
    materials->attach(&spy);
    struct Case {
        const char* op;
        long end;
        int value;
        int expected;
    } cases[] = {{"add", 1700003600, 5, 15}, {"add", -1, 2, 17}, {"set", 42, 8, 8}, {"add", 9, -20, 0}};
    // The cases run on from one another, starting at 10: 10 + 5 = 15, 15 + 2 = 17, set to 8, then
    // 8 - 20 clamped to 0. Their order therefore matters.
    for (const Case& c : cases) {
        if (std::string(c.op) == "add")
            materials->addNum(3, c.end, c.value);
        else
            materials->setNum(3, c.end, c.value);
        EXPECT_EQ(materials->getNum(3, 0), c.expected) << c.op << " at end time " << c.end;
        EXPECT_EQ(materials->getNum(3, c.end), c.expected) << "every end time reads the one unit";
    }
    EXPECT_EQ(materials->get(3, 77), materials->get(3, 0));
    EXPECT_EQ(materials->getList().size(), 3u) << "no timed unit was listed beside the shown ones";
    EXPECT_EQ(spy.log, (Log{"modify 3:0 x15", "modify 3:0 x17", "modify 3:0 x8", "modify 3:0 x0"}));
    // A number not yet listed gets one untimed unit.
    materials->addNum(50, 1700003600, 4);
    ASSERT_NE(materials->getById("50:0"), nullptr);
    EXPECT_EQ(materials->getNum(50, 0), 4);
    materials->detach(&spy);
}

TEST_F(InvenTest, TimedAndUntimedUnitsAreDistinct) {
    auto* items = InvenItemManager::getInstance();
    // The same number with end times 100 and 0 makes two separate units, and the sum covers both:
    // 2 + 5 = 7.
    items->setNum(7, 100, 2);
    items->setNum(7, 0, 5);
    ASSERT_EQ(items->getList().size(), 2u);
    EXPECT_EQ(items->getById("7:100")->getNum(), 2);
    EXPECT_EQ(items->getById("7:0")->getNum(), 5);
    EXPECT_EQ(items->getById("7:1"), nullptr);
    EXPECT_EQ(items->getSum(), 7);
}

TEST_F(InvenTest, FreeNumberIsTheRoomUnderTheCap) {
    auto* items = InvenItemManager::getInstance();
    // Room is 999999 minus the held count, and an absent unit counts as 0. The result can go below
    // zero: 999999 - 1000000 = -1, so a caller must not take it for unsigned.
    EXPECT_EQ(items->getFreeNum(5001, 0), 999999);
    items->setNum(5001, 0, 999999);
    EXPECT_EQ(items->getFreeNum(5001, 0), 0);
    items->setNum(5001, 0, 1000000);
    EXPECT_EQ(items->getNum(5001, 0), 1000000) << "no upper clamp";
    EXPECT_EQ(items->getFreeNum(5001, 0), -1);
}

TEST_F(InvenTest, DefaultEmployeeIsHeldButNeverCounted) {
    auto* employees = InvenEmployeeManager::getInstance();
    // The default employee is the unit 0:0 with a count of 999999. The sum leaves it out, so the
    // two units set below give 2 + 1 = 3.
    EXPECT_EQ(employees->getNum(0, 0), 999999);
    EXPECT_EQ(employees->getSum(), 0);
    employees->setNum(12, 0, 2);
    employees->setNum(13, 500, 1);
    EXPECT_EQ(employees->getSum(), 3);
    employees->setWorkNum(4);
    EXPECT_EQ(employees->getWorkNum(), 4);

    EmployeeSpy spy;
    employees->attach(&spy);
    employees->clear();
    // Clear puts the default employee back and tells of that add, but sends no removal for 12 or
    // 13. An observer has to treat this add as the sign that the rest is gone.
    EXPECT_EQ(spy.log, (Log{"add 0:0 x999999"}));
    ASSERT_EQ(employees->getList().size(), 1u);
    EXPECT_EQ(employees->getSum(), 0);
    employees->detach(&spy);
}

TEST_F(InvenTest, PackagesKeepRebuyTimesUntilCleared) {
    auto* packages = InvenPackageManager::getInstance();
    EXPECT_EQ(packages->getRebuyEnableTime(8), 0);
    packages->setRebuyEnableTime(8, 1234);
    // The later time replaces the earlier one, and adding a package of the same number does not
    // disturb it.
    packages->setRebuyEnableTime(8, 2345);
    packages->addNum(8, 0, 1);
    EXPECT_EQ(packages->getRebuyEnableTime(8), 2345);
    packages->clear();
    EXPECT_EQ(packages->getRebuyEnableTime(8), 0);
    EXPECT_TRUE(packages->getList().empty());
}

TEST_F(InvenTest, ObjectsCountByGroupOverTimedAndUntimedUnits) {
    // A group is reached in two hops, from the object row to its property row to the group column.
    // Here 101 and 102 lead through 11 and 12 to group 4, and 103 leads through 13 to group 5.
    std::string sql =
        "CREATE TABLE t_object (no INTEGER, property_no INTEGER, icon_resource TEXT, image_resource TEXT,"
        " sound_resource TEXT, buy_particle_no INTEGER, buy_sound_no INTEGER);"
        "INSERT INTO t_object VALUES (101, 11, '', '', '', 0, 0), (102, 12, '', '', '', 0, 0),"
        " (103, 13, '', '', '', 0, 0);"
        "CREATE TABLE t_object_property (";
    sql += "no INTEGER";  // 46 columns; the group number is column 44
    for (int i = 1; i < 46; ++i) sql += ", c" + std::to_string(i) + " INTEGER";
    sql += ");";
    for (int prop : {11, 12, 13}) {
        sql += "INSERT INTO t_object_property VALUES (" + std::to_string(prop);
        // Columns are counted from 0 with `no` as column 0, so `i` equals the column index and 44
        // is the group number.
        for (int i = 1; i < 46; ++i) sql += i == 44 ? (prop == 13 ? ", 5" : ", 4") : ", 0";
        sql += ");";
    }
    gametest::execDataSql(sql);
    auto* objects = InvenObjectManager::getInstance();
    objects->setNum(101, 0, 1);
    objects->setNum(102, 300, 1);
    objects->setNum(103, 0, 6);
    // Counts are summed over units whatever their end time: one untimed 101 plus one timed 102
    // make 2. A group without units gives 0.
    EXPECT_EQ(objects->getObjectNumByGroupNo(4), 2);
    EXPECT_EQ(objects->getObjectNumByGroupNo(5), 6);
    EXPECT_EQ(objects->getObjectNumByGroupNo(6), 0);
}

TEST_F(InvenTest, VectorSubjectDetachRemovesOneOccurrence) {
    auto* items = InvenItemManager::getInstance();
    ItemSpy spy;
    items->attach(&spy);
    items->attach(&spy);
    items->setNum(1, 0, 1);
    EXPECT_EQ(spy.log.size(), 2u);
    // Takes one of the two entries, so the next change adds a single line: 2 + 1 = 3. The control
    // list of `GameManager` differs, as one detach there drops all entries of an observer. Here
    // each attach needs its own detach.
    items->detach(&spy);
    items->setNum(1, 0, 2);
    EXPECT_EQ(spy.log.size(), 3u);
    items->detach(&spy);
    ItemSpy never;
    // Detaching an observer that was not attached changes nothing.
    items->detach(&never);
    items->setNum(1, 0, 3);
    EXPECT_EQ(spy.log.size(), 3u);
}

TEST_F(InvenTest, RemovingAnUnlistedUnitStillNotifies) {
    auto* items = InvenItemManager::getInstance();
    items->setNum(1, 0, 1);
    ItemSpy spy;
    items->attach(&spy);
    // Lives on the stack and is not handed to the manager, so `remove` must tell of it without
    // deleting it. The listed unit 1:0 is unaffected.
    InvenItem stray;
    stray.init(2, 0, 1);
    items->remove(&stray);
    EXPECT_EQ(spy.log, (Log{"remove 2:0 x1"}));
    EXPECT_EQ(items->getList().size(), 1u);
    items->detach(&spy);
}

TEST_F(InvenTest, AddingADuplicateKeepsTheListedUnitSilently) {
    auto* items = InvenItemManager::getInstance();
    items->setNum(1, 0, 4);
    ItemSpy spy;
    items->attach(&spy);
    items->add(InvenItem::create(1, 0, 9));  // the manager owns and frees the rejected unit
    EXPECT_TRUE(spy.log.empty());
    // The count is neither replaced by 9 nor merged to 13.
    EXPECT_EQ(items->getNum(1, 0), 4);
    items->detach(&spy);
}

}  // namespace
