/*
 * Construction attaches the layer to the filter manager and layout builds an empty list; the rows
 * come later, when the reply to the request sent from onEnter is turned into sorted AwardItem
 * rows, each wrapped in a container kept in _rows. _rows is the full set and _listView holds the
 * part that passes the filter flags, so a filter change refills the list without a new request. A
 * claim leaves a row's button as an award number, and its reply grants the reward, opens the
 * popups and moves that row and the matching Award to the next step.
 */
#include "game/ui/award/AwardLayer.h"

#include <algorithm>
#include <vector>

#include "base/ui/FilterLayer.h"
#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/ProductListLayer.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/AreaManager.h"
#include "game/manager/AwardManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/award/AwardItem.h"
#include "game/ui/award/AwardRewardLayer.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/MissionRequests.h"
#include "platform/AdManager.h"

using namespace engine;

namespace {

constexpr int kRewardObject = 7;
// The "state" values of the award replies; the same two are written back to the local Award after
// a claim.
constexpr int kStateCompleted = 3;
constexpr int kStateCounting = 1;

fullscreen::SharedSheets& sheets() {
    return fullscreen::SharedSheets::of("ui_award");
}

}  // namespace

// An award without step data counts as show order 0. Equal orders compare false both ways, as
// std::sort requires, and such rows may land in either order.
bool compareAwardLow(AwardItem* a, AwardItem* b) {
    DataDB* db = DataDB::getInstance();
    AwardStepData* x = db->getAwardStepData(a->getNo());
    AwardStepData* y = db->getAwardStepData(b->getNo());
    return (x ? x->getShowOrder() : 0) < (y ? y->getShowOrder() : 0);
}

// The sheets are held before init runs because layout creates sprites by frame name. Attaching
// this early means a filter update can arrive before there are rows, which onAwardFilterUpdate
// allows for.
AwardLayer::AwardLayer() {
    sheets().hold();
    AwardFilterManager::getInstance()->attach(this);
}

// Without the detach the filter manager would go on notifying a destroyed layer. The release pairs
// with the hold in the constructor.
AwardLayer::~AwardLayer() {
    AwardFilterManager::getInstance()->detach(this);
    sheets().release();
}

AwardLayer* AwardLayer::create() {
    return controlrow::create<AwardLayer>();
}

bool AwardLayer::init() {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    layout();
    return true;
}

