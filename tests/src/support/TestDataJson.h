// Helpers of the game tests: reading a JSON file of tests/data.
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

}  // namespace testsupport
