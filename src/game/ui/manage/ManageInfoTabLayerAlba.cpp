/*
 * Builds the part-timer tab: two lists under a pair of sub-tab buttons, both filled from one
 * server reply. The first onEnter sends the request, and onRecvDataAlbaInfo passes one array of
 * the reply to each list's setList, which rebuilds its rows. A cancel travels from the row's
 * button through a yes/no popup to a request that carries the row's list position; local counts
 * and the row change only after that reply is accepted. The manageinfo helpers wrap each row in a
 * layout container, so code that starts from a list item goes through rowIn, and code that starts
 * from a row goes through its parent.
 */
#include "game/ui/manage/ManageInfoTabLayerAlba.h"

#include <cstdlib>

#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/ui/Widget.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/main/AlbaInfoBar.h"
#include "game/ui/manage/ManageInfoSubTabListItemAlba.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"
#include "platform/ProgressManager.h"

using namespace engine;

namespace {
constexpr float kSubTabGap = 22;
// The two kinds for which a cancel gives something back; with another kind the buddy is only
// enabled again and the row removed.
constexpr int kKindOwnCount = 0;
constexpr int kKindTicket = 1;
constexpr int kTicketItem = 5002;

// A reply row's field as text, through atoi / server time.
int intField(const Json::Value& row, const char* key) {
    // Text that does not start with a number gives 0, so a malformed field does not stop the row
    // from being built.
    return std::atoi(replyval::textOf(row, key).c_str());
}
int64_t timeField(const Json::Value& row, const char* key) {
    return ServerManager::getInstance()->getTime(std::atol(replyval::textOf(row, key).c_str()));
}
}  // namespace

namespace manageinfo {

// The list starts at 97 and is 194 narrower than the window, which leaves 97 free on both sides: a
// 1280 wide window gives a list 1086 wide.
ui::ListView* addVerticalList(Node* host) {
    const Size win = Director::getInstance()->getWinSize();
    ui::ListView* list = ui::ListView::create();
    list->setDirection(ui::ScrollView::Direction::VERTICAL);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setContentSize(Size(win.width - 194, 722));
    list->setAnchorPoint(Vec2::ZERO);
    list->setPosition(Vec2(97, 49));
    list->setGravity(ui::ListView::Gravity::CENTER_HORIZONTAL);
    list->setItemsMargin(8);
    host->addChild(list);
    return list;
}

// The row goes into a layout because the list holds widgets and the row is a plain node. Half its
// size as position suits a row anchored at its centre, as the term rows are: a 1000 x 235 row sits
// at (500, 117.5). A null row is dropped, so list positions count the rows shown, not the entries
// of the reply.
void appendRow(ui::ListView* list, Node* row) {
    if (!row) return;
    ui::Layout* item = ui::Layout::create();
    item->setContentSize(row->getContentSize());
    row->setPosition(Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
    item->addChild(row);
    list->pushBackCustomItem(item);
}

// Relies on the row being the container's first child; appendRow adds nothing else to it.
Node* rowIn(Node* item) {
    return item && !item->getChildren().empty() ? item->getChildren().at(0) : nullptr;
}

}  // namespace manageinfo

// ---- the lists ----

bool ManageInfoSubTabLayerAlba::init() {
    if (!Layer::init()) return false;
    _listView = manageinfo::addVerticalList(this);
    return true;
}

// The size is cast to int so that a negative index is compared as signed: -1, the starting value
// of _cancelIndex, gives null. An item whose child is of another class gives null too.
ManageInfoSubTabListItemAlba* ManageInfoSubTabLayerAlba::rowAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_listView->getItems().size())) return nullptr;
    return dynamic_cast<ManageInfoSubTabListItemAlba*>(manageinfo::rowIn(_listView->getItem(index)));
}

ManageInfoSubTabLayerAlbaSend* ManageInfoSubTabLayerAlbaSend::create() {
    return createWithInit<ManageInfoSubTabLayerAlbaSend>();
}

