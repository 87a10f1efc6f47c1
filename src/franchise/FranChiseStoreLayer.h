// The franchise's delivery store: up to nine order post-its on a board, the franchise's points, the
// quest's completion gauge with its stars, the quest, next-orders and cool-time countdowns and the
// ruby boost. Deliveries, refreshes, order lists and boosts go through the packet router, which hands
// their replies back here.
#pragma once

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "franchise/FranChiseCountdown.h"
#include "gamecenter/franchise/GCFranChiseRecords.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

class ArmatureEx;
class FranChiseStoreOrderButton;

class FranChiseStoreLayer : public GCModalLayer {
public:
    using EventType = engine::extension::Control::EventType;
    static constexpr int kSlots = 9;

    static FranChiseStoreLayer* create(const Json::Value& reply);
    // A store filled from an empty reply: no orders, no quest.
    static FranChiseStoreLayer* create();
    ~FranChiseStoreLayer() override;

    using GCModalLayer::init;
    bool init(const Json::Value& reply);
    void setImage();
    void setData(const Json::Value& reply);
    // Reply members of the packet router; the request members are virtual so that the router's
    // tests can record them.
    virtual void refreshData(const Json::Value& reply);
    virtual void setOrderListJsonData(const Json::Value& reply);
    virtual void setCompleteQuestJsonData(const Json::Value& reply);
    virtual void setBoostJsonData(const Json::Value& reply);
    virtual void requestStoreInfo();
    virtual void requestOrderList();
    virtual void requestCompleteQuest(int subNo);
    virtual void requestBoost();

    void startRemainTime(long seconds);
    void remainTimeStep(float dt);
    void startNextOrderRemainTime(long seconds);
    void nextOrderRemainTimeStep(float dt);
    void startCoolTime(long seconds);
    void coolTimeStep(float dt);
    void endCoolTime();
    void setCompleteCount(int count);
    static int getBoostCost(float seconds);
    FranChiseStoreOrderButton* getOrderButton(int index, long endTime) const;

    void clickOrder(engine::Ref* sender, EventType event);
    void clickBoost(engine::Ref* sender, EventType event);
    void boostRubyUseOk();
    void boost();
    void clickStoreInfo(engine::Ref* sender, EventType event);
    void clickMessage(engine::Ref* sender, EventType event);
    void clickHistory(engine::Ref* sender, EventType event);
    void clickClose(engine::Ref* sender, EventType event);
    void close();
    void onPlayAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movement);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    static std::string armatureFile();

    engine::Node* getPanel() const { return panel; }
    const std::vector<engine::Vec2>& getSlotPositions() const { return slotPositions; }
    // The post-its on the board, marked ones included until they leave.
    std::vector<FranChiseStoreOrderButton*> getOrderButtons() const;
    FranChiseStoreOrderButton* getDeliveringButton() const { return deliveringButton; }
    engine::Sprite* getHistoryNewMark() const { return historyNewMark; }
    engine::Sprite* getMessageNewMark() const { return messageNewMark; }
    engine::Label* getPointLabel() const { return pointLabel; }
    int getFrnId() const { return frnId; }
    int getMainNo() const { return mainNo; }
    const FranChiseQuest& getQuest() const { return quest; }
    float getRemainTime() const { return remainTime.get(); }
    engine::Label* getRemainTimeLabel() const { return remainTimeLabel; }
    float getNextOrderRemainTime() const { return nextOrderRemainTime.get(); }
    bool isNextOrderRunning() const { return nextOrderRemainTime.isRunning(); }
    engine::Label* getNextOrderLabel() const { return nextOrderLabel; }
    engine::ProgressTimer* getGoalGauge() const { return goalGauge; }
    engine::Sprite* getBronzeStar() const { return bronzeStar; }
    engine::Sprite* getSilverStar() const { return silverStar; }
    engine::Sprite* getGoldStar() const { return goldStar; }
    engine::Label* getCountLabel() const { return countLabel; }
    ArmatureEx* getArmature() const { return armature; }
    float getCoolTime() const { return coolTime.get(); }
    float getCoolMax() const { return coolMax; }
    engine::Sprite* getCoolTable() const { return coolTable; }
    engine::ProgressTimer* getCoolGauge() const { return coolGauge; }
    engine::Label* getCoolTimeLabel() const { return coolTimeLabel; }
    engine::extension::ControlButton* getBoostButton() const { return boostButton; }
    int getBoostCost() const { return boostCost; }
    engine::Label* getBoostCostLabel() const { return boostCostLabel; }

protected:
    FranChiseStoreLayer();

private:
    // Puts an open order on its board slot, ("idx" − 1) mod 9; an order shown already or without a
    // slot is left out.
    void placeOrder(const Json::Value& order);
    void showCoolTime(float left);
    void leaveKeyBackStack();
    void holdDelivering(FranChiseStoreOrderButton* button);

    engine::Node* panel = nullptr;
    engine::Sprite* historyNewMark = nullptr;
    engine::Sprite* messageNewMark = nullptr;
    engine::Label* pointLabel = nullptr;
    int frnId = 0;
    int mainNo = 0;
    FranChiseQuest quest;
    std::vector<engine::Vec2> slotPositions;
    // Held (retained) from the tap to its reply.
    FranChiseStoreOrderButton* deliveringButton = nullptr;
    FranChiseCountdown remainTime;
    engine::Label* remainTimeLabel = nullptr;
    FranChiseCountdown nextOrderRemainTime;
    engine::Label* nextOrderLabel = nullptr;
    engine::ProgressTimer* goalGauge = nullptr;
    engine::Sprite* bronzeStar = nullptr;
    engine::Sprite* silverStar = nullptr;
    engine::Sprite* goldStar = nullptr;
    engine::Label* countLabel = nullptr;
    ArmatureEx* armature = nullptr;
    FranChiseCountdown coolTime;
    float coolMax = 0;
    engine::Sprite* coolTable = nullptr;
    engine::ProgressTimer* coolGauge = nullptr;
    engine::Label* coolTimeLabel = nullptr;
    engine::extension::ControlButton* boostButton = nullptr;
    int boostCost = 0;
    engine::Label* boostCostLabel = nullptr;
    // The quest reward popups of the first reply, added once the store is in the scene.
    std::vector<Json::Value> pendingRewards;
    bool onKeyBackStack = false;
    // Expires with the store, for the popups whose buttons call back into it.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
};
