/*
 * Builds an order post-it layer by layer and carries it to one of three ends. init looks up the
 * order, draws its food or an error text and starts the countdown. remainTimeStep then feeds time
 * into that countdown, which redraws the caption and, on running out, cancels the order. The three
 * ends share mark, whose marked flag lets the first of them win. From then on the post-it plays a
 * short exit and takes itself off its parent.
 */
#include "franchise/FranChiseStoreOrderButton.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Actions.h"
#include "engine/Random.h"
#include "franchise/FranChiseStoreText.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Vec2;

FranChiseStoreOrderButton* FranChiseStoreOrderButton::create(int index, int subNo, long endTime,
                                                             engine::Ref* target, Handler handler) {
    return engine::createWithInit<FranChiseStoreOrderButton>(index, subNo, endTime, target, handler);
}

bool FranChiseStoreOrderButton::init(int index, int subNo, long endTime, engine::Ref* target,
                                     Handler handler) {
    const FranChiseSubQuest& order = GCFranChiseDb::getInstance()->getFranChiseSubQuest(subNo);
    // A row whose no is 0 counts as unknown. Such a post-it shows the error text with its number,
    // hides the time label, and init starts no countdown for it.
    const bool known = order.no != 0;
    const int foodNo = order.foodNo;
    // Read once, at creation. The paper colour and the check mark keep showing the stock of that
    // moment, even if the food count changes later.
    orderEnable = known && GameAdaptor::GetFoodNum(foodNo) > 0;

    engine::Scale9Sprite* background = engine::Scale9Sprite::create(
        storetext::questImage(orderEnable ? "postit_yellow.png" : "postit_blue.png"));
    if (!background || !initWithLabelAndBackgroundSprite(nullptr, background, false)) return false;
    setAdjustBackgroundImage(false);
    setName("order_" + std::to_string(subNo));
    setPreferredSize(background->getOriginalSize());
    setZoomOnTouchDown(false);
    // One handler receives three kinds of event, so it must look at the event type to tell a press
    // from a release or a drag out.
    addTargetWithActionForControlEvents(target, handler, EventType::TOUCH_UP_INSIDE);
    addTargetWithActionForControlEvents(target, handler, EventType::TOUCH_DOWN);
    addTargetWithActionForControlEvents(target, handler, EventType::DRAG_OUTSIDE);
    this->index = index;
    no = subNo;
    this->endTime = endTime;
    orderComplete = false;

    const engine::Size size = getContentSize();
    if (known) {
        if (engine::Sprite* icon = GameAdaptor::GetFoodIcon(foodNo, engine::Size(142, 142))) {
            icon->setPosition(Vec2(size.width / 2, size.height / 2));
            addChild(icon);
        }
    } else {
        engine::Label* error = storetext::label(fmtStr("Error\r\nSubQuest\r\n%d", subNo), 36, 14);
        error->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(error);
    }

    pin = engine::Sprite::create(storetext::questImage("pin.png"));
    // An empty sprite replaces a picture that does not load, because mark() and the balloon
    // methods use these pointers without a null check.
    if (!pin) pin = engine::Sprite::create();
    pin->setPosition(Vec2(size.width / 2, 246));
    addChild(pin, 2);
    remainTimeLabel = storetext::label("", 32, 14);
    remainTimeLabel->setPosition(Vec2(size.width / 2, 36));
    remainTimeLabel->setVisible(known);
    addChild(remainTimeLabel);
    checkMark = engine::Sprite::create(storetext::questImage("mark_check.png"));
    if (!checkMark) checkMark = engine::Sprite::create();
    checkMark->setPosition(Vec2(188, 215));
    checkMark->setVisible(orderEnable);
    addChild(checkMark, 1);
    foodNameBalloon = engine::Sprite::create(storetext::questImage("balloon_food_name.png"));
    if (!foodNameBalloon) foodNameBalloon = engine::Sprite::create();
    foodNameBalloon->setPosition(Vec2(size.width / 2, 217));
    foodNameBalloon->setVisible(false);
    addChild(foodNameBalloon, 3);
    if (known) {
        engine::Label* name = storetext::label(GameAdaptor::GetFoodName(foodNo), 32, 14);
        name->setPosition(Vec2(foodNameBalloon->getContentSize().width / 2, 80));
        foodNameBalloon->addChild(name);
        // Seconds left: endTime 5000 at clock 4940 gives 60. The countdown callback writes to
        // remainTimeLabel, so the label has to be built before this call.
        startRemainTime(static_cast<float>(endTime - static_cast<long>(engine::Clock::now())));
    }
    return true;
}

void FranChiseStoreOrderButton::startRemainTime(float seconds) {
    remainTime.start(
        this, seconds, [this](float left) { showTime(left); },
        [this] {
            GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_frn_postit_timeover.ogg");
            cancelOrder();
        });
}

void FranChiseStoreOrderButton::remainTimeStep(float dt) {
    remainTime.step(dt);
}

void FranChiseStoreOrderButton::showTime(float left) {
    std::string caption;
    // The cast drops the fraction, so 59.9 seconds left is shown as 59.
    GCCommonUtil::splitRemainTimeData(static_cast<int>(left), caption);
    remainTimeLabel->setString(caption);
}

void FranChiseStoreOrderButton::okOrder() {
    mark("mark_o.png", true);
}

void FranChiseStoreOrderButton::okOrderAnother() {
    mark("mark_o_other.png", true);
}

void FranChiseStoreOrderButton::cancelOrder() {
    mark("mark_x.png", false);
}

void FranChiseStoreOrderButton::mark(const char* stampFile, bool complete) {
    if (marked) return;
    marked = true;
    // Stopping the countdown here keeps a delivered order from timing out, with its sound, while
    // the exit still plays.
    remainTime.stop();
    orderComplete = complete;
    pin->setVisible(false);
    remainTimeLabel->setVisible(false);
    checkMark->setVisible(false);
    foodNameBalloon->setVisible(false);
    stamp = engine::Sprite::create(storetext::questImage(stampFile));
    if (!stamp) stamp = engine::Sprite::create();
    const engine::Size size = getContentSize();
    stamp->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(stamp, 4);
    // The stamp stays readable for 0.5 seconds, then the post-it drops 500 units and fades within
    // 0.2. It leaves its parent after about 0.7 seconds, so a pointer kept beyond that needs its
    // own reference.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                       engine::Spawn::create(engine::MoveBy::create(0.2f, Vec2(0, -500)),
                                                             engine::FadeOut::create(0.2f), nullptr),
                                       engine::RemoveSelf::create(true), nullptr));
}

void FranChiseStoreOrderButton::showOrderName() {
    foodNameBalloon->setVisible(true);
}

void FranChiseStoreOrderButton::hideOrderName() {
    foodNameBalloon->setVisible(false);
}