void AwardLayer::layout() {
    const Size win = Director::getInstance()->getWinSize();
    const fullscreen::FrameParts parts = fullscreen::build(
        this, fullscreen::row(fullscreen::Kind::Award), [this](Ref* sender) { menuCloseCallback(sender); });
    if (parts.closeMenu) parts.closeMenu->setLocalZOrder(fullscreen::kCloseOnTop);

    const Size row = AwardItem::GetSize();
    const Rect inner = parts.innerRect;
    // The list keeps 21 units free on both sides, hence the 42 off the width, and is exactly one
    // row high, centred in the frame: an inner height of 807 leaves (807 - 707) / 2 = 50 below the
    // row.
    const Rect list(inner.origin.x + 21, inner.origin.y + (inner.size.height - row.height) / 2,
                    inner.size.width - 42, row.height);

    if (AreaManager::getInstance()->getAreaCount() > 2) {
        Label* desc = LabelFactory::create(30, DownDic::getInstance()->get("award_desc"), Size::ZERO,
                                           TextHAlignment::CENTER, TextVAlignment::CENTER);
        desc->setName("award_desc");
        desc->setPosition(Vec2(win.width / 2, kPanelHeight + 30));
        // In the Global edition the text is still created and can be found by its name, but it
        // stays hidden.
        desc->setVisible(!edition::is(edition::Global));
        addChild(desc);
    }

    _listView = ui::ListView::create();
    _listView->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    _listView->setTouchEnabled(true);
    _listView->setBounceEnabled(true);
    _listView->setContentSize(list.size);
    _listView->setAnchorPoint(Vec2::ZERO);
    _listView->setPosition(list.origin);
    _listView->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    _listView->setItemsMargin(kItemsMargin);
    addChild(_listView);

    const float headerY = kPanelHeight - 71;
    if (Sprite* star = Sprite::createWithSpriteFrameName("award_star.png")) {
        star->setScale(0.5f);
        star->setAnchorPoint(Vec2(0, 0.5f));
        star->setPosition(Vec2(230, headerY));
        addChild(star);
    }
    // "0/0" stands until the award reply arrives and updateTotal writes the real figures.
    _totalLabel = LabelFactory::create(26, "0/0", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    _totalLabel->setAnchorPoint(Vec2(0, 0.5f));
    _totalLabel->setPosition(Vec2(294, headerY));
    addChild(_totalLabel);

    if (AwardFilterMenuItem* filter =
            AwardFilterMenuItem::create([this](Ref* s) { menuFilterCallback(s); })) {
        filter->setName("award_filter");
        filter->setAnchorPoint(Vec2(1, 0.5f));
        filter->setPosition(Vec2(win.width - 38, headerY));
        Menu* menu = Menu::createWithItem(filter);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }

    productlist::addStatusBars(this);
}

void AwardLayer::onEnter() {
    TouchBlockLayer::onEnter();
    sendDataAward();
}

void AwardLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

// The sender is ignored, so the back key can pass null. Removal comes last because it may drop the
// final reference to this layer, after which no member may be touched.
void AwardLayer::menuCloseCallback(Ref*) {
    if (edition::is(edition::KoreaFree)) AdManager::getInstance()->showInterstitialAd(AdManager::AWARD_CLOSE);
    removeFromParent();
}

void AwardLayer::menuFilterCallback(Ref*) {
    objmenu::addToRunningScene(AwardFilterLayer::create());
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

// The sender's tag carries the award number, so the button has to be tagged with it before it can
// be pressed.
void AwardLayer::menuRewardCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    sendDataAwardReward(item->getTag());
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

void AwardLayer::menuRewardInfoCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    AwardStepData* step = DataDB::getInstance()->getAwardStepData(item->getTag());
    if (!step) return;
    const RewardInfo reward = step->getRewardInfo();
    // Of the reward types, just kRewardObject has an info popup here; a press on another type ends
    // without popup or sound.
    if (reward.type != kRewardObject) return;
    if (objmenu::addToRunningScene(RewardInfoPopupLayer::create(reward)))
        SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

void AwardLayer::sendDataAward() {
    if (AwardHandler* h = AwardHandler::create(controlrow::replyTo(this, &AwardLayer::onRecvDataAward)))
        h->requestWithBlock();
}

void AwardLayer::onRecvDataAward(AwardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    auto claim = [this](Ref* s) { menuRewardCallback(s); };
    auto info = [this](Ref* s) { menuRewardInfoCallback(s); };
    std::vector<AwardItem*> made;
    auto add = [&made](AwardItem* row) {
        if (row) made.push_back(row);
    };
    const Json::Value& list = jsonval::member(reply, "award_list");
    // A member that is missing or not an array adds no rows, so either list may be absent from the
    // reply.
    if (list.isArray())
        for (const Json::Value& e : list)
            add(AwardItem::create(replyval::intOf(e, "no"), replyval::intOf(e, "level"),
                                  replyval::intOf(e, "count"), replyval::intOf(e, "state") == kStateCompleted,
                                  claim, info));
    const Json::Value& client = jsonval::member(reply, "award_client");
    if (client.isArray())
        for (const Json::Value& e : client) {
            // These entries carry no level or count, so both are derived: the step is 1 and the
            // count is 0 while the state is 1, otherwise 1. State 3 thus gives count 1 and a
            // completed row.
            const int state = replyval::intOf(e, "state");
            add(AwardItem::create(replyval::intOf(e, "no"), 1, state == kStateCounting ? 0 : 1,
                                  state == kStateCompleted, claim, info));
        }
    // Sorting happens before _rows is filled, so _rows is in display order and updateList merely
    // has to keep it.
    std::sort(made.begin(), made.end(), compareAwardLow);
    for (AwardItem* row : made) {
        // The list view takes widgets and AwardItem is a plain node, so each row gets a Layout of
        // its own size around it. Half the size puts a 472 by 707 row at (236, 353.5).
        ui::Layout* container = ui::Layout::create();
        container->setContentSize(row->getContentSize());
        row->setPosition(Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
        container->addChild(row);
        _rows.pushBack(container);
    }
    updateList();
    // Set after the first fill; from here on filter updates are acted upon.
    _isListBuilt = true;
}

// Relies on the row being the container's first child. Null, an empty container or a child of
// another type gives null, and callers skip it.
AwardItem* AwardLayer::rowOf(Node* container) {
    if (!container || container->getChildren().empty()) return nullptr;
    return dynamic_cast<AwardItem*>(container->getChildren().at(0));
}

// With no flag set every row shows. Otherwise the flags add up, and a row needs to match one of
// them: count 5 of 10 passes "run", 10 of 10 unclaimed passes "complete", a completed row passes
// "rewarded", and a cook table row passes "cookTable" whatever its progress.
void AwardLayer::updateList() {
    AwardFilterManager* f = AwardFilterManager::getInstance();
    const bool run = f->isRun(), complete = f->isComplete(), rewarded = f->isRewarded(),
               cookTable = f->isCookTable();
    const bool filtering = run || complete || rewarded || cookTable;
    std::vector<ui::Widget*> shown;
    for (ui::Widget* container : _rows) {
        AwardItem* row = rowOf(container);
        if (!row) continue;
        const bool counting = row->getCount() < row->getTargetCount();
        const bool show = !filtering || (run && counting) || (complete && !counting && !row->isCompleted()) ||
                          (rewarded && row->isCompleted()) || (cookTable && row->isCookTable());
        if (show) shown.push_back(container);
    }
    // Emptying the list leaves _rows as it is, so a row filtered out now can return with its
    // progress later.
    _listView->removeAllItems();
    for (ui::Widget* container : shown) _listView->pushBackCustomItem(container);
    updateTotal();
}

void AwardLayer::updateTotal() {
    long long total = 0, reached = 0;
    for (ui::Widget* container : _rows) {
        AwardItem* row = rowOf(container);
        if (!row) continue;
        total += row->getTotalStep();
        // The current step counts as reached once its count meets the target: step 3 with 4 of 10
        // adds 2, with 10 of 10 it adds 3.
        reached += row->getStep() - (row->getCount() < row->getTargetCount() ? 1 : 0);
    }
    _totalLabel->setString(fmtStr("%s/%s", commifyStr(reached).c_str(), commifyStr(total).c_str()));
}

// The arguments are ignored because updateList reads the flags from the manager, which also serves
// the first fill.
void AwardLayer::onAwardFilterUpdate(bool, bool, bool, bool) {
    if (_isListBuilt) updateList();
}

void AwardLayer::sendDataAwardReward(int no) {
    if (AwardRewardHandler* h =
            AwardRewardHandler::create(no, controlrow::replyTo(this, &AwardLayer::onRecvDataAwardReward)))
        h->requestWithBlock();
}

void AwardLayer::onRecvDataAwardReward(AwardRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    const long time =
        ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, "reward_time")));
    // The award number comes from the request, which remembers what was claimed.
    const int no = request->getNo();
    // The popup looks up its step data while the award is still at the claimed level; nextStep and
    // setLevel below must stay after it. The popup just displays this reward, and plusReward is
    // what grants it.
    objmenu::addToRunningScene(AwardRewardLayer::create(no, reward.type, reward.no, reward.count, time));
    bool leveledUp = false;
    PlayerUser* player = PlayerUser::getInstance();
    player->plusReward(reward, time, &leveledUp);
    if (leveledUp) objmenu::addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));

    for (ui::Widget* container : _listView->getItems()) {
        AwardItem* row = rowOf(container);
        if (!row || row->getNo() != no) continue;
        row->nextStep();
        // Copied from the row after nextStep, so the Award gets the new step and state.
        if (Award* award = AwardManager::getInstance()->getAward(row->getType())) {
            award->setLevel(row->getStep());
            award->setState(row->isCompleted() ? kStateCompleted : kStateCounting);
        }
        // The reached steps moved on; the shown set stays until the next filter change.
        updateTotal();
        return;
    }
}
