// An object's network progress on the virtual clock: the reply handed over no earlier than 3 s, the
// time-out 28 s later, the run-back before the cancel handler, the area's busy count and the late
// reply report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/area/StoreArea.h"
#include "game/object/FixedObject.h"
#include "game/ui/ObjectProgress.h"

using namespace engine;
using objecttest::Row;

namespace {

// One frame of the virtual clock at 60 frames a second, the unit in which the expected times and
// their tolerance are counted.
constexpr float kFrame = 1.0f / 60;

// One object row is enough for the fixture; its number has to match the 3001 that SetUp places, or
// the set-up assertion fails.
std::vector<Row> progressRows() {
    Row r;
    r.no = 3001;
    r.type = 51;
    r.functionType = 2;
    return {r};
}

struct Event {
    std::string what;
    float at;
};

// What a scene does around one request: when the reply is stored, what its handler does, whether
// it has a cancel handler.
struct Scenario {
    const char* name;
    float replyAt;  // < 0: no reply
    enum Handler { End, Cancel } handler;
    // When false the request starts with a null cancel callback; the busy count must still fall to
    // 0, and just the "cancel" entry is missing.
    bool cancelHandler;
    // Compared index by index, so the order counts as well as the times, which are seconds from
    // the start of the request.
    std::vector<Event> expected;
    // Reaches past the last expected event (36 s against 34 s), so that a surplus event is caught
    // and the object is idle before the next scenario.
    float runFor;
};

class FixedObjectProgressTest : public objecttest::ObjectTest {
protected:
    FixedObjectProgressTest() : ObjectTest(progressRows()) {}
    void SetUp() override {
        ObjectTest::SetUp();
        object = place(3001, Vec2(6, 6));
        ASSERT_NE(object, nullptr);
        // Taken after the placing, so the time that set-up used up does not count towards now().
        start = static_cast<float>(Director::getInstance()->getVirtualTime());
    }
    float now() const { return static_cast<float>(Director::getInstance()->getVirtualTime()) - start; }
    // Steps frame by frame until `until`, calling `each` before every frame.
    void runUntil(float until, const std::function<void()>& each) {
        // `until` is measured from `start`, not from this call: runUntil(5.9f) followed by
        // runUntil(6.1f) adds about 0.2 s. The small margin keeps float rounding from adding one
        // more frame.
        while (now() < until - 1e-4f) {
            // What the callback stores is seen by the frame that follows, which is why a reply
            // stored at 10 s is expected at 10 s plus one frame.
            each();
            TestDriver::step();
        }
    }
    FixedObject* object = nullptr;
    float start = 0;
    std::vector<Event> events;
};

// Each scenario logs what happens as named events and compares them with its table. Without a
// reply the run-back begins at 3 + 28 = 31 s and takes 3 s, so the request ends at 34 s; a handler
// that cancels at 3 s ends it at 6 s.
TEST_F(FixedObjectProgressTest, TheTimelineOfARequest) {
    const Scenario scenarios[] = {
        {"reply at 1 s", 1.0f, Scenario::End, true, {{"busy 1", 0}, {"reply", 3.0f}, {"busy 0", 3.0f}}, 8},
        {"reply at 10 s",
         10.0f,
         Scenario::End,
         true,
         {{"busy 1", 0}, {"reply", 10.0f + kFrame}, {"busy 0", 10.0f + kFrame}},
         12},
        {"no reply",
         -1,
         Scenario::End,
         true,
         {{"busy 1", 0}, {"run-back", 31.0f}, {"busy 0", 34.0f}, {"cancel", 34.0f}},
         36},
        {"no reply, no cancel handler",
         -1,
         Scenario::End,
         false,
         {{"busy 1", 0}, {"run-back", 31.0f}, {"busy 0", 34.0f}},
         36},
        {"handler cancels",
         0.5f,
         Scenario::Cancel,
         true,
         {{"busy 1", 0}, {"reply", 3.0f}, {"run-back", 3.0f}, {"busy 0", 6.0f}, {"cancel", 6.0f}},
         8},
        {"handler cancels, no cancel handler",
         0.5f,
         Scenario::Cancel,
         false,
         {{"busy 1", 0}, {"reply", 3.0f}, {"run-back", 3.0f}, {"busy 0", 6.0f}},
         8},
    };
    // The scenarios share one object and one area, so each has to leave both idle; the checks at
    // the end of the loop body confirm it.
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        events.clear();
        start = static_cast<float>(Director::getInstance()->getVirtualTime());
        // Read before the start, so that the rise caused by startProgressBar shows up as the "busy
        // 1" event at time 0.
        int busy = area->getObjectNumNetworking();
        bool replied = false, runBack = false;
        // Declared ahead of the handlers because they capture it by reference. It is still empty
        // while startProgressBar runs, so a handler called from inside that call would throw.
        std::function<void()> watch;
        auto handler = [&](Node* n) {
            EXPECT_EQ(n, object);
            events.push_back({"reply", now()});
            if (s.handler == Scenario::End)
                object->endProgressBar();
            else
                object->cancelProgressBar();
            // Looks again within the same frame, so a count lowered by endProgressBar is logged
            // straight after "reply" and not a frame later.
            watch();
        };
        auto cancel = [&](Node* n) {
            EXPECT_EQ(n, object);
            // Logs a changed count before "cancel" is added. The expected order "busy 0", "cancel"
            // therefore proves that the count had already fallen when the handler was called.
            watch();
            events.push_back({"cancel", now()});
        };
        // The cast gives both arms of the conditional a common type, which a bare lambda and
        // nullptr do not have.
        object->startProgressBar(handler, s.cancelHandler ? FixedObject::NodeCallback(cancel) : nullptr);
        watch = [&] {
            if (area->getObjectNumNetworking() != busy) {
                busy = area->getObjectNumNetworking();
                events.push_back({"busy " + std::to_string(busy), now()});
            }
            ObjectProgress* gauge = object->getProgressBar();
            // A gauge below 100 with a running action also describes the filling during the first
            // 3 s, so the time condition is what tells the run-back apart. The flag logs it once
            // per scenario.
            if (!runBack && gauge && gauge->getGauge()->getNumberOfRunningActions() > 0 &&
                gauge->getGauge()->getPercentage() < 100 && now() > 3.0f) {
                runBack = true;
                // The watch runs between frames and sees the drop only after the frame that made
                // it, so one frame is taken off.
                events.push_back({"run-back", now() - kFrame});
            }
        };
        watch();
        runUntil(s.runFor, [&] {
            watch();
            // The reply is stored once, in the first frame at or after replyAt; a negative replyAt
            // never stores one.
            if (!replied && s.replyAt >= 0 && now() >= s.replyAt - 1e-4f) {
                replied = true;
                Json::Value reply;
                reply["result"] = 0;
                object->setRecvData(reply);
            }
        });
        watch();
        // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(events.size(), s.expected.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].what, s.expected[i].what) << i;
            // Within the frames the schedule and the summed frame times take.
            EXPECT_NEAR(events[i].at, s.expected[i].at, kFrame * 3.5f) << events[i].what;
        }
        EXPECT_FALSE(object->isNetworking());
        EXPECT_EQ(object->getProgressBar(), nullptr);
        EXPECT_EQ(area->getObjectNumNetworking(), 0);
        EXPECT_TRUE(std::find(recorder.calls.begin(), recorder.calls.end(), "lateReply") ==
                    recorder.calls.end())
            << "nothing here is late";
    }
}

