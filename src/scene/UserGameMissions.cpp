// The own shop's mission starts (one blocking request per mission kind, the reply updating the
// mission and opening its window) and the links of the mission description windows.
#include "base/util/JsonValue.h"
#include "db/AreaRecords.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "db/ProductData.h"
#include "db/ShopRecords.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/mission/DailyMission.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/inven/ItemAndCollectionLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/mission/DailyMissionDescLayer.h"
#include "game/ui/mission/EventMissionDescLayer.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/mission/LevelMissionDescLayer.h"
#include "game/ui/mission/LevelQuestStoryLayer.h"
#include "game/ui/mission/MissionPrLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "network/requests/JpQuestEventRequests.h"
#include "network/requests/MissionRequests.h"
#include "scene/UserGame.h"

using objmenu::addToRunningScene;

namespace {

// The server's code for a start it refuses without a message.
const int kSilentStartResult = 905;
// The store's area type and its area number are both 2 but are not interchangeable: the type tells
// whether the player has a store, the number is the area to switch to.
const int kStoreAreaType = 2;
const int kStoreAreaNo = 2;
const int kNoStorePopup = 25;
const int kLevelStartStory = 1;

// What a successful start reply carries.
struct StartReply {
    // The quest the server started. For a daily mission it may differ from the one that was asked
    // for.
    int questNo = 0;
    int state = 0;
    int rateNo = 0;
    int reward = 0;
};

// False (after the error popup, none for 905) when the reply's result is not 0.
bool readStartReply(engine::Ref* sender, StartReply& out) {
    Json::Value reply;
    if (!UserGame::takeRequestReply(sender, reply, false)) {
        // The reply is read even after a failure, since its result decides between the popup and
        // silence. `out` keeps its defaults in that case.
        const int result = UserGame::replyResult(reply);
        if (result != kSilentStartResult) netFailPopup(result);
        return false;
    }
    out.questNo = replyval::intOf(reply, "quest_no");
    out.state = replyval::intOf(reply, "state");
    out.rateNo = replyval::intOf(reply, "rate_no");
    out.reward = replyval::intOf(reply, "reward");
    return true;
}

// Callers pass a lookup result straight in, so a missing mission is skipped. The manager is told
// last, when state, rate and reward are all in place.
void applyStartReply(MissionManager* manager, Mission* mission, const StartReply& reply) {
    if (!mission) return;
    mission->setState(reply.state);
    mission->setRateNo(reply.rateNo);
    mission->setRewardEnableNum(reply.reward);
    manager->modifyMission(mission);
}

// Removal may free the window, so the link handling does not use it again after this call.
void closeWindow(engine::Node* window) {
    if (window) window->removeFromParent();
}

// Popup 25 when the linked area is the store and the player has none yet.
bool storeMissing(int areaNo) {
    // Area number 0 means the link names no area. Neither that nor a number without a record
    // counts as a missing store.
    AreaData* area = areaNo != 0 ? DataDB::getInstance()->getAreaData(areaNo) : nullptr;
    if (!area || area->getType() != kStoreAreaType) return false;
    if (AreaManager::getInstance()->isAreaExistByType(kStoreAreaType)) return false;
    addToRunningScene(BasePopupLayer::createWithDB(kNoStorePopup));
    return true;
}

// A link without an area, or one to the area already shown, leaves the current area alone and so
// avoids a needless change.
void switchArea(int areaNo) {
    if (areaNo == 0) return;
    AreaManager* areas = AreaManager::getInstance();
    Area* current = areas->getCurrArea();
    if (!current || current->getNo() != areaNo) areas->setCurrAreaByNo(areaNo);
}

int currentAreaType() {
    Area* area = AreaManager::getInstance()->getCurrArea();
    return area ? area->getType() : 0;
}

}  // namespace

// The four start methods work alike: the numbers go into the request by value, and the reply
// method reads them back from it, so the scene need not remember which mission is being started.
void UserGame::sendDataStartLevelMission(int missionNo) {
    sendBlocking(
        [missionNo](const RequestHandler::Callback& done) {
            return LevelQuestStartHandler::create(missionNo, done);
        },
        &UserGame::onRecvDataStartLevelMission);
}

void UserGame::sendDataStartDailyMission(int missionNo) {
    sendBlocking(
        [missionNo](const RequestHandler::Callback& done) {
            return DailyQuestStartHandler::create(missionNo, done);
        },
        &UserGame::onRecvDataStartDailyMission);
}

void UserGame::sendDataStartEventMission(int missionNo) {
    sendBlocking(
        [missionNo](const RequestHandler::Callback& done) {
            return EventQuestStartHandler::create(missionNo, done);
        },
        &UserGame::onRecvDataStartEventMission);
}

