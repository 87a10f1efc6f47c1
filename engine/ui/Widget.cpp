/*
 * Turns touches into highlight changes and callbacks for a tree of widgets, and builds a button on
 * top of that from up to three pictures and a text label. A touch is claimed in onTouchBegan, and
 * from then on the highlight flag carries the state: moves update it, and the end of the touch
 * reads it to choose between a click and a cancel. Events can also climb the parent chain, so that
 * an enclosing widget sees its children's touches. The button reacts to the same flag by choosing
 * which picture is visible. Loading, resizing and switching to nine-slice all end in
 * layoutRenderers, which fits the pictures to the content size.
 */
#include "engine/ui/Widget.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"
#include "engine/TouchBinding.h"
#include "engine/text/Label.h"

namespace engine {
namespace ui {

Widget::Widget() = default;

Widget::~Widget() {
    // Touch may still be enabled at destruction, so the listener is released here as well as in
    // setTouchEnabled.
    unbindTouches(this, _touchListener);
}

Widget* Widget::create() {
    auto* w = new Widget();
    if (w->init()) {
        // The caller gets an autoreleased object and must retain it or add it to a parent to keep
        // it.
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    // Repeating the current state must not bind a second listener.
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (enabled)
        _touchListener = bindTouches(this, _swallowTouches);
    else
        unbindTouches(this, _touchListener);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    // A live listener is updated at once; otherwise the stored flag is used at the next bind.
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const {
    return _swallowTouches;
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == _highlight) return;
    _highlight = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Testing in the widget's own space keeps the plain rectangle valid when the node is moved,
    // scaled or rotated.
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(Vec2(), _contentSize).containsPoint(p);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // The walk starts at the parent and skips nodes that don't clip, so one clipping ancestor that
    // misses the point is enough to refuse it.
    for (Node* p = _parent; p; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (w && w->isClippingWidget() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::ancestorsVisibleAndEnabled() const {
    for (Node* p = _parent; p; p = p->getParent()) {
        // Visibility counts for every ancestor node, the enabled state only for those that are
        // widgets. The widget's own state is left to the caller.
        if (!p->isVisible()) return false;
        auto* w = dynamic_cast<Widget*>(p);
        if (w && !w->isEnabled()) return false;
    }
    return true;
}

// Hands the event to the nearest widget ancestor only. The base interceptTouchEvent calls back
// into this method, so the event climbs one widget at a time until an override stops passing it
// on; sender stays the widget that was touched.
void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    for (Node* p = _parent; p; p = p->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(p)) {
            w->interceptTouchEvent(event, sender, touch);
            return;
        }
    }
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    propagateTouchEvent(event, sender, touch);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    _hitted = false;
    if (isVisible() && isEnabled() && ancestorsVisibleAndEnabled()) {
        _touchBeganPosition = touch->getLocation();
        _hitted = hitTest(_touchBeganPosition) && isClippingParentContainsPoint(_touchBeganPosition);
    }
    if (!_hitted) return false;
    setHighlighted(true);
    // A callback may remove this widget from its parent, so the extra reference keeps it alive
    // until the last member access.
    retain();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    if (_touchCallback) _touchCallback(this, TouchEventType::BEGAN);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    _touchMovePosition = touch->getLocation();
    // Sliding off the widget drops the highlight and sliding back restores it, which decides
    // whether the release counts as a click.
    setHighlighted(hitTest(_touchMovePosition));
    retain();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    if (_touchCallback) _touchCallback(this, TouchEventType::MOVED);
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    retain();
    // Ancestors hear of the end before the highlight is read, so one that clears the sender's
    // highlight in interceptTouchEvent turns the click into a cancel.
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Saved before it is cleared below. The end position is not hit-tested; the last highlight
    // state decides.
    bool wasHighlighted = _highlight;
    setHighlighted(false);
    if (wasHighlighted) {
        if (_touchCallback) _touchCallback(this, TouchEventType::ENDED);
        if (_clickCallback) _clickCallback(this);
    } else if (_touchCallback) {
        _touchCallback(this, TouchEventType::CANCELED);
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    setHighlighted(false);
    retain();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    if (_touchCallback) _touchCallback(this, TouchEventType::CANCELED);
    release();
}

// ---- Layout ----
Layout* Layout::create() {
    auto* l = new Layout();
    if (l->init()) {
        // Replaces the centred anchor set by Widget::init, so a layout is positioned by its lower
        // left corner.
        l->setAnchorPoint(Vec2(0, 0));
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

// ---- Button ----
Button* Button::create() {
    auto* b = new Button();
    if (b->init()) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

Button* Button::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                       TextureResType type) {
    Button* b = create();
    if (b) b->loadTextures(normal, selected, disabled, type);
    return b;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Returns null only for an empty name; a picture that can't be loaded gives a placeholder, so the
// slot is still filled.
Node* Button::makeRenderer(const std::string& name, TextureResType type) {
    if (name.empty()) return nullptr;
    if (_scale9) {
        Scale9Sprite* s = type == TextureResType::PLIST
                              ? Scale9Sprite::createWithSpriteFrameName(name, _capInsets)
                              : Scale9Sprite::create(name, Rect::ZERO, _capInsets);
        if (!s) {
            log("Button: picture \"%s\" missing, showing a placeholder", name.c_str());
            s = Scale9Sprite::createPlaceholder();
        }
        return s;
    }
    Sprite* s =
        type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!s) {
        log("Button: picture \"%s\" missing, showing a placeholder", name.c_str());
        s = Sprite::create();
        s->setPlaceholder(Size(64, 64));
    }
    return s;
}

void Button::replace(Node*& slot, Node* node) {
    if (slot) removeChild(slot, true);
    slot = node;
    // The negative order draws pictures beneath the title, which is added at 1. A null node just
    // leaves the slot empty.
    if (node) addChild(node, -1);
}

void Button::loadTextures(const std::string& n, const std::string& s, const std::string& d,
                          TextureResType type) {
    loadTextureNormal(n, type);
    loadTexturePressed(s, type);
    loadTextureDisabled(d, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    _files[0] = name;
    _types[0] = type;
    replace(_normal, makeRenderer(name, type));
    // A plain button takes the size of each new normal picture, while a nine-slice one does so
    // only when it has no width yet. The base setter is called because the layout follows anyway.
    if (_normal && (!_scale9 || _contentSize.width <= 0)) Node::setContentSize(_normal->getContentSize());
    layoutRenderers();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    _files[1] = name;
    _types[1] = type;
    replace(_pressed, makeRenderer(name, type));
    layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    _files[2] = name;
    _types[2] = type;
    replace(_disabled, makeRenderer(name, type));
    layoutRenderers();
}

void Button::setScale9Enabled(bool enabled) {
    if (enabled == _scale9) return;
    // Must be set before the reloads, since makeRenderer reads it to choose the sprite type.
    _scale9 = enabled;
    Size keep = _contentSize;
    loadTextureNormal(_files[0], _types[0]);
    loadTexturePressed(_files[1], _types[1]);
    loadTextureDisabled(_files[2], _types[2]);
    if (enabled && keep.width > 0) setContentSize(keep);
}

void Button::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    // Empty slots and plain sprites fail the cast and are skipped; the stored insets serve
    // pictures made later.
    for (Node* n : {_normal, _pressed, _disabled})
        if (auto* s = dynamic_cast<Scale9Sprite*>(n)) s->setCapInsets(insets);
}

void Button::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutRenderers();
}

void Button::layoutRenderers() {
    Size s = _contentSize;
    for (Node* n : {_normal, _pressed, _disabled}) {
        if (!n) continue;
        if (_scale9) {
            n->setContentSize(s);
        } else {
            Size ns = n->getContentSize();
            // Plain pictures are stretched by scale: a 64x64 picture in a 128x32 button gets 2 and
            // 0.5. A zero side keeps scale 1 and avoids dividing by zero.
            n->setScale(ns.width > 0 ? s.width / ns.width : 1, ns.height > 0 ? s.height / ns.height : 1);
        }
        n->setPosition(s.width / 2, s.height / 2);
    }
    if (_title) _title->setPosition(s.width / 2, s.height / 2);
    // A newly added picture has to be hidden unless it matches the current state.
    updateShown();
}

void Button::updateShown() {
    // The normal picture is the fallback when the wanted one is not loaded. A disabled button
    // never shows the pressed picture.
    Node* shown = _normal;
    if (!_enabled && _disabled)
        shown = _disabled;
    else if (_enabled && _highlight && _pressed)
        shown = _pressed;
    for (Node* n : {_normal, _pressed, _disabled})
        if (n) n->setVisible(n == shown);
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    updateShown();
}

void Button::setHighlighted(bool highlighted) {
    Widget::setHighlighted(highlighted);
    updateShown();
    if (_pressedAction && !_pressed && _normal) {
        // The scale is worked out afresh from the sizes, so repeated calls don't add up. With
        // width 100, a picture 50 wide and zoom 0.1, it is 2.2 while pressed and 2 after.
        float k = highlighted ? 1 + _zoomScale : 1;
        Size ns = _normal->getContentSize();
        if (!_scale9 && ns.width > 0 && ns.height > 0)
            _normal->setScale(_contentSize.width / ns.width * k, _contentSize.height / ns.height * k);
    }
}

void Button::setTitleText(const std::string& text) {
    if (!_title) {
        // The label is made on first use with the stored font and size, so both can be set before
        // there is a title.
        _title = Label::createWithTTF(text, _titleFont, _titleFontSize);
        addChild(_title, 1);
        _title->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    } else {
        _title->setString(text);
    }
}

std::string Button::getTitleText() const {
    return _title ? _title->getString() : "";
}

void Button::setTitleFontName(const std::string& font) {
    _titleFont = font;
    if (_title) {
        // The configuration is read, changed in one field and written back, which keeps the
        // label's other font settings.
        TTFConfig c = _title->getTTFConfig();
        c.fontFilePath = font;
        _title->setTTFConfig(c);
    }
}

void Button::setTitleFontSize(float size) {
    _titleFontSize = size;
    if (_title) {
        TTFConfig c = _title->getTTFConfig();
        c.fontSize = size;
        _title->setTTFConfig(c);
    }
}

void Button::setTitleColor(const Color3B& color) {
    // The colour is kept only in the label, so one must exist first; a later setTitleText changes
    // just its string.
    if (!_title) setTitleText("");
    _title->setTextColor(Color4B(color));
}

}  // namespace ui
}  // namespace engine
