// The finish-building window of an object still under construction: one card per install cost (the
// player's holding against the amount needed, with a gauge) on the card row, Close, and Complete,
// which is enabled only when no cost lacks. Complete sends the completion; the costs are spent and
// the object made ready only when the server accepts.
#pragma once

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class FixedObject;
class RequestHandler;

// One install cost: name, icon, "holding/needed" and a gauge of the holding.
class BuildCompleteListItem : public engine::MenuItemSprite {
public:
    static BuildCompleteListItem* create(const CostInfo& cost);
    using engine::MenuItemSprite::init;
    virtual bool init(const CostInfo& cost);
};

class BuildCompletePopupLayer : public PopupLayer {
public:
    static BuildCompletePopupLayer* create(FixedObject* object);

    using PopupLayer::init;
    virtual bool init(FixedObject* object);

    // Closes with the animation.
    void menuCloseCallback(engine::Ref* sender) override;
    void menuCompleteCallback(engine::Ref* sender);
    void sendDataCompleteObject(FixedObject* object);
    void onRecvDataCompleteObject(RequestHandler* sender);

    FixedObject* getObject() const { return _object; }
    engine::MenuItem* getCloseButton() const { return _closeButton; }
    engine::MenuItem* getCompleteButton() const { return _completeButton; }
    const engine::Vector<engine::MenuItem*>& getCards() const { return _cards; }

private:
    FixedObject* _object = nullptr;  // the area owns it
    engine::MenuItem* _closeButton = nullptr;
    engine::MenuItem* _completeButton = nullptr;
    engine::Vector<engine::MenuItem*> _cards;
};
