// The own shop's answers to the object state bar, the enchant window, the batch-harvest
// confirmation, rewarded videos, push messages, the franchise and the Facebook logout.
#include <cstdio>
#include <string>

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/JsonValue.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/area/FarmArea.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/main/GameAddedMenuBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/ObjectStateBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/popup/AlbaTypeSelectPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "platform/AdManager.h"
#include "platform/AdjustManager.h"
#include "platform/FacebookManager.h"
#include "platform/IgawManager.h"
#include "scene/UserGame.h"

using namespace engine;
using objmenu::addToRunningScene;

namespace {

// Carries the scene's reactions to state-bar buttons, enchant results, rewarded videos and pushes.
// The state-bar handlers close the bar through endObjectStateBar, then open a window or send a
// request, some only for a fitting function type, state or object type. Videos take a detour: the
// handler just starts the ad with the object, and adManagerRewardVideoAdRewarded later sends the
// matching request. The farm and store enchant handlers share replaceObject, which swaps the
// object on its tile, and then carry over what their kind of object needs while the old one is
// still retained.
const int kFuncTypeMaterial = 1;
const int kFuncTypeCook = 2;
const int kStateProducing = 2;
const int kPopupStorageFull = 301;
const int kSoundHarvest = 41;

bool isKeepStand(FixedObject* object) {
    // Object types 61 to 64, both ends included, count as stands. Null gives false, so callers can
    // pass an unchecked object.
    return object && object->getType() >= 61 && object->getType() <= 64;
}

std::string propertyName(FixedObject* object) {
    ObjectPropertyData* property = object->getPropertyData();
    return property ? property->getName() : std::string();
}

void retention(const std::string& event) {
    AdjustManager::getInstance()->retention(event);
    IgawManager::getInstance()->retention(event);
}

}  // namespace

// ----- Object state bar -----

void UserGame::objectStateBarEnchantCallback(ObjectStateBar*, FixedObject* object) {
    endObjectStateBar();
    // Area type 1 opens the farm variant; an object without an area falls to the store variant.
    Area* area = object ? object->getArea() : nullptr;
    if (area && area->getType() == 1)
        addToRunningScene(ObjectEnchantLayer::createWithFarmObject(this, object));
    else
        addToRunningScene(ObjectEnchantLayer::createWithStoreObject(this, object));
}

void UserGame::objectStateBarInstantlyCompleteCallback(ObjectStateBar*, FixedObject* object) {
    endObjectStateBar();
    // Null counts as function type 0 and so ends in the assertion without a request.
    const int function = object ? object->getFunctionType() : 0;
    if (function == kFuncTypeMaterial) {
        sendDataInstantlyCompleteGrow(object);
    } else if (function == kFuncTypeCook) {
        sendDataInstantlyCompleteCook(object);
    } else {
        GAME_ASSERT(false, "instant completion of an object that is neither field nor cook station");
    }
}

void UserGame::objectStateBarInstantlySellFoodCallback(ObjectStateBar*, FixedObject* object) {
    endObjectStateBar();
    if (isKeepStand(object)) sendDataInstantlySellFood(object);
}

void UserGame::objectStateBarCookFastCallback(ObjectStateBar*, FixedObject* object, int itemNo) {
    endObjectStateBar();
    // The state is read when the button is answered, so a station that has left production
    // meanwhile sends nothing.
    if (object && object->getState() == kStateProducing) sendDataCookFast(object, itemNo);
}

void UserGame::objectStateBarProfileCallback(ObjectStateBar*, const std::string& userId) {
    // The player's own id leaves before the bar is closed, so a tap on the own profile changes
    // nothing.
    if (userId == PlayerUser::getInstance()->getID()) return;
    endObjectStateBar();
    addToRunningScene(GameCenterAdaptor::createMiniProfile(userId, nullptr));
}

void UserGame::objectStateBarAlbaTypeCallback(ObjectStateBar* bar, int albaType,
                                              const std::string& reservedUserId) {
    // The bar goes away with endObjectStateBar: its station is read first.
    auto* station = bar ? dynamic_cast<FixedObjectCook*>(bar->getObject()) : nullptr;
    endObjectStateBar();
    if (!GAME_ASSERT(station, "part-timer type asked for an object that is no cook station")) return;
    addToRunningScene(AlbaTypeSelectPopupLayer::create(nullptr, station, albaType, reservedUserId));
}

