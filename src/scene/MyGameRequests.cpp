// The game scenes' own requests: the server check, the buddy list and the factory info of an area.
#include <cstdlib>
#include <vector>

#include "base/util/JsonValue.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/LoginRequests.h"
#include "network/requests/SocialRequests.h"
#include "platform/ToastManager.h"
#include "scene/MyGame.h"

using namespace engine;

namespace {

// "result" as the scenes read it: text (or number), "1" when absent.
int resultCode(const Json::Value& reply) {
    return replyval::resultOf(reply);
}

// Every server time the scenes store goes through this one conversion, read as 64 bits first, so
// login, help and costume times stay comparable with each other.
long serverToDevice(const Json::Value& entry, const char* key) {
    return ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(entry, key)));
}

// Flags arrive as numbers: 1 and above read as true, 0 and negative values as false.
bool positive(const Json::Value& entry, const char* key) {
    return replyval::intOf(entry, key) > 0;
}

}  // namespace

void MyGame::serverStateCheckStep(float) {
    sendDataServerStateChcek();
}

void MyGame::sendDataServerStateChcek() {
    if (RequestHandler* handler =
            ServerStateCheckHandler::create([this](RequestHandler* r) { onRecvDataServerStateChcek(r); }))
        handler->request();
}

// Result 0 may carry a message, shown as a toast; 95, 98 and 99 end the checking. Other results,
// such as the 1 read for an absent "result", are ignored and the check stays scheduled.
void MyGame::onRecvDataServerStateChcek(RequestHandler* sender) {
    const Json::Value& reply = sender->getResponseData();
    const int result = resultCode(reply);
    if (result == 0) {
        const std::string message = replyval::textOf(reply, "message");
        if (!message.empty()) ToastManager::getInstance()->showToast("", message);
    } else if (result == 95 || result == 98 || result == 99) {
        // Unscheduled before the popup opens, otherwise each later check could raise another popup
        // over it.
        unschedule(kServerCheckKey);
        netFailPopup(result);
    }
}

void MyGame::sendDataBuddyList() {
    if (RequestHandler* handler =
            BuddyListHandler::create([this](RequestHandler* r) { onRecvDataBuddyList(r); }))
        handler->request();
}

void MyGame::onRecvDataBuddyList(RequestHandler* sender) {
    const Json::Value& reply = sender->getResponseData();
    const int result = resultCode(reply);
    // A failed reply returns before setBuddyList, so the manager keeps the list it had.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    std::vector<BuddyInfo*> list;
    const Json::Value& promotion = jsonval::member(reply, "promotion");
    // Without the isArray test a JSON object would pass its member count as a size and then be
    // indexed like an array.
    for (Json::ArrayIndex i = 0; promotion.isArray() && i < promotion.size(); ++i) {
        const Json::Value& e = promotion[i];
        // Values a promotion entry does not supply are fixed: type 8, relation 0, no minigame,
        // zero points and login time, and visit on. Their positions match the buddy call below.
        if (BuddyInfo* info =
                BuddyInfo::create(replyval::textOf(e, "id"), replyval::textOf(e, "nick"), 8, 0,
                                  replyval::intOf(e, "level"), positive(e, "help"), positive(e, "alba"),
                                  false, "", 0, 0, replyval::intOf(e, "photo_time"), true))
            list.push_back(info);
    }
    const Json::Value& buddies = jsonval::member(reply, "buddy_list");
    for (Json::ArrayIndex i = 0; buddies.isArray() && i < buddies.size(); ++i) {
        const Json::Value& e = buddies[i];
        if (BuddyInfo* info = BuddyInfo::create(
                replyval::textOf(e, "id"), replyval::textOf(e, "nick"), replyval::intOf(e, "type"),
                replyval::intOf(e, "relation"), replyval::intOf(e, "level"), positive(e, "help"),
                positive(e, "alba"), positive(e, "minigame"), "", replyval::intOf(e, "point"),
                static_cast<int>(serverToDevice(e, "login_time")), replyval::intOf(e, "photo_time"),
                positive(e, "visit")))
            list.push_back(info);
    }
    // Promotion entries and buddies are handed over in a single call, promotions first.
    BuddyManager::getInstance()->setBuddyList(list);
}

void MyGame::sendDataFactoryInfo(const std::string& userId, Area* area) {
    if (!area) return;
    // The area travels with the handler, so the reply is applied to the area it was requested for,
    // even when the player has changed areas meanwhile.
    if (RequestHandler* handler =
            FactoryInfoHandler::create(userId, area, [this](RequestHandler* r) { onRecvDataFactoryInfo(r); }))
        handler->request();
}

// Updates help and part-timer state on objects that already stand in the area; nothing is created
// or removed here.
void MyGame::onRecvDataFactoryInfo(RequestHandler* sender) {
    auto* handler = dynamic_cast<FactoryInfoHandler*>(sender);
    Area* area = handler ? handler->getArea() : nullptr;
    if (!area) return;
    const Json::Value& reply = sender->getResponseData();
    if (resultCode(reply) != 0) return;
    GAME_ASSERT(replyval::intOf(reply, "area_no") == area->getNo(),
                "onRecvDataFactoryInfo: the reply describes another area");
    const int type = area->getType();
    // Type 1 reads the farm list and type 2 the store list; another area type has nothing to
    // update and ends here.
    const char* list = type == 1 ? "farm_factory" : type == 2 ? "store_factory" : nullptr;
    if (!list) return;
    bool missing = false;
    const Json::Value& entries = jsonval::member(reply, list);
    for (Json::ArrayIndex i = 0; entries.isArray() && i < entries.size(); ++i) {
        const Json::Value& e = entries[i];
        const Vec2 tile(static_cast<float>(replyval::intOf(e, "x_no")),
                        static_cast<float>(replyval::intOf(e, "y_no")));
        // Number and tile are looked up together, because several objects can share a number and
        // each needs its own entry.
        FixedObject* object = area->findObject(replyval::intOf(e, "obj_no"), tile);
        if (!object) {
            // An unmatched entry does not stop the rest from being applied. The flag also keeps
            // the bar to one call, whether one entry is missing or ten.
            missing = true;
            continue;
        }
        if (type == 1) {
            if (auto* material = dynamic_cast<FixedObjectMaterial*>(object))
                material->updateHelp(replyval::intOf(e, "help_state"), replyval::textOf(e, "helper_id"),
                                     replyval::textOf(e, "helper_nick"), serverToDevice(e, "help_start"),
                                     serverToDevice(e, "help_end"));
        } else if (auto* cook = dynamic_cast<FixedObjectCook*>(object)) {
            cook->updateAlba(replyval::intOf(e, "alba_state"), replyval::textOf(e, "alba_id"),
                             replyval::textOf(e, "alba_nick"), replyval::intOf(e, "alba_level"),
                             replyval::intOf(e, "alba_kind"), replyval::intOf(e, "alba_type"),
                             replyval::textOf(e, "alba_buddy"), replyval::intOf(e, "costume_no"),
                             serverToDevice(e, "costume_time"));
        }
    }
    // The server lists an object this area does not hold, which updating in place cannot settle,
    // so the bar with its refresh button is shown.
    if (missing) showRefreshBar();
}
