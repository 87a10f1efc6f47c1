#include "base/util/DayText.h"

#include <cstdio>

#include "engine/Random.h"

std::string dayText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[40];  // room for any three ints, so nothing is cut
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string todayText() {
    return dayText(static_cast<std::time_t>(engine::Clock::now()));
}