void UserGame::sendDataStartJpEventMission(int eventNo, int questNo) {
    sendBlocking(
        [eventNo, questNo](const RequestHandler::Callback& done) {
            return JpEventQuestQuestStartHandler::create(eventNo, questNo, done);
        },
        &UserGame::onRecvDataStartJpEventMission);
}

void UserGame::onRecvDataStartLevelMission(engine::Ref* sender) {
    auto* request = dynamic_cast<LevelQuestStartHandler*>(sender);
    StartReply reply;
    // The type is tested first, so a sender that is not this request is dropped before its reply
    // is read.
    if (!request || !readStartReply(sender, reply)) return;
    // The request's number is used for the lookup and the story; the reply's number is only
    // compared with it.
    const int no = request->getNo();
    GAME_ASSERT(no == reply.questNo, "level start reply names another quest");
    LevelMissionManager* manager = LevelMissionManager::getInstance();
    applyStartReply(manager, manager->getMission(no), reply);
    LevelQuestStoryLayer* story = LevelQuestStoryLayer::create(
        no, kLevelStartStory, [this](int missionNo) { showLevelMission(missionNo); });
    // The story layer is given a callback that opens the mission window. If the story cannot be
    // added to the scene that callback has no layer to come from, so the window is opened
    // directly.
    if (!addToRunningScene(story)) showLevelMission(no);
}

void UserGame::onRecvDataStartDailyMission(engine::Ref* sender) {
    auto* request = dynamic_cast<DailyQuestStartHandler*>(sender);
    StartReply reply;
    if (!request || !readStartReply(sender, reply)) return;
    DailyMissionManager* manager = DailyMissionManager::getInstance();
    // Here the reply's number wins over the request's. Asked for 12 and answered with 15, the
    // first mission in the list is removed and 15 is added; with an empty list 15 is just added.
    if (reply.questNo != request->getNo()) {
        // The server gave another daily mission in place of the current one.
        if (!manager->getMissions().empty()) manager->removeMission(manager->getMissions().front());
        // Created with zeros because applyStartReply fills in the state, rate and reward right
        // after.
        addOrFree(manager, DailyMission::create(reply.questNo, 0, 0, 0));
    }
    // Looked up by the reply's number, which finds the mission whether it was there before or has
    // just been added.
    applyStartReply(manager, manager->getMission(reply.questNo), reply);
    // The request's mission may just have been removed: the window is the one the server started.
    addToRunningScene(DailyMissionDescLayer::create(reply.questNo));
}

void UserGame::onRecvDataStartEventMission(engine::Ref* sender) {
    auto* request = dynamic_cast<EventQuestStartHandler*>(sender);
    StartReply reply;
    if (!request || !readStartReply(sender, reply)) return;
    const int no = request->getNo();
    GAME_ASSERT(no == reply.questNo, "event start reply names another quest");
    EventMissionManager* manager = EventMissionManager::getInstance();
    applyStartReply(manager, manager->getMission(no), reply);
    EventMissionDescLayer* window = EventMissionDescLayer::create(this, no);
    // The story starts only once the window is in the scene; a window that could not be added is
    // not touched.
    if (addToRunningScene(window)) window->startStory();
}

void UserGame::onRecvDataStartJpEventMission(engine::Ref* sender) {
    auto* request = dynamic_cast<JpEventQuestQuestStartHandler*>(sender);
    StartReply reply;
    if (!request || !readStartReply(sender, reply)) return;
    // The mission is found by its event number, while the reply is compared by quest number; the
    // window needs both.
    const int eventNo = request->getEventNo();
    const int questNo = request->getQuestNo();
    GAME_ASSERT(questNo == reply.questNo, "event quest start reply names another quest");
    JpEventMissionManager* manager = JpEventMissionManager::getInstance();
    applyStartReply(manager, manager->getMissionByEventNo(eventNo), reply);
    addToRunningScene(JpEventMissionDescLayer::create(this, eventNo, questNo));
}

// The three typed callbacks meet in one handler, which needs the window only as a node to remove.
void UserGame::levelMissionDescLayerLinkTouched(LevelMissionDescLayer* window, int linkType, int linkNo) {
    missionDescLayerLinkTouched(window, linkType, linkNo);
}

void UserGame::eventMissionDescLayerLinkTouched(EventMissionDescLayer* window, int linkType, int linkNo) {
    missionDescLayerLinkTouched(window, linkType, linkNo);
}

void UserGame::jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer* window, int linkType, int linkNo) {
    missionDescLayerLinkTouched(window, linkType, linkNo);
}

void UserGame::jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer*, int) {}

