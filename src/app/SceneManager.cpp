/*
 * Moves the game between logo, intro, login, own shop and visits by replacing the director's
 * scene. Each move first clears the back-key layers and the current game through prepare(). Longer
 * moves show a waiting layer whose callback runs the second half, which builds the target scene.
 * What the second half of a visit needs travels through GameManager, where the first half stores
 * the game type and the buddy id.
 */
#include "app/SceneManager.h"

#include <new>

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/PreLoadingLayer.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/LogoutManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "scene/BuddyGame.h"
#include "scene/Intro.h"
#include "scene/Logo.h"
#include "scene/PromoGame.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {
SceneManager* s_instance = nullptr;

constexpr float kStepDelay = 0.5f;

// Popup-table rows shown instead of a visit, by the buddy's user type; 0 when the visit goes ahead.
int refusedVisitPopup(int userType) {
    switch (userType) {
        case 2:
            return 41;
        case 3:
            return 42;
        case 9:
            return 43;
        default:
            return 0;
    }
}
constexpr int kPromotionUserType = 8;
constexpr int kGameTypeOwnShop = 1;
constexpr int kGameTypeVisit = 2;

// A null scene is ignored, so a target that could not be built leaves the running scene in place.
void replaceWith(Scene* scene) {
    if (scene) Director::getInstance()->replaceScene(scene);
}
}  // namespace

// Created on first use; if memory runs out the result is null after the assertion. Not guarded by
// a lock, so the first call must not race with another thread.
SceneManager* SceneManager::getInstance() {
    if (!s_instance) {
        s_instance = new (std::nothrow) SceneManager();
        if (!s_instance) {
            GAME_ASSERT(false, "FATAL: Not enough memory");
            return nullptr;
        }
        s_instance->init();
    }
    return s_instance;
}

// Clears the shared pointer so that the next getInstance() builds a new manager instead of
// returning a deleted one.
SceneManager::~SceneManager() {
    if (s_instance == this) s_instance = nullptr;
}

// Drops the references to the old scene's back-key layers and game before that scene is replaced,
// so neither is reached through the managers afterwards.
void SceneManager::prepare() {
    GMKeyBackManager::getInstance()->clearKeyBackLayers();
    GameManager::getInstance()->setCurrentGame(nullptr);
}

void SceneManager::goLogo() {
    prepare();
    replaceWith(Logo::createScene());
}

void SceneManager::goIntro() {
    prepare();
    replaceWith(Intro::createScene());
}

void SceneManager::goLogin() {
    innerGoLogin1();
}

void SceneManager::innerGoLogin1() {
    // Logout is announced before prepare() clears the current game, so whatever reacts during this
    // call still finds that game registered.
    LogoutManager::getInstance()->notifyLogout();
    prepare();
    Scene* scene = Scene::create();
    // The callback captures this, so the manager must stay alive until the layer fires; the
    // waiting layers of the shop and visit moves have the same need.
    if (Node* layer = GameCenterAdaptor::createPreLoginLayer(kStepDelay, [this] { innerGoLogin2(); })) {
        scene->addChild(layer);
    }
    replaceWith(scene);
}

void SceneManager::innerGoLogin2() {
    replaceWith(GameCenterAdaptor::createLoginScene());
}

void SceneManager::goUserGame() {
    innerGoUserGame1();
}

void SceneManager::innerGoUserGame1() {
    GameManager::getInstance()->setGameType(kGameTypeOwnShop);
    // The empty id wipes the one left by an earlier visit, so the own shop does not start with a
    // buddy still set.
    GameManager::getInstance()->setVisitBuddyId("");
    prepare();
    Scene* scene = Scene::create();
    if (Node* layer = PreLoadingLayer::create(0, kStepDelay, [this] { innerGoUserGame2(); })) {
        scene->addChild(layer);
    }
    replaceWith(scene);
}

void SceneManager::innerGoUserGame2() {
    replaceWith(UserGame::createScene());
}

void SceneManager::goBuddyGame(const std::string& id) {
    innerGoBuddyGame1(id);
}

void SceneManager::innerGoBuddyGame1(const std::string& id) {
    bool promotion = false;
    // An id that is not in the buddy list is no obstacle: the refusal check is skipped and the
    // normal visit scene is used.
    if (BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy(id)) {
        int userType = buddy->getUserType();
        // Refusal comes before any state is changed, so the running scene, its game type and its
        // back-key layers stay as they were with the popup on top. User type 3, for example, shows
        // row 42 and returns; type 8 gives 0 and goes on as a promotion visit.
        if (int popup = refusedVisitPopup(userType)) {
            Scene* running = Director::getInstance()->getRunningScene();
            Node* box = BasePopupLayer::createWithDB(popup);
            if (running && box) running->addChild(box);
            return;
        }
        promotion = userType == kPromotionUserType;
    }
    GameManager::getInstance()->setGameType(kGameTypeVisit);
    GameManager::getInstance()->setVisitBuddyId(id);
    prepare();
    Scene* scene = Scene::create();
    // The kind of visit is decided now and fixed in the callback, so a change to the buddy's
    // record during the wait does not alter the target scene.
    auto next = promotion ? std::function<void()>([this] { innerGoBuddyGame2Promtion(); })
                          : std::function<void()>([this] { innerGoBuddyGame2Normal(); });
    if (Node* layer = PreLoadingLayer::create(1, kStepDelay, next)) scene->addChild(layer);
    replaceWith(scene);
}

void SceneManager::innerGoBuddyGame2Normal() {
    // Reads the id back from GameManager, not from the first half, so nothing may overwrite it
    // during the 0.5 s wait.
    replaceWith(BuddyGame::createScene(GameManager::getInstance()->getVisitBuddyId()));
}

void SceneManager::innerGoBuddyGame2Promtion() {
    replaceWith(PromoGame::createScene(GameManager::getInstance()->getVisitBuddyId()));
}
