/*
 * Builds the two windows of cook-fast. The confirmation takes its texts from a database row and
 * adds a mute line. The item choice is built in two steps: init lays out an empty list, the
 * station line and the countdown, and the first entry into the scene adds a cell per usable
 * database row. A tap goes from the list view to the entry in the touched cell, whose activation
 * calls back into the popup, and there the remaining time decides between the caller's callback
 * and a time-over message.
 */
#include "game/ui/popup/CookFastPopupLayer.h"

#include <algorithm>

#include "base/ui/Bar.h"
#include "base/util/Countdown.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr const char* kCountdownKey = "cookfast_remain";
// Taken off the table's width in total, so 50 stays free on either side: a table 900 wide gives a
// list 800 wide.
constexpr float kListSideMargin = 100;
constexpr float kListFromBottom = 275;
constexpr float kItemGap = 8;

using popupkit::fromOrigin;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

// The header line of the item choice.
const Placement kStationIcon{"station_icon", 0, anchor::kCentre, fromOrigin(168, 122)};
const Placement kStationName{"station_name", 25, anchor::kMidLeft, fromOrigin(241, 122)};
const Placement kClock{"clock", 0, anchor::kCentre, fromOrigin(794, 122)};

}  // namespace

// ---- the confirmation ----

CookFastPopupLayer* CookFastPopupLayer::create(const ccMenuCallback& okCallback) {
    return createWithInit<CookFastPopupLayer>(okCallback);
}

bool CookFastPopupLayer::init(const ccMenuCallback& okCallback) {
    // Title, message and icon all come from this row, so a missing row fails init before the base
    // window is set up.
    PopupData* row = popupkit::rowOf(kRow, __func__);
    if (!row) return false;
    if (!initWithOk(row->getTitle(), row->getMsg(), row->getIconFullPath(), okCallback)) return false;
    _popupNo = kRow;
    const Rect t = getTableRect();
    // Has to follow initWithOk, which takes the message text; the label is centred on the table at
    // the height the mute line asks for.
    _msgLabel->setPosition(Vec2(t.origin.x + t.size.width / 2, t.origin.y + popupkit::MuteLine::kMessageY));
    _mute.add(this, t, [this](Ref* sender) { menuCheckCallback(sender); });
    return true;
}

void CookFastPopupLayer::menuCheckCallback(Ref* sender) {
    _mute.toggled(sender);
}

// ---- one entry ----

CookFastItemSelectItem* CookFastItemSelectItem::create(int rowNo, const ccMenuCallback& callback) {
    return createWithInit<CookFastItemSelectItem>(rowNo, callback);
}

// Places name, picture and stock in the table frame's own coordinates and then fits the finished
// table to the entry as a whole. The offsets below therefore belong to the frame's size, not to
// 219 x 264.
bool CookFastItemSelectItem::init(int rowNo, const ccMenuCallback& callback) {
    DataDB* db = DataDB::getInstance();
    JpCookFastMultiData* row = db->getJpCookFastMultiData(rowNo);
    if (!row) return false;
    const Size size = GetSize();
    Node* face = Node::create();
    face->setContentSize(size);
    face->setAnchorPoint(Vec2(0.5f, 0.5f));

    Sprite* table = Sprite::createWithSpriteFrameName("shop_itemtable_small.png");
    if (!table) table = Sprite::createOrPlaceholder("shop_itemtable_small.png", size);
    const Size s = table->getContentSize();
    // Read once, at creation: the label and the enabled state that fillList derives from it do not
    // follow a later change of the inventory.
    _stock = InvenItemManager::getInstance()->getNum(row->getItemNo(), 0);

    Label* name = LabelFactory::create(22, row->getName(), Size(s.width - 32, 0), TextHAlignment::CENTER,
                                       TextVAlignment::TOP);
    name->setName("name");
    name->setAnchorPoint(Vec2(0.5f, 0.5f));
    name->setPosition(Vec2(s.width / 2, s.height - 51));
    table->addChild(name);

    // An item number without item data does not stop the entry; the picture is then asked for with
    // an empty path.
    ItemData* item = db->getItemData(row->getItemNo());
    Sprite* icon =
        Sprite::createOrPlaceholder(item ? item->getIconFullPath() : std::string(), Size(100, 100));
    icon->setName("icon");
    icon->setScale(1.5f);
    icon->setPosition(Vec2(s.width / 2, s.height / 2));
    table->addChild(icon);

    _stockLabel = popupkit::iconFontLabel(fmtStr("*%s", commifyStr(_stock).c_str()));
    if (_stockLabel) {
        _stockLabel->setName("stock");
        _stockLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        _stockLabel->setPosition(Vec2(s.width / 2, 65));
        table->addChild(_stockLabel);
    }

    FitNode(table, size);
    table->setAnchorPoint(Vec2(0.5f, 0.5f));
    table->setPosition(Vec2(size.width / 2, size.height / 2));
    face->addChild(table);
    setName("cookfast_item_" + std::to_string(rowNo));
    return initWithNormalSprite(face, nullptr, nullptr, callback);
}

