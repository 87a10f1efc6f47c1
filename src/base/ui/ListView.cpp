/*
 * Keeps an ordered list of the nodes added to a scroll view. The addChild overloads hand the node
 * to the scroll view and then to track, and the removal methods keep the list in step. Changes
 * only set _refresh; the next visit while visible works out drawing order and length once, however
 * many changes came before.
 */
#include "base/ui/ListView.h"

#include "engine/Ref.h"

using namespace engine;
using namespace engine::extension;

ListView* ListView::create() {
    return createWithInit<ListView>();
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    _refresh = true;
    return true;
}

// The index check keeps a node from being listed twice, even if one base overload runs through
// another of these overrides.
void ListView::track(Node* child) {
    // The scroll view's own container is added through these too while it initialises.
    if (!child || child == getContainer() || getIndex(child) >= 0) return;
    _items.pushBack(child);
    _refresh = true;
}

void ListView::pushBackItem(Node* node) {
    addChild(node);
}

void ListView::removeItem(int index) {
    Node* item = getItem(index);
    if (item) removeChild(item, true);
}

Node* ListView::getItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items.at(static_cast<size_t>(index));
}

int ListView::getIndex(Node* node) const {
    if (!node) return -1;
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items.at(i) == node) return static_cast<int>(i);
    return -1;
}

void ListView::addChild(Node* child) {
    ScrollView::addChild(child);
    track(child);
}
void ListView::addChild(Node* child, int z) {
    ScrollView::addChild(child, z);
    track(child);
}
void ListView::addChild(Node* child, int z, int tag) {
    ScrollView::addChild(child, z, tag);
    track(child);
}
void ListView::addChild(Node* child, int z, const std::string& name) {
    ScrollView::addChild(child, z, name);
    track(child);
}

// Erasing gives up the list's own reference to the item. A node that is no item goes straight to
// the scroll view.
void ListView::removeChild(Node* child, bool cleanup) {
    const int index = getIndex(child);
    if (index >= 0) {
        child->retain();  // the container's removal below still needs it
        _items.erase(static_cast<size_t>(index));
        _refresh = true;
        ScrollView::removeChild(child, cleanup);
        child->release();
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    _items.clear();
    _refresh = true;
    ScrollView::removeAllChildrenWithCleanup(cleanup);
}

// The index replaces any z passed to addChild. Three items 100 long with a margin of 10 give 300 +
// 2 * 10 = 320.
void ListView::refresh() {
    float length = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        Node* item = _items.at(i);
        item->setLocalZOrder(static_cast<int>(i));
        length += getDirection() == Direction::HORIZONTAL ? item->getContentSize().width
                                                          : item->getContentSize().height;
    }
    // The empty check matters because size() is unsigned: 0 - 1 would wrap to a huge number.
    if (!_items.empty()) length += (_items.size() - 1) * _itemMargin;
    _innerLength = length;
}

void ListView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    // A hidden list keeps its flag set and catches up on the first visit after it is shown.
    if (isVisible() && _refresh) {
        refresh();
        _refresh = false;
    }
    ScrollView::visit(renderer, parentTransform, flags);
}
