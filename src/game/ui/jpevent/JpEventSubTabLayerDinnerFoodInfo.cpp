/*
 * Shows the current dinner guest with a set of food cards, the event points and the wait before
 * help can be sent again. Entering asks the server for the whole state, and the reply builds the
 * guest and cards through setGuest and picks one of the guest states. The buttons on cards and
 * result layers go through send, which looks up the request in a table, and the replies meet again
 * in onRecvAction, which reads the same table for what to change. _selectedCard carries the tapped
 * card from the button to the reply, and two countdowns move the guest and the help button on when
 * their time ends.
 */
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "base/util/Countdown.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "db/JpDinnerRecords.h"
#include "db/JpEventDinnerFoodsData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/device/Device.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/jpevent/JpEventDinnerParts.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"
#include "game/ui/jpevent/JpEventSubTabLayerDinnerFoodInfoListItem.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/requests/JpDinnerEventRequests.h"

using namespace engine;
namespace dinner = jpevent::dinner;
using Sub = JpEventSubTabLayerDinnerFoodInfo;

namespace {
// Both countdowns run on this node, so each needs its own key; stopping one must leave the other
// running.
const char* const kGuestKey = "JpEventSubTabLayerDinnerFoodInfo::guestStep";
const char* const kCoolTimeKey = "JpEventSubTabLayerDinnerFoodInfo::helpSendCoolTimeStep";
constexpr int kRubyKind = 4;
constexpr int kSkipRow = 5202;
constexpr int kGainRow = 6001;
constexpr int kCardCount = 4;

using Done = RequestHandler::Callback;

// Where a gain comes from when the reply has no "point".
enum class DataPoints { None, Food, Guest };
// What follows a successful reply.
enum class Follow { Nothing, GainBox, RewardWindow, NewGuest };

// A zero server time stays 0 and is not converted, so it still reads as no time; any other value
// goes through ServerManager before it is used as an end time.
long deviceTime(const Json::Value& reply, const char* key) {
    const long server = static_cast<long>(replyval::int64Of(reply, key));
    return server ? ServerManager::getInstance()->getTime(server) : 0;
}

Label* pointLabel(int style, Node* parent, const Vec2& at) {
    Label* label =
        LabelFactory::create(style, std::string(), Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (!label) return nullptr;
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Takes one reference now and gives it back when the last copy of the pointer is gone. A window's
// callback that captures the pointer by value keeps the sub-tab usable after it has left the
// scene.
std::shared_ptr<JpEventSubTabLayerDinnerFoodInfo> keepAlive(JpEventSubTabLayerDinnerFoodInfo* tab) {
    tab->retain();
    return std::shared_ptr<JpEventSubTabLayerDinnerFoodInfo>(
        tab, [](JpEventSubTabLayerDinnerFoodInfo* t) { t->release(); });
}

std::string pointsText(int points) {
    return fmtChecked("%s %s", commifyStr(points), DownDic::getInstance()->get("point_simple"));
}
}  // namespace

// How one action is asked for and what its successful reply changes. The two ints of `make` are a
// slot and an unused value for the food actions, and the guest's day and index for the guest
// actions.
struct Sub::ActionRow {
    RequestHandler* (*make)(Sub* self, int a, int b);
    int nextHelpState;  // of the selected card; 0 leaves it
    DataPoints points;
    bool paysSkip;
    Follow follow;
};

namespace {
// The receiver is a template argument, so each instance is a plain function that fits
// ActionRow::make; the last int is there only to match that shape.
template <class Handler, void (Sub::*OnRecv)(RequestHandler*)>
RequestHandler* foodRequest(Sub* self, int slot, int) {
    return Handler::create(self->getEventNo(), slot, controlrow::replyTo(self, OnRecv));
}
template <class Handler, void (Sub::*OnRecv)(RequestHandler*)>
RequestHandler* guestRequest(Sub* self, int day, int index) {
    return Handler::create(self->getEventNo(), day, index, controlrow::replyTo(self, OnRecv));
}
}  // namespace

const Sub::ActionRow& Sub::rowOf(Action action) {
    // Found by the value of the action, so the rows must stay in the order of the enum: help
    // request, serve, skip, guest reward, next guest. Serve and skip differ in the handler and in
    // skip's ruby cost.
    static const ActionRow kRows[] = {
        {&foodRequest<JpEventDinnerHelpRequestHandler, &Sub::onRecvDataFoodHelpRequest>, 2, DataPoints::None,
         false, Follow::Nothing},
        {&foodRequest<JpEventDinnerFoodRewardHandler, &Sub::onRecvDataFoodReward>, 4, DataPoints::Food, false,
         Follow::GainBox},
        {&foodRequest<JpEventDinnerFoodSkipHandler, &Sub::onRecvDataFoodSkip>, 4, DataPoints::Food, true,
         Follow::GainBox},
        {&guestRequest<JpEventDinnerGuestRewardHandler, &Sub::onRecvDataGuestReward>, 0, DataPoints::Guest,
         false, Follow::RewardWindow},
        {&guestRequest<JpEventDinnerGuestNextHandler, &Sub::onRecvDataGuestNext>, 0, DataPoints::None, false,
         Follow::NewGuest},
    };
    return kRows[static_cast<int>(action)];
}

Sub* Sub::create(int eventNo) {
    return jpevent::createNode<Sub>(eventNo);
}

// Builds the layout in a neutral state; the guest, cards and times come with the reply to the
// request made in onEnter. A part whose frame is missing leaves its pointer null while init still
// succeeds, and the setters skip that part.
bool Sub::init(int eventNo) {
    if (!JpEventTabLayer::init(eventNo)) return false;
    // W shifts the parts by their side: those on the left keep their x, the panel and cards move
    // by half of it, and those on the right by all of it.
    const float W = GCInfo::getInstance()->getAdditionalWidth();
    DownDic* dic = DownDic::getInstance();

    if (Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y2.png")) {
        panel->setContentSize(Size(W + 1178, 506));
        panel->setPosition(Vec2(W / 2 + 1268, 319));
        addChild(panel);
    }
    Label* caption = LabelFactory::create(25, dic->get("achieve_point"), Size::ZERO, TextHAlignment::LEFT,
                                          TextVAlignment::CENTER);
    // The points start 16 to the right of the caption's scaled width: a caption 120 wide at scale
    // 1 gives 979 + 120 + 16 = 1115, and without a caption they start at 995.
    float pointX = 979;
    if (caption) {
        caption->setAnchorPoint(Vec2(0, 0.5f));
        caption->setPosition(Vec2(979, 714));
        addChild(caption);
        pointX += caption->getContentSize().width * caption->getScaleX();
    }
    _pointLabel = pointLabel(60, this, Vec2(pointX + 16, 714));
    if (_pointLabel) _pointLabel->setAnchorPoint(Vec2(0, 0.5f));
    setPoint(0);

    _helpSendButton =
        SpriteMenuItemWithDisabled("jpevent_btn_help_send", [this](Ref* s) { menuHelpSendCallback(s); });
    if (_helpSendButton) {
        _helpSendButton->setPosition(Vec2(W + 1747, 676));
        const Size bs = _helpSendButton->getContentSize();
        _lockSprite = Sprite::createWithSpriteFrameName("jpevent_btn_help_send_lock.png");
        if (_lockSprite) {
            _lockSprite->setPosition(Vec2(bs.width / 2, bs.height / 2));
            _lockSprite->setVisible(false);
            _helpSendButton->addChild(_lockSprite);
        }
        _coolTimeLabel =
            LabelFactory::create(7, "00:00", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (_coolTimeLabel) {
            _coolTimeLabel->setPosition(Vec2(bs.width / 2, 45));
            _coolTimeLabel->setVisible(false);
            _helpSendButton->addChild(_coolTimeLabel);
        }
        addChild(jpevent::menuAtOrigin(_helpSendButton));
    }

    // Starts without a picture; showGuestPicture swaps its frame later. The anchor at the bottom
    // middle lets pictures of different heights stand on the same line.
    _guestPicture = Sprite::create();
    _guestPicture->setAnchorPoint(Vec2(0.5f, 0));
    _guestPicture->setScale(2);
    _guestPicture->setPosition(Vec2(832, 472));
    addChild(_guestPicture);

    if (Sprite* plate = Sprite::createWithSpriteFrameName("jpevent_timetable.png")) {
        plate->setPosition(Vec2(826, 447));
        addChild(plate);
        _guestTimeLabel =
            LabelFactory::create(59, "00:00:00", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (_guestTimeLabel) {
            _guestTimeLabel->setPosition(Vec2(142, 28));
            plate->addChild(_guestTimeLabel);
        }
    }

    _commentBalloon =
        TextBalloon::create(2, 57, "", Size(W + 682, 233), Size(32, 32), Scale9SpriteBalloon::kTailLeft, 0.5f,
                            TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_commentBalloon) {
        _commentBalloon->setAnchorPoint(Vec2(0, 0.5f));
        _commentBalloon->setPosition(Vec2(954, 543));
        addChild(_commentBalloon);
    }

    if (Sprite* plate = Sprite::createWithSpriteFrameName("jpevent_dinner_rewardtable.png")) {
        plate->setPosition(Vec2(W + 1747, 490));
        addChild(plate);
        const Size ps = plate->getContentSize();
        _guestRewardLabel = LabelFactory::create(24, pointsText(0), Size::ZERO, TextHAlignment::CENTER,
                                                 TextVAlignment::CENTER);
        if (_guestRewardLabel) {
            _guestRewardLabel->setPosition(Vec2(ps.width / 2, ps.height / 2 - 15));
            plate->addChild(_guestRewardLabel);
        }
    }

    _cardLayer = Layer::create();
    _cardLayer->setPosition(Vec2::ZERO);
    addChild(_cardLayer);
    // Fixed once here and used by setGuest for each new set of cards. With W at 0 the centres are
    // at x 860, 1131, 1402 and 1673.
    for (int i = 0; i < kCardCount; ++i)
        _cardPositions[i] = Vec2(W / 2 + 860 + 271 * static_cast<float>(i), 284);

    // The fail and reward layers both lead to the next guest; the success layer's button claims
    // the reward. They are added after the card layer and hidden, and setGuestState shows at most
    // one of them.
    _failLayer = createGuestFailLayer([this](Ref* s) { nextGuestCallback(s); });
    _successLayer = createGuestSuccessLayer([this](Ref* s) { guestRewardCallback(s); });
    _rewardLayer = createGuestRewardLayer([this](Ref* s) { nextGuestCallback(s); });
    for (Layer* overlay : {_failLayer, _successLayer, _rewardLayer}) {
        overlay->setVisible(false);
        addChild(overlay);
    }
    return true;
}

Layer* Sub::createResultLayer(const char* stamp, const char* button, const ccMenuCallback& callback) {
    const float W = GCInfo::getInstance()->getAdditionalWidth();
    Layer* layer = Layer::create();
    if (Sprite* s = Sprite::createWithSpriteFrameName(stamp)) {
        s->setPosition(Vec2(W / 2 + 1283, 286));
        layer->addChild(s);
    }
    if (MenuItemSprite* b = SpriteMenuItem(button, callback)) {
        b->setPosition(Vec2(W / 2 + 1283, 131));
        layer->addChild(jpevent::menuAtOrigin(b));
    }
    return layer;
}

Layer* Sub::createGuestFailLayer(const ccMenuCallback& callback) {
    return createResultLayer("jpevent_dinner_fail.png", "jpevent_btn_nextguest", callback);
}

Layer* Sub::createGuestSuccessLayer(const ccMenuCallback& callback) {
    return createResultLayer("jpevent_dinner_clear.png", "jpevent_btn_reward3", callback);
}

Layer* Sub::createGuestRewardLayer(const ccMenuCallback& callback) {
    return createResultLayer("jpevent_dinner_clear.png", "jpevent_btn_nextguest", callback);
}

void Sub::onEnter() {
    JpEventTabLayer::onEnter();
    sendDataInfo();
}

// --- guest ---

void Sub::setGuest(int guestDay, int guestIndex, long guestEndTime, int foodType, int foodIndex) {
    // Kept because the reward and next-guest requests name the guest by day and index.
    _guestDay = guestDay;
    _guestIndex = guestIndex;
    DataDB* db = DataDB::getInstance();
    _guestData = db->getJpEventDinnerGuestData(_eventNo, guestDay, guestIndex);
    _foodsData = db->getJpEventDinnerFoodsData(foodType, foodIndex);
    _guestTime = static_cast<float>(dinner::secondsUntil(guestEndTime));
    setGuestRewardPoint(_guestData ? _guestData->getRewardPoint() : 0);

    // _cards and _selectedCard point at children of _cardLayer, so they are emptied before those
    // children are removed.
    _cards.clear();
    _selectedCard = nullptr;
    _cardLayer->removeAllChildren();
    if (_foodsData) {
        for (int slot = 0; slot < kCardCount; ++slot) {
            auto* card = JpEventSubTabLayerDinnerFoodInfoListItem::create(
                _foodsData, slot, [this](Ref* s) { foodHelpRequestCallback(s); },
                [this](Ref* s) { foodSkipCallback(s); }, [this](Ref* s) { foodRewardCallback(s); });
            if (!card) continue;
            card->setPosition(_cardPositions[slot]);
            _cardLayer->addChild(card);
            _cards.push_back(card);
        }
    }
    // No time left means the guest is shown as failed; onRecvDataInfo may still put state 3 or 4
    // in its place after reading the foods.
    setGuestState(_guestTime > 0 ? 1 : 2);
}

// An empty path also leaves the old picture. The sprite made here only serves to load the file:
// its frame goes to the guest picture, which keeps its place and scale.
void Sub::showGuestPicture(const std::string& path) {
    if (path.empty()) return;
    // A file that cannot be loaded leaves the old picture.
    if (Sprite* s = Sprite::create(path)) _guestPicture->setSpriteFrame(s->getSpriteFrame());
}

void Sub::setGuestState(int state) {
    // The states are 1 waiting, 2 failed, 3 all foods done with the reward open, 4 reward taken.
    // State 0 hides the cards and all result layers; a value outside 0 to 4 is stored and does no
    // more than stop the countdown. Stopping first means the guest's countdown runs in state 1
    // alone.
    dinner::stopCountdown(this, kGuestKey);
    _guestState = state;
    if (state < 0 || state > 4) return;
    if (state >= 1 && _guestData) {
        const bool failed = state == 2, waiting = state == 1;
        showGuestPicture(waiting  ? _guestData->getBaseIconFullPath()
                         : failed ? _guestData->getFailIconFullPath()
                                  : _guestData->getSuccIconFullPath());
    }
    if (state >= 1 && _commentBalloon) {
        // A guest without its row has nothing to say.
        std::string comment;
        if (_guestData)
            comment = state == 1   ? _guestData->getBaseComment()
                      : state == 2 ? _guestData->getFailComment()
                                   : _guestData->getSuccComment();
        _commentBalloon->setText(comment);
        _commentBalloon->setVisible(!comment.empty());
    }
    _cardLayer->setVisible(state == 1);
    _failLayer->setVisible(state == 2);
    _successLayer->setVisible(state == 3);
    _rewardLayer->setVisible(state == 4);
    // Written now so that the label does not show an earlier time until the first step.
    if (_guestTimeLabel && state == 1) _guestTimeLabel->setString(dinner::remainText(_guestTime, false));
    if (state == 1) dinner::startCountdown(this, kGuestKey, [this](float dt) { guestStep(dt); });
}

void Sub::guestStep(float dt) {
    _guestTime = countdownLeft(_guestTime, dt);
    if (_guestTimeLabel) _guestTimeLabel->setString(dinner::remainText(_guestTime, false));
    // This ends the countdown that is calling, as setGuestState begins by stopping it.
    if (_guestTime <= 0) setGuestState(2);
}

bool Sub::checkFoodsClear() {
    // An empty set offers no reward.
    if (_cards.empty()) return false;
    // State 4 is the one that serving or skipping gives a card; cards at 4, 4, 2 and 4 are not
    // enough.
    for (auto* card : _cards)
        if (card->getHelpState() != 4) return false;
    return true;
}

void Sub::nextGuest() {
    sendDataGuestNext(_guestDay, _guestIndex);
}

// --- labels ---

void Sub::setPoint(int points) {
    _eventPoint = points;
    if (_pointLabel) _pointLabel->setString(pointsText(points));
}

void Sub::setGuestRewardPoint(int points) {
    if (_guestRewardLabel) _guestRewardLabel->setString(pointsText(points));
}

void Sub::addPoints(int gain) {
    // Summed in 64 bits and held to the int range: 2147483000 plus 1000 stays at 2147483647 and
    // does not wrap to a negative number.
    const int64_t sum = static_cast<int64_t>(_eventPoint) + gain;
    setPoint(static_cast<int>(std::min<int64_t>(INT_MAX, std::max<int64_t>(INT_MIN, sum))));
}

void Sub::jpEventDinnerHelpCompleted(int point, long nextHelpTime) {
    addPoints(point);
    // Passed on as it is, so the time must already be device time; onRecvDataInfo converts the
    // server's through deviceTime first.
    setHelpSendEnableTime(nextHelpTime);
}

// Restarts the wait from the given end time; 0 unlocks. The button is not disabled while locked,
// since a tap then offers to skip the wait.
void Sub::setHelpSendEnableTime(long time) {
    dinner::stopCountdown(this, kCoolTimeKey);
    _helpSendCoolTime = static_cast<float>(dinner::secondsUntil(time));
    if (_coolTimeLabel) _coolTimeLabel->setString(dinner::remainText(_helpSendCoolTime, true));
    const bool locked = _helpSendCoolTime > 0;
    if (_lockSprite) _lockSprite->setVisible(locked);
    if (_coolTimeLabel) _coolTimeLabel->setVisible(locked);
    if (locked) dinner::startCountdown(this, kCoolTimeKey, [this](float dt) { helpSendCoolTimeStep(dt); });
}

void Sub::helpSendCoolTimeStep(float dt) {
    _helpSendCoolTime = countdownLeft(_helpSendCoolTime, dt);
    if (_coolTimeLabel) _coolTimeLabel->setString(dinner::remainText(_helpSendCoolTime, true));
    if (_helpSendCoolTime <= 0) setHelpSendEnableTime(0);
}

// --- help send ---

void Sub::menuHelpSendCallback(Ref*) {
    dinner::playSound();
    // The windows' callbacks keep the sub-tab alive.
    std::shared_ptr<Sub> keep = keepAlive(this);
    if (_helpSendCoolTime > 0) {
        jpevent::addToRunningScene(JpEventDinnerHelpSendCoolTimeLimitLayer::create(
            _helpSendCoolTime, _coolTimeSkipCost, [keep] { keep->helpSendCoolTimeSkip(); }));
        return;
    }
    jpevent::addToRunningScene(
        JpEventDinnerHelpLayer::create(this, _eventNo, [keep] { keep->sendDataInfoUpdate(); }));
}

void Sub::helpSendCoolTimeSkip() {
    sendDataHelpSendCoolTimeSkip();
}

// --- server: info, refresh, cool-time clear ---

void Sub::sendDataInfo() {
    if (RequestHandler* r =
            JpEventDinnerInfoHandler::create(_eventNo, controlrow::replyTo(this, &Sub::onRecvDataInfo)))
        r->requestWithBlock();
}

// The same request as sendDataInfo with another receiver: after the help window the cards alone
// are refreshed, and the guest, points and countdowns stay as they are.
void Sub::sendDataInfoUpdate() {
    if (RequestHandler* r =
            JpEventDinnerInfoHandler::create(_eventNo, controlrow::replyTo(this, &Sub::onRecvDataInfoUpdate)))
        r->requestWithBlock();
}

void Sub::sendDataHelpSendCoolTimeSkip() {
    if (RequestHandler* r = JpEventDinnerHelpCoolTimeClearHandler::create(
            _eventNo, controlrow::replyTo(this, &Sub::onRecvDataHelpSendCoolTimeSkip)))
        r->requestWithBlock();
}

void Sub::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const Json::Value& cost = jsonval::member(reply, "cooltime_cost");
    if (!cost.isNull()) _coolTimeSkipCost = replyval::toInt(cost);
    // The event may have gone from the manager since the window opened.
    JpEventManager* manager = JpEventManager::getInstance();
    if (JpEvent* event = manager->getJpEvent(_eventNo)) {
        if (event->getIsNew()) {
            event->setIsNew(false);
            manager->modifyJpEvent(event);
        }
    }
    setPoint(replyval::intOf(reply, "event_point"));
    // The order matters: setGuest makes the cards that readFoodList fills, and checkFoodsClear
    // then looks at the states just read.
    setGuest(replyval::intOf(reply, "char_day"), replyval::intOf(reply, "char_idx"),
             deviceTime(reply, "char_time"), replyval::intOf(reply, "food_type"),
             replyval::intOf(reply, "food_idx"));
    readFoodList(reply);
    // Overrides the waiting or failed state that setGuest chose. With all cards at 4, a char_state
    // of 3 gives state 4 and a char_state of 2 gives state 3.
    if (checkFoodsClear()) setGuestState(replyval::intOf(reply, "char_state") > 2 ? 4 : 3);
    setHelpSendEnableTime(deviceTime(reply, "next_help"));
}

void Sub::onRecvDataInfoUpdate(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    readFoodList(reply);
}

void Sub::readFoodList(const Json::Value& reply) {
    const Json::Value& foods = jsonval::member(reply, "food");
    if (!foods.isArray()) return;
    for (const Json::Value& f : foods) {
        // The reply counts slots from 1.
        const int slot = replyval::intOf(f, "food_index") - 1;
        // A food_index of 3 becomes slot 2; 0 or 5 falls outside and is skipped, as is a slot for
        // which no card exists.
        if (slot < 0 || slot >= kCardCount || slot >= static_cast<int>(_cards.size())) continue;
        JpEventSubTabLayerDinnerFoodInfoListItem* card = _cards[static_cast<size_t>(slot)];
        // An entry about another food than the card's is ignored, so a reply for a different set
        // cannot change this one.
        if (!card->checkFoodNo(replyval::intOf(f, "food_no"))) continue;
        card->setHelpUserId(replyval::textOf(f, "help_id"));
        card->setHelpState(replyval::intOf(f, "state"));
    }
}

void Sub::onRecvDataHelpSendCoolTimeSkip(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const int cost = replyval::intOf(reply, "cost_cash");
    // The server's charge stands even when it differs from the price shown.
    if (cost != _coolTimeSkipCost) Device::messageBox("Cooltime skip cost", "Error");
    PlayerUser::getInstance()->minusCost(CostInfo(kRubyKind, 0, cost));
    setHelpSendEnableTime(0);
}

// --- food and guest actions ---

void Sub::selectCard(Ref* sender) {
    // The sender's tag is the slot. A sender that is not a node, or a tag outside the cards,
    // clears the selection, so callers test _selectedCard before they go on.
    auto* node = dynamic_cast<Node*>(sender);
    const int slot = node ? node->getTag() : -1;
    _selectedCard =
        slot >= 0 && slot < static_cast<int>(_cards.size()) ? _cards[static_cast<size_t>(slot)] : nullptr;
}

void Sub::foodHelpRequestCallback(Ref* sender) {
    selectCard(sender);
    if (!_selectedCard) return;
    // The selection outlives this call: onRecvAction uses it to update the right card when the
    // reply arrives.
    sendDataFoodHelpRequest(_selectedCard->getIndex());
    dinner::playSound();
}

void Sub::foodRewardCallback(Ref* sender) {
    selectCard(sender);
    if (!_selectedCard) return;
    sendDataFoodReward(_selectedCard->getIndex());
    dinner::playSound();
}

void Sub::foodSkipCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node || !_foodsData) return;
    const int slot = node->getTag();
    // Checked before the card is selected, so running short of rubies leaves the selection
    // untouched and asks no question.
    const CostInfo price(kRubyKind, 0, _foodsData->getFoodSkipCost(slot));
    if (PlayerUser::getInstance()->isCostLack(price)) {
        jpevent::addToRunningScene(BasePopupLayer::createWithCostLack(price, nullptr));
        return;
    }
    selectCard(sender);
    if (!_selectedCard) return;
    // Without its row there is no question, and nothing is sent.
    PopupData* row = dinner::popupRow(kSkipRow);
    if (!row) return;
    jpevent::addToRunningScene(BasePopupLayer::createWithYesNo(
        row->getTitle(), fmtChecked(row->getMsg(), commifyStr(price.count)), row->getIconFullPath(),
        [this](Ref* s) { foodSkipRubyUseYesCallback(s); }, [this](Ref* s) { foodSkipRubyUseNoCallback(s); }));
    dinner::playSound();
}

void Sub::foodSkipRubyUseYesCallback(Ref*) {
    // The selection may be gone by now, as setGuest clears it; then nothing is sent.
    if (_selectedCard) sendDataFoodSkip(_selectedCard->getIndex());
}

void Sub::foodSkipRubyUseNoCallback(Ref*) {
    _selectedCard = nullptr;
}

void Sub::guestRewardCallback(Ref*) {
    sendDataGuestReward(_guestDay, _guestIndex);
    dinner::playSound();
}

void Sub::nextGuestCallback(Ref*) {
    sendDataGuestNext(_guestDay, _guestIndex);
    dinner::playSound();
}

void Sub::send(Action action, int a, int b) {
    if (RequestHandler* r = rowOf(action).make(this, a, b)) r->requestWithBlock();
}

void Sub::sendDataFoodHelpRequest(int slot) {
    send(Action::HelpRequest, slot, 0);
}
void Sub::sendDataFoodReward(int slot) {
    send(Action::Serve, slot, 0);
}
void Sub::sendDataFoodSkip(int slot) {
    send(Action::Skip, slot, 0);
}
void Sub::sendDataGuestReward(int guestDay, int guestIndex) {
    send(Action::GuestReward, guestDay, guestIndex);
}
void Sub::sendDataGuestNext(int guestDay, int guestIndex) {
    send(Action::GuestNext, guestDay, guestIndex);
}

// The reply callback carries no action, so each of these five receivers names its own and passes
// it on.
void Sub::onRecvDataFoodHelpRequest(RequestHandler* request) {
    onRecvAction(Action::HelpRequest, request);
}
void Sub::onRecvDataFoodReward(RequestHandler* request) {
    onRecvAction(Action::Serve, request);
}
void Sub::onRecvDataFoodSkip(RequestHandler* request) {
    onRecvAction(Action::Skip, request);
}
void Sub::onRecvDataGuestReward(RequestHandler* request) {
    onRecvAction(Action::GuestReward, request);
}
void Sub::onRecvDataGuestNext(RequestHandler* request) {
    onRecvAction(Action::GuestNext, request);
}

void Sub::onRecvAction(Action action, RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        // The selected card stays for the next try.
        netFailPopup(result);
        return;
    }
    const ActionRow& row = rowOf(action);
    // With no selected card the slot is -1, and the food table is not read for a cost or points.
    const int slot = _selectedCard ? _selectedCard->getIndex() : -1;

