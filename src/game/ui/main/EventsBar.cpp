/*
 * Shows one item of a list at a time in a box, turning to the next on a timer or a tap. The
 * children of the items menu are the list itself: index and count refer to their order, and items
 * out of turn stay there hidden. Items come in through adopt, and showAt picks the visible one. An
 * item with an end time counts down in its own scheduled step and, when it runs out, reports to
 * its delegate, the bar, which removes it. List changes that put another item on show also restart
 * the turn timer.
 */
#include "game/ui/main/EventsBar.h"

#include "base/util/Countdown.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "game/ui/main/NewMark.h"

using namespace engine;

namespace {
const char* const kStepKey = "EventsBarItem::step";
const char* const kNextKey = "EventsBar::nextStep";
const float kTurnSeconds = 3.0f;
// Kept by the item and only shown or hidden: top right at the item's top-right corner.
const NewMark::Style kItemMark{"share_mark_new.png", 1000, 1, Vec2(1, 1), Vec2(0, 0)};
}  // namespace

namespace eventsbar {

Size itemSize() {
    return edition::is(edition::Global) ? Size(160, 160) : Size(197, 117);
}

Node* createBackground() {
    Node* background = nullptr;
    if (edition::is(edition::Global)) {
        background = Node::create();
    } else {
        background = Scale9Sprite::createWithSpriteFrameName("eventbar_table9.png");
        // A missing frame gives a plain node, so the caller gets a background of the right size
        // either way.
        if (!background) background = Node::create();
    }
    background->setContentSize(itemSize());
    return background;
}

void centreOn(Node* background, Node* picture) {
    if (!background || !picture) return;
    picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The position is in the background's own coordinates, so its size must be set first: 197 x
    // 117 puts the picture at (98.5, 58.5).
    const Size& size = background->getContentSize();
    picture->setPosition(Vec2(size.width / 2, size.height / 2));
    background->addChild(picture);
}

}  // namespace eventsbar

// ----- EventsBarItem -----

bool EventsBarItem::init(Node* normalImage, const ccMenuCallback& callback, long endTime) {
    if (!initWithNormalSprite(normalImage, nullptr, nullptr, callback)) return false;
    if (endTime > 0) {
        // Subtracted as whole seconds before the cast, since a float can't hold present Unix times
        // to the second. An end time 60 s ahead gives 60; one already past gives 0 and is left to
        // the first step, as no delegate is set yet.
        const long left = endTime - static_cast<long>(Clock::now());
        _remaining = left > 0 ? static_cast<float>(left) : 0.0f;
        schedule([this](float dt) { step(dt); }, 1.0f, kStepKey);
    }
    if (Sprite* mark = NewMark::createMark(kItemMark, getContentSize())) {
        mark->setVisible(false);
        addChild(mark, kItemMark.z, kItemMark.tag);
        _newMark = mark;
    }
    return true;
}

void EventsBarItem::step(float dt) {
    _remaining = countdownLeft(_remaining, dt);
    if (_remaining > 0) return;
    unschedule(kStepKey);
    if (!_delegate) return;
    // The bar drops the item from its list; the pool keeps it until this step has returned.
    retain();
    autorelease();
    _delegate->eventsBarItemTimeOver(this);
}

bool EventsBarItem::isNewMark() const {
    return _newMark && _newMark->isVisible();
}

void EventsBarItem::setNewMark(bool shown) {
    if (_newMark) _newMark->setVisible(shown);
}

// ----- EventsBar -----

bool EventsBar::init() {
    if (!Node::init()) return false;
    setContentSize(eventsbar::itemSize());
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    // Holds list items only: getItemCount counts its children and getItemAt casts them, so the
    // next button needs a menu of its own.
    _itemsMenu = Menu::create();
    _itemsMenu->setPosition(Vec2::ZERO);
    addChild(_itemsMenu);

    _nextButton = SpriteMenuItem("jpevent_mainbar_btn_next", [this](Ref* sender) { nextCallback(sender); });
    if (!_nextButton)
        _nextButton =
            EmptyMenuItem("eventbar_next", Size(60, 80), [this](Ref* sender) { nextCallback(sender); });
    _nextButton->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    _nextButton->setPosition(Vec2(0, getContentSize().height / 2));
    _nextMenu = Menu::createWithItem(_nextButton);
    _nextMenu->setPosition(Vec2::ZERO);
    _nextMenu->setVisible(false);
    addChild(_nextMenu);
    return true;
}

