// The quantity chooser: a framed popup with a slider for the quantity, minus and plus arrows that
// step it by one and repeat while held, and a confirm button enabled while the quantity is above 0;
// with the level-quest tutorial started, an arrow points at plus at quantity 0 and at the confirm
// button above it. ControlLayerBuy and ControlLayerSell fix the confirm button's pictures.
#pragma once

#include <string>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"
#include "game/ui/popup/PopupLayer.h"

class ControlLayer : public PopupLayer {
public:
    // Subclasses call ControlLayer::valueChanged first, then read the quantity from the sender.
    virtual void valueChanged(engine::Ref* sender, engine::extension::Control::EventType eventType);
    virtual bool init(const std::string& title, int min, int max, engine::MenuItem* confirmItem);
    using PopupLayer::init;

    void buttonTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void longkeyStartStep(float dt);
    void longkeyPressStep(float dt);
    // One step of an arrow: 1 minus (down to 0), 2 plus (up to the maximum).
    void activeButton(engine::Node* button);

    void focusValueChange();
    void unfocusValueChange();
    void focusOk();
    void unfocusOk();

    // The slider's value truncated toward zero.
    int getQuantity() const;
    engine::extension::ControlSlider* getSlider() const { return _slider; }
    engine::MenuItem* getConfirmItem() const { return _confirmItem; }
    engine::ui::Button* getMinusArrow() const { return _minusArrow; }
    engine::ui::Button* getPlusArrow() const { return _plusArrow; }
    engine::Node* getQuantityFocusArrow() const { return _quantityFocusArrow; }
    engine::Node* getConfirmFocusArrow() const { return _confirmFocusArrow; }

private:
    void stopSteps();

    engine::extension::ControlSlider* _slider = nullptr;
    engine::MenuItem* _confirmItem = nullptr;
    engine::Node* _heldArrow = nullptr;
    bool _repeating = false;
    engine::ui::Button* _minusArrow = nullptr;
    engine::ui::Button* _plusArrow = nullptr;
    engine::Node* _quantityFocusArrow = nullptr;
    engine::Node* _confirmFocusArrow = nullptr;
};

class ControlLayerBuy : public ControlLayer {
public:
    virtual bool init(const std::string& title, int min, int max, const engine::ccMenuCallback& callback);
    using ControlLayer::init;
};

class ControlLayerSell : public ControlLayer {
public:
    virtual bool init(const std::string& title, int min, int max, const engine::ccMenuCallback& callback);
    using ControlLayer::init;
};
