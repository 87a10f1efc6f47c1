// Visit replies: the reply text parsed as the transport parses it, then applied by the buddy or the
// promotion scene's reply handler over the packaged sample data (areas, object lists, balloons,
// promotion draws, the failure road). The scene's own visit request is refused by the test server,
// so only the input builds the shop.
// Input: byte 0 bit 0 picks the scene (0 buddy, 1 promotion), the rest the reply's JSON text.
//
// Both scenes are made once; after each input its scene is put back to the state before any reply
// (no area, the loading layer up, the HUD as made, the managers the reply sets as they were), so
// the next input finds the same scene whatever came before it.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "base/ui/PreLoadingLayer.h"
#include "bench/OwnShopBenchSetup.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/HelpManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/main/AreaMenuBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/user/BuddyUser.h"
#include "game/user/PlayerUser.h"
#include "network/HttpClientHelper.h"
#include "network/requests/PromoRequests.h"
#include "network/requests/SocialRequests.h"
#include "scene/BuddyGame.h"
#include "scene/PromoGame.h"

namespace {

const char* const kBuddyId = "fuzz";

// A visit scene kept across inputs, with the way back to its state before a reply.
template <class Game>
class KeptVisit : public Game {
public:
    // The scene entered (one frame), then past its pre-loading layer's 0.5 s (one more): the set-up
    // has sent its own visit, which was refused. The scene is retained; it is the running one.
    static KeptVisit* make() {
        engine::Scene* scene = engine::Scene::create();
        auto* game = engine::createWithInit<KeptVisit>(std::string(kBuddyId));
        if (!game) return nullptr;
        scene->addChild(game);
        scene->retain();
        engine::Director::getInstance()->replaceScene(scene);
        engine::TestDriver::step();
        engine::TestDriver::step(1, 0.6f);
        return game;
    }

    // Makes this scene the running one and the only one the managers tell of areas, touches, items
    // and part-timers (as its construction did, and its area bar's).
    void activate() {
        _active = true;
        AreaManager::getInstance()->attach(this);
        if (AreaMenuBar* bar = areaBar()) AreaManager::getInstance()->attach(bar);
        GameManager::getInstance()->attachAreaTouched(this);
        InvenItemManager::getInstance()->attach(this);
        PlayerUser::getInstance()->attachAlba(this);
        GameManager::getInstance()->setCurrentGame(this);
        engine::Director::getInstance()->replaceScene(static_cast<engine::Scene*>(this->getParent()));
        engine::TestDriver::step();
    }
    void deactivate() {
        _active = false;
        AreaManager::getInstance()->detach(this);
        if (AreaMenuBar* bar = areaBar()) AreaManager::getInstance()->detach(bar);
        GameManager::getInstance()->detachAreaTouched(this);
        InvenItemManager::getInstance()->detach(this);
        PlayerUser::getInstance()->detachAlba(this);
    }

    // What a reply changed, put back: the windows over the scene and the loading layer; when it
    // built the shop (or `whole`), also the areas with their objects and guests, the per-frame step
    // and the HUD's state and texts. What the reset makes lives till the next reset that makes it
    // again, so an input frees about what it allocates (else libFuzzer runs it twice to look for a
    // leak).
    void resetVisit(bool whole = false) {
        engine::Node* scene = this->getParent();
        const std::vector<engine::Node*> windows(scene->getChildren().begin(), scene->getChildren().end());
        for (engine::Node* child : windows)
            if (child != this) child->removeFromParent();
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        HttpClientHelper::getInstance()->clear();
        this->endObjectStateBar();
        // The loading layer as the refused set-up visit left it: at 15 percent, hidden. It holds
        // nothing that changes over time, so the one the last reset made stays when the reply did
        // not take it away (back on the back-key stack, which was emptied above); else one is made
        // again from the same random state.
        LoadingLayer* loading = this->getLoadingLayer();
        const bool built = !this->_areas.empty() || !loading;
        if (whole || !loading || loading != _loading || loading->getParent() != this) {
            this->hideLoadingLayer();
            LoadingBaseLayer::resetCounters();
            this->showLoadingLayer();
            _loading = this->getLoadingLayer();
        } else {
            GMKeyBackManager::getInstance()->addKeyBackLayer(loading);
        }
        if (_loading) {
            _loading->setProgressPercentage(15);
            _loading->hideProgress();
        }
        if (!whole && !built) return;

        AreaManager* areas = AreaManager::getInstance();
        for (Area* area : this->_areas) {
            areas->forget(area);
            area->removeFromParent();
        }
        this->_areas.clear();
        this->_currArea = nullptr;
        areas->clear();

        this->unscheduleAllCallbacks();
        this->stopAllActions();
        this->_logined = false;
        this->_state = 0;
        this->_elapsedTime = 0;
        this->_hudIdleTime = 0;
        if (this->_hudLayer) this->_hudLayer->setVisible(true);
        if (this->_refreshBar) this->_refreshBar->setVisible(false);
        if (this->_profileBar) {
            this->_profileBar->setNickName("");
            this->_profileBar->setLevel(0);
            this->_profileBar->setMention("");
        }
        // The area bar counts the stores the manager announced: one made afresh counts none.
        if (AreaMenuBar* old = areaBar()) old->removeFromParent();
        if (AreaMenuBar* bar = AreaMenuBar::create()) {
            bar->setPosition(engine::Vec2::ZERO);
            this->_mainMenuLayer->addChild(bar);
            if (!_active) AreaManager::getInstance()->detach(bar);
        }
        if constexpr (std::is_base_of_v<PromoGame, Game>)
            if (engine::Node* menu = this->getAdGachaMenu()) menu->setVisible(false);
    }

private:
    bool _active = true;
    LoadingLayer* _loading = nullptr;  // the one the last reset made (a child of this scene)

