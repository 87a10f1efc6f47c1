/*
 * One shared window with four thin kinds on top. Each kind's init looks up its data row and passes
 * name, stored count, price and icon to initSell, which builds the rows and sets the slider's
 * range. Moving the slider updates _count, and the confirm button passes that count to the kind's
 * sendSell. The reply comes back to the kind's onRecv method, which looks the price up again and
 * ends in finishSell. Inventory and gold change only there, after the reply is accepted.
 */
#include "game/ui/control/InvenSellLayer.h"

#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/user/PlayerUser.h"
#include "network/requests/ShopRequests.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kGold = 2;
constexpr int kSellSound = 37;
}  // namespace

// ---- shared ----

bool InvenSellLayer::initSell(int no, long endTime, const std::string& title, int held, int unitPrice,
                              const std::string& icon) {
    // The base init comes first because the layout below needs the popup's table rectangle. The
    // slider runs from 0 to the number held, so no more than the stored units can be chosen; with
    // none held the range is 0 to 0.
    if (!ControlLayerSell::init(title, 0, held, [this](Ref* s) { menuSellCallback(s); })) return false;
    _no = no;
    _endTime = endTime;
    _count = 0;
    _unitPrice = unitPrice;
    _min = 0;
    _max = held;

    const Rect t = getTableRect();
    const float left = t.getMinX() + 356, top = t.getMaxY();
    Node* frame = controlrow::addIconFrame(this, Vec2(t.getMinX() + 183, top - 280));
    Sprite* picture = Sprite::createOrPlaceholder(icon);
    // The picture is a child of the frame, so its position counts from the frame's corner: half of
    // 242 is 121 on both axes.
    picture->setPosition(Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    frame->addChild(picture);

    using controlrow::addLabel;
    _heldRow = addLabel(this, controlrow::kRowStyle, controlrow::countText("control_curr_num", held),
                        Vec2(left, top - 184));
    Label* unitCaption = addLabel(this, controlrow::kCaptionStyle, controlrow::text("control_unit_cost"),
                                  Vec2(left, top - 242));
    // The bar may be null, in which case its caption stands alone; valueChanged tests _totalBar
    // for the same reason.
    if ((_unitPriceBar = CostInfoBar::create(CostInfo(kGold, -1, unitPrice)))) {
        controlrow::placeRightOf(unitCaption, _unitPriceBar, top - 242);
        addChild(_unitPriceBar);
    }
    _countRow = addLabel(this, controlrow::kRowStyle, controlrow::countText("control_sell_num", 0),
                         Vec2(left, top - 324));
    Label* totalCaption = addLabel(this, controlrow::kCaptionStyle, controlrow::text("control_sell_cost"),
                                   Vec2(left, top - 383));
    // The total starts at 0 to match the initial _count; valueChanged rewrites it from then on.
    if ((_totalBar = CostInfoBar::create(CostInfo(kGold, -1, 0)))) {
        controlrow::placeRightOf(totalCaption, _totalBar, top - 383);
        addChild(_totalBar);
    }
    return true;
}

void InvenSellLayer::valueChanged(Ref* sender, Control::EventType eventType) {
    // The base method goes first and handles the confirm button and the tutorial arrow; the rest
    // updates what this window shows.
    ControlLayer::valueChanged(sender, eventType);
    auto* slider = dynamic_cast<ControlSlider*>(sender);
    // Truncated the same way as in the base method, so the count shown and sent agrees with the
    // one that enabled the button: at 2.9 both see 2.
    _count = slider ? static_cast<int>(slider->getValue()) : 0;
    if (_countRow) _countRow->setString(controlrow::countText("control_sell_num", _count));
    // At 150 gold each and a count of 3, the bar shows 450.
    if (_totalBar) _totalBar->setNum(_unitPrice * _count);
}

void InvenSellLayer::menuSellCallback(Ref*) {
    // The button is enabled only while the quantity is above 0, so the count sent from a press is
    // at least 1. The window stays open until the reply is accepted, and the sound goes with the
    // press, not with the outcome.
    sendSell(_count);
    SoundManager::getInstance()->playSoundByNo(kSellSound, false);
}

void InvenSellLayer::finishSell(RequestHandler* handler, InvenUnitManager* inventory, int no, long endTime,
                                int count, int unitPrice) {
    // On a refusal nothing has been changed yet, so there is nothing to undo; the window stays
    // open and the player can try again.
    if (!controlrow::accepted(handler)) return;
    // Number, end time and count come from the reply's handler rather than from the window's
    // fields, so the amounts booked are those of the request even if the slider has moved since.
    // Selling 3 units at 150 takes 3 out and adds 450 gold.
    inventory->addNum(no, endTime, -count);
    PlayerUser::getInstance()->addGold(count * unitPrice);
    // Taking the window off its parent can drop the parent's reference, but the callback made by
    // replyTo still holds one, so the object outlives this call.
    removeFromParent();
}

// ---- backgrounds ----

BackgroundSellLayer* BackgroundSellLayer::create(int backgroundNo, long endTime) {
    return controlrow::create<BackgroundSellLayer>(backgroundNo, endTime);
}

bool BackgroundSellLayer::init(int backgroundNo, long endTime) {
    BackgroundData* row = DataDB::getInstance()->getBackgroundData(backgroundNo);
    // Without a data row there is no name or price to show; init fails and create returns null.
    if (!row) return false;
    return initSell(backgroundNo, endTime, row->getName(),
                    InvenBackgroundManager::getInstance()->getNum(backgroundNo, endTime),
                    row->getSellCostGold(), row->getIconFullPath());
}

void BackgroundSellLayer::sendSell(int count) {
    sendDataBackgroundSell(getNo(), getEndTime(), count);
}

void BackgroundSellLayer::sendDataBackgroundSell(int backgroundNo, long endTime, int count) {
    if (auto* handler = BackgroundSellHandler::create(
            backgroundNo, static_cast<int64_t>(endTime), count,
            controlrow::replyTo(this, &BackgroundSellLayer::onRecvDataBackgroundSell)))
        handler->requestWithBlock();
}

void BackgroundSellLayer::onRecvDataBackgroundSell(BackgroundSellHandler* handler) {
    // The price is read again from the data by the reply's number; a missing row gives a price of
    // 0 instead of a null access.
    BackgroundData* row = DataDB::getInstance()->getBackgroundData(handler->getNo());
    finishSell(handler, InvenBackgroundManager::getInstance(), handler->getNo(),
               static_cast<long>(handler->getEndTime()), handler->getCount(),
               row ? row->getSellCostGold() : 0);
}

// ---- employees ----

EmployeeSellLayer* EmployeeSellLayer::create(int costumeNo, long endTime) {
    return controlrow::create<EmployeeSellLayer>(costumeNo, endTime);
}

bool EmployeeSellLayer::init(int costumeNo, long endTime) {
    CostumeData* row = DataDB::getInstance()->getCostumeData(costumeNo);
    if (!row) return false;
    // The number here is a costume's, and the same costume number and end time are the key for the
    // employee inventory on the reply.
    return initSell(costumeNo, endTime, row->getName(),
                    InvenEmployeeManager::getInstance()->getNum(costumeNo, endTime), row->getSellCostGold(),
                    row->getIconFullPath());
}

void EmployeeSellLayer::sendSell(int count) {
    sendDataEmployeeSell(getNo(), getEndTime(), count);
}

void EmployeeSellLayer::sendDataEmployeeSell(int costumeNo, long endTime, int count) {
    if (auto* handler = InvenEmployeeSellHandler::create(
            costumeNo, static_cast<int64_t>(endTime), count,
            controlrow::replyTo(this, &EmployeeSellLayer::onRecvDataEmployeeSell)))
        handler->requestWithBlock();
}

void EmployeeSellLayer::onRecvDataEmployeeSell(InvenEmployeeSellHandler* handler) {
    CostumeData* row = DataDB::getInstance()->getCostumeData(handler->getNo());
    finishSell(handler, InvenEmployeeManager::getInstance(), handler->getNo(),
               static_cast<long>(handler->getEndTime()), handler->getCount(),
               row ? row->getSellCostGold() : 0);
}

// ---- materials ----

MaterialSellLayer* MaterialSellLayer::create(int materialNo) {
    return controlrow::create<MaterialSellLayer>(materialNo);
}

bool MaterialSellLayer::init(int materialNo) {
    IngredientData* row = DataDB::getInstance()->getIngredientData(materialNo);
    if (!row) return false;
    // End time 0 is the fixed second half of a material's key; the reply handler passes the same 0
    // to finishSell, so the units come out of the entry counted here.
    if (!initSell(materialNo, 0, row->getName(), InvenMaterialManager::getInstance()->getNum(materialNo, 0),
                  row->getSellCostGold(), row->getIconFullPath()))
        return false;
    // Must follow initSell, since the hint points at the plus arrow that it builds. From here
    // valueChanged moves the hint between plus and the confirm button.
    if (LevelMissionTutorialManager::getInstance()->isFocusMaterialSell()) focusValueChange();
    return true;
}

void MaterialSellLayer::sendSell(int count) {
    sendDataMaterialSell(getNo(), count);
}

void MaterialSellLayer::sendDataMaterialSell(int materialNo, int count) {
    if (auto* handler = InvenMaterialSellHandler::create(
            materialNo, count, controlrow::replyTo(this, &MaterialSellLayer::onRecvDataMaterialSell)))
        handler->requestWithBlock();
}

void MaterialSellLayer::onRecvDataMaterialSell(InvenMaterialSellHandler* handler) {
    IngredientData* row = DataDB::getInstance()->getIngredientData(handler->getNo());
    finishSell(handler, InvenMaterialManager::getInstance(), handler->getNo(), 0, handler->getCount(),
               row ? row->getSellCostGold() : 0);
}

// ---- stored objects ----

ObjectSellLayer* ObjectSellLayer::create(int objectNo, long endTime) {
    return controlrow::create<ObjectSellLayer>(objectNo, endTime);
}

bool ObjectSellLayer::init(int objectNo, long endTime) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    // The lookup takes two steps, object and then its property row. A missing object leaves
    // property null as well, so the one test below covers both, and object can be used for the
    // icon afterwards.
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!property) return false;
    return initSell(objectNo, endTime, property->getName(),
                    InvenObjectManager::getInstance()->getNum(objectNo, endTime), property->getSellCostGold(),
                    object->getIconFullPath());
}

void ObjectSellLayer::sendSell(int count) {
    sendDataObjectSell(getNo(), getEndTime(), count);
}

void ObjectSellLayer::sendDataObjectSell(int objectNo, long endTime, int count) {
    if (auto* handler =
            SellObjectInvenHandler::create(objectNo, static_cast<int64_t>(endTime), count,
                                           controlrow::replyTo(this, &ObjectSellLayer::onRecvDataObjectSell)))
        handler->requestWithBlock();
}

void ObjectSellLayer::onRecvDataObjectSell(SellObjectInvenHandler* handler) {
    // Only the price is needed now, so the property row is fetched straight from the object
    // number.
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(handler->getNo());
    finishSell(handler, InvenObjectManager::getInstance(), handler->getNo(),
               static_cast<long>(handler->getEndTime()), handler->getCount(),
               property ? property->getSellCostGold() : 0);
}
