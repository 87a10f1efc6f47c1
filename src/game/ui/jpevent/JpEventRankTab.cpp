/*
 * Runs a ranking tab for five kinds of event, with the differences held in kKinds as function
 * pointers. Entering the tab sends the first request; its reply adds the player's own row, sets
 * the reward button and fills the list, and the more row at the end asks for the next part.
 * _rankCount links the replies, since it is both the number of entries received and the position
 * sent with the next request. Claiming a reward goes through its own request and ends in
 * setRewardState.
 */
#include "game/ui/jpevent/JpEventRankTab.h"

#include <json/json.h>

#include <string>

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ListView.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "network/requests/JpDinnerEventRequests.h"
#include "network/requests/JpEventRequests.h"
#include "network/requests/JpQuestEventRequests.h"

using namespace engine;
using replyval::intOf;
using replyval::textOf;

namespace {

constexpr int kSound = 32;
constexpr int kPopupClaimed = 6002;
constexpr float kButtonFromRight = 207;
constexpr float kButtonStep = 331;
constexpr float kButtonFromTop = 80;
const char* const kCullKey = "JpEventRankTab::cullRows";

using Done = RequestHandler::Callback;

jpevent::RankRow* playerRow(jpevent::RankTabKind kind, int rank, const std::string& id,
                            const std::string& nick, int level, int point, bool mine) {
    switch (kind) {
        case jpevent::RankTabKind::Dinner:
            return JpEventTabLayerDinnerRankListNode::create(rank, id, nick, level, point, mine);
        case jpevent::RankTabKind::Quest:
            return JpEventTabLayerQuestRankListNode::create(rank, id, nick, level, point, mine);
        default:
            return JpEventTabLayerThemaRankListNode::create(rank, id, nick, level, point, mine);
    }
}

// The mode's name and the group number; the number alone when the mode has no row.
jpevent::RankRow* groupRow(int eventNo, const Json::Value& v, const std::string& id, bool mine) {
    JpEventGroupModeData* mode = DataDB::getInstance()->getJpEventGroupModeData(eventNo, intOf(v, "realm"));
    return JpEventTabLayerGroupRankListNode::create(
        intOf(v, "rank"), id, textOf(v, "nick"), intOf(v, "level"), intOf(v, "point"),
        mode ? mode->getName() : std::string(), intOf(v, "group"), mine);
}

// What one kind of tab does differently. `own` reads the player's row from the top level of the
// reply, `entry` reads one element of its rank_list.
struct RankTabRow {
    RequestHandler* (*rank)(int eventNo, int pageNo, const Done& done);
    RequestHandler* (*reward)(int eventNo, const Done& done);  // null: no rank reward
    jpevent::RankRow* (*own)(jpevent::RankTabKind kind, int eventNo, const Json::Value& reply);
    jpevent::RankRow* (*entry)(jpevent::RankTabKind kind, int eventNo, const Json::Value& entry);
    bool reloadOnReentry;
};

jpevent::RankRow* ownPlayer(jpevent::RankTabKind kind, int, const Json::Value& r) {
    return playerRow(kind, intOf(r, "rank"), PlayerUser::getInstance()->getID(), textOf(r, "nick"),
                     intOf(r, "level"), intOf(r, "point"), true);
}
jpevent::RankRow* entryPlayer(jpevent::RankTabKind kind, int, const Json::Value& e) {
    return playerRow(kind, intOf(e, "rank"), textOf(e, "id"), textOf(e, "nick"), intOf(e, "level"),
                     intOf(e, "point"), false);
}

template <class Rank, class Reward>
constexpr RankTabRow playerKind(bool reloadOnReentry) {
    // The lambdas capture nothing, so they convert to plain function pointers, and their declared
    // return type turns each handler into a RequestHandler*.
    return {
        [](int no, int page, const Done& done) -> RequestHandler* { return Rank::create(no, page, done); },
        [](int no, const Done& done) -> RequestHandler* { return Reward::create(no, done); }, ownPlayer,
        entryPlayer, reloadOnReentry};
}

// Indexed by the value of RankTabKind, so the order here must follow the enum: Dinner 0, Franchise
// 1, Group 2, Quest 3, Thema 4. A kind added there needs its row at the same position here.
const RankTabRow kKinds[] = {
    // Dinner
    playerKind<JpEventDinnerRankHandler, JpEventDinnerRankRewardHandler>(true),
    // Franchise
    {[](int no, int page, const Done& done) -> RequestHandler* {
         return JpEventFranchiseRankHandler::create(no, page, done);
     },
     [](int no, const Done& done) -> RequestHandler* {
         return JpEventFranchiseRankRewardHandler::create(no, done);
     },
     [](jpevent::RankTabKind, int, const Json::Value& r) -> jpevent::RankRow* {
         return JpEventTabLayerFranchiseRankListNode::create(
             intOf(r, "frn_rank"), textOf(r, "frn_id"), textOf(r, "frn_name"), intOf(r, "frn_base"),
             intOf(r, "frn_center"), intOf(r, "frn_border"), intOf(r, "frn_level"), intOf(r, "frn_point"),
             true);
     },
     [](jpevent::RankTabKind, int, const Json::Value& e) -> jpevent::RankRow* {
         return JpEventTabLayerFranchiseRankListNode::create(
             intOf(e, "rank"), textOf(e, "id"), textOf(e, "nick"), intOf(e, "base"), intOf(e, "center"),
             intOf(e, "border"), intOf(e, "level"), intOf(e, "point"), false);
     },
     false},
    // Group
    {[](int no, int page, const Done& done) -> RequestHandler* {
         return JpEventGroupTotalRankHandler::create(no, page, done);
     },
     nullptr,
     [](jpevent::RankTabKind, int no, const Json::Value& r) {
         return groupRow(no, r, PlayerUser::getInstance()->getID(), true);
     },
     [](jpevent::RankTabKind, int no, const Json::Value& e) {
         return groupRow(no, e, textOf(e, "id"), false);
     },
     false},
    // Quest
    playerKind<JpEventQuestRankHandler, JpEventQuestRankRewardHandler>(true),
    // Thema
    playerKind<JpEventThemaRankHandler, JpEventThemaRankRewardHandler>(false),
};

const RankTabRow& rowOf(jpevent::RankTabKind kind) {
    return kKinds[static_cast<int>(kind)];
}

// A list item of the node's size holding it at its centre.
ui::Widget* holderOf(Node* node) {
    ui::Widget* holder = ui::Widget::create();
    holder->setContentSize(node->getContentSize());
    // The node's anchor point lands on the holder's centre, so the node is centred only if its
    // anchor is the middle; _moreNode sets its anchor for this.
    node->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
    holder->addChild(node);
    return holder;
}

MenuItemSprite* frameItem(const char* normal, const char* selected, const ccMenuCallback& callback) {
    return FramePairMenuItem(normal, selected, callback);
}

void playSound() {
    SoundManager::getInstance()->playSoundByNo(kSound, false);
}

}  // namespace

