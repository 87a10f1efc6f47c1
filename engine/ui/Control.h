// Controls: a layer that sends touch-down / drag / touch-up events to target members, the
// nine-slice button with a title, and the slider.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Layer.h"

namespace engine {

class Label;
class Scale9Sprite;
class Sprite;

namespace extension {

class Control : public Layer {
public:
    // Each value has a bit of its own, so one EventType can carry several events: TOUCH_DOWN |
    // TOUCH_UP_INSIDE is 1 | 32 = 33. Such a mask equals no single enumerator, so test it with &
    // on the int value, not with == or a switch.
    enum class EventType {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8
    };
    enum class State { NORMAL = 1 << 0, HIGH_LIGHTED = 1 << 1, DISABLED = 1 << 2, SELECTED = 1 << 3 };
    // The target must derive from Ref, because the action is called as a member of Ref. Its first
    // argument is the control that raised the event.
    typedef void (Ref::*Handler)(Ref*, EventType);

    static Control* create();
    Control();
    ~Control() override;
    bool init() override;

    // Calls (target->*action)(this, event) for each event in the mask.
    virtual void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    virtual void removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    virtual void sendActionsForControlEvents(EventType events);

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return _highlighted; }
    State getState() const { return _state; }
    bool hasVisibleParents() const;
    virtual bool isTouchInside(Touch* touch);
    Vec2 getTouchLocation(Touch* touch);
    // Empty here so that it can be called on any control; the button and the slider override it to
    // arrange their parts.
    virtual void needsLayout() {}

protected:
    // One registered target, action and mask. The target is a plain pointer, so the entry by
    // itself does not keep the target alive.
    struct Invocation {
        Ref* target;
        Handler action;
        // An int and not an EventType, so that the bits can be tested with & directly; enum class
        // has no built-in bit operators.
        int events;
    };
    std::vector<Invocation> _invocations;
    // getState() returns _state and does not work it out from these flags, so a changed flag shows
    // there only if _state is written too.
    bool _enabled = true, _selected = false, _highlighted = false;
    State _state = State::NORMAL;
};

// Lets callers join events for one registration. The cast back is valid for every combination
// because an enum class has int as its underlying type by default.
inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return Control::EventType(int(a) | int(b));
}

// The cast turns a member pointer of a derived class into one of Ref. It compiles only if the
// class derives from Ref and the method takes exactly (Ref*, EventType). The call is defined only
// when the target really is an object of that class.
#define cccontrol_selector(_SELECTOR) static_cast<::engine::extension::Control::Handler>(&_SELECTOR)

class ControlButton : public Control {
public:
    static ControlButton* create();
    // The background alone (the game puts its own label on it).
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(Node* label, Scale9Sprite* background, bool autoSizeWithLabel = true);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    ~ControlButton() override;
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background, bool autoSize);

    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _adjustBackgroundImage; }
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setZoomOnTouchDown(bool z) { _zoomOnTouchDown = z; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setLabelAnchorPoint(const Vec2& p);
    // Typed as Node because the title may be any node given to create() or setTitleLabel(); cast
    // it before using label-only methods.
    Node* getTitleLabel() const { return _titleLabel; }
    void setTitleLabel(Node* label);
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    bool isPushed() const { return _isPushed; }
    void setMargins(int horizontal, int vertical);

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Scale9Sprite* backgroundForState(State state) const;
    Node* _titleLabel = nullptr;
    Scale9Sprite* _backgroundSprite = nullptr;
    // The map does not release its pointers by itself, so code that replaces or erases an entry
    // has to balance the retain.
    std::map<int, Scale9Sprite*> _backgrounds;  // retained
    std::map<int, std::string> _titles;
    std::map<int, Color3B> _titleColors;
    bool _adjustBackgroundImage = true;
    bool _zoomOnTouchDown = true;
    bool _isPushed = false;
    Size _preferredSize;
    // A fraction of the label's size; 0.5, 0.5 is its centre.
    Vec2 _labelAnchorPoint{0.5f, 0.5f};
    int _marginH = 24, _marginV = 12;
};

class ControlSlider : public Control {
public:
    static ControlSlider* create(const char* trackFile, const char* progressFile, const char* thumbFile);
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    // Kept within [min, max]; every call raises value-changed.
    virtual void setValue(float value);
    float getValue() const { return _value; }
    virtual void setMinimumValue(float v);
    float getMinimumValue() const { return _minimumValue; }
    // Never moves the minimum: a maximum below it is raised to it.
    virtual void setMaximumValue(float v);
    float getMaximumValue() const { return _maximumValue; }
    // Stores the bound and leaves _value as it is; a value already outside the new bound is not
    // pulled in by this call.
    void setMinimumAllowedValue(float v) { _minimumAllowedValue = v; }
    void setMaximumAllowedValue(float v) { _maximumAllowedValue = v; }
    Sprite* getThumbSprite() const { return _thumbSprite; }
    Sprite* getProgressSprite() const { return _progressSprite; }
    Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    void setEnabled(bool enabled) override;
    bool isTouchInside(Touch* touch) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    float valueForLocation(const Vec2& location) const;
    void sliderMoved(const Vec2& location);
    // All three sprites are null until a sprite is assigned, and the getters hand them out
    // unchecked.
    Sprite* _backgroundSprite = nullptr;
    Sprite* _progressSprite = nullptr;
    Sprite* _thumbSprite = nullptr;
    Rect _progressRect;
    // The range starts as 0 to 1 with the value at its low end, and the allowed range below starts
    // equal to it, so it restricts nothing until it is changed.
    float _value = 0, _minimumValue = 0, _maximumValue = 1;
    float _minimumAllowedValue = 0, _maximumAllowedValue = 1;
};

}  // namespace extension
}  // namespace engine
