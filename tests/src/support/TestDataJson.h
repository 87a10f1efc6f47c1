// Helpers of the game tests: reading a JSON file of tests/data, or a reply of the demo server's
// game-server file that the tests share with the play.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/TestPaths.h"

namespace testsupport {

// The object in tests/data/<path>; the test fails when it is missing or is no object.
inline Json::Value readDataJson(const std::string& path) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value v;
    Json::Reader().parse(text.str(), v);
    EXPECT_TRUE(v.isObject()) << path;
    return v;
}

// The reply of `script` in the packaged testserver/game.json; the test fails when it has none.
inline Json::Value readDemoGameReply(const std::string& script) {
    std::ifstream in(std::string(GAME_RES_DIR) + "/testserver/game.json");
    std::stringstream text;
    text << in.rdbuf();
    Json::Value replies;
    Json::Reader().parse(text.str(), replies);
    EXPECT_TRUE(replies[script].isObject()) << script;
    return replies[script];
}

}  // namespace testsupport
