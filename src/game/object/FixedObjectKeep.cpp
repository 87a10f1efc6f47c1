/*
 * Keeps a counter's pictures and two balloons in step with the food held and the portions sold.
 * Food changes go through setFood, which swaps or reuses the KeepFood nodes on the armature's
 * bones and refreshes the stock balloon; sales go through setSellFoodCount, which decides the
 * income balloon anew. That balloon doubles as the sign that income waits: menuCallback refuses a
 * sale or storage while it is there. Choices that pass the checks end in passMenuOn, which leaves
 * the work to the base.
 */
#include "game/object/FixedObjectKeep.h"

#include <new>

#include "base/ui/ArmatureEx.h"
#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectPeers.h"
#include "game/object/ObjectRules.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/SellWarningPopupLayer.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr int kTagFood = 13;
constexpr int kTagIncome = 14;
// Popup row refusing to sell or store a keep whose income waits.
constexpr int kRowIncomeFirst = 5508;

// Null for an empty path or a picture that cannot be made; otherwise the parent owns the sprite,
// so callers keep a plain pointer. The parent's content size must be set before this is called.
engine::Sprite* centredPicture(Node* parent, const std::string& path) {
    engine::Sprite* s = path.empty() ? nullptr : engine::Sprite::create(path);
    if (!s) return nullptr;
    const engine::Size size = parent->getContentSize();
    s->setPosition(Vec2(size.width / 2, size.height / 2));
    parent->addChild(s);
    return s;
}

}  // namespace

// ---- KeepFood ----

KeepFood* KeepFood::create(int foodNo) {
    // The node is returned autoreleased, so the caller has to attach it to keep it. A failed init
    // deletes it here.
    KeepFood* f = new (std::nothrow) KeepFood();
    if (f && f->init(foodNo)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

bool KeepFood::init(int foodNo) {
    if (!engine::Node::init()) return false;
    _foodNo = foodNo;
    FoodData* food = DataDB::getInstance()->getFoodData(foodNo);
    // The node takes its size from the full picture, which is why a food without that picture
    // fails before anything is added.
    engine::Sprite* full = food ? engine::Sprite::create(food->getIconFullPathKeepStand()) : nullptr;
    if (!full) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(full->getContentSize());
    full->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(full);
    _full = full;
    return true;
}

void KeepFood::setEmpty(bool empty) {
    if (empty == _empty) return;
    _empty = empty;
    // The empty picture is made at the first sell-out, so a food that never runs out loads one
    // picture only. It is then kept, and later changes merely switch which of the two is visible.
    if (empty && !_emptyPicture) {
        FoodData* food = DataDB::getInstance()->getFoodData(_foodNo);
        if (food) _emptyPicture = centredPicture(this, food->getIconFullPathKeepStandEmpty());
    }
    if (_full) _full->setVisible(!empty);
    if (_emptyPicture) _emptyPicture->setVisible(empty);
}

void KeepFood::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    if (_full) _full->setOpacity(opacity);
    if (_emptyPicture) _emptyPicture->setOpacity(opacity);
}

// ---- FixedObjectKeep ----

bool FixedObjectKeep::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObject::init(objectNo, gameType, isFromStorage, endTime)) return false;
    _incomeThreshold = objrule::keepIncomeThreshold(edition::current());
    return true;
}

void FixedObjectKeep::setFood(int foodNo, int count) {
    // Compared before the base takes the new number. A new food drops both pictures and the stock
    // balloon; the same food keeps them, so going from 5 portions to 0 only turns the pictures to
    // empty.
    if (foodNo != getFoodNo()) {
        objbone::detach(_food1);
        objbone::detach(_food2);
        objpeer::dropBalloon(this, _foodBalloon);
    }
    FixedObject::setFood(foodNo, count);
    // Food 0 ends here, with the old pictures and balloon already dropped and nothing put in their
    // place.
    if (foodNo < 1) return;
    auto placeOn = [this, foodNo](const char* bone) -> KeepFood* {
        KeepFood* food = KeepFood::create(foodNo);
        if (!food) return nullptr;
        if (!objbone::attach(getArmature(), bone, food)) {
            GAME_ASSERT(false, "setFood: no food bone");
            return nullptr;
        }
        return food;
    };
    // Only a missing picture is made, so one that failed earlier is tried again at the next call.
    // Object type 61 has a second place for food.
    if (!_food1) _food1 = placeOn("food1");
    if (!_food2 && getType() == 61) _food2 = placeOn("food2");
    if (_food1) _food1->setEmpty(count < 1);
    if (_food2) _food2->setEmpty(count < 1);
    if (getGameType() != 1) return;
    const objpeer::BalloonOrder order{kTagFood, foodNo, count};
    if (!_foodBalloon) {
        objpeer::showBalloon(this, _foodBalloon, order);
    } else {
        objpeer::updateBalloon(_foodBalloon, order);
    }
}

