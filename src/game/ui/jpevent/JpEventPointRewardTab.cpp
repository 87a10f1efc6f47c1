#include "game/ui/jpevent/JpEventPointRewardTab.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/requests/JpDinnerEventRequests.h"
#include "network/requests/JpEventRequests.h"
#include "network/requests/JpQuestEventRequests.h"

using namespace engine;
using jpevent::PointRowKind;
using replyval::intOf;

namespace {

constexpr int kTextStyle = 57;
constexpr int kSound = 32;
constexpr int kPopupClaimed = 6002;
constexpr int kResultsState = 3;
constexpr int kRunningState = 2;

using Done = RequestHandler::Callback;

struct PointTabRow {
    RequestHandler* (*info)(int eventNo, const Done& done);
    RequestHandler* (*claim)(int eventNo, int point, const Done& done);
    RequestHandler* (*claimAll)(int eventNo, const Done& done);
    const char* ladder;     // the thresholds' table
    const char* pointKey;   // the points in the info reply
    const char* rankKey;    // null: no rank caption
    bool modeStep;          // the ladder follows the reply's "realm"
    bool askEveryEntry;     // else on the first entry only
    bool noticeAndNewMark;  // the not-played notice, the flag's titles, the new mark cleared by the reply
};

template <class Info, class Claim, class ClaimAll>
constexpr PointTabRow kind(const char* ladder, const char* pointKey, const char* rankKey, bool modeStep,
                           bool askEveryEntry, bool noticeAndNewMark) {
    return {[](int no, const Done& d) -> RequestHandler* { return Info::create(no, d); },
            [](int no, int point, const Done& d) -> RequestHandler* { return Claim::create(no, point, d); },
            [](int no, const Done& d) -> RequestHandler* { return ClaimAll::create(no, d); },
            ladder,
            pointKey,
            rankKey,
            modeStep,
            askEveryEntry,
            noticeAndNewMark};
}

const PointTabRow kKinds[] = {
    kind<JpEventDinnerPointInfoHandler, JpEventDinnerPointRewardHandler, JpEventDinnerPointRewardAllHandler>(
        "t_jpevent_dinner_reward", "event_point", "event_rank", false, true, false),
    kind<JpEventFranchisePointInfoHandler, JpEventFranchisePointRewardHandler,
         JpEventFranchisePointRewardAllHandler>("t_jpevent_fran_reward", "event_point", nullptr, false, false,
                                                false),
    kind<JpEventGroupPointInfoHandler, JpEventGroupPointRewardHandler, JpEventGroupPointRewardAllHandler>(
        "t_jpevent_group_reward", "point", "rank", true, false, false),
    kind<JpEventQuestInfoHandler, JpEventQuestPointRewardHandler, JpEventQuestPointRewardAllHandler>(
        "t_jpevent_quest_reward", "event_point", "event_rank", false, true, true),
    kind<JpEventThemaInfoHandler, JpEventThemaPointRewardHandler, JpEventThemaPointRewardAllHandler>(
        "t_jpevent_thema_reward", "event_point", "event_rank", false, false, true),
};

const PointTabRow& rowOf(PointRowKind k) {
    return kKinds[static_cast<int>(k)];
}

jpevent::PointRewardRow* makeRow(PointRowKind k, int eventNo, int mode, int point,
                                 const jpevent::RowCallback& info, const jpevent::RowCallback& reward) {
    switch (k) {
        case PointRowKind::Dinner:
            return JpEventSubTabLayerDinnerAchieveInfoListNode::create(eventNo, point, info, reward);
        case PointRowKind::Franchise:
            return JpEventSubTabLayerFranchiseAchieveInfoListNode::create(eventNo, point, info, reward);
        case PointRowKind::Group:
            return JpEventSubTabLayerGroupAchieveInfoListNode::create(eventNo, mode, point, info, reward);
        case PointRowKind::Quest:
            return JpEventTabLayerQuestInfoListNode::create(eventNo, point, info, reward);
        case PointRowKind::Thema:
            return JpEventTabLayerThemaInfoListNode::create(eventNo, point, info, reward);
    }
    return nullptr;
}

Label* leftLabel(Node* parent, const std::string& text, const Vec2& at) {
    Label* label =
        LabelFactory::create(kTextStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Anchored 16 right of the caption's right end, at its height.
Label* labelAfter(Node* parent, Label* caption, const Vec2& captionAt) {
    const float x = captionAt.x + (caption ? caption->getContentSize().width * caption->getScaleX() : 0) + 16;
    return leftLabel(parent, std::string(), Vec2(x, captionAt.y));
}

void playSound() {
    SoundManager::getInstance()->playSoundByNo(kSound, false);
}

}  // namespace

namespace jpevent {

bool PointRewardTab::initPointTab(int eventNo) {
    if (!JpEventTabLayer::init(eventNo)) return false;
    const PointTabRow& row = rowOf(_kind);
    DownDic* dic = DownDic::getInstance();

    if (row.noticeAndNewMark) {
        JpEvent* event = JpEventManager::getInstance()->getJpEvent(eventNo);
        if (event && event->getIsNew() && event->getTimeState() != kRunningState) {
            JpEventEndNoPlayData* notice = DataDB::getInstance()->getJpEventEndNoPlayData(eventNo);
            addChild(createTabLayerNotice(notice ? notice->getIconFullPath() : std::string(),
                                          notice ? notice->getText() : std::string()));
            _entered = true;
            return true;
        }
    }

    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    const char* pointTitle =
        row.noticeAndNewMark && !questCountsPoints() ? dic->get("achieve_num") : dic->get("achieve_point");

    if (Scale9Sprite* summary = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y3.png")) {
        summary->setContentSize(Size(extra + 1178, 179));
        summary->setPosition(Vec2(extra / 2 + 1268, 655));
        addChild(summary);
        const Vec2 pointAt(28, 90), rankAt(28, 43);
        Label* pointCaption = leftLabel(summary, fmtChecked("%s :", pointTitle), pointAt);
        if (row.rankKey) _rankTitle = leftLabel(summary, fmtChecked("%s :", dic->get("ranking")), rankAt);
        _nickLabel = leftLabel(summary, std::string(), Vec2(28, 137));
        _numPointLabel = labelAfter(summary, pointCaption, pointAt);
        if (row.rankKey) _rankLabel = labelAfter(summary, _rankTitle, rankAt);
        if (!_eventInfo->getIsRank()) {
            if (_rankTitle) _rankTitle->setVisible(false);
            if (_rankLabel) _rankLabel->setVisible(false);
        }
    }

    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y2.png");
    if (!panel) return true;
    panel->setContentSize(Size(extra + 1178, 474));
    panel->setPosition(Vec2(extra / 2 + 1268, 303));
    addChild(panel);
    const Size ps = panel->getContentSize();

    if (Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("jpevent_listtable_achieve_total.png")) {
        const Size natural = bar->getContentSize();
        bar->setContentSize(Size(natural.width + extra, natural.height));
        Node* header = Node::create();
        header->setContentSize(bar->getContentSize());
        header->setAnchorPoint(Vec2(0.5f, 0.5f));
        header->setPosition(Vec2(ps.width / 2, ps.height - 74));
        const Size hs = header->getContentSize();
        bar->setPosition(Vec2(hs.width / 2, hs.height / 2));
        header->addChild(bar);
        if (Label* c = leftLabel(header, pointTitle, Vec2(159, hs.height / 2)))
            c->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (Label* c = leftLabel(header, dic->get("reward"), Vec2(extra / 2 + 603, hs.height / 2)))
            c->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (MenuItemSprite* all =
                SpriteMenuItem("jpevent_btn_reward_all", [this](Ref* s) { rewardAllCallback(s); })) {
            all->setPosition(Vec2(hs.width - 128, hs.height / 2));
            _rewardAllMenu = menuAtOrigin(all);
            _rewardAllMenu->setVisible(false);
            header->addChild(_rewardAllMenu);
        }
        panel->addChild(header);
    }
    if (Sprite* line = Sprite::createWithSpriteFrameName("jpevent_line_list.png")) {
        line->setPosition(Vec2(ps.width / 2, ps.height - 142));
        panel->addChild(line);
    }

    _rewardList = ui::ListView::create();
    _rewardList->setDirection(ui::ScrollView::Direction::VERTICAL);
    _rewardList->setTouchEnabled(true);
    _rewardList->setBounceEnabled(true);
    _rewardList->setContentSize(Size(extra + 1124, ps.height - 171));
    _rewardList->setPosition(Vec2(ps.width / 2 - _rewardList->getContentSize().width / 2, 12));
    _rewardList->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    _rewardList->setItemsMargin(8);
    panel->addChild(_rewardList);

    if (!row.modeStep)
        buildRows(DataDB::getInstance()->getDataNoList(
            fmtStr("SELECT point FROM %s WHERE event_no=%d ORDER BY point", row.ladder, eventNo)));
    return true;
}

void PointRewardTab::buildRows(const std::vector<int>& points) {
    _rewardList->removeAllItems();
    for (int point : points) {
        PointRewardRow* row = makeRow(
            _kind, _eventNo, _modeShown, point, [this](Ref* s) { rewardInfoCallback(s); },
            [this](Ref* s) { rewardCallback(s); });
        if (!row) continue;
        row->setTag(point);
        ui::Widget* holder = ui::Widget::create();
        holder->setContentSize(row->getContentSize());
        row->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        holder->addChild(row);
        _rewardList->pushBackCustomItem(holder);
    }
    _rewardList->forceDoLayout();
    _rewardList->jumpToTop();
}

void PointRewardTab::onEnter() {
    JpEventTabLayer::onEnter();
    if (isNotice()) return;
    if (!_entered || rowOf(_kind).askEveryEntry) {
        _entered = true;
        sendDataInfo();
    }
}

void PointRewardTab::sendDataInfo() {
    if (RequestHandler* r =
            rowOf(_kind).info(_eventNo, controlrow::replyTo(this, &PointRewardTab::onRecvDataInfo)))
        r->requestWithBlock();
}

void PointRewardTab::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const PointTabRow& row = rowOf(_kind);
    const int points = intOf(reply, row.pointKey);
    if (row.noticeAndNewMark) {
        // The event may have gone since the window opened.
        JpEvent* event = JpEventManager::getInstance()->getJpEvent(_eventNo);
        if (event && event->getIsNew()) {
            event->setIsNew(false);
            JpEventManager::getInstance()->modifyJpEvent(event);
        }
    }
    if (_nickLabel) _nickLabel->setString(PlayerUser::getInstance()->getNickName());
    if (_rankLabel) _rankLabel->setString(rankStr(intOf(reply, row.rankKey)));
    setNumPoint(points);
    if (row.modeStep) {
        const int mode = intOf(reply, "realm");
        if (mode != _modeShown) {
            _modeShown = mode;
            buildRows(DataDB::getInstance()->getDataNoList(
                fmtStr("SELECT point FROM %s WHERE event_no=%d AND mode=%d ORDER BY point", row.ladder,
                       _eventNo, mode)));
        }
    }
    for (ui::Widget* item : _rewardList->getItems()) {
        auto* r =
            item->getChildren().empty() ? nullptr : dynamic_cast<PointRewardRow*>(item->getChildren().at(0));
        if (r && r->getTag() <= points) r->setRewardState(1);
    }
    markClaimed(reply);
    refresh();
}

void PointRewardTab::markClaimed(const Json::Value& reply) {
    const Json::Value& claimed = jsonval::member(reply, "reward_point");
    if (!claimed.isArray()) return;
    for (const Json::Value& point : claimed)
        if (PointRewardRow* r = getListNode(replyval::toInt(point))) r->setRewardState(2);
}

void PointRewardTab::sendDataReward(int point) {
    if (RequestHandler* r =
            rowOf(_kind).claim(_eventNo, point, controlrow::replyTo(this, &PointRewardTab::onRecvDataReward)))
        r->requestWithBlock();
}

void PointRewardTab::sendDataRewardAll() {
    if (RequestHandler* r =
            rowOf(_kind).claimAll(_eventNo, controlrow::replyTo(this, &PointRewardTab::onRecvDataRewardAll)))
        r->requestWithBlock();
}

void PointRewardTab::onRecvDataReward(RequestHandler* request) {
    onClaimReply(request);
}

void PointRewardTab::onRecvDataRewardAll(RequestHandler* request) {
    onClaimReply(request);
}

void PointRewardTab::onClaimReply(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    markClaimed(reply);
    refresh();
    addToRunningScene(BasePopupLayer::createWithDB(kPopupClaimed));
}

void PointRewardTab::refresh() {
    if (!_rewardAllMenu || !_rewardList) return;
    bool claimable = false;
    for (ui::Widget* item : _rewardList->getItems()) {
        auto* r =
            item->getChildren().empty() ? nullptr : dynamic_cast<PointRewardRow*>(item->getChildren().at(0));
        claimable = claimable || (r && r->getRewardState() == 1);
    }
    _rewardAllMenu->setVisible(claimable);
}

PointRewardRow* PointRewardTab::getListNode(int point) const {
    if (!_rewardList) return nullptr;
    for (ui::Widget* item : _rewardList->getItems()) {
        auto* r =
            item->getChildren().empty() ? nullptr : dynamic_cast<PointRewardRow*>(item->getChildren().at(0));
        if (r && r->getTag() == point) return r;
    }
    return nullptr;
}

void PointRewardTab::setNumPoint(int point) {
    _numPoint = point;
    if (_numPointLabel)
        _numPointLabel->setString(fmtChecked("%s %s", commifyStr(point), pointUnit(unitByQuestFlag(_kind))));
}

void PointRewardTab::addPoints(int delta) {
    const int64_t sum = static_cast<int64_t>(_numPoint) + delta;
    setNumPoint(static_cast<int>(std::min<int64_t>(INT_MAX, std::max<int64_t>(INT_MIN, sum))));
}

void PointRewardTab::rewardInfoCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    const RewardInfo* reward = pointReward(_kind, _eventNo, _modeShown, item->getTag());
    if (!reward) return;
    if (addToRunningScene(RewardInfoPopupLayer::create(*reward))) playSound();
}

void PointRewardTab::rewardCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    sendDataReward(item->getTag());
    playSound();
}

