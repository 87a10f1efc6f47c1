/*
 * Runs the scene in which the player looks round a buddy's areas. rateInit builds the HUD and
 * sends the visit request; onRecvDataVisit turns the reply into areas and objects, fills the
 * profile bar and lifts the loading layer, while visitFailed offers the way home. After that the
 * area callbacks handle touches, and at most one object state bar is open at a time. The fields of
 * _row switch the optional steps on or off.
 */
#include "scene/VisitGame.h"

#include <cmath>
#include <vector>

#include "adaptor/GameCenterAdaptor.h"
#include "app/SceneManager.h"
#include "base/ui/PreLoadingLayer.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/character/Character.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/HelpManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/DropObject.h"
#include "game/object/FixedObject.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/buddy/BuddyMenuItem.h"
#include "game/ui/main/AreaMenuBar.h"
#include "game/ui/main/ObjectStateBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/BuddyUser.h"
#include "game/user/PlayerUser.h"
#include "scene/ReplyBounds.h"
#include "scene/RewardDropFlight.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Values of getState() that the touch handlers compare: the outer wall reacts in both states,
// while an object's balloon, link and info need the normal one.
const int kStateNormal = 0;
const int kStateSelectMenu = 2;
// Function type of an object that leads to another area; its ability value is then the area's
// number.
const int kAreaLink = 4;
// Serves both as the result code that visitFailed tests and as the number of the popup row it
// loads.
const int kRowHomeBox = 41;

void addToRunningScene(Node* node) {
    if (!node) return;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(node);
}

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(VisitGame::kButtonSound, false);
}

bool hidesOuterWall(FixedObject* object) {
    const int fixed = object->getFixedType();
    return fixed >= 5 && fixed <= 8;
}

}  // namespace

bool VisitGame::init(const std::string& id) {
    if (!MyGame::init()) return false;
    _buddyId = id;
    return true;
}

LoadingLayer* VisitGame::createLoadingLayer() {
    return LoadingLayer::create(1);
}

FixedObject* VisitGame::createObject(int objectNo, bool fromStorage, long endTime) {
    return createObjectWithUser(objectNo, _row.gameType, fromStorage, endTime);
}

// Refreshing is a fresh visit to the same buddy: the whole scene is replaced, not updated in
// place.
void VisitGame::menuRefreshCallback(Ref*) {
    SceneManager::getInstance()->goBuddyGame(GameManager::getInstance()->getVisitBuddyId());
}

void VisitGame::menuHomeCallback(Ref*) {
    SceneManager::getInstance()->goUserGame();
}

// A sender that is not a BuddyMenuItem is ignored.
void VisitGame::menuBuddyItemCallback(Ref* item) {
    auto* buddy = dynamic_cast<BuddyMenuItem*>(item);
    if (!buddy) return;
    // Copied first: the scene switch may free the item.
    const std::string id = buddy->getId();
    SceneManager::getInstance()->goBuddyGame(id);
}

void VisitGame::menuAddBuddyCallback(Ref*) {
    addToRunningScene(GameCenterAdaptor::createSocial());
    buttonSound();
}

void VisitGame::profileCallback(Ref*) {
    buttonSound();
    addToRunningScene(GameCenterAdaptor::createProfile(BuddyUser::getInstance()->getID(), false));
}

// ----- set-up -----

Node* VisitGame::addHudButton(const std::string& frame, const Vec2& anchor, const Vec2& position,
                              const ccMenuCallback& action) {
    MenuItemSprite* item = SpriteMenuItem(frame, action);
    if (!item) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(position);
    Menu* menu = Menu::createWithItem(item);
    // With the menu at the origin, the item's position counts directly in the main menu layer's
    // coordinates.
    menu->setPosition(Vec2::ZERO);
    _mainMenuLayer->addChild(menu);
    return menu;
}

