#include "game/ui/popup/EmployeeSelectPopupLayer.h"

#include <vector>

#include "base/ui/ScrollMenu.h"
#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "game/character/Character.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "network/requests/ShopRequests.h"

using namespace engine;

namespace {

const Size kPopupSize(1314, 908);
constexpr int kCountStyle = 26;
constexpr int kSoundPick = 32;
constexpr int kBasicEmployee = 0;
const Size kInfoNode(120, 120);
const Size kInfoMark(48, 48);

}  // namespace

// ---- EmployeeSelectListItem ----

EmployeeSelectListItem* EmployeeSelectListItem::create(InvenEmployee* employee,
                                                       const ccMenuCallback& callback) {
    return createWithInit<EmployeeSelectListItem>(employee, callback);
}

bool EmployeeSelectListItem::init(InvenEmployee* employee, const ccMenuCallback& callback) {
    if (!employee) return false;
    const int no = employee->getNo();
    CostumeData* costume = DataDB::getInstance()->getCostumeData(no);
    // A unit without a costume row still gets its cell: a placeholder picture and no name.
    Sprite* icon = Sprite::createOrPlaceholder(costume ? costume->getIconFullPath() : std::string());
    if (!InvenListItemLarge::init(EmployeeSelectPopupLayer::kInvenTypeEmployee, no, employee->getEndTime(),
                                  costume ? costume->getName() : std::string(), icon, employee->getNum(),
                                  true, callback))
        return false;
    if (no == kBasicEmployee && getNumLabel()) getNumLabel()->setString("~");

    Node* infoNode = Node::create();
    infoNode->setContentSize(kInfoNode);
    Sprite* mark = albapopup::frameSprite("shop_iteminfo.png", kInfoMark);
    if (mark) {
        FitNodeRelative(mark, kInfoMark);
        mark->setPosition(Vec2(kInfoNode.width / 2, kInfoNode.height / 2));
        infoNode->addChild(mark);
    }
    _infoItem = MenuItemSprite::create(infoNode, nullptr, [this](Ref* s) { menuInfoCallback(s); });
    _infoItem->setName("shop_iteminfo");
    _infoItem->setAnchorPoint(Vec2(1, 0.5f));
    const Size size = getContentSize();
    _infoItem->setPosition(Vec2(size.width, size.height - 128));
    _menu = Menu::createWithItem(_infoItem);
    _menu->setPosition(Vec2::ZERO);
    _menu->setVisible(!isTimeOver());
    addChild(_menu, 2);
    return true;
}

void EmployeeSelectListItem::setMenuVisible(bool visible) {
    if (_menu) _menu->setVisible(visible);
}

void EmployeeSelectListItem::menuInfoCallback(Ref*) {
    albapopup::addToRunningScene(
        GoodsInfoLayer::create(EmployeeSelectPopupLayer::kInvenTypeEmployee, getNo()));
}

// ---- EmployeeSelectPopupLayer ----

