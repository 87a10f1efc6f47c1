/*
 * Runs the scene in which the player visits a buddy's shop. It asks the server for the visit and
 * for each area's details, then lets the player help a field or take a part-time place there, and
 * adds the buttons for the guestbook, messages and gifts. A tap on a balloon goes through
 * touchBalloon either to a help request, whose reply changes the field, or to a popup that offers
 * the job. The buddy's relation and the store's places decide which job offers appear.
 */
#include "scene/BuddyGame.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
#include "db/AreaRecords.h"
#include "db/ObjectPropertyData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/HelpManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectBuilding.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/main/AlbaInfoBar.h"
#include "game/ui/popup/AlbaRequestPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/GiftShopLayer.h"
#include "game/ui/shop/PopupShopLayer.h"
#include "game/user/BuddyUser.h"
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"
#include "network/requests/SocialRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/RakutenManager.h"

using namespace engine;

namespace {

const VisitSceneRow kBuddyRow = {"BuddyGame", 2, true, true, true, true, false};

const int kStoreLinkType = 32;
const int kRelationEach = 3;
const int kResultResync = 19;
const int kResultHelped = 404;

void addToRunningScene(Node* node) {
    // A null node is ignored, so the results of create calls can be passed in directly.
    if (!node) return;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(node);
}

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(VisitGame::kButtonSound, false);
}

}  // namespace

BuddyGame::BuddyGame() : VisitGame(kBuddyRow) {}

BuddyGame* BuddyGame::create(const std::string& id) {
    return createWithInit<BuddyGame>(id);
}

Scene* BuddyGame::createScene(const std::string& id) {
    Scene* scene = Scene::create();
    // The scene is returned even when the layer could not be made; it is then empty.
    if (BuddyGame* layer = create(id)) scene->addChild(layer);
    return scene;
}

void BuddyGame::addOwnControls() {
    const Size win = Director::getInstance()->getWinSize();
    if (AlbaInfoBarMain* alba = AlbaInfoBarMain::create()) {
        alba->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        alba->setPosition(Vec2(269, win.height - 114));
        _mainMenuLayer->addChild(alba);
    }
    addHudButton("mainbtn_gestbook", Vec2::ANCHOR_TOP_LEFT, Vec2(269, win.height - 8),
                 [this](Ref* sender) { guestbookBtnCallback(sender); });
    addHudButton("mainbtn_message", Vec2::ANCHOR_TOP_LEFT, Vec2(589, win.height - 8),
                 [this](Ref* sender) { messageBtnCallback(sender); });
    Node* gift = addHudButton("mainbtn_gift", Vec2::ANCHOR_TOP_RIGHT, Vec2(win.width - 8, win.height - 8),
                              [this](Ref* sender) { giftBtnCallback(sender); });
    // The button is made in every edition but visible in just these two.
    if (gift) gift->setVisible(edition::is(edition::Korea) || edition::is(edition::KoreaFree));
}

void BuddyGame::sendDataVisitBuddy() {
    sendVisit(BuddyVisitHandler::create(_buddyId, [this](RequestHandler* r) { onRecvDataVisitBuddy(r); }));
}

void BuddyGame::onRecvDataVisitBuddy(RequestHandler* sender) {
    onRecvDataVisit(sender);
}

// ----- areas -----

void BuddyGame::setCurrArea(Area* area) {
    MyGame::setCurrArea(area);
    sendDataFactoryInfo(BuddyUser::getInstance()->getID(), area);
}

void BuddyGame::updateFactoryInfo() {
    sendDataFactoryInfo(_buddyId, AreaManager::getInstance()->getCurrArea());
}

// The farm's links to this store show the part-timer balloon while the store has a place for the
// player, and none shows while the player already works in the shop.
void BuddyGame::areaRefreshed(Area* area) {
    // Only type 2 areas are looked at; the links themselves stand in area 1, the farm.
    if (!area || area->getType() != 2) return;
    AreaManager* areas = AreaManager::getInstance();
    Area* farm = areas->getArea(1);
    if (!farm) return;
    const std::vector<FixedObject*> links = farm->getObjectListByType(kStoreLinkType);
    if (areas->getAlbaObjectNumMine() > 0) {
        // Working anywhere in the shop turns every building link off, not just the one to this
        // area.
        for (FixedObject* link : links)
            if (auto* building = dynamic_cast<FixedObjectBuilding*>(link)) building->setAlbaEnable(false);
        return;
    }
    // One open place is enough, but places of the each kind count only with relation type 3: with
    // 2 of those and none of the others, relation 1 gives false and relation 3 gives true.
    const bool enabled = area->getAlbaEnableObjectNumAll() > 0 ||
                         (area->getAlbaEnableObjectNumEach() > 0 &&
                          BuddyUser::getInstance()->getRelationType() == kRelationEach) ||
                         area->getAlbaEnableObjectNumReservedMine() > 0;
    for (FixedObject* link : links) {
        ObjectPropertyData* property = link->getPropertyData();
        // A link belongs to this area when its ability value equals the area's number; other links
        // keep the state they have.
        if (!property || property->getAbilityValue() != area->getNo()) continue;
        if (auto* building = dynamic_cast<FixedObjectBuilding*>(link)) building->setAlbaEnable(enabled);
    }
}

