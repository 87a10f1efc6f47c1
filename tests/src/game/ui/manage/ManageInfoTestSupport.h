// Shared set-up of the shop-management window tests: the own shop logged in over the sample data
// (its farm and store), the window's sheets and remembered tabs reset, and the list replies of
// tests/data/manage with their times written against the server clock.
#pragma once

#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Random.h"
#include "game/manager/ServerManager.h"
#include "game/ui/manage/ManageInfoLayer.h"
#include "game/ui/manage/ManageInfoTabRow.h"
#include "src/scene/TapsFixture.h"
#include "support/TestPaths.h"

namespace managetest {

// The server runs this far ahead of the device.
constexpr long kServerAhead = 1000;

// A reply of tests/data/manage: "SERVER_PLUS_n" / "SERVER_MINUS_n" become the server's now +/- n,
// "ABS_n" stays n.
inline Json::Value reply(const std::string& name, long serverNow) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/manage/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    for (const char* tag : {"SERVER_PLUS_", "SERVER_MINUS_", "ABS_"}) {
        for (size_t at = s.find(tag); at != std::string::npos; at = s.find(tag)) {
            const size_t digits = at + std::string(tag).size();
            size_t end = digits;
            while (end < s.size() && isdigit(static_cast<unsigned char>(s[end]))) ++end;
            const long long n = std::stoll(s.substr(digits, end - digits));
            const std::string t(tag);
            const long long value = t == "ABS_" ? n : t == "SERVER_PLUS_" ? serverNow + n : serverNow - n;
            s.replace(at, end - at, std::to_string(value));
        }
    }
    Json::Value v;
    Json::Reader().parse(s, v);
    return v;
}

class ManageFixture : public TapsFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) ManageInfoTabRow::remembered(static_cast<ManageInfoTabRow::Store>(i)) = 0;
        TapsFixture::SetUp();
        now = static_cast<long>(engine::Clock::now());
        ServerManager::getInstance()->setServerTime(now + kServerAhead);
    }
    ManageInfoLayer* open() {
        ManageInfoLayer* w = ManageInfoLayer::create();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(w);
        settle();
        return w;
    }
    // Lets requests be answered and the frames after them run.
    static void settle() {
        for (int i = 0; i < 4; ++i) engine::TestDriver::advance(0.1f);
    }
    static void tapTab(ManageInfoLayer* w, int index) {
        for (engine::Node* child : w->getTabs().getMenu()->getChildren())
            if (child->getLocalZOrder() == index) w->menuTabCallback(child);
        settle();
    }
    long serverNow() const { return now + kServerAhead; }

    long now = 0;
};

}  // namespace managetest
