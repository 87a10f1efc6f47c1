// Observer lists: changes made while a notification is delivered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/manager/ObserverList.h"

namespace {

using Log = std::vector<std::string>;

struct Listener {
    virtual void onEvent(int value) = 0;

protected:
    // Protected and non-virtual: deleting a probe through a Listener pointer does not compile, so
    // the base needs no virtual destructor.
    ~Listener() = default;
};

struct Probe : Listener {
    std::string name;
    Log* log;
    std::function<void()> action;
    Probe(const std::string& n, Log* l) : name(n), log(l) {}
    void onEvent(int value) override {
        log->push_back(name + std::to_string(value));
        // Runs after the log entry is written, so a probe that detaches itself or clears the list
        // is still recorded for that value.
        if (action) action();
    }
};

TEST(ObserverListTest, DetachDuringNotificationIsSafe) {
    Log log;
    ObserverList<Listener> list;
    Probe a("a", &log), b("b", &log), c("c", &log);
    list.attach(&a);
    list.attach(&b);
    list.attach(&c);
    a.action = [&] { list.detachAll(&a); };    // detaches itself
    b.action = [&] { list.detachFirst(&c); };  // detaches an observer not yet told
    list.notify([](Listener* l) { l->onEvent(1); });
    EXPECT_EQ(log, (Log{"a1", "b1"}));
    list.notify([](Listener* l) { l->onEvent(2); });
    // The log is not emptied between notifications, so only b2 is new. On this pass b detaches c
    // again, which is already gone and must change nothing.
    EXPECT_EQ(log, (Log{"a1", "b1", "b2"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(ObserverListTest, AttachDuringNotificationCountsFromTheNextOne) {
    Log log;
    ObserverList<Listener> list;
    Probe a("a", &log), late("late", &log);
    a.action = [&] {
        list.attach(&late);
        // One shot: otherwise the second notification would attach late once more.
        a.action = nullptr;
    };
    list.attach(&a);
    list.notify([](Listener* l) { l->onEvent(1); });
    list.notify([](Listener* l) { l->onEvent(2); });
    EXPECT_EQ(log, (Log{"a1", "a2", "late2"}));
}

TEST(ObserverListTest, ClearDuringNotificationStopsTheRest) {
    Log log;
    ObserverList<Listener> list;
    Probe a("a", &log), b("b", &log);
    a.action = [&] { list.clear(); };
    list.attach(&a);
    list.attach(&b);
    list.notify([](Listener* l) { l->onEvent(1); });
    // b was attached and waiting its turn behind a, so a missing b1 shows the running notification
    // sees the emptied list.
    EXPECT_EQ(log, (Log{"a1"}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
