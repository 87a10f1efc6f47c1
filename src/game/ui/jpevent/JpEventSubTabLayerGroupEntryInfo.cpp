/*
 * Steers a group event's entry page by switching between three stacked layers: a notice, a list of
 * mode cards and a holder that is filled once a mode is known. Entering the page asks the server
 * for the player's state, unless the period has not begun, and the reply picks the layer. A tapped
 * card leads to a yes/no box, and yes sends the join request. A successful join asks for the state
 * again, so the final notice comes from the server's answer and not from the local choice.
 */
#include "game/ui/jpevent/JpEventSubTabLayerGroupEntryInfo.h"

#include <json/json.h>

#include <memory>

#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "network/requests/JpEventRequests.h"

using namespace engine;
using replyval::intOf;

namespace {

constexpr int kCaptionStyle = 57;
// Used twice: as the gap between cards and as the amount by which the list is narrower than its
// area, which leaves 21 on each side.
constexpr float kListMargin = 42;

// Null when the event is not held and also when it is held but is no group event; callers treat
// both as having no entry period.
JpEventGroup* groupEvent(int eventNo) {
    return dynamic_cast<JpEventGroup*>(JpEventManager::getInstance()->getJpEvent(eventNo));
}

// The mode's name; empty (logged) when the mode has no row.
std::string modeName(int eventNo, int mode) {
    JpEventGroupModeData* row = DataDB::getInstance()->getJpEventGroupModeData(eventNo, mode);
    if (!row) {
        engine::log("JpEvent: event %d has no mode %d", eventNo, mode);
        return std::string();
    }
    return row->getName();
}

}  // namespace

JpEventSubTabLayerGroupEntryInfoModeSelectItem* JpEventSubTabLayerGroupEntryInfoModeSelectItem::create(
    int eventNo, int mode, const ccMenuCallback& callback) {
    return jpevent::createNode<JpEventSubTabLayerGroupEntryInfoModeSelectItem>(eventNo, mode, callback);
}

bool JpEventSubTabLayerGroupEntryInfoModeSelectItem::init(int eventNo, int mode,
                                                          const ccMenuCallback& callback) {
    JpEventGroupModeData* row = DataDB::getInstance()->getJpEventGroupModeData(eventNo, mode);
    if (!row) {
        engine::log("JpEvent: event %d has no mode %d; no card", eventNo, mode);
        return false;
    }
    Sprite* image = Sprite::create(row->getFullIconFullPath());
    if (!image || !initWithNormalSprite(image, nullptr, nullptr, callback)) return false;
    // The tag carries the mode to modeSelectListItemCallback, which receives only the tapped card
    // and reads the number back from it.
    setTag(mode);
    setName("mode_" + std::to_string(mode));
    return true;
}

// The base init has to run first because it sets _eventNo, which both create calls below use for
// their queries. All three layers start hidden, so nothing is shown until onEnter or a reply
// chooses one.
bool JpEventSubTabLayerGroupEntryInfo::init(int eventNo) {
    if (!JpEventTabLayer::init(eventNo)) return false;
    _noEntryLayer = createLayerNoEntry();
    _modeSelectLayer = createLayerModeSelect();
    // Stays empty here, since the notice it will hold names a mode that only the server's reply
    // supplies.
    _chosenModeHolder = Layer::create();
    for (Layer* layer : {_noEntryLayer, _modeSelectLayer, _chosenModeHolder}) {
        layer->setVisible(false);
        addChild(layer);
    }
    return true;
}

// Without a row the image path and text are both empty, so the text-only form of the notice is
// built and the page still has a layer to show.
Layer* JpEventSubTabLayerGroupEntryInfo::createLayerNoEntry() {
    JpEventEndNoPlayData* row = DataDB::getInstance()->getJpEventEndNoPlayData(_eventNo);
    return createTabLayerNotice(row ? row->getIconFullPath() : std::string(),
                                row ? row->getText() : std::string());
}

