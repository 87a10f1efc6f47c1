/*
 * Runs the lottery window: it builds the scene, sends the start and pick requests, plays the crane
 * and reveal movements and shows the prizes. refreshData applies a new state: it rewrites the
 * counters, books the local charge, restarts the free pick's countdown and polls for display news,
 * whose reply feeds the ticker and times the next poll. From the crane movement until the reward
 * popup reports back the content layer is hidden, and that visibility also tells the key handler
 * and the poll reply that a pick is playing.
 */
#include "miniGame/LotteryGame.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "adaptor/GameAdaptor.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/Countdown.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureData.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/Control.h"
#include "game/manager/SoundManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCBalloonLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCPopUpLabel.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/GiftRewardButton.h"
#include "miniGame/LotteryHelpWebViewLayer.h"
#include "miniGame/LotteryPictures.h"
#include "miniGame/LotteryRewardPopUp.h"
#include "network/HttpClientHelper.h"
#include "platform/AdManager.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/ProgressManager.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;

namespace {

const char kConfirmSound[] = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
const char kMusic[] = "gamecenter/sound/bgm_minigame_01.ogg";

std::string text(int number) {
    return GCTextDb::getInstance()->getGameCenterText(number);
}

// A label in a style numbered from 0.
engine::Label* label(const std::string& caption, int style) {
    // gcPresetLabel counts from 1, so style 58 here asks for preset 59.
    return gcPresetLabel(caption, style + 1);
}

engine::Label* addLabel(engine::Node* parent, const std::string& caption, int style, const Vec2& at,
                        const Vec2& anchor = Vec2(0.5f, 0.5f)) {
    engine::Label* l = label(caption, style);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

// A missing node counts as 0 x 0, so layout that builds on it can go on.
Size sizeOf(engine::Node* node) {
    return node ? node->getContentSize() : Size();
}

// A picture of the mini-game folder; a plain node when it is missing.
engine::Node* picture(const std::string& name) {
    if (engine::Sprite* sprite = engine::Sprite::create(lottery::picture(name))) return sprite;
    engine::Node* node = engine::Node::create();
    // A sprite is anchored at its centre by default; the plain node is given the same anchor so
    // that positions mean the same for both.
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    return node;
}

// One movement per value 1 to n of a reply field ("prefix1" ...); empty outside.
std::string movementOf(const char* prefix, int value, int n) {
    // With "event_" and 4, a value of 3 gives "event_3"; 0 and 5 give an empty name, which
    // hasMovement turns down.
    if (value < 1 || value > n) return std::string();
    return prefix + std::to_string(value);
}

// Indexed by pick kind, 1 to 4. The empty first entry fills index 0, and requestPick checks the
// range before reading here.
const char* const kRunEvents[] = {"", "mini_coin_run", "mini_ruby_run", "mini_ruby10_run", "mini_free_run"};

}  // namespace

std::string LotteryGame::armatureFile() {
    return lottery::picture("minigame_2.ExportJson");
}

LotteryGame* LotteryGame::create(MiniGameDelegate* delegate) {
    auto* game = new (std::nothrow) LotteryGame();
    // init builds the whole scene and sends the start request while _delegate is not yet set, so
    // nothing on that path may rely on it. A window that fails here is not yet autoreleased and
    // has to be deleted by hand.
    if (!game || !game->init()) {
        delete game;
        return nullptr;
    }
    game->_delegate = delegate;
    game->autorelease();
    return game;
}

LotteryGame::LotteryGame() {
    // Loaded before init runs, because setImage creates the crane from this data; the destructor
    // takes the same file out again.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armatureFile());
}

LotteryGame::~LotteryGame() {
    // The window hands itself to the ad manager as reward delegate in clickPick; a reward arriving
    // after this point must not reach a destroyed object.
    AdManager::forgetRewardDelegate(this);
    // Never leave a destroyed window on the back-key stack.
    leaveKeyBackStack();
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(armatureFile());
}

void LotteryGame::leaveKeyBackStack() {
    // clickClose, onExit and the destructor all come here. The flag lets the first of them pop the
    // window and turns the later calls into no-ops.
    if (_onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    _onKeyBackStack = false;
}

void LotteryGame::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

bool LotteryGame::init() {
    if (!engine::LayerColor::init()) return false;
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    _onKeyBackStack = true;
    setImage();
    for (const char* name : {"mini_visit", "mini_ribon_visit"}) AdjustManager::getInstance()->retention(name);
    for (const char* name : {"mini_visit", "mini_ribon_visit"}) IgawManager::getInstance()->retention(name);
    return true;
}

float LotteryGame::getPositionY(float y) const {
    // Design heights refer to a screen 1080 high: y = 540 on a visible height of 720 gives 360.
    return y / 1080.0f * 100.0f * engine::Director::getInstance()->getVisibleSize().height / 100.0f;
}

void LotteryGame::setImage() {
    ProgressManager::getInstance()->showProgressWheel();
    SoundManager::getInstance()->stopMusic();
    GameAdaptor::playBackgroundMusic(kMusic);

    const Size size = getContentSize();
    const float w = GCInfo::getInstance()->getAdditionalWidth();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height));

