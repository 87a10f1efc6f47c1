/*
 * Builds the common frame of a popup and handles its close button, back key and focus arrow. Both
 * main initialisers run in the same order: backdrop, table rectangle, effect layer and table
 * picture, title, close button. The rectangle has to be stored before the rest, because the table,
 * the title and the close button are all positioned from it. The helpers at the top look a picture
 * up among the loaded sprite frames first and fall back to a placeholder. A popup around a single
 * picture repeats the frame in a smaller form without a title. Entering the scene writes the
 * journal line, so a row number must be set by then.
 */
#include "game/ui/popup/PopupLayer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"

using namespace engine;

namespace {

const Color4B kBackdrop(0, 0, 0, 128);
constexpr int kSoundClose = 55;
constexpr int kTitleLabelStyle = 33;
constexpr float kTitleLabelFromTop = 27;
constexpr float kCloseOffset = 21;
constexpr int kFocusLeftOfTarget = 2;

// Placeholder sizes while the interface sheet lacks a frame.
const Size kButtonPlaceholder(260, 110);
const Size kClosePlaceholder(90, 90);

// The loaded sprite frames are tried first; the placeholder size matters only when that lookup
// gives null.
Sprite* frameSprite(const std::string& frame, const Size& placeholder) {
    if (Sprite* s = Sprite::createWithSpriteFrameName(frame)) return s;
    return Sprite::createOrPlaceholder(frame, placeholder);
}

Scale9Sprite* frameTable(const std::string& frame, const Size& size) {
    Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!table) table = Scale9Sprite::createOrPlaceholder(frame);
    // The size is set after either way of creating the sprite, so a placeholder table covers the
    // same area as the real picture.
    if (table) table->setContentSize(size);
    return table;
}

Menu* closeMenu(MenuItem* item) {
    Menu* menu = Menu::createWithItem(item);
    // A menu at the origin lets its item be positioned in the coordinates of the layer that holds
    // the menu.
    menu->setPosition(Vec2::ZERO);
    return menu;
}

MenuItemSprite* closeItem(const Rect& table, const ccMenuCallback& callback) {
    MenuItemSprite* item =
        MenuItemSprite::create(frameSprite("btn_close.png", kClosePlaceholder),
                               frameSprite("btn_close_p.png", kClosePlaceholder), callback);
    item->setName("btn_close");
    // The anchor is the item's own top-right corner, which lands 21 beyond the table's corner both
    // ways. In a 1400 x 900 window a 1000 x 766 table starts at (200, 67) and ends at (1200, 833),
    // so the item's corner is at (1221, 854).
    item->setAnchorPoint(Vec2(1, 1));
    item->setPosition(Vec2(table.origin.x + table.size.width + kCloseOffset,
                           table.origin.y + table.size.height + kCloseOffset));
    return item;
}

// Half of the space left over goes to each side. A size larger than the window gives a negative
// origin, so the table then sticks out equally on both sides.
Rect centredInWindow(const Size& size) {
    Size win = Director::getInstance()->getWinSize();
    return Rect((win.width - size.width) / 2, (win.height - size.height) / 2, size.width, size.height);
}

}  // namespace

namespace popupart {

std::string pressedFrameName(const std::string& frame) {
    return frame.substr(0, frame.find(".png")) + "_p.png";
}

// Named after its frame without ".png", as the other buttons are.
MenuItemSprite* frameButton(const std::string& frame, const ccMenuCallback& callback) {
    MenuItemSprite* item =
        MenuItemSprite::create(frameSprite(frame, kButtonPlaceholder),
                               frameSprite(pressedFrameName(frame), kButtonPlaceholder), callback);
    return NamedButton(item, frame);
}

// Dereferencing a polymorphic object in typeid gives its run-time class, so a derived popup is
// named by its own class and not by the base. The node must not be null: typeid would throw
// std::bad_typeid.
std::string className(const Node* node) {
    const char* raw = typeid(*node).name();
    int status = 0;
    // With no buffer passed in, the demangler allocates the result with malloc. It is therefore
    // copied into the string before being freed, and freeing null after a failure does nothing.
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // When demangling fails the raw type name is used, so a name is still returned.
    std::string name = status == 0 && demangled ? demangled : raw;
    std::free(demangled);
    return name;
}

void journalShown(const Node* popup, int row) {
    Journal::instance().record("popup", className(popup) + " row " + std::to_string(row));
}

}  // namespace popupart

// ---- PopupLayer ----