Layer* JpEventSubTabLayerGroupEntryInfo::createLayerModeSelect() {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    // The same rectangle as the notice panel in createTabLayerNotice. With no additional width it
    // runs from x 679 to 1857 and y 66 to 744, with its centre at (1268, 405); additional width
    // extends it to the right only.
    const Rect area(679, 66, extra + 1178, 678);
    Layer* layer = Layer::create();
    const TextHAlignment align = edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
    if (Label* caption =
            LabelFactory::create(kCaptionStyle, DownDic::getInstance()->get("jpevent_group_mode_select"),
                                 Size(area.size.width - 84, 0), align, TextVAlignment::CENTER)) {
        caption->setPosition(Vec2(area.origin.x + area.size.width / 2, area.getMaxY() - 110));
        layer->addChild(caption);
    }
    const Size card = JpEventSubTabLayerGroupEntryInfoModeSelectItem::GetSize();
    _modeList = ui::ListView::create();
    _modeList->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    _modeList->setTouchEnabled(true);
    _modeList->setBounceEnabled(true);
    // With no additional width the list is 1178 - 42 = 1136 wide, so centring it puts its left
    // edge at 1268 - 568 = 700. It starts at y 141 and is 369 high, ending at 510, below the
    // caption centred at 634.
    _modeList->setContentSize(Size(area.size.width - kListMargin, card.height));
    _modeList->setPosition(Vec2(area.origin.x + area.size.width / 2 - _modeList->getContentSize().width / 2,
                                area.origin.y + 75));
    _modeList->addEventListener(
        [this](Ref* list, ui::ListView::EventType type) { modeSelectSelectedItemEvent(list, type); });
    _modeList->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    _modeList->setItemsMargin(kListMargin);
    layer->addChild(_modeList);
    const std::vector<int> modes = DataDB::getInstance()->getDataNoList(
        fmtChecked("SELECT mode FROM t_jpevent_group_mode WHERE event_no=%d ORDER BY mode", _eventNo));
    for (int mode : modes) {
        auto* item = JpEventSubTabLayerGroupEntryInfoModeSelectItem::create(
            _eventNo, mode, [this](Ref* card) { modeSelectListItemCallback(card); });
        // A mode whose card cannot be made is left out, and the other modes stay selectable.
        if (!item) continue;
        // The list takes widgets, so each card is wrapped in one. The card must remain the
        // holder's first child, because modeSelectSelectedItemEvent looks for it at index 0.
        ui::Widget* holder = ui::Widget::create();
        holder->setContentSize(item->getContentSize());
        holder->setTouchEnabled(true);
        item->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        holder->addChild(item);
        _modeList->pushBackCustomItem(holder);
    }
    return layer;
}

Layer* JpEventSubTabLayerGroupEntryInfo::createLayerModeSelectAleady(int mode) {
    JpEventGroupModeSelectedData* row = DataDB::getInstance()->getJpEventGroupModeSelectedData(_eventNo);
    // The row's text is a format with one argument, the mode's name; an unknown mode puts an empty
    // name there.
    const std::string text = row ? fmtChecked(row->getText(), modeName(_eventNo, mode)) : std::string();
    return createTabLayerNotice(row ? row->getIconFullPath() : std::string(), text);
}

bool JpEventSubTabLayerGroupEntryInfo::isEntryTime() const {
    JpEventGroup* event = groupEvent(_eventNo);
    if (!event) return false;
    const long now = static_cast<long>(Clock::now());
    return event->getEntryStartTime() <= now && now < event->getEntryEndTime();
}

void JpEventSubTabLayerGroupEntryInfo::onEnter() {
    JpEventTabLayer::onEnter();
    // The first entry decides what is asked or shown; entering again keeps the current layer and
    // sends no second request.
    if (_entered) return;
    JpEventGroup* event = groupEvent(_eventNo);
    // An event the manager no longer holds has no entry period left.
    if (!event || static_cast<long>(Clock::now()) < event->getEntryStartTime()) {
        showOnly(_noEntryLayer);
    } else {
        // Also reached after the entry period has ended, because a player who joined in time must
        // still see the notice with the chosen mode.
        sendDataInfo();
    }
    _entered = true;
}

void JpEventSubTabLayerGroupEntryInfo::showOnly(Layer* layer) {
    for (Layer* each : {_noEntryLayer, _modeSelectLayer, _chosenModeHolder}) each->setVisible(each == layer);
}

void JpEventSubTabLayerGroupEntryInfo::sendDataInfo() {
    if (RequestHandler* request = JpEventGroupEntryInfoHandler::create(
            _eventNo, controlrow::replyTo(this, &JpEventSubTabLayerGroupEntryInfo::onRecvDataInfo)))
        request->requestWithBlock();
}