    // Added after the black background and before the content layer, so the crane is drawn between
    // them. The pointer may stay null: hasMovement then returns false and a pick goes straight to
    // the reward popup.
    _armature = ArmatureEx::create(kArmatureName);
    if (_armature) {
        _armature->animationPlay("ready_1");
        _armature->setPosition(size.width / 2, size.height / 2);
        // The scale follows the width alone: a visible width of 960 gives 0.5, whatever the
        // height.
        _armature->setScale(engine::Director::getInstance()->getVisibleSize().width / 1920.0f);
        _armature->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* a, engine::MovementEventType t, const std::string& m) {
                animationEvent(a, t, m);
            });
        addChild(_armature);
    }

    // Buttons, counters and ticker hang below this one layer, so a pick can hide them in a single
    // call while the crane stays in view.
    _contentLayer = engine::Layer::create();
    addChild(_contentLayer);

    // Indexed by box - 1, so box 1 sits at 240 and box 3 at 820.
    const float boxY[] = {240, 530, 820};
    for (int box = 3; box >= 1; --box) {
        if (GiftRewardButton* b =
                GiftRewardButton::create(box, this, cccontrol_selector(LotteryGame::clickRewardInfo))) {
            b->setPosition(202, getPositionY(boxY[box - 1]));
            _contentLayer->addChild(b);
        }
    }
    if (ControlButton* help =
            GCCommonUtil::makeControlButtonLabelSprite(lottery::picture("help.png"), "", lottery::preset(0),
                                                       this, cccontrol_selector(LotteryGame::clickHelp))) {
        help->setPosition(400, getPositionY(885));
        _contentLayer->addChild(help);
    }
    createLotteryCount();

    // The coin and ruby counters; only the coin has a help balloon.
    engine::Label** counters[] = {&_coinLabel, &_cashLabel};
    const char* pictures[] = {"gold.png", "ruby.png"};
    const float counterY[] = {885, 805};
    for (int i = 0; i < 2; ++i) {
        engine::Node* pic = picture(pictures[i]);
        pic->setPosition(w + 1741, getPositionY(counterY[i]));
        _contentLayer->addChild(pic);
        const Size p = sizeOf(pic);
        if (i == 0) {
            engine::MenuItemSprite* touch =
                NamedButton(GCCommonUtil::makeEmptyButton(
                                p, [this](engine::Ref* s) { clickCoin(s); }, false),
                            pictures[i]);
            touch->setPosition(p.width / 2, p.height / 2);
            engine::Menu* menu = engine::Menu::createWithItem(touch);
            menu->setPosition(0, 0);
            pic->addChild(menu);
        }
        *counters[i] = addLabel(pic, "", 58, Vec2(246, p.height / 2 + 10), Vec2(1, 0.5f));
        (*counters[i])->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    }

    createRibbonButton();

    const bool jp = edition::is(edition::Japan);
    struct PickRow {
        int kind;
        const char* image;
        int caption;
        const char* suffix;
        float y;
    };
    // The two rows of kind 4 share one place and take turns: the one with a caption is the free
    // pick itself, the other shows the time left until it is ready. Their number 288 or 0 in the
    // caption column is what tells them apart below.
    const PickRow rows[] = {{1, "gold_button.png", 173, "x1", 316},
                            {2, "ruby_button.png", 174, "x20", 194},
                            {3, "ruby_button.png", 175, "x200", 72},
                            {4, jp ? "free_ad_button.png" : "free_button.png", 288, "", 438},
                            {4, jp ? "free_ad_button_d.png" : "free_button_d.png", 0, "", 438}};
    for (const PickRow& r : rows) {
        ControlButton* b = createLotteryBtn(r.kind, r.image, r.caption > 0 ? text(r.caption) : "", r.suffix,
                                            Vec2(w + 1708, getPositionY(r.y)));
        if (r.kind == 4) (r.caption > 0 ? _freeButton : _freeWaitButton) = b;
    }
    if (_freeButton) _freeButton->setVisible(false);
    if (_freeWaitButton) {
        // This button carries kind 4 as well, so while enabled a press on it would start a free
        // pick before the cool time is over.
        _freeWaitButton->setEnabled(false);
        // createLotteryBtn puts tag 1 on the caption label; here that label is empty and receives
        // the countdown text.
        _coolTimeLabel = dynamic_cast<engine::Label*>(_freeWaitButton->getChildByTag(1));
        if (_coolTimeLabel) GCCommonUtil::setLabelFontDefinition(_coolTimeLabel, lottery::preset(102));
    }

    const std::string tickerPath = lottery::picture("notice_reward.png");
    // Loaded as an ordinary sprite just to learn the picture's size; the stretchable sprite is
    // then widened by the extra screen width and keeps its height.
    const Size tickerPicture = sizeOf(engine::Sprite::create(tickerPath));
    if (engine::Scale9Sprite* ticker = engine::Scale9Sprite::create(tickerPath)) {
        ticker->setContentSize(Size(tickerPicture.width + w, tickerPicture.height));
        ticker->setPosition(size.width / 2, getPositionY(1037));
        _contentLayer->addChild(ticker);
    }
    if (ControlButton* close = GCCommonUtil::makeControlButtonLabelSprite(
            lottery::picture("btn_exit_normal.png"), "", lottery::preset(0), this,
            cccontrol_selector(LotteryGame::clickClose))) {
        close->setPosition(w + 1848, getPositionY(1008));
        // The higher order keeps the close button above the rest of the content layer, the ticker
        // included.
        _contentLayer->addChild(close, 10);
    }

    ProgressManager::getInstance()->hideProgressWheel();
    // Sent last, when the labels and buttons that refreshData writes to have been built.
    sendStart();
}

