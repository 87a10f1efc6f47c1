/*
 * Keeps the rows in items, which holds them in list order, and lends them to the container as
 * children until the next layout. Appends, removals and a change of direction lead to reloadItem,
 * which stacks the rows again and shifts the content by its growth; a Batch puts that off through
 * layoutHeld. The touch handlers save the offset the next layout starts from and raise the row
 * menus' flags.
 */
#include "gamecenter/layerUtil/GCScrollView.h"

namespace {
const char* const kCullKey = "gcscrollview.visible";
}

GCScrollView::GCScrollView() {
    schedule([this](float dt) { checkScrollVisible(dt); }, kCullKey);
}

GCScrollView::~GCScrollView() {
    unschedule(kCullKey);
    items.clear();
}

GCScrollView* GCScrollView::create(engine::Size viewSize, float padding, bool reverse) {
    auto* view = new GCScrollView();
    if (!view->initWithViewSize(viewSize)) {
        delete view;
        return nullptr;
    }
    view->reverse = reverse;
    view->padding = padding;
    view->autorelease();
    return view;
}

bool GCScrollView::initWithViewSize(engine::Size viewSize, engine::Node*) {
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) return false;
    setIgnoreAnchorPointForPosition(false);
    setViewSize(viewSize);
    container = GCScrollContainer::create();
    if (!container) return false;
    container->setContentSize(engine::Size(viewSize.width, 0));
    setContainer(container);
    return true;
}

void GCScrollView::setReverse(bool value) {
    reverse = value;
    reloadItem();
}

GCScrollView::Batch::Batch(GCScrollView* list) : view(list) {
    if (!view) return;
    view->retain();
    ++view->batches;
}

GCScrollView::Batch::~Batch() {
    if (!view) return;
    // The layout runs before the release, which may drop the last reference to the view. Nested
    // batches only count down; the last one to end lays out.
    if (--view->batches == 0) view->layOutHeld();
    view->release();
}

void GCScrollView::appended() {
    if (batches > 0)
        layoutHeld = true;
    else
        reloadItem();
}

void GCScrollView::layOutHeld() {
    if (layoutHeld) reloadItem();
}

void GCScrollView::addItem(engine::Node* node) {
    items.pushBack(node);
    appended();
}

void GCScrollView::addItem(engine::Node* node, int index) {
    items.insert(static_cast<size_t>(index < 0 ? 0 : index), node);
    appended();
}

void GCScrollView::removeItem(engine::Node* node) {
    items.eraseObject(node);
    reloadItem();
    scrollTop();
}

void GCScrollView::removeAllItem() {
    if (items.empty()) return;
    // The container keeps the size of the last layout, which the next one counts its growth from.
    layOutHeld();
    items.clear();
    container->clearChild();
}

void GCScrollView::reloadItem() {
    layoutHeld = false;
    const engine::Size before = container->getContentSize();
    // Taking the rows out does not destroy them, because items still holds a reference to them.
    container->clearChild();
    const bool vertical = getDirection() == Direction::VERTICAL;
    const engine::Size view = getViewSize();
    container->setContentSize(vertical ? engine::Size(view.width, 0) : engine::Size(0, view.height));
    const std::vector<engine::Node*>& list = items.data();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Stacking starts at the bottom or left, so without reverse the last item goes there. Rows
        // of 100 with a padding of 10 get centres 50, 160 and 270 and a content height of 330.
        engine::Node* item = list[reverse ? i : count - 1 - i];
        const engine::Size s = item->getContentSize();
        const engine::Size c = container->getContentSize();
        if (vertical) {
            item->setPosition(c.width / 2, c.height + s.height / 2);
            container->setContentSize(engine::Size(c.width, c.height + s.height + padding));
        } else {
            item->setPosition(c.width + s.width / 2, c.height / 2);
            container->setContentSize(engine::Size(c.width + s.width + padding, c.height));
        }
        container->addItem(item);
    }
    const engine::Size after = container->getContentSize();
    const engine::Vec2 offset = getContentOffset();
    // The content's top edge holds still as it grows: in a window of 500 with a saved offset of
    // 170, growth from 330 to 440 gives 170 - 110 = 60, and both 170 + 330 and 60 + 440 are 500.
    if (vertical) {
        savedOffsetY -= after.height - before.height;
        setContentOffset(engine::Vec2(offset.x, savedOffsetY), false);
    } else {
        savedOffsetX -= after.width - before.width;
        setContentOffset(engine::Vec2(savedOffsetX, offset.y), false);
    }
}

void GCScrollView::scrollTop() {
    layOutHeld();
    setContentOffset(
        engine::Vec2(getContentOffset().x, getViewSize().height - container->getContentSize().height), false);
}

void GCScrollView::scrollLeft() {
    layOutHeld();
    setContentOffset(engine::Vec2(0, getContentOffset().y), false);
}

// With an offset of -300 a window of 500 spans 300 to 800 of the content, so a row 100 high shows
// with its centre from 250 to 850. A row that a caller hid inside the window is shown again here.
void GCScrollView::checkScrollVisible(float) {
    if (!isVisible() || !isTouchEnabled()) return;
    const float offsetY = getContentOffset().y;
    const float lower = -offsetY;
    const float upper = getViewSize().height - offsetY;
    for (engine::Node* item : items) {
        const float half = item->getContentSize().height / 2;
        const float y = item->getPositionY();
        if (y >= lower - half && y <= upper + half)
            item->setVisible(true);
        else if (item->isVisible())
            item->setVisible(false);
    }
}

int GCScrollView::getLastIndex() const {
    return items.size() < 2 ? 0 : static_cast<int>(items.size()) - 1;
}

engine::Node* GCScrollView::getItemIndex(int index) const {
    if (items.empty() || index < 0) return nullptr;
    return items.at(static_cast<size_t>(index));
}

void GCScrollView::resetViewSize(engine::Size size) {
    removeAllItem();
    setViewSize(size);
    // The next layout counts its growth from a full window: from a saved offset of 0, content of
    // 330 in a window of 500 lands at 170, flush with the top.
    container->setContentSize(size);
}

bool GCScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    touchBeganPoint = convertTouchToNodeSpace(touch);
    return ScrollView::onTouchBegan(touch, event);
}

void GCScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 offset = getContentOffset();
    savedOffsetX = offset.x;
    savedOffsetY = offset.y;
    // The distance is a straight line, so sideways travel counts too, and the flag stays up until
    // the menu's next touch start even if the finger returns.
    if (convertTouchToNodeSpace(touch).distance(touchBeganPoint) > kMoveSlop)
        for (GCMoveCheckManager* check : container->getMoveCheck()) check->setMenuInMoving();
    ScrollView::onTouchMoved(touch, event);
}
