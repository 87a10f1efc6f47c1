/*
 * Runs the delivery board from server replies: init builds the node tree, then setData fills it
 * and starts the countdowns. When the next-order countdown ends it asks for a new order list, the
 * cool time blocks deliveries and sets the price of a boost, and the end of the quest time leads
 * to a popup that closes the store. A tap on an enabled order sends a request, and its reply
 * finishes the held button and asks for fresh store data. Orders are recognised across replies by
 * their idx and end time together. Popups can outlive the store, so their callbacks test lifeToken
 * before they use it.
 */
#include "franchise/FranChiseStoreLayer.h"

#include <cstdlib>
#include <memory>

#include "adaptor/GameAdaptor.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/armature/ArmatureData.h"
#include "franchise/FranChiseInfoText.h"
#include "franchise/FranChiseMessage.h"
#include "franchise/FranChiseShopHistory.h"
#include "franchise/FranChiseStorInfoLayer.h"
#include "franchise/FranChiseStoreOrderButton.h"
#include "franchise/FranChiseStoreText.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/FranRewardPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;
using franchiseinfo::number;
using franchiseinfo::str;
using storetext::addToScene;
using storetext::label;
using storetext::questImage;
using storetext::text;

namespace {

// A server time of the reply, read whole in 64 bits, as device time.
long deviceTime(const Json::Value& reply, const char* key) {
    return ServerManager::getInstance()->getTime(static_cast<long>(std::atoll(str(reply, key).c_str())));
}

// Drops any fraction, so that the value can be subtracted from deviceTime's whole numbers to give
// the seconds a countdown starts from.
long now() {
    return static_cast<long>(engine::Clock::now());
}

// A missing image gives an empty sprite instead of null, so setImage can position it and add
// children without a check. Its width of zero marks the case where scaling must be left out.
engine::Sprite* picture(const std::string& file) {
    engine::Sprite* s = engine::Sprite::create(file);
    return s ? s : engine::Sprite::create();
}

// The fraction is cut off before splitting, so 59.9 seconds left is shown as 59.
std::string remainCaption(float left) {
    std::string caption;
    GCCommonUtil::splitRemainTimeData(static_cast<int>(left), caption);
    return caption;
}

}  // namespace

// The armature file has to be registered before setImage creates the "delivery" armature from it;
// the destructor takes the registration back.
FranChiseStoreLayer::FranChiseStoreLayer()
    : remainTime("storeRemainTime"), nextOrderRemainTime("storeNextOrder"), coolTime("storeCoolTime") {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armatureFile());
}

// Also runs for a store whose init failed; the flag is then still false and no button is held, so
// the first two steps do nothing.
FranChiseStoreLayer::~FranChiseStoreLayer() {
    leaveKeyBackStack();
    holdDelivering(nullptr);
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(armatureFile());
}

// Registration and removal both take the path from here, so they name the same file.
std::string FranChiseStoreLayer::armatureFile() {
    return GCCommonUtil::gcImageFilePath(18, "delivery.ExportJson");
}