bool PopupLayer::initBase() {
    return TouchBlockLayer::initWithColor(kBackdrop);
}

bool PopupLayer::init(const Size& size, const std::string& title, bool closable) {
    return init(size, nullptr, title, closable);
}

bool PopupLayer::init(const Size& size, Node* titleNode, const std::string& title, bool closable) {
    if (!initBase()) return false;

    _tableRect = centredInWindow(size);
    // The title strip hangs from the table's top edge. Without a title node it is 123 high: a
    // table 766 high has its strip from 643 to 766 above the table's bottom.
    float titleHeight = titleNode ? titleNode->getContentSize().height : kNoNodeTitleHeight;
    _titleTableRect = Rect(_tableRect.origin.x, _tableRect.origin.y + _tableRect.size.height - titleHeight,
                           _tableRect.size.width, titleHeight);
    _center = Vec2(_tableRect.origin.x + _tableRect.size.width / 2,
                   _tableRect.origin.y + _tableRect.size.height / 2);

    addEffectLayerAndTable();

    // A title node brings its own look, so it replaces the strip picture. With neither a node nor
    // a title text, no strip is added.
    if (titleNode) {
        titleNode->setAnchorPoint(Vec2::ZERO);
        titleNode->setPosition(_titleTableRect.origin);
        addChild(titleNode);
    } else if (!title.empty()) {
        Scale9Sprite* strip = frameTable("popup_titletable9.png", _titleTableRect.size);
        strip->setAnchorPoint(Vec2::ZERO);
        strip->setPosition(_titleTableRect.origin);
        addChild(strip);
    }

    // The label is created even for an empty title, so that setTitle has something to fill later.
    // Its centre lies 27 below the table's top edge.
    _titleLabel =
        LabelFactory::create(kTitleLabelStyle, title, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    _titleLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    _titleLabel->setPosition(
        Vec2(_titleTableRect.origin.x + _titleTableRect.size.width / 2,
             _titleTableRect.origin.y + _titleTableRect.size.height - kTitleLabelFromTop));
    addChild(_titleLabel);

    addCloseButton(closable);
    return true;
}

bool PopupLayer::initWithStyle(int style, const Size& size, const std::string& title, bool closable) {
    if (!initBase()) return false;
    _tableRect = centredInWindow(size);

    // Only style 1 (level-up) has pictures; any other style gets the table and the title label.
    const bool levelUp = style == 1;
    const char* titlePicture = levelUp ? "popup_titletable_star_1314.png" : nullptr;
    const char* decoration = levelUp ? "popup_tabledeco_levelup.png" : nullptr;
    // The label style changes together with the pictures: 51 for style 1, and the ordinary title
    // style for any other value.
    int labelStyle = levelUp ? 51 : kTitleLabelStyle;

    addEffectLayerAndTable();

    float midX = _tableRect.origin.x + _tableRect.size.width / 2;
    float top = _tableRect.origin.y + _tableRect.size.height;
    if (decoration) {
        // Anchored at its bottom centre, the decoration stands on the table's lower edge. Its
        // placeholder takes the table's width.
        Sprite* deco = frameSprite(decoration, Size(_tableRect.size.width, 64));
        deco->setAnchorPoint(Vec2(0.5f, 0));
        deco->setPosition(Vec2(midX, _tableRect.origin.y));
        addChild(deco);
    }
    if (titlePicture) {
        // Created here and not through frameTable, which would stretch it to a given size; this
        // strip keeps the size it was created with.
        Scale9Sprite* strip = Scale9Sprite::createWithSpriteFrameName(titlePicture);
        if (!strip) strip = Scale9Sprite::createOrPlaceholder(titlePicture);
        strip->setAnchorPoint(Vec2(0.5f, 0));
        // The strip's bottom edge is 129 below the table's top, which puts the label's centre, 27
        // below the top, 102 above that edge.
        strip->setPosition(Vec2(midX, top - 129));
        addChild(strip);
    }

    _titleLabel =
        LabelFactory::create(labelStyle, title, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    _titleLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    _titleLabel->setPosition(Vec2(midX, top - kTitleLabelFromTop));
    addChild(_titleLabel);

    addCloseButton(closable);
    return true;
}

void PopupLayer::addEffectLayerAndTable() {
    _effectLayer = Layer::create();
    _effectLayer->setPosition(Vec2::ZERO);
    addChild(_effectLayer);

    Scale9Sprite* table = frameTable("popup_table9.png", _tableRect.size);
    table->setAnchorPoint(Vec2::ZERO);
    table->setPosition(_tableRect.origin);
    addChild(table);
}

void PopupLayer::addCloseButton(bool closable) {
    // The lambda calls the virtual method, so a derived popup that overrides menuCloseCallback
    // gets the tap without registering anything itself.
    _closeItem = closeItem(_tableRect, [this](Ref* sender) { menuCloseCallback(sender); });
    // The high order keeps the button above content that derived popups add later with lower
    // orders.
    addChild(closeMenu(_closeItem), kCloseMenuOrder);
    // The item is created even for a popup that is not closable and is just hidden, so
    // showCloseButton can bring it back and focusClose has a target.
    if (!closable) _closeItem->setVisible(false);
}

void PopupLayer::menuCloseCallback(Ref*) {
    closeWithAnim();
    SoundManager::getInstance()->playSoundByNo(kSoundClose, false);
}

void PopupLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // The visibility of the close button is not consulted: a popup created with closable false
    // still closes on the back key. A derived class that needs something else must override this.
    if (code == EventKeyboard::KeyCode::KEY_BACK) closeWithAnim();
}

void PopupLayer::onEnter() {
    ModalLayer::onEnter();
    // The row is read at this moment, so a table-built popup has to set _popupNo during its init;
    // otherwise the journal shows row 0.
    popupart::journalShown(this, _popupNo);
}

void PopupLayer::setTitle(const std::string& title) {
    // Before init has run there is no label, and the call does nothing.
    if (_titleLabel) _titleLabel->setString(title);
}

void PopupLayer::hideCloseButton() {
    if (_closeItem) _closeItem->setVisible(false);
}

void PopupLayer::showCloseButton() {
    if (_closeItem) _closeItem->setVisible(true);
}

void PopupLayer::focusClose() {
    // The old arrow goes first, so two calls never leave two arrows. If no new arrow is created
    // the field stays null, and a later unfocusClose simply returns.
    unfocusClose();
    _focusArrow = LevelMissionTutorialManager::createFocusArrow(_closeItem, this, kFocusLeftOfTarget);
    if (_focusArrow) addChild(_focusArrow);
}

void PopupLayer::unfocusClose() {
    if (!_focusArrow) return;
    _focusArrow->removeFromParent();
    // Cleared because removal may have destroyed the arrow; the popup keeps a plain pointer
    // without a reference of its own.
    _focusArrow = nullptr;
}

Rect PopupLayer::getTableRect() {
    return _tableRect;
}
Rect PopupLayer::getTitleTableRect() {
    return _titleTableRect;
}

// ---- PopupLayerImage ----

PopupLayerImage* PopupLayerImage::create(Node* content, bool closable) {
    return createWithInit<PopupLayerImage>(content, closable);
}

bool PopupLayerImage::init(Node* content, bool closable) {
    if (!TouchBlockLayer::initWithColor(kBackdrop)) return false;
    if (!content) {
        GAME_ASSERT(false, "PopupLayerImage: no content");
        return false;
    }
    // Adding 60 to each dimension leaves a margin of 30 on all sides: a 400 x 300 picture gets a
    // 460 x 360 table.
    Size around(content->getContentSize().width + 60, content->getContentSize().height + 60);
    _tableRect = centredInWindow(around);

    Scale9Sprite* table = frameTable("popup_table9.png", around);
    table->setAnchorPoint(Vec2::ZERO);
    table->setPosition(_tableRect.origin);
    addChild(table);

    content->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The content becomes a child of the table, so this is the middle in the table's own
    // coordinates, (230, 180) for a 460 x 360 table, and not a window position.
    content->setPosition(Vec2(around.width / 2, around.height / 2));
    table->addChild(content);

    _closeItem = closeItem(_tableRect, [this](Ref* sender) { menuCloseCallback(sender); });
    addChild(closeMenu(_closeItem), PopupLayer::kCloseMenuOrder);
    if (!closable) _closeItem->setVisible(false);
    return true;
}

void PopupLayerImage::menuCloseCallback(Ref*) {
    closeWithAnim();
    SoundManager::getInstance()->playSoundByNo(kSoundClose, false);
}

void PopupLayerImage::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK && _closeItem && _closeItem->isVisible()) closeWithAnim();
}

void PopupLayerImage::onEnter() {
    ModalLayer::onEnter();
    popupart::journalShown(this, 0);
}
