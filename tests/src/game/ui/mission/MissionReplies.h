// Bits of the mission windows' server replies, built for the tests.
#pragma once

#include <json/json.h>

#include <string>

namespace missiontest {

// One entry of a progress reply's "quest" list.
inline Json::Value subEntry(int no, int state, int current) {
    Json::Value e;
    e["sub_quest"] = std::to_string(no);
    e["state"] = std::to_string(state);
    e["current"] = std::to_string(current);
    return e;
}

}  // namespace missiontest
