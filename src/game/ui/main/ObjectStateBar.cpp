// The object state bar: its layout by info type, its buttons and the per-frame refresh.
#include "game/ui/main/ObjectStateBar.h"

#include <cstdlib>
#include <memory>

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/AreaManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/CookFastPopupLayer.h"

using namespace engine;

namespace {

constexpr int kSoundButton = 32;
constexpr int kRubyKind = 4;
constexpr int kItemKind = 10;
constexpr int kTableLabelStyle = 8;
// Slots and buttons placed from the right follow the bar's width: with 927 this is 839, and the
// enchant and cook-fast positions below come to 669 and 523.
constexpr float kRightSlotX = ObjectStateBar::kWidth - 88;
constexpr float kSlotY = 71;
const Vec2 kFirstSlot(419, kSlotY);
const Vec2 kTimeSlot(636, kSlotY);
const Vec2 kDescSlot(375, (ObjectStateBar::kHeight - 6) / 2);
// Added to the bar's height for whatever stands over a button, so the second row starts at 132 +
// 73 = 205.
constexpr float kAboveButton = 73;
constexpr float kEnchantRight = ObjectStateBar::kWidth - 258;
constexpr float kCookFastX = ObjectStateBar::kWidth - 404;

void playButtonSound() {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

int heldItems(int itemNo) {
    return InvenItemManager::getInstance()->getNum(itemNo, 0);
}

// The rewarded-video price bounds of the Korean stand-alone edition, both inclusive.
bool withinVideoBounds(int cost) {
    // Other editions leave before the two bounds are read, so no video button appears there
    // whatever the cost. With bounds of 10 and 50, for example, a cost of 50 passes and 51 does
    // not.
    if (!edition::is(edition::KoreaFree)) return false;
    const int min = std::atoi(DownDic::getInstance()->get("krfree_rewardvideoad_ruby_min"));
    const int max = std::atoi(DownDic::getInstance()->get("krfree_rewardvideoad_ruby_max"));
    return min <= cost && cost <= max;
}

// The cost node on a button: anchored middle-left 13 from its left edge.
void putOnButton(MenuItem* item, Node* cost) {
    // Either one may be null after a failed creation and is then skipped. As a child of the
    // button, the cost also disappears when hideFinished() hides the button.
    if (!item || !cost) return;
    cost->setAnchorPoint(Vec2(0, 0.5f));
    cost->setPosition(Vec2(13, item->getContentSize().height / 2));
    item->addChild(cost);
}

// Creates a widget, places it and hands it to the parent. A widget that cannot be created is left
// out and null comes back, which is why the fields filled from here are tested before each use in
// step().
template <class W, class... Args>
W* place(Node* parent, const Vec2& at, Args... args) {
    W* w = W::create(args...);
    if (!w) return nullptr;
    w->setPosition(at);
    parent->addChild(w);
    return w;
}

}  // namespace

// ---- building ----

int ObjectStateBar::getInfoType(int type) {
    // The factory's kind decides first, and the number ranges below only serve types it does not
    // class as material, cook or keep. Of those, 35 gives kFarm, 85 gives kStore and 86 falls
    // through to the assertion.
    switch (FixedObjectFactory::kindOf(type)) {
        case FixedObjectFactory::Kind::Material:
            return kMaterial;
        case FixedObjectFactory::Kind::Cook:
            return kCook;
        case FixedObjectFactory::Kind::Keep:
            return kKeep;
        default:
            break;
    }
    if (type >= 31 && type <= 38) return kFarm;
    if ((type >= 71 && type <= 85) || type == 1001 || type == 1002) return kStore;
    GAME_ASSERT(false, fmtStr("no info type for object type %d", type).c_str());
    // kNone matches no case in init() and is turned away by addButtons(), so such a bar shows only
    // its table and the object's icon, name and mark.
    return kNone;
}

// Stores the object and its info type first, because addTimedOffer(), addButtons() and
// addUserPanel() read them from the fields. Delegate and object are kept as plain pointers without
// a retain, so both must stay alive as long as the bar can step or be tapped.
bool ObjectStateBar::init(ObjectStateBarDelegate* delegate, FixedObject* object, bool enchantEnabled,
                          bool actionsEnabled) {
    // A null object fails here too, which lets all later code use _object without testing it.
    if (!Node::init() || !object) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(kWidth, kHeight));
    _delegate = delegate;
    _object = object;
    _infoType = getInfoType(object->getType());

