// The buttons of a held object's insert and edit bars, the buy-enable check of an inserted object,
// the buy windows' answers, and the shop and inventory picks that start insert mode.
#include <string>
#include <vector>

#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenUnit.h"
#include "game/manager/ObjectManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/ObjectBatchBuyLayer.h"
#include "game/ui/shop/ObjectBuyLayer.h"
#include "game/user/PlayerUser.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {

// Turns the button tags of a held object's bars into area changes, popups and server requests, and
// starts insert mode for picks from the shop, storage or a buy window. A single placement first
// passes checkFixedObjectBuyEnable, whose code either lets the install go out or picks the popup.
// After an install a copy is usually held at once for the next placement. The area owns the
// question of what is held, so the buy windows' answers ask it again instead of remembering an
// object, and the scene state is changed along with it.
enum { kSoundSell = 56, kSoundStore = 59, kSoundRotate = 60 };

void sound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

// Returns a reference, so the fallback for an object without a property record has to be static; a
// local string would be gone when the caller reads it.
const std::string& objectName(FixedObject* object) {
    static const std::string none;
    ObjectPropertyData* property = object->getPropertyData();
    return property ? property->getName() : none;
}

// An object that is not on an area yet is judged by the current one. The result is still null when
// there is no current area.
Area* areaOf(FixedObject* object) {
    Area* area = object->getArea();
    return area ? area : AreaManager::getInstance()->getCurrArea();
}

// The message box of a popup row whose message is a format filled with `args`.
template <typename Make, typename... Args>
void showFormatted(int row, Make make, const Args&... args) {
    PopupData* data = DataDB::getInstance()->getPopupData(row);
    if (!data) return;
    // The arguments have to match the row's format in type and order: 5501 gets the object's name,
    // 5902 the area's purify, the name and the object's purify.
    const std::string message = fmtChecked(data->getMsg().c_str(), args...);
    objmenu::addToRunningScene(make(data->getTitle(), message, data->getIconFullPath()));
}

}  // namespace

// Returns 0 when the object may be placed, else the first obstacle found: 1 blocked spot, 2 too
// little money, 3 none in storage, 4 purify would fall below zero, 5 cook stands full, 6 keep
// stands full. The order of the tests decides which popup the player sees when several apply.
// `object` must not be null.
int UserGame::checkFixedObjectBuyEnable(FixedObject* object) {
    if (!object->isPlaceEnabled()) return 1;
    // An object being bought is tested against the player's money, one from storage against the
    // stock. A product without a record passes the money test.
    if (!object->getIsFromStorage()) {
        ProductData* product = DataDB::getInstance()->getProductData(object->getProductNo());
        if (product && PlayerUser::getInstance()->isCostLack(product->getCostInfo())) return 2;
    } else if (InvenObjectManager::getInstance()->getNum(object->getNo(),
                                                         static_cast<long>(object->getEndTime())) < 1) {
        return 3;
    }
    Area* area = areaOf(object);
    // The remaining rules all depend on an area, so without one the object counts as placeable.
    if (!area) return 0;
    const int type = object->getType();
    const int purify = object->getValues().purify;
    // With an area purify of 3, an object of -3 leaves 0 and passes, while one of -4 gives code 4.
    // An object that does not lower purify passes even when the area is already below zero.
    if (area->getType() == 1 && purify < 0 && purify + area->getPurify() < 0) return 4;
    // The limits on cook and keep stands hold in areas of type 2; elsewhere the kind makes no
    // difference here.
    const FixedObjectFactory::Kind kind = FixedObjectFactory::kindOf(type);
    if (area->getType() == 2 && kind == FixedObjectFactory::Kind::Cook && area->getIsCookStandFull())
        return 5;
    if (area->getType() == 2 && kind == FixedObjectFactory::Kind::Keep && area->getIsKeepStandFull())
        return 6;
    return 0;
}

