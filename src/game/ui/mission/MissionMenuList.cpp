/*
 * Builds a vertical list with two arrow sprites and keeps one row per mission item in it. A row is
 * a layout widget whose first child is the item, and lookups compare that item's type and its tag,
 * which addRow sets to the key. Changes come in through the header's applyUpdate, which ends by
 * refreshing the arrows. A tap goes from the list's event to the item's activate. initList has to
 * succeed first, because adding rows and refreshing use the list directly.
 */
#include "game/ui/mission/MissionMenuList.h"

#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/ui/mission/MissionItem.h"

using namespace engine;

bool MissionMenuList::initList(float x) {
    if (!Layer::init()) return false;
    // The height follows the window: one 1136 high gives a list 570 high, from y 239 to 809.
    const Rect rect(x, 239, 182, Director::getInstance()->getWinSize().height - 566);
    _listView = ui::ListView::create();
    if (!_listView) return false;
    _listView->setDirection(ui::ScrollView::Direction::VERTICAL);
    _listView->setBounceEnabled(true);
    _listView->setTouchEnabled(false);
    _listView->setContentSize(rect.size);
    _listView->setPosition(rect.origin);
    _listView->addEventListener(
        [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    _listView->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    addChild(_listView);

    const float middle = rect.origin.x + rect.size.width / 2;
    // Both arrows start hidden until refreshIndicators runs. A frame that cannot be found leaves
    // its pointer null, and the list works on without that arrow.
    _upIndicator = Sprite::createWithSpriteFrameName("share_arrowbtn_blue_u.png");
    if (_upIndicator) {
        _upIndicator->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        _upIndicator->setPosition(middle, rect.origin.y + rect.size.height);
        _upIndicator->setVisible(false);
        addChild(_upIndicator);
    }
    _downIndicator = Sprite::createWithSpriteFrameName("share_arrowbtn_blue_d.png");
    if (_downIndicator) {
        _downIndicator->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        _downIndicator->setPosition(middle, rect.origin.y);
        _downIndicator->setVisible(false);
        addChild(_downIndicator);
    }
    return true;
}

MissionItem* MissionMenuList::itemAt(int index) const {
    ui::Widget* row = _listView ? _listView->getItem(index) : nullptr;
    if (!row || row->getChildren().empty()) return nullptr;
    return dynamic_cast<MissionItem*>(row->getChildren().at(0));
}

int MissionMenuList::rowCount() const {
    return _listView ? static_cast<int>(_listView->getItems().size()) : 0;
}

// The type has to match as well as the key, since two kinds of mission may use the same number:
// with rows (1, 7) and (2, 7), type 2 and key 7 give index 1. The first match wins.
int MissionMenuList::rowIndex(int type, int key) const {
    for (int i = 0; i < rowCount(); ++i) {
        MissionItem* item = itemAt(i);
        if (item && item->getType() == type && item->getTag() == key) return i;
    }
    return -1;
}

MissionItem* MissionMenuList::findItem(int type, int key) const {
    const int index = rowIndex(type, key);
    return index < 0 ? nullptr : itemAt(index);
}

void MissionMenuList::addRow(MissionItem* item, int key, bool atTop) {
    if (!GAME_ASSERT(item, "mission item could not be made")) return;
    // rowIndex compares this tag, so without it the row could not be modified or removed later.
    item->setTag(key);
    item->effectNew();
    const Size size = item->getContentSize();
    ui::Widget* row = ui::Layout::create();
    row->setContentSize(size);
    row->setTouchEnabled(true);
    item->setPosition(size.width / 2, size.height / 2);
    row->addChild(item);
    if (atTop) {
        _listView->insertCustomItem(row, 0);
    } else {
        _listView->pushBackCustomItem(row);
    }
}

void MissionMenuList::removeRow(int type, int key) {
    const int index = rowIndex(type, key);
    if (index >= 0) _listView->removeItem(index);
}

void MissionMenuList::modifyRow(int type, int key, Mission* mission) {
    if (MissionItem* item = findItem(type, key)) item->modify(mission);
}

void MissionMenuList::refreshIndicators() {
    // Layout runs before the heights are read, so that they include the rows just added or
    // removed.
    _listView->doLayout();
    // Rows exactly as high as the view count as fitting and show no arrows.
    const bool over = _listView->getInnerContainerSize().height > _listView->getContentSize().height;
    if (_upIndicator) _upIndicator->setVisible(over);
    if (_downIndicator) _downIndicator->setVisible(over);
}

void MissionMenuList::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    if (_listView->getHighlightedItemCount() != 1) return;
    if (MissionItem* item = itemAt(static_cast<int>(_listView->getCurSelectedIndex()))) item->activate();
}