bool EmployeeSelectPopupLayer::init() {
    if (!PopupLayer::init(kPopupSize, DownDic::getInstance()->get("employee_select_title"), true))
        return false;
    const Rect r = getTableRect();
    using namespace popupkit;
    using namespace popupkit::anchor;

    InvenEmployeeManager* employees = InvenEmployeeManager::getInstance();
    const int free = employees->getSum();
    const int total = free + employees->getWorkNum();
    _countLabel = placeLabel(this, r, {"count_line", kCountStyle, kMidLeft, fromOrigin(30, 725)},
                             DownDic::getInstance()->get("employee_select_infotitle") +
                                 fmtStr(" : %s / %s", commifyStr(free).c_str(), commifyStr(total).c_str()));

    const Size listSize(r.size.width - 60, 609);
    _listBackground = place(this, r, {"list_background", 0, kBottomLeft, fromOrigin(30, 56)},
                            albapopup::table9("popup_listtable9.png", listSize));
    placeFile(
        this, r,
        {"list_background_icon", 0, kCentre, fromOrigin(30 + listSize.width / 2, 56 + listSize.height / 2)},
        DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_employee_select.png"),
        Size(400, 300));

    place(this, r, {"list", 0, kBottomLeft, fromOrigin(70, 89)}, createContainer());

    _buyItem =
        popupart::frameButton("popup_btn_employee_buy.png", [this](Ref* s) { menuEmployeeBuyCallback(s); });
    place(nullptr, r, {"popup_btn_employee_buy", 0, kMidRight, {Vec2(1, 0), Vec2(-30, 725)}}, _buyItem);
    Menu* menu = Menu::createWithItem(_buyItem);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

Node* EmployeeSelectPopupLayer::createContainer() {
    const int64_t now = Clock::now();
    // A copy: a pick may change the inventory while the list is walked.
    const std::vector<InvenUnit*> units = InvenEmployeeManager::getInstance()->getList();
    _rows.clear();
    for (InvenUnit* unit : units) {
        auto* employee = dynamic_cast<InvenEmployee*>(unit);
        if (!employee) continue;
        if (employee->getEndTime() > 0 && employee->getEndTime() <= now) continue;
        EmployeeSelectListItem* row =
            EmployeeSelectListItem::create(employee, [this](Ref* r) { menuListItemCallback(r); });
        if (row) _rows.pushBack(row);
    }
    const Rect r = getTableRect();
    extension::ScrollView* scroll =
        popupkit::cardRow(Size(r.size.width - 140, InvenListItemLarge::GetSize().height), _rows, 0);
    scroll->setBounceable(true);
    return scroll;
}

void EmployeeSelectPopupLayer::menuEmployeeBuyCallback(Ref*) {
    albapopup::addToRunningScene(EmployeeShopLayer::create(nullptr, nullptr));
    closeWithAnim();
}

// ---- EmployeeSelectPopupLayerAlba ----

EmployeeSelectPopupLayerAlba* EmployeeSelectPopupLayerAlba::create(EmployeeSelectDelegate* delegate) {
    return createWithInit<EmployeeSelectPopupLayerAlba>(delegate);
}

bool EmployeeSelectPopupLayerAlba::init(EmployeeSelectDelegate* delegate) {
    if (!EmployeeSelectPopupLayer::init()) return false;
    _delegate = delegate;
    return true;
}

void EmployeeSelectPopupLayerAlba::menuListItemCallback(Ref* sender) {
    auto* row = dynamic_cast<InvenListItem*>(sender);
    if (!row || row->isTimeOver()) return;
    if (_delegate) _delegate->employeeSelected(row->getNo(), static_cast<long>(row->getEndTime()));
    closeWithAnim();
}

// ---- EmployeeSelectPopupLayerSellStand ----

EmployeeSelectPopupLayerSellStand* EmployeeSelectPopupLayerSellStand::create(FixedObject* stand) {
    auto* sellStand = dynamic_cast<FixedObjectSellStand*>(stand);
    if (!sellStand) {
        GAME_ASSERT(false, "the employee select popup needs a sell stand");
        return nullptr;
    }
    return createWithInit<EmployeeSelectPopupLayerSellStand>(sellStand);
}

bool EmployeeSelectPopupLayerSellStand::init(FixedObjectSellStand* stand) {
    if (!stand || !EmployeeSelectPopupLayer::init()) return false;
    _stand = stand;
    return true;
}

void EmployeeSelectPopupLayerSellStand::menuListItemCallback(Ref* sender) {
    auto* row = dynamic_cast<InvenListItem*>(sender);
    if (!row || row->isTimeOver()) return;
    sendDataCostumeEquip(row->getNo(), static_cast<long>(row->getEndTime()));
    SoundManager::getInstance()->playSoundByNo(kSoundPick, false);
}

void EmployeeSelectPopupLayerSellStand::sendDataCostumeEquip(int no, long endTime) {
    if (InvenEmployeeEquipHandler* handler = InvenEmployeeEquipHandler::create(
            no, static_cast<int64_t>(endTime), _stand,
            albapopup::replyTo(this, &EmployeeSelectPopupLayerSellStand::onRecvDataCostumeEquip)))
        handler->requestWithBlock();
}

void EmployeeSelectPopupLayerSellStand::onRecvDataCostumeEquip(RequestHandler* request) {
    auto* handler = dynamic_cast<InvenEmployeeEquipHandler*>(request);
    if (!handler || !popupkit::replyAccepted(handler, this)) return;
    FixedObjectSellStand* stand = handler->getObject();
    GAME_ASSERT(stand == _stand, "the equip reply names another stand");
    if (!stand) return;
    InvenEmployeeManager* employees = InvenEmployeeManager::getInstance();
    if (Employee* seller = stand->getEmployee()) {
        if (seller->getNo() > kBasicEmployee) employees->addNum(seller->getNo(), seller->getEndTime(), +1);
    }
    const int no = handler->getNo();
    const long endTime = static_cast<long>(handler->getEndTime());
    employees->addNum(no, endTime, -1);
    stand->setEmployee(no, endTime);
    stand->effectCostumeEquip();
    closeWithAnim();
}
