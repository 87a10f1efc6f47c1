/*
 * Fills the play-info sub-tabs of franchise and group events from one server reply. The shared
 * body builds an empty list panel, sends the request when the tab is first entered, and on success
 * runs the header hook, the own row, the reward hook and the list, in that order. The subclasses
 * supply the request, the row type and the hooks. The franchise writes its name, points, rank and
 * emblem into a header, while the group drives a reward button whose state also follows updates
 * from the event manager.
 */
#include "game/ui/jpevent/JpEventPlayInfoTab.h"

#include <json/json.h>

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "factory/LabelFactory.h"
#include "franchise/FranChiseMark.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "network/requests/JpEventRequests.h"

using namespace engine;
using replyval::intOf;
using replyval::textOf;

namespace {

constexpr int kSound = 32;
constexpr int kPopupReceived = 6002;
constexpr int kHeaderStyle = 57;
constexpr float kButtonY = 914 - 80;
constexpr float kGap = 16;

// For the franchise the panel, 474 high and centred at 303, spans 66 to 540 on the tab. Its list,
// 330 high and centred at 165, fills the panel's lowest 330, and the own row at 462 sits 396 up
// the panel, above the list. The first and third values are tab coordinates, the last one is the
// panel's.
const jpevent::PlayInfoTab::Layout kFranchiseLayout{462, 474, 303, 330, 165};
const jpevent::PlayInfoTab::Layout kGroupLayout{666, 678, 405, 520, 274};

// A list item of the node's size holding it at its centre.
ui::Widget* holderOf(Node* node) {
    ui::Widget* holder = ui::Widget::create();
    holder->setContentSize(node->getContentSize());
    node->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
    // getRankRows finds a row as the holder's first child, so nothing may be added to the holder
    // before it.
    holder->addChild(node);
    return holder;
}

Label* leftLabel(const std::string& text, const Vec2& at, Node* parent) {
    Label* label =
        LabelFactory::create(kHeaderStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (!label) return nullptr;
    // Anchored at the left middle, so text set later grows to the right and the start stays put.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// "%s :" filled with a dictionary word.
std::string captionOf(const char* key) {
    return std::string(DownDic::getInstance()->get(key)) + " :";
}

// A label 16 right of the caption's end, at its height.
Label* valueLabelAfter(Label* caption, Node* parent) {
    // A caption at x 28 that is 100 wide puts its value at 28 + 100 + 16 = 144. The width is read
    // here once, so the caption needs its final text by now.
    const Vec2 at = caption ? Vec2(caption->getPositionX() + caption->getContentSize().width + kGap,
                                   caption->getPositionY())
                            : Vec2::ZERO;
    return leftLabel(std::string(), at, parent);
}

}  // namespace

namespace jpevent {

bool PlayInfoTab::initPlayInfo(int eventNo) {
    if (!JpEventTabLayer::init(eventNo)) return false;
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y2.png");
    // Without the panel's frame the tab still comes up, but _rankList stays null, which is why its
    // users check it.
    if (!panel) return true;
    panel->setContentSize(Size(extra + 1178, _layout.panelHeight));
    // Half of the extra width goes to the centre and all of it to the size, so the left edge stays
    // at 1268 - 589 = 679. With 100 extra the panel is 1278 wide, centred at 1318, and still
    // starts at 679.
    panel->setPosition(Vec2(extra / 2 + 1268, _layout.panelY));
    addChild(panel);
    _rankList = ui::ListView::create();
    _rankList->setDirection(ui::ScrollView::Direction::VERTICAL);
    _rankList->setTouchEnabled(true);
    _rankList->setBounceEnabled(true);
    _rankList->setContentSize(Size(extra + 1124, _layout.listHeight));
    // The list is placed by its lower left corner, hence the halves taken off. The side margins
    // are (1178 - 1124) / 2 = 27 at any extra width, and the bottom lands at 165 - 165 = 0 for the
    // franchise and 274 - 260 = 14 for the group.
    _rankList->setPosition(Vec2(panel->getContentSize().width / 2 - _rankList->getContentSize().width / 2,
                                _layout.listY - _rankList->getContentSize().height / 2));
    _rankList->setItemsMargin(8);
    panel->addChild(_rankList);
    return true;
}

void PlayInfoTab::onEnter() {
    JpEventTabLayer::onEnter();
    if (_sent) return;
    sendDataInfo();
    // Set whatever the reply turns out to be, so showing the tab again does not repeat a failed
    // load.
    _sent = true;
}

void PlayInfoTab::sendDataInfo() {
    if (RequestHandler* request = makeInfoRequest(controlrow::replyTo(this, &PlayInfoTab::onRecvDataInfo)))
        request->requestWithBlock();
}

void PlayInfoTab::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // A failure stops before the hooks, leaving the header, rows and reward button as they were.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    onInfoHeader(reply);
    // The own row is made once and kept. Its id comes from the local player, the rest from the
    // reply's top-level fields.
    if (!_myRankNode) {
        _myRankNode = makeRow(intOf(reply, "rank"), PlayerUser::getInstance()->getID(), textOf(reply, "nick"),
                              intOf(reply, "level"), intOf(reply, "point"), true);
        if (_myRankNode) {
            const float extra = GCInfo::getInstance()->getAdditionalWidth();
            _myRankNode->setPosition(Vec2(extra / 2 + 1268, _layout.ownRowY));
            addChild(_myRankNode);
        }
    }
    onInfoReward(reply);
    if (!_rankList) return;
    const Json::Value& list = jsonval::member(reply, "rank_list");
    // Rows are appended without clearing the list, which relies on the info being loaded once. A
    // reply whose list is missing or not an array adds none.
    if (list.isArray()) {
        for (const Json::Value& e : list) {
            if (RankRow* row = makeRow(intOf(e, "rank"), textOf(e, "id"), textOf(e, "nick"),
                                       intOf(e, "level"), intOf(e, "point"), false))
                _rankList->pushBackCustomItem(holderOf(row));
        }
    }
    // The new rows must be laid out before the jump, so that the top is worked out from the list's
    // full height.
    _rankList->forceDoLayout();
    _rankList->jumpToTop();
}

std::vector<RankRow*> PlayInfoTab::getRankRows() const {
    std::vector<RankRow*> rows;
    if (!_rankList) return rows;
    // Items without a child, or whose first child is not a ranking row, are skipped.
    for (ui::Widget* item : _rankList->getItems())
        if (!item->getChildren().empty())
            if (auto* row = dynamic_cast<RankRow*>(item->getChildren().at(0))) rows.push_back(row);
    return rows;
}

}  // namespace jpevent

// Franchise

JpEventSubTabLayerFranchisePlayInfo::JpEventSubTabLayerFranchisePlayInfo() : PlayInfoTab(kFranchiseLayout) {}

bool JpEventSubTabLayerFranchisePlayInfo::init(int eventNo) {
    if (!initPlayInfo(eventNo)) return false;
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    Scale9Sprite* header = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y3.png");
    if (!header) return true;
    header->setContentSize(Size(extra + 1178, 179));
    // The header spans 565.5 to 744.5, just above the panel's top at 540, and widens with the
    // extra width in the same way as the panel.
    header->setPosition(Vec2(extra / 2 + 1268, 655));
    addChild(header);
    Label* pointCaption = leftLabel(captionOf("fran_point"), Vec2(28, 90), header);
    Label* rankCaption = leftLabel(captionOf("fran_ranking"), Vec2(28, 43), header);
    // The name has no caption and starts empty; onInfoHeader fills it along with the two value
    // labels.
    _nameLabel = leftLabel(std::string(), Vec2(28, 137), header);
    _pointLabel = valueLabelAfter(pointCaption, header);
    _rankLabel = valueLabelAfter(rankCaption, header);
    _mark = FranChiseMark::create(Size(148, 148), 1, 1, 1);
    if (_mark) {
        _mark->setIgnoreAnchorPointForPosition(false);
        _mark->setAnchorPoint(Vec2(0.5f, 0.5f));
        _mark->setPosition(Vec2(header->getContentSize().width - 142, header->getContentSize().height / 2));
        // The emblem is built with placeholder parts and stays hidden until the reply brings the
        // real ones.
        _mark->setVisible(false);
        header->addChild(_mark);
    }
    return true;
}

RequestHandler* JpEventSubTabLayerFranchisePlayInfo::makeInfoRequest(
    const std::function<void(RequestHandler*)>& done) {
    return JpEventFranchiseInfoHandler::create(_eventNo, done);
}

jpevent::RankRow* JpEventSubTabLayerFranchisePlayInfo::makeRow(int rank, const std::string& id,
                                                               const std::string& nick, int level, int point,
                                                               bool mine) {
    return JpEventSubTabLayerFranchisePlayInfoListNode::create(rank, id, nick, level, point, mine);
}

void JpEventSubTabLayerFranchisePlayInfo::onInfoHeader(const Json::Value& reply) {
    const int points = intOf(reply, "event_point");
    const int rank = intOf(reply, "event_rank");
    JpEventManager* manager = JpEventManager::getInstance();
    if (JpEvent* event = manager->getJpEvent(_eventNo)) {
        // This hook runs on a successful reply only, so the event loses its new mark once its info
        // has really been read. The manager is told only when the flag changes.
        if (event->getIsNew()) {
            event->setIsNew(false);
            manager->modifyJpEvent(event);
        }
    }
    if (_nameLabel) _nameLabel->setString(textOf(reply, "frn_name"));
    if (_pointLabel)
        _pointLabel->setString(commifyStr(points) + " " + DownDic::getInstance()->get("point_simple"));
    if (_rankLabel) _rankLabel->setString(rankStr(rank));
    if (_mark) {
        _mark->refreshImage(intOf(reply, "frn_base"), intOf(reply, "frn_center"), intOf(reply, "frn_border"));
        _mark->setVisible(true);
    }
}

// Group

JpEventSubTabLayerGroupPlayInfo::JpEventSubTabLayerGroupPlayInfo() : PlayInfoTab(kGroupLayout) {
    // Paired with the detach in the destructor, so the observer is removed even when init fails.
    JpEventManager::getInstance()->attach(this);
}

JpEventSubTabLayerGroupPlayInfo::~JpEventSubTabLayerGroupPlayInfo() {
    JpEventManager::getInstance()->detach(this);
}

bool JpEventSubTabLayerGroupPlayInfo::init(int eventNo) {
    if (!initPlayInfo(eventNo)) return false;
    const float w = _windowRect.size.width;
    Vector<MenuItem*> items;
    _rankRewardInfoButton =
        SpriteMenuItem("jpevent_btn_rank_rewardinfo", [this](Ref* s) { rankRewardInfoCallback(s); });
    if (_rankRewardInfoButton) {
        _rankRewardInfoButton->setPosition(Vec2(w - 869, kButtonY));
        items.pushBack(_rankRewardInfoButton);
    }
    _rankRewardButton =
        SpriteMenuItemWithDisabled("jpevent_btn_rank_reward", [this](Ref* s) { rankRewardCallback(s); });
    if (_rankRewardButton) {
        _rankRewardButton->setPosition(Vec2(w - 1200, kButtonY));
        // Hidden until a state is set. The received mark below shares this position, and
        // setRankRewardState shows one of the two at a time.
        _rankRewardButton->setVisible(false);
        items.pushBack(_rankRewardButton);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    _rankRewardCompleteSprite = Sprite::createWithSpriteFrameName("jpevent_btn_rank_reward_complete.png");
    if (_rankRewardCompleteSprite) {
        _rankRewardCompleteSprite->setPosition(Vec2(w - 1200, kButtonY));
        _rankRewardCompleteSprite->setVisible(false);
        addChild(_rankRewardCompleteSprite);
    }
    return true;
}

RequestHandler* JpEventSubTabLayerGroupPlayInfo::makeInfoRequest(
    const std::function<void(RequestHandler*)>& done) {
    return JpEventGroupInfoHandler::create(_eventNo, done);
}

jpevent::RankRow* JpEventSubTabLayerGroupPlayInfo::makeRow(int rank, const std::string& id,
                                                           const std::string& nick, int level, int point,
                                                           bool mine) {
    return JpEventSubTabLayerGroupPlayInfoListNode::create(rank, id, nick, level, point, mine);
}

void JpEventSubTabLayerGroupPlayInfo::onInfoReward(const Json::Value& reply) {
    const int type = intOf(reply, "reward_type");
    // Any other value is dropped here, so the state and the buttons stay as they were.
    if (type >= 0 && type <= 2) setRankRewardState(type);
}

void JpEventSubTabLayerGroupPlayInfo::setRankRewardState(int state) {
    // Stored before the checks, so the state is remembered even when there is no button to show
    // it.
    _rankRewardState = state;
    if (state < 0 || state > 2 || !_rankRewardButton) return;
    // States 0 and 1 both show the button and differ in whether it can be tapped; state 2 swaps it
    // for the received mark.
    _rankRewardButton->setVisible(state != 2);
    _rankRewardButton->setEnabled(state == 1);
    if (_rankRewardCompleteSprite) _rankRewardCompleteSprite->setVisible(state == 2);
}

void JpEventSubTabLayerGroupPlayInfo::rankRewardInfoCallback(Ref*) {
    jpevent::addToRunningScene(GCJpEventRewardInfoViewLayer::create(_eventInfo->getRewardUrl()));
    SoundManager::getInstance()->playSoundByNo(kSound, false);
}

void JpEventSubTabLayerGroupPlayInfo::rankRewardCallback(Ref*) {
    sendDataRankReward();
    SoundManager::getInstance()->playSoundByNo(kSound, false);
}

void JpEventSubTabLayerGroupPlayInfo::sendDataRankReward() {
    if (RequestHandler* request = JpEventGroupMemberRankRewardHandler::create(
            _eventNo, controlrow::replyTo(this, &JpEventSubTabLayerGroupPlayInfo::onRecvDataRankReward)))
        request->requestWithBlock();
}

void JpEventSubTabLayerGroupPlayInfo::onRecvDataRankReward(RequestHandler* request) {
    const int result = replyval::resultOf(request->getResponseData());
    // A refused claim leaves the state alone, so the button stays enabled and can be tapped again.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    // State 2 also keeps a later event update from enabling the button again, since
    // onJpEventUpdate acts on state 0 only.
    setRankRewardState(2);
    jpevent::addToRunningScene(BasePopupLayer::createWithDB(kPopupReceived));
}

void JpEventSubTabLayerGroupPlayInfo::onJpEventUpdate(JpEvent*, JpEvent*, JpEvent* modified) {
    // Updates that only add or remove an event carry no modified one and are ignored, as are
    // changes to other events.
    if (!modified || modified->getNo() != _eventNo) return;
    // Only state 0 moves to 1 here: a reward already received stays at 2 however often the event
    // is modified during its results period.
    if (modified->getTimeState() == 3 && _rankRewardState == 0) setRankRewardState(1);
}
