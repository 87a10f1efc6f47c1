// The login reply fixtures of tests/data/login over the packaged sample data, with the clock fixed at
// the fixtures' time.
#pragma once

#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Random.h"
#include "src/base/ui/UiFixture.h"

namespace logintest {

constexpr long kNow = 1700000000;

inline Json::Value readReply(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/login/" + name);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value v;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text.str());
    EXPECT_TRUE(Json::parseFromStream(builder, stream, &v, &errors)) << name << ": " << errors;
    return v;
}

inline int countJournal(const std::string& channel, const std::string& needle) {
    int n = 0;
    for (const std::string& line : engine::Journal::instance().lines(channel))
        n += line.find(needle) != std::string::npos;
    return n;
}

}  // namespace logintest

class LoginFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Clock::setFixed(logintest::kNow);
        engine::Journal::instance().clear();
    }
};