// Replaces the whole list. The old rows go first, so a value that is not an array leaves the list
// empty. Each row gets a callback that leads back to this layer with the row as argument.
void ManageInfoSubTabLayerAlbaSend::setList(Json::Value rows) {
    _listView->removeAllItems();
    if (rows.isArray())
        for (const Json::Value& r : rows)
            manageinfo::appendRow(
                _listView, ManageInfoSubTabListItemAlbaSend::create(
                               replyval::textOf(r, "id"), replyval::textOf(r, "nick"), intField(r, "level"),
                               intField(r, "alba_kind"), intField(r, "state"), intField(r, "obj_no"),
                               intField(r, "costume"), timeField(r, "costume_time"), timeField(r, "end_time"),
                               [this](Ref* row) { menuAlbaCancelCallback(row); }));
    // The layout comes before the jump because the scroll position depends on the height the new
    // rows take up.
    _listView->doLayout();
    _listView->jumpToTop();
}

// The list knows the container and not the row, so the position is looked up through the row's
// parent. It is kept in _cancelIndex because the popup answers later and its callback does not say
// which row was meant.
void ManageInfoSubTabLayerAlbaSend::menuAlbaCancelCallback(Ref* row) {
    auto* node = dynamic_cast<Node*>(row);
    if (!node) return;
    _cancelIndex = static_cast<int>(_listView->getIndex(dynamic_cast<ui::Widget*>(node->getParent())));
    PopupData* popup = DataDB::getInstance()->getPopupData(kPopupCancel);
    // Without popup data the question still appears, with empty texts. "No" has no handler, so
    // declining sends nothing.
    objmenu::addToRunningScene(BasePopupLayer::createWithYesNo(
        popup ? popup->getTitle() : std::string(), popup ? popup->getMsg() : std::string(),
        popup ? popup->getIconFullPath() : std::string(), [this](Ref* s) { popupAlbaCancelYesCallback(s); },
        nullptr));
    SoundManager::getInstance()->playSoundByNo(kSoundCancel, false);
}

// The row is looked up again when the player confirms; if the position holds no row by then,
// nothing is sent.
void ManageInfoSubTabLayerAlbaSend::popupAlbaCancelYesCallback(Ref*) {
    ManageInfoSubTabListItemAlba* row = rowAt(_cancelIndex);
    if (!row) return;
    sendDataAlbaCancel(_cancelIndex, row->getBuddyId());
    SoundManager::getInstance()->playSoundByNo(kSoundCancel, false);
}

// The position travels with the request, so the reply handler takes it from there and not from
// _cancelIndex.
void ManageInfoSubTabLayerAlbaSend::sendDataAlbaCancel(int index, const std::string& buddyId) {
    if (AlbaCancelHandler* h = AlbaCancelHandler::create(
            index, buddyId, controlrow::replyTo(this, &ManageInfoSubTabLayerAlbaSend::onRecvDataAlbaCancel)))
        h->requestWithBlock();
}

void ManageInfoSubTabLayerAlbaSend::onRecvDataAlbaCancel(AlbaCancelHandler* request) {
    // A refused cancel ends here, with counts, inventory and list as they were.
    if (!controlrow::accepted(request)) return;
    const int index = request->getIndex();
    // The row is the source of the kind, the costume number and its end time, so it must be read
    // before removeItem takes it out of the list.
    ManageInfoSubTabListItemAlba* row = rowAt(index);
    if (!row) return;
    const std::string buddyId = row->getBuddyId();
    const int kind = row->getAlbaKind();
    if (kind == kKindOwnCount || kind == kKindTicket) {
        // Kind 0 takes one off the player's count, kind 1 puts one ticket back in the inventory.
        // For both, the costume returns with the end time it had, so a limited one keeps its
        // expiry.
        if (kind == kKindOwnCount)
            PlayerUser::getInstance()->addAlba(-1);
        else
            InvenItemManager::getInstance()->addNum(kTicketItem, 0, 1);
        InvenEmployeeManager::getInstance()->addNum(row->getEmployeeNo(),
                                                    static_cast<long>(row->getEmployeeEndTime()), 1);
    }
    BuddyManager::getInstance()->setAlbaEnable(buddyId, true);
    // The rows behind it move up by one: with rows 0 to 2, removing 1 makes the old row 2 the new
    // row 1.
    _listView->removeItem(index);
}

ManageInfoSubTabLayerAlbaRecv* ManageInfoSubTabLayerAlbaRecv::create() {
    return createWithInit<ManageInfoSubTabLayerAlbaRecv>();
}