void UserGame::objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar*, FixedObject* object) {
    endObjectStateBar();
    // The kind of object is not checked here; that happens in adManagerRewardVideoAdRewarded.
    AdManager::getInstance()->showRewardVideoAd(this, AdManager::INSTANT_COMPLETE, object);
}

void UserGame::objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar*, FixedObject* object) {
    endObjectStateBar();
    AdManager::getInstance()->showRewardVideoAd(this, AdManager::INSTANT_SALE, object);
}

// ----- Enchant success: the enchanted object is replaced on its tile -----

namespace {

// Steps shared by both variants: the new object on the old one's tile, with its product number,
// direction and end time. Null when the number makes no object; the old one then stays.
FixedObject* replaceObject(UserGame* game, FixedObject* old, int newObjectNo) {
    Area* area = old ? old->getArea() : nullptr;
    if (!GAME_ASSERT(area, "enchanted object without area")) return nullptr;
    // The new object is created before the old one is touched, so a failure here leaves the tile
    // as it was.
    FixedObject* fresh = game->createObject(newObjectNo, false, 0);
    if (!GAME_ASSERT(fresh, "enchanted object of an unknown number")) return nullptr;
    fresh->setProductNo(old->getProductNo());
    fresh->setDirection(old->getDirection());
    fresh->setTileCoord(old->getTileCoord());
    area->unplaceObject(old);
    area->placeObjectWithTileCoord(fresh, old->getTileCoord());
    fresh->setEndTime(old->getEndTime());
    return fresh;
}

void reportEnchant(FixedObject* old) {
    char event[64];
    // Number 12 of type 61 gives object_enchant_12_objtype_61. Even two ints of 11 characters each
    // make only 46 characters, which fit the 64 bytes with the terminator.
    std::snprintf(event, sizeof event, "object_enchant_%d_objtype_%d", old->getNo(), old->getType());
    retention(event);
}

}  // namespace

// Replaces a field and, if it was producing, moves the growth to the new one. State and growth
// times come from the arguments, the helper's data from the old field. Without a replacement only
// the retain is undone; the window and the push stay as they were.
void UserGame::farmObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo,
                                        int state, int64_t growStart, int64_t growEnd, int helpState) {
    if (!object) return;
    // replaceObject takes the object off its area, which may drop the last reference, while the
    // lines below still read from it. The release at the end balances this whether or not a
    // replacement was made.
    object->retain();
    FixedObject* fresh = replaceObject(this, object, newObjectNo);
    if (fresh) {
        auto* oldField = dynamic_cast<FixedObjectMaterial*>(object);
        auto* newField = dynamic_cast<FixedObjectMaterial*>(fresh);
        if (oldField && newField && object->getFunctionType() == kFuncTypeMaterial &&
            object->getState() == kStateProducing) {
            newField->setProduce(state, static_cast<long>(growStart), static_cast<long>(growEnd), helpState,
                                 oldField->getHelpUserId(), oldField->getHelpUserNickname(),
                                 oldField->getHelpStartTime(), oldField->getHelpEndTime());
            LocalPushManager* push = LocalPushManager::getInstance();
            // The push belongs to the old object's push id, so it is cancelled there and set anew
            // under the new id. Without the cancel it could still fire for a field that is gone.
            push->unset(object->getLocalPushId());
            push->setGrowComplete(fresh->getLocalPushId(), static_cast<long>(fresh->getProduceEndTime()),
                                  propertyName(fresh));
        }
        reportEnchant(object);
    }
    object->release();
    if (fresh && window) window->setFarmObject(fresh);
}

// Works like the farm variant, but takes the production times from the old station, since none are
// handed in. The part-timer and employee data move over whether or not something is cooking; the
// production times and the push follow only while the old station is producing.
void UserGame::storeObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo) {
    if (!object) return;
    object->retain();
    FixedObject* fresh = replaceObject(this, object, newObjectNo);
    if (fresh) {
        auto* oldStation = dynamic_cast<FixedObjectCook*>(object);
        auto* newStation = dynamic_cast<FixedObjectCook*>(fresh);
        if (oldStation && newStation && object->getFunctionType() == kFuncTypeCook) {
            // These may refer into the old station, which stays retained until after their last
            // use.
            const UserInfo& alba = oldStation->getAlbaUserInfo();
            const std::string& reserved = oldStation->getAlbaReservedUserInfo().id;
            // State 1 is what a station keeps if the old one was not producing; otherwise
            // setProduce below is handed the old state.
            newStation->setState(1);
            newStation->updateAlba(oldStation->getAlbaState(), alba.id, alba.nickName, alba.level,
                                   oldStation->getAlbaKind(), oldStation->getAlbaTaye(), reserved,
                                   oldStation->getEmployeeNo(), oldStation->getEmployeeEndTime());
            if (object->getState() == kStateProducing) {
                newStation->setProduce(object->getState(), static_cast<long>(object->getProduceStartTime()),
                                       static_cast<long>(object->getProduceEndTime()),
                                       oldStation->getAlbaState(), alba.id, alba.nickName, alba.level,
                                       oldStation->getAlbaKind(), oldStation->getAlbaTaye(), reserved,
                                       oldStation->getEmployeeNo(), oldStation->getEmployeeEndTime());
                LocalPushManager* push = LocalPushManager::getInstance();
                push->unset(object->getLocalPushId());
                push->setCookComplete(fresh->getLocalPushId(), static_cast<long>(fresh->getProduceEndTime()),
                                      propertyName(fresh));
            }
        }
        reportEnchant(object);
    }
    object->release();
    if (fresh && window) window->setStoreObject(fresh);
}

