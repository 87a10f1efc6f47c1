// The store building's install: a blocking request whose reply carries the whole new store, built
// here, shown, and announced by the store-opening popup.
#include "base/util/JsonValue.h"
#include "db/ObjectPropertyData.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/StoreOpenPopupLayer.h"
#include "network/requests/PlacementRequests.h"
#include "platform/ProgressManager.h"
#include "scene/GameLoginObjects.h"
#include "scene/LoginReplies.h"
#include "scene/UserGame.h"
#include "scene/UserGameInstallSupport.h"

using namespace engine;

namespace {

// Opens a new store once its building is installed: the reply is checked, the building is
// installed, the store areas are created, and the object lists are applied to them. The order
// matters, since the area has to be registered with AreaManager before the scene can switch to it.
// The progress wheel goes up after the checks that can return early, so each path that shows it
// also hides it.
const int kStoreBackground = 201;

}  // namespace

// The building goes along with the request and is fetched back from it when the reply arrives.
void UserGame::sendDataInstallObjectStore(FixedObject* building) {
    if (!building) return;
    sendBlocking(
        [building](const RequestHandler::Callback& callback) {
            return static_cast<RequestHandler*>(InstallObjectStoreHandler::create(building, callback));
        },
        &UserGame::onRecvDataInstallObjectStore, building);
}

void UserGame::onRecvDataInstallObjectStore(Ref* sender) {
    Json::Value reply;
    if (!takeRequestReply(sender, reply)) return;
    auto* request = dynamic_cast<ObjectHandler*>(sender);
    FixedObject* building = request ? request->getObject() : nullptr;
    if (!GAME_ASSERT(building, "store opening without its building")) return;

    ProgressManager::getInstance()->showProgressWheel();
    const ObjectPropertyData* property = building->getPropertyData();
    // The building's ability value is the number of the store it opens, the same value a tap on a
    // function type 4 object uses to switch area. Without property data it is 0.
    const int storeNo = property ? property->getAbilityValue() : 0;
    installs::reportRubyPurchase(building);
    preInstallObject(building);
    // Cleared after the two calls above, which still see where the building came from.
    building->setIsFromStorage(false);

    AreaManager* areas = AreaManager::getInstance();
    for (const Json::Value& e : loginreply::listOf(reply, "store_info")) {
        const int no = replyval::intOf(e, "no");
        // An obj_no of 0 means no background of its own, and background 201 is used.
        const int bg = replyval::intOf(e, "obj_no");
        GAME_ASSERT(no == storeNo, "store_info names another store than the building opens");
        if (StoreArea* store =
                StoreArea::create(this, no, replyval::intOf(e, "level"), bg == 0 ? kStoreBackground : bg,
                                  loginreply::deviceTimeOf(e, "obj_date")))
            areas->addArea(store);
    }

    // The lists' objects are made through this scene's createObject, marked as not from storage,
    // and storeOpening tells applyList which case it is in.
    placedobj::Hooks hooks;
    hooks.createObject = [this](int objectNo) { return createObject(objectNo, false, 0); };
    hooks.storeOpening = true;
    const placedobj::ListRule* rules = placedobj::lists();
    for (std::size_t i = 0; i < placedobj::kListCount; ++i) {
        // Farm lists are skipped, as this reply fills a store.
        if (!rules[i].farm) placedobj::applyList(rules[i], loginreply::listOf(reply, rules[i].key), hooks);
    }

    setState(kStateNormal);
    ProgressManager::getInstance()->hideProgressWheel();
    // The switch comes after the lists are applied, so the store is already furnished when it
    // becomes the current area.
    areas->setCurrAreaByNo(storeNo);
    objmenu::addToRunningScene(StoreOpenPopupLayer::create(storeNo, building->getNo()));
}