FranChiseStoreLayer* FranChiseStoreLayer::create(const Json::Value& reply) {
    auto* store = new FranChiseStoreLayer();
    if (!store->init(reply)) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

FranChiseStoreLayer* FranChiseStoreLayer::create() {
    return create(Json::Value(Json::objectValue));
}

// setImage must come first: setData writes straight into the labels, gauges and stars, and
// placeOrder needs the panel and the slot positions.
bool FranChiseStoreLayer::init(const Json::Value& reply) {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    holdDelivering(nullptr);
    setImage();
    setData(reply);
    return true;
}

// Expects to run once per store, since each call adds a whole new tree and another back-key entry.
// Pieces that depend on an image or armature that may be missing are checked for null here and
// wherever they are used later.
void FranChiseStoreLayer::setImage() {
    SoundManager::getInstance()->stopMusic();
    GameAdaptor::playBackgroundMusic("gamecenter/sound/bgm_franchise.ogg");

    const Size win = getContentSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), win.width, win.height));
    // If the board picture is missing, a plain 1500 by 950 node keeps the layout working; the
    // right-hand column is then centred at 1500 - 269 = 1231.
    engine::Sprite* board = engine::Sprite::create(questImage("bg_popup.png"));
    panel = board ? static_cast<engine::Node*>(board) : engine::Node::create();
    if (!board) panel->setContentSize(Size(1500, 950));
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(Vec2(win.width / 2, win.height / 2));
    addChild(panel);
    const Size p = panel->getContentSize();

    engine::Label* title = label(text(505), 54, 1);
    title->setPosition(Vec2(p.width / 2, p.height - 22));
    panel->addChild(title);
    nextOrderLabel = label(fmtChecked(text(552), remainCaption(0).c_str()), 36, 14);
    nextOrderLabel->setPosition(Vec2(p.width / 2, p.height - 94));
    nextOrderLabel->setVisible(false);
    panel->addChild(nextOrderLabel);

    // Slots are stored row by row from the top left, so entry j * 3 + k belongs to row j and
    // column k. Entry 4 is the centre at (191 + 250, 899 - 285) = (441, 614). The grid must yield
    // kSlots entries, because placeOrder takes its index modulo that constant.
    slotPositions.clear();
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) {
            const Vec2 slot(191 + 250.0f * k, 899 - 285.0f * j);
            slotPositions.push_back(slot);
            engine::Sprite* pin = picture(questImage("pin.png"));
            pin->setPosition(Vec2(slot.x, slot.y - 20));
            panel->addChild(pin);
        }
    }

    const float column = p.width - 269;
    engine::Sprite* gaugeBack = picture(questImage("gauge_frn_goal_bg.png"));
    gaugeBack->setPosition(Vec2(column, 833));
    panel->addChild(gaugeBack);
    const Size g = gaugeBack->getContentSize();
    goalGauge = engine::ProgressTimer::create(picture(questImage("gauge_frn_goal.png")));
    goalGauge->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint and change rate together make the bar grow from its left edge in width only.
    goalGauge->setMidpoint(Vec2(0, 0.5f));
    goalGauge->setBarChangeRate(Vec2(1, 0));
    goalGauge->setPercentage(0);
    goalGauge->setPosition(Vec2(g.width / 2, g.height / 2));
    gaugeBack->addChild(goalGauge);
    // The holders stand at fixed fractions of the gauge, whatever the quest's thresholds are;
    // setCompleteCount decides from the counts which stars light up. The pointer to each member
    // lets one loop fill all three fields.
    const struct {
        float at;
        const char* star;
        engine::Sprite** sprite;
    } stars[] = {{0.32f, "gauge_frn_goal_star_bronze.png", &bronzeStar},
                 {0.64f, "gauge_frn_goal_star_silver.png", &silverStar},
                 {0.96f, "gauge_frn_goal_star_gold.png", &goldStar}};
    for (const auto& s : stars) {
        engine::Sprite* holder = picture(questImage("gauge_frn_goal_star_bg.png"));
        holder->setPosition(Vec2(g.width * s.at, g.height + 22));
        gaugeBack->addChild(holder);
        *s.sprite = picture(questImage(s.star));
        (*s.sprite)->setPosition(
            Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        (*s.sprite)->setVisible(false);
        holder->addChild(*s.sprite);
    }
    countLabel = label("0/0", 36, 14);
    countLabel->setPosition(Vec2(g.width / 2, -27));
    gaugeBack->addChild(countLabel);

    engine::Sprite* pointBar = picture(questImage("basebar_table.png"));
    pointBar->setPosition(Vec2(column, 700));
    panel->addChild(pointBar);
    const Size b = pointBar->getContentSize();
    engine::Sprite* pointIcon = picture(questImage("icon_ui_point.png"));
    pointIcon->setPosition(Vec2(0, b.height / 2));
    pointBar->addChild(pointIcon);
    pointLabel = label("0", 40, 14);
    pointLabel->setAnchorPoint(Vec2(1, 0.5f));
    pointLabel->setPosition(Vec2(b.width - 36, b.height / 2));
    pointBar->addChild(pointLabel);

    // Stays hidden until startCoolTime shows it, as does the boost button further down.
    coolTable = picture(questImage("progress_table.png"));
    coolTable->setPosition(Vec2(column, 529));
    coolTable->setVisible(false);
    panel->addChild(coolTable);
    const Size t = coolTable->getContentSize();
    coolGauge = engine::ProgressTimer::create(picture(questImage("progress_gauge.png")));
    coolGauge->setType(engine::ProgressTimer::Type::RADIAL);
    coolGauge->setPercentage(100);
    coolGauge->setPosition(Vec2(t.width / 2, t.height / 2 + 12));
    coolTable->addChild(coolGauge);
    coolTimeLabel = label("00:00", 36, 14);
    coolTimeLabel->setPosition(Vec2(t.width / 2, t.height / 2 + 12));
    coolTable->addChild(coolTimeLabel, 1);

    armature = ArmatureEx::create("delivery");
    if (armature) {
        armature->setPosition(Vec2(column, 229));
        // The callback is set only on an armature that exists, so onPlayAnimationEvent can use the
        // member without a null check.
        armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* a, engine::MovementEventType type, const std::string& movement) {
                onPlayAnimationEvent(a, type, movement);
            });
        armature->animationPlay("ready");
        panel->addChild(armature);
    }

    boostButton = GCCommonUtil::makeControlButtonLabelSprite(
        questImage("btn_boost.png"), text(509), LabelTypeManager::getInstance()->preset(1), this,
        cccontrol_selector(FranChiseStoreLayer::clickBoost));
    if (boostButton) {
        boostButton->setPosition(Vec2(column, 176));
        boostButton->setVisible(false);
        panel->addChild(boostButton, 2);
        const Size bb = boostButton->getContentSize();
        GCCommonUtil::setControlButtonLabelPosition(boostButton, Vec2(178, bb.height / 2));
        engine::Sprite* ruby = picture(questImage("icon_ui_ruby.png"));
        if (ruby->getContentSize().width > 0) GCCommonUtil::fitNode(ruby, Size(48, 48));
        ruby->setPosition(Vec2(46, bb.height / 2));
        boostButton->addChild(ruby, 1);
        boostCostLabel = label("0", 36, 14);
        boostCostLabel->setPosition(Vec2(99, bb.height / 2));
        boostButton->addChild(boostCostLabel, 1);
    } else {
        boostCostLabel = label("0", 36, 14);
    }

    engine::Label* remainCaptionLabel = label(text(508), 40, 14);
    remainCaptionLabel->setAnchorPoint(Vec2(0, 0.5f));
    remainCaptionLabel->setPosition(Vec2(p.width - 487, 84));
    panel->addChild(remainCaptionLabel);
    remainTimeLabel = label("00:00", 40, 14);
    remainTimeLabel->setAnchorPoint(Vec2(0, 0.5f));
    // Placed from the caption's measured width, so a longer text pushes the time to the right
    // instead of running into it.
    remainTimeLabel->setPosition(
        Vec2(remainCaptionLabel->getPositionX() + remainCaptionLabel->getContentSize().width + 16, 84));
    panel->addChild(remainTimeLabel);

    if (ControlButton* exit = GCCommonUtil::makeControlButtonLabelSprite(
            questImage("btn_exit.png"), "", LabelTypeManager::getInstance()->preset(1), this,
            cccontrol_selector(FranChiseStoreLayer::clickClose))) {
        exit->setPosition(Vec2(p.width - 46, p.height - 48));
        panel->addChild(exit, 3);
    }

    // A caption of 0 means a button without text, and a null mark means one without a new-mark.
    // These buttons hang on the layer itself, not on the panel, so x = 105 counts from the layer's
    // left edge.
    const struct {
        std::string file;
        int caption;
        engine::extension::Control::Handler handler;
        float y;
        engine::Sprite** mark;
    } sideButtons[] = {
        {questImage("btn_difficulty.png"), 0, cccontrol_selector(FranChiseStoreLayer::clickStoreInfo), 426,
         nullptr},
        {GCCommonUtil::gcImageFilePath(17, "btn_message.png"), 249,
         cccontrol_selector(FranChiseStoreLayer::clickMessage), 265, &messageNewMark},
        {GCCommonUtil::gcImageFilePath(17, "btn_log.png"), 250,
         cccontrol_selector(FranChiseStoreLayer::clickHistory), 104, &historyNewMark},
    };
    for (const auto& s : sideButtons) {
        ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            s.file, s.caption ? text(s.caption) : std::string(), LabelTypeManager::getInstance()->preset(1),
            this, s.handler);
        // A button that could not be made is skipped and its mark stays null, which is why setData
        // and the click handlers test the marks.
        if (!button) continue;
        button->setPosition(Vec2(105, s.y));
        addChild(button, 2);
        if (!s.mark) continue;
        engine::Sprite* mark = picture(GCCommonUtil::gcImageFilePath(17, "share_mark_new.png"));
        const Size size = button->getContentSize();
        mark->setPosition(Vec2(size.width, size.height));
        mark->setVisible(false);
        button->addChild(mark, 1);
        *s.mark = mark;
    }

    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

