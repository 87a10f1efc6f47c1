/*
 * Builds the popup's controls in init and then runs on two sources of events: the slider's value
 * changes and the touches on the two arrows. The slider holds the quantity, and the arrows change
 * nothing but its value, so dragging and stepping share one source of truth. valueChanged reads
 * that value to switch the confirm button and to move the tutorial arrow. A touch starts a delay
 * timer, which hands over to a repeat timer; both act on the single _heldArrow.
 */
#include "game/ui/control/ControlLayer.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "game/mission/LevelMissionTutorialManager.h"

using namespace engine;
using namespace engine::extension;
using engine::ui::Button;
using engine::ui::Widget;

namespace {
constexpr int kMinusId = 1;
constexpr int kPlusId = 2;
constexpr float kStartDelay = 0.2f;
constexpr float kRepeat = 0.04f;
const char* const kStartKey = "control_long_start";
const char* const kPressKey = "control_long_press";

MenuItemSprite* confirmButton(const std::string& base, const ccMenuCallback& callback) {
    return SpriteMenuItemWithDisabled(base, callback);
}
}  // namespace

bool ControlLayer::init(const std::string& title, int min, int max, MenuItem* confirmItem) {
    if (!PopupLayer::init(Size(1000, 766), title, true)) return false;
    const Rect t = getTableRect();
    const float row = t.origin.y + 274;
    _slider = ControlSlider::create(Sprite::createWithSpriteFrameName("popup_sliderTrack.png"),
                                    Sprite::createWithSpriteFrameName("popup_sliderProgress.png"),
                                    Sprite::createWithSpriteFrameName("popup_sliderThumb.png"));
    if (!_slider) return false;
    _slider->setMinimumValue(static_cast<float>(min));
    _slider->setMaximumValue(static_cast<float>(max));
    _slider->setPosition(Vec2(t.getMidX(), row));
    // Registered after the range is set, so setting the limits above does not reach valueChanged.
    // The pointer names a virtual method, so the call lands in a subclass's override.
    _slider->addTargetWithActionForControlEvents(
        this, static_cast<Control::Handler>(&ControlLayer::valueChanged), Control::EventType::VALUE_CHANGED);
    addChild(_slider);

    auto arrow = [this](const char* normal, const char* pressed, const Vec2& anchor, const Vec2& at, int id) {
        Button* b = Button::create(normal, pressed, "", Widget::TextureResType::PLIST);
        b->setAnchorPoint(anchor);
        b->setPosition(at);
        b->addTouchEventListener([this](Ref* s, Widget::TouchEventType type) { buttonTouchEvent(s, type); });
        // The z-order doubles as the arrow's identity: activeButton reads it back to tell minus
        // from plus. Giving an arrow another z-order would make its presses do nothing.
        b->setLocalZOrder(id);
        addChild(b, id);
        return b;
    };
    // Each arrow is anchored on its outer edge, so both stay inside the table's width whatever the
    // size of their pictures.
    _minusArrow =
        arrow("popup_arrow_l.png", "popup_arrow_l_p.png", Vec2(0, 0.5f), Vec2(t.getMinX(), row), kMinusId);
    _plusArrow =
        arrow("popup_arrow_r.png", "popup_arrow_r_p.png", Vec2(1, 0.5f), Vec2(t.getMaxX(), row), kPlusId);

    _confirmItem = confirmItem;
    if (_confirmItem) {
        _confirmItem->setAnchorPoint(Vec2(0.5f, 0));
        _confirmItem->setPosition(Vec2(t.getMidX(), t.origin.y + 24));
        Menu* menu = Menu::createWithItem(_confirmItem);
        // With the menu at the layer's origin, the item's position above counts in the layer's own
        // coordinates.
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
        // Starts disabled; valueChanged enables it once the quantity is above 0.
        _confirmItem->setEnabled(false);
    }
    return true;
}

int ControlLayer::getQuantity() const {
    return _slider ? static_cast<int>(_slider->getValue()) : 0;
}

