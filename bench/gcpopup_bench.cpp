// The daily bonus popup entering the scene with a week of seven cards (the card is built when it
// enters), and a mini-profile created and filled with a profile, each against the 16.7 ms of one 60 fps
// frame. The reference is one engine frame of the same scene with the popup shown, run in the same program.
#include <benchmark/benchmark.h>

#include <string>

#include "FrameworkScreenBench.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCCombackBonusPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Builds the reply as text and stores it in the shared GCInfo. The popups are created without any
// data argument, so this has to run before one enters the scene.
void setWeek() {
    std::string weekly;
    // Day 1 gives qty 100 and count 1, day 7 gives qty 700 and count 7; a comma precedes each card
    // except the first.
    for (int d = 1; d <= 7; ++d)
        weekly += (d > 1 ? "," : "") + std::string("{\"type\":2,\"object\":0,\"qty\":") +
                  std::to_string(100 * d) + ",\"count\":" + std::to_string(d) + "}";
    Json::Value v;
    parseJson("{\"continue_count\":3,\"weekly_count\":4,\"weekly\":[" + weekly +
                  "],\"daily_count\":9,\"daily\":[{\"type\":4,\"object\":0,\"qty\":5,\"count\":1}]}",
              &v);
    GCInfo::getInstance()->setDailyData(v);
}

using Screen = benchsupport::FrameworkScreen;

void BM_DailyBonusWeekOfSevenEntering(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        state.PauseTiming();
        // Set again before each popup, untimed, so that no pass depends on what the previous popup
        // did with the data.
        setWeek();
        state.ResumeTiming();
        GCDailyBonusPopUp* popup = GCDailyBonusPopUp::create(nullptr);
        screen.scene->addChild(popup);
        state.PauseTiming();
        // Closing the popup and clearing the pool happen untimed on each pass. Without them popups
        // would pile up in the scene and later passes would run with more and more objects alive.
        popup->close();
        AutoreleasePool::instance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DailyBonusWeekOfSevenEntering)->Unit(benchmark::kMillisecond);

void BM_MiniProfileCreatedAndFilled(benchmark::State& state) {
    Screen screen;
    Json::Value v;
    parseJson(
        "{\"user_id\":\"u7\",\"nickname\":\"Mira\",\"gender\":2,\"age\":27,\"location\":\"Busan\","
        "\"mention\":\"Come and try my noodles\",\"level\":31,\"today\":12,\"total\":45678,"
        "\"buddy\":20,\"following\":1234,\"follower\":7,\"login_time\":\"00:00:03:05:00:00\","
        "\"relation\":1,\"user_type\":0,\"block\":0,\"social_point\":1234,\"frn_id\":\"F12\"}",
        &v);
    // The profile is parsed and converted once, before the loop, so the figure covers the popup
    // alone: creating it, adding it to the scene and filling it.
    ProfileData profile;
    profile.setJsonData(v);
    for (auto _ : state) {
        GCMiniProfilePopUp* popup = GCMiniProfilePopUp::create("u7", nullptr);
        screen.scene->addChild(popup);
        popup->refreshData(profile);
        // The buttons are set by a call of their own, here with relation 1, user_type 0 and block
        // 0 from the text above. Leaving it out would time only part of the filling.
        popup->refreshButtonImage(profile.relation, profile.user_type, profile.block);
        state.PauseTiming();
        popup->close();
        // Emptied on each pass so that entries cannot build up in this shared object over the run.
        GCPacketUtil::getInstance()->clearJournal();
        AutoreleasePool::instance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MiniProfileCreatedAndFilled)->Unit(benchmark::kMillisecond);

void BM_ReferenceFrame(benchmark::State& state) {
    Screen screen;
    setWeek();
    screen.scene->addChild(GCDailyBonusPopUp::create(nullptr));
    // One frame runs untimed with the popup in place, so that first-frame work stays out of the
    // reference.
    TestDriver::step();
    for (auto _ : state) {
        // The popup stays in the scene throughout, so each pass is one step plus one render of the
        // same content, with nothing created or closed in between.
        TestDriver::step();
        benchmark::DoNotOptimize(Director::getInstance()->renderScene());
    }
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