// The order matters: the quest must be loaded before setCompleteCount compares against its
// thresholds, and coolMax must be set before startCoolTime, because showCoolTime divides by it.
void FranChiseStoreLayer::setData(const Json::Value& reply) {
    // A value of 0 in the reply is what shows a mark; opening the matching list hides it again.
    if (messageNewMark) messageNewMark->setVisible(number(reply, "msg_new") == 0);
    if (historyNewMark) historyNewMark->setVisible(number(reply, "history_new") == 0);
    frnId = number(reply, "frn_id");
    mainNo = number(reply, "main_no");
    // Reset first, so nothing of an earlier quest remains if the lookup leaves the record
    // unfilled.
    quest = FranChiseQuest();
    GCFranChiseDb::getInstance()->getFranChiseQuest(quest, mainNo);
    pointLabel->setString(str(reply, "point"));
    setCompleteCount(number(reply, "count"));
    startRemainTime(deviceTime(reply, "end_time") - now());
    // The extra second lets the request go out just after the due time: with next_time 60 seconds
    // ahead the countdown runs for 61. A time already reached starts no countdown.
    const long d = deviceTime(reply, "next_time") - now();
    if (d > 0) startNextOrderRemainTime(d + 1);
    coolMax = static_cast<float>(number(reply, "cool_max"));
    const int cool = number(reply, "cool_time");
    if (cool > 0) startCoolTime(cool);
    for (const Json::Value& order : reply["sub_list"])
        if (number(order, "state") == 0) placeOrder(order);
    pendingRewards.clear();
    for (const Json::Value& reward : reply["frn_reward"]) pendingRewards.push_back(reward);
}