// Tags 0, 1 and 3 act on an inserted object, 4, 5 and 7 to 10 on an edited one, and 2 and 6 both
// rotate. Other tags do nothing.
void UserGame::areaFixedObjectMenuCallback(Area* area, FixedObject* object, int tag) {
    if (!area || !object) return;
    switch (tag) {
        case 0:
            placeInserted(area, object);
            break;
        case 1:
            area->uninsertObject();
            setState(kStateSelectMenu);
            break;
        case 2:
        case 6:
            area->rotateObject(object);
            sound(kSoundRotate);
            break;
        case 3: {
            // The stock is set against the spots: with 10 spots and 4 in storage the window offers
            // to buy 6, while with 10 or more in storage the install goes out without asking.
            const std::vector<BatchInfo> spots = area->findBatchInfoList(object);
            const int have = InvenObjectManager::getInstance()->getNum(
                object->getNo(), static_cast<long>(object->getEndTime()));
            FixedObject* under = area->findUnderObject(object);
            // Over a tile with the same number the button does nothing, not even open the buy
            // window.
            if (under && under->getNo() == object->getNo()) break;
            if (have < static_cast<int>(spots.size())) {
                objmenu::addToRunningScene(ObjectBatchBuyLayer::create(
                    object, have, static_cast<int>(spots.size()) - have,
                    [this](ObjectBatchBuyLayer* window) { objectBatchBuyFromObjectInsertCallback(window); }));
            } else {
                sendDataInstallObjectAll(object);
            }
            break;
        }
        case 4:
            // A changed object has to be reported to the server and needs a free spot; on a
            // blocked one the press is ignored and editing goes on. An unchanged object is put
            // back without a request.
            if (object->isModifiedByEdit()) {
                if (object->isPlaceEnabled()) sendDataEditObject(object, nullptr);
            } else {
                area->placeEditedObject();
                setState(kStateSelectMenu);
            }
            break;
        case 5:
            area->uneditObject();
            setState(kStateSelectMenu);
            break;
        case 7:
            // The edit is closed before the request is sent. The object is still needed afterwards
            // as the point from which the next one is searched.
            area->uneditObject();
            sendDataSellObjectEdit(object);
            sound(kSoundSell);
            moveOnAfterSellOrStore(area, object);
            break;
        case 8:
            area->uneditObject();
            sendDataKeepObjectEdit(object);
            sound(kSoundStore);
            moveOnAfterSellOrStore(area, object);
            break;
        case 9:
            area->uneditObject();
            // Sends the area and the held object's fixed type instead of the object itself, then
            // returns to the menu without moving on to a neighbour.
            sendDataKeepObjectEditAll(area->getNo(), object->getFixedType());
            sound(kSoundStore);
            setState(kStateSelectMenu);
            break;
        case 10:
            // The object stays in edit until the window answers; objectBuyFromObjectEditCallback
            // then closes the edit and swaps in the new one.
            objmenu::addToRunningScene(ObjectBuyLayer::create(
                object->getNo(),
                [this](ObjectBuyLayer* window) { objectBuyFromObjectEditCallback(window); }));
            break;
        default:
            break;
    }
}

void UserGame::placeInserted(Area* area, FixedObject* object) {
    // A blocked spot ends here without a popup, which is why code 1 has no case below.
    if (!object->isPlaceEnabled()) return;
    switch (checkFixedObjectBuyEnable(object)) {
        case 0: {
            // Counted before the install goes out, so that the object being placed is not already
            // part of the number given to the limit test.
            const int owned = ObjectManager::getInstance()->getObjectNumByGroupNo(object->getGroupNo());
            // The install may take the object off the map at once (a request refused before sending).
            object->retain();
            sendDataInstallObject(object);
            ProductData* product = DataDB::getInstance()->getProductData(object->getProductNo());
            const int limit = product ? product->getOwnLimit() : 0;
            if (object->getType() == 32) {
                // Nothing more: no continuation object.
            } else if (isOwnLimitReached(object->getIsFromStorage(), limit, owned)) {
                setState(kStateSelectMenu);
            } else {
                insertNextObject(area, object);
            }
            // Released only now, because insertNextObject still copies the number, product and
            // direction from the object.
            object->release();
            break;
        }
        case 2: {
            ProductData* product = DataDB::getInstance()->getProductData(object->getProductNo());
            if (product)
                objmenu::addToRunningScene(
                    BasePopupLayer::createWithCostLack(product->getCostInfo(), nullptr));
            break;
        }
        case 3:
            // The buy button leads to popupInvenObjectLackBuyCallback, which looks the held object
            // up again, so no pointer to it is kept while the popup is open.
            showFormatted(
                5501,
                [this](const std::string& title, const std::string& message, const std::string& icon) {
                    return BasePopupLayer::createWithOkBuy(
                        title, message, icon, [](Ref*) {},
                        [this](Ref* s) { popupInvenObjectLackBuyCallback(s); });
                },
                objectName(object));
            break;
        case 4:
            showFormatted(
                5902,
                [](const std::string& title, const std::string& message, const std::string& icon) {
                    return BasePopupLayer::createWithOk(title, message, icon, [](Ref*) {});
                },
                area->getPurify(), objectName(object), object->getValues().purify);
            break;
        case 5:
            objmenu::addToRunningScene(BasePopupLayer::createWithDB(31));
            break;
        case 6:
            objmenu::addToRunningScene(BasePopupLayer::createWithDB(32));
            break;
        default:
            break;
    }
}

