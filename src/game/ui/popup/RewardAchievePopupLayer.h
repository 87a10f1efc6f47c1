// A reward just obtained: its icon and count over an OK button; sound 37 when it opens.
#pragma once

#include "common/RewardInfo.h"
#include "game/ui/popup/PopupLayer.h"

class RewardAchievePopupLayer : public PopupLayer {
public:
    // The time is accepted and not used.
    static RewardAchievePopupLayer* create(const RewardInfo& reward, long time);

    void onEnter() override;
    // Sound 32, then the closing animation.
    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(const RewardInfo& reward, long time);

    engine::MenuItem* getOkItem() const { return _okItem; }
    engine::Label* getCountLabel() const { return _countLabel; }

private:
    engine::MenuItem* _okItem = nullptr;
    engine::Label* _countLabel = nullptr;
};