void UserGame::invenObjectEnchantSuccess(ObjectEnchantLayer*, InvenUnit*, int) {}

// ----- Batch harvest -----

void UserGame::batchHarvestCheckPopupLayerHarvest(BatchHarvestCheckPopupLayer*, FixedObject* object) {
    auto* farm = object ? dynamic_cast<FarmArea*>(object->getArea()) : nullptr;
    if (!GAME_ASSERT(farm, "batch harvest for an object off the farm")) return;
    // Stored materials plus the whole farm output must fit: 180 and 25 make 205, too much for a
    // volume of 200, while exactly 200 still passes. When it does not fit, no request is sent at
    // all, not even for a part.
    const int total = InvenMaterialManager::getInstance()->getSum() + farm->getMaterialOutputTotal();
    if (total > PlayerUser::getInstance()->getMaterialStorageVolume()) {
        popup(kPopupStorageFull);
        return;
    }
    sendDataHarvestMaterialAll(object);
    retention("harvest_run");
    SoundManager::getInstance()->playSoundByNo(kSoundHarvest, false);
}

// ----- Rewarded videos, push messages, franchise -----

void UserGame::adManagerRewardVideoAdRewarded(int type, FixedObject* object) {
    // The object may be null, which gives function type 0, and the instant-completion case then
    // sends nothing. The ad object and cook item rewards do not use the object.
    const int function = object ? object->getFunctionType() : 0;
    switch (type) {
        case AdManager::INSTANT_COMPLETE:
            if (function == kFuncTypeMaterial) {
                sendDataInstantlyCompleteGrowByAd(object);
            } else if (function == kFuncTypeCook) {
                sendDataInstantlyCompleteCookByAd(object);
            }
            break;
        case AdManager::INSTANT_SALE:
            if (isKeepStand(object)) sendDataInstantlySellFoodByAd(object);
            break;
        case AdManager::AD_REWARD_OBJECT:
            sendDataAdRewardObjectReward();
            break;
        case AdManager::COOK_ITEM:
            sendDataAdRewardCookItemReward();
            break;
        default:
            break;
    }
}

void UserGame::pushData(const Json::Value& message) {
    // The bars may be missing; the push is then logged and otherwise dropped. Types 2 and 3 set
    // the same mark on the profile bar.
    switch (replyval::intOf(message, "type")) {
        case 1:
            engine::log("Push - gift");
            if (_gameMenuBar) _gameMenuBar->setNewGift(true);
            break;
        case 2:
            engine::log("Push - message");
            if (_profileBar) _profileBar->setNewMark(true);
            break;
        case 3:
            engine::log("Push - guestbook");
            if (_profileBar) _profileBar->setNewMark(true);
            break;
        default:
            break;
    }
}

void UserGame::onPlayerFranchiseUpdate(const std::string& franchiseId) {
    // An empty id hides the map entry, and a non-empty one shows it.
    if (_gameAddedMenuBar) _gameAddedMenuBar->setVisibleFranchiseMap(!franchiseId.empty());
}

// ----- Facebook logout -----

void UserGame::facebookLogout() {
    // Only starts the logout; the stored connection flag is cleared in facebookLogoutCompleted,
    // which uses no scene members and works through ConfigManager alone.
    FacebookManager::getInstance()->logOut(&UserGame::facebookLogoutCompleted, nullptr);
}

void UserGame::facebookLogoutCompleted(const Json::Value&) {
    ConfigManager::getInstance()->setFacebookConnect(false);
}