void LotteryGame::sendStart() {
    _requestSent = true;
    GCPacketUtil::getInstance()->requestLotteryStart(this);
}

void LotteryGame::createLotteryCount() {
    engine::Node* panel = picture("gift_count_bg.png");
    panel->setAnchorPoint(Vec2(0.5f, 0));
    panel->setPosition(getContentSize().width / 2, 0);
    _contentLayer->addChild(panel);
    const Size p = sizeOf(panel);
    addLabel(panel, text(176), 59, Vec2(p.width / 2, p.height - 5));
    // Count and maximum grow away from the slash at 238: the count is anchored by its right edge
    // at 225, the maximum by its left edge at 248.
    _giftCountLabel = addLabel(panel, "", 60, Vec2(225, 71), Vec2(1, 0.5f));
    _giftCountLabel->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    addLabel(panel, "/", 59, Vec2(238, 71));
    _giftMaxLabel = addLabel(panel, "", 59, Vec2(248, 71), Vec2(0, 0.5f));
    _blindLabel = addLabel(panel, text(286), 101, Vec2(p.width / 2, 5), Vec2(0.5f, 0));
}

void LotteryGame::createRibbonButton() {
    ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
        lottery::picture("ribbon_shop_button.png"), "", lottery::preset(0), this,
        cccontrol_selector(LotteryGame::clickRibbon));
    // Without the button there is no ribbon label either, which is why the code that updates the
    // count checks _ribbonLabel first.
    if (!button) return;
    button->setPosition(GCInfo::getInstance()->getAdditionalWidth() + 1708, getPositionY(612));
    _contentLayer->addChild(button);
    const Size b = button->getContentSize();
    engine::Node* ribbon = picture("ribbon.png");
    ribbon->setPosition(b.width / 2 + 25, b.height);
    button->addChild(ribbon);
    _ribbonLabel = addLabel(button, "", 58, Vec2(b.width / 2, 133));
    addLabel(button, text(177), 61, Vec2(b.width / 2, 75));
    if (!edition::is(edition::Japan)) addLabel(button, text(178), 62, Vec2(b.width / 2, 40));
}

