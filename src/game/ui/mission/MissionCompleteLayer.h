// The popup a claimed mission ends with: a flowered title, the kind's content node, up to five
// reward cells and OK, with fireworks bursting around it until it goes.
#pragma once

#include <functional>

#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/mission/MissionSheets.h"
#include "game/ui/popup/PopupLayer.h"

class MissionCompleteLayer : public PopupLayer {
public:
    using Callback = std::function<void(MissionCompleteLayer*)>;
    static constexpr float kWidth = 1002;
    static constexpr float kRewardTableWidth = 952, kRewardTableHeight = 269;

    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(engine::Node* content, const RewardInfo& reward1, const RewardInfo& reward2,
                      const RewardInfo& reward3, const RewardInfo& reward4, const RewardInfo& reward5,
                      const Callback& callback);
    void onEnter() override;
    // One firework, then the next one 0.2 to 0.5 s later.
    void effectStep(float dt);

    engine::MenuItem* getOkButton() const { return _okButton; }
    engine::Node* getRewardRow() const { return _rewardRow; }
    const engine::Rect& getRewardTableRect() const { return _rewardTableRect; }

protected:
    MissionCompleteLayer() = default;
    void scheduleNextEffect();
    bool hasCallback() const { return static_cast<bool>(_okCallback); }
    void runCallback();

private:
    MissionSheets _sheets;
    Callback _okCallback;
    engine::MenuItem* _okButton = nullptr;
    engine::Node* _rewardRow = nullptr;
    engine::Rect _rewardTableRect;
};