// The handler cancels at 3 s and the run-back takes another 3 s, so the two samples at 5.9 s and
// 6.1 s enclose the end at 6 s.
TEST_F(FixedObjectProgressTest, NetworkingLastsUntilTheEndOfTheRunBack) {
    object->startProgressBar([this](Node*) { object->cancelProgressBar(); }, nullptr);
    Json::Value reply;
    reply["result"] = 1;
    object->setRecvData(reply);
    runUntil(5.9f, [] {});
    EXPECT_TRUE(object->isNetworking());
    EXPECT_EQ(area->getObjectNumNetworking(), 1);
    runUntil(6.1f, [] {});
    EXPECT_FALSE(object->isNetworking());
    EXPECT_EQ(area->getObjectNumNetworking(), 0);
}

// A reply left on the object before the start must not answer the new request.
TEST_F(FixedObjectProgressTest, ANewStartClearsAnOldReply) {
    Json::Value old;
    old["result"] = 0;
    old["old"] = true;
    object->setRecvData(old);
    int calls = 0;
    object->startProgressBar([&](Node*) { ++calls; }, nullptr);
    EXPECT_TRUE(object->getRecvData().isNull());
    // Runs well past the 3 s minimum, by which time a surviving old reply would have been handed
    // over.
    runUntil(5, [] {});
    EXPECT_EQ(calls, 0) << "the old reply is never handed to the new handler";
    Json::Value fresh;
    fresh["result"] = 0;
    object->setRecvData(fresh);
    // The minimum wait is already over, so a single frame is enough to deliver the fresh reply.
    TestDriver::step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object->getRecvData().isMember("old"));
    object->endProgressBar();
}

