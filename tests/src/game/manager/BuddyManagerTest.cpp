/*
 * Checks the buddy manager: the fields of a record, sorting, and the notifications sent when the
 * list or a record changes, and also the separate list that finds the buddy after a given one. The
 * sort type lives in its own manager, so a test sets it there and then calls sort(). Records are
 * created on the heap and belong to the manager once it has taken them into its list; one that it
 * refuses stays with the test. A recorder turns notifications into short words, whose order is
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/BuddySortManager.h"
#include "game/manager/NextBuddyManager.h"

namespace {

// The defaults give a visited buddy of user type 0 and relation 3, so a test names only the values
// it is about. Help and alba start as true, which lets a later change to false be seen. The order
// of the parameters differs from that of create().
BuddyInfo* buddy(const std::string& id, int closeness = 0, int login = 0, int level = 1, bool visited = true,
                 int userType = 0, int relation = 3) {
    return BuddyInfo::create(id, "nick_" + id, userType, relation, level, true, true, false, "", closeness,
                             login, 0, visited);
}

std::vector<std::string> ids(const std::vector<BuddyInfo*>& list) {
    std::vector<std::string> out;
    for (auto* b : list) out.push_back(b->getId());
    return out;
}

// Gives each callback its own word: "set" with the size of the list, "add", "remove" or "modify"
// with an id, and a bare "update" for the call without arguments.
struct Recorder : IBuddyObserver {
    std::vector<std::string> events;
    std::vector<BuddyInfo*> lastSet;
    void onBuddyListSet(std::vector<BuddyInfo*> list) override {
        // Copies the pointers, not the records, so they are good only while the manager keeps that
        // list.
        lastSet = list;
        events.push_back("set:" + std::to_string(list.size()));
    }
    void onBuddyUpdate(BuddyInfo* added, BuddyInfo* removed, BuddyInfo* modified) override {
        // Every record is still alive when it is reported, removed ones too.
        if (added) events.push_back("add:" + added->getId());
        if (removed) events.push_back("remove:" + removed->getId());
        if (modified) events.push_back("modify:" + modified->getId());
    }
    void onBuddyUpdate() override { events.push_back("update"); }
};

class BuddyManagerTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetManagers(); }
    void TearDown() override { gametest::resetManagers(); }
    BuddyManager* mgr() { return BuddyManager::getInstance(); }
};

TEST_F(BuddyManagerTest, CreateStoresEveryFieldAndWidensTheTimes) {
    // The negative login time must come back as -5, and the flags alternate so that a mix-up of
    // neighbours would show.
    BuddyInfo* b =
        BuddyInfo::create("u1", "Kim", 9, 2, 17, true, false, true, "Fr", 55, -5, 2000000000, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getId(), "u1");
    EXPECT_EQ(b->getNickName(), "Kim");
    EXPECT_EQ(b->getUserType(), 9);
    EXPECT_EQ(b->getRelationType(), 2);
    EXPECT_EQ(b->getLevel(), 17);
    EXPECT_TRUE(b->getIsHelp());
    EXPECT_FALSE(b->getIsAlba());
    EXPECT_TRUE(b->getIsMini());
    EXPECT_EQ(b->getFranchiseName(), "Fr");
    EXPECT_EQ(b->getCloseness(), 55);
    EXPECT_EQ(b->getLoginTime(), -5);
    EXPECT_EQ(b->getPictureTime(), 2000000000);
    EXPECT_FALSE(b->getIsVisit());
    // The record was not given to the manager, so the test deletes it.
    delete b;
}

// Sort type, expected order of the buddies a (closeness 5, login 300, level 2), b (1, 100, 9),
// c (9, 200, 5).
struct SortCase {
    int type;
    std::vector<std::string> order;
};

TEST_F(BuddyManagerTest, SortOrdersByEachSortTypeAndKeepsTheListOrderForUnknownTypes) {
    // Types 0 and 1 sort by closeness, 2 and 3 by login time, 4 and 5 by level, each pair with the
    // highest first and then the lowest first. For type 0 the values 9, 5 and 1 give c, a, b.
    // Types 6 and -1 leave the list as it was.
    const SortCase cases[] = {
        {0, {"c", "a", "b"}}, {1, {"b", "a", "c"}}, {2, {"a", "c", "b"}}, {3, {"b", "c", "a"}},
        {4, {"b", "c", "a"}}, {5, {"a", "c", "b"}}, {6, {"a", "b", "c"}}, {-1, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // The list is set anew for each case, or the types without a sort key would show the order
        // left by the case before.
        mgr()->setBuddyList({buddy("a", 5, 300, 2), buddy("b", 1, 100, 9), buddy("c", 9, 200, 5)});
        BuddySortManager::getInstance()->setType(c.type);
        mgr()->sort();
        EXPECT_EQ(ids(mgr()->getList()), c.order) << "sort type " << c.type;
    }
}

TEST_F(BuddyManagerTest, SortPutsPromotionFirstThenNotVisitedThenVisited) {
    for (int type : {0, 4, 6}) {
        // The two records with user type 8 and relation 0 are the promotions. They keep their list
        // order, promo2 before promo1, although promo1 has the higher closeness and level.
        mgr()->setBuddyList({buddy("v_low", 1, 0, 1, true), buddy("new_low", 2, 0, 2, false),
                             buddy("promo2", 0, 0, 1, true, 8, 0), buddy("v_high", 9, 0, 9, true),
                             buddy("promo1", 50, 0, 50, true, 8, 0), buddy("new_high", 8, 0, 8, false)});
        BuddySortManager::getInstance()->setType(type);
        mgr()->sort();
        std::vector<std::string> expected;
        // Type 6 has no sort key, but the three groups are still formed; within each the list
        // order stays. The other two types put the higher value first within the not visited and
        // the visited buddies.
        if (type == 6) {
            expected = {"promo2", "promo1", "new_low", "new_high", "v_low", "v_high"};
        } else {
            expected = {"promo2", "promo1", "new_high", "new_low", "v_high", "v_low"};
        }
        EXPECT_EQ(ids(mgr()->getList()), expected) << "sort type " << type;
    }
}

TEST_F(BuddyManagerTest, ComparatorsAreStrict) {
    BuddyInfo* a = buddy("a", 3, 3, 3);
    BuddyInfo* b = buddy("b", 3, 3, 3);
    for (auto cmp : {compareClosenessHigh, compareClosenessLow, compareLoginHigh, compareLoginLow,
                     compareLevelHigh, compareLevelLow}) {
        // Equal records must give false both ways, as std::sort requires a strict ordering.
        EXPECT_FALSE(cmp(a, b));
        EXPECT_FALSE(cmp(b, a));
    }
    // Login times compare as signed 64-bit values.
    b->setLoginTime(-1);
    // Compared as unsigned, -1 would be the largest value and both results would turn round.
    EXPECT_TRUE(compareLoginHigh(a, b));
    EXPECT_TRUE(compareLoginLow(b, a));
    delete a;
    delete b;
}

TEST_F(BuddyManagerTest, SetListClearAndAddNotifyAsDescribed) {
    Recorder r;
    mgr()->attach(&r);
    mgr()->setBuddyList({buddy("a"), buddy("b")});
    EXPECT_EQ(r.lastSet.size(), 2u);
    // An empty list is announced as well, as "set:0".
    mgr()->setBuddyList({});
    EXPECT_TRUE(mgr()->getList().empty());
    mgr()->addBuddy(buddy("x"));
    // The closeness of 99 tells the two records with the same id apart.
    BuddyInfo* duplicate = buddy("x", 99);
    mgr()->addBuddy(duplicate);
    EXPECT_EQ(mgr()->getList().size(), 1u);
    EXPECT_EQ(mgr()->getBuddy("x")->getCloseness(), 0) << "the first record is kept";
    delete duplicate;  // not taken over
    mgr()->clear();
    EXPECT_TRUE(mgr()->getList().empty());
    // Neither the refused duplicate nor clear() has left an entry.
    EXPECT_EQ(r.events, (std::vector<std::string>{"set:2", "set:0", "add:x"}));
    mgr()->detach(&r);
}

TEST_F(BuddyManagerTest, RemoveByIdTellsBeforeTheRecordGoesAndUnknownIdsChangeNothing) {
    Recorder r;
    mgr()->setBuddyList({buddy("a"), buddy("b")});
    // Attached after the list is set, so the log starts without a "set" entry.
    mgr()->attach(&r);
    // The three calls with an unknown id must neither change a record nor notify.
    mgr()->removeBuddyById("zz");
    mgr()->setHelpEnable("zz", false);
    mgr()->setAlbaEnable("zz", false);
    EXPECT_TRUE(r.events.empty());
    mgr()->removeBuddyById("a");
    EXPECT_EQ(r.events, (std::vector<std::string>{"remove:a"}));
    EXPECT_EQ(ids(mgr()->getList()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(mgr()->getBuddy("a"), nullptr);
    EXPECT_EQ(mgr()->getBuddy("B"), nullptr) << "ids match exactly";
    mgr()->detach(&r);
}

TEST_F(BuddyManagerTest, HelpAndAlbaFlagsChangeAndNotifyTheRecord) {
    Recorder r;
    mgr()->setBuddyList({buddy("a")});
    mgr()->attach(&r);
    mgr()->setHelpEnable("a", false);
    mgr()->setAlbaEnable("a", false);
    EXPECT_FALSE(mgr()->getBuddy("a")->getIsHelp());
    EXPECT_FALSE(mgr()->getBuddy("a")->getIsAlba());
    // Each setter sends its own notification, so the record is reported twice.
    EXPECT_EQ(r.events, (std::vector<std::string>{"modify:a", "modify:a"}));
    mgr()->detach(&r);
}

TEST_F(BuddyManagerTest, NewMarksOfOneRelationAreClearedWithOneUpdateAtTheEnd) {
    Recorder r;
    // Of the buddies with relation 1, f1 and f3 are new and f2 is already visited; e1 is new but
    // has relation 3. So only f1 and f3 are modified, followed by one closing update.
    mgr()->setBuddyList({buddy("f1", 0, 0, 1, false, 0, 1), buddy("e1", 0, 0, 1, false, 0, 3),
                         buddy("f2", 0, 0, 1, true, 0, 1), buddy("f3", 0, 0, 1, false, 0, 1)});
    mgr()->attach(&r);
    mgr()->removeBuddyNewMarkAll(1);
    EXPECT_EQ(r.events, (std::vector<std::string>{"modify:f1", "modify:f3", "update"}));
    EXPECT_TRUE(mgr()->getBuddy("f1")->getIsVisit());
    EXPECT_FALSE(mgr()->getBuddy("e1")->getIsVisit());
    r.events.clear();
    // No buddy has relation 2, yet the closing update is still sent.
    mgr()->removeBuddyNewMarkAll(2);
    EXPECT_EQ(r.events, (std::vector<std::string>{"update"}));
    mgr()->detach(&r);
}

TEST_F(BuddyManagerTest, AnObserverAttachedTwiceIsToldTwiceUntilDetachedOnce) {
    Recorder r;
    mgr()->attach(&r);
    mgr()->attach(&r);
    mgr()->notifyUpdate();
    EXPECT_EQ(r.events.size(), 2u);
    // Takes back one of the two attachments, so the next update adds one event: 2 + 1 = 3.
    mgr()->detach(&r);
    mgr()->notifyUpdate();
    EXPECT_EQ(r.events.size(), 3u);
    mgr()->detach(&r);
    // The recorder is no longer attached here; the extra detach must do no harm.
    mgr()->detach(&r);
    mgr()->notifyUpdate();
    EXPECT_EQ(r.events.size(), 3u);
}

TEST_F(BuddyManagerTest, AListHandedBackIntoSetBuddyListKeepsItsRecordsAlive) {
    mgr()->setBuddyList({buddy("a"), buddy("b")});
    std::vector<BuddyInfo*> same = mgr()->getList();
    // The new list holds the same pointers as the old one. If the old records were deleted without
    // checking for this, the list would point to freed memory.
    mgr()->setBuddyList(same);
    ASSERT_EQ(mgr()->getList().size(), 2u);
    EXPECT_EQ(mgr()->getList()[0]->getId(), "a");
}

// --- Next-buddy list ---

TEST_F(BuddyManagerTest, NextBuddyIsTheOneAfterTheFirstMatchWithoutWrapping) {
    NextBuddyManager* next = NextBuddyManager::getInstance();
    EXPECT_EQ(next->findNextBuddy("a"), nullptr) << "empty list";
    // The id "a" stands at positions 0 and 2. The search stops at the first, so the next one is
    // "b" at position 1 and not "c". The one after "b" is the second "a".
    next->setNextBuddyList({buddy("a"), buddy("b"), buddy("a"), buddy("c")});
    ASSERT_NE(next->findNextBuddy("a"), nullptr);
    EXPECT_EQ(next->findNextBuddy("a"), next->getList()[1]) << "after the first occurrence";
    EXPECT_EQ(next->findNextBuddy("b")->getId(), "a");
    EXPECT_EQ(next->findNextBuddy("c"), nullptr) << "the last record has no next";
    EXPECT_EQ(next->findNextBuddy("zz"), nullptr);
    // An empty id matches none of the records and gives null, like an unknown one.
    EXPECT_EQ(next->findNextBuddy(""), nullptr);
    next->setNextBuddyList({});
    EXPECT_TRUE(next->getList().empty());
    EXPECT_EQ(next->findNextBuddy("a"), nullptr);
}

}  // namespace
