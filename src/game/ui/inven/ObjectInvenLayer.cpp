#include "game/ui/inven/ObjectInvenLayer.h"

#include <string>
#include <vector>

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/inven/ObjectInvenItemLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "network/requests/ShopRequests.h"
#include "platform/ProgressManager.h"

using namespace engine;

namespace {
constexpr int kTapSound = 32;
constexpr int kPurifyRow = 5902;
constexpr int kAreaBindingRow = 5903;
constexpr int kCookStandsFullRow = 31;
constexpr int kKeepStandsFullRow = 32;
constexpr float kShopButtonSide = 57;
constexpr float kShopButtonY = 23;

// The award level a cook station's food needs in stores 3 to 5, and the row refusing less.
struct CookLevelRule {
    int area, minLevel, row;
};
constexpr CookLevelRule kCookLevelRules[] = {{3, 2, 5904}, {4, 3, 5905}, {5, 4, 5906}};

const std::vector<invenstorage::TabRow>& tabsOf(int areaType, bool backgrounds) {
    static const std::vector<invenstorage::TabRow> kFarm = {{0, 101}, {1, 102}, {2, 103}};
    static const std::vector<invenstorage::TabRow> kFarmBg = {{0, 101}, {1, 102}, {2, 103}, {3, 141}};
    static const std::vector<invenstorage::TabRow> kStore = {{4, 121}, {5, 122}, {6, 123}, {7, 124}};
    static const std::vector<invenstorage::TabRow> kStoreBg = {
        {4, 121}, {5, 122}, {6, 123}, {7, 124}, {8, 142}};
    static const std::vector<invenstorage::TabRow> kNone;
    if (areaType == ObjectInvenLayer::kFarm) return backgrounds ? kFarmBg : kFarm;
    if (areaType == ObjectInvenLayer::kStore) return backgrounds ? kStoreBg : kStore;
    return kNone;
}

std::string idOf(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    return button ? button->getName() : std::string();
}

void playTap() {
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

// The message box of a popup row whose message is a format of the arguments.
template <typename... Args>
void showFormattedRow(int rowNo, const Args&... args) {
    PopupData* row = DataDB::getInstance()->getPopupData(rowNo);
    if (!row) return;
    albapopup::addToRunningScene(BasePopupLayer::createWithOk(
        row->getTitle(), fmtChecked(row->getMsg().c_str(), args...), row->getIconFullPath(), [](Ref*) {}));
}

void showRow(int rowNo) {
    albapopup::addToRunningScene(BasePopupLayer::createWithDB(rowNo));
}
}  // namespace

ObjectInvenLayer* ObjectInvenLayer::create(InvenDelegate* delegate, int areaType) {
    return createWithInit<ObjectInvenLayer>(delegate, areaType);
}

bool ObjectInvenLayer::init(InvenDelegate* delegate, int areaType) {
    const bool backgrounds = std::string(DownDic::getInstance()->get("is_product_bg")) == "1";
    GAME_ASSERT(areaType == kFarm || areaType == kStore, ("area type " + std::to_string(areaType)).c_str());
    const auto makeTab = [this](int category) -> ProductListTabLayer* {
        if (category / 10 == 14)
            return ObjectInvenTabLayer::create(
                category, [this](Ref* s) { menuBackgroundEquipCallback(s); }, nullptr,
                [this](Ref* s) { menuBackgroundSellCallback(s); });
        return ObjectInvenTabLayer::create(
            category, [this](Ref* s) { menuObjectPlaceCallback(s); },
            [this](Ref* s) { menuObjectEnchantCallback(s); }, [this](Ref* s) { menuObjectSellCallback(s); });
    };
    if (!invenstorage::initWindow(this, tabsOf(areaType, backgrounds), makeTab)) return false;
    _delegate = delegate;

    if ((_shopButton = SpriteMenuItem("inven_btn_shop", [this](Ref* s) { menuShopCallback(s); }))) {
        _shopButton->setAnchorPoint(Vec2(1, 0));
        _shopButton->setPosition(
            Vec2(Director::getInstance()->getVisibleSize().width - kShopButtonSide, kShopButtonY));
        Menu* menu = Menu::createWithItem(_shopButton);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    return true;
}

void ObjectInvenLayer::focusCategory(int subCategory) {
    const Vector<Layer*>& pages = tabs().layers();
    bool known = false;
    for (Layer* page : pages)
        if (page->getTag() == subCategory / 100)
            for (Layer* list : static_cast<ProductListTabLayer*>(page)->tabs().layers())
                known = known || list->getTag() == subCategory;
    if (!known) {
        log("[ObjectInvenLayer] no sub-tab %d in this window", subCategory);
        return;
    }
    switchTabByTag(subCategory / 100);
    if (auto* page = dynamic_cast<ProductListTabLayer*>(tabs().currentLayer()))
        page->switchTabByTag(subCategory);
}

bool ObjectInvenLayer::checkPlacement(int objectNo) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!property || !area) {
        log("[ObjectInvenLayer] object %d cannot be placed: no record or no area", objectNo);
        return false;
    }
    if (area->getType() == kFarm) {
        if (property->getPurify() < 0 && property->getPurify() + area->getPurify() < 0) {
            showFormattedRow(kPurifyRow, area->getPurify(), property->getName(), property->getPurify());
            return false;
        }
        return true;
    }
    const int boundArea = property->getAreaNo();
    if (boundArea >= 2 && boundArea <= 6 && boundArea != area->getNo()) {
        AreaData* bound = db->getAreaData(boundArea);
        showFormattedRow(kAreaBindingRow, bound ? bound->getName() : std::string());
        return false;
    }
    const int type = property->getType();
    if (type >= 51 && type <= 54) {
        if (area->getIsCookStandFull()) {
            showRow(kCookStandsFullRow);
            return false;
        }
        FoodData* food = db->getFoodData(property->getFoodNo());
        const int awardNo = food ? food->getAwardNo() : 0;
        if (awardNo > 0) {
            Award* award = AwardManager::getInstance()->getAward(awardNo);
            // An award the player does not hold counts as level 0.
            GAME_ASSERT(award, ("menuObjectPlaceCallback: no award " + std::to_string(awardNo)).c_str());
            const int level = award ? award->getCompleteLevelWithReward() : 0;
            for (const CookLevelRule& rule : kCookLevelRules)
                if (area->getNo() == rule.area && level < rule.minLevel) {
                    showRow(rule.row);
                    return false;
                }
        }
    } else if (type >= 61 && type <= 64 && area->getIsKeepStandFull()) {
        showRow(kKeepStandsFullRow);
        return false;
    }
    return true;
}

