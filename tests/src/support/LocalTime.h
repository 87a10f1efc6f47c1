// Device times of local calendar days for the tests.
#pragma once

#include <ctime>

namespace testsupport {

// That local day and time (month 1 to 12).
inline std::time_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Noon of that local day (month 1 to 12), so no time-zone shift moves it to another day.
inline std::time_t localNoon(int year, int month, int day) {
    return localTime(year, month, day, 12, 0);
}

}  // namespace testsupport