// The balloon is dropped and decided again on each call. The rule is also given the food number
// and count, so when both change, setFood has to run before this.
void FixedObjectKeep::setSellFoodCount(int n) {
    _sellCount = n;
    objpeer::dropBalloon(this, _incomeBalloon);
    if (objrule::keepShowsIncome(getGameType(), n, _incomeThreshold, getFoodNo(), getFoodCount()))
        showIncomeBalloon();
}

void FixedObjectKeep::showIncomeBalloon() {
    objpeer::showBalloon(this, _incomeBalloon, {kTagIncome});
}

int FixedObjectKeep::getSellFoodRemainTimeSec() const {
    Area* area = getArea();
    // Without an area the guest interval is passed as 0.
    return objrule::keepSellRemainSec(getFoodNo(), getFoodCount(),
                                      area ? area->getGuestIntervalTime() : 0.0f);
}

int FixedObjectKeep::getInstantlySellFoodCostRuby() const {
    return objrule::instantCostRuby(getSellFoodRemainTimeSec(), objrule::kKeepSecondsPerRuby);
}

int FixedObjectKeep::foodSellPrice() const {
    FoodData* food = getFoodNo() ? DataDB::getInstance()->getFoodData(getFoodNo()) : nullptr;
    return food ? food->getSellCostGold() : 0;
}

int FixedObjectKeep::getFoodRewardGold() const {
    return objrule::keepFoodGold(getFoodNo(), getFoodCount(), foodSellPrice());
}

// Sold portions are priced by the food held now, not by the one held when they were sold, so this
// has to be read before the food number changes.
int FixedObjectKeep::getSellFoodRewardGold() const {
    return objrule::keepSoldGold(getFoodNo(), _sellCount, foodSellPrice());
}

// Skips the threshold: a single sold portion is enough here, while setSellFoodCount leaves the
// choice to the rule.
void FixedObjectKeep::startIncomeBalloonForce() {
    if (getGameType() == 1 && _sellCount > 0) showIncomeBalloon();
}

void FixedObjectKeep::endIncomeBalloonForce() {
    objpeer::dropBalloon(this, _incomeBalloon);
}

void FixedObjectKeep::menuCallback(Node* sender) {
    if (!sender || !objmenu::isSellOrStore(sender->getTag())) {
        passMenuOn(sender);
        return;
    }
    if (_incomeBalloon) {
        objmenu::addToRunningScene(BasePopupLayer::createWithDB(kRowIncomeFirst));
        return;
    }
    // The count is tested first, so an empty keep goes straight on without a question. The sender
    // is held because the answer arrives later, in menuCheckYesCallback.
    if (getFoodCount() > 0 && objmenu::warnBeforeSale<KeepTableSellWarningPopupLayer>(
                                  this, _heldSender, sender, &FixedObjectKeep::menuCheckYesCallback))
        return;
    passMenuOn(sender);
}

void FixedObjectKeep::menuCheckYesCallback(engine::Ref*) {
    // Goes to passMenuOn and not back through menuCallback, which would ask the same question
    // again while food is left.
    _heldSender.runOnce([this](Node* sender) { passMenuOn(sender); });
}

void FixedObjectKeep::setOpacity(uint8_t opacity) {
    FixedObject::setOpacity(opacity);
    if (_food1) _food1->setOpacity(opacity);
    if (_food2) _food2->setOpacity(opacity);
}

void FixedObjectKeep::passMenuOn(Node* sender) {
    FixedObject::menuCallback(sender);
}
