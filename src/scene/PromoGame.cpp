/*
 * Runs a visit to the promotion shop from the visit reply to the payout of its touch rewards. The
 * reply fills three lists of promotional objects, and its counts decide how many of each are drawn
 * into promotion state 1, the offering state. A tap starts a progress bar and a request; the reply
 * is stored on the object, and the bar's callback reads it there and settles the reward. The three
 * kinds share this path, steered by one table row each. The ad gacha first asks for confirmation
 * and a rewarded video, and ends in a reveal game.
 */
#include "scene/PromoGame.h"

#include <cstdlib>

#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectPromo.h"
#include "game/ui/popup/AdGachaCheckPopup.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/shop/MiniShopLayer.h"
#include "game/user/PlayerUser.h"
#include "miniGame/JpAdGachaGame.h"
#include "network/requests/PromoRequests.h"
#include "platform/AdManager.h"

using namespace engine;

namespace {

const VisitSceneRow kPromoRow = {"PromoGame", 3, false, false, false, false, true};

const int kAdGachaFunction = 16;
const int kListedStore = 2;

void addToRunningScene(Node* node) {
    if (!node) return;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(node);
}

// The promotional lists: placed with direction only; the ad gacha also takes state and end time.
const placedobj::ListRule kPromoPlain = {"promotional", false, false, false, nullptr, nullptr};
const placedobj::ListRule kPromoAdGacha = {"store_object", false, true, true, nullptr, nullptr};

// Gives `count` randomly drawn candidates promotion state 1.
template <class T>
void drawOffers(std::vector<T*> candidates, int count) {
    // The candidates are a copy, so erasing a drawn one prevents a second draw without shortening
    // the scene's own list. With 2 candidates and a count of 3, both are drawn and the loop stops
    // before a modulo by zero; a count of 0 or less draws none.
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const auto i = static_cast<unsigned long>(lrand48()) % candidates.size();
        candidates[i]->setPromoState(1);
        candidates.erase(candidates.begin() + static_cast<long>(i));
    }
}

}  // namespace

struct PromoGame::TouchKind {
    PromoKind kind;
    RequestHandler* (*create)(const std::string& buddyId, FixedObject* object,
                              const RequestHandler::Callback& cb);
    // Receives the object the bar ran on, not the reply, which is read from that object's received
    // data.
    void (PromoGame::*reply)(Ref* object);
    // The buddy flag cleared once no object of the kind offers: 1 help, 2 part-timer, 0 none.
    int clearsFlag;
    bool pays;  // drop, harvest effect and plusReward; else the ad-gacha reveal
};

namespace {

// Gives the create functions of the three handler classes one signature, so a table row can hold a
// plain function pointer.
template <class Handler>
RequestHandler* touchRequest(const std::string& buddyId, FixedObject* object,
                             const RequestHandler::Callback& cb) {
    return Handler::create(buddyId, object, cb);
}

const PromoGame::TouchKind kTouchKinds[] = {
    {PromoKind::Material, &touchRequest<PromoTouchRewardHandlerMaterial>,
     &PromoGame::onRecvDataTouchRewardFarm, 1, true},
    {PromoKind::CookStand, &touchRequest<PromoTouchRewardHandlerCookStand>,
     &PromoGame::onRecvDataTouchRewardStore, 2, true},
    {PromoKind::AdGacha, &touchRequest<PromoTouchRewardHandlerAdGacha>,
     &PromoGame::onRecvDataTouchRewardAdGacha, 0, false},
};

const PromoGame::TouchKind& touchKind(PromoKind kind) {
    for (const PromoGame::TouchKind& row : kTouchKinds)
        if (row.kind == kind) return row;
    // The three kinds used here each have a row, so this only gives the function a value for a
    // kind without one.
    return kTouchKinds[0];
}

}  // namespace

PromoGame::PromoGame() : VisitGame(kPromoRow) {}

PromoGame* PromoGame::create(const std::string& id) {
    return createWithInit<PromoGame>(id);
}