ControlButton* LotteryGame::createLotteryBtn(int kind, const std::string& image, const std::string& caption,
                                             const std::string& suffix, const Vec2& position) {
    ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
        lottery::picture(image), "", lottery::preset(0), this, cccontrol_selector(LotteryGame::clickPick));
    if (!button) return nullptr;
    button->setPosition(position);
    // The tag is the pick kind; clickPick reads it back from the sender.
    button->setTag(kind);
    _contentLayer->addChild(button);
    engine::Label* c = addLabel(button, caption, 56, Vec2(313, 70), Vec2(1, 0.5f));
    c->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    c->setTag(1);
    addLabel(button, suffix, 57, Vec2(100, 53), Vec2(0, 0.5f));
    return button;
}

// ----- The ticker -----

void LotteryGame::createDisplay(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Label* l = label("", 58);
        // Tags follow the order in the list, and moveEnd relies on that to recognise the last
        // label.
        l->setTag(i);
        _contentLayer->addChild(l);
        _displayLabels.pushBack(l);
    }
    moveReady();
}

void LotteryGame::moveReady() {
    for (size_t i = 0; i < _displayLabels.size(); ++i) {
        engine::Label* l = _displayLabels.at(i);
        l->stopAllActions();
        // The start times are staggered by position: with a gap_time of 5 the labels set off after
        // 0, 5, 10 seconds and so on. Any movement still running was stopped above, so a label has
        // one sequence at a time.
        l->runAction(
            engine::Sequence::create(engine::DelayTime::create(static_cast<float>(i) * _data.gap_time),
                                     engine::CallFuncN::create([this](engine::Node* n) { moveStart(n); })));
    }
}

void LotteryGame::moveStart(engine::Node* node) {
    auto* l = dynamic_cast<engine::Label*>(node);
    if (!l) return;
    // Refilled when it has run dry, not when a poll brings new messages: those already queued are
    // shown first and the new list follows.
    if (_displayQueue.empty())
        for (const std::string& m : _displayMessages) _displayQueue.push(m);
    // With no message to take, the label is given _displayText again, the text used last.
    if (!_displayQueue.empty()) {
        _displayText = _displayQueue.front();
        _displayQueue.pop();
    }
    l->setString(_displayText);
    // Measured after the new text is set, since the width decides the path. A text 400 wide on a
    // visible width of 1920 travels from x = 2120 to x = -200, so it starts and ends just out of
    // sight. The duration is the same for each text, so longer ones move faster.
    const float half = l->getContentSize().width / 2;
    const float visible = engine::Director::getInstance()->getVisibleSize().width;
    l->setPosition(visible + half, getPositionY(1037));
    l->runAction(
        engine::Sequence::create(engine::MoveTo::create(_data.move_time, Vec2(-half, getPositionY(1037))),
                                 engine::CallFuncN::create([this](engine::Node* n) { moveEnd(n); })));
}

void LotteryGame::moveEnd(engine::Node* node) {
    // The last label to set off closes the round: with three labels, that is tag 2. The ends of
    // the others are ignored, or each of them would restart the whole row.
    if (node && static_cast<size_t>(node->getTag()) + 1 == _displayLabels.size()) moveReady();
}

// ----- The crane -----

bool LotteryGame::hasMovement(const std::string& name) const {
    // A missing armature gives false too, so a caller that gets true may use _armature without a
    // check of its own.
    if (!_armature || name.empty()) return false;
    engine::AnimationData* data = _armature->getAnimation()->getAnimationData();
    return data && data->getMovement(name);
}

void LotteryGame::changeWaitAnimation() {
    const std::string m = movementOf("ready_", _data.wating_ani, 4);
    // A number outside 1 to 4, or a movement the file lacks, leaves the present animation as it
    // is.
    if (hasMovement(m)) _armature->animationPlay(m);
}

void LotteryGame::startPickAnimation() {
    // Besides clearing the view this marks the pick as playing, until completePickAnimation shows
    // the layer again.
    _contentLayer->setVisible(false);
    changeCreanAnimation();
}

// First stage of a pick: a crane_ani of 2 plays "event_2", and the end of its first pass brings
// animationEvent to changeGiftAnimation.
void LotteryGame::changeCreanAnimation() {
    const std::string m = movementOf("event_", _data.crane_ani, 4);
    // A stage that cannot play raises no loop event: go straight on.
    if (!hasMovement(m)) {
        engine::log("LotteryGame: no crane movement for crane_ani %d", _data.crane_ani);
        changeGiftAnimation();
        return;
    }
    _armature->animationPlay(m);
}

