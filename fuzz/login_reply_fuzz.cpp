// Login replies: the before-login or the game-login reply text read as the transport reads it,
// then applied by the own shop's reply handler (player values, inventories, achievements, missions,
// events, areas and placed objects, popups, configuration rows) over the packaged sample data. The
// shop is built once and logged in; after each input it drops what the reply built (areas, popups,
// holders) so the next input meets the same shop. The shop's own requests are refused by the test
// server. The memory check is the RSS limit of login_reply.options.
// Input: byte 0 bit 0 picks the reply (0 before-login, 1 game-login), bits 1-2 the edition (Korea,
// Japan, Global, Korea free); the rest is the reply's JSON text.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "base/util/Edition.h"
#include "bench/OwnShopBenchSetup.h"
#include "engine/Director.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "network/requests/LoginRequests.h"
#include "scene/UserGame.h"

namespace {

// The own shop with a way back to its state before a reply: no areas, no objects left off the map,
// empty holders.
class FuzzShop : public UserGame {
public:
    void dropReply() {
        endObjectStateBar();
        for (Area* area : _areas) area->removeFromParent();
        _areas.clear();
        _currArea = nullptr;
        AreaManager::getInstance()->clear();
        _duplicatedObjects.clear();
        resetPlayerManagers();
        JpEventManager::getInstance()->clear();
    }
};

struct Shop {
    engine::Scene* scene = nullptr;
    FuzzShop* game = nullptr;
    size_t sceneChildren = 0;
    size_t gameChildren = 0;
    int edition = 0;
    // The once-per-login and once-per-process flags after the shop's own login.
    bool firstEntry = false, review = false, shopMark = false;
};

// The packaged tree, the fixed clock and the refusing test server, as the shop benchmarks have them;
// a signed-in session and the shop past its deferred set-up, its own first login refused.
Shop& shop() {
    static Shop s = [] {
        benchshop::setUpOnce();
        GCInfo::getInstance()->setSession("sess-fuzz");
        GCInfo::getInstance()->setUserId("gc-fuzz");
        UserGameFlags::getInstance()->beforeLogin = true;
        UserGameFlags::getInstance()->firstEntry = true;
        Shop made;
        made.scene = engine::Scene::create();
        made.game = new FuzzShop();
        made.game->init();
        made.game->autorelease();
        made.scene->addChild(made.game);
        engine::Director::getInstance()->replaceScene(made.scene);
        engine::TestDriver::advance(1.0f);
        made.game->dropReply();
        made.scene->retain();
        made.game->retain();
        made.sceneChildren = made.scene->getChildrenCount();
        made.gameChildren = made.game->getChildrenCount();
        made.edition = edition::current();
        made.firstEntry = UserGameFlags::getInstance()->firstEntry;
        made.review = UserGameFlags::getInstance()->review;
        made.shopMark = UserGameFlags::getInstance()->shopMark;
        return made;
    }();
    return s;
}

// Everything the reply added over the shop goes: popups on the scene and on the shop, its areas,
// the holders' records, the server clock.
void restore(Shop& s) {
    while (s.scene->getChildrenCount() > s.sceneChildren) s.scene->getChildren().back()->removeFromParent();
    while (s.game->getChildrenCount() > s.gameChildren) s.game->getChildren().back()->removeFromParent();
    s.game->dropReply();
    UserGameFlags* flags = UserGameFlags::getInstance();
    flags->beforeLogin = true;
    flags->firstEntry = s.firstEntry;
    flags->review = s.review;
    flags->shopMark = s.shopMark;
    ServerManager::getInstance()->setServerTime(static_cast<long>(engine::Clock::now()));
    HttpClientHelper::getInstance()->clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Shop& s = shop();
    if (size < 1) return 0;
    const std::string text = fuzzsupport::text(data + 1, size - 1);
    Json::Value reply;
    // As the transport reads a reply (network/GameWire.cpp): JSON, and an object.
    if (!engine::parseJson(text, &reply) || !reply.isObject()) return 0;
    edition::set(1 + ((data[0] >> 1) & 3));
    engine::seedRandom(1);
    if ((data[0] & 1) == 0) {
        BeforeLoginHandler* request = BeforeLoginHandler::create("fuzz", nullptr);
        request->setResponseData(reply);
        s.game->onRecvDataBeforeLogin(request);
    } else {
        GameLoginHandler* request = GameLoginHandler::create("fuzz", nullptr);
        request->setResponseData(reply);
        s.game->onRecvDataGameLogin(request);
    }
    restore(s);
    edition::set(s.edition);
    fuzzsupport::tidy();
    return 0;
}