int EventsBar::getItemCount() const {
    return static_cast<int>(_itemsMenu->getChildrenCount());
}

EventsBarItem* EventsBar::getItemAt(int index) const {
    if (index < 0 || index >= getItemCount()) return nullptr;
    return static_cast<EventsBarItem*>(_itemsMenu->getChildren().at(static_cast<size_t>(index)));
}

void EventsBar::adopt(EventsBarItem* item) {
    item->setDelegate(this);
    item->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    item->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    item->setVisible(false);
    _itemsMenu->addChild(item);
}

// Doesn't hide the item shown before, so callers must have hidden or removed it. An index out of
// range leaves no current item.
void EventsBar::showAt(int index) {
    _currentIndex = index;
    _currentItem = getItemAt(index);
    if (_currentItem) _currentItem->setVisible(true);
}

void EventsBar::setList(const std::vector<EventsBarItem*>& items) {
    if (items.empty()) return;
    // Items of the old list that come back keep their countdown and outlive the clearing.
    Vector<EventsBarItem*> held;
    for (EventsBarItem* item : items) held.pushBack(item);
    const Vector<Node*> old = _itemsMenu->getChildren();
    for (Node* child : old)
        _itemsMenu->removeChild(child, !held.contains(static_cast<EventsBarItem*>(child)));
    for (EventsBarItem* item : items) adopt(item);
    // Also renews _currentItem, which may still point to an item released by the clearing.
    showAt(_currentIndex % getItemCount());
    refresh();
    resetNextDelay();
}

void EventsBar::addListItem(EventsBarItem* item) {
    if (!item) return;
    adopt(item);
    // Only the first item needs showing and a fresh timer; later ones join hidden at the end and
    // leave the running turn alone.
    if (getItemCount() == 1) {
        showAt(0);
        refresh();
        resetNextDelay();
    } else {
        refresh();
    }
}

void EventsBar::removeListItem(EventsBarItem* item) {
    if (!item || item->getParent() != _itemsMenu) return;
    if (item != _currentItem) {
        _itemsMenu->removeChild(item, true);
        // Removing an item ahead of the current one moves that one down a place: with C shown in
        // A, B, C, taking A out changes the index from 2 to 1.
        _currentIndex = calcIndex(_currentItem);
        refresh();
        return;
    }
    _itemsMenu->removeChild(item, true);
    const int count = getItemCount();
    if (count == 0) {
        _currentIndex = 0;
        _currentItem = nullptr;
    } else {
        // The item after the removed one has moved into its index: of A, B, C, losing B at 1 shows
        // C, and losing C at 2 wraps to A (2 % 2 = 0).
        showAt(_currentIndex % count);
    }
    refresh();
    resetNextDelay();
}

EventsBarItem* EventsBar::getListItemByTag(int tag) {
    for (Node* child : _itemsMenu->getChildren()) {
        if (child->getTag() == tag) return static_cast<EventsBarItem*>(child);
    }
    return nullptr;
}

void EventsBar::refresh() {
    _nextMenu->setVisible(getItemCount() > 1);
}

int EventsBar::calcIndex(EventsBarItem* item) {
    const Vector<Node*>& children = _itemsMenu->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children.at(i) == item) return static_cast<int>(i);
    }
    return static_cast<int>(children.size());
}

void EventsBar::next() {
    const int count = getItemCount();
    // The timer keeps running with one item or none, and its turns are ignored here.
    if (count <= 1) return;
    if (_currentItem) _currentItem->setVisible(false);
    showAt((_currentIndex + 1) % count);
}

void EventsBar::nextStep(float) {
    next();
}

void EventsBar::nextCallback(Ref*) {
    next();
    // A tap gives the item it brings up a full 3 s, whatever was left of the running turn.
    resetNextDelay();
}

void EventsBar::resetNextDelay() {
    unschedule(kNextKey);
    schedule([this](float dt) { nextStep(dt); }, kTurnSeconds, kNextKey);
}

void EventsBar::eventsBarItemTimeOver(EventsBarItem* item) {
    removeListItem(item);
}