Scene* PromoGame::createScene(const std::string& id) {
    Scene* scene = Scene::create();
    if (PromoGame* layer = create(id)) scene->addChild(layer);
    return scene;
}

void PromoGame::addOwnControls() {
    // Without the sprite frame no button is built and _adGachaMenu stays null, which
    // refreshAdGachaMenu accepts.
    if (!SpriteFrameCache::getInstance()->hasSpriteFrame("adgachamenu_btn.png")) return;
    const Size win = Director::getInstance()->getWinSize();
    _adGachaMenu =
        addHudButton("adgachamenu_btn", Vec2::ANCHOR_MIDDLE_RIGHT, Vec2(win.width - 130, win.height - 465),
                     [this](Ref* sender) { menuAdGachaCallback(sender); });
    if (_adGachaMenu) _adGachaMenu->setVisible(false);
}

void PromoGame::sendDataVisitPromo() {
    sendVisit(PromoVisitHandler::create(_buddyId, [this](RequestHandler* r) { onRecvDataVisitPromo(r); }));
}

void PromoGame::onRecvDataVisitPromo(RequestHandler* sender) {
    // The lists are the reply's own: none of an earlier reply's objects stays listed.
    _promoMaterials.clear();
    _promoCookStands.clear();
    _promoAdGachas.clear();
    // Comes after the clearing, because createPromotional appends to these lists while the reply's
    // records are turned into objects.
    onRecvDataVisit(sender);
}

// ----- the reply's promotional objects -----

FixedObject* PromoGame::createPromotional(const placedobj::ListRule& rule, Area* area,
                                          const placedobj::Record& r, const placedobj::ListRule** applied) {
    // Held as std::string so that the comparisons below test the text and not the pointer. A null
    // result means the record yields no promotional object; otherwise `applied` names the rule for
    // placing it.
    const std::string list = rule.key;
    if (list == "farm_factory") {
        FixedObjectPromoMaterial* field = FixedObjectPromoMaterial::create(area, r.objNo);
        if (!field) return nullptr;
        // Added only after the null check: the draw and the offer scans use the listed pointers
        // without testing them.
        _promoMaterials.push_back(field);
        *applied = &kPromoPlain;
        return field;
    }
    if (list == "store_factory") {
        FixedObjectPromoCookStand* station = FixedObjectPromoCookStand::create(area, r.objNo, r.costumeNo);
        if (!station) return nullptr;
        // A station of another store is still created and returned, but stays out of the list and
        // so can never be drawn to offer.
        if (r.storeNo == kListedStore) _promoCookStands.push_back(station);
        *applied = &kPromoPlain;
        return station;
    }
    if (list == "store_object") {
        ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(r.objNo);
        // The "store_object" list can name other objects too; just those whose property has the
        // ad-gacha function type become promotional, and an unknown number has no property at all.
        if (!property || property->getFunctionType() != kAdGachaFunction) return nullptr;
        FixedObjectPromoAdGacha* gacha = FixedObjectPromoAdGacha::create(area, r.objNo);
        if (!gacha) return nullptr;
        _promoAdGachas.push_back(gacha);
        *applied = &kPromoAdGacha;
        return gacha;
    }
    return nullptr;
}

void PromoGame::drawPromotions(const Json::Value& reply) {
    // Needs the lists filled first. The values are counts here, not flags: "help" 3 with five
    // fields puts three of them in state 1, and with two fields both.
    drawOffers(_promoMaterials, replyval::intOf(reply, "help"));
    drawOffers(_promoCookStands, replyval::intOf(reply, "alba"));
    drawOffers(_promoAdGachas, replyval::intOf(reply, "gacha"));
}

// ----- areas and taps -----

void PromoGame::setCurrArea(Area* area) {
    MyGame::setCurrArea(area);
    // Reads the current area from AreaManager rather than from the argument, hence after the base
    // has handled the change.
    refreshAdGachaMenu();
}

