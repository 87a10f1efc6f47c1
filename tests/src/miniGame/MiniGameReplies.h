// The server replies of the mini-game rounds, kept as files in tests/data/minigame/ or, where the
// play is answered the same, in the demo server's testserver/game.json.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "src/support/TestDataJson.h"
#include "support/TestPaths.h"

namespace minigametest {

// The demo server's scripts whose replies are the rounds' named ones.
inline const char* demoScriptOf(const std::string& name) {
    static const char* const kShared[][2] = {
        {"gacha_info.json", "61_gacha_info.php"},
        {"gacha_play_ten.json", "61_gacha_play.php"},
        {"stepgacha_info.json", "161_gacha_info.php"},
        {"stepgacha_play_next_2.json", "161_gacha_play.php"},
    };
    for (const auto& row : kShared)
        if (name == row[0]) return row[1];
    return nullptr;
}

// The text of the reply <name>; the test fails when it is missing or empty.
inline std::string replyText(const std::string& name) {
    if (const char* script = demoScriptOf(name))
        return Json::writeString(Json::StreamWriterBuilder(), testsupport::readDemoGameReply(script));
    std::ifstream in(std::string(TEST_DATA_DIR) + "/minigame/" + name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

}  // namespace minigametest
