/*
 * Tracks one touch at a time over a set of menu items: a claimed touch selects the item under it,
 * movement shifts the selection, and release activates the item selected at that moment. _state
 * and _selectedItem carry this between the handlers, and the later handlers do nothing unless
 * onTouchBegan claimed a touch. The create functions all go through createWithArray, and the align
 * functions place the children around the menu's origin.
 */
#include "engine/2d/Menu.h"

#include <cstdarg>

#include "engine/2d/MenuItem.h"
#include "engine/Director.h"

namespace engine {

namespace {
// Last step of creation: a menu whose init failed is deleted here and the caller gets null.
Menu* finish(Menu* m, bool ok) {
    if (ok) {
        m->autorelease();
        return m;
    }
    delete m;
    return nullptr;
}
}  // namespace

Menu::Menu() = default;
Menu::~Menu() = default;

Menu* Menu::create() {
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::create(MenuItem* item, ...) {
    Vector<MenuItem*> v;
    va_list args;
    va_start(args, item);
    // The list ends at the first null, so a null first argument gives an empty menu; without the
    // closing null the loop would read past the arguments.
    for (MenuItem* i = item; i; i = va_arg(args, MenuItem*)) v.pushBack(i);
    va_end(args);
    return createWithArray(v);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    auto* m = new Menu();
    return finish(m, m->initWithArray(items));
}

Menu* Menu::createWithItem(MenuItem* item) {
    Vector<MenuItem*> v;
    v.pushBack(item);
    return createWithArray(v);
}

Menu* Menu::createNonSwallowing(const Vector<MenuItem*>& items) {
    Menu* m = createWithArray(items);
    if (m) m->setSwallowTouches(false);
    return m;
}

bool Menu::init() {
    return initWithArray(Vector<MenuItem*>());
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    _enabled = true;
    Size s = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(s);
    // With the anchor ignored, this point is the menu's origin: in a 960 by 640 window it is (480,
    // 320), and an item at (0, 0) shows in the middle.
    setPosition(s.width / 2, s.height / 2);
    int z = 0;
    // Rising z makes a later item lie above an earlier one.
    for (MenuItem* item : items) addChild(item, z++);
    _selectedItem = nullptr;
    _state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    Vec2 p = touch->getLocation();
    const auto& v = getChildren().data();
    // Walked from last to first, so where two items overlap the later child wins.
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The touch is taken into the item's own space, where its content starts at (0, 0).
        Vec2 local = item->convertToNodeSpace(p);
        Rect r(Vec2(), item->getContentSize());
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (_state != State::WAITING || !_visible || !_enabled) return false;
    for (Node* c = _parent; c; c = c->getParent())
        if (!c->isVisible()) return false;
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem) return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    MenuItem* current = getItemForTouch(touch);
    if (current == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = current;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    // The callback may remove the menu or the item, so both are held until it returns. The state
    // is cleared first, so that an onExit during the callback finds no touch to undo.
    retain();
    MenuItem* item = _selectedItem;
    _state = State::WAITING;
    _selectedItem = nullptr;
    if (item) {
        item->retain();
        // Before activate, because a toggle changes its shown sub-item there and the one that was
        // pressed must be the one unselected.
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (_state != State::TRACKING_TOUCH) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The pointer would otherwise outlive the child. The touch stays tracked, and its release
    // activates nothing unless it has moved onto another item.
    if (child == _selectedItem) _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // A menu that leaves in mid-touch would otherwise stay in TRACKING_TOUCH and refuse new
    // touches when it is shown again.
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem) _selectedItem->unselected();
        _selectedItem = nullptr;
        _state = State::WAITING;
    }
    Layer::onExit();
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(5);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts one padding short, since each child adds one but only the gaps between them count.
    // Two children 40 high with padding 5 give -5 + 45 + 45 = 85, and their centres land at 22.5
    // and -22.5.
    float height = -padding;
    for (Node* c : getChildren()) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : getChildren()) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(5);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
