#include "game/ui/popup/AlbaRequestPopupLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/MyUtil.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "scene/BuddyGame.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr int kStyle = 39;
constexpr int kRewardGold = 2;
constexpr int kRewardXp = 1;
constexpr float kStationScale = 1.5f;
constexpr float kEmployeeScale = 3.0f;
constexpr int kSoundBuy = 32;
constexpr const char* kRetention = "alba_request";

void retainRequest() {
    AdjustManager::getInstance()->retention(kRetention);
    IgawManager::getInstance()->retention(kRetention);
}

}  // namespace

// ---- AlbaRequestPopupLayer ----

AlbaRequestPopupLayer* AlbaRequestPopupLayer::create(const std::string& buddyId, FixedObject* station,
                                                     int rateView, int rateReal) {
    return createWithInit<AlbaRequestPopupLayer>(buddyId, station, rateView, rateReal);
}

int AlbaRequestPopupLayer::workTime(int albaProduceTime, int rateReal) {
    return MyUtil::Round(static_cast<float>(albaProduceTime) *
                         ((100.0f - static_cast<float>(rateReal)) / 100.0f));
}

bool AlbaRequestPopupLayer::init(const std::string& buddyId, FixedObject* station, int rateView,
                                 int rateReal) {
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!cook) {
        GAME_ASSERT(false, "the part-timer request needs a cook station");
        return false;
    }
    ObjectData* data = cook->getData();
    ObjectPropertyData* property = cook->getPropertyData();
    if (!data || !property) {
        GAME_ASSERT(false, "the cook station has no object or property row");
        return false;
    }
    if (!PopupLayer::init(kPopupSize, DownDic::getInstance()->get("albarequest_popup_title"), true))
        return false;
    _buddyId = buddyId;
    _station = cook;
    const Rect r = getTableRect();
    DownDic* dic = DownDic::getInstance();
    DataDB* db = DataDB::getInstance();
    using namespace popupkit;
    using namespace popupkit::anchor;

    const int work = workTime(property->getAlbaProduceTime(), rateReal);
    placeLabel(this, r, {"reward_title", kStyle, kCentre, fromMid(0, 566)},
               dic->get("albarequest_popup_rewardtitle"));
    place(this, r, {"reward_box", 0, kBottomLeft, fromOrigin(55, 430)},
          albapopup::table9("popup_listtable9.png", Size(670, 104)));
    if (property->getAlbaRewardGold() > 0)
        place(this, r, {"reward_gold", 0, kMidLeft, fromOrigin(90, 481)},
              RewardInfoBar::create(RewardInfo(kRewardGold, -1, property->getAlbaRewardGold())));
    if (property->getAlbaRewardXp() > 0)
        place(this, r, {"reward_xp", 0, kMidLeft, fromOrigin(434, 481)},
              RewardInfoBar::create(RewardInfo(kRewardXp, -1, property->getAlbaRewardXp())));
    if (Node* icon = placeFile(this, r, {"station_icon", 0, kCentre, fromOrigin(142, 302)},
                               data->getIconFullPath(), Size(100, 100)))
        icon->setScale(kStationScale);
    FoodData* food = db->getFoodData(cook->getFoodNo());
    if (food)
        placeFrame(this, r, {"food_type", 0, kCentre, fromOrigin(236, 374)},
                   fmtStr("objectstatebar_foodtype_%d.png", food->getType()), Size(44, 44));
    placeLabel(this, r, {"food_name", kStyle, kMidLeft, fromOrigin(288, 345)}, food ? food->getName() : "");
    placeLabel(this, r, {"cooking_left", kStyle, kMidLeft, fromOrigin(288, 302)},
               std::string(dic->get("albarequest_popup_remaintime")) + " : " +
                   timeStr(static_cast<long>(cook->getProduceRemainTime())));
    Label* workLabel =
        placeLabel(this, r, {"work_time", kStyle, kMidLeft, fromOrigin(288, 259)},
                   std::string(dic->get("albarequest_popup_albatime")) + " : " + timeStr(work));
    if (rateView > 0) {
        const float workRight = 288 + (workLabel ? workLabel->getContentSize().width : 0);
        albapopup::placeTimeReduceMark(this, r, Vec2(workRight + 68, 263), rateView);
    }
    if (ObjectEnchantData* enchant = cook->getEnchantData()) {
        if (enchant->getLevel() > 0)
            placeLabel(this, r, {"enchant_level", kStyle, kMidLeft, fromOrigin(288, 216)},
                       fmtStr("%s : %d", dic->get("enchant_level"), enchant->getLevel()));
    }

    CostumeData* costume = db->getCostumeData(_employeeNo);
    _employeePicture =
        dynamic_cast<Sprite*>(placeFile(this, r, {"employee_picture", 0, kMidBottom, fromOrigin(838, 229)},
                                        costume ? costume->getIconFullPath() : std::string(), Size(64, 64)));
    if (_employeePicture) _employeePicture->setScale(kEmployeeScale);
    _bonus.build(this, fromOrigin(920, 292).in(r), costume);
    if (Node* panel = _bonus.getPanel()) panel->setName("bonus_panel");

    _requestItem = popupart::frameButton("popup_btn_request.png", [this](Ref* s) { menuRequestCallback(s); });
    place(nullptr, r, {"popup_btn_request", 0, kMidBottom, fromMid(-198, 26)}, _requestItem);
    _employeeItem = popupart::frameButton("popup_btn_employeeselect.png",
                                          [this](Ref* s) { menuEmployeeSelectCallback(s); });
    place(nullptr, r, {"popup_btn_employeeselect", 0, kMidBottom, fromMid(198, 26)}, _employeeItem);
    Menu* menu = Menu::create(_requestItem, _employeeItem, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

Node* AlbaRequestPopupLayer::getNamed(const std::string& name) const {
    return getChildByName(name);
}

void AlbaRequestPopupLayer::employeeSelected(int no, long endTime) {
    setEmployee(no, endTime);
}

void AlbaRequestPopupLayer::setEmployee(int no, long endTime) {
    _employeeNo = no;
    _employeeEndTime = endTime;
    CostumeData* costume = DataDB::getInstance()->getCostumeData(no);
    // The new picture takes the old one's place, anchor and scale.
    Sprite* next =
        Sprite::createOrPlaceholder(costume ? costume->getIconFullPath() : std::string(), Size(64, 64));
    if (_employeePicture && next) {
        next->setName(_employeePicture->getName());
        next->setScale(_employeePicture->getScale());
        next->setAnchorPoint(_employeePicture->getAnchorPoint());
        next->setPosition(_employeePicture->getPosition());
        addChild(next);
        _employeePicture->removeFromParent();
        _employeePicture = next;
    }
    _bonus.show(costume);
}

void AlbaRequestPopupLayer::menuEmployeeSelectCallback(Ref*) {
    albapopup::addToRunningScene(EmployeeSelectPopupLayerAlba::create(this));
}

void AlbaRequestPopupLayer::menuRequestCallback(Ref*) {
    PlayerUser* player = PlayerUser::getInstance();
    if (player->getAlba() < player->getMaxAlba()) {
        sendDataAlbaRequest(kTypeSlot);
        retainRequest();
        return;
    }
    if (InvenItemManager::getInstance()->getNum(kTicketItem, 0) > 0) {
        PopupData* row = DataDB::getInstance()->getPopupData(kRowTicketConfirm);
        if (!row) {
            GAME_ASSERT(false, "the ticket confirmation row is missing");
            return;
        }
        albapopup::addToRunningScene(BasePopupLayer::createWithYesNo(
            row->getTitle(), row->getMsg(), row->getIconFullPath(),
            [this](Ref* s) { popupAlbaRequstByItemYesCallback(s); }, [](Ref*) {}));
        return;
    }
    GAME_ASSERT(false, "a part-timer request without a free slot or a ticket");
}

void AlbaRequestPopupLayer::popupAlbaRequstByItemYesCallback(Ref*) {
    sendDataAlbaRequest(kTypeTicket);
    retainRequest();
}

void AlbaRequestPopupLayer::sendDataAlbaRequest(int type) {
    if (AlbaRequestHandler* handler = AlbaRequestHandler::create(
            _buddyId, _station, type, _employeeNo, static_cast<long long>(_employeeEndTime),
            albapopup::replyTo(this, &AlbaRequestPopupLayer::onRecvDataAlbaRequest)))
        handler->requestWithBlock();
}

void AlbaRequestPopupLayer::onRecvDataAlbaRequest(RequestHandler* request) {
    auto* handler = dynamic_cast<AlbaRequestHandler*>(request);
    if (!handler) return;
    const int result = replyval::resultOf(handler->getResponseData());
    auto* visit = dynamic_cast<BuddyGame*>(GameManager::getInstance()->getCurrentGame());
    if (result == kResultResync) {
        if (visit) visit->showRefreshBar();
        closeWithAnim();
        return;
    }
    if (result == kResultReread && visit) visit->updateFactoryInfo();
    if (!popupkit::replyAccepted(handler, this, {kResultReread})) return;

    PlayerUser* player = PlayerUser::getInstance();
    if (handler->getAlbaType() == kTypeSlot)
        player->addAlba(1);
    else if (handler->getAlbaType() == kTypeTicket)
        InvenItemManager::getInstance()->addNum(kTicketItem, 0, -1);
    InvenEmployeeManager::getInstance()->addNum(handler->getEmployeeNo(),
                                                static_cast<long>(handler->getEmployeeEndTime()), -1);
    auto* cook = dynamic_cast<FixedObjectCook*>(handler->getObject());
    if (cook) {
        cook->albaRequest(player->getID(), player->getNickName());
        if (Area* area = cook->getArea()) area->refreshArea();
    }
    BuddyManager::getInstance()->setAlbaEnable(handler->getBuddyId(), false);
    AlbaManager::getInstance()->setRequestEnable(false);
    closeWithAnim();
}

// ---- AlbaRequestOverPopupLayer ----

AlbaRequestOverPopupLayer* AlbaRequestOverPopupLayer::create(const ccMenuCallback& callback) {
    return createWithInit<AlbaRequestOverPopupLayer>(callback);
}

bool AlbaRequestOverPopupLayer::init(const ccMenuCallback& callback) {
    PopupData* row = popupkit::rowOf(kRow, __func__);
    if (!row) return false;
    if (!PopupLayer::init(kPopupSize, row->getTitle(), true)) return false;
    _popupNo = kRow;
    _callback = callback;
    const Rect r = getTableRect();
    // The message at the table's centre.
    popupkit::RowFrameStyle style;
    style.messageY = r.size.height / 2;
    _message = popupkit::addRowFrame(this, *row, style);
    _buyItem = popupart::frameButton("popup_btn_buy.png", [this](Ref* s) { menuOkCallback(s); });
    popupkit::place(nullptr, r, {"popup_btn_buy", 0, popupkit::anchor::kCentre, popupkit::fromMid(0, 86)},
                    _buyItem);
    Menu* menu = Menu::createWithItem(_buyItem);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void AlbaRequestOverPopupLayer::menuOkCallback(Ref* sender) {
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (item && !item->isEnabled()) return;
    if (item) item->setEnabled(false);
    if (_buyItem) _buyItem->setEnabled(false);
    SoundManager::getInstance()->playSoundByNo(kSoundBuy, false);
    if (_callback) _callback(this);
    closeWithAnim();
}