// Lets the player go on placing the same thing: the copy takes over number, storage flag, product
// and direction. It is checked at once, since the last placement may have used up the money, the
// stock or the room.
void UserGame::insertNextObject(Area* area, FixedObject* placed) {
    FixedObject* next = createObject(placed->getNo(), placed->getIsFromStorage(), 0);
    if (!next) return;
    next->setProductNo(placed->getProductNo());
    next->setDirection(placed->getDirection());
    area->insertObject(next, false, LevelMissionTutorialManager::getInstance()->isFocusObjectMenuPlace());
    const int check = checkFixedObjectBuyEnable(next);
    // Code 1 marks the spot as blocked, and codes 2 to 6 mark the object as not to be had. Code 0
    // leaves both flags as they are.
    if (check == 1)
        next->setPlaceEnabled(false);
    else if (check >= 2)
        next->setBuyEnabled(false);
}

// Editing moves on to an object near the one just sold or stored, so several can be cleared in a
// row; with none near, the select menu returns.
void UserGame::moveOnAfterSellOrStore(Area* area, FixedObject* object) {
    if (FixedObject* next = area->findNearObject(object))
        area->editObject(next);
    else
        setState(kStateSelectMenu);
}

// The held object may have been dropped while the popup was open, so it is fetched from the area
// now, and nothing opens without one.
void UserGame::popupInvenObjectLackBuyCallback(Ref*) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    FixedObject* inserted = area ? area->getInsertedObject() : nullptr;
    if (!inserted) return;
    objmenu::addToRunningScene(ObjectBuyLayer::create(
        inserted->getNo(), [this](ObjectBuyLayer* window) { objectBuyFromObjectInsertCallback(window); }));
}

// The caller has already taken `held` off the area and must keep it alive, as its number is read
// here. The new object counts as bought, not as one from storage, and carries the chosen product.
void UserGame::replaceHeldObject(Area* area, FixedObject* held, int productNo) {
    const int objectNo = held->getNo();
    FixedObject* next = createObject(objectNo, false, 0);
    if (!next) return;
    next->setProductNo(productNo);
    area->insertObject(next, false, false);
    setState(kStateInsert);
}

void UserGame::objectBuyFromObjectInsertCallback(ObjectBuyLayer* window) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    Node* row = window ? window->getSelectedListNode() : nullptr;
    FixedObject* held = area ? area->getInsertedObject() : nullptr;
    if (!row || !held) return;
    // The area may have held the last reference, so this one keeps the object alive from
    // uninsertObject until replaceHeldObject has read its number.
    held->retain();
    area->uninsertObject();
    // The selected row carries the chosen product's number as its tag.
    replaceHeldObject(area, held, row->getTag());
    held->release();
}

// The same swap as for an inserted object, but the held one is in edit, so the edit is closed
// instead. The replacement is inserted as a new object, which turns edit mode into insert mode.
void UserGame::objectBuyFromObjectEditCallback(ObjectBuyLayer* window) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    Node* row = window ? window->getSelectedListNode() : nullptr;
    FixedObject* held = area ? area->getEditedObject() : nullptr;
    if (!row || !held) return;
    held->retain();
    area->uneditObject();
    replaceHeldObject(area, held, row->getTag());
    held->release();
}

// Uses the object the window was opened with. The counts shown there are not passed on; the reply
// method finds the spots and the stock again.
void UserGame::objectBatchBuyFromObjectInsertCallback(ObjectBatchBuyLayer* window) {
    if (!window || !window->getObject()) return;
    sendDataInstallObjectAll(window->getObject());
}

void UserGame::objectBatchBuyFromObjectEditCallback(ObjectBatchBuyLayer* window) {
    objectBatchBuyFromObjectInsertCallback(window);
}

void UserGame::shopObjectItemCallback(int productNo, int objectNo) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!area) return;
    FixedObject* object = createObject(objectNo, false, 0);
    if (!object) return;
    // Set before the object is inserted, because the price check reads the product from the
    // object.
    object->setProductNo(productNo);
    area->prepareInsertObject(object);
    area->insertObject(object, LevelMissionTutorialManager::getInstance()->isFocusObjectMenuPlace(), false);
    setState(kStateInsert);
}

void UserGame::invenObjectItemCallback(const std::string& unitId) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(unitId);
    if (!area || !unit) return;
    // The true marks the object as coming from storage, so the enable check looks at the stock and
    // not at the player's money.
    FixedObject* object = createObject(unit->getNo(), true, 0);
    if (!object) return;
    area->prepareInsertObject(object);
    area->insertObject(object, false, false);
    // Stock is looked up by number and end time, so the object has to carry the unit's end time
    // before the player can place it.
    object->setEndTime(unit->getEndTime());
    setState(kStateInsert);
}

void UserGame::shopInvenCallback() {
    Area* area = AreaManager::getInstance()->getCurrArea();
    // Area type 0 stands in when there is no current area.
    objmenu::addToRunningScene(ObjectInvenLayer::create(this, area ? area->getType() : 0));
}

void UserGame::invenShopCallback() {
    Area* area = AreaManager::getInstance()->getCurrArea();
    // Unlike the inventory, the shop may come back null for the type, and then nothing opens.
    if (AreaShop* shop = createAreaShop(area ? area->getType() : 0)) objmenu::addToRunningScene(shop);
}
