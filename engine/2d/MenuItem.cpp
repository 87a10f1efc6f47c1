/*
 * Implements menu items that hold a callback and pass their selected and enabled state on to what
 * they show. The base class keeps the flags and runs the callback; the label, sprite and toggle
 * classes override the state methods, call the base and then or first adjust their nodes. Creation
 * goes through make, which runs an init method, and each init reaches MenuItem::initWithCallback
 * before it adds children. A toggle keeps a list of items but has just the chosen one as its
 * child.
 */
#include "engine/2d/MenuItem.h"

#include <cstdarg>

#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"

namespace engine {

namespace {
// Child tags for the three image slots of MenuItemSprite.
const int kNormalTag = 0x3a01, kSelectedTag = 0x3a02, kDisabledTag = 0x3a03;

// Allocates a T and runs `init` on it. Success gives an autoreleased object, so the caller must
// add it to a parent or retain it to keep it; failure deletes it and gives null.
template <typename T, typename F>
T* make(F&& init) {
    T* p = new T();
    if (init(p)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}
}  // namespace

// ---- MenuItem ----
MenuItem::MenuItem() = default;
MenuItem::~MenuItem() = default;

MenuItem* MenuItem::create() {
    return create(nullptr);
}
MenuItem* MenuItem::create(const ccMenuCallback& cb) {
    return make<MenuItem>([&](MenuItem* m) { return m->initWithCallback(cb); });
}

bool MenuItem::init() {
    return initWithCallback(nullptr);
}

// Sets the flags and the callback afresh. An empty callback is allowed: the item can still be
// selected, and activate then calls nothing.
bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    // Calling an empty std::function would throw, so it is tested along with the flag.
    if (!_enabled || !_callback) return;
    retain();  // the callback may remove the item
    _callback(this);
    release();
}

void MenuItem::selected() {
    _selected = true;
}
void MenuItem::unselected() {
    _selected = false;
}
void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
}

// Scale is not applied. An item at (100, 50) of size 80 by 40, anchored at its centre, gives
// origin (60, 30) and size 80 by 40.
Rect MenuItem::rect() const {
    return Rect(_position.x - _contentSize.width * _anchorPoint.x,
                _position.y - _contentSize.height * _anchorPoint.y, _contentSize.width, _contentSize.height);
}

// ---- MenuItemLabel ----
MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& cb) {
    return make<MenuItemLabel>([&](MenuItemLabel* m) { return m->initWithLabel(label, cb); });
}

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setLabel(label);
    _colorBackup = Color3B::WHITE;
    return true;
}

// Swaps the shown node; the old one is removed with cleanup. A null label leaves the item with no
// label but with the content size it had.
void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (_label) removeChild(_label, true);
    _label = label;
    if (label) {
        // With its lower left corner at the item's origin, the label covers exactly the item's
        // content rectangle, which is the area Menu tests for touches.
        label->setAnchorPoint(Vec2(0, 0));
        addChild(label);
        setContentSize(label->getContentSize());
    }
}

// Works only when the node is a Label; for another kind of node, or none, it does nothing. The
// size is read again so that the touch area follows the new text.
void MenuItemLabel::setString(const std::string& text) {
    if (auto* l = dynamic_cast<Label*>(_label)) {
        l->setString(text);
        setContentSize(l->getContentSize());
    }
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Compared before the base class stores the new flag, so only a real change touches the
    // colour. Disabling a red label twice backs up red once, not the grey, and enabling it brings
    // red back.
    if (_enabled != enabled) {
        if (!enabled) {
            _colorBackup = getColor();
            setColor(_disabledColor);
        } else {
            setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

// ---- MenuItemSprite ----
MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& cb) {
    return create(normal, selected, nullptr, cb);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& cb) {
    return make<MenuItemSprite>(
        [&](MenuItemSprite* m) { return m->initWithNormalSprite(normal, selected, disabled, cb); });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (_normalImage) setContentSize(_normalImage->getContentSize());
    return true;
}

// Replaces one image. `slot` is a reference to the member itself, so the assignment changes the
// item. A null image empties the slot, and the same image again is a no-op.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(Vec2(0, 0));
    }
    // Comes after the slot is set, as the new image may now be the one to show or one to hide.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image, kNormalTag);
    // Only the normal image sets the size; the other two leave the touch area alone.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kSelectedTag);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image, kDisabledTag);
}

// Picks one image from the flags and hides the others. The normal image stands in where a state
// has no image of its own: a disabled item with no disabled image shows it, even while selected.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    if (!_enabled && _disabledImage)
        shown = _disabledImage;
    else if (_enabled && _selected && _selectedImage)
        shown = _selectedImage;
    if (_normalImage) _normalImage->setVisible(shown == _normalImage);
    if (_selectedImage) _selectedImage->setVisible(shown == _selectedImage);
    if (_disabledImage) _disabledImage->setVisible(shown == _disabledImage);
}

void MenuItemSprite::selected() {
    // The base sets the flag that updateImagesVisibility reads, so it must run first.
    MenuItem::selected();
    updateImagesVisibility();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}