    AreaMenuBar* areaBar() const {
        if (!this->_mainMenuLayer) return nullptr;
        for (engine::Node* child : this->_mainMenuLayer->getChildren())
            if (auto* bar = dynamic_cast<AreaMenuBar*>(child)) return bar;
        return nullptr;
    }
};

using KeptBuddy = KeptVisit<BuddyGame>;
using KeptPromo = KeptVisit<PromoGame>;

// The managers' values a reply sets, as the set-up left them.
struct ReplyManagers {
    int alba = 0;
    bool helpRequest = false;
    bool albaRequest = false;
    std::string buddyId;
    int relation = 0;

    void take() {
        alba = PlayerUser::getInstance()->getAlba();
        helpRequest = HelpManager::getInstance()->isRequestEnable();
        albaRequest = AlbaManager::getInstance()->isRequestEnable();
        buddyId = BuddyUser::getInstance()->getID();
        relation = BuddyUser::getInstance()->getRelationType();
    }
    void restore() const {
        BuddyManager::getInstance()->clear();
        PlayerUser::getInstance()->setAlba(alba);
        HelpManager::getInstance()->setRequestEnable(helpRequest);
        AlbaManager::getInstance()->setRequestEnable(albaRequest);
        BuddyUser::getInstance()->setID(buddyId);
        BuddyUser::getInstance()->setRelationType(relation);
    }
};

// The pictures and sprite sheets the scenes have shown stay decoded and read (till the process
// ends: the engine's caches go first).
fuzzsupport::KeptTextures& pictures() {
    static auto* const kept = new fuzzsupport::KeptTextures();
    return *kept;
}
fuzzsupport::KeptSheets& sheets() {
    static auto* const kept = new fuzzsupport::KeptSheets(GAME_RES_DIR);
    return *kept;
}

struct Baseline {
    KeptBuddy* buddy = nullptr;
    KeptPromo* promo = nullptr;
    ReplyManagers managers;
    fuzzsupport::KeptSingletons singletons;
    bool promoActive = true;

    void use(bool promoScene) {
        if (promoScene == promoActive) return;
        if (promoScene) {
            buddy->deactivate();
            promo->activate();
        } else {
            promo->deactivate();
            buddy->activate();
        }
        promoActive = promoScene;
    }
    // The loading layer made again draws its tip: the random generator as every input starts.
    void reset() {
        fuzzsupport::startInput();
        if (promoActive)
            promo->resetVisit();
        else
            buddy->resetVisit();
        managers.restore();
        fuzzsupport::dropRemovedSchedules();
    }
};

// The state every input starts from: the packaged tree, the fixed clock and the refusing test
// server, as the shop benchmarks have them; the tables, dictionaries and caches a scene reads; both
// scenes made and put back, the promotion one running. The managers an input makes are made afresh
// by each input.
Baseline& baseline() {
    static Baseline* const kept = [] {
        benchshop::setUpOnce();
        // After the set-up's engine reset, which turns the log output on.
        engine::setLogToStdout(false);
        DownDic::getInstance();
        DataDB::getInstance();
        ArmatureDataPoolManager::getInstance();
        SoundManager::getInstance();
        auto* b = new Baseline();
        b->buddy = KeptBuddy::make();
        b->buddy->deactivate();
        b->promo = KeptPromo::make();
        if (!b->buddy || !b->promo) std::abort();  // no scene to apply replies to
        // Each put back as a reset after an input puts it (from the same random state).
        fuzzsupport::startInput();
        b->buddy->resetVisit(true);
        fuzzsupport::startInput();
        b->promo->resetVisit(true);
        fuzzsupport::dropRemovedSchedules();
        pictures().holdFrom(b->buddy->getParent());
        pictures().holdFrom(b->promo->getParent());
        sheets().holdLoaded();
        engine::AutoreleasePool::instance().clear();
        b->managers.take();
        b->singletons.take();
        return b;
    }();
    return *kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Baseline& base = baseline();
    if (size < 1) return 0;
    const std::string text = fuzzsupport::text(data + 1, size - 1);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value reply;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &reply, &errors)) return 0;
    base.use((data[0] & 1) != 0);
    fuzzsupport::startInput();
    if (base.promoActive) {
        PromoVisitHandler* request = PromoVisitHandler::create(kBuddyId, nullptr);
        request->setResponseData(std::move(reply));
        base.promo->onRecvDataVisitPromo(request);
    } else {
        BuddyVisitHandler* request = BuddyVisitHandler::create(kBuddyId, nullptr);
        request->setResponseData(std::move(reply));
        base.buddy->onRecvDataVisitBuddy(request);
    }
    // A few frames of the built shop: its objects' timers, balloons and guests.
    engine::TestDriver::step(3);
    // The pictures and sheets the built shop showed (backgrounds, objects, walkers) stay decoded
    // and read for the inputs after it: else each input decodes them again and leaves them to the
    // next one's frame to drop, so it ends with more allocations than it freed.
    pictures().holdNewFrom(engine::Director::getInstance()->getRunningScene());
    sheets().holdLoaded();
    base.reset();
    engine::AutoreleasePool::instance().clear();
    base.singletons.rewind();
    fuzzsupport::tidy();
    return 0;
}
