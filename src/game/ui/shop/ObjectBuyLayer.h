// The window that chooses one shop product of an object kind while the player places or edits an
// object: one product node at a time with the arrows, OK calling back with the window. The chosen
// node's tag is the product number.
#pragma once

#include <functional>

#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/ObjectBuyPages.h"

class ObjectBuyLayer : public PopupLayer {
public:
    using Callback = std::function<void(ObjectBuyLayer*)>;
    static constexpr float kDescY = 578;
    static constexpr float kDescMargin = 168;
    static constexpr float kLevelY = 201;
    static constexpr float kPriceY = 139;

    static ObjectBuyLayer* create(int objectNo, const Callback& callback);
    virtual bool init(int objectNo, const Callback& callback);
    using PopupLayer::init;

    // The shown product node; null when there is no product.
    virtual engine::Node* getSelectedListNode() const { return _pages.getSelected(); }

    void menuPrevCallback(engine::Ref* sender);
    void menuNextCallback(engine::Ref* sender);
    void menuOkCallback(engine::Ref* sender);
    void menuCancelCallback(engine::Ref* sender);
    engine::Node* createEmptyNode();
    engine::Node* createListNode(int productNo);

    const objectbuy::Pages& getPages() const { return _pages; }
    engine::Label* getDescLabel() const { return _descLabel; }

private:
    Callback _callback;
    objectbuy::Pages _pages;
    engine::Label* _descLabel = nullptr;
};
