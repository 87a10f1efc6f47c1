// The text of a local calendar day, "YYYYMMDD" ("20240305" for 5 March 2024): what the settings store
// keeps to show a window at most once a day.
#pragma once

#include <ctime>
#include <string>

std::string dayText(std::time_t when);
// The day of the device clock.
std::string todayText();