// The order matters: the reply handler writes into the profile bar, so the request goes out last,
// once the HUD and the scene's own controls exist.
void VisitGame::rateInit() {
    MyGame::rateInit();
    const Size win = Director::getInstance()->getWinSize();
    // Stays empty when the row allows no profile tap, and the bar is then created with an empty
    // callback.
    ccMenuCallback profileTap;
    if (_row.profileTap) profileTap = [this](Ref* sender) { profileCallback(sender); };
    // Name and level are placeholders here; onRecvDataVisit sets the real ones.
    _profileBar = BuddyProfileBar::createWithCallback(_buddyId, "", 0, profileTap);
    if (_profileBar) {
        _profileBar->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        _profileBar->setPosition(Vec2(-13, win.height + 47));
        _hudLayer->addChild(_profileBar);
    }
    if (AreaMenuBar* areaBar = AreaMenuBar::create()) {
        areaBar->setPosition(Vec2::ZERO);
        _mainMenuLayer->addChild(areaBar);
    }
    addHudButton("homemenu_btn", Vec2::ANCHOR_BOTTOM_RIGHT, Vec2(win.width, 0),
                 [this](Ref* sender) { menuHomeCallback(sender); });
    _buddyMenuBar = BuddyMenuBar::create(
        _buddyId, [this](Ref* item) { menuBuddyItemCallback(item); },
        [this](Ref* sender) { menuAddBuddyCallback(sender); });
    if (_buddyMenuBar) {
        _buddyMenuBar->setPosition(Vec2::ZERO);
        _mainMenuLayer->addChild(_buddyMenuBar);
    }
    addOwnControls();
    sendDataVisit();
}

void VisitGame::sendVisit(RequestHandler* request) {
    if (!request) return;
    if (LoadingLayer* loading = getLoadingLayer()) loading->setProgressPercentage(15);
    // Callback and reply check are set before request(), so they are in place for whatever comes
    // back. A stale failure is passed over without a popup, as it should not send the player home.
    request->setFailCallback([this](RequestHandler*, RequestHandler::FailReason reason) {
        if (reason != RequestHandler::FailReason::Stale) visitFailed(BasePopupLayer::kRowFallback);
    });
    // A reply with a list past its bound fails as an unreadable one.
    request->setReplyCheck(
        [](const Json::Value& reply) { return replybound::check(replybound::Visit, reply); });
    request->request();
}

// ----- the visit reply -----

void VisitGame::progressStep() {
    // Loading runs from 15, set when the request is sent, up to 100. With a total of 10, step 2
    // gives 15 + 85 * 2 / 10 = 32 and step 10 gives 100. The total must be non-zero, so
    // onRecvDataVisit sets it before the first step.
    ++_progressStep;
    if (LoadingLayer* loading = getLoadingLayer())
        loading->setProgressPercentage(static_cast<float>(15 + 85 * _progressStep / _progressTotal));
}

// Both ways out carry the home callback, since a failed visit leaves nothing to stay for. Code 41
// gets its own box if the row asks for it; when the popup row is missing from the data, it falls
// through to the general popup like other codes.
void VisitGame::visitFailed(int code) {
    hideLoadingLayerProgress();
    const ccMenuCallback home = [this](Ref* sender) { menuHomeCallback(sender); };
    if (_row.homeBoxOn41 && code == kRowHomeBox) {
        PopupData* row = DataDB::getInstance()->getPopupData(kRowHomeBox);
        if (row) {
            addToRunningScene(
                BasePopupLayer::createWithOk(row->getTitle(), row->getMsg(), row->getIconFullPath(), home));
            return;
        }
    }
    netFailPopup(code, home);
}