// Types 1 and 2 lead to the area shop, 3 to the object inventory, 4 and 5 to the material and item
// windows, 6 and 9 to the employee window, 7 to the buddy bar, 8 and 11 to an object on the map,
// and 10 to MissionPrLayer. For 1, 2, 3, 6 and 9 the store is tested before the window closes, so
// a refused link leaves the mission window open; 8 and 11 close it first.
void UserGame::missionDescLayerLinkTouched(engine::Node* window, int linkType, int linkNo) {
    DataDB* db = DataDB::getInstance();
    AreaManager* areas = AreaManager::getInstance();
    switch (linkType) {
        case 1:
        case 2: {
            // Stays 0 when the product or category has no record, and the shop then opens for the
            // area the player is in.
            int areaNo = 0;
            if (linkType == 1) {
                ProductData* product = db->getProductData(linkNo);
                areaNo = product ? product->getAreaNo() : 0;
            } else {
                ShopCategory2Data* category = db->getShopCategory2Data(linkNo);
                areaNo = category ? category->getAreaNo() : 0;
            }
            if (storeMissing(areaNo)) return;
            closeWindow(window);
            // Has to come before the shop is made, because the shop's type is taken from the area
            // that is current by then.
            switchArea(areaNo);
            // A filter left on could hide the linked product, so all eight are turned off. A
            // category link leaves them as the player set them.
            if (linkType == 1)
                ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
            AreaShop* shop = createAreaShop(currentAreaType());
            // A shop that already has a parent is not added a second time. The focus is set only
            // after the shop has entered the scene.
            if (shop && !shop->getParent() && addToRunningScene(shop)) {
                if (linkType == 1) {
                    shop->focusProduct(linkNo);
                } else {
                    shop->focusCategory(linkNo);
                }
            }
            return;
        }
        case 3: {
            InvenCategory2Data* category = db->getInvenCategory2Data(linkNo);
            const int areaNo = category ? category->getAreaNo() : 0;
            if (storeMissing(areaNo)) return;
            closeWindow(window);
            // Taken before the switch as a fallback: a link without an area, or with one that has
            // no record, opens the inventory for the area the player was in.
            const int typeBefore = currentAreaType();
            switchArea(areaNo);
            AreaData* area = areaNo != 0 ? db->getAreaData(areaNo) : nullptr;
            const int linkedType = area ? area->getType() : 0;
            ObjectInvenLayer* inven =
                ObjectInvenLayer::create(this, linkedType != 0 ? linkedType : typeBefore);
            if (addToRunningScene(inven)) inven->focusCategory(linkNo);
            return;
        }
        // This window and the next do not depend on an area, so there is no store test and no
        // switch.
        case 4:
            closeWindow(window);
            addToRunningScene(MaterialInvenLayer::create());
            return;
        case 5:
            closeWindow(window);
            addToRunningScene(ItemAndCollectionLayer::create());
            return;
        case 6:
        case 9: {
            // These links carry a category and no area number, so the store is tested by type
            // directly instead of through storeMissing.
            if (!areas->isAreaExistByType(kStoreAreaType)) {
                addToRunningScene(BasePopupLayer::createWithDB(kNoStorePopup));
                return;
            }
            closeWindow(window);
            // A player already in an area of the store type stays there; from elsewhere the store
            // is selected by its number.
            if (currentAreaType() != kStoreAreaType) areas->setCurrAreaByNo(kStoreAreaNo);
            EmployeeShopLayer* shop = EmployeeShopLayer::create(this, this);
            if (addToRunningScene(shop)) {
                // Both types open the same window: 6 puts the focus on a shop category, 9 on an
                // inventory category.
                if (linkType == 6) {
                    shop->focusCategoryShop(linkNo);
                } else {
                    shop->focusCategoryInven(linkNo);
                }
            }
            return;
        }
        case 7:
            closeWindow(window);
            if (_buddyMenuBar) _buddyMenuBar->expandSub();
            return;
        case 8:
        case 11: {
            closeWindow(window);
            // A number below 1 names no object. Type 8 still returns to the select menu, while
            // type 11 only closes the window; further down, too, 11 leaves the scene state alone.
            if (linkNo < 1) {
                if (linkType == 8) setState(kStateSelectMenu);
                return;
            }
            // The object's record tells which area it belongs to. Without a record the number is
            // 0, so the search stays in the current area.
            ObjectPropertyData* property = db->getObjectPropertyDataByObjectNo(linkNo);
            const int areaNo = property ? property->getAreaNo() : 0;
            if (storeMissing(areaNo)) return;
            switchArea(areaNo);
            if (linkType == 8) setState(kStateSelectMenu);
            if (Area* area = areas->getCurrArea()) {
                // The search for the object starts at the middle of the inner map: a size of 800
                // by 600 gives the point 400, 300.
                const engine::Size& inner = area->getInnerMapSize();
                area->focusObjectNear(linkNo, engine::Vec2(inner.width / 2, inner.height / 2));
            }
            return;
        }
        case 10:
            closeWindow(window);
            addToRunningScene(MissionPrLayer::create());
            return;
        default:
            // An unknown type is reported and the mission window stays open.
            GAME_ASSERT(false, "No link type");
            return;
    }
}
