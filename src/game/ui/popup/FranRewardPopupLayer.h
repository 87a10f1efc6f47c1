// The pick of a franchise quest's reward: gold or ruby, two cards with check marks. OK, enabled once a
// card is chosen, sends the choice ("31_quest_reward.php"); the reply's amounts are paid and the popup
// closes, a refusal shows its row and keeps the popup with its choice.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class FranQuestRewardHandler;

class FranRewardPopupLayer : public PopupLayer {
public:
    static constexpr int kChoiceGold = 0;
    static constexpr int kChoiceRuby = 1;
    static constexpr int kChoices = 2;

    static FranRewardPopupLayer* create(const std::string& franchiseId, const std::string& questTime,
                                        int gold, int ruby);

    using PopupLayer::init;
    virtual bool init(const std::string& franchiseId, const std::string& questTime, int gold, int ruby);
    // Sound 37 after the frame's entry.
    void onEnter() override;

    // A card was tapped: it becomes the chosen one and OK is enabled.
    void menuListItemCallback(engine::Ref* card);
    void menuOkCallback(engine::Ref* sender);
    void sendDataFranQuestReward(int type);
    void onRecvDataFranQuestReward(FranQuestRewardHandler* request);

    const std::string& getFranchiseId() const { return _franchiseId; }
    const std::string& getQuestTime() const { return _questTime; }
    const RewardInfo& getReward(int choice) const { return _rewards[choice]; }
    engine::MenuItem* getCard(int choice) const { return _cards[choice]; }
    engine::MenuItem* getOkItem() const { return _okItem; }
    // The choice of the chosen card; -1 before any.
    int getChoice() const;
    bool isChecked(int choice) const;

private:
    std::string _franchiseId;
    std::string _questTime;
    RewardInfo _rewards[kChoices];
    engine::Node* _unchecked[kChoices] = {};
    engine::Node* _checked[kChoices] = {};
    engine::MenuItem* _cards[kChoices] = {};
    engine::MenuItem* _chosen = nullptr;
    engine::MenuItem* _okItem = nullptr;
};