void ObjectInvenLayer::menuObjectPlaceCallback(Ref* sender) {
    const std::string id = idOf(sender);
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(id);
    if (!unit || !checkPlacement(unit->getNo())) return;
    if (_delegate) _delegate->invenObjectItemCallback(id);
    playTap();
    removeFromParent();
}

void ObjectInvenLayer::menuObjectEnchantCallback(Ref* sender) {
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(idOf(sender));
    if (!unit) return;
    albapopup::addToRunningScene(ObjectEnchantLayer::createWithInvenObject(this, unit));
    playTap();
}

void ObjectInvenLayer::menuObjectSellCallback(Ref* sender) {
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(idOf(sender));
    if (!unit) return;
    albapopup::addToRunningScene(
        ObjectSellLayer::create(unit->getNo(), static_cast<long>(unit->getEndTime())));
    playTap();
}

void ObjectInvenLayer::menuBackgroundEquipCallback(Ref* sender) {
    InvenUnit* unit = InvenBackgroundManager::getInstance()->getById(idOf(sender));
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!unit || !area) return;
    sendDataBackgroundEquip(unit->getNo(), unit->getEndTime(), area->getNo());
    playTap();
}

void ObjectInvenLayer::menuBackgroundSellCallback(Ref* sender) {
    InvenUnit* unit = InvenBackgroundManager::getInstance()->getById(idOf(sender));
    if (!unit) return;
    albapopup::addToRunningScene(
        BackgroundSellLayer::create(unit->getNo(), static_cast<long>(unit->getEndTime())));
    playTap();
}

void ObjectInvenLayer::menuShopCallback(Ref*) {
    if (_delegate) _delegate->invenShopCallback();
    playTap();
    runAction(RemoveSelf::create(true));
}

void ObjectInvenLayer::sendDataBackgroundEquip(int no, int64_t endTime, int areaNo) {
    if (auto* handler = BackgroundEquipHandler::create(
            no, endTime, areaNo, controlrow::replyTo(this, &ObjectInvenLayer::onRecvDataBackgroundEquip)))
        handler->requestWithBlock();
}

void ObjectInvenLayer::onRecvDataBackgroundEquip(BackgroundEquipHandler* handler) {
    if (!controlrow::accepted(handler)) return;
    const int no = handler->getNo();
    const long endTime = static_cast<long>(handler->getEndTime());
    Area* area = AreaManager::getInstance()->getArea(handler->getAreaNo());
    InvenBackgroundManager::getInstance()->addNum(no, endTime, -1);
    ProgressManager* progress = ProgressManager::getInstance();
    progress->showProgressWheel();
    if (area) area->setBackground(no, endTime);
    progress->hideProgressWheel();
    runAction(RemoveSelf::create(true));
}

void ObjectInvenLayer::invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit,
                                                 int newObjectNo) {
    if (!unit) return;
    const int oldNo = unit->getNo();
    const long endTime = static_cast<long>(unit->getEndTime());
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    objects->addNum(oldNo, endTime, -1);
    objects->addNum(newObjectNo, endTime, 1);
    if (window) window->setInvenObject(objects->get(newObjectNo, endTime));
}

void ObjectInvenLayer::menuCloseCallback(Ref*) {
    fullscreen::close(this, fullscreen::row(fullscreen::Kind::ObjectInven));
}
