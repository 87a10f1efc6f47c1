/*
 * Lays out the product window and drives its tabs. The functions in productlist place the table,
 * the main tab row and the scrolling sub tab row; TabSwitcher pairs button i with page i and keeps
 * at most the chosen page attached to its host. Both tab row functions overwrite each button's tag
 * with its position, and a tap uses that tag as the page index, so buttons and pages must come in
 * the same order. Pages also have tags of their own, which switchTabByTag searches.
 */
#include "base/ui/ProductListLayer.h"

#include <string>

#include "base/ui/ScrollMenu.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"
#include "game/ui/FullScreenFrame.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kMainTabSound = 23;
constexpr int kSubTabSound = 24;

// Index 0 is the off look and 1 the chosen one; an item that is no toggle is left as it is.
void setToggle(MenuItem* item, unsigned state) {
    if (auto* toggle = dynamic_cast<MenuItemToggle*>(item)) toggle->setSelectedIndex(state);
}
}  // namespace

// Button 0 and page 0 start as the chosen pair. In lazy mode the page is only remembered, and
// enter attaches it.
void TabSwitcher::setUp(Node* host, Menu* menu, const Vector<Layer*>& layers) {
    _host = host;
    _menu = menu;
    _layers = layers;
    for (Layer* layer : _layers) layer->setPosition(Vec2::ZERO);
    auto& children = _menu->getChildren();
    _currentButton = children.empty() ? nullptr : dynamic_cast<MenuItem*>(children.at(0));
    if (_currentButton) setToggle(_currentButton, 1);
    _currentLayer = _layers.empty() ? nullptr : _layers.at(0);
    if (_currentLayer && !_lazy) _host->addChild(_currentLayer);
}

void TabSwitcher::setUpLazy(Node* host, Menu* menu, const Vector<Layer*>& layers) {
    // Must come before setUp, which reads the flag to decide whether to attach the first page.
    _lazy = true;
    setUp(host, menu, layers);
}

void TabSwitcher::enter() {
    if (_currentLayer && _currentLayer->getParent() != _host) _host->addChild(_currentLayer);
}

// _currentLayer is kept, so the next enter brings back the same page.
void TabSwitcher::leave() {
    if (_currentLayer && _currentLayer->getParent() == _host) _host->removeChild(_currentLayer, true);
}

// The old pair is switched off before the new one is switched on, which also covers choosing the
// current tab again: its toggle goes to 0 and back to 1, and its page is removed before it is
// added, as a node must not have a parent when it is added.
void TabSwitcher::show(MenuItem* button, Layer* layer) {
    if (_currentButton) setToggle(_currentButton, 0);
    if (_currentLayer && _currentLayer->getParent() == _host) _host->removeChild(_currentLayer, true);
    setToggle(button, 1);
    // While a lazy host is not running, only the choice is recorded; enter attaches the page
    // later.
    if (!_lazy || _host->isRunning()) _host->addChild(layer);
    _currentButton = button;
    _currentLayer = layer;
}

// False, with nothing changed, for null or a tag outside the pages; the callers then play no
// sound.
bool TabSwitcher::switchTo(MenuItem* button) {
    if (!button || button->getTag() < 0 || button->getTag() >= static_cast<int>(_layers.size())) return false;
    show(button, _layers.at(static_cast<size_t>(button->getTag())));
    return true;
}

// The tag is the page's own, unlike in switchTo; the button is found by the page's position among
// the menu's children. An unknown tag, or a page with no menu item at its position, ends in the
// assertion.
bool TabSwitcher::switchToLayerTag(int tag) {
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (_layers.at(i)->getTag() != tag) continue;
        auto& children = _menu->getChildren();
        auto* button = i < children.size() ? dynamic_cast<MenuItem*>(children.at(i)) : nullptr;
        if (!button) break;
        show(button, _layers.at(i));
        return true;
    }
    GAME_ASSERT(false, ("no tab page has tag " + std::to_string(tag)).c_str());
    return false;
}

namespace productlist {

void addTable(Node* host, Sprite* listBackdrop, Sprite* title, const char* tableFrame,
              const char* innerFrame) {
    const Size win = Director::getInstance()->getVisibleSize();
    const float h = ProductListLayer::kTableHeight;
    // The inner table keeps 29 free on the left and right, 118 below and 276 - 118 = 158 above. At
    // a visible width of 1280 it is 1222 wide with its middle at 29 + 611 = 640.
    const Rect inner(29, 118, win.width - 58, h - 276);
    if (Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName(tableFrame)) {
        table->setContentSize(Size(win.width, h));
        table->setAnchorPoint(Vec2::ZERO);
        table->setPosition(Vec2::ZERO);
        host->addChild(table);
    }
    if (Scale9Sprite* innerTable = Scale9Sprite::createWithSpriteFrameName(innerFrame)) {
        innerTable->setContentSize(inner.size);
        innerTable->setAnchorPoint(Vec2::ZERO);
        innerTable->setPosition(inner.origin);
        host->addChild(innerTable);
    }
    // Comes after both tables because children of equal z-order are drawn in the order they were
    // added.
    if (listBackdrop) {
        listBackdrop->setPosition(Vec2(inner.getMidX(), inner.getMidY()));
        host->addChild(listBackdrop);
    }
    if (Sprite* npc = Sprite::createWithSpriteFrameName("share_title_npc.png")) {
        npc->setAnchorPoint(Vec2::ZERO);
        npc->setPosition(Vec2(18, h - 103));
        host->addChild(npc);
    }
    if (title) {
        title->setAnchorPoint(Vec2(0, 0.5f));
        title->setPosition(Vec2(202, h + 116));
        host->addChild(title);
    }
}

Menu* addMainTabRow(Node* host, const Vector<MenuItem*>& items) {
    const Size win = Director::getInstance()->getVisibleSize();
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        MenuItem* button = items.at(static_cast<size_t>(i));
        button->setAnchorPoint(Vec2::ZERO);
        button->setPosition(Vec2(i * ProductListLayer::kTabPitch, 0));
        button->setTag(i);
    }
    Menu* tabMenu = Menu::createWithArray(items);
    tabMenu->setIgnoreAnchorPointForPosition(false);
    tabMenu->setAnchorPoint(Vec2::ZERO);
    // The last button's slot ends 170 from the right edge, so the row grows to the left as tabs
    // are added.
    tabMenu->setPosition(
        Vec2(win.width - 170 - n * ProductListLayer::kTabPitch, ProductListLayer::kTableHeight - 20));
    host->addChild(tabMenu);
    return tabMenu;
}

