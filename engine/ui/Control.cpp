/*
 * Turns touches into control events and keeps a button and a slider laid out to match their state.
 * Touch handlers first change flags or the value, the setters run needsLayout, and
 * sendActionsForControlEvents then calls the registered handlers. Handlers come last so that they
 * see the new look and may let go of the control. The button picks its background, title and
 * colour from per-state maps, and the slider turns a local x into a value, then the value into a
 * thumb position and a progress crop. Both can be laid out only once their init functions have
 * supplied the sprites.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"

namespace engine {
namespace extension {

// ---- Control ----
Control::Control() = default;
Control::~Control() = default;

Control* Control::create() {
    auto* c = new Control();
    if (c->init()) {
        c->autorelease();
        return c;
    }
    delete c;
    return nullptr;
}

bool Control::init() {
    if (!Layer::init()) return false;
    _state = State::NORMAL;
    _enabled = true;
    _selected = false;
    _highlighted = false;
    setTouchEnabled(true);
    return true;
}

// Entries are not compared with earlier ones, so adding the same handler twice makes it run twice.
// Nothing here retains the target: its entries must be removed before it is destroyed.
void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    _invocations.push_back({target, action, int(events)});
}

// A null target or action matches any. An entry is removed whole as soon as its mask shares one
// bit with events, even if it was registered for others too.
void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    _invocations.erase(std::remove_if(_invocations.begin(), _invocations.end(),
                                      [&](const Invocation& i) {
                                          return (!target || i.target == target) &&
                                                 (!action || i.action == action) && (i.events & int(events));
                                      }),
                       _invocations.end());
}

void Control::sendActionsForControlEvents(EventType events) {
    // A handler may drop the last outside reference to this control; the extra one keeps it alive
    // until the loop ends.
    retain();
    // Handlers may add or remove entries while they run, which would invalidate iterators into
    // _invocations. Such changes take effect from the next send.
    std::vector<Invocation> copy = _invocations;
    // Goes through the nine event bits from low to high and passes handlers one bit at a time, so
    // a handler registered for two events runs twice when both are sent together.
    for (int bit = 0; bit < 9; ++bit) {
        int e = 1 << bit;
        if (!(int(events) & e)) continue;
        for (auto& inv : copy)
            if ((inv.events & e) && inv.target && inv.action) (inv.target->*inv.action)(this, EventType(e));
    }
    release();
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    _state = enabled ? State::NORMAL : State::DISABLED;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

// Looks at ancestors only; callers test the control's own visibility separately.
bool Control::hasVisibleParents() const {
    for (Node* p = _parent; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

// The bounding box is in the parent's space, so the touch is converted there, not into this
// control's own space. Without a parent the location is used as it is.
bool Control::isTouchInside(Touch* touch) {
    Vec2 p = _parent ? _parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(p);
}

Vec2 Control::getTouchLocation(Touch* touch) {
    return convertToNodeSpace(touch->getLocation());
}

// ---- ControlButton ----
ControlButton* ControlButton::create() {
    auto* b = new ControlButton();
    if (b->init()) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    auto* b = new ControlButton();
    if (b->initWithLabelAndBackgroundSprite(nullptr, background, false)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background, bool autoSize) {
    auto* b = new ControlButton();
    if (b->initWithLabelAndBackgroundSprite(label, background, autoSize)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    // Auto-sizing is on because the new background has no size of its own to offer: the button
    // takes the title's size plus margins.
    return create(Label::createWithTTF(title, fontName, fontSize), Scale9Sprite::create(), true);
}

ControlButton::~ControlButton() {
    // Gives back the reference taken in setBackgroundSpriteForState, which is separate from the
    // one held through the child list.
    for (auto& kv : _backgrounds) kv.second->release();
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(nullptr, Scale9Sprite::create(), false);
}

// Fails on a null background, before the label is attached; a null label is fine and gives a
// button without a title.
bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background, bool autoSize) {
    if (!Control::init() || !background) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _adjustBackgroundImage = autoSize;
    _isPushed = false;
    // The layout request in here does nothing yet, as there is no background; the first real
    // layout comes with setBackgroundSpriteForState.
    setTitleLabel(label);
    setBackgroundSpriteForState(background, State::NORMAL);
    // Recorded as the NORMAL title so that states without a title of their own return to this
    // text.
    if (auto* l = dynamic_cast<Label*>(label)) _titles[int(State::NORMAL)] = l->getString();
    needsLayout();
    return true;
}

void ControlButton::setTitleLabel(Node* label) {
    if (_titleLabel) removeChild(_titleLabel, true);
    _titleLabel = label;
    if (label) addChild(label, 1);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    _adjustBackgroundImage = adjust;
    needsLayout();
}

// A zero size in both directions switches to sizing the background from the title. Otherwise the
// size is handed to the existing backgrounds, and later ones get it when they are set, provided
// both sides are positive.
void ControlButton::setPreferredSize(const Size& size) {
    if (size.width == 0 && size.height == 0) {
        _adjustBackgroundImage = true;
    } else {
        _adjustBackgroundImage = false;
        for (auto& kv : _backgrounds) kv.second->setPreferredSize(size);
    }
    _preferredSize = size;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& p) {
    _labelAnchorPoint = p;
    if (_titleLabel) _titleLabel->setAnchorPoint(p);
}

void ControlButton::setMargins(int h, int v) {
    _marginH = h;
    _marginV = v;
    needsLayout();
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[int(state)] = title;
    needsLayout();
}

// Falls back to the NORMAL title, then to an empty string.
std::string ControlButton::getTitleForState(State state) const {
    auto it = _titles.find(int(state));
    if (it != _titles.end()) return it->second;
    it = _titles.find(int(State::NORMAL));
    return it == _titles.end() ? "" : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[int(state)] = color;
    needsLayout();
}

// Replaces the state's sprite, taking the old one out of the child list and releasing it. A null
// sprite is ignored, so a state cannot be cleared this way.
void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    if (!sprite) return;
    auto it = _backgrounds.find(int(state));
    if (it != _backgrounds.end()) {
        if (it->second->getParent() == this) removeChild(it->second, true);
        it->second->release();
    }
    sprite->retain();
    _backgrounds[int(state)] = sprite;
    // Starts hidden; needsLayout shows just the background that belongs to the current state.
    sprite->setVisible(false);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(sprite);
    if (_preferredSize.width > 0 && _preferredSize.height > 0) sprite->setPreferredSize(_preferredSize);
    needsLayout();
}

Scale9Sprite* ControlButton::backgroundForState(State state) const {
    auto it = _backgrounds.find(int(state));
    if (it != _backgrounds.end()) return it->second;
    it = _backgrounds.find(int(State::NORMAL));
    return it == _backgrounds.end() ? nullptr : it->second;
}

void ControlButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

// When the highlight ends, the state returns to NORMAL or DISABLED. With zoom on, the scale is set
// outright to 1.1 or 1.0, replacing any scale given to the button from outside.
void ControlButton::setHighlighted(bool highlighted) {
    _state = highlighted ? State::HIGH_LIGHTED : (_enabled ? State::NORMAL : State::DISABLED);
    Control::setHighlighted(highlighted);
    if (_zoomOnTouchDown) setScale(highlighted ? 1.1f : 1.0f);
}

void ControlButton::setSelected(bool selected) {
    _state = selected ? State::SELECTED : (_enabled ? State::NORMAL : State::DISABLED);
    Control::setSelected(selected);
}

// Rebuilds the look from the flags, not from _state. The order matters: the title and colour are
// applied first because the label's size feeds the background, and the two together give the
// button's size.
void ControlButton::needsLayout() {
    if (_backgrounds.empty()) return;
    State state = !_enabled      ? State::DISABLED
                  : _highlighted ? State::HIGH_LIGHTED
                  : _selected    ? State::SELECTED
                                 : State::NORMAL;
    for (auto& kv : _backgrounds) kv.second->setVisible(false);
    _backgroundSprite = backgroundForState(state);
    if (auto* l = dynamic_cast<Label*>(_titleLabel)) {
        std::string t = getTitleForState(state);
        // Skipped when neither this state nor NORMAL has a title, so a label whose text was set
        // directly keeps it.
        if (_titles.count(int(State::NORMAL)) || _titles.count(int(state))) l->setString(t);
        auto c = _titleColors.find(int(state));
        if (c != _titleColors.end()) l->setColor(c->second);
    }
    Size labelSize = _titleLabel ? _titleLabel->getBoundingBox().size : Size::ZERO;
    if (_backgroundSprite) {
        // An 80x20 title with margins 10 and 5 makes a 100x30 background. Without auto-sizing, a
        // preferred size counts only when both sides are positive; failing that, the sprite keeps
        // its size.
        if (_adjustBackgroundImage && _titleLabel)
            _backgroundSprite->setContentSize(
                Size(labelSize.width + 2.0f * _marginH, labelSize.height + 2.0f * _marginV));
        else if (_preferredSize.width > 0 && _preferredSize.height > 0)
            _backgroundSprite->setContentSize(_preferredSize);
    }
    Size bg = _backgroundSprite ? _backgroundSprite->getBoundingBox().size : Size::ZERO;
    // The larger of title and background in each direction, so neither sticks out of the touch
    // area. Both are then placed at its centre.
    Size size(std::max(labelSize.width, bg.width), std::max(labelSize.height, bg.height));
    Layer::setContentSize(size);
    if (_backgroundSprite) {
        _backgroundSprite->setPosition(size.width / 2, size.height / 2);
        _backgroundSprite->setVisible(true);
    }
    if (_titleLabel) {
        _titleLabel->setAnchorPoint(_labelAnchorPoint);
        _titleLabel->setPosition(size.width / 2, size.height / 2);
    }
}

// A refused touch leaves the pushed flag and the highlight as they were. Hidden ancestors count
// too, since a button can be visible itself inside a hidden panel.
bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    _isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

// The highlight flag remembers whether the finger was inside at the last move. Sliding out sends
// DRAG_EXIT once, then DRAG_OUTSIDE for further moves; coming back sends DRAG_ENTER, then
// DRAG_INSIDE. A disabled, selected or unpushed button loses its highlight and sends nothing.
void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !_isPushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside && isHighlighted()) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (!inside && isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    _isPushed = false;
    // Cleared before sending, so a handler that changes the button's state is not overruled
    // afterwards.
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE
                                                     : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    _isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

// ---- ControlSlider ----
ControlSlider* ControlSlider::create(const char* trackFile, const char* progressFile, const char* thumbFile) {
    // A std::string must not be built from a null pointer, so a missing name is passed as an empty
    // one.
    return create(Sprite::createOrPlaceholder(trackFile ? trackFile : ""),
                  Sprite::createOrPlaceholder(progressFile ? progressFile : ""),
                  Sprite::createOrPlaceholder(thumbFile ? thumbFile : ""));
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    auto* s = new ControlSlider();
    if (s->initWithSprites(track, progress, thumb)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

// Fails when any sprite is null. Sprites are added as track, progress, thumb, and the starting
// range is 0 to 1 with value 0. Layout is called directly rather than through setValue, so no
// VALUE_CHANGED is sent.
bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!Control::init() || !track || !progress || !thumb) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _backgroundSprite = track;
    _progressSprite = progress;
    _thumbSprite = thumb;
    Rect box = track->getBoundingBox();
    Layer::setContentSize(
        Size(box.size.width, std::max(box.size.height, thumb->getBoundingBox().size.height)));
    Size s = _contentSize;
    track->setPosition(s.width / 2, s.height / 2);
    addChild(track);
    // The uncropped rectangle is kept because later layouts cut from it; cutting from the current
    // one could never grow back.
    _progressRect = progress->getTextureRect();
    // Anchored at its left edge, so the bar changes length only on the right.
    progress->setAnchorPoint(Vec2(0, 0.5f));
    progress->setPosition(0, s.height / 2);
    addChild(progress);
    thumb->setPosition(0, s.height / 2);
    addChild(thumb);
    _minimumValue = _minimumAllowedValue = 0;
    _maximumValue = _maximumAllowedValue = 1;
    _value = 0;
    needsLayout();
    return true;
}

// Clamps, lays out, then sends VALUE_CHANGED, even when the value is the same as before. A handler
// that sets this slider's value therefore re-enters here.
void ControlSlider::setValue(float value) {
    value = std::max(_minimumValue, std::min(_maximumValue, value));
    _value = value;
    needsLayout();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

// Raises the maximum when it would fall below the new minimum: on a 0 to 1 range, a minimum of 5
// gives 5 to 5. When changing both ends, set the minimum first, as setMaximumValue will not go
// below the current one. Going through setValue reclamps the value and notifies handlers.
void ControlSlider::setMinimumValue(float v) {
    _minimumValue = v;
    _minimumAllowedValue = v;
    if (_maximumValue < _minimumValue) {
        _maximumValue = _minimumValue;
        _maximumAllowedValue = _minimumValue;
    }
    setValue(_value);
}

void ControlSlider::setMaximumValue(float v) {
    _maximumValue = std::max(v, _minimumValue);
    _maximumAllowedValue = _maximumValue;
    setValue(_value);
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (_thumbSprite) _thumbSprite->setOpacity(enabled ? 255 : 128);
}

// The area is widened by half a thumb on either side, so the thumb can be grabbed at the ends. A
// 200-wide slider with a 20-wide thumb accepts x from -10 to 210.
bool ControlSlider::isTouchInside(Touch* touch) {
    Vec2 p = convertToNodeSpace(touch->getLocation());
    Rect r(Vec2(), _contentSize);
    r.origin.x -= _thumbSprite->getContentSize().width / 2;
    r.size.width += _thumbSprite->getContentSize().width;
    return r.containsPoint(p);
}

void ControlSlider::needsLayout() {
    if (!_thumbSprite || !_progressSprite) return;
    float range = _maximumValue - _minimumValue;
    // An empty range counts as 0 percent, which avoids dividing by zero. In a range of 0 to 10 on
    // a 200-wide track, value 2.5 puts the thumb at x = 50.
    float percent = range > 0 ? (_value - _minimumValue) / range : 0;
    float x = percent * _backgroundSprite->getBoundingBox().size.width;
    _thumbSprite->setPositionX(x);
    Rect r = _progressRect;
    // The crop never exceeds the texture rectangle, so a progress image shorter than the track
    // stops growing at its own width.
    r.size.width = std::min(_progressRect.size.width, x);
    _progressSprite->setTextureRect(r, _progressSprite->isTextureRectRotated(), r.size);
}

// The inverse of the layout step, limited to the allowed range. Touches beyond the track are
// normal during a drag: x = 250 on a 200-wide track gives 1.25 of the range and is clamped.
float ControlSlider::valueForLocation(const Vec2& location) const {
    float w = _backgroundSprite->getBoundingBox().size.width;
    float percent = w > 0 ? location.x / w : 0;
    float v = _minimumValue + percent * (_maximumValue - _minimumValue);
    return std::max(_minimumAllowedValue, std::min(_maximumAllowedValue, v));
}

void ControlSlider::sliderMoved(const Vec2& location) {
    setValue(valueForLocation(location));
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    // Highlighted before the value changes, so handlers of VALUE_CHANGED already see the slider as
    // held. The thumb jumps to the touch at once.
    setHighlighted(true);
    sliderMoved(getTouchLocation(touch));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) {
    // No inside test: once the touch is taken, the thumb follows it even above or below the
    // slider.
    sliderMoved(getTouchLocation(touch));
}

// The last move has already set the value, so only the highlight is cleared. A cancelled touch
// does the same and does not restore the earlier value.
void ControlSlider::onTouchEnded(Touch*, Event*) {
    setHighlighted(false);
}

void ControlSlider::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
}

}  // namespace extension
}  // namespace engine
