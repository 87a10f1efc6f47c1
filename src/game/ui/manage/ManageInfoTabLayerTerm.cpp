/*
 * Lists what the player has with a time limit, each row counting down to its end. The first
 * onEnter asks the server for the costumes worn by part-timers; once the reply is accepted,
 * collect joins them with the limited objects, costumes and backgrounds found in the areas and
 * inventories, and refresh turns the result into rows. A row keeps the absolute end time and works
 * out the remaining seconds whenever it enters the scene, then ticks once a second until it
 * switches to its expired look.
 */
#include "game/ui/manage/ManageInfoTabLayerTerm.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "base/util/Countdown.h"
#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "common/RewardInfoWidgets.h"
#include "db/AreaRecords.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/area/AreaBackground.h"
#include "game/character/Character.h"
#include "game/manager/AreaManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/manage/ManageInfoSubTabListItemAlba.h"
#include "game/ui/manage/ManageInfoTabLayerAlba.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "network/requests/SocialRequests.h"

using namespace engine;

namespace {
// schedule and unschedule must use the same key, or the timer would go on after the row leaves or
// expires.
constexpr const char* kStepKey = "ManageInfoTabLayerTermListItem::remainTimeStep";
// Where an entry was found, which decides the row's state and place texts. kWornOut stands for the
// costumes from the server's reply: they read as in use, like kOnArea, but with a fixed place text
// and no area name.
enum Location { kOnArea = 1, kInStorage = 2, kWornOut = 3 };
// Handed to RewardInfo as the reward type, which gives the row its name and icon, so the values
// have to agree with the reward types there.
enum Kind { kObject = 7, kBackground = 11, kCostume = 12 };
// An employee at an object of this function type is left out of the list, though the object itself
// is still listed if it has an end time.
constexpr int kFunctionTypeUnlisted = 2;

std::string dic(const char* key) {
    return DownDic::getInstance()->get(key);
}

Label* centred(Node* parent, int style, const std::string& text, const Vec2& at) {
    Label* l = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

// The anchor moves to the left edge after placing, so the given point becomes where the text
// starts, at half its height.
Label* leftAt(Node* parent, int style, const std::string& text, const Vec2& at) {
    Label* l = centred(parent, style, text, at);
    l->setAnchorPoint(Vec2(0, 0.5f));
    return l;
}

// A template because the three inventory managers are separate classes that are used alike through
// getList. Units without an end time above 0 have no limit to show and are skipped; the area
// number is 0 since a stored unit is in no area.
template <class Manager>
void addStored(std::vector<ManageInfoTermData>& to, Manager* manager, int kind) {
    for (InvenUnit* unit : manager->getList())
        if (unit && unit->getEndTime() > 0)
            to.emplace_back(kInStorage, 0, kind, unit->getNo(), unit->getEndTime());
}
}  // namespace

// ---- a row ----

ManageInfoTabLayerTermListItem* ManageInfoTabLayerTermListItem::create(int location, int areaNo,
                                                                       int rewardType, int rewardNo,
                                                                       int64_t endTime) {
    return createWithInit<ManageInfoTabLayerTermListItem>(location, areaNo, rewardType, rewardNo, endTime);
}

// Builds the fixed parts of the row. The time label stays empty and the expired text hidden until
// onEnter knows how much time is left.
bool ManageInfoTabLayerTermListItem::init(int location, int areaNo, int rewardType, int rewardNo,
                                          int64_t endTime) {
    if (!Node::init()) return false;
    _endTime = endTime;
    _remainTime = 0;
    const Size size = ManageInfoSubTabListItemAlba::rowSize();
    const float w = size.width, h = size.height;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The count is 0 because the reward serves here only for its name and icon.
    const RewardInfo reward(rewardType, rewardNo, 0);

    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("manageinfo_alba_listtable.png");
    // Falls back to a placeholder because the calls below use the background without a null check.
    if (!back) back = Scale9Sprite::createOrPlaceholder("manageinfo_alba_listtable.png");
    back->setContentSize(size);
    back->setAnchorPoint(Vec2::ZERO);
    addChild(back);

    std::string state;
    if (location == kInStorage) state = dic("use_enable");
    if (location == kOnArea || location == kWornOut) state = dic("use_ing");
    // The state and the expired text share one spot, so just one of them may be visible at a time;
    // onEnter and expire switch both together.
    _stateLabel = centred(this, 49, state, Vec2(234, h / 2));
    _expireLabel = centred(this, 41, dic("expire"), Vec2(234, h / 2));
    _expireLabel->setVisible(false);

    if (Sprite* table = Sprite::createWithSpriteFrameName("manageinfo_alba_icontable.png")) {
        table->setPosition(Vec2(554, h / 2));
        addChild(table);
        // The icon is a child of its table, so it is centred by the table's size and not the
        // row's.
        if (Sprite* icon = RewardInfoIcon::createWithSize(reward, Size(186, 186))) {
            icon->setPosition(Vec2(table->getContentSize().width / 2, table->getContentSize().height / 2));
            table->addChild(icon);
        }
    }
    _nameLabel = leftAt(this, 49, reward.getName(), Vec2(682, h / 2 + 58));

    std::string place;
    if (location == kInStorage) place = dic("inven");
    if (location == kWornOut) place = dic("alba_ing");
    if (location == kOnArea) {
        // An area the static data does not know leaves the place empty.
        AreaData* area = DataDB::getInstance()->getAreaData(areaNo);
        place = area ? area->getName() : std::string();
    }
    _placeLabel = leftAt(this, 48, place, Vec2(682, h / 2 - 58));
    _timeLabel = centred(this, 49, "", Vec2(w - 221, h / 2));
    return true;
}

void ManageInfoTabLayerTermListItem::showTime() {
    std::string caption;
    const float whole = _remainTime > static_cast<float>(INT_MAX) ? static_cast<float>(INT_MAX) : _remainTime;
    // The fraction of a second is cut off: 90.7 seconds left are shown as 90.
    GCCommonUtil::splitRemainTimeData(static_cast<int>(whole), caption);
    _timeLabel->setString(caption);
}

// Clears the time text, so it has to run after showTime, as it does in remainTimeStep; the other
// way round the caption would come back.
void ManageInfoTabLayerTermListItem::expire() {
    _timeLabel->setString("");
    _stateLabel->setVisible(false);
    _expireLabel->setVisible(true);
}

void ManageInfoTabLayerTermListItem::onEnter() {
    Node::onEnter();
    // Worked out anew from the end time on each entry, since the countdown does not run while the
    // row is off the scene. An end time of 1000 at clock 940 gives 60 seconds; at clock 1010 the
    // result is 0 and the row expires without starting a timer.
    const int64_t left = _endTime - Clock::now();
    _remainTime = left > 0 ? static_cast<float>(left) : 0;
    if (_remainTime > 0) {
        // Puts the normal look back, in case the row showed the expired one before.
        _stateLabel->setVisible(true);
        _expireLabel->setVisible(false);
        showTime();
        schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kStepKey);
    } else {
        expire();
    }
}