    ObjectData* data = object->getData();
    ObjectPropertyData* property = object->getPropertyData();
    const int enchantLevel = object->getEnchantData() ? object->getEnchantData()->getLevel() : 0;

    if (Sprite* table = Sprite::createWithSpriteFrameName("objectstatebar_table.png")) {
        table->setAnchorPoint(Vec2::ZERO);
        addChild(table);
    }
    std::string name = property ? property->getName() : std::string();
    // The Japanese edition shows the name on cooking objects only; the other info types get an
    // empty one.
    if (edition::is(edition::Japan) && _infoType != kCook) name.clear();
    _objectInfo =
        ObjectStateInfoObject::create(data ? data->getIconFullPath() : std::string(), name, enchantLevel);
    if (_objectInfo) {
        _objectInfo->setAnchorPoint(Vec2(0.5f, 0));
        _objectInfo->setPosition(Vec2(159, 39));
        addChild(_objectInfo);
        // An end time above 0 marks a time-limited object. step() applies the same test before it
        // refreshes the label, so the two conditions have to change together.
        if (object->getEndTime() > 0) {
            _objectInfo->setRemainTimeVisible(true);
            _objectInfo->setRemainTime(static_cast<long>(object->getRemainTime()));
        }
    }

    const Vec2 rightSlot(kRightSlotX, kSlotY);
    // Null when the object does not produce. The material case then leaves out the count and time
    // widgets, and step() skips their refresh.
    auto* production = dynamic_cast<FixedObjectProduction*>(object);
    switch (_infoType) {
        case kFarm:
            addTimedOffer();
            place<ObjectStateInfoPurify>(this, rightSlot, property ? property->getPurify() : 0);
            break;
        case kStore:
            addTimedOffer();
            place<ObjectStateInfoPopular>(this, rightSlot, property ? property->getPopularity() : 0);
            break;
        case kMaterial:
            if (production) {
                _materialInfo = place<ObjectStateInfoMaterialProduce>(
                    this, kFirstSlot, production->getOutputCount(), production->getTotalOutputCount(),
                    production->getBonusOutputCount());
                _timeInfo = place<ObjectStateInfoRemainTime>(
                    this, kTimeSlot, static_cast<long>(production->getProduceRemainTime()),
                    static_cast<long>(production->getProduceTotalTime()));
            }
            place<ObjectStateInfoPurify>(this, rightSlot, property ? property->getPurify() : 0);
            break;
        case kCook:
            if (auto* cook = dynamic_cast<FixedObjectCook*>(object)) {
                _foodCountInfo = place<ObjectStateInfoFoodProduce>(this, kFirstSlot, cook->getOutputCount());
                _timeInfo = place<ObjectStateInfoRemainTime>(this, kTimeSlot,
                                                             static_cast<long>(cook->getProduceRemainTime()),
                                                             static_cast<long>(cook->getProduceTotalTime()));
                place<ObjectStateInfoPopular>(this, rightSlot, property ? property->getPopularity() : 0);
            }
            break;
        case kKeep:
            if (auto* keep = dynamic_cast<FixedObjectKeep*>(object)) {
                // Food number 0 means nothing is kept. That, or a number without a record, leaves
                // the food and price slots empty, while the popularity is placed either way.
                FoodData* food =
                    keep->getFoodNo() != 0 ? DataDB::getInstance()->getFoodData(keep->getFoodNo()) : nullptr;
                if (food) {
                    // The small variant keeps the same x but sits at y 99 instead of 71.
                    if (edition::is(edition::Global))
                        place<ObjectStateInfoFoodSmall>(this, Vec2(419, 99), keep->getFoodNo());
                    else
                        place<ObjectStateInfoFood>(this, kFirstSlot, keep->getFoodNo());
                    place<ObjectStateInfoGold>(this, kTimeSlot, food->getSellCostGold());
                    if (_objectInfo) _objectInfo->setFoodType(food->getType());
                }
            }
            place<ObjectStateInfoPopular>(this, rightSlot, property ? property->getPopularity() : 0);
            break;
        default:
            break;
    }
    // These come after the widgets because the user panel is attached to _objectInfo. A widget or
    // button that could not be made does not fail the bar.
    addButtons(enchantEnabled, actionsEnabled);
    addUserPanel();
    return true;
}

