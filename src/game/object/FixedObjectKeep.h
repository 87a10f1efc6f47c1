// A keep: holds the cooked food offered for sale, shows it on its counter with a stock balloon, and
// counts the portions sold and the tips since the income was last collected.
#pragma once

#include "engine/Node.h"
#include "game/object/FixedObject.h"
#include "game/object/ObjectMenuCheck.h"

namespace engine {
class Sprite;
}

// The food picture on a keep's counter: full, or empty once sold out.
class KeepFood : public engine::Node {
public:
    // Null when the food has no record or its picture cannot be made.
    static KeepFood* create(int foodNo);
    using engine::Node::init;
    virtual bool init(int foodNo);
    bool isEmpty() const { return _empty; }
    void setEmpty(bool empty);
    int getFoodNo() const { return _foodNo; }
    void setOpacity(uint8_t opacity) override;

private:
    int _foodNo = 0;
    bool _empty = false;
    engine::Sprite* _full = nullptr;
    engine::Sprite* _emptyPicture = nullptr;
};

class FixedObjectKeep : public FixedObject {
public:
    static FixedObjectKeep* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectKeep>(objectNo, gameType, isFromStorage, endTime);
    }
    using FixedObject::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;

    // The food held (0: empty keep) and its portions; the pictures and the stock balloon follow.
    void setFood(int foodNo, int count) override;
    void addFood(int foodNo, int n) { setFood(foodNo, getFoodCount() + n); }
    virtual void addFood(int n) { setFood(getFoodNo(), getFoodCount() + n); }
    void removeFood() { setFood(0, 0); }
    int getFoodNo() const override { return FixedObject::getFoodNo(); }
    int getFoodCount() const override { return FixedObject::getFoodCount(); }

    // Sold portions since the income was collected; setting them re-decides the income balloon.
    void setSellFoodCount(int n);
    virtual void addSellFoodCount(int n) { setSellFoodCount(_sellCount + n); }
    virtual int getSellFoodCount() const { return _sellCount; }
    void setSellTipCount(int n) { _tipCount = n; }
    virtual void addSellTipCount(int n) { _tipCount += n; }
    virtual int getSellTipCount() const { return _tipCount; }
    int getIncomeThreshold() const { return _incomeThreshold; }

    int getSellFoodRemainTimeSec() const;
    int getInstantlySellFoodCostRuby() const;
    int getFoodRewardGold() const;
    int getSellFoodRewardGold() const;
    void startIncomeBalloonForce();
    void endIncomeBalloonForce();
    engine::Node* getIncomeBalloon() const { return _incomeBalloon; }
    engine::Node* getFoodBalloon() const { return _foodBalloon; }
    KeepFood* getKeepFood(int index) const { return index == 0 ? _food1 : index == 1 ? _food2 : nullptr; }

    // Sell, store and store all (tags 7, 8, 9): refused while income waits, asked while food is left.
    void menuCallback(engine::Node* sender) override;
    void menuCheckYesCallback(engine::Ref* sender);
    void setOpacity(uint8_t opacity) override;

protected:
    // Hands an edit-menu choice on to the base's handling (the sale or storage itself).
    virtual void passMenuOn(engine::Node* sender);

private:
    int foodSellPrice() const;
    void showIncomeBalloon();

    int _incomeThreshold = 10;
    KeepFood* _food1 = nullptr;
    KeepFood* _food2 = nullptr;
    int _sellCount = 0, _tipCount = 0;
    engine::Node* _foodBalloon = nullptr;
    engine::Node* _incomeBalloon = nullptr;
    objmenu::HeldSender _heldSender;
};