void VisitGame::onRecvDataVisit(RequestHandler* sender) {
    const Json::Value& reply = sender->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        visitFailed(result);
        return;
    }
    // The added 2 keeps the divisor in progressStep above zero even for a reply without records.
    _progressTotal = static_cast<int>(placedobj::recordCount(reply)) + 2;
    _progressStep = 0;
    AreaManager* areas = AreaManager::getInstance();
    // Areas come before objects, because applyAll needs somewhere to place them.
    placedobj::addAreas(reply, this, [this] { progressStep(); });
    if (areas->getAreaCount() == 0) {
        log("%s: the visit reply builds no area", _row.name);
        visitFailed(BasePopupLayer::kRowFallback);
        return;
    }
    // Cleared only after the reply has given at least one area, so a failed visit leaves the buddy
    // list alone.
    BuddyManager::getInstance()->clear();

    if (_row.setsAlbaAndHelp) {
        PlayerUser::getInstance()->setAlba(replyval::intOf(reply, "alba"));
        HelpManager::getInstance()->setRequestEnable(replyval::intOf(reply, "help") > 0);
    }
    BuddyUser::getInstance()->setID(_buddyId);
    BuddyUser::getInstance()->setRelationType(replyval::intOf(reply, "relation"));
    if (_profileBar) {
        _profileBar->setNickName(replyval::textOf(reply, "buddy_nick"));
        _profileBar->setLevel(replyval::intOf(reply, "level"));
        _profileBar->setMention(replyval::textOf(reply, "mention"));
    }

    placedobj::Hooks hooks;
    hooks.visit = true;
    hooks.createObject = [this](int objectNo) { return createObject(objectNo, false, 0); };
    // Without promotional objects createOwn stays unset, and createPromotional is not offered any
    // record.
    if (_row.promotionalObjects)
        hooks.createOwn = [this](const placedobj::ListRule& rule, Area* area, const placedobj::Record& r,
                                 const placedobj::ListRule** applied) {
            return createPromotional(rule, area, r, applied);
        };
    hooks.step = [this] { progressStep(); };
    placedobj::applyAll(reply, hooks);
    // Follows applyAll, so the objects from the reply's lists are already placed.
    if (_row.promotionalObjects) drawPromotions(reply);

    placedobj::finishAreas();
    if (_row.updatesAlba) {
        updateAlba();
        // A copy, so the loop stays valid even if refreshing an area changes the manager's list.
        const std::vector<Area*> list = areas->getList();
        for (Area* area : list) area->refreshArea();
    }
    // Index 0 exists, as a reply without areas has returned above. The first area becomes current
    // before the loading layer goes, and its entry effect starts after that.
    areas->setCurrAreaByIndex(0);
    hideLoadingLayer();
    sendDataBuddyList();
    if (Area* current = areas->getCurrArea()) current->effectEnter();
    onLogin();
}

// The default builds no object; it is reached through the createOwn hook.
FixedObject* VisitGame::createPromotional(const placedobj::ListRule&, Area*, const placedobj::Record&,
                                          const placedobj::ListRule**) {
    return nullptr;
}

void VisitGame::drawPromotions(const Json::Value&) {}

// ----- back key -----

void VisitGame::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    // Other keys end here and are not handed to MyGame.
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    // The first back press folds an open buddy menu; the next one reaches MyGame.
    if (_buddyMenuBar && _buddyMenuBar->isExpanded()) {
        _buddyMenuBar->foldSubNoAnim();
        return;
    }
    MyGame::onKeyReleased(code, event);
}

// ----- object state bar -----

void VisitGame::startObjectStateBar(FixedObject* object) {
    // Closes the old bar before the checks, so a null or not running object still leaves no bar
    // behind.
    endObjectStateBar();
    if (!object || !object->isRunning()) return;
    BuddyObjectStateBar* bar = BuddyObjectStateBar::create(this, object);
    if (!bar) return;
    // Bar and object are remembered together and cleared together by endObjectStateBar. The scene
    // graph owns the bar once it is added as a child.
    _objectStateBar = bar;
    _objectStateBarObject = object;
    bar->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    GLView* view = Director::getInstance()->getOpenGLView();
    // Centred at the bottom, raised by the safe inset; without a view the inset counts as 0.
    bar->setPosition(
        Vec2(Director::getInstance()->getWinSize().width / 2, view ? view->getBottomSafeInset() : 0));
    addChild(bar);
}

void VisitGame::endObjectStateBar() {
    if (!_objectStateBar) return;
    // Removal can free the bar, so the pointer is dropped at once and a second call does nothing.
    _objectStateBar->removeFromParent();
    _objectStateBar = nullptr;
    _objectStateBarObject = nullptr;
}

// Enchanting, completing, selling and speeding up have no effect on a visit; the profile callbacks
// below are the ones that act.
void VisitGame::objectStateBarEnchantCallback(ObjectStateBar*, FixedObject*) {}
void VisitGame::objectStateBarInstantlyCompleteCallback(ObjectStateBar*, FixedObject*) {}
void VisitGame::objectStateBarInstantlySellFoodCallback(ObjectStateBar*, FixedObject*) {}
void VisitGame::objectStateBarCookFastCallback(ObjectStateBar*, FixedObject*, int) {}
void VisitGame::objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar*, FixedObject*) {}
void VisitGame::objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar*, FixedObject*) {}

void VisitGame::objectStateBarProfileCallback(ObjectStateBar*, const std::string& userId) {
    // The player's own id opens no mini profile and leaves the state bar open.
    if (userId == PlayerUser::getInstance()->getID()) return;
    endObjectStateBar();
    addToRunningScene(GameCenterAdaptor::createMiniProfile(userId, nullptr));
}