TEST_F(FixedObjectProgressTest, AReplyAfterTheTimeOutIsReportedOnceUntilTheNextStart) {
    int replies = 0, cancels = 0;
    object->startProgressBar([&](Node*) { ++replies; }, [&](Node*) { ++cancels; });
    // Falls inside the run-back, which lasts from 31 s to 34 s.
    runUntil(32, [] {});
    Json::Value reply;
    reply["result"] = 0;
    object->setRecvData(reply);  // while running back
    object->setRecvData(reply);
    runUntil(40, [] {});
    object->setRecvData(reply);  // after the end
    EXPECT_EQ(replies, 0) << "a late reply never reaches the handler";
    EXPECT_EQ(cancels, 1);
    // Three replies came too late, two during the run-back and one after the end, yet they make
    // one report.
    EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "lateReply"), 1);
    EXPECT_EQ(object->getRecvData()["result"].asInt(), 0) << "the reply stays on the object";

    // The next request starts afresh: its reply in time is not late.
    object->startProgressBar(
        [&](Node*) {
            ++replies;
            object->endProgressBar();
        },
        nullptr);
    object->setRecvData(reply);
    // `start` was not reset, so this is about 4 s into the second request, which began near 40 s,
    // and past its 3 s minimum.
    runUntil(44, [] {});
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "lateReply"), 1);
}

TEST_F(FixedObjectProgressTest, TheGaugeIsTheObjectsBalloonOnTheProgressLayer) {
    object->startProgressBar([](Node*) {}, nullptr);
    ObjectProgress* gauge = object->getProgressBar();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getTag(), FixedObject::kTagProgress);
    EXPECT_EQ(object->getBalloonByTag(FixedObject::kTagProgress), gauge);
    EXPECT_EQ(gauge->getParent(), area->getProgressLayerInner());
    // Halfway through the 3 s fill, hence 50 percent.
    runUntil(1.5f, [] {});
    EXPECT_NEAR(gauge->getGauge()->getPercentage(), 50, 1.0f);
    object->endProgressBar();
    EXPECT_EQ(object->getBalloonByTag(FixedObject::kTagProgress), nullptr);
}

}  // namespace

namespace {

TEST_F(FixedObjectProgressTest, WithoutAGaugeTheTimelineStillRuns) {
    // Taking this frame out of the cache before the start makes the gauge impossible to create,
    // while the request itself must go on.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("objectprogress_table.png");
    int replies = 0, cancels = 0;
    object->startProgressBar([&](Node*) { ++replies; }, [&](Node*) { ++cancels; });
    EXPECT_EQ(object->getProgressBar(), nullptr);
    EXPECT_TRUE(object->getBalloons().empty()) << "nothing added for a gauge that could not be made";
    EXPECT_TRUE(object->isNetworking());
    Json::Value reply;
    reply["result"] = 0;
    object->setRecvData(reply);
    runUntil(3.1f, [] {});
    EXPECT_EQ(replies, 1);
    // Called from outside the handler at about 3.1 s, so the 3 s run-back is over by 6.2 s even
    // with no gauge to show it.
    object->cancelProgressBar();
    runUntil(6.2f, [] {});
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(object->isNetworking());
    EXPECT_EQ(area->getObjectNumNetworking(), 0);
}

}  // namespace
