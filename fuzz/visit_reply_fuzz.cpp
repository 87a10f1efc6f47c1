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
#include "bench/OwnShopBenchSetup.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "network/requests/PromoRequests.h"
#include "network/requests/SocialRequests.h"
#include "scene/BuddyGame.h"
#include "scene/PromoGame.h"

namespace {

template <class Game>
Game* freshScene() {
    engine::Scene* scene = Game::createScene("fuzz");
    engine::Director::getInstance()->replaceScene(scene);
    // Past the pre-loading layer's 0.5 s: the set-up has sent its own visit, which was refused.
    engine::TestDriver::advance(0.6f);
    return scene->getChildren().empty() ? nullptr : dynamic_cast<Game*>(scene->getChildren().front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The packaged tree, the fixed clock and the refusing test server, as the shop benchmarks have them.
    benchshop::setUpOnce();
    if (size < 1) return 0;
    const std::string text = fuzzsupport::text(data + 1, size - 1);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value reply;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &reply, &errors)) return 0;
    engine::seedRandom(1);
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
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::TestDriver::step();
    fuzzsupport::tidy();
    return 0;
}