// The rewards are moved into a local list and the member is cleared before any popup is made, so
// entering the scene again does not show them twice.
void FranChiseStoreLayer::onEnter() {
    GCModalLayer::onEnter();
    const std::vector<Json::Value> rewards = std::move(pendingRewards);
    pendingRewards.clear();
    for (const Json::Value& r : rewards)
        addToScene(FranRewardPopupLayer::create(str(r, "frn_id"), str(r, "quest_time"), number(r, "gold"),
                                                number(r, "cash")));
}

void FranChiseStoreLayer::placeOrder(const Json::Value& order) {
    const int idx = number(order, "idx");
    // This also protects the slot lookup below: idx 0 would give -1 % 9 = -1, which turns into a
    // huge index once cast to size_t.
    if (idx < 1) {
        engine::log("franchise store: order idx %d has no slot", idx);
        return;
    }
    const long endTime = deviceTime(order, "time");
    // Replies may repeat an order that is already on the board; it is left as it is.
    if (getOrderButton(idx, endTime)) return;
    FranChiseStoreOrderButton* button = FranChiseStoreOrderButton::create(
        idx, number(order, "sub_no"), endTime, this, cccontrol_selector(FranChiseStoreLayer::clickOrder));
    if (!button) return;
    // Hung by its top centre, so post-its of different heights line up along their upper edge.
    // Indexes wrap around the board: idx 1 and idx 10 both use entry 0, and idx 9 uses entry 8.
    button->setAnchorPoint(Vec2(0.5f, 1));
    button->setPosition(slotPositions[static_cast<size_t>((idx - 1) % kSlots)]);
    panel->addChild(button);
}

