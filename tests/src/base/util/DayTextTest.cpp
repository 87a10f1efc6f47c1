// The day text: the local calendar day as "YYYYMMDD", one text per day.
#include <gtest/gtest.h>

#include <ctime>

#include "base/util/DayText.h"
#include "engine/Random.h"
#include "src/support/LocalTime.h"

namespace {

using testsupport::localNoon;

// Month and day take two digits each, so 5 March ends in "0305".
TEST(DayTextTest, LocalDayWithLeadingZeros) {
    struct Case {
        int year, month, day;
        const char* text;
    } cases[] = {
        {2024, 3, 5, "20240305"},   {2024, 2, 12, "20240212"}, {2024, 12, 2, "20241202"},
        {1999, 12, 31, "19991231"}, {2026, 1, 1, "20260101"},
    };
    for (const Case& c : cases) EXPECT_EQ(dayText(localNoon(c.year, c.month, c.day)), c.text) << c.text;
    EXPECT_NE(dayText(localNoon(2024, 2, 12)), dayText(localNoon(2024, 12, 2)));
    // Eleven hours either side of noon are 01:00 and 23:00, both inside the same day with an hour
    // to spare.
    EXPECT_EQ(dayText(localNoon(2024, 3, 5) - 11 * 3600), dayText(localNoon(2024, 3, 5) + 11 * 3600))
        << "the whole day";
}

TEST(DayTextTest, TodayFollowsTheDeviceClock) {
    // The fixed clock is shared state, so the test hands it back with setLive when done.
    engine::Clock::setFixed(localNoon(2024, 3, 5));
    EXPECT_EQ(todayText(), "20240305");
    engine::Clock::setFixed(localNoon(2024, 3, 6));
    EXPECT_EQ(todayText(), "20240306");
    engine::Clock::setLive();
}

}  // namespace
