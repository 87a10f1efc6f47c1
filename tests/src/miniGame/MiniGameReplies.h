// The server replies of the mini-game rounds, kept as files in tests/data/minigame/.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/TestPaths.h"

namespace minigametest {

// The text of tests/data/minigame/<name>; the test fails when the file is missing or empty.
inline std::string replyText(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/minigame/" + name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

}  // namespace minigametest