void ManageInfoTabLayerTermListItem::onExit() {
    // Stops the timer with the row; onEnter starts it again with a fresh remaining time.
    unschedule(kStepKey);
    Node::onExit();
}

void ManageInfoTabLayerTermListItem::remainTimeStep(float dt) {
    // Uses the time that really passed and not a fixed second, so late ticks do not make the
    // countdown lag.
    _remainTime = countdownLeft(_remainTime, dt);
    showTime();
    if (_remainTime <= 0) {
        expire();
        unschedule(kStepKey);
    }
}

// ---- the tab ----

ManageInfoTabLayerTerm* ManageInfoTabLayerTerm::create() {
    return createWithInit<ManageInfoTabLayerTerm>();
}

bool ManageInfoTabLayerTerm::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    fullscreen::addInner(this, Rect(65, 44, win.width - 130, 742));
    if (Sprite* back = Sprite::create(
            DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_limitdays.png"))) {
        back->setPosition(Vec2(win.width / 2, 415));
        addChild(back);
    }
    _listView = manageinfo::addVerticalList(this);
    return true;
}

void ManageInfoTabLayerTerm::onEnter() {
    Layer::onEnter();
    if (_isRequested) return;
    // Set before sending, so entering again does not ask twice. Until the reply comes the list is
    // empty.
    _isRequested = true;
    sendDataAlbaList();
}