void PointRewardTab::rewardAllCallback(Ref*) {
    sendDataRewardAll();
    playSound();
}

}  // namespace jpevent

JpEventTabLayerQuestInfo::JpEventTabLayerQuestInfo() : PointRewardTab(jpevent::PointRowKind::Quest) {
    JpEventManager::getInstance()->attach(this);
}

JpEventTabLayerQuestInfo::~JpEventTabLayerQuestInfo() {
    JpEventManager::getInstance()->detach(this);
}

bool JpEventTabLayerQuestInfo::init(int eventNo, const QuestCallback& questCallback) {
    if (!initPointTab(eventNo)) return false;
    if (isNotice()) return true;
    if (MenuItemSprite* button = SpriteMenuItem("jpevent_btn_quest_curr", questCallback)) {
        button->setPosition(Vec2(_windowRect.size.width - 207, _windowRect.size.height - 80));
        _questMenu = jpevent::menuAtOrigin(button);
        addChild(_questMenu);
        showQuestMenu(JpEventManager::getInstance()->getJpEvent(eventNo));
    }
    return true;
}

void JpEventTabLayerQuestInfo::showQuestMenu(JpEvent* event) {
    if (!_questMenu) return;
    const bool results = event && event->getTimeState() == kResultsState;
    _questMenu->setVisible(!results && JpEventMissionManager::getInstance()->getMissionByEventNo(_eventNo));
}

void JpEventTabLayerQuestInfo::onJpEventUpdate(JpEvent*, JpEvent*, JpEvent* modified) {
    if (modified && modified->getNo() == _eventNo) showQuestMenu(modified);
}