void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// ---- MenuItemImage ----
MenuItemImage* MenuItemImage::create() {
    return make<MenuItemImage>([](MenuItemImage* m) { return m->init(); });
}

MenuItemImage* MenuItemImage::create(const std::string& n, const std::string& s, const ccMenuCallback& cb) {
    return create(n, s, "", cb);
}

MenuItemImage* MenuItemImage::create(const std::string& n, const std::string& s, const std::string& d,
                                     const ccMenuCallback& cb) {
    return make<MenuItemImage>([&](MenuItemImage* m) { return m->initWithNormalImage(n, s, d, cb); });
}

bool MenuItemImage::init() {
    // Empty names make no sprites, so the item starts with no images and can be given them later
    // through the setters.
    return initWithNormalImage("", "", "", nullptr);
}

bool MenuItemImage::initWithNormalImage(const std::string& n, const std::string& s, const std::string& d,
                                        const ccMenuCallback& cb) {
    // An empty name means no image for that state and leaves the slot null, rather than showing a
    // placeholder.
    Node* normal = n.empty() ? nullptr : Sprite::createOrPlaceholder(n);
    Node* selected = s.empty() ? nullptr : Sprite::createOrPlaceholder(s);
    Node* disabled = d.empty() ? nullptr : Sprite::createOrPlaceholder(d);
    return initWithNormalSprite(normal, selected, disabled, cb);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* f) {
    // A new sprite is made for the frame and replaces the old node, and the item takes its size.
    setNormalImage(Sprite::createWithSpriteFrame(f));
}
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* f) {
    setSelectedImage(Sprite::createWithSpriteFrame(f));
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* f) {
    setDisabledImage(Sprite::createWithSpriteFrame(f));
}

// ---- MenuItemToggle ----
MenuItemToggle* MenuItemToggle::create() {
    return createWithCallback(nullptr, Vector<MenuItem*>());
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    Vector<MenuItem*> v;
    v.pushBack(item);
    return createWithCallback(nullptr, v);
}

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& cb, MenuItem* item, ...) {
    Vector<MenuItem*> v;
    va_list args;
    va_start(args, item);
    // Stops at the first null, so a null `item` gives a toggle with no sub-items.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) v.pushBack(i);
    va_end(args);
    return createWithCallback(cb, v);
}

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& cb, const Vector<MenuItem*>& items) {
    return make<MenuItemToggle>([&](MenuItemToggle* m) { return m->initWithCallback(cb, items); });
}

bool MenuItemToggle::initWithCallback(const ccMenuCallback& cb, const Vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(cb)) return false;
    _subItems = items;
    // Nothing is shown yet, so setSelectedIndex must not look for an old sub-item to remove.
    _hasIndex = false;
    _selectedIndex = 0;
    if (!_subItems.empty()) setSelectedIndex(0);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    _subItems.pushBack(item);
    // The first sub-item is shown at once; later ones wait in the list until chosen.
    if (_subItems.size() == 1) setSelectedIndex(0);
}

void MenuItemToggle::setSubItems(const Vector<MenuItem*>& items) {
    // Done before the list is replaced, since the index still refers to the old list.
    if (MenuItem* cur = getSelectedItem()) cur->removeFromParentAndCleanup(false);
    _subItems = items;
    _hasIndex = false;
    _selectedIndex = 0;
    if (!_subItems.empty()) setSelectedIndex(0);
}

// An index past the end is ignored, which covers the empty list too.
void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= _subItems.size()) return;
    // The parent is checked as well, so a chosen sub-item that was taken off the toggle is added
    // again.
    if (_hasIndex && index == _selectedIndex && _subItems.at(index)->getParent() == this) return;
    if (_hasIndex)
        if (MenuItem* old = _subItems.at(_selectedIndex))
            if (old->getParent() == this) old->removeFromParentAndCleanup(false);
    _selectedIndex = index;
    _hasIndex = true;
    MenuItem* item = _subItems.at(index);
    addChild(item, 0);
    Size s = item->getContentSize();
    setContentSize(s);
    // Centres the sub-item in the toggle, which has just taken its size: one of 80 by 30 is placed
    // at (40, 15).
    item->setPosition(Vec2(s.width / 2, s.height / 2));
}

void MenuItemToggle::activate() {
    // Moves on before the callback runs, so the callback reads the new index. With three
    // sub-items, index 2 goes to (2 + 1) % 3 = 0. A disabled toggle neither moves nor calls back.
    if (_enabled && !_subItems.empty()) setSelectedIndex((_selectedIndex + 1) % unsigned(_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    // Sub-items are children of the toggle, not of the menu, so the menu does not reach them and
    // the press is passed on here.
    if (MenuItem* i = getSelectedItem()) i->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* i = getSelectedItem()) i->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Includes the sub-items not shown, so that one chosen later has the same state.
    for (MenuItem* i : _subItems) i->setEnabled(enabled);
}

}  // namespace engine
