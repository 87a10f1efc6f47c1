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
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "scene/BuddyGame.h"

using namespace engine;
using albapopup::place;

namespace {

const Size kPopupSize(1000, 766);
constexpr int kStyle = 39;
constexpr int kRewardGold = 2;
constexpr int kRewardXp = 1;
constexpr float kStationScale = 1.5f;
constexpr float kEmployeeScale = 3.0f;
constexpr float kMarkFontSize = 30;
constexpr int kSoundBuy = 32;
constexpr const char* kRetention = "alba_request";

Label* styled(const std::string& text) {
    return LabelFactory::create(kStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
}

const Vec2 kCentre(0.5f, 0.5f);
const Vec2 kMiddleLeft(0, 0.5f);
const Vec2 kMiddleBottom(0.5f, 0);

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
    const float x = r.origin.x, y = r.origin.y, midX = x + r.size.width / 2;
    DownDic* dic = DownDic::getInstance();
    DataDB* db = DataDB::getInstance();

    const int work = workTime(property->getAlbaProduceTime(), rateReal);
    place(this,
          LabelFactory::create(kStyle, dic->get("albarequest_popup_rewardtitle"), Size::ZERO,
                               TextHAlignment::CENTER, TextVAlignment::CENTER),
          "reward_title", kCentre, Vec2(midX, y + 566));
    place(this, albapopup::table9("popup_listtable9.png", Size(670, 104)), "reward_box", Vec2::ZERO,
          Vec2(x + 55, y + 430));
    if (property->getAlbaRewardGold() > 0)
        place(this, RewardInfoBar::create(RewardInfo(kRewardGold, -1, property->getAlbaRewardGold())),
              "reward_gold", kMiddleLeft, Vec2(x + 90, y + 481));
    if (property->getAlbaRewardXp() > 0)
        place(this, RewardInfoBar::create(RewardInfo(kRewardXp, -1, property->getAlbaRewardXp())),
              "reward_xp", kMiddleLeft, Vec2(x + 434, y + 481));
    if (Sprite* icon = Sprite::createOrPlaceholder(data->getIconFullPath())) {
        icon->setScale(kStationScale);
        place(this, icon, "station_icon", kCentre, Vec2(x + 142, y + 302));
    }
    FoodData* food = db->getFoodData(cook->getFoodNo());
    if (food) {
        place(this,
              albapopup::frameSprite(fmtStr("objectstatebar_foodtype_%d.png", food->getType()), Size(44, 44)),
              "food_type", kCentre, Vec2(x + 236, y + 374));
    }
    place(this, styled(food ? food->getName() : std::string()), "food_name", kMiddleLeft,
          Vec2(x + 288, y + 345));
    place(this,
          styled(std::string(dic->get("albarequest_popup_remaintime")) + " : " +
                 timeStr(static_cast<long>(cook->getProduceRemainTime()))),
          "cooking_left", kMiddleLeft, Vec2(x + 288, y + 302));
    Label* workLabel = styled(std::string(dic->get("albarequest_popup_albatime")) + " : " + timeStr(work));
    place(this, workLabel, "work_time", kMiddleLeft, Vec2(x + 288, y + 259));
    if (rateView > 0) {
        Sprite* mark = albapopup::frameSprite("popup_mark_time_reduce.png", Size(108, 108));
        if (mark) {
            if (Label* rate = albapopup::ttfLabel(fmtStr("-%d%%", rateView), kMarkFontSize, Color3B::BLACK)) {
                rate->setName("rate");
                rate->setPosition(Vec2(54, 54));
                mark->addChild(rate);
            }
            const float workRight =
                workLabel ? workLabel->getPositionX() + workLabel->getContentSize().width : x + 288;
            place(this, mark, "time_reduce_mark", kCentre, Vec2(workRight + 68, y + 263));
        }
    }
    if (ObjectEnchantData* enchant = cook->getEnchantData()) {
        if (enchant->getLevel() > 0)
            place(this, styled(fmtStr("%s : %d", dic->get("enchant_level"), enchant->getLevel())),
                  "enchant_level", kMiddleLeft, Vec2(x + 288, y + 216));
    }

    CostumeData* costume = db->getCostumeData(_employeeNo);
    _employeePicture = Sprite::createOrPlaceholder(costume ? costume->getIconFullPath() : std::string());
    if (_employeePicture) {
        _employeePicture->setScale(kEmployeeScale);
        place(this, _employeePicture, "employee_picture", kMiddleBottom, Vec2(x + 838, y + 229));
    }
    _bonus.build(this, Vec2(x + 920, y + 292), costume);
    if (Node* panel = _bonus.getPanel()) panel->setName("bonus_panel");

    _requestItem = popupart::frameButton("popup_btn_request.png", [this](Ref* s) { menuRequestCallback(s); });
    _requestItem->setAnchorPoint(kMiddleBottom);
    _requestItem->setPosition(Vec2(midX - 198, y + 26));
    _employeeItem = popupart::frameButton("popup_btn_employeeselect.png",
                                          [this](Ref* s) { menuEmployeeSelectCallback(s); });
    _employeeItem->setAnchorPoint(kMiddleBottom);
    _employeeItem->setPosition(Vec2(midX + 198, y + 26));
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
    Sprite* next = Sprite::createOrPlaceholder(costume ? costume->getIconFullPath() : std::string());
    if (_employeePicture && next) {
        next->setScale(_employeePicture->getScale());
        place(this, next, "employee_picture", _employeePicture->getAnchorPoint(),
              _employeePicture->getPosition());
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
    if (result == kResultReread) {
        if (visit) visit->updateFactoryInfo();
        netFailPopup(result);
        closeWithAnim();
        return;
    }
    if (!albapopup::accepted(handler)) return;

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
    PopupData* row = DataDB::getInstance()->getPopupData(kRow);
    if (!row) {
        GAME_ASSERT(false, "the part-timer limit row is missing");
        return false;
    }
    if (!PopupLayer::init(kPopupSize, row->getTitle(), true)) return false;
    _popupNo = kRow;
    _callback = callback;
    const Rect r = getTableRect();
    const float midX = r.origin.x + r.size.width / 2;
    _message = LabelFactory::create(32, row->getMsg(), Size(r.size.width - 140, 0),
                                    albapopup::longTextAlignment(), TextVAlignment::CENTER);
    if (_message) {
        _message->setPosition(Vec2(midX, r.origin.y + r.size.height / 2));
        addChild(_message);
    }
    _buyItem = popupart::frameButton("popup_btn_buy.png", [this](Ref* s) { menuOkCallback(s); });
    _buyItem->setPosition(Vec2(midX, r.origin.y + 86));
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
