// The rotating bar under the own shop's event bars: a box the size of one event item that shows one
// item of its list at a time, turns to the next every 3 s and offers a next button on its left while
// it holds two items or more. Items may count down to an end time; one whose time runs out tells its
// bar, which removes it.
#pragma once

#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/Node.h"

namespace engine {
class Menu;
}

namespace eventsbar {
// 160 x 160 in locale type 3, 197 x 117 in the others: the bar's size and its items' backgrounds.
engine::Size itemSize();
// The background of an item by edition: an empty node in locale type 3, else "eventbar_table9.png"
// stretched; both of the item size.
engine::Node* createBackground();
// Adds `picture` centred on `background`; a null picture adds nothing.
void centreOn(engine::Node* background, engine::Node* picture);
}  // namespace eventsbar

class EventsBarItem;

class EventsBarItemDelegate {
public:
    virtual ~EventsBarItemDelegate() = default;
    virtual void eventsBarItemTimeOver(EventsBarItem* item) = 0;
};

class EventsBarItem : public engine::MenuItemSprite {
public:
    virtual void step(float dt);
    // An end time (device Unix seconds) of 0 or less counts nothing down.
    virtual bool init(engine::Node* normalImage, const engine::ccMenuCallback& callback, long endTime);
    virtual EventsBarItemDelegate* getDelegate() { return _delegate; }
    virtual void setDelegate(EventsBarItemDelegate* delegate) { _delegate = delegate; }

    bool isNewMark() const;
    void setNewMark(bool shown);
    float getRemaining() const { return _remaining; }

protected:
    using engine::MenuItemSprite::init;

private:
    EventsBarItemDelegate* _delegate = nullptr;
    float _remaining = 0;
    engine::Node* _newMark = nullptr;
};

class EventsBar : public engine::Node, public EventsBarItemDelegate {
public:
    bool init() override;
    // An empty list changes nothing; a current index past the new list is taken modulo its length.
    virtual void setList(const std::vector<EventsBarItem*>& items);
    virtual void addListItem(EventsBarItem* item);
    virtual void removeListItem(EventsBarItem* item);
    virtual EventsBarItem* getListItemByTag(int tag);
    // The next button shows while the bar holds more than one item.
    virtual void refresh();
    // The item's place in the list; the count when it is not there.
    virtual int calcIndex(EventsBarItem* item);
    virtual void nextStep(float dt);
    virtual void nextCallback(engine::Ref* sender);
    virtual void next();
    // The next automatic turn comes 3 s from now.
    virtual void resetNextDelay();
    void eventsBarItemTimeOver(EventsBarItem* item) override;

    int getCurrentIndex() const { return _currentIndex; }
    EventsBarItem* getCurrentItem() const { return _currentItem; }
    int getItemCount() const;
    EventsBarItem* getItemAt(int index) const;
    engine::Menu* getNextMenu() const { return _nextMenu; }
    engine::MenuItem* getNextButton() const { return _nextButton; }

protected:
    // Delegate, centre and hidden, as every list item is taken in.
    void adopt(EventsBarItem* item);
    void showAt(int index);

    engine::Menu* _itemsMenu = nullptr;
    engine::Menu* _nextMenu = nullptr;
    engine::MenuItem* _nextButton = nullptr;
    int _currentIndex = 0;
    EventsBarItem* _currentItem = nullptr;
};
