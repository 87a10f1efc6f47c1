/*
 * Checks the lifecycle that engine::Singleton gives a class: creation and init on first use,
 * deletion or release on destroy, replacement by a double, and the two registry passes that
 * destroy many at once. The small classes append to one shared event list from constructors, init
 * hooks and destructors, and the tests compare that list exactly, so order counts as well as
 * number. The fixture empties the list before each test but destroys no singleton, so a test has
 * to end with none of these classes alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "engine/SingletonRegistry.h"

namespace {

std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

// Private constructor and destructor, reached through the friend grant.
class Plain : public engine::Singleton<Plain> {
    friend class engine::Singleton<Plain>;

public:
    int value = 0;

private:
    Plain() { events().push_back("Plain made"); }
    ~Plain() { events().push_back("Plain gone"); }
    bool init() {
        events().push_back("Plain init");
        // Moves value off its initial 0, so reading 7 shows that init ran before getInstance
        // returned.
        value = 7;
        return true;
    }
};

// Being a Ref, it ends when its last reference goes, which need not be at destroyInstance.
class Counted : public engine::Ref, public engine::Singleton<Counted> {
    friend class engine::Singleton<Counted>;

public:
    ~Counted() override { events().push_back("Counted gone"); }

protected:
    // Protected rather than private, so that CountedDouble can derive from it and be constructed.
    Counted() = default;
};

// A test double installed in place of the real instance.
class CountedDouble : public Counted {
public:
    CountedDouble() = default;
    // The singleton takes over the reference from new; the caller doesn't release it.
    static void install(Counted* instance) { setInstance(instance); }
};

class Failing : public engine::Singleton<Failing> {
    friend class engine::Singleton<Failing>;

public:
    bool init() { return false; }
    void initFailed() { events().push_back("Failing init failed"); }
};

// Its destructor asks for another singleton, which the destroy-all pass still destroys.
class Recreating : public engine::Singleton<Recreating> {
    friend class engine::Singleton<Recreating>;
    ~Recreating() { Plain::getInstance(); }
};

// Destroyed by its owner rather than through destroyInstance.
class Owned : public engine::Ref, public engine::Singleton<Owned> {
    friend class engine::Singleton<Owned>;

public:
    // Without this, a release by the owner would leave hasInstance true and a dead pointer for the
    // destroy-all pass.
    ~Owned() override { forgetInstance(this); }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { events().clear(); }
};

TEST_F(SingletonTest, FirstUseCreatesAndInitsOnceAndDestroyDeletes) {
    EXPECT_FALSE(Plain::hasInstance());
    Plain* p = Plain::getInstance();
    EXPECT_EQ(p, Plain::getInstance());
    EXPECT_EQ(p->value, 7);
    Plain::destroyInstance();
    EXPECT_FALSE(Plain::hasInstance());
    Plain::destroyInstance();  // nothing left: no second delete
    EXPECT_EQ(events(), (std::vector<std::string>{"Plain made", "Plain init", "Plain gone"}));
}

TEST_F(SingletonTest, RefInstancesAreReleased) {
    Counted* c = Counted::getInstance();
    // The count goes from 1 to 2, so destroyInstance brings it back to 1 and logs nothing; the
    // release below ends it.
    c->retain();  // a holder keeps it past destroyInstance
    Counted::destroyInstance();
    EXPECT_FALSE(Counted::hasInstance());
    EXPECT_TRUE(events().empty());
    c->release();
    EXPECT_EQ(events(), (std::vector<std::string>{"Counted gone"}));
}

TEST_F(SingletonTest, DestroyAllGoesNewestFirstAndCatchesOnesMadeOnTheWay) {
    Recreating::getInstance();
    Plain::getInstance();
    Counted::getInstance();
    // Drops the creation events, leaving only what the pass itself causes.
    events().clear();
    engine::destroyAllSingletons();
    EXPECT_FALSE(Plain::hasInstance());
    EXPECT_FALSE(Counted::hasInstance());
    EXPECT_FALSE(Recreating::hasInstance());
    // Recreating, the oldest, brought back Plain, which the pass destroyed as well.
    EXPECT_EQ(events(), (std::vector<std::string>{"Counted gone", "Plain gone", "Plain made", "Plain init",
                                                  "Plain gone"}));
}

TEST_F(SingletonTest, FailedInitKeepsTheInstanceAndCallsItsHook) {
    Failing* f = Failing::getInstance();
    EXPECT_EQ(f, Failing::getInstance());
    // One event after two getInstance calls: the failed init is not tried again.
    EXPECT_EQ(events(), (std::vector<std::string>{"Failing init failed"}));
    Failing::destroyInstance();
    EXPECT_FALSE(Failing::hasInstance());
}

TEST_F(SingletonTest, InstalledDoubleReplacesTheInstanceAndIsDestroyedByTheList) {
    Counted::getInstance();
    auto* fake = new CountedDouble();
    CountedDouble::install(fake);
    EXPECT_EQ(events(), (std::vector<std::string>{"Counted gone"}));
    EXPECT_EQ(Counted::getInstance(), fake);
    CountedDouble::install(fake);  // the same one again: kept, not destroyed
    EXPECT_EQ(Counted::getInstance(), fake);
    engine::destroyAllSingletons();
    EXPECT_FALSE(Counted::hasInstance());
    // Both entries come from Counted's destructor: first the real instance, then the double.
    EXPECT_EQ(events(), (std::vector<std::string>{"Counted gone", "Counted gone"}));
}

TEST_F(SingletonTest, DestroyExceptKeepsTheListedAndCatchesOnesMadeOnTheWay) {
    Counted::getInstance();
    // Taken while Counted is alive and Recreating is not, so only the former is spared.
    const std::vector<engine::SingletonDestroyer> kept = engine::liveSingletons();
    Recreating::getInstance();
    EXPECT_EQ(engine::liveSingletons().size(), kept.size() + 1);
    events().clear();
    engine::destroySingletonsExcept(kept);
    EXPECT_TRUE(Counted::hasInstance());
    EXPECT_FALSE(Recreating::hasInstance());
    // Recreating's destructor brought Plain, which is not among the kept either.
    EXPECT_FALSE(Plain::hasInstance());
    EXPECT_EQ(events(), (std::vector<std::string>{"Plain made", "Plain init", "Plain gone"}));
    EXPECT_EQ(engine::liveSingletons(), kept);
    engine::destroySingletonsExcept(kept);  // nothing more to destroy
    EXPECT_TRUE(Counted::hasInstance());
    Counted::destroyInstance();
}

TEST_F(SingletonTest, InstanceDestroyedByItsOwnerIsForgotten) {
    Owned* o = Owned::getInstance();
    // getInstance adds no reference, so this drops the only one and runs the destructor.
    o->release();
    EXPECT_FALSE(Owned::hasInstance());
    engine::destroyAllSingletons();  // nothing dangling in the list
    EXPECT_NE(Owned::getInstance(), nullptr);
    Owned::destroyInstance();
}

}  // namespace