void ManageInfoTabLayerTerm::sendDataAlbaList() {
    if (AlbaListHandler* h =
            AlbaListHandler::create(controlrow::replyTo(this, &ManageInfoTabLayerTerm::onRecvDataAlbaList)))
        h->requestWithBlock();
}

void ManageInfoTabLayerTerm::onRecvDataAlbaList(AlbaListHandler* request) {
    // A refused list shows its code like every other reply here; the list stays as it was.
    if (!controlrow::accepted(request)) return;
    // The areas and inventories are read now, when the reply is in, so the whole list reflects one
    // moment.
    _termDataList = collect(jsonval::member(request->getResponseData(), "costume_alba"));
    refresh();
}

// The order of the result is the order on screen, as nothing sorts by time: worn costumes, then
// objects, employees and backgrounds in the areas, then stored objects, costumes and backgrounds.
// Costumes from the reply are taken without the end-time test the others pass; one whose time is
// over shows up as an expired row.
std::vector<ManageInfoTermData> ManageInfoTabLayerTerm::collect(const Json::Value& costumeAlba) {
    std::vector<ManageInfoTermData> worn, objects, employees, backgrounds, stored;
    if (costumeAlba.isArray())
        for (const Json::Value& e : costumeAlba)
            worn.emplace_back(
                kWornOut, 0, kCostume, std::atoi(replyval::textOf(e, "obj_no").c_str()),
                ServerManager::getInstance()->getTime(std::atol(replyval::textOf(e, "date").c_str())));
    for (Area* area : AreaManager::getInstance()->getList()) {
        if (!area) continue;
        for (FixedObject* object : area->getObjectList()) {
            if (!object) continue;
            if (object->getEndTime() > 0)
                objects.emplace_back(kOnArea, area->getNo(), kObject, object->getNo(), object->getEndTime());
            // Checked apart from the object's own end time: an object without a limit can still
            // have an employee in a limited costume, and one where both are limited gives two
            // entries.
            Employee* employee = object->getEmployee();
            if (employee && employee->getEndTime() > 0 && object->getFunctionType() != kFunctionTypeUnlisted)
                employees.emplace_back(kOnArea, area->getNo(), kCostume, employee->getNo(),
                                       employee->getEndTime());
        }
        AreaBackground* background = area->getBackground();
        if (background && background->getEndTime() > 0)
            backgrounds.emplace_back(kOnArea, area->getNo(), kBackground, background->getNo(),
                                     background->getEndTime());
    }
    addStored(stored, InvenObjectManager::getInstance(), kObject);
    addStored(stored, InvenEmployeeManager::getInstance(), kCostume);
    addStored(stored, InvenBackgroundManager::getInstance(), kBackground);
    std::vector<ManageInfoTermData> all = worn;
    // The groups are kept apart until here because the loop over the areas finds them mixed;
    // appending them one after the other keeps each kind together.
    for (auto* part : {&objects, &employees, &backgrounds, &stored})
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

// Rebuilds the rows from _termDataList alone. A row that expires while shown stays in the list
// with its expired text, as the countdown does not touch this data.
void ManageInfoTabLayerTerm::refresh() {
    _listView->removeAllItems();
    for (const ManageInfoTermData& d : _termDataList)
        manageinfo::appendRow(_listView, ManageInfoTabLayerTermListItem::create(
                                             d.location, d.areaNo, d.rewardType, d.rewardNo, d.endTime));
    _listView->doLayout();
    _listView->jumpToTop();
}
