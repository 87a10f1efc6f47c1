// The popup of a claimed award step: the step's name and the reward the claim gave, with an OK
// button; for a Ridiv player also the story post with its extra reward. The post reply arrives
// through the framework's router at setJsonPostData.
#pragma once

#include <json/json.h>

#include "base/ui/ModalLayer.h"
#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class AwardStepData;

class AwardRewardLayer : public ModalLayer {
public:
    static constexpr int kSoundButton = 32;
    static constexpr int kSoundReward = 37;
    static constexpr int kPlatformRidiv = 4;
    static constexpr int kPostTextNo = 540;
    static constexpr int kPostToastNo = 544;
    static constexpr int kPostImageCategory = 15;

    static engine::Size panelSize() { return engine::Size(1004, 769); }

    static AwardRewardLayer* create(int no, int rewardType, int rewardNo, int rewardCount, long rewardTime);
    virtual bool init(int no, int rewardType, int rewardNo, int rewardCount, long rewardTime);
    using ModalLayer::init;

    void clickOk(engine::Ref* sender);
    void clickPost(engine::Ref* sender);
    // The post reply with "result" 0: grants the post reward once, announces it and disables the button.
    void setJsonPostData(const Json::Value& reply);

    engine::Node* getPanel() const { return _panel; }
    engine::Label* getTitleLabel() const { return _title; }
    engine::Label* getCountLabel() const { return _count; }
    engine::MenuItem* getOkButton() const { return _ok; }
    engine::MenuItem* getPostButton() const { return _postButton; }
    engine::Label* getPostTextLabel() const { return _postText; }

private:
    AwardStepData* _stepData = nullptr;
    engine::MenuItem* _postButton = nullptr;
    engine::Node* _panel = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _count = nullptr;
    engine::MenuItem* _ok = nullptr;
    engine::Label* _postText = nullptr;
};