namespace jpevent {

RankTab::~RankTab() {
    // Gives back the retain taken in initRankTab; null when the frame was missing and init stopped
    // before making the node.
    if (_moreNode) _moreNode->release();
}

bool RankTab::initRankTab(int eventNo) {
    if (!JpEventTabLayer::init(eventNo)) return false;
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    const float w = _windowRect.size.width;
    const float h = _windowRect.size.height;

    if (rowOf(_kind).reward) {
        Vector<MenuItem*> items;
        if (MenuItemSprite* rank = frameItem("jpevent_btn_rank_rank_p.png", "jpevent_btn_rank_rank_p.png",
                                             [this](Ref* s) { rankCallback(s); })) {
            // Button centres run leftwards in steps of 331: 207, 538 and 869 from the window's
            // right edge. The reward button and the claimed mark share the last place, and
            // setRewardState shows one of the two.
            rank->setPosition(Vec2(w - kButtonFromRight, h - kButtonFromTop));
            items.pushBack(rank);
        }
        if (MenuItemSprite* info =
                SpriteMenuItem("jpevent_btn_rank_rewardinfo", [this](Ref* s) { rewardInfoCallback(s); })) {
            info->setPosition(Vec2(w - kButtonFromRight - kButtonStep, h - kButtonFromTop));
            items.pushBack(info);
        }
        _rewardItem =
            SpriteMenuItemWithDisabled("jpevent_btn_rank_reward", [this](Ref* s) { rewardCallback(s); });
        if (_rewardItem) {
            _rewardItem->setPosition(Vec2(w - kButtonFromRight - 2 * kButtonStep, h - kButtonFromTop));
            _rewardItem->setVisible(false);
            items.pushBack(_rewardItem);
        }
        Menu* menu = Menu::createWithArray(items);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
        _rewardCompleteSprite = Sprite::createWithSpriteFrameName("jpevent_btn_rank_reward_complete.png");
        if (_rewardCompleteSprite) {
            _rewardCompleteSprite->setPosition(
                Vec2(w - kButtonFromRight - 2 * kButtonStep, h - kButtonFromTop));
            _rewardCompleteSprite->setVisible(false);
            addChild(_rewardCompleteSprite);
        }
    }

    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y2.png");
    // Without its frame the tab still opens but has no list: _rankList and _moreNode stay null,
    // which is why later code tests for them.
    if (!frame) return true;
    frame->setContentSize(Size(extra + 1178, 678));
    frame->setPosition(Vec2(extra / 2 + 1268, 405));
    addChild(frame);

    _rankList = ui::ListView::create();
    _rankList->setDirection(ui::ScrollView::Direction::VERTICAL);
    _rankList->setTouchEnabled(true);
    _rankList->setBounceEnabled(true);
    _rankList->setContentSize(Size(extra + 1124, 520));
    // The extra width cancels out: 1178 / 2 - 1124 / 2 puts the list at x 27 in the frame, and 274
    // - 260 puts it at y 14.
    _rankList->setPosition(Vec2(frame->getContentSize().width / 2 - _rankList->getContentSize().width / 2,
                                274 - _rankList->getContentSize().height / 2));
    _rankList->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    _rankList->setItemsMargin(8);
    frame->addChild(_rankList);

    _moreNode = Node::create();
    // The same node is taken out of the list and put back as pages arrive; the extra reference
    // keeps it alive while it has no parent.
    _moreNode->retain();
    _moreNode->setContentSize(Size(extra + 1124, 117));
    _moreNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (MenuItemSprite* more = SpriteMenuItem("jpevent_btn_more", [this](Ref* s) { rankMoreCallback(s); })) {
        more->setPosition(
            Vec2(_moreNode->getContentSize().width / 2, _moreNode->getContentSize().height / 2));
        _moreNode->addChild(menuAtOrigin(more));
    }
    schedule([this](float) { cullRows(); }, kCullKey);
    return true;
}

void RankTab::cullRows() {
    if (!_rankList) return;
    // The view covers this band in the container's own coordinates. With the container at y -300
    // and a list 520 high it is 300 to 820, so a row from 180 to 290 is hidden and one from 250 to
    // 367 stays, being partly in view.
    const float bottom = -_rankList->getInnerContainerPosition().y;
    const float top = bottom + _rankList->getContentSize().height;
    for (ui::Widget* item : _rankList->getItems()) {
        const Rect box = item->getBoundingBox();
        item->setVisible(box.getMaxY() >= bottom && box.getMinY() <= top);
    }
}

void RankTab::onEnter() {
    JpEventTabLayer::onEnter();
    // The first entry loads the list for every kind. Later entries reload it for Dinner and Quest
    // alone; the other kinds keep the pages they have.
    if (!_entered) {
        _entered = true;
        sendDataRank(0);
    } else if (rowOf(_kind).reloadOnReentry) {
        clearRanks();
        sendDataRank(0);
    }
}

void RankTab::clearRanks() {
    if (_rankList) _rankList->removeAllItems();
    if (_moreNode) _moreNode->removeFromParent();
    // The count is also the next request's position, so it goes back to 0 with the list. The null
    // _myRankNode below makes the next reply count as the first one.
    _rankCount = 0;
    if (_myRankNode) _myRankNode->removeFromParent();
    _myRankNode = nullptr;
}

void RankTab::sendDataRank(int pageNo) {
    if (RequestHandler* request =
            rowOf(_kind).rank(_eventNo, pageNo, controlrow::replyTo(this, &RankTab::onRecvDataRank)))
        request->requestWithBlock();
}

void RankTab::onRecvDataRank(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // A failed page changes nothing, so a more button already in the list stays and asks for the
    // same rows again.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const RankTabRow& row = rowOf(_kind);
    const bool first = _myRankNode == nullptr;
    if (first) {
        _myRankNode = row.own(_kind, _eventNo, reply);
        if (_myRankNode) {
            const float extra = GCInfo::getInstance()->getAdditionalWidth();
            _myRankNode->setPosition(Vec2(extra / 2 + 1268, 666));
            addChild(_myRankNode);
        }
    }
    if (row.reward) {
        const int type = intOf(reply, "reward_type");
        if (type >= 0 && type <= 2) setRewardState(type);
    }
    if (!_rankList) return;
    // A parent means the more row is in the list, as its last item. It must go before new rows are
    // added, or it would stay in the middle of the ranking and still have a parent when holderOf
    // adds it again.
    if (_moreNode->getParent()) {
        _moreNode->removeFromParent();
        _rankList->removeLastItem();
    }
    const Json::Value& list = jsonval::member(reply, "rank_list");
    int received = 0;
    if (list.isArray()) {
        for (const Json::Value& entry : list) {
            // Counted even if no row could be made, as the count tells the server where to go on.
            ++received;
            if (RankRow* rankRow = row.entry(_kind, _eventNo, entry))
                _rankList->pushBackCustomItem(holderOf(rankRow));
        }
    }
    _rankCount += received;
    // With 45 ranks sent 20 at a time the count runs 20, 40, 45: the more row returns after the
    // first two replies and not after the third.
    if (_rankCount < intOf(reply, "rank_total")) _rankList->pushBackCustomItem(holderOf(_moreNode));
    if (first) {
        // The new items need their positions before the list can jump to its top.
        _rankList->forceDoLayout();
        _rankList->jumpToTop();
    }
    cullRows();
}

void RankTab::sendDataRankReward() {
    const RankTabRow& row = rowOf(_kind);
    if (!row.reward) return;
    if (RequestHandler* request =
            row.reward(_eventNo, controlrow::replyTo(this, &RankTab::onRecvDataRankReward)))
        request->requestWithBlock();
}

void RankTab::onRecvDataRankReward(RequestHandler* request) {
    const int result = replyval::resultOf(request->getResponseData());
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    setRewardState(2);
    addToRunningScene(BasePopupLayer::createWithDB(kPopupClaimed));
}

void RankTab::setRewardState(int state) {
    _rewardState = state;
    // A kind without a reward has no button, so for it the value is stored and nothing is shown.
    if (state < 0 || state > 2 || !_rewardItem) return;
    _rewardItem->setVisible(state != 2);
    _rewardItem->setEnabled(state == 1);
    if (_rewardCompleteSprite) _rewardCompleteSprite->setVisible(state == 2);
}

void RankTab::rewardOnUpdate(JpEvent* modified) {
    if (!modified || modified->getNo() != _eventNo) return;
    // A state already at 1 or 2 is left alone, so a late notice cannot turn a claimed reward back
    // into a claimable one.
    if (modified->getTimeState() == 3 && _rewardState == 0) setRewardState(1);
}

void RankTab::rankCallback(Ref*) {}

void RankTab::rankMoreCallback(Ref*) {
    // The argument is the number of entries received so far, not a page index: after two replies
    // of 20 it sends 40.
    sendDataRank(_rankCount);
    playSound();
}

void RankTab::rewardInfoCallback(Ref*) {
    addToRunningScene(GCJpEventRewardInfoViewLayer::create(_eventInfo->getRewardUrl()));
    playSound();
}

void RankTab::rewardCallback(Ref*) {
    sendDataRankReward();
    playSound();
}

}  // namespace jpevent