    // Charged once the server has accepted the skip, so a refused one costs nothing here.
    if (row.paysSkip && _foodsData && slot >= 0)
        PlayerUser::getInstance()->minusCost(CostInfo(kRubyKind, 0, _foodsData->getFoodSkipCost(slot)));

    int gain = 0;
    if (row.points != DataPoints::None) {
        // A "point" in the reply wins even when it is 0; the food or guest table is used when the
        // key is absent or null.
        const Json::Value& given = jsonval::member(reply, "point");
        if (!given.isNull())
            gain = replyval::toInt(given);
        else if (row.points == DataPoints::Food)
            gain = _foodsData && slot >= 0 ? _foodsData->getFoodPoint(slot) : 0;
        else
            gain = _guestData ? _guestData->getRewardPoint() : 0;
        addPoints(gain);
    }

    switch (row.follow) {
        case Follow::GainBox:
            if (PopupData* box = dinner::popupRow(kGainRow))
                jpevent::addToRunningScene(BasePopupLayer::createWithOk(
                    box->getTitle(), fmtChecked(box->getMsg(), gain), box->getIconFullPath(), nullptr));
            break;
        case Follow::RewardWindow: {
            // The next guest is asked for when the reward window calls back, which may be after
            // this sub-tab has left the scene.
            std::shared_ptr<Sub> keep = keepAlive(this);
            jpevent::addToRunningScene(JpEventDinnerGuestRewardLayer::create(
                _eventNo, _guestDay, _guestIndex, gain, [keep] { keep->nextGuest(); }));
            break;
        }
        case Follow::NewGuest:
            setGuest(replyval::intOf(reply, "char_day"), replyval::intOf(reply, "char_idx"),
                     deviceTime(reply, "char_time"), replyval::intOf(reply, "food_type"),
                     replyval::intOf(reply, "food_idx"));
            break;
        case Follow::Nothing:
            break;
    }

    if (row.nextHelpState && _selectedCard) {
        // The selection ends with the finished action. State 4 alone can complete the set, so a
        // help request, which gives 2, is not checked; when the last open card reaches 4, the
        // success layer replaces the cards and the guest's countdown stops.
        _selectedCard->setHelpState(row.nextHelpState);
        _selectedCard = nullptr;
        if (row.nextHelpState == 4 && checkFoodsClear()) setGuestState(3);
    }
}