// These rows take neither a kind nor a cancel callback; otherwise the list is replaced in the same
// way as the sent one.
void ManageInfoSubTabLayerAlbaRecv::setList(Json::Value rows) {
    _listView->removeAllItems();
    if (rows.isArray())
        for (const Json::Value& r : rows)
            manageinfo::appendRow(
                _listView, ManageInfoSubTabListItemAlbaRecv::create(
                               replyval::textOf(r, "id"), replyval::textOf(r, "nick"), intField(r, "level"),
                               intField(r, "state"), intField(r, "obj_no"), intField(r, "costume"),
                               timeField(r, "costume_time"), timeField(r, "end_time")));
    _listView->doLayout();
    _listView->jumpToTop();
}

// ---- the tab ----

ManageInfoTabLayerAlba* ManageInfoTabLayerAlba::create() {
    return createWithInit<ManageInfoTabLayerAlba>();
}

bool ManageInfoTabLayerAlba::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    fullscreen::addInner(this, Rect(65, 44, win.width - 130, 742));
    if (Sprite* back = Sprite::create(
            DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_albalist.png"))) {
        back->setPosition(Vec2(win.width / 2, 415));
        addChild(back);
    }
    Vector<MenuItem*> items;
    float x = 0;
    for (int i = 0; i < 2; ++i) {
        MenuItemToggle* item =
            ToggleMenuItem(fmtStr("manageinfo_alba_subtab_%d", i), fmtStr("manageinfo_alba_subtab_%d_p", i),
                           [this](Ref* sender) { menuTabCallback(sender); });
        item->setAnchorPoint(Vec2::ZERO);
        item->setPosition(Vec2(x, 0));
        x += item->getContentSize().width + kSubTabGap;
        items.pushBack(item);
    }
    Menu* menu = Menu::createWithArray(items);
    // x ends one gap too far, so the gap is taken off to get the row's real width and end the
    // buttons 50 from the right edge. Two buttons 200 wide give x = 444 and a width of 422; in a
    // 1280 wide window the menu starts at 808 and ends at 1230.
    menu->setPosition(Vec2(win.width - 50 - (x - kSubTabGap), 803));
    addChild(menu, 1);

    // The order is fixed: onRecvDataAlbaInfo fills layer 0 with the sent part-timers and layer 1
    // with the received ones.
    Vector<Layer*> lists;
    lists.pushBack(ManageInfoSubTabLayerAlbaSend::create());
    lists.pushBack(ManageInfoSubTabLayerAlbaRecv::create());

    _albaInfoBar = AlbaInfoBar::create();
    if (_albaInfoBar) {
        _albaInfoBar->setPosition(Vec2(552, 842));
        addChild(_albaInfoBar);
    }
    _tabs.setUp(this, menu, lists, ManageInfoTabRow::kAlbaSubTab);
    return true;
}

void ManageInfoTabLayerAlba::onEnter() {
    Layer::onEnter();
    // The flag is set before sending, so entering again while the reply is pending sends no second
    // request. It is not reset, not even after a refused reply.
    if (_isRequested) return;
    _isRequested = true;
    sendDataAlbaInfo();
}

void ManageInfoTabLayerAlba::menuTabCallback(Ref* sender) {
    _tabs.select(sender);
}

ManageInfoSubTabLayerAlba* ManageInfoTabLayerAlba::getList(int index) const {
    return dynamic_cast<ManageInfoSubTabLayerAlba*>(_tabs.getLayers().at(static_cast<size_t>(index)));
}

void ManageInfoTabLayerAlba::sendDataAlbaInfo() {
    if (AlbaInfoHandler* h =
            AlbaInfoHandler::create(controlrow::replyTo(this, &ManageInfoTabLayerAlba::onRecvDataAlbaInfo)))
        h->requestWithBlock();
}

void ManageInfoTabLayerAlba::onRecvDataAlbaInfo(AlbaInfoHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    ProgressManager::getInstance()->showProgressWheel();
    if (_albaInfoBar) _albaInfoBar->setAlbaNum(std::atoi(replyval::textOf(reply, "cur").c_str()));
    getList(0)->setList(jsonval::member(reply, "snd_alba"));
    getList(1)->setList(jsonval::member(reply, "rcv_alba"));
    ProgressManager::getInstance()->hideProgressWheel();
}