void VisitGame::objectStateBarAlbaTypeCallback(ObjectStateBar* bar, int albaType, const std::string& userId) {
    // Type 2 alone leads to a profile; a tap on other types does nothing.
    if (albaType == 2) objectStateBarProfileCallback(bar, userId);
}

// ----- area reactions -----

void VisitGame::areaRefreshed(Area*) {}

void VisitGame::areaScaled(Area* area, float) {
    // Scaling in an area that is not on show must not toggle the HUD.
    if (!area || area != AreaManager::getInstance()->getCurrArea()) return;
    if (area->isMinScale())
        hideUI();
    else
        showUI();
}

void VisitGame::areaFixedObjectMenuCallback(Area*, FixedObject*, int) {}
void VisitGame::areaObjectTouchedLongPressed(Area*, FixedObject*) {}
void VisitGame::areaObjectPlaced(Area*, FixedObject*) {}
void VisitGame::areaObjectUnplaced(Area*, FixedObject*) {}
void VisitGame::areaOuterWallTouched(Area*) {}
void VisitGame::areaObjectLateReply(Area*, FixedObject*) {}

// Touching the inside opens the view by hiding the outer wall; areaBackgroundTouched is the
// counterpart that brings it back. Both do nothing outside the normal and select-menu states.
void VisitGame::areaInnerBottomTouched(Area* area) {
    if (area && (getState() == kStateNormal || getState() == kStateSelectMenu)) area->hideOuterWallWithAnim();
}

void VisitGame::areaInnerWallTouched(Area* area) {
    areaInnerBottomTouched(area);
}

void VisitGame::areaBackgroundTouched(Area* area) {
    if (area && (getState() == kStateNormal || getState() == kStateSelectMenu)) area->showOuterWallWithAnim();
}

void VisitGame::areaCharacterTouched(Area*, Character* character) {
    if (character) character->touchReaction();
}

void VisitGame::areaObjectTouched(Area* area, FixedObject* object) {
    if (!object) return;
    ObjectPropertyData* property = object->getPropertyData();
    // With keyboard input disabled the touch is dropped whole, without even animation or sound.
    if (!isKeyboardEnabled()) return;
    object->playTouchAnim();
    object->playSound();
    // Animation and sound have already played, so a busy or unfinished object still answers the
    // touch but goes no further.
    if (getState() != kStateNormal || object->isNetworking() || !object->isBuildCompleted()) return;
    Node* balloon = object->getCurrBalloon();
    // Tag 0 stands for no balloon when touchBalloon is asked.
    const int tag = balloon ? balloon->getTag() : 0;
    bool info = false;
    // The balloon has first claim on the touch, then the area link, and info is what remains. An
    // object of function type 4 with ability value 3 and no balloon handled switches to area 3 and
    // shows no state bar.
    if (!touchBalloon(area, object, tag)) {
        if (property && property->getFunctionType() == kAreaLink)
            AreaManager::getInstance()->setCurrAreaByNo(property->getAbilityValue());
        else
            info = true;
    }
    // Uses the area that was touched, even if the link above has just made another one current.
    // Fixed types 5 to 8 hide its outer wall.
    if (area && hidesOuterWall(object)) area->hideOuterWallWithAnim();
    showObjectInfo(object, info);
}

// A touch used up by a balloon or link also closes the bar left open by an earlier object.
void VisitGame::showObjectInfo(FixedObject* object, bool info) {
    if (info)
        startObjectStateBar(object);
    else
        endObjectStateBar();
}

// ----- reward drop -----

void VisitGame::dropReward(const RewardInfo& reward, FixedObject* object) {
    // An object outside the scene graph has no parent to convert its position, so no icons fly.
    if (!object || !object->getParent()) return;
    // The object's position is relative to its parent, so it goes through world space into this
    // scene's own coordinates, where the icons are added.
    const Vec2 start = convertToNodeSpace(object->getParent()->convertToWorldSpace(object->getPosition()));
    const Size win = Director::getInstance()->getWinSize();
    // The bottom right corner, where rateInit puts the home button.
    const Vec2 end(win.width, 0);
    flyDropIcons(this, reward, UserGame::dropIconCount(reward), start, end);
}
