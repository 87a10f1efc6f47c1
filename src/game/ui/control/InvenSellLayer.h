// The windows that sell several units of one stored thing back for gold: backgrounds, employees
// (costumes), cooking materials and stored objects. Each shows the icon, the count held, the gold
// for one, the chosen count and the gold it brings; the sell button sends the kind's sell request
// and, once the server accepts it, takes the units out of the inventory, adds the gold and closes.
// InvenSellLayer holds what the four share; each kind names its row, inventory and request.
#pragma once

#include <string>

#include "common/CostInfoWidgets.h"
#include "game/ui/control/ControlLayer.h"

namespace engine {
class Label;
}  // namespace engine
class InvenUnitManager;
class RequestHandler;
class BackgroundSellHandler;
class InvenEmployeeSellHandler;
class InvenMaterialSellHandler;
class SellObjectInvenHandler;

class InvenSellLayer : public ControlLayerSell {
public:
    void valueChanged(engine::Ref* sender, engine::extension::Control::EventType eventType) override;
    void menuSellCallback(engine::Ref* sender);

    int getNo() const { return _no; }
    long getEndTime() const { return _endTime; }
    int getCount() const { return _count; }
    int getUnitPrice() const { return _unitPrice; }
    int getMax() const { return _max; }
    engine::Label* getHeldRow() const { return _heldRow; }
    engine::Label* getCountRow() const { return _countRow; }
    CostInfoBar* getUnitPriceBar() const { return _unitPriceBar; }
    CostInfoBar* getTotalBar() const { return _totalBar; }

protected:
    // The window of the unit (no, endTime), `held` of which are stored, sold at `unitPrice` gold each.
    bool initSell(int no, long endTime, const std::string& title, int held, int unitPrice,
                  const std::string& icon);
    // Sends the kind's request for `count` units of the window's unit.
    virtual void sendSell(int count) = 0;
    // After the kind's reply: on result 0 takes `count` of (no, endTime) out of the inventory, pays
    // count x unitPrice gold and removes the window at once; any other code shows its error popup.
    void finishSell(RequestHandler* handler, InvenUnitManager* inventory, int no, long endTime, int count,
                    int unitPrice);

private:
    int _no = 0;
    long _endTime = 0;
    int _count = 0;
    int _unitPrice = 0;
    int _min = 0;
    int _max = 0;
    engine::Label* _heldRow = nullptr;
    engine::Label* _countRow = nullptr;
    CostInfoBar* _unitPriceBar = nullptr;
    CostInfoBar* _totalBar = nullptr;
};

class BackgroundSellLayer : public InvenSellLayer {
public:
    static BackgroundSellLayer* create(int backgroundNo, long endTime);
    virtual bool init(int backgroundNo, long endTime);
    using InvenSellLayer::init;
    void sendDataBackgroundSell(int backgroundNo, long endTime, int count);
    void onRecvDataBackgroundSell(BackgroundSellHandler* handler);

private:
    void sendSell(int count) override;
};

class EmployeeSellLayer : public InvenSellLayer {
public:
    static EmployeeSellLayer* create(int costumeNo, long endTime);
    virtual bool init(int costumeNo, long endTime);
    using InvenSellLayer::init;
    void sendDataEmployeeSell(int costumeNo, long endTime, int count);
    void onRecvDataEmployeeSell(InvenEmployeeSellHandler* handler);

private:
    void sendSell(int count) override;
};

// Materials are untimed (end time 0); a material sold out stays listed with count 0. Opened during
// the material-selling tutorial, it points the tutorial arrow at the plus arrow.
class MaterialSellLayer : public InvenSellLayer {
public:
    static MaterialSellLayer* create(int materialNo);
    virtual bool init(int materialNo);
    using InvenSellLayer::init;
    void sendDataMaterialSell(int materialNo, int count);
    void onRecvDataMaterialSell(InvenMaterialSellHandler* handler);

private:
    void sendSell(int count) override;
};

// Title and price from the object's property row, icon from the object row.
class ObjectSellLayer : public InvenSellLayer {
public:
    static ObjectSellLayer* create(int objectNo, long endTime);
    virtual bool init(int objectNo, long endTime);
    using InvenSellLayer::init;
    void sendDataObjectSell(int objectNo, long endTime, int count);
    void onRecvDataObjectSell(SellObjectInvenHandler* handler);

private:
    void sendSell(int count) override;
};
