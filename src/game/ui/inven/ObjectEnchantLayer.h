// The enchant window: shows an object (or lets the player pick one from storage) with the two cost
// options of its enchant record, asks for confirmation, sends the enchant request of what it was
// opened for (a placed farm object, a placed store object, a storage unit), spends the cost once the
// server accepts, plays the enchant animation and shows the outcome. After a success its owner
// replaces the object and hands the new one back, so the window can enchant again; opened without an
// owner it updates the storage itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "common/CostInfo.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/inven/EnchantObjectInvenItemLayer.h"

class FixedObject;
class InvenUnit;
class ObjectEnchantDelegate;
class ObjectEnchantMainLayer;
class ObjectEnchantSelectLayer;
class RequestHandler;

class ObjectEnchantLayer : public TouchBlockLayer, public EnchantObjectInvenDelegate {
public:
    static constexpr int kCloseSound = 55;
    // The armature files the screens play, registered while the window lives, in this order.
    static const std::vector<std::string>& armatureFiles();

    ObjectEnchantLayer();
    ~ObjectEnchantLayer() override;

    static ObjectEnchantLayer* create();
    static ObjectEnchantLayer* createWithFarmObject(ObjectEnchantDelegate* delegate, FixedObject* object);
    static ObjectEnchantLayer* createWithStoreObject(ObjectEnchantDelegate* delegate, FixedObject* object);
    static ObjectEnchantLayer* createWithInvenObject(ObjectEnchantDelegate* delegate, InvenUnit* unit);
    virtual bool initWithFarmObject(ObjectEnchantDelegate* delegate, FixedObject* object);
    virtual bool initWithStoreObject(ObjectEnchantDelegate* delegate, FixedObject* object);
    virtual bool initWithInvenObject(ObjectEnchantDelegate* delegate, InvenUnit* unit);
    // False only when the touch-blocking base fails.
    virtual bool init(ObjectEnchantDelegate* delegate, int objectNo, long long endTime);
    using TouchBlockLayer::init;

    // Owners hand the replacement back after a success; the main screen shows its number.
    void setFarmObject(FixedObject* object);
    void setStoreObject(FixedObject* object);
    void setInvenObject(InvenUnit* unit);

    // 1 the select screen, 2 the main screen; other values are only stored.
    void setState(int state);
    void menuCloseCallback(engine::Ref* sender);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void select();
    void enchantObjectInvenItemEnchant(EnchantObjectInvenLayer* list, const std::string& unitId) override;
    void buy1();
    void buy2();
    void buyCheckYesCallback(engine::Ref* sender);
    // Cost 1 or 2 of the shown object's enchant record; zero for another index or without a record.
    CostInfo getCostInfo(int index) const;

    void sendDataFarmObjectEnchantRequest(FixedObject* object, int costIndex);
    void sendDataStoreObjectEnchantRequest(FixedObject* object, int costIndex);
    void sendDataInvenObjectEnchantRequest(int objectNo, long long endTime, int costIndex);
    void onRecvDataFarmObjectEnchantRequest(RequestHandler* request);
    void onRecvDataStoreObjectEnchantRequest(RequestHandler* request);
    void onRecvDataInvenObjectEnchantRequest(RequestHandler* request);

    void shuffle();
    void shuffleEnd();

    ObjectEnchantDelegate* getDelegate() const { return _delegate; }
    int getObjectNo() const { return _objectNo; }
    long long getEndTime() const { return _endTime; }
    FixedObject* getFarmObject() const { return _farmObject; }
    FixedObject* getStoreObject() const { return _storeObject; }
    InvenUnit* getInvenObject() const { return _invenObject; }
    ObjectEnchantSelectLayer* getSelectLayer() const { return _selectLayer; }
    ObjectEnchantMainLayer* getMainLayer() const { return _mainLayer; }
    int getState() const { return _state; }
    int getCostIndex() const { return _costIndex; }
    int getResultObjectNo() const { return _resultObjectNo; }
    int getResultObjectState() const { return _resultObjectState; }
    long getResultGrowStart() const { return _resultGrowStart; }
    long getResultGrowEnd() const { return _resultGrowEnd; }
    int getResultHelpState() const { return _resultHelpState; }
    const fullscreen::FrameParts& getFrame() const { return _frame; }
    const std::vector<engine::Node*>& getBars() const { return _bars; }

private:
    void buy(int index);
    // Reads "result"; on 0 spends the chosen cost and takes "obj_no". False (its popup shown) otherwise.
    bool acceptReply(RequestHandler* request);
    // Shows the object on the main screen under its number and end time.
    void showObject(int objectNo, long long endTime);

    std::unique_ptr<fullscreen::Sheets> _sheets;
    ObjectEnchantDelegate* _delegate = nullptr;
    int _objectNo = 0;
    long long _endTime = 0;
    FixedObject* _farmObject = nullptr;
    FixedObject* _storeObject = nullptr;
    InvenUnit* _invenObject = nullptr;
    ObjectEnchantSelectLayer* _selectLayer = nullptr;
    ObjectEnchantMainLayer* _mainLayer = nullptr;
    int _state = 0;
    int _costIndex = 0;
    int _resultObjectNo = 0;
    int _resultObjectState = 0;
    long _resultGrowStart = 0;
    long _resultGrowEnd = 0;
    int _resultHelpState = 0;
    fullscreen::FrameParts _frame;
    std::vector<engine::Node*> _bars;
};
