// Shared set-up of the Japanese-event mission window tests: the Japan edition, the loopback game
// server answering the four quest scripts with the replies of tests/data/jpquest (a test may change
// them), and a recording delegate of both windows.
#pragma once

#include <json/json.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "base/util/FileManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/mission/JpEventMissionPassLayer.h"
#include "src/support/TestDataJson.h"
#include "support/TestPaths.h"

namespace jptest {

// The reply of tests/data/jpquest for a script.
inline Json::Value readReply(const std::string& script) {
    return testsupport::readDataJson("jpquest/" + script.substr(0, script.size() - 4) + ".json");
}

struct Recorder : JpEventMissionDescLayerDelegate, JpEventMissionPassLayerDelegate {
    std::vector<std::pair<int, int>> links;
    std::vector<int> points;
    std::vector<int> passed;
    void jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer*, int type, int no) override {
        links.emplace_back(type, no);
    }
    void jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer*, int point) override {
        points.push_back(point);
    }
    void JpEventMissionPassLayerPassed(JpEventMissionPassLayer*, int point) override {
        passed.push_back(point);
    }
};

}  // namespace jptest

class JpEventMissionFixture : public ShopWindowFixture {
protected:
    static constexpr int kEventNo = 1;
    static constexpr const char* kScripts[4] = {"51_event_quest_info.php", "51_event_quest_pass.php",
                                                "51_event_quest_clear.php", "51_event_quest_reward.php"};

    void SetUp() override {
        ShopWindowFixture::SetUp();
        useEdition(edition::Japan);
        // The framework texts of the pass time and the countdown.
        const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        engine::FileUtils::getInstance()->createDirectory(texts);
        ASSERT_TRUE(FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb",
                                                         texts + "GCDownDb"));
        for (const char* script : kScripts) replies[script] = jptest::readReply(script);
        server->setAnswer([this](const std::string& path, const Json::Value&) {
            for (const auto& entry : replies) {
                const std::string& script = entry.first;
                if (path.size() >= script.size() &&
                    path.compare(path.size() - script.size(), script.size(), script) == 0)
                    return entry.second;
            }
            Json::Value failure(Json::objectValue);
            failure["result"] = "1";
            return failure;
        });
    }
    // The event's quest as the manager holds it.
    static JpEventMission* addQuest(int questNo, int state, long passEndTime = 0) {
        JpEventMission* m = JpEventMission::create(kEventNo, questNo, state, 0, 0, passEndTime);
        addOrFree(JpEventMissionManager::getInstance(), m);
        return JpEventMissionManager::getInstance()->getMissionByEventNo(kEventNo);
    }

    std::map<std::string, Json::Value> replies;
    jptest::Recorder recorder;
};