// Both values must match, since a later order can carry the same idx with another end time.
// endTime has to be device time, as placeOrder stored it. The cast picks the post-its out from the
// pins, labels and gauges that share the panel.
FranChiseStoreOrderButton* FranChiseStoreLayer::getOrderButton(int index, long endTime) const {
    for (engine::Node* child : panel->getChildren()) {
        auto* button = dynamic_cast<FranChiseStoreOrderButton*>(child);
        if (button && button->getIndex() == index && button->getEndTime() == endTime) return button;
    }
    return nullptr;
}

// The list is a snapshot in the panel's child order and holds no references, so its pointers are
// good only while the buttons stay alive.
std::vector<FranChiseStoreOrderButton*> FranChiseStoreLayer::getOrderButtons() const {
    std::vector<FranChiseStoreOrderButton*> out;
    for (engine::Node* child : panel->getChildren())
        if (auto* button = dynamic_cast<FranChiseStoreOrderButton*>(child)) out.push_back(button);
    return out;
}

// Brings the board in line with a reply without rebuilding it. The quest, frnId, coolMax, the
// new-marks and the other two countdowns keep the values they had.
void FranChiseStoreLayer::refreshData(const Json::Value& reply) {
    pointLabel->setString(str(reply, "point"));
    setCompleteCount(number(reply, "count"));
    const int cool = number(reply, "cool_time");
    // A cool_time of 0 does not end a countdown that is still running; endCoolTime does that.
    if (cool > 0) startCoolTime(cool);
    for (const Json::Value& order : reply["sub_list"]) {
        const int state = number(order, "state");
        FranChiseStoreOrderButton* button = getOrderButton(number(order, "idx"), deviceTime(order, "time"));
        // A shown order that the server reports as done is completed once, an unknown open one is
        // placed, and an unknown finished one is ignored. Post-its that the reply does not mention
        // stay on the board.
        if (button) {
            if (state > 0 && !button->isComplete()) button->okOrderAnother();
        } else if (state <= 0) {
            placeOrder(order);
        }
    }
}

// Answers the request sent when the next-order countdown ran out. Starting that countdown again
// here keeps the cycle going for as long as replies name a time still to come.
void FranChiseStoreLayer::setOrderListJsonData(const Json::Value& reply) {
    pointLabel->setString(str(reply, "point"));
    setCompleteCount(number(reply, "count"));
    const long d = deviceTime(reply, "next_time") - now();
    if (d > 0) startNextOrderRemainTime(d + 1);
    for (const Json::Value& order : reply["sub_list"])
        if (number(order, "state") == 0) placeOrder(order);
}

// The reply's content is not read: the button comes from holdDelivering, and new points and counts
// come with the store data requested at the end. The button is finished before its reference is
// given up.
void FranChiseStoreLayer::setCompleteQuestJsonData(const Json::Value&) {
    if (deliveringButton) deliveringButton->okOrder();
    holdDelivering(nullptr);
    if (armature) armature->animationPlay("delivery", -1, 1);
    requestStoreInfo();
}

// Charges the amount named in the reply, not the boostCost on display, which goes on falling while
// the request is under way.
void FranChiseStoreLayer::setBoostJsonData(const Json::Value& reply) {
    GameAdaptor::MinusCost(4, 0, number(reply, "cost_cash"));
    boost();
}

void FranChiseStoreLayer::requestStoreInfo() {
    GCPacketUtil::getInstance()->requestFranChiseStoreInfo(this);
}

// Sends the frnId that setData took from the first reply, so it needs a filled store.
void FranChiseStoreLayer::requestOrderList() {
    GCPacketUtil::getInstance()->requestFranChiseOrderList(this, frnId);
}

void FranChiseStoreLayer::requestCompleteQuest(int subNo) {
    GCPacketUtil::getInstance()->requestFranChiseDelive(this, subNo);
}

