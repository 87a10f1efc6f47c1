/*
 * Shows the list of buddies' food requests in a popup and lets the player give one food. Entering
 * the layer sends the list request; the reply becomes one row per request, each with a profile bar
 * and a menu of food items. Pressing an item that is in stock sends the gift with the identifiers
 * stored in that item. A successful reply goes to the delegate, marks the item as given, shows the
 * thank-you popup and closes the layer, while a failed one leaves it open.
 */
#include "game/ui/jpevent/JpEventDinnerHelpLayer.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/UserPhoto.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/GoodsRecords.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ListView.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/jpevent/JpEventDinnerParts.h"
#include "game/ui/jpevent/JpEventTabLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/JpDinnerEventRequests.h"

using namespace engine;
namespace dinner = jpevent::dinner;

namespace {
constexpr int kGiftRow = 6001;
constexpr float kRowWidth = 1190;

// Adds a sprite that starts invisible, for marks that setHelpState switches on later. A missing
// frame gives null and adds nothing, so users of the result must test it. The parent owns the
// sprite; the returned pointer is only borrowed.
Sprite* hiddenFrame(Node* parent, const char* frame, const Vec2& at) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(at);
    s->setVisible(false);
    parent->addChild(s);
    return s;
}
}  // namespace

// --- a food item ---

JpEventDinnerHelpLayerListItem* JpEventDinnerHelpLayerListItem::create(
    const _JpEventDinnerRequestFoodInfo& info, const std::function<void(Ref*)>& callback) {
    return jpevent::createNode<JpEventDinnerHelpLayerListItem>(info, callback);
}

bool JpEventDinnerHelpLayerListItem::init(const _JpEventDinnerRequestFoodInfo& info,
                                          const std::function<void(Ref*)>& callback) {
    if (!initWithNormalSprite(Sprite::createWithSpriteFrameName("jpevent_dinner_itemtable2.png"), nullptr,
                              nullptr, callback))
        return false;
    NamedButton(this, "jpevent_dinner_itemtable2.png");
    _info = info;
    const Size size = getContentSize();
    const float w = size.width, h = size.height;
    // A food without its row shows no icon and an empty name.
    FoodData* food = info.foodNo ? DataDB::getInstance()->getFoodData(info.foodNo) : nullptr;

    _foodIcon = ui::Button::create(food ? food->getIconFullPath() : std::string());
    if (_foodIcon) {
        FitNode(_foodIcon, Size(132, 132));
        _foodIcon->setPosition(Vec2(w / 2, h / 2));
        // The icon takes its own touches, apart from the menu item's callback, so that holding it
        // can show the food's name.
        _foodIcon->addTouchEventListener(
            [this](Ref* s, ui::Widget::TouchEventType t) { touchEventFood(s, t); });
        if (!food) _foodIcon->setVisible(false);
        addChild(_foodIcon);
    }
    _nameBalloon = TextBalloon::create(1, 36, food ? food->getName() : std::string(), Size::ZERO,
                                       Size(16, 16), Scale9SpriteBalloon::kTailBottom, 0.5f,
                                       TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_nameBalloon) {
        // Anchored by its top edge to the top of the item, so the balloon hangs down over the icon
        // instead of rising into the row above.
        _nameBalloon->setAnchorPoint(Vec2(0.5f, 1));
        _nameBalloon->setPosition(Vec2(w / 2, h));
        _nameBalloon->setVisible(false);
        addChild(_nameBalloon);
    }
    _enableMark = hiddenFrame(this, "jpevent_dinner_mark_enable.png", Vec2(w - 26, h - 26));
    _clearMark = hiddenFrame(this, "jpevent_dinner_mark_clear.png", Vec2(w / 2, h / 2));
    // Must come after the icon and marks are made, since it sets their look. It also disables the
    // menu item, so an item can't be given until createListNode finds stock for it.
    setHelpState(0);
    return true;
}

// Stores any state but restyles only for 0, 1 and 4. State 1 enables the menu item and disables
// the icon; state 0 does the reverse, leaving just the name balloon; state 4 disables both, so a
// given food can't be pressed again.
void JpEventDinnerHelpLayerListItem::setHelpState(int state) {
    _helpState = state;
    if (state != 0 && state != 1 && state != 4) return;
    setEnabled(state == 1);
    if (_foodIcon) _foodIcon->setEnabled(state == 0);
    if (_enableMark) _enableMark->setVisible(state == 1);
    if (_clearMark) _clearMark->setVisible(state == 4);
}