void LotteryGame::changeGiftAnimation() {
    // The reveal movements are named by the bare number, so a high_grade of 3 plays "3".
    const std::string m = movementOf("", _data.high_grade, 3);
    if (!hasMovement(m)) {
        engine::log("LotteryGame: no reveal movement for high_grade %d", _data.high_grade);
        // A crane movement may still be looping; each further pass would lead back here and open
        // another popup.
        if (_armature) _armature->getAnimation()->stop();
        // The popup is needed even without a reveal, because its callback is what brings the
        // content layer back.
        addChild(LotteryRewardPopUp::create(_rewards, [this] { completePickAnimation(); }));
        return;
    }
    _armature->animationPlay(m);
}

void LotteryGame::animationEvent(engine::Armature*, engine::MovementEventType type,
                                 const std::string& movement) {
    if (type != engine::MovementEventType::LOOP_COMPLETE) return;
    // The length check makes this match "event_1" to "event_4" exactly; "event_12" has eight
    // characters and fails. Waiting movements such as "ready_1" fit neither branch and simply loop
    // on.
    if (movement.size() == 7 && movement.compare(0, 6, "event_") == 0 && movement[6] >= '1' &&
        movement[6] <= '4') {
        changeGiftAnimation();
    } else if (movement == "1" || movement == "2" || movement == "3") {
        // Stopped before the popup opens, since the next pass of the reveal would otherwise add a
        // second one.
        _armature->getAnimation()->stop();
        addChild(LotteryRewardPopUp::create(_rewards, [this] { completePickAnimation(); }));
    }
}

void LotteryGame::completePickAnimation() {
    // setRewardJsonData appends, so the list is emptied here to keep these prizes out of the next
    // pick's popup.
    _rewards.clear();
    _contentLayer->setVisible(true);
    changeWaitAnimation();
}

// ----- The free pick's cool time -----

void LotteryGame::startCoolTime(float seconds) {
    // A refresh can arrive while an earlier countdown is running; both use the same key, and the
    // old one has to go first.
    unschedule("coolTime");
    _coolTimeRemain = seconds;
    if (_freeButton) _freeButton->setVisible(false);
    if (_freeWaitButton) _freeWaitButton->setVisible(true);
    // The first tick comes a second later, so even a cool time of 0 shows the waiting button for
    // that long before the free pick appears.
    schedule([this](float dt) { coolTimeStep(dt); }, 1.0f, "coolTime");
}

void LotteryGame::coolTimeStep(float dt) {
    _coolTimeRemain = countdownLeft(_coolTimeRemain, dt);
    std::string caption;
    // A cool time may be as large as FLT_MAX, far beyond an int. The limit is applied in double,
    // which holds INT_MAX exactly where a float does not, so the cast below stays in range.
    const double whole = std::min(static_cast<double>(_coolTimeRemain), static_cast<double>(INT_MAX));
    GCCommonUtil::splitRemainTimeData(static_cast<int>(whole), caption);
    if (_coolTimeLabel) _coolTimeLabel->setString(fmtChecked(text(289), caption));
    if (_coolTimeRemain <= 0) {
        unschedule("coolTime");
        if (_freeButton) _freeButton->setVisible(true);
        if (_freeWaitButton) _freeWaitButton->setVisible(false);
    }
}

// ----- Buttons and keys -----

void LotteryGame::removeBlind() {
    // The count label is not touched here: it keeps its "?" until the next refreshData or display
    // reply writes the number.
    _isBlind = false;
    if (_blindLabel) _blindLabel->setVisible(false);
}

void LotteryGame::clickHelp(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    if (auto* page = LotteryHelpWebViewLayer::create(this, _data.help_url)) addChild(page, 20);
}

void LotteryGame::clickRibbon(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    if (engine::Node* shop = GameAdaptor::LibonShop(this)) addChild(shop, 20);
}

void LotteryGame::clickRewardInfo(engine::Ref* sender, EventType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    if (auto* popup = LotteryRewardInfoPopUp::create(node->getTag())) addChild(popup, 20);
    AdjustManager::getInstance()->retention("mini_shop_visit");
    IgawManager::getInstance()->retention("mini_shop_visit");
}

void LotteryGame::clickCoin(engine::Ref*) {
    if (GCBalloonLayer* balloon =
            GCBalloonLayer::create(text(265), text(266), 3, 560, Vec2(320, getPositionY(410)), 60))
        addChild(balloon, 20);
}