// ---- the item choice ----

CookFastItemSelectPopupLayerJp* CookFastItemSelectPopupLayerJp::create(int objectNo, long remain, long total,
                                                                       const ccMenuCallback& selectCallback) {
    return createWithInit<CookFastItemSelectPopupLayerJp>(objectNo, remain, total, selectCallback);
}

bool CookFastItemSelectPopupLayerJp::init(int objectNo, long remain, long total,
                                          const ccMenuCallback& selectCallback) {
    const char* title = DownDic::getInstance()->get("jpcookfast_itemselect_title");
    if (!PopupLayer::init(kPopupSize, title ? title : "", true)) return false;
    // A remain below zero counts as time up. The value is a double because the countdown steps
    // take off a float dt.
    _remainTime = static_cast<double>(std::max(0L, remain));
    _selectCallback = selectCallback;
    const Rect t = getTableRect();
    const float midX = t.origin.x + t.size.width / 2;

    const Size itemSize = CookFastItemSelectItem::GetSize();
    const Rect list(midX - (t.size.width - kListSideMargin) / 2, t.origin.y + kListFromBottom,
                    t.size.width - kListSideMargin, itemSize.height);
    Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
    if (!back) back = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
    back->setName("list_back");
    // The plate reaches 20 past the list on the left and right and 50 above and below, so a list
    // 264 high gets a plate 364 high. It is added before the list and so lies under it.
    back->setContentSize(Size(list.size.width + 40, list.size.height + 100));
    back->setAnchorPoint(Vec2::ZERO);
    back->setPosition(Vec2(list.origin.x - 20, list.origin.y - 50));
    addChild(back);

    _listView = popupkit::horizontalList(list, kItemGap, [this](Ref* sender, ui::ListView::EventType type) {
        selectedItemEvent(sender, type);
    });
    addChild(_listView);

    DataDB* db = DataDB::getInstance();
    // The name is reached in two steps, object to property number to property. If either is
    // missing, the line stays without its text and the popup still opens.
    ObjectData* object = db->getObjectData(objectNo);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    popupkit::placeFile(this, t, kStationIcon, object ? object->getIconFullPath() : std::string(),
                        Size(100, 100));
    popupkit::placeLabel(this, t, kStationName, property ? property->getName() : std::string());
    Node* clock = popupkit::placeFile(
        this, t, kClock, DownFileUtils::getInstance()->getUiPath("ui_icon/icon_ui_time.png"), Size(60, 60));
    // Gauge and time label become children of the clock picture, so their positions count from its
    // corner and they move with it.
    const Size c = clock->getContentSize();
    // The gauge shows the time already cooked: with total 600 and remain 150 it starts at 450. A
    // remain above total is held at 0 here.
    const long cooked = std::max(0L, total - static_cast<long>(_remainTime));
    _gauge =
        GaugeBar::create("objectstatebar_gaugetable.png", "objectstatebar_gauge.png", cooked, total, nullptr);
    if (_gauge) {
        _gauge->setPosition(Vec2(c.width / 2, c.height / 2 - 50));
        clock->addChild(_gauge);
    }
    _timeLabel = LabelFactory::create(6, "00:00", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    _timeLabel->setName("remain_time");
    _timeLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    _timeLabel->setPosition(Vec2(c.width / 2, c.height / 2 - 32));
    clock->addChild(_timeLabel);

    // Fills in the real time at once; the first tick comes a second later, and until then the
    // label would read "00:00". No countdown is started when no time is left.
    refreshRemainTime();
    if (_remainTime > 0) schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdownKey);
    return true;
}

