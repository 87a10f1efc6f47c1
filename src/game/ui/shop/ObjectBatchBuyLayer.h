// The window that buys the units storage lacks when the player installs an object kind on all its free
// places: the object's own product with its unit price and the total for the missing units. OK checks
// that the player can pay the total, then calls back with the window.
#pragma once

#include <functional>

#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/ObjectBuyPages.h"

class FixedObject;

class ObjectBatchBuyLayer : public PopupLayer {
public:
    using Callback = std::function<void(ObjectBatchBuyLayer*)>;
    static constexpr float kDescY = 602;
    static constexpr float kCounterY = 541;
    static constexpr float kLevelY = 271;
    static constexpr float kPriceY = 209;
    static constexpr float kTotalTextY = 120;
    static constexpr float kTotalPriceY = 58;
    static constexpr int kEmptyStyle = 43;
    static constexpr int kTotalStyle = 13;

    static ObjectBatchBuyLayer* create(FixedObject* object, int have, int missing, const Callback& callback);
    virtual bool init(FixedObject* object, int have, int missing, const Callback& callback);
    using PopupLayer::init;

    virtual FixedObject* getObject() const { return _object; }

    void menuPrevCallback(engine::Ref* sender);
    void menuNextCallback(engine::Ref* sender);
    void menuOkCallback(engine::Ref* sender);
    void menuCancelCallback(engine::Ref* sender);
    engine::Node* createEmptyNode();
    engine::Node* createListNode(int productNo, int objectNo);

    int getMissing() const { return _missing; }
    const objectbuy::Pages& getPages() const { return _pages; }
    engine::Label* getDescLabel() const { return _descLabel; }
    engine::Label* getCounterLabel() const { return _counterLabel; }

private:
    // "index + 1 / nodes" after a step.
    void showCounter();

    FixedObject* _object = nullptr;
    int _missing = 0;
    Callback _callback;
    objectbuy::Pages _pages;
    engine::Label* _descLabel = nullptr;
    engine::Label* _counterLabel = nullptr;
};