// Adjusts the count shown in this window between two refreshes; the next refreshData replaces it
// with the server's figure.
void LotteryGame::libonShopMinusCost(int, int, int qty) {
    // Worked out in 64 bits so that no qty can overflow the subtraction. The result is held
    // between 0 and INT_MAX: 50 ribbons less 80 leaves 0.
    const int64_t left = std::max<int64_t>(static_cast<int64_t>(_ribbonCount) - qty, 0);
    _ribbonCount = static_cast<int>(std::min<int64_t>(left, INT_MAX));
    if (_ribbonLabel) _ribbonLabel->setString(GCCommonUtil::commify(_ribbonCount));
}

bool LotteryGame::isRequestOut() const {
    // The progress wheel alone says too little, as setImage shows it as well before anything is
    // sent; the flag makes it count from this window's first request on.
    return _requestSent && ProgressManager::getInstance()->isProgressWheelShown();
}

void LotteryGame::clickClose(engine::Ref*, EventType) {
    // A start or pick under way would be dropped with its charge and prizes.
    if (isRequestOut()) return;
    HttpClientHelper::getInstance()->clear();
    GameAdaptor::playEffectSound(kConfirmSound);
    SoundManager::getInstance()->stopMusic();
    leaveKeyBackStack();
    if (_delegate) _delegate->miniGameClosed();
    // Kept as the last step, because removal can destroy the window and no member may be used
    // after it.
    removeFromParentAndCleanup(true);
}

void LotteryGame::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    // While the crane or the reveal plays, the content layer is hidden and both keys do nothing. A
    // request still under way is caught by the check in clickClose.
    if ((key == 6 || key == 47) && _contentLayer && _contentLayer->isVisible())
        clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
}

// ----- Server traffic -----

void LotteryGame::refreshData(const LotteryData& data) {
    // The whole record is replaced, animation numbers and ticker times included. A label already
    // moving keeps its speed; the new move_time applies to the next one that sets off, the new
    // gap_time to the next round.
    _data = data;
    // Held apart from _data because libonShopMinusCost lowers it on its own.
    _ribbonCount = data.ribbon;
    if (_ribbonLabel) _ribbonLabel->setString(GCCommonUtil::commify(data.ribbon));
    if (_coinLabel) _coinLabel->setString(GCCommonUtil::commify(data.coin));
    if (_cashLabel) _cashLabel->setString(GCCommonUtil::commify(data.cash));
    // A maximum of 0, the field's default, leaves the label with the text it has.
    if (data.giftbox_max > 0 && _giftMaxLabel)
        _giftMaxLabel->setString(GCCommonUtil::commify(data.giftbox_max));
    if (_giftCountLabel) _giftCountLabel->setString(_isBlind ? "?" : GCCommonUtil::commify(data.giftbox_qty));
    // An interval of 0 is passed over, so polling goes on at the interval known before.
    if (data.polling_time > 0) _pollingTime = data.polling_time;
    // The charge is booked on each call that carries a cost, so one reply must be applied just
    // once.
    if (data.cost_type > 0) GameAdaptor::MinusCost(data.cost_type, data.cost_no, data.cost_qty);
    startCoolTime(data.cool_time);
    // The waiting timer is stopped because a poll goes out right away; left running, it could send
    // another beside it.
    stopPollingTime();
    startPolling();
}

void LotteryGame::setRewardJsonData(const Json::Value& list) {
    if (!list.isArray()) return;
    // Prizes are booked with GameAdaptor as they are read, not when the popup shows them. Passing
    // the same list twice would book them twice.
    for (const Json::Value& entry : list) {
        LotteryRewardData reward;
        reward.setJsonData(entry);
        GameAdaptor::AddReward(reward.type, reward.object, reward.obj_time, reward.qty);
        _rewards.push_back(reward);
    }
}

void LotteryGame::clickPick(engine::Ref* sender, EventType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Stored in a member because the confirmation popup and the video ad answer later, when the
    // sender is no longer at hand; requestPick reads it then.
    _pickKind = node->getTag();
    switch (_pickKind) {
        case 1:
            requestPick();
            break;
        case 2:
        case 3: {
            // Kind 2 asks about 20 and kind 3 about 200, matching the "x20" and "x200" on the
            // buttons.
            const std::string message = fmtChecked(text(522), _pickKind == 2 ? 20 : 200);
            GCPopUp* confirm = GCPopUp::create(
                message, [this] { requestPick(); }, [] {});
            // Without its confirmation box the pick is dropped rather than sent unasked.
            if (!confirm) return;
            confirm->setBackKeyCancel(true);
            gcShowPopUp(confirm);
            break;
        }
        case 4:
            // In the Japan edition the request waits until the ad manager reports the reward; in
            // the others the free pick is sent at once.
            if (edition::is(edition::Japan))
                AdManager::getInstance()->showRewardVideoAd(this, AdManager::LOTTERY_FREE, nullptr);
            else
                requestPick();
            break;
        default:
            break;
    }
}

