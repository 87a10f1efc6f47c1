// One step of an invite reward ladder: the step's caption, reward icon and reward words, a claim
// button shown once the invite count reaches the step, and a complete mark once its reward is taken.
// The Ridiv and the social ladders differ only in their picture folder, claim caption and row type.
#pragma once

#include <functional>

#include "engine/2d/Sprite.h"
#include "engine/ui/Control.h"
#include "gamecenter/util/GCTextRecords.h"

class GCInviteRewardStep : public engine::Sprite {
public:
    using Callback = std::function<void(engine::Ref*)>;

    void setImage(InviteStepData* data);
    void clickButton(engine::Ref* sender, engine::extension::Control::EventType event);
    // The count reached the step: the claim button shows unless the reward was taken.
    void setInviteComplete(bool reached);
    // The reward was taken: the mark shows and the button hides; false brings the button back.
    void setRewardComplete(bool done);

    bool isInviteComplete() const { return _inviteComplete; }
    bool isRewardComplete() const { return _rewardComplete; }
    engine::Node* getButton() const { return _button; }
    engine::Node* getCompleteMark() const { return _completeMark; }

protected:
    GCInviteRewardStep(int category, int claimText) : _category(category), _claimText(claimText) {}
    bool build(InviteStepData* data, const Callback& callback);
    InviteStepData* stepData() const { return _data; }

    template <class Step, class Row>
    static Step* make(Row* data, const Callback& callback) {
        auto* step = new Step();
        if (!step->build(data, callback)) {
            delete step;
            return nullptr;
        }
        step->autorelease();
        return step;
    }

private:
    void refresh();

    const int _category;
    const int _claimText;
    InviteStepData* _data = nullptr;
    Callback _callback;
    engine::Node* _button = nullptr;
    engine::Node* _completeMark = nullptr;
    bool _inviteComplete = false;
    bool _rewardComplete = false;
};

// A step of the Ridiv friends window's invite page.
class RidivFriendsInviteRewardNode : public GCInviteRewardStep {
public:
    static RidivFriendsInviteRewardNode* create(RidivInviteData* data, const Callback& callback) {
        return make<RidivFriendsInviteRewardNode>(data, callback);
    }
    RidivInviteData* getData() const { return static_cast<RidivInviteData*>(stepData()); }

private:
    friend class GCInviteRewardStep;
    RidivFriendsInviteRewardNode() : GCInviteRewardStep(15, 530) {}
};

// A step of the social invite screen.
class SocialFriendsInviteRewardNode : public GCInviteRewardStep {
public:
    static SocialFriendsInviteRewardNode* create(SocialInviteData* data, const Callback& callback) {
        return make<SocialFriendsInviteRewardNode>(data, callback);
    }
    SocialInviteData* getData() const { return static_cast<SocialInviteData*>(stepData()); }

private:
    friend class GCInviteRewardStep;
    SocialFriendsInviteRewardNode() : GCInviteRewardStep(14, 708) {}
};