void JpEventDinnerHelpLayerListItem::touchEventFood(Ref*, ui::Widget::TouchEventType type) {
    if (!_nameBalloon) return;
    if (type == ui::Widget::TouchEventType::BEGAN) _nameBalloon->setVisible(true);
    // CANCELED counts as well as ENDED, because a finger that slides off the icon would otherwise
    // leave the balloon showing.
    if (type == ui::Widget::TouchEventType::ENDED || type == ui::Widget::TouchEventType::CANCELED)
        _nameBalloon->setVisible(false);
}

// --- the window ---

JpEventDinnerHelpLayer* JpEventDinnerHelpLayer::create(JpEventDinnerHelpDelegate* delegate, int eventNo,
                                                       const std::function<void()>& closeCallback) {
    return jpevent::createNode<JpEventDinnerHelpLayer>(delegate, eventNo, closeCallback);
}

// Fails only when the popup base fails. If the panel's frame is missing, init still succeeds with
// _listView null, which onRecvDataInfo checks before it adds rows.
bool JpEventDinnerHelpLayer::init(JpEventDinnerHelpDelegate* delegate, int eventNo,
                                  const std::function<void()>& closeCallback) {
    if (!PopupLayer::init(Size(1314, 1029), DownDic::getInstance()->get("help_buddy_food"), true))
        return false;
    _delegate = delegate;
    _eventNo = eventNo;
    _closeCallback = closeCallback;
    const Rect t = getTableRect();
    if (Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png")) {
        // 60 narrower than the table and shifted by 30, which leaves a margin of 30 on both sides.
        panel->setContentSize(Size(t.size.width - 60, 853));
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setPosition(Vec2(t.origin.x + 30, t.origin.y + 41));
        addChild(panel);
        const Size ps = panel->getContentSize();
        _listView = ui::ListView::create();
        _listView->setDirection(ui::ScrollView::Direction::VERTICAL);
        _listView->setTouchEnabled(true);
        _listView->setBounceEnabled(true);
        _listView->setContentSize(Size(kRowWidth, 790));
        _listView->setAnchorPoint(Vec2(0.5f, 0.5f));
        _listView->setPosition(Vec2(ps.width / 2, ps.height / 2));
        _listView->setItemsMargin(8);
        panel->addChild(_listView);
    }
    return true;
}

void JpEventDinnerHelpLayer::onEnter() {
    PopupLayer::onEnter();
    // onEnter runs again whenever the layer re-enters a running scene. Rows are appended without
    // clearing the list, so a second request would show every buddy twice.
    if (_sent) return;
    _sent = true;
    sendDataInfo();
}

void JpEventDinnerHelpLayer::menuCloseCallback(Ref* sender) {
    // Runs before the base handles the press, in the same order as close(), so the opener is told
    // on either way out.
    if (_closeCallback) _closeCallback();
    PopupLayer::menuCloseCallback(sender);
}

void JpEventDinnerHelpLayer::close() {
    if (_closeCallback) _closeCallback();
    closeWithAnim();
}

void JpEventDinnerHelpLayer::sendDataInfo() {
    if (RequestHandler* r = JpEventDinnerHelpListHandler::create(
            _eventNo, controlrow::replyTo(this, &JpEventDinnerHelpLayer::onRecvDataInfo)))
        r->requestWithBlock();
}

void JpEventDinnerHelpLayer::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    if (!_listView) return;
    const Json::Value& list = jsonval::member(reply, "dinner");
    if (list.isArray()) {
        for (const Json::Value& d : list) {
            std::vector<_JpEventDinnerRequestFoodInfo> foods;
            const Json::Value& asked = jsonval::member(d, "food");
            if (asked.isArray())
                for (const Json::Value& f : asked)
                    foods.push_back({replyval::textOf(d, "id"), replyval::intOf(d, "event_no"),
                                     replyval::intOf(d, "char_day"), replyval::intOf(d, "char_idx"),
                                     replyval::intOf(f, "index"), replyval::intOf(f, "no")});
            Node* row = createListNode(replyval::textOf(d, "id"), replyval::textOf(d, "nick"),
                                       replyval::intOf(d, "level"), foods);
            if (!row) continue;
            // The list view takes widgets, and the row is a plain node, so each row is centred in
            // a layout of the same size.
            ui::Layout* holder = ui::Layout::create();
            holder->setContentSize(row->getContentSize());
            row->setAnchorPoint(Vec2(0.5f, 0.5f));
            row->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(row);
            _listView->pushBackCustomItem(holder);
        }
    }
    // The layout is forced first because the jump depends on the height of the content with the
    // new rows in it.
    _listView->forceDoLayout();
    _listView->jumpToTop();
}