std::vector<Node*> addStatusBars(Node* host) {
    return fullscreen::addBarRow(host, fullscreen::Bars::All);
}

ScrollView* addSubTabRow(Node* host, const Vector<MenuItem*>& items, ScrollMenu** menuOut) {
    const Size win = Director::getInstance()->getVisibleSize();
    const float cell = ProductListTabLayer::kCell;
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        MenuItem* button = items.at(static_cast<size_t>(i));
        button->setAnchorPoint(Vec2::ZERO);
        button->setPosition(Vec2(i * cell, 0));
        button->setTag(i);
    }
    Layer* container = Layer::create();
    // The container spans the whole row, even the part that does not fit the strip, since this is
    // the length to scroll over.
    container->setContentSize(Size(n * cell, cell));
    container->setPosition(Vec2::ZERO);
    ScrollMenu* menu = ScrollMenu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    container->addChild(menu);
    // At a visible width of 1280 the strip gets at most 414. A shorter row gets just its own
    // length, a longer one scrolls; the right end stands at 1280 - 60 = 1220 either way.
    const float room = win.width - 866;
    const float width = n * cell <= room ? n * cell : room;
    ScrollView* strip = ScrollView::create(Size(width, cell), container);
    strip->setDirection(ScrollView::Direction::HORIZONTAL);
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(Vec2::ZERO);
    strip->setPosition(Vec2(win.width - 60 - width, ProductListLayer::kTableHeight - 152));
    strip->setBounceable(false);
    host->addChild(strip);
    if (menuOut) *menuOut = menu;
    return strip;
}

}  // namespace productlist

bool ProductListTabLayer::init(const Vector<MenuItem*>& subTabButtons, const Vector<Layer*>& contentLayers) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getVisibleSize();
    _tableRect = Rect(0, 0, win.width, ProductListLayer::kTableHeight);
    // Filled in by addSubTabRow, which therefore has to run before setUp uses the menu.
    ScrollMenu* menu = nullptr;
    _strip = productlist::addSubTabRow(this, subTabButtons, &menu);
    _tabs.setUp(this, menu, contentLayers);
    return true;
}

void ProductListTabLayer::menuTabCallback(Ref* sender) {
    if (_tabs.switchTo(dynamic_cast<MenuItem*>(sender)))
        SoundManager::getInstance()->playSoundByNo(kSubTabSound, false);
}

// Makes no sound, unlike a tap through menuTabCallback.
void ProductListTabLayer::switchTabByTag(int tag) {
    _tabs.switchToLayerTag(tag);
}

bool ProductListLayer::init(Sprite* topBackground, Sprite* title, Sprite* listBackdrop,
                            const Vector<MenuItem*>& tabButtons,
                            const Vector<ProductListTabLayer*>& tabPages) {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    const Size win = Director::getInstance()->getVisibleSize();
    _tableRect = Rect(0, 0, win.width, kTableHeight);
    if (topBackground) {
        topBackground->setAnchorPoint(Vec2(0.5f, 1));
        topBackground->setPosition(Vec2(win.width / 2, win.height));
        addChild(topBackground);
    }
    MenuItemSprite* close = SpriteMenuItem("btn_close", [this](Ref* sender) { menuCloseCallback(sender); });
    if (close) {
        close->setAnchorPoint(Vec2(1, 1));
        close->setPosition(Vec2(win.width - 8, win.height - 8));
        Menu* closeMenu = Menu::createWithItem(close);
        closeMenu->setPosition(Vec2::ZERO);
        addChild(closeMenu);
    }
    productlist::addTable(this, listBackdrop, title);
    Menu* tabMenu = productlist::addMainTabRow(this, tabButtons);
    // TabSwitcher takes plain layers, and a Vector of a derived pointer type does not convert to
    // one of the base type.
    Vector<Layer*> pages;
    for (ProductListTabLayer* page : tabPages) pages.pushBack(page);
    _tabs.setUp(this, tabMenu, pages);
    _statusBars = productlist::addStatusBars(this);
    return true;
}

// The back key passes null as the sender, so it must not be used here.
void ProductListLayer::menuCloseCallback(Ref*) {
    removeFromParent();
}

void ProductListLayer::menuTabCallback(Ref* sender) {
    if (_tabs.switchTo(dynamic_cast<MenuItem*>(sender)))
        SoundManager::getInstance()->playSoundByNo(kMainTabSound, false);
}

void ProductListLayer::switchTabByTag(int tag) {
    _tabs.switchToLayerTag(tag);
}

void ProductListLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}