void JpEventSubTabLayerGroupEntryInfo::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // A failed request leaves the layers as they are; on the first request that means all of them
    // hidden behind the popup.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const int state = intOf(reply, "state");
    const int realm = intOf(reply, "realm");
    // A non-zero state means a mode is already chosen, and "realm" is its number: state 1 with
    // realm 2 shows the notice naming mode 2.
    if (state != 0) {
        showOnly(_chosenModeHolder);
        // The info request is repeated after a join, so an earlier notice is removed before the
        // new one is added; otherwise panels would pile up.
        _chosenModeHolder->removeAllChildren();
        _chosenModeHolder->addChild(createLayerModeSelectAleady(realm));
    } else {
        // The period is checked when the reply arrives. With a start of 100 and an end of 200, a
        // reply at 199 shows the cards and one at 200 the no-entry notice.
        showOnly(isEntryTime() ? _modeSelectLayer : _noEntryLayer);
    }
}

void JpEventSubTabLayerGroupEntryInfo::sendDataModeSelect(int mode) {
    if (RequestHandler* request = JpEventGroupEntryJoinHandler::create(
            _eventNo, mode,
            controlrow::replyTo(this, &JpEventSubTabLayerGroupEntryInfo::onRecvDataModeSelect)))
        request->requestWithBlock();
}

void JpEventSubTabLayerGroupEntryInfo::onRecvDataModeSelect(RequestHandler* request) {
    const int result = replyval::resultOf(request->getResponseData());
    if (result != 0) {
        netFailPopup(result);
        // The period may have run out while the cards were open. Then they give way to the notice;
        // within the period they stay, so the player can try again.
        if (!isEntryTime()) showOnly(_noEntryLayer);
        return;
    }
    JpEventManager* manager = JpEventManager::getInstance();
    if (JpEvent* event = manager->getJpEvent(_eventNo)) {
        if (event->getIsNew()) {
            event->setIsNew(false);
            manager->modifyJpEvent(event);
        }
    }
    // Shows nothing itself: onRecvDataInfo switches the layer once the server reports the entry.
    sendDataInfo();
}

// The cards sit in plain widgets with no menu around them, so a finished selection in the list is
// turned into the card's activate(), which runs the callback given at its creation. Other list
// events, such as the start of a touch, are ignored.
void JpEventSubTabLayerGroupEntryInfo::modeSelectSelectedItemEvent(Ref* list, ui::ListView::EventType type) {
    auto* view = dynamic_cast<ui::ListView*>(list);
    if (!view || type != ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    ui::Widget* item = view->getItem(view->getCurSelectedIndex());
    if (!item || item->getChildren().empty()) return;
    if (auto* card = dynamic_cast<JpEventSubTabLayerGroupEntryInfoModeSelectItem*>(item->getChildren().at(0)))
        card->activate();
}

void JpEventSubTabLayerGroupEntryInfo::modeSelectListItemCallback(Ref* card) {
    auto* item = dynamic_cast<Node*>(card);
    if (!item) return;
    // Kept in a field because the yes callback gets no mode; modeSelectListItemCheckYesCallback
    // sends whatever stands here.
    _chosenMode = item->getTag();
    SoundManager::getInstance()->playSoundByNo(kSoundCard, false);
    PopupData* row = DataDB::getInstance()->getPopupData(kPopupModeSelect);
    // Without its row the question cannot be asked, and nothing is sent.
    if (!row) {
        engine::log("JpEvent: popup row %d is missing", kPopupModeSelect);
        return;
    }
    // The box may outlive the window; it holds the sub-tab until it closes.
    retain();
    // Balances the retain above: copies of the lambda share this one pointer, so release runs
    // once, when the last copy is destroyed.
    std::shared_ptr<JpEventSubTabLayerGroupEntryInfo> keep(
        this, [](JpEventSubTabLayerGroupEntryInfo* t) { t->release(); });
    jpevent::addToRunningScene(BasePopupLayer::createWithYesNo(
        row->getTitle(), fmtChecked(row->getMsg(), modeName(_eventNo, _chosenMode)), row->getIconFullPath(),
        [keep](Ref* sender) { keep->modeSelectListItemCheckYesCallback(sender); }, nullptr));
}

void JpEventSubTabLayerGroupEntryInfo::modeSelectListItemCheckYesCallback(Ref*) {
    sendDataModeSelect(_chosenMode);
}
