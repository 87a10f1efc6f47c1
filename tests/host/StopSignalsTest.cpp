// Stop signals: the first asks the run to end, its repeat within the grace period is absorbed, and
// the same one after it or a different one ends the program at once. The times are given, so no
// test waits on a clock.
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "host/StopSignals.h"

namespace {

using host::stopsignals::Action;
using host::stopsignals::kGraceNs;

struct Arrival {
    int signal;
    int64_t atNs;  // after the first
    Action want;
};

struct SequenceCase {
    const char* name;
    std::vector<Arrival> arrivals;
};

class StopSignalsTest : public ::testing::Test {
protected:
    void SetUp() override { host::stopsignals::reset(); }
    void TearDown() override { host::stopsignals::reset(); }
};

TEST_F(StopSignalsTest, ARepeatWithinTheGracePeriodIsAbsorbedAndAnythingElseEndsAtOnce) {
    // Any steady-clock reading: the first signal's time is what counts.
    constexpr int64_t kStart = 123'456'789;
    const std::vector<SequenceCase> cases = {
        {"one", {{SIGTERM, 0, Action::Begin}}},
        {"as timeout sends it: the program, then its group",
         {{SIGTERM, 0, Action::Begin}, {SIGTERM, 0, Action::Absorb}}},
        {"repeats up to the grace period's end",
         {{SIGINT, 0, Action::Begin},
          {SIGINT, 1'000'000, Action::Absorb},
          {SIGINT, kGraceNs - 1, Action::Absorb}}},
        {"a repeat at the grace period's end",
         {{SIGTERM, 0, Action::Begin}, {SIGTERM, kGraceNs, Action::EndAtOnce}}},
        {"a repeat long after", {{SIGINT, 0, Action::Begin}, {SIGINT, 60 * kGraceNs, Action::EndAtOnce}}},
        {"another signal at once", {{SIGTERM, 0, Action::Begin}, {SIGINT, 0, Action::EndAtOnce}}},
        {"another signal after an absorbed repeat",
         {{SIGINT, 0, Action::Begin}, {SIGINT, 1, Action::Absorb}, {SIGTERM, 2, Action::EndAtOnce}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        host::stopsignals::reset();
        EXPECT_EQ(host::stopsignals::requested(), 0);
        for (const Arrival& a : c.arrivals)
            EXPECT_EQ(host::stopsignals::take(a.signal, kStart + a.atNs), a.want) << a.atNs;
        EXPECT_EQ(host::stopsignals::requested(), c.arrivals.front().signal)
            << "the first signal stays the one that asked the run to end";
    }
}

}  // namespace
