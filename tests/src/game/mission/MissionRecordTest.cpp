// Mission records: guarded setters, the pass, the rate number's two readings and the targets.
#include <gtest/gtest.h>

#include "db/MissionTarget.h"
#include "game/mission/DailyMission.h"
#include "game/mission/EventMission.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/LevelMission.h"

namespace {

TEST(MissionRecordTest, StateAndRateOnlyRiseTheRewardCountFollowsBothWays) {
    struct Case {
        int from, to, expected;
    };
    // The state behaves like a maximum: 2 then 1 stays 2, 1 then 2 becomes 2, and -1 cannot pull 0
    // down. Setting the same value again changes nothing.
    for (const Case& c : {Case{2, 1, 2}, Case{1, 2, 2}, Case{0, -1, 0}, Case{3, 3, 3}}) {
        LevelMission* m = LevelMission::create(7, c.from, 0, 0);
        m->setState(c.to);
        EXPECT_EQ(m->getState(), c.expected) << c.from << " -> " << c.to;
        delete m;
    }
    DailyMission* d = DailyMission::create(9, 1, 40, 3);
    // The rate number follows the same rule: 20 is ignored against 40, while 41 is taken. The
    // reward count has no such guard and may drop from 3 to 0 and climb again to 5.
    d->setRateNo(20);
    EXPECT_EQ(d->getRateNo(), 40);
    d->setRateNo(41);
    EXPECT_EQ(d->getRateNo(), 41);
    d->setRewardEnableNum(0);
    EXPECT_EQ(d->getRewardEnableNum(), 0);
    d->setRewardEnableNum(5);
    EXPECT_EQ(d->getRewardEnableNum(), 5);
    delete d;
}

TEST(MissionRecordTest, PassStoresTheEndTimeAndMovesToStateFive) {
    // Starting from 5 shows that a mission already in that state still has its end time of 111
    // overwritten.
    for (int from : {1, 5}) {
        JpEventMission* m = JpEventMission::create(3, 300, from, 0, 0, 111);
        m->pass(1700000500);
        EXPECT_EQ(m->getPassEndTime(), 1700000500);
        EXPECT_EQ(m->getState(), 5);
        delete m;
    }
}

TEST(MissionRecordTest, JpEventCreateTakesTheEventNumberFirst) {
    JpEventMission* m = JpEventMission::create(4, 401, 1, 12, 2, 1700009999);
    EXPECT_EQ(m->getEventNo(), 4);
    EXPECT_EQ(m->getNo(), 401);
    EXPECT_EQ(m->getState(), 1);
    EXPECT_EQ(m->getRateNo(), 12);
    EXPECT_EQ(m->getRewardEnableNum(), 2);
    EXPECT_EQ(m->getPassEndTime(), 1700009999);
    delete m;

    EventMission* e = EventMission::create(31, 1, 5, 0, 1700005000, "/res/ev.png", "https://a.example/s");
    EXPECT_EQ(e->getEndTime(), 1700005000);
    EXPECT_EQ(e->getIconFullPath(), "/res/ev.png");
    EXPECT_EQ(e->getStoryUrl(), "https://a.example/s");
    delete e;
}

TEST(MissionRecordTest, RateNumberReadsAsStepOrCountPair) {
    struct Case {
        int rate;
        bool count;
        int current, target;
        bool reached;
    };
    // From 100 on, a rate number packs two values: the hundreds are the target and the last two
    // digits the current count. So 503 reads as 3 of 5 and is not reached, 305 as 5 of 3 and is
    // reached, and 100 as 0 of 1. Below 100 the whole number is a step: 99 reads as 99 and does
    // not count as reached.
    for (const Case& c : {Case{503, true, 3, 5, false}, Case{305, true, 5, 3, true},
                          Case{99, false, 99, 0, false}, Case{100, true, 0, 1, false}}) {
        EXPECT_EQ(MissionRate::isCount(c.rate), c.count) << c.rate;
        EXPECT_EQ(MissionRate::current(c.rate), c.current) << c.rate;
        // A step has no target, so the 0 in the row for 99 is only a filler and is not compared.
        if (c.count) {
            EXPECT_EQ(MissionRate::target(c.rate), c.target) << c.rate;
        }
        EXPECT_EQ(MissionRate::reached(c.rate), c.reached) << c.rate;
    }
}

TEST(MissionRecordTest, TargetsCopyAllThreeValues) {
    const MissionTarget none;
    EXPECT_EQ(none.type, MissionTarget::ZERO.type);
    EXPECT_EQ(MissionTarget::ZERO.no, 0);
    EXPECT_EQ(MissionTarget::ZERO.count, 0);
    MissionTarget t(2, 17, 30);
    MissionTarget copy(t);
    EXPECT_EQ(copy.type, 2);
    EXPECT_EQ(copy.no, 17);
    EXPECT_EQ(copy.count, 30);
    MissionTarget assigned;
    assigned = t;
    EXPECT_EQ(assigned.no, 17);
    EXPECT_EQ(assigned.count, 30);
    // Overwrites the assigned target only; the source must still read 17 afterwards.
    assigned.setMissionTarget(1, 2, 3);
    EXPECT_EQ(assigned.type, 1);
    EXPECT_EQ(t.no, 17) << "the copy is its own";
}

}  // namespace