void LotteryGame::adManagerRewardVideoAdRewarded(int type, FixedObject*) {
    // Rewards of other ad types are ignored. The kind to send is the one clickPick stored.
    if (type == AdManager::LOTTERY_FREE) requestPick();
}

void LotteryGame::retention(const std::string& name) const {
    AdjustManager::getInstance()->retention(name);
    IgawManager::getInstance()->retention(name);
}

void LotteryGame::requestPick() {
    // Keeps any other kind from being sent and from indexing outside kRunEvents.
    if (_pickKind < 1 || _pickKind > 4) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    _requestSent = true;
    GCPacketUtil::getInstance()->requestLotteryPick(this, _pickKind);
    retention(kRunEvents[_pickKind]);
}

void LotteryGame::startPolling() {
    // The poll's callback must not outlive the window.
    std::weak_ptr<LotteryGame*> alive = _alive;
    // The lambda captures the weak pointer instead of this: once the window's _alive is gone,
    // lock() gives null and a late reply is dropped. _timesNo is the number from the last accepted
    // reply and goes back to the server with each poll.
    GCPacketUtil::getInstance()->requestLotteryDisplay(
        _timesNo, [alive](engine::HttpClient* client, engine::HttpResponse* response) {
            if (auto self = alive.lock()) (*self)->responseDisplayData(client, response);
        });
}

void LotteryGame::responseDisplayData(engine::HttpClient*, engine::HttpResponse* response) {
    int code = 0;
    Json::Value reply;
    if (!GCHttpClientHelper::parseData(response, code, reply) || !reply.isObject()) return;
    if (replyval::intOf(reply, "result") != 0) return;
    const int qty = replyval::intOf(reply, "giftbox_qty");
    const int wait = replyval::intOf(reply, "wating_ani");
    _timesNo = replyval::intOf(reply, "times_no");
    if (wait != _data.wating_ani) {
        _data.wating_ani = wait;
        // During a pick the crane plays on; its end returns to the new waiting movement.
        if (_contentLayer && _contentLayer->isVisible()) changeWaitAnimation();
    }
    const Json::Value& list = jsonval::member(reply, "display_list");
    // An empty or absent list keeps the messages already held, so the ticker goes on with those.
    if (list.isArray() && !list.empty()) {
        _displayMessages.clear();
        for (const Json::Value& entry : list) _displayMessages.push_back(replyval::textOf(entry, "message"));
    }
    // The labels are created once, and after the messages are stored, because createDisplay starts
    // the first round immediately.
    if (_isFirstDisplay) {
        createDisplay(kTickerLabels);
        _isFirstDisplay = false;
    }
    // The new quantity goes straight to the label; _data.giftbox_qty keeps the figure of the last
    // refresh.
    if (_giftCountLabel) _giftCountLabel->setString(_isBlind ? "?" : GCCommonUtil::commify(qty));
    // The interval counts from the reply, not from the request, so a slow answer delays the next
    // poll instead of overlapping with it.
    startPollingTime(_pollingTime);
}

void LotteryGame::startPollingTime(float seconds) {
    // One key serves the poll timer, so a restart replaces the timer before it instead of adding a
    // second.
    unschedule("polling");
    _pollingRemain = seconds;
    schedule([this](float dt) { pollingTimeStep(dt); }, 1.0f, "polling");
}

void LotteryGame::stopPollingTime() {
    unschedule("polling");
    _pollingRemain = _pollingTime;
}

void LotteryGame::pollingTimeStep(float dt) {
    _pollingRemain = countdownLeft(_pollingRemain, dt);
    if (_pollingRemain <= 0) {
        // The timer must stop before the request goes out. The remaining time is already used up,
        // so every further tick would send another poll while the first reply is awaited; that
        // reply starts the timer anew.
        unschedule("polling");
        startPolling();
    }
}