// Goes negative once the end has passed: an end of 1000 gives 60 at 940 and -10 at 1010. The time
// widget shows its complete text for 0 and anything below.
int64_t ObjectStateBar::adRemainSeconds() const {
    return ObjectAdManager::getInstance()->getEndTime() - Clock::now();
}

// Fills the middle of a farm or store bar with exactly one thing: a countdown, the next-day text
// or the object's description. Only the two countdown branches set _timeInfo, and step() repeats
// their conditions to know which clock to read, so a new countdown needs a branch in both places.
void ObjectStateBar::addTimedOffer() {
    const int functionType = _object->getFunctionType();
    ObjectAdManager* ads = ObjectAdManager::getInstance();
    if (functionType == 3) {
        ObjectTouchRewardData* reward = _object->getTouchRewardData();
        _timeInfo = place<ObjectStateInfoRemainTime>(
            this, kTimeSlot, static_cast<long>(_object->getProduceRemainTime()),
            static_cast<long>(reward ? reward->getDelayTimeSec() : 0));
    } else if (functionType == 15 && ads->getState() == 1) {
        ObjectAdRewardData* reward = ads->getAdRewardData();
        _timeInfo =
            place<ObjectStateInfoRemainTime>(this, kTimeSlot, static_cast<long>(adRemainSeconds()),
                                             static_cast<long>(reward ? reward->getDelayTimeSec() : 0));
    } else if (functionType == 15 && ads->getState() == 3) {
        place<ObjectStateInfoTimeOver>(this, kDescSlot,
                                       std::string(DownDic::getInstance()->get("krfree_next_day")));
    } else {
        // Function type 15 ends up here as well while the ad state is neither 1 nor 3.
        ObjectPropertyData* property = _object->getPropertyData();
        place<ObjectStateInfoDesc>(this, kDescSlot, property ? property->getInfoDesc() : std::string());
    }
}

// Each button gets a menu of its own at the bar's origin, so the given position is in bar
// coordinates. When the item cannot be made, no menu is added and the caller's field becomes null.
MenuItem* ObjectStateBar::addButton(const std::string& frame, const Vec2& anchor, const Vec2& at,
                                    const ccMenuCallback& callback) {
    MenuItem* item = SpriteMenuItem(frame, callback);
    if (!item) return nullptr;
    item->setAnchorPoint(anchor);
    item->setPosition(at);
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return item;
}

// The two item references are fields of the bar, so one routine serves both completing and
// selling. Anchor (1, 0) at (927, 132) sets the button's bottom right corner on the bar's top
// right corner, which makes the button stand above the bar.
void ObjectStateBar::addRubyButtons(const std::string& frame, int cost, Action action, Action byAd,
                                    MenuItem*& item, MenuItem*& adItem) {
    item =
        addButton(frame, Vec2(1, 0), Vec2(kWidth, kHeight), [this, action](Ref* s) { (this->*action)(s); });
    putOnButton(item, CostInfoBar::create(CostInfo(kRubyKind, -1, cost)));
    // The video button depends on the ruby button: without that one, or with a cost outside the
    // bounds, adItem is not touched and stays null.
    if (item && withinVideoBounds(cost))
        adItem = addButton(frame + "_ad", Vec2(1, 0), Vec2(kWidth, kHeight + kAboveButton),
                           [this, byAd](Ref* s) { (this->*byAd)(s); });
}