void PromoGame::startObjectStateBar(FixedObject* object) {
    // Runs before the type check, so tapping a field or station, which gets no bar, still closes
    // the bar of the object tapped before.
    endObjectStateBar();
    if (!object || object->getFunctionType() == 1 || object->getFunctionType() == 2) return;
    VisitGame::startObjectStateBar(object);
}

bool PromoGame::touchBalloon(Area*, FixedObject* object, int tag) {
    switch (tag) {
        case kTagStore:
            sendDataTouchRewardStore(object);
            break;
        case kTagAdGacha:
            // Opens only the confirmation; the reward request waits until the video has been
            // rewarded.
            showAdGacheCheckPopup(object);
            break;
        case kTagFarm:
            sendDataTouchRewardFarm(object);
            break;
        default:
            return false;
    }
    SoundManager::getInstance()->playSoundByNo(kTouchRewardSound, false);
    return true;
}

void PromoGame::showObjectInfo(FixedObject* object, bool info) {
    // The Japanese edition shows the visit's state bar; the others offer the object's mini shop.
    if (edition::is(edition::Japan)) {
        VisitGame::showObjectInfo(object, info);
    } else if (info) {
        addToRunningScene(MiniShopLayer::createByObject(object->getNo()));
    }
}

// ----- touch rewards -----

std::vector<PromoObject*> PromoGame::listOf(const TouchKind& kind) const {
    // Copies the pointers into a vector of the common base, since vectors of different element
    // types do not convert into each other. The objects themselves are shared.
    switch (kind.kind) {
        case PromoKind::Material:
            return std::vector<PromoObject*>(_promoMaterials.begin(), _promoMaterials.end());
        case PromoKind::CookStand:
            return std::vector<PromoObject*>(_promoCookStands.begin(), _promoCookStands.end());
        case PromoKind::AdGacha:
            return std::vector<PromoObject*>(_promoAdGachas.begin(), _promoAdGachas.end());
    }
    return {};
}

void PromoGame::sendDataTouchRewardFarm(FixedObject* object) {
    sendTouch(touchKind(PromoKind::Material), object);
}

void PromoGame::sendDataTouchRewardStore(FixedObject* object) {
    sendTouch(touchKind(PromoKind::CookStand), object);
}

void PromoGame::sendDataTouchRewardAdGacha(FixedObject* object) {
    sendTouch(touchKind(PromoKind::AdGacha), object);
}

void PromoGame::onRecvDataTouchRewardFarm(Ref* object) {
    onRecvTouch(touchKind(PromoKind::Material), object);
}

void PromoGame::onRecvDataTouchRewardStore(Ref* object) {
    onRecvTouch(touchKind(PromoKind::CookStand), object);
}

void PromoGame::onRecvDataTouchRewardAdGacha(Ref* object) {
    onRecvTouch(touchKind(PromoKind::AdGacha), object);
}

void PromoGame::sendTouch(const TouchKind& kind, FixedObject* object) {
    if (!object) return;
    // Copied out of the row so that the callback holds the member pointer itself and no reference
    // to `kind`.
    const auto reply = kind.reply;
    // The bar starts before the request leaves, so it is already running when the reply is stored
    // on the object.
    object->startProgressBar([this, reply](Node* o) { (this->*reply)(o); }, nullptr);
    if (RequestHandler* request =
            kind.create(_buddyId, object, [this](RequestHandler* r) { onRecvDataObject(r); }))
        request->request();
}

void PromoGame::onRecvDataObject(RequestHandler* request) {
    auto* handler = dynamic_cast<ObjectHandler*>(request);
    FixedObject* object = handler ? handler->getObject() : nullptr;
    // The object may have left its area while the request was under way. Its pointer is checked
    // against the areas before use, and the reply for a vanished object is dropped.
    if (object && AreaManager::getInstance()->isObjectExist(object))
        object->setRecvData(request->getResponseData());
}

