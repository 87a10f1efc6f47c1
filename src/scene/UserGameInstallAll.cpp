// Install all: the inserted floor or wall tile laid on every spot the area offers at once, from
// storage as far as it goes and bought for the rest, after one blocking request.
#include "common/CostInfo.h"
#include "game/area/Area.h"
#include "game/manager/InvenObjectManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/PlacementRequests.h"
#include "scene/UserGame.h"
#include "scene/UserGameInstallSupport.h"

using namespace engine;

// Sends the held floor or wall tile to its own blocking request, and once the reply is accepted
// works the result out again on the client. It finds the tile and its area through the request,
// settles storage and cost for the whole batch, then moves each spot's old tile to storage and
// places a new one. Both tile kinds end in the same reply method, which leaves the screen in the
// select menu.
void UserGame::sendDataInstallObjectAll(FixedObject* object) {
    if (!object) return;
    const int type = object->getType();
    if (installs::isFloorTile(type)) {
        sendDataInstallObjectBottomTileAll(object);
    } else if (installs::isWallTile(type)) {
        sendDataInstallObjectWallTileAll(object);
    } else {
        GAME_ASSERT(false, "install all of an object that is no floor or wall tile");
    }
}

void UserGame::sendDataInstallObjectBottomTileAll(FixedObject* object) {
    if (!object) return;
    sendBlocking(
        [object](const RequestHandler::Callback& callback) {
            return static_cast<RequestHandler*>(InstallObjectBottomTileAllHandler::create(object, callback));
        },
        &UserGame::onRecvDataInstallObjectBottomTileAll, object);
}

void UserGame::sendDataInstallObjectWallTileAll(FixedObject* object) {
    if (!object) return;
    sendBlocking(
        [object](const RequestHandler::Callback& callback) {
            return static_cast<RequestHandler*>(InstallObjectWallTileAllHandler::create(object, callback));
        },
        &UserGame::onRecvDataInstallObjectWallTileAll, object);
}

void UserGame::onRecvDataInstallObjectBottomTileAll(Ref* sender) {
    Json::Value reply;
    if (!takeRequestReply(sender, reply)) return;
    auto* request = dynamic_cast<ObjectHandler*>(sender);
    FixedObject* object = request ? request->getObject() : nullptr;
    Area* area = object ? object->getArea() : nullptr;
    if (!GAME_ASSERT(area, "install all without its object's area")) return;

    // Storage is counted by number and end time together, so stock of the same tile with another
    // end time is not used up here.
    const int number = object->getNo();
    const long end = static_cast<long>(object->getEndTime());
    const std::vector<BatchInfo> spots = area->findBatchInfoList(object);
    const int count = static_cast<int>(spots.size());

    InvenObjectManager* storage = InvenObjectManager::getInstance();
    const int have = storage->getNum(number, end);
    // With 10 spots and 12 tiles in storage the stock drops by 10 and nothing is charged. With 4
    // in storage the stock is set to 0 and the price is charged 6 times.
    if (have >= count) {
        storage->addNum(number, end, -count);
    } else {
        GAME_ASSERT(object->getProductNo() != 0, "install all buys an object without a product");
        const CostInfo* price = installs::productPrice(object);
        storage->setNum(number, end, 0);
        if (price)
            PlayerUser::getInstance()->minusCost(
                CostInfo(price->type, price->no, price->count * (count - have)));
    }

    const int type = object->getType();
    for (const BatchInfo& spot : spots) {
        // The old tile goes to storage under its own number and end time, which are read before it
        // is taken off the area.
        if (FixedObject* under = area->findUnderObject(type, spot.tileX, spot.tileY, spot.direction)) {
            storage->addNum(under->getNo(), static_cast<long>(under->getEndTime()), 1);
            area->unplaceObject(under);
        }
        // Every spot gets a new object turned the way the spot asks. The held tile is only the
        // pattern for them and is let go after the loop.
        if (FixedObject* tile = createObject(number, false, 0)) {
            tile->setDirection(spot.direction);
            area->placeObjectWithTileCoord(
                tile, Vec2(static_cast<float>(spot.tileX), static_cast<float>(spot.tileY)));
        }
    }
    area->uninsertObject();
    area->uneditObject();
    setState(kStateSelectMenu);
}

// The shared method reads the tile, its type and its area from the request, so wall tiles need no
// steps of their own.
void UserGame::onRecvDataInstallObjectWallTileAll(Ref* sender) {
    onRecvDataInstallObjectBottomTileAll(sender);
}