void ControlLayer::activeButton(Node* button) {
    if (!button || !_slider) return;
    // Steps start from the truncated value: with the slider dragged to 3.7, q is 3, so plus sets 4
    // and minus sets 2.
    const int q = getQuantity();
    const int m = static_cast<int>(_slider->getMaximumValue());
    switch (button->getLocalZOrder()) {
        case kMinusId:
            if (q > 0) _slider->setValue(static_cast<float>(q - 1));
            break;
        case kPlusId:
            if (q < m) _slider->setValue(static_cast<float>(q + 1));
            break;
        default:
            break;
    }
}

void ControlLayer::stopSteps() {
    // Either timer may be the running one, depending on how long the arrow has been held, so both
    // keys are dropped.
    unschedule(kStartKey);
    unschedule(kPressKey);
}

void ControlLayer::buttonTouchEvent(Ref* sender, Widget::TouchEventType type) {
    switch (type) {
        case Widget::TouchEventType::BEGAN:
            // Both arrows share the timer keys and _heldArrow, so a new press first ends the
            // timers of an earlier one.
            stopSteps();
            _repeating = false;
            _heldArrow = dynamic_cast<Node*>(sender);
            schedule([this](float dt) { longkeyStartStep(dt); }, kStartDelay, kStartKey);
            break;
        case Widget::TouchEventType::MOVED:
            break;
        case Widget::TouchEventType::ENDED:
            // A release before the 0.2 s delay counts as a tap and makes one step here. Once
            // repeating has begun, the timer has done the stepping and the release adds none.
            if (!_repeating) activeButton(_heldArrow);
            stopSteps();
            break;
        // A cancelled touch makes no step of its own, but steps already repeated stay.
        case Widget::TouchEventType::CANCELED:
            stopSteps();
            break;
    }
}

void ControlLayer::longkeyStartStep(float) {
    // The delay timer would otherwise fire again every 0.2 s, so its first run removes it before
    // starting the 0.04 s repeat, about 25 steps a second.
    unschedule(kStartKey);
    _repeating = true;
    schedule([this](float dt) { longkeyPressStep(dt); }, kRepeat, kPressKey);
}

void ControlLayer::longkeyPressStep(float) {
    activeButton(_heldArrow);
}

void ControlLayer::valueChanged(Ref* sender, Control::EventType) {
    auto* slider = dynamic_cast<ControlSlider*>(sender);
    // A sender that is not a slider counts as quantity 0, which disables the confirm button.
    const int q = slider ? static_cast<int>(slider->getValue()) : 0;
    if (_confirmItem) _confirmItem->setEnabled(q > 0);
    // The hint moves only if one is already showing: focusValueChange has to be called once to
    // start it, and without that both pointers stay null and these branches are skipped.
    if (q > 0 && _quantityFocusArrow) {
        unfocusValueChange();
        focusOk();
    }
    if (q <= 0 && _confirmFocusArrow) {
        unfocusOk();
        focusValueChange();
    }
}

void ControlLayer::focusValueChange() {
    // Removing the old arrow first keeps a repeated call from leaving two on the layer.
    unfocusValueChange();
    _quantityFocusArrow = LevelMissionTutorialManager::getInstance()->createFocusArrow(_plusArrow, this, 3);
    if (_quantityFocusArrow) addChild(_quantityFocusArrow, 10);
}

void ControlLayer::unfocusValueChange() {
    if (!_quantityFocusArrow) return;
    _quantityFocusArrow->removeFromParent();
    // The field holds no reference of its own, so it is cleared along with the removal; a stale
    // pointer would be used by the next valueChanged.
    _quantityFocusArrow = nullptr;
}

void ControlLayer::focusOk() {
    unfocusOk();
    _confirmFocusArrow = LevelMissionTutorialManager::getInstance()->createFocusArrow(_confirmItem, this, 3);
    if (_confirmFocusArrow) addChild(_confirmFocusArrow, 10);
}

void ControlLayer::unfocusOk() {
    if (!_confirmFocusArrow) return;
    _confirmFocusArrow->removeFromParent();
    _confirmFocusArrow = nullptr;
}

bool ControlLayerBuy::init(const std::string& title, int min, int max, const ccMenuCallback& callback) {
    return ControlLayer::init(title, min, max, confirmButton("popup_btn_buy", callback));
}

bool ControlLayerSell::init(const std::string& title, int min, int max, const ccMenuCallback& callback) {
    return ControlLayer::init(title, min, max, confirmButton("popup_btn_sell", callback));
}