void FranChiseStoreLayer::requestBoost() {
    GCPacketUtil::getInstance()->requestFranChiseBoost(this);
}

void FranChiseStoreLayer::startRemainTime(long seconds) {
    remainTime.start(
        this, static_cast<float>(seconds),
        [this](float left) { remainTimeLabel->setString(remainCaption(left)); },
        [this] {
            // The popup lives in the scene and may still be open after the store is gone. The weak
            // token tells its callback whether the captured this can still be used.
            const std::weak_ptr<int> alive = lifeToken;
            addToScene(GCPopUp::create(text(521), [this, alive] {
                if (!alive.expired()) close();
            }));
        });
}

void FranChiseStoreLayer::remainTimeStep(float dt) {
    remainTime.step(dt);
}

void FranChiseStoreLayer::startNextOrderRemainTime(long seconds) {
    nextOrderLabel->setVisible(true);
    nextOrderRemainTime.start(
        this, static_cast<float>(seconds),
        [this](float left) { nextOrderLabel->setString(fmtChecked(text(552), remainCaption(left).c_str())); },
        [this] {
            // Hidden until the reply to the request below brings a new time and shows it again.
            nextOrderLabel->setVisible(false);
            requestOrderList();
        });
}

void FranChiseStoreLayer::nextOrderRemainTimeStep(float dt) {
    nextOrderRemainTime.step(dt);
}

void FranChiseStoreLayer::startCoolTime(long seconds) {
    coolTable->setVisible(true);
    if (boostButton) boostButton->setVisible(true);
    coolTime.start(
        this, static_cast<float>(seconds), [this](float left) { showCoolTime(left); },
        [this] {
            coolTable->setVisible(false);
            if (boostButton) boostButton->setVisible(false);
        });
}

// Runs as the cool time counts down. With coolMax 600 and 120 seconds left, the gauge stands at
// 20; a coolMax of 0 gives an empty gauge and avoids the division. The price is kept in boostCost
// so that clickBoost asks for the same amount the label shows.
void FranChiseStoreLayer::showCoolTime(float left) {
    coolGauge->setPercentage(coolMax > 0 ? left * 100 / coolMax : 0);
    std::string caption;
    GCCommonUtil::splitRemainTimeDataShort(static_cast<int>(left), caption);
    coolTimeLabel->setString(caption);
    boostCost = getBoostCost(left);
    boostCostLabel->setString(fmtStr("%d", boostCost));
}

void FranChiseStoreLayer::coolTimeStep(float dt) {
    coolTime.step(dt);
}

// Ends the cool time early, without the countdown's own end callback, so it hides the table and
// button itself. The value must be set to 0 because clickOrder refuses deliveries while it is
// above zero.
void FranChiseStoreLayer::endCoolTime() {
    coolTime.stop();
    coolTime.set(0);
    coolGauge->setPercentage(0);
    coolTable->setVisible(false);
    if (boostButton) boostButton->setVisible(false);
}

void FranChiseStoreLayer::setCompleteCount(int count) {
    const int gold = quest.goldCount;
    // Whole-number division drops the fraction: 7 of 30 gives 700 / 30 = 23. A gold count of 0
    // leaves the gauge empty instead of dividing by zero.
    goalGauge->setPercentage(gold > 0 ? static_cast<float>(count * 100 / gold) : 0.0f);
    countLabel->setString(fmtChecked(text(507), count, gold));
    bronzeStar->setVisible(count >= quest.bronzeCount);
    silverStar->setVisible(count >= quest.silverCount);
    goldStar->setVisible(count >= gold);
}

// One ruby buys 12 seconds, so 120 seconds left cost 10.
int FranChiseStoreLayer::getBoostCost(float seconds) {
    return GCCommonUtil::roundUp(seconds / 12);
}

