// One delivery order pinned on the store's board: its food, its countdown and whether the player can
// deliver it. Its touches go to the store, which decides what they mean; it stamps and removes itself
// when it is delivered, delivered by another member or runs out of time.
#pragma once

#include <string>

#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "franchise/FranChiseCountdown.h"

class FranChiseStoreOrderButton : public engine::extension::ControlButton {
public:
    using EventType = engine::extension::Control::EventType;
    using Handler = engine::extension::Control::Handler;

    static FranChiseStoreOrderButton* create(int index, int subNo, long endTime, engine::Ref* target,
                                             Handler handler);
    using engine::extension::ControlButton::init;
    bool init(int index, int subNo, long endTime, engine::Ref* target, Handler handler);

    void startRemainTime(float seconds);
    void remainTimeStep(float dt);

    // The three ends of an order; a post-it already marked stays as it is.
    void okOrder();
    void okOrderAnother();
    void cancelOrder();

    bool isOrderEnable() const { return orderEnable; }
    bool isComplete() const { return orderComplete; }
    // Marked by one of the three ends (and leaving the board).
    bool isMarked() const { return marked; }
    void showOrderName();
    void hideOrderName();

    int getIndex() const { return index; }
    int getNo() const { return no; }
    long getEndTime() const { return endTime; }
    float getRemainTime() const { return remainTime.get(); }
    engine::Label* getRemainTimeLabel() const { return remainTimeLabel; }
    engine::Sprite* getCheckMark() const { return checkMark; }
    engine::Sprite* getFoodNameBalloon() const { return foodNameBalloon; }
    engine::Sprite* getPin() const { return pin; }
    // The stamp of a marked post-it; null before.
    engine::Sprite* getStamp() const { return stamp; }

    FranChiseStoreOrderButton() : remainTime("orderRemainTime") {}

private:
    void mark(const char* stampFile, bool complete);
    void showTime(float left);

    int index = 0;
    int no = 0;
    long endTime = 0;
    bool orderEnable = false;
    bool orderComplete = false;
    engine::Sprite* pin = nullptr;
    FranChiseCountdown remainTime;
    engine::Label* remainTimeLabel = nullptr;
    engine::Sprite* checkMark = nullptr;
    engine::Sprite* foodNameBalloon = nullptr;
    engine::Sprite* stamp = nullptr;
    bool marked = false;
};
