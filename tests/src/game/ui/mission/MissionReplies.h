// The mission windows' replies as the game server sends them (tests/data/mission), builders of their
// entries, and a loopback answer that gives each script the reply set for it (result "0" when none).
#pragma once

#include <json/json.h>

#include <map>
#include <string>

#include "src/support/TestDataJson.h"
#include "support/GameServerStub.h"

namespace missiontest {

inline Json::Value readReply(const std::string& name) {
    return testsupport::readDataJson("mission/" + name);
}

// A "quest" entry of a progress reply.
inline Json::Value sub(int no, int state, int current) {
    Json::Value e;
    e["sub_quest"] = std::to_string(no);
    e["state"] = std::to_string(state);
    e["current"] = std::to_string(current);
    return e;
}

// A "reward" entry of a reply.
inline Json::Value reward(int type, int object, int qty) {
    Json::Value e;
    e["type"] = std::to_string(type);
    e["object"] = std::to_string(object);
    e["qty"] = std::to_string(qty);
    return e;
}

// Answers each script with its entry in `replies` (by script name), result "0" when none.
inline void answerFrom(GameServerStub& server, const std::map<std::string, Json::Value>& replies) {
    server.setAnswer([&replies](const std::string& path, const Json::Value&) {
        auto it = replies.find(path.substr(path.rfind('/') + 1));
        if (it != replies.end()) return it->second;
        Json::Value ok(Json::objectValue);
        ok["result"] = "0";
        return ok;
    });
}

}  // namespace missiontest