// Decides once, when the bar is built, which actions are offered. step() can later hide some of
// them but adds none, so a new object state needs a new bar to show its buttons.
void ObjectStateBar::addButtons(bool enchantEnabled, bool actionsEnabled) {
    if (_infoType != kMaterial && _infoType != kCook && _infoType != kKeep) return;
    auto* production = dynamic_cast<FixedObjectProduction*>(_object);
    auto* cook = dynamic_cast<FixedObjectCook*>(_object);
    // A cook info type on an object of another class gets no button at all, not even the enchant
    // one.
    if (_infoType == kCook && !cook) return;
    const Vec2 bottomRight(1, 0);
    const int state = _object->getState();

    // The caller must allow it, the object needs an enchant record and the area at least one
    // enchant link. A cook must also be in state 1, while its other buttons need state 2, so on a
    // cook the enchant button never appears beside them.
    const bool enchantShown = enchantEnabled && _object->getEnchantData() &&
                              AreaManager::getInstance()->getObjectNumObjectEnchantLink() > 0 &&
                              (_infoType != kCook || state == 1);
    if (enchantShown)
        _enchantItem = addButton("objectstatebar_btn_enchant", bottomRight, Vec2(kEnchantRight, kHeight),
                                 [this](Ref* s) { menuEnchantCallback(s); });

    // Keeps are ruled out by info type, whatever class the object has, since their ruby button is
    // the selling one further down.
    if (_infoType != kKeep && production && actionsEnabled && state == 2) {
        const int cost = production->getInstantlyCompleteCostRuby();
        addRubyButtons("objectstatebar_btn_complete_instantly", cost,
                       &ObjectStateBar::menuInstantlyCompleteCallback,
                       &ObjectStateBar::menuInstantlyCompleteByAdCallback, _instantItem, _instantAdItem);
        // The tutorial has a separate flag for growing and for cooking. The check must follow
        // addRubyButtons(), as the arrow needs _instantItem and is not made without it.
        LevelMissionTutorialManager* tutorial = LevelMissionTutorialManager::getInstance();
        const bool focus = _infoType == kMaterial ? tutorial->isFocusObjectStateBarInstantlyCompleteGrow()
                                                  : tutorial->isFocusObjectStateBarInstantlyCompleteCook();
        if (focus) focusInstantlyComplete();
    }

    if (cook && actionsEnabled && state == 2) {
        // In the two Korean editions a tap uses item 5006 directly, so its price and held count
        // are shown here. Elsewhere the tap opens a selection window and the button carries just
        // an icon. menuCookFastCallback() makes the same edition test and must agree with this
        // one.
        const bool direct = edition::is(edition::Korea) || edition::is(edition::KoreaFree);
        _cookFastItem = addButton("objectstatebar_btn_cook_fast", Vec2(0.5f, 0), Vec2(kCookFastX, kHeight),
                                  [this](Ref* s) { menuCookFastCallback(s); });
        const CostInfo item(kItemKind, kCookFastItemNo, 1);
        Node* costNode = nullptr;
        if (direct) {
            costNode = CostInfoBar::create(item);
        } else if (Sprite* icon = CostInfoIcon::create(item)) {
            // Scaled to a height of 38 before putOnButton() anchors and places it.
            FitNodeByHeight(icon, 38);
            costNode = icon;
        }
        putOnButton(_cookFastItem, costNode);
        if (direct) {
            _cookFastTable = Sprite::createWithSpriteFrameName("albainfobar_table.png");
            if (_cookFastTable) {
                _cookFastTable->setAnchorPoint(Vec2(0.5f, 0));
                // Centred over the cook-fast button at x 523, with its lower edge at y 205. The
                // item name starts 24 from the table's left edge and the held count ends 24 from
                // its right edge.
                _cookFastTable->setPosition(Vec2(kCookFastX, kHeight + kAboveButton));
                addChild(_cookFastTable);
                const Size ts = _cookFastTable->getContentSize();
                ItemData* itemData = DataDB::getInstance()->getItemData(kCookFastItemNo);
                const std::string itemName = itemData ? itemData->getName() : std::string();
                if (Label* n = LabelFactory::create(kTableLabelStyle, itemName, Size::ZERO,
                                                    TextHAlignment::LEFT, TextVAlignment::TOP)) {
                    n->setAnchorPoint(Vec2(0, 0.5f));
                    n->setPosition(Vec2(24, ts.height / 2));
                    _cookFastTable->addChild(n);
                }
                // The count is read while the bar is built; step() does not touch this label.
                if (Label* c = LabelFactory::create(kTableLabelStyle, commifyStr(heldItems(kCookFastItemNo)),
                                                    Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
                    c->setAnchorPoint(Vec2(1, 0.5f));
                    c->setPosition(Vec2(ts.width - 24, ts.height / 2));
                    _cookFastTable->addChild(c);
                }
            }
        }
    }

    // Selling depends on the kept food and not on the object's state: there must be a food number
    // with a record, and a price above 0. A price of 0 leaves both buttons out.
    auto* keep = dynamic_cast<FixedObjectKeep*>(_object);
    if (_infoType == kKeep && keep && actionsEnabled && keep->getFoodNo() != 0 &&
        DataDB::getInstance()->getFoodData(keep->getFoodNo())) {
        const int cost = keep->getInstantlySellFoodCostRuby();
        if (cost > 0) {
            addRubyButtons("objectstatebar_btn_sell_instantly", cost,
                           &ObjectStateBar::menuInstantlySellFoodCallback,
                           &ObjectStateBar::menuInstantlySellFoodByAdCallback, _sellItem, _sellAdItem);
        }
    }
}

// Independent of the enabled flags, so a buddy's bar shows these panels and their taps too. A
// material object has a panel only while someone helps it.
void ObjectStateBar::addUserPanel() {
    if (!_objectInfo) return;
    if (_infoType == kMaterial) {
        auto* field = dynamic_cast<FixedObjectMaterial*>(_object);
        if (field && field->isHelpUser())
            _objectInfo->setUser(field->getHelpUserId(), [this](Ref* s) { menuHelpUserCallback(s); });
    } else if (_infoType == kCook) {
        auto* cook = dynamic_cast<FixedObjectCook*>(_object);
        ObjectPropertyData* property = _object->getPropertyData();
        // Without a property record, or when the record does not allow part-timers, a cook gets no
        // panel.
        if (!cook || !property || !property->getIsAlbaEnable()) return;
        // A user at work is shown by photo. Otherwise the panel shows the part-timer type together
        // with the reserved user's id, the same pair menuAlbaTypeCallback() reports.
        if (cook->isAlbaUser())
            _objectInfo->setUser(cook->getAlbaUserInfo().id, [this](Ref* s) { menuAlbaUserCallback(s); });
        else
            _objectInfo->setAlbaType(cook->getAlbaTaye(), cook->getAlbaReservedUserInfo().id,
                                     [this](Ref* s) { menuAlbaTypeCallback(s); });
    }
}

// ---- per frame ----

void ObjectStateBar::onEnter() {
    // The refresh runs only between onEnter() and onExit(). Both use the same key, and the key
    // must match, or the scheduled lambda would go on calling into a bar that has left the scene.
    Node::onEnter();
    schedule([this](float dt) { step(dt); }, "ObjectStateBar::step");
}

void ObjectStateBar::onExit() {
    unschedule("ObjectStateBar::step");
    Node::onExit();
}

// Hides the buttons instead of removing them, so the fields stay valid and step() can call this
// again in every later frame without effect. The casts give both list entries one common type.
void ObjectStateBar::hideFinished(bool cookFast) {
    for (Node* n : {static_cast<Node*>(_instantItem), static_cast<Node*>(_instantAdItem)})
        if (n) n->setVisible(false);
    // Materials pass false because cook-fast belongs to cooks; its button and count table
    // disappear together.
    if (!cookFast) return;
    for (Node* n : {static_cast<Node*>(_cookFastItem), static_cast<Node*>(_cookFastTable)})
        if (n) n->setVisible(false);
}

// Refreshes the values of existing widgets from the object and never builds new ones. Every widget
// is tested because its creation may have failed or its info type may not use it.
void ObjectStateBar::step(float) {
    if (_object->getEndTime() > 0 && _objectInfo)
        _objectInfo->setRemainTime(static_cast<long>(_object->getRemainTime()));
    // Mirrors the two countdown branches of addTimedOffer(): the production clock for function
    // type 3, the ad clock for type 15 in ad state 1.
    if ((_infoType == kFarm || _infoType == kStore) && _timeInfo) {
        if (_object->getFunctionType() == 3)
            _timeInfo->setRemainTime(static_cast<long>(_object->getProduceRemainTime()));
        else if (_object->getFunctionType() == 15 && ObjectAdManager::getInstance()->getState() == 1)
            _timeInfo->setRemainTime(static_cast<long>(adRemainSeconds()));
    }
    auto* production = dynamic_cast<FixedObjectProduction*>(_object);
    if (_infoType == kMaterial && production) {
        if (_materialInfo)
            _materialInfo->set(production->getOutputCount(), production->getTotalOutputCount(),
                               production->getBonusOutputCount());
        const long remain = static_cast<long>(production->getProduceRemainTime());
        if (_timeInfo) _timeInfo->setRemainTime(remain);
        // Nothing is left to complete at 0, so both the ruby and the video button go.
        if (remain <= 0) hideFinished(false);
    } else if (_infoType == kCook && dynamic_cast<FixedObjectCook*>(_object)) {
        // production is used without a test here, which holds as long as FixedObjectCook derives
        // from FixedObjectProduction.
        if (_foodCountInfo) _foodCountInfo->set(production->getOutputCount());
        const long remain = static_cast<long>(production->getProduceRemainTime());
        if (_timeInfo) _timeInfo->setRemainTime(remain);
        if (remain <= 0) hideFinished(true);
    }
}

// ---- tutorial arrow ----

void ObjectStateBar::focusInstantlyComplete() {
    if (!_instantItem) return;
    // An earlier arrow is removed first, so repeated calls leave one at most. The field is then
    // overwritten even if no new arrow can be made, so it does not keep pointing at the old one.
    if (_focusArrow) _focusArrow->removeFromParent();
    _focusArrow = LevelMissionTutorialManager::createFocusArrow(_instantItem, this, 3);
    if (_focusArrow) addChild(_focusArrow);
}

void ObjectStateBar::unfocusInstantlyComplete() {
    if (!_focusArrow) return;
    _focusArrow->removeFromParent();
    // Cleared because removal may destroy the arrow, and a later focus or unfocus call tests this
    // pointer.
    _focusArrow = nullptr;
}

// ---- buttons ----

namespace {

// A callback of the bar for a window that outlives the tap: it keeps the bar alive and does nothing
// once the scene has taken the bar away.
ccMenuCallback whileShown(ObjectStateBar* bar, void (ObjectStateBar::*fn)(Ref*)) {
    // One retain is taken here and the deleter gives it back when the last copy of the returned
    // callback is gone, so copies do not upset the count. The placed object is not retained; the
    // parent test below keeps fn from reaching it through a bar that was taken away.
    bar->retain();
    std::shared_ptr<ObjectStateBar> held(bar, [](ObjectStateBar* b) { b->release(); });
    return [held, fn](Ref* sender) {
        if (held->getParent()) (held.get()->*fn)(sender);
    };
}

}  // namespace

void ObjectStateBar::confirmRuby(int cost, const ccMenuCallback& yes) {
    PopupData* row = DataDB::getInstance()->getPopupData(kConfirmPopupNo);
    // Without the row no window opens, and the ruby action therefore never reaches the delegate.
    if (!GAME_ASSERT(row, "no confirmation row for the ruby actions")) return;
    objmenu::addToRunningScene(
        BasePopupLayer::createWithYesNo(row->getTitle(), fmtChecked(row->getMsg(), commifyStr(cost)),
                                        row->getIconFullPath(), yes, ccMenuCallback()));
}

void ObjectStateBar::menuInstantlyCompleteCallback(Ref*) {
    auto* production = dynamic_cast<FixedObjectProduction*>(_object);
    // The price is asked for again at the tap, so the window shows the current one and not the one
    // printed when the bar was built.
    const int cost = production ? production->getInstantlyCompleteCostRuby() : 0;
    playButtonSound();
    // The tap has done what the arrow pointed at, so it goes before the window opens, whether or
    // not the user then confirms.
    unfocusInstantlyComplete();
    confirmRuby(cost, whileShown(this, &ObjectStateBar::menuInstantlyCompleteCheckYesCallback));
}

void ObjectStateBar::menuInstantlyCompleteCheckYesCallback(Ref*) {
    // The confirmed price is not handed on; the delegate receives just the bar and the object.
    if (_delegate) _delegate->objectStateBarInstantlyCompleteCallback(this, _object);
}

void ObjectStateBar::menuInstantlySellFoodCallback(Ref*) {
    auto* keep = dynamic_cast<FixedObjectKeep*>(_object);
    const int cost = keep ? keep->getInstantlySellFoodCostRuby() : 0;
    playButtonSound();
    // Follows the same path as instant completion: a fresh price, a window, and a Yes that goes to
    // the delegate if the bar still has a parent.
    confirmRuby(cost, whileShown(this, &ObjectStateBar::menuInstantlySellFoodCheckYesCallback));
}

void ObjectStateBar::menuInstantlySellFoodCheckYesCallback(Ref*) {
    if (_delegate) _delegate->objectStateBarInstantlySellFoodCallback(this, _object);
}

// Both video actions skip the confirmation window, as they cost no rubies, and go straight to the
// delegate.
void ObjectStateBar::menuInstantlyCompleteByAdCallback(Ref*) {
    if (_delegate) _delegate->objectStateBarInstantlyCompleteByAdCallback(this, _object);
}

void ObjectStateBar::menuInstantlySellFoodByAdCallback(Ref*) {
    if (_delegate) _delegate->objectStateBarInstantlySellFoodByAdCallback(this, _object);
}

void ObjectStateBar::menuEnchantCallback(Ref*) {
    playButtonSound();
    if (_delegate) _delegate->objectStateBarEnchantCallback(this, _object);
}

void ObjectStateBar::menuCookFastCallback(Ref*) {
    if (edition::is(edition::Korea) || edition::is(edition::KoreaFree)) {
        cookFast(kCookFastItemNo);
        return;
    }
    // The selection window needs the production's total time beside the time left; an object that
    // does not produce gives 0.
    auto* production = dynamic_cast<FixedObjectProduction*>(_object);
    objmenu::addToRunningScene(CookFastItemSelectPopupLayerJp::create(
        _object->getNo(), static_cast<long>(_object->getProduceRemainTime()),
        production ? production->getProduceTotalTime() : 0,
        whileShown(this, &ObjectStateBar::cookFastItemSelectCallback)));
}

void ObjectStateBar::cookFastItemSelectCallback(Ref* sender) {
    // The window's buttons carry the item number as their tag. A sender that is no node is
    // ignored.
    if (auto* node = dynamic_cast<Node*>(sender)) cookFast(node->getTag());
}

void ObjectStateBar::cookFast(int itemNo) {
    // Stored before any window opens, because cookFastCheckYesCallback() gets no item number and
    // reads it from here.
    _cookFastItemNo = itemNo;
    // The stock is tested before the confirmation, so with none held the user sees the lack box
    // for one item and is not asked to confirm first.
    if (heldItems(itemNo) <= 0) {
        objmenu::addToRunningScene(
            BasePopupLayer::createWithCostLack(CostInfo(kItemKind, itemNo, 1), ccMenuCallback()));
        return;
    }
    // Japan never asks, and the other editions ask until the window is muted. With one item held,
    // a Japanese tap reaches the delegate at once, while an unmuted Korean one gets there through
    // the Yes callback.
    if (!edition::is(edition::Japan) && !CookFastPopupLayer::IsNotSeeAgain()) {
        objmenu::addToRunningScene(
            CookFastPopupLayer::create(whileShown(this, &ObjectStateBar::cookFastCheckYesCallback)));
        return;
    }
    if (_delegate) _delegate->objectStateBarCookFastCallback(this, _object, itemNo);
}

void ObjectStateBar::cookFastCheckYesCallback(Ref*) {
    if (_delegate) _delegate->objectStateBarCookFastCallback(this, _object, _cookFastItemNo);
}

void ObjectStateBar::menuHelpUserCallback(Ref*) {
    auto* field = dynamic_cast<FixedObjectMaterial*>(_object);
    if (field && _delegate) _delegate->objectStateBarProfileCallback(this, field->getHelpUserId());
    // The sound uses no member of the bar, so it can still play after the delegate call, even if
    // that call took the bar away.
    playButtonSound();
}

void ObjectStateBar::menuAlbaUserCallback(Ref*) {
    auto* cook = dynamic_cast<FixedObjectCook*>(_object);
    // Unlike the helper callback above, an object of the wrong class ends this one before the
    // sound.
    if (!cook) return;
    if (_delegate) _delegate->objectStateBarProfileCallback(this, cook->getAlbaUserInfo().id);
    playButtonSound();
}

void ObjectStateBar::menuAlbaTypeCallback(Ref*) {
    auto* cook = dynamic_cast<FixedObjectCook*>(_object);
    if (!cook) return;
    // Reads the type and reserved user at the tap, so the delegate gets their current values even
    // if they changed since the panel was built.
    if (_delegate)
        _delegate->objectStateBarAlbaTypeCallback(this, cook->getAlbaTaye(),
                                                  cook->getAlbaReservedUserInfo().id);
    playButtonSound();
}

// ---- the two kinds ----

PlayerObjectStateBar* PlayerObjectStateBar::create(ObjectStateBarDelegate* delegate, FixedObject* object) {
    return createWithInit<PlayerObjectStateBar>(delegate, object);
}

bool PlayerObjectStateBar::init(ObjectStateBarDelegate* delegate, FixedObject* object) {
    // The flags stand for the enchant button and for the ruby and cook-fast buttons; each button
    // still has to meet its own conditions in addButtons().
    return ObjectStateBar::init(delegate, object, true, true);
}

BuddyObjectStateBar* BuddyObjectStateBar::create(ObjectStateBarDelegate* delegate, FixedObject* object) {
    return createWithInit<BuddyObjectStateBar>(delegate, object);
}

bool BuddyObjectStateBar::init(ObjectStateBarDelegate* delegate, FixedObject* object) {
    // With both flags off the button fields stay null, which hideFinished() and
    // focusInstantlyComplete() allow for. The values are refreshed each frame just as on the
    // player's own bar.
    return ObjectStateBar::init(delegate, object, false, false);
}