// An enabled order reacts to a completed tap only, and its other events end in the first branch.
// An order that is not enabled shows its name while pressed and cannot be delivered.
void FranChiseStoreLayer::clickOrder(engine::Ref* sender, EventType event) {
    auto* button = dynamic_cast<FranChiseStoreOrderButton*>(sender);
    if (!button) return;
    if (button->isOrderEnable()) {
        if (coolTime.get() > 0 || event != EventType::TOUCH_UP_INSIDE || button->isMarked()) return;
        GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_frn_postit_touch_delivery.ogg");
        // Held before the request goes out, so that the reply handler finds the button and it
        // stays alive even if it leaves the board meanwhile.
        holdDelivering(button);
        requestCompleteQuest(button->getNo());
        return;
    }
    if (event == EventType::TOUCH_DOWN) {
        GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_frn_postit_touch_foodname.ogg");
        // Raised above its neighbours, which stay at 0, so they do not cover the name; letting go
        // or dragging off puts it back.
        button->setLocalZOrder(1);
        button->showOrderName();
    } else if (event == EventType::DRAG_OUTSIDE || event == EventType::TOUCH_UP_INSIDE) {
        button->setLocalZOrder(0);
        button->hideOrderName();
    }
}

// The new button is retained before the old one is released, so passing the same button again
// cannot free it in between. Null just lets go of the current one.
void FranChiseStoreLayer::holdDelivering(FranChiseStoreOrderButton* button) {
    if (button) button->retain();
    if (deliveringButton) deliveringButton->release();
    deliveringButton = button;
}

// Only asks: with too few rubies the popup is a notice whose button does nothing, otherwise
// confirming it sends the request. Rubies are taken and the cool time ends when the reply arrives.
void FranChiseStoreLayer::clickBoost(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    GCPopUp* popup = nullptr;
    if (PlayerUser::getInstance()->getRuby() < boostCost)
        popup = GCPopUp::create(text(523), [] {});
    else
        popup = GCPopUp::create(
            fmtChecked(text(522), boostCost),
            [this, alive = std::weak_ptr<int>(lifeToken)] {
                if (!alive.expired()) boostRubyUseOk();
            },
            [] {});
    if (!popup) return;
    popup->setBackKeyCancel(true);
    addToScene(popup);
}

void FranChiseStoreLayer::boostRubyUseOk() {
    requestBoost();
}

// Reached from the boost reply, so the cool time is lifted only after the server has answered.
void FranChiseStoreLayer::boost() {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_frn_boost.ogg");
    if (armature) armature->animationPlay("boost", -1, 1);
    endCoolTime();
}

void FranChiseStoreLayer::clickStoreInfo(engine::Ref*, EventType) {
    addToScene(FranChiseStorInfoLayer::create(mainNo));
}

// Hidden on this device only; the next setData decides afresh whether the mark shows, while
// refreshData leaves it alone.
void FranChiseStoreLayer::clickMessage(engine::Ref*, EventType) {
    if (messageNewMark) messageNewMark->setVisible(false);
    addToScene(FranChiseMessage::create());
}

void FranChiseStoreLayer::clickHistory(engine::Ref*, EventType) {
    if (historyNewMark) historyNewMark->setVisible(false);
    addToScene(FranChiseShopHistory::create());
}

void FranChiseStoreLayer::clickClose(engine::Ref*, EventType) {
    close();
}

// The layer may be destroyed by removeFromParent, so the music and the back-key entry are dealt
// with before it.
void FranChiseStoreLayer::close() {
    SoundManager::getInstance()->stopMusic();
    leaveKeyBackStack();
    removeFromParent();
}

void FranChiseStoreLayer::onPlayAnimationEvent(engine::Armature*, engine::MovementEventType type,
                                               const std::string&) {
    // Whichever movement ends, "ready" follows: a delivery or boost falls back to it, and "ready"
    // itself starts over.
    if (type == engine::MovementEventType::COMPLETE || type == engine::MovementEventType::LOOP_COMPLETE)
        armature->animationPlay("ready");
}

void FranChiseStoreLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close();
}

// Also reached when the store is removed without close; after close the flag is already false and
// the call does nothing.
void FranChiseStoreLayer::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

void FranChiseStoreLayer::leaveKeyBackStack() {
    if (!onKeyBackStack) return;
    // Cleared before the pop, so that close, onExit and the destructor together remove the entry
    // only once.
    onKeyBackStack = false;
    if (GCKeyBackManager::hasInstance()) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}