// A node can enter the scene more than once, so the flag keeps a second entry from adding every
// cell again.
void CookFastItemSelectPopupLayerJp::onEnter() {
    BasePopupLayer::onEnter();
    if (!_listBuilt) fillList();
}

void CookFastItemSelectPopupLayerJp::fillList() {
    const std::vector<int> numbers =
        DataDB::getInstance()->getDataNoList("SELECT no FROM t_jpcookfast_multi ORDER BY no");
    const Size size = CookFastItemSelectItem::GetSize();
    for (int number : numbers) {
        JpCookFastMultiData* row = DataDB::getInstance()->getJpCookFastMultiData(number);
        if (!row) continue;
        CookFastItemSelectItem* entry =
            CookFastItemSelectItem::create(number, [this](Ref* sender) { listItemCallback(sender); });
        if (!entry) continue;
        // The entry is the sender handed to the select callback, so this tag is how the caller
        // learns which item was chosen.
        entry->setTag(row->getItemNo());
        entry->setAnchorPoint(Vec2(0.5f, 0.5f));
        entry->setPosition(Vec2(size.width / 2, size.height / 2));
        // An item out of stock stays visible in the list but cannot be chosen, since
        // selectedItemEvent skips disabled entries.
        if (entry->getStock() < 1) entry->setEnabled(false);
        // The list takes widgets as its items, so each entry is wrapped in one. The entry has to
        // stay the cell's first child, because selectedItemEvent looks for it at index 0.
        ui::Widget* cell = ui::Widget::create();
        cell->setContentSize(size);
        cell->setTouchEnabled(true);
        cell->addChild(entry);
        _listView->pushBackCustomItem(cell);
    }
    _listView->doLayout();
    _listBuilt = true;
}

// The entries sit in no menu, so this is where a tap on the list is turned into an activation of
// the entry.
void CookFastItemSelectPopupLayerJp::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    if (_listView->getHighlightedItemCount() != 1) return;
    ui::Widget* cell = _listView->getItem(_listView->getCurSelectedIndex());
    if (!cell || cell->getChildren().empty()) return;
    auto* entry = dynamic_cast<CookFastItemSelectItem*>(cell->getChildren().at(0));
    if (entry && entry->isEnabled()) entry->activate();
}

void CookFastItemSelectPopupLayerJp::listItemCallback(Ref* sender) {
    // Tested at the moment of the tap, as the time can run out while the list is open. The popup
    // stays in place under the message.
    if (_remainTime <= 0) {
        if (Scene* scene = Director::getInstance()->getRunningScene())
            scene->addChild(BasePopupLayer::createWithDB(kRowTimeOver));
        return;
    }
    // The callback or removeFromParent may drop the last reference to the popup. The extra
    // reference keeps it alive until release, after which no member may be touched.
    retain();
    if (_selectCallback) _selectCallback(sender);
    removeFromParent();
    release();
}

void CookFastItemSelectPopupLayerJp::remainTimeStep(float dt) {
    _remainTime = countdownLeft(_remainTime, dt);
    // Refreshed before the timer is stopped, so that the last step still reaches the label and the
    // gauge.
    refreshRemainTime();
    if (_remainTime <= 0) unschedule(kCountdownKey);
}

void CookFastItemSelectPopupLayerJp::refreshRemainTime() {
    // The cast drops the fraction: 59.4 seconds left show as 59, and a gauge with maximum 600
    // stands at 541. With 0.4 left the label already shows zero while listItemCallback still
    // accepts a choice.
    const long whole = static_cast<long>(_remainTime);
    if (_timeLabel) _timeLabel->setString(timeStr(whole));
    if (_gauge) _gauge->setValue(_gauge->getMaxValue() - whole);
}