void PromoGame::onRecvTouch(const TouchKind& kind, Ref* sender) {
    auto* object = dynamic_cast<PromoObject*>(sender);
    if (!object) return;
    // A copy, so the values read below do not depend on what the object does with its data once
    // the bar ends.
    const Json::Value reply = object->getRecvData();
    if (replyval::resultOf(reply) != 0) {
        // The promotion state is left at 1, so after a failure the object goes on offering and can
        // be tapped again.
        object->cancelProgressBar();
        return;
    }
    object->endProgressBar();
    const RewardInfo reward(replyval::intOf(reply, "drop_type"), replyval::intOf(reply, "drop_no"),
                            replyval::intOf(reply, "drop_qty"));
    if (!kind.pays) {
        // The state must drop before the menu refresh, which looks for a gacha still in state 1.
        // The reward goes to the reveal game, and this branch returns without crediting the
        // player.
        object->setPromoState(0);
        refreshAdGachaMenu();
        addToRunningScene(JpAdGachaGame::create(reward));
        return;
    }
    const long dropTime =
        ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, "drop_time")));
    dropReward(reward, object);
    // Cleared before the scan below; otherwise the object would count as its own remaining offer
    // and the buddy's flag would stay set.
    object->setPromoState(0);
    // With two offering fields, the first reward still finds the other in state 1 and keeps the
    // help flag; the second finds none and clears it.
    bool offering = false;
    for (PromoObject* other : listOf(kind)) offering = offering || other->getPromoState() == 1;
    if (!offering && kind.clearsFlag != 0) {
        if (BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy(_buddyId)) {
            if (kind.clearsFlag == 1)
                buddy->setIsHelp(false);
            else
                buddy->setIsAlba(false);
            BuddyManager::getInstance()->mofidyBuddy(buddy);
        }
    }
    object->effectHarvest();
    bool leveledUp = false;
    PlayerUser::getInstance()->plusReward(reward, dropTime, &leveledUp);
    // The level is read after plusReward has credited the reward, so the popup shows the level
    // just reached.
    if (leveledUp) addToRunningScene(LevelUpPopupLayer::create(PlayerUser::getInstance()->getLevel()));
}

// ----- ad gacha -----

FixedObjectPromoAdGacha* PromoGame::findAdGachaObjectTouchEnable() const {
    // Returns the first offering gacha in list order, which serves both as the menu's target and
    // as the test for showing its button.
    for (FixedObjectPromoAdGacha* gacha : _promoAdGachas)
        if (gacha->getPromoState() == 1) return gacha;
    return nullptr;
}

void PromoGame::refreshAdGachaMenu() {
    if (!_adGachaMenu) return;
    Area* area = AreaManager::getInstance()->getCurrArea();
    // The area is tested first, so getType is never called on null. The button then needs an area
    // of type 2 and a gacha that still offers.
    _adGachaMenu->setVisible(area && area->getType() == 2 && findAdGachaObjectTouchEnable());
}

void PromoGame::menuAdGachaCallback(Ref*) {
    showAdGacheCheckPopup(findAdGachaObjectTouchEnable());
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void PromoGame::showAdGacheCheckPopup(FixedObject* object) {
    // The popup's callback gets only its sender, so the chosen object waits in this member for the
    // answer; opening another popup overwrites it.
    _adGachaObject = object;
    addToRunningScene(
        AdGachaCheckPopup::create([this](Ref* sender) { adGachaCheckPopupYesCallback(sender); }));
}

void PromoGame::adGachaCheckPopupYesCallback(Ref*) {
    AdManager::getInstance()->showRewardVideoAd(this, AdManager::PROMO_GACHA, _adGachaObject);
    // The object now travels with the ad and comes back as an argument of the rewarded callback,
    // so the member is no longer needed.
    _adGachaObject = nullptr;
}

void PromoGame::adManagerRewardVideoAdRewarded(int type, FixedObject* object) {
    // Rewards for other ad types are ignored. Until this call the gacha's state is unchanged, so a
    // video that earns no reward leaves it offering.
    if (type == AdManager::PROMO_GACHA) sendDataTouchRewardAdGacha(object);
}