Node* JpEventDinnerHelpLayer::createListNode(const std::string& id, const std::string& nick, int level,
                                             const std::vector<_JpEventDinnerRequestFoodInfo>& foods) {
    Scale9Sprite* row = Scale9Sprite::createWithSpriteFrameName("jpevent_listtable9.png");
    if (!row) return nullptr;
    row->setContentSize(Size(kRowWidth, 201));
    const float h = row->getContentSize().height;
    if (UserBar* bar = UserBar::create(id, nick, 1, 3, level, [this](Ref* s) { listProfileCallback(s); })) {
        FitNodeByHeight(bar, h - 24);
        bar->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar->setPosition(Vec2(109, h / 2));
        row->addChild(bar);
    }
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    for (size_t i = 0; i < foods.size(); ++i) {
        JpEventDinnerHelpLayerListItem* item =
            JpEventDinnerHelpLayerListItem::create(foods[i], [this](Ref* s) { listHelpAcceptCallback(s); });
        if (!item) continue;
        // Centres lie 221 apart from 360: foods 0 to 3 land at 360, 581, 802 and 1023 in a row
        // 1190 wide.
        item->setPosition(Vec2(360 + 221 * static_cast<float>(i), h / 2));
        // A food can be given when its number is nonzero, its data row exists and the count in
        // stock is above zero. Otherwise the item keeps state 0 from its init.
        if (foods[i].foodNo && DataDB::getInstance()->getFoodData(foods[i].foodNo) &&
            AreaManager::getInstance()->getFoodNum(foods[i].foodNo) > 0)
            item->setHelpState(1);
        menu->addChild(item);
    }
    row->addChild(menu);
    return row;
}

void JpEventDinnerHelpLayer::listProfileCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    // The sender's name is read as the user id. The player's own id is ignored, and the sound
    // plays only if the profile was really added to the scene.
    if (!node || node->getName() == PlayerUser::getInstance()->getID()) return;
    if (jpevent::addToRunningScene(GameCenterAdaptor::createMiniProfile(node->getName(), nullptr)))
        dinner::playSound();
}

void JpEventDinnerHelpLayer::listHelpAcceptCallback(Ref* sender) {
    auto* item = dynamic_cast<JpEventDinnerHelpLayerListItem*>(sender);
    if (!item || item->getHelpState() != 1) return;
    // The reply doesn't say which item it answers, so the pressed one is remembered here for
    // onRecvDataHelpAccept to mark.
    _selectedItem = item;
    sendDataHelpAccept(item->getFoodInfo());
    dinner::playSound();
}

void JpEventDinnerHelpLayer::sendDataHelpAccept(_JpEventDinnerRequestFoodInfo info) {
    if (RequestHandler* r = JpEventDinnerHelpAcceptHandler::create(
            info.buddyId, info.eventNo, info.guestDay, info.guestIndex, info.foodIndex,
            controlrow::replyTo(this, &JpEventDinnerHelpLayer::onRecvDataHelpAccept)))
        r->requestWithBlock();
}

void JpEventDinnerHelpLayer::onRecvDataHelpAccept(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // On failure the item stays in state 1 and the layer stays open, so the player can press
    // again.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const Json::Value& given = jsonval::member(reply, "point");
    // A reply with a null point counts as 1 point.
    const int point = given.isNull() ? 1 : replyval::toInt(given);
    const long serverTime = static_cast<long>(replyval::int64Of(reply, "next_help"));
    // The server's time is converted to device time, as the delegate expects. Zero is passed on as
    // zero and not converted, so it doesn't turn into a real-looking moment.
    const long nextHelp = serverTime ? ServerManager::getInstance()->getTime(serverTime) : 0;
    if (_delegate) _delegate->jpEventDinnerHelpCompleted(point, nextHelp);
    if (_selectedItem) _selectedItem->setHelpState(4);
    // Without the popup row the message is skipped, but the layer still closes. The points are
    // formatted into the row's text.
    if (PopupData* row = dinner::popupRow(kGiftRow))
        jpevent::addToRunningScene(BasePopupLayer::createWithOk(
            row->getTitle(), fmtChecked(row->getMsg(), point), row->getIconFullPath(), nullptr));
    // Last, because it runs the closing callback: by then the delegate already has the points and
    // the next help time.
    close();
}
