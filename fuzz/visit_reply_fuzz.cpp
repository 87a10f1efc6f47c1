// Visit replies: the reply text parsed as the transport parses it, then applied by the buddy or the
// promotion scene's reply handler over the packaged sample data (areas, object lists, balloons,
// promotion draws, the failure road). The scene's own visit request is refused by the test server,
// so only the input builds the shop.
// Input: byte 0 bit 0 picks the scene (0 buddy, 1 promotion), the rest the reply's JSON text.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "base/ui/PreLoadingLayer.h"
#include "bench/OwnShopBenchSetup.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/SoundManager.h"
#include "network/requests/PromoRequests.h"
#include "network/requests/SocialRequests.h"
#include "scene/BuddyGame.h"
#include "scene/PromoGame.h"

namespace {

// The scene entered (one frame), then past its pre-loading layer's 0.5 s (one more): the set-up
// has sent its own visit, which was refused.
template <class Game>
Game* freshScene() {
    engine::Scene* scene = Game::createScene("fuzz");
    engine::Director::getInstance()->replaceScene(scene);
    engine::TestDriver::step();
    engine::TestDriver::step(1, 0.6f);
    return scene->getChildren().empty() ? nullptr : dynamic_cast<Game*>(scene->getChildren().front());
}

// The pictures and sprite sheets of every scene the run has shown stay decoded and read (till the
// process ends: the engine's caches go first).
fuzzsupport::KeptTextures& pictures() {
    static auto* const kept = new fuzzsupport::KeptTextures();
    return *kept;
}
fuzzsupport::KeptSheets& sheets() {
    static auto* const kept = new fuzzsupport::KeptSheets(GAME_RES_DIR);
    return *kept;
}

void leaveScene() {
    pictures().holdFrom(engine::Director::getInstance()->getRunningScene());
    sheets().holdLoaded();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::TestDriver::step();
}

// The state every input starts from: the packaged tree, the fixed clock and the refusing test
// server, as the shop benchmarks have them, and the tables, dictionaries and caches a scene reads,
// loaded by a first scene of each kind. The managers a scene and its reply change are made afresh
// by each input.
fuzzsupport::KeptSingletons& baseline() {
    static fuzzsupport::KeptSingletons* const kept = [] {
        benchshop::setUpOnce();
        // After the set-up's engine reset, which turns the log output on.
        engine::setLogToStdout(false);
        DownDic::getInstance();
        DataDB::getInstance();
        ArmatureDataPoolManager::getInstance();
        SoundManager::getInstance();
        auto* k = new fuzzsupport::KeptSingletons();
        k->take();
        freshScene<BuddyGame>();
        leaveScene();
        freshScene<PromoGame>();
        leaveScene();
        k->rewind();
        return k;
    }();
    return *kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::KeptSingletons& kept = baseline();
    if (size < 1) return 0;
    const std::string text = fuzzsupport::text(data + 1, size - 1);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value reply;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &reply, &errors)) return 0;
    fuzzsupport::startInput();
    LoadingBaseLayer::resetCounters();
    if ((data[0] & 1) == 0) {
        if (BuddyGame* game = freshScene<BuddyGame>()) {
            BuddyVisitHandler* request = BuddyVisitHandler::create("fuzz", nullptr);
            request->setResponseData(reply);
            game->onRecvDataVisitBuddy(request);
        }
    } else if (PromoGame* game = freshScene<PromoGame>()) {
        PromoVisitHandler* request = PromoVisitHandler::create("fuzz", nullptr);
        request->setResponseData(reply);
        game->onRecvDataVisitPromo(request);
    }
    // A few frames of the built shop: its objects' timers, balloons and guests.
    engine::TestDriver::step(3);
    leaveScene();
    engine::AutoreleasePool::instance().clear();
    kept.rewind();
    fuzzsupport::tidy();
    return 0;
}
