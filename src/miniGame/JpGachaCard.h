// The face-down card dealt for one prize of a gacha play: a tap (or open()) runs its opening
// movements, turns it face up with the prize's name, icon and amount, and tells the owner at the
// start and at the end. The card and step gachas have twin cards over one body; each names its
// delegate and the delegate's two operations.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "engine/Node.h"
#include "engine/armature/ArmatureAnimation.h"

class ArmatureEx;
namespace engine {
class Sprite;
}

template <class Card, class Delegate>
class GachaCardBody : public engine::Node {
public:
    static constexpr float kWidth = 242;
    static constexpr float kHeight = 345;

    static Card* create(Delegate* delegate, int grade, const RewardInfo& reward) {
        return engine::createWithInit<Card>(delegate, grade, reward);
    }
    using engine::Node::init;
    bool init(Delegate* delegate, int grade, const RewardInfo& reward);

    void open() {
        if (_state == 1) setState(2);
    }
    void skipOpenAnimation() {
        if (_state == 2) setState(3);
    }
    bool isOpened() const { return _state == 3; }
    int getState() const { return _state; }
    void setState(int state);
    void openCallback(engine::Ref* sender);
    void onOpenAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);

    int getGrade() const { return _grade; }
    const RewardInfo& getReward() const { return _reward; }
    engine::Sprite* getBackSprite() const { return _backSprite; }
    engine::Sprite* getFrontSprite() const { return _frontSprite; }
    ArmatureEx* getArmature() const { return _armature; }

private:
    void play(const char* movement);

    Delegate* _delegate = nullptr;  // not owned
    int _grade = 0;
    int _state = 0;
    RewardInfo _reward;
    engine::Sprite* _backSprite = nullptr;
    engine::Sprite* _frontSprite = nullptr;
    ArmatureEx* _armature = nullptr;
};

class JpGachaCard;
class JpGachaCardDelegate {
public:
    virtual void jpGachaCardTouched(JpGachaCard* card) = 0;
    virtual void jpGachaCardOpened(JpGachaCard* card) = 0;

protected:
    ~JpGachaCardDelegate() = default;
};

class JpGachaCard final : public GachaCardBody<JpGachaCard, JpGachaCardDelegate> {
public:
    static void touched(JpGachaCardDelegate* d, JpGachaCard* c) { d->jpGachaCardTouched(c); }
    static void opened(JpGachaCardDelegate* d, JpGachaCard* c) { d->jpGachaCardOpened(c); }
};

class JpStepGachaCard;
class JpStepGachaCardDelegate {
public:
    virtual void jpStepGachaCardTouched(JpStepGachaCard* card) = 0;
    virtual void jpStepGachaCardOpened(JpStepGachaCard* card) = 0;

protected:
    ~JpStepGachaCardDelegate() = default;
};

class JpStepGachaCard final : public GachaCardBody<JpStepGachaCard, JpStepGachaCardDelegate> {
public:
    static void touched(JpStepGachaCardDelegate* d, JpStepGachaCard* c) { d->jpStepGachaCardTouched(c); }
    static void opened(JpStepGachaCardDelegate* d, JpStepGachaCard* c) { d->jpStepGachaCardOpened(c); }
};

extern template class GachaCardBody<JpGachaCard, JpGachaCardDelegate>;
extern template class GachaCardBody<JpStepGachaCard, JpStepGachaCardDelegate>;