// ----- taps -----

bool BuddyGame::touchBalloon(Area* area, FixedObject* object, int tag) {
    // True means the tag was handled, even when no offer follows, as with a place reserved for
    // another player.
    switch (tag) {
        case kTagHelp:
            sendDataHelpRequest(object);
            // Counted at the tap, whatever the server answers.
            AdjustManager::getInstance()->retention("help_request");
            IgawManager::getInstance()->retention("help_request");
            return true;
        case kTagAlbaAll:
            offerAlba(area, object);
            return true;
        case kTagAlbaEach:
            if (BuddyUser::getInstance()->getRelationType() == kRelationEach) offerAlba(area, object);
            return true;
        case kTagAlbaReserved:
            // The reservation is kept on the cook object; the offer appears only if its user id is
            // the player's own.
            if (auto* cook = dynamic_cast<FixedObjectCook*>(object))
                if (cook->getAlbaReservedUserInfo().id == PlayerUser::getInstance()->getID())
                    offerAlba(area, object);
            return true;
        default:
            return false;
    }
}

void BuddyGame::offerAlba(Area* area, FixedObject* object) {
    PlayerUser* player = PlayerUser::getInstance();
    const int tickets = InvenItemManager::getInstance()->getNum(kAlbaTicket, 0);
    GAME_ASSERT(AreaManager::getInstance()->getAlbaObjectNumMine() == 0,
                "areaObjectTouched: the player already works in this shop");
    // A free place or one ticket is enough: at 3 of 3 jobs with 1 ticket the request popup opens,
    // with 0 tickets the popup leading to the ticket shop.
    if (player->getAlba() < player->getMaxAlba() || tickets > 0) {
        AreaData* data = area ? area->getData() : nullptr;
        addToRunningScene(AlbaRequestPopupLayer::create(_buddyId, object,
                                                        data ? data->getAlbaReduceTimeRateView() : 0,
                                                        data ? data->getAlbaReduceTimeRateReal() : 0));
    } else {
        addToRunningScene(
            AlbaRequestOverPopupLayer::create([this](Ref* sender) { albaTicketShopCallback(sender); }));
    }
}

// ----- help -----

void BuddyGame::sendDataHelpRequest(FixedObject* field) {
    // The handler carries the field along, so that the reply can find it again.
    if (RequestHandler* request = HelpRequestHandler::create(
            _buddyId, field, [this](RequestHandler* r) { onRecvDataHelpRequest(r); }))
        request->requestWithBlock();
}

void BuddyGame::onRecvDataHelpRequest(RequestHandler* sender) {
    const Json::Value& reply = sender->getResponseData();
    auto* handler = dynamic_cast<ObjectHandler*>(sender);
    FixedObject* object = handler ? handler->getObject() : nullptr;
    const int result = replyval::resultOf(reply);
    // 19 shows the refresh bar alone; 404 asks for the area's details again before the popup;
    // other non-zero results show only the popup. None of them reaches the changes below.
    if (result == kResultResync) {
        showRefreshBar();
        return;
    }
    if (result == kResultHelped) {
        updateFactoryInfo();
        netFailPopup(result);
        return;
    }
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const RewardInfo reward(replyval::intOf(reply, "drop_type"), replyval::intOf(reply, "drop_no"),
                            replyval::intOf(reply, "drop_qty"));
    PlayerUser* player = PlayerUser::getInstance();
    // Only a material object records the helper; for another object the reward and the flags still
    // follow.
    if (auto* field = dynamic_cast<FixedObjectMaterial*>(object))
        field->helpRequest(player->getID(), player->getNickName());
    // Both flags go off only after a success, so a failed request leaves them as they were.
    BuddyManager::getInstance()->setHelpEnable(_buddyId, false);
    HelpManager::getInstance()->setRequestEnable(false);
    dropReward(reward, object);
    SoundManager::getInstance()->playSoundByNo(kHelpSound, false);
    // Reported after the server accepted the help, unlike the two counts made at the tap.
    RakutenManager::getInstance()->action("help_run");
}

// ----- buttons -----

void BuddyGame::guestbookBtnCallback(Ref*) {
    addToRunningScene(GameCenterAdaptor::createProfile(BuddyUser::getInstance()->getID(), true));
    buttonSound();
}

void BuddyGame::messageBtnCallback(Ref*) {
    addToRunningScene(GameCenterAdaptor::createMessageTalk(BuddyUser::getInstance()->getID(), nullptr));
    buttonSound();
}

void BuddyGame::giftBtnCallback(Ref*) {
    addToRunningScene(GiftShopLayer::create());
    buttonSound();
}

// Given as callback to the popup that opens when neither a free place nor a ticket is left.
void BuddyGame::albaTicketShopCallback(Ref*) {
    addToRunningScene(PopupShopLayerAlbaTicket::create());
}
