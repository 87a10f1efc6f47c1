// The gift lottery's window, a crane game: the crane armature, three gift-box buttons, the coin,
// ruby and ribbon counters, four pick buttons, the free pick's cool time, the gift-count panel and a
// ticker of server messages. The start and pick replies reach it through the packet router; the
// display poll answers it directly.
#pragma once

#include <json/json.h>

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Control.h"
#include "game/ui/shop/PopupShopLayerRibbon.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "miniGame/LotteryData.h"
#include "miniGame/MiniGameDelegate.h"
#include "platform/AdManagerRewardVideoAdDelegate.h"

class ArmatureEx;
namespace engine {
class HttpClient;
class HttpResponse;
class Label;
namespace extension {
class ControlButton;
}
}  // namespace engine

class LotteryGame : public GCModalLayer, public LibonShopDelegate, public AdManagerRewardVideoAdDelegate {
public:
    using EventType = engine::extension::Control::EventType;
    static constexpr const char* kArmatureName = "minigame_2";
    static constexpr int kTickerLabels = 3;

    static LotteryGame* create(MiniGameDelegate* delegate);
    LotteryGame();
    ~LotteryGame() override;
    bool init() override;
    // Taken out of the scene, the window leaves the back-key stack (also without clickClose).
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void libonShopMinusCost(int kind, int no, int qty) override;
    void adManagerRewardVideoAdRewarded(int type, FixedObject* object) override;

    // The armature file, in the mini-game image folder.
    static std::string armatureFile();

    void setImage();
    float getPositionY(float y) const;
    void createLotteryCount();
    void createRibbonButton();
    engine::extension::ControlButton* createLotteryBtn(int kind, const std::string& image,
                                                       const std::string& caption, const std::string& suffix,
                                                       const engine::Vec2& position);

    // The ticker.
    void createDisplay(int count);
    void moveReady();
    void moveStart(engine::Node* label);
    void moveEnd(engine::Node* label);

    // The crane.
    virtual void changeWaitAnimation();
    virtual void startPickAnimation();
    void changeCreanAnimation();
    void changeGiftAnimation();
    void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                        const std::string& movement);
    void completePickAnimation();

    // The free pick's cool time.
    void startCoolTime(float seconds);
    void coolTimeStep(float dt);

    virtual void removeBlind();
    void clickHelp(engine::Ref* sender, EventType event);
    void clickRibbon(engine::Ref* sender, EventType event);
    void clickRewardInfo(engine::Ref* sender, EventType event);
    void clickClose(engine::Ref* sender, EventType event);
    void clickCoin(engine::Ref* sender);

    // Server traffic.
    virtual void refreshData(const LotteryData& data);
    virtual void setRewardJsonData(const Json::Value& list);
    void clickPick(engine::Ref* sender, EventType event);
    void requestPick();
    void startPolling();
    void responseDisplayData(engine::HttpClient* client, engine::HttpResponse* response);
    void startPollingTime(float seconds);
    void stopPollingTime();
    void pollingTimeStep(float dt);

    // While the progress wheel that this window's start or pick raised is up, it cannot close.
    bool isRequestOut() const;

    engine::Node* getContentLayer() const { return _contentLayer; }
    ArmatureEx* getArmature() const { return _armature; }
    engine::extension::ControlButton* getFreeButton() const { return _freeButton; }
    engine::extension::ControlButton* getFreeWaitButton() const { return _freeWaitButton; }
    engine::Label* getCoinLabel() const { return _coinLabel; }
    engine::Label* getCashLabel() const { return _cashLabel; }
    engine::Label* getGiftCountLabel() const { return _giftCountLabel; }
    engine::Label* getGiftMaxLabel() const { return _giftMaxLabel; }
    engine::Label* getRibbonLabel() const { return _ribbonLabel; }
    engine::Label* getCoolTimeLabel() const { return _coolTimeLabel; }
    engine::Label* getBlindLabel() const { return _blindLabel; }
    const LotteryData& getData() const { return _data; }
    const std::vector<LotteryRewardData>& getRewards() const { return _rewards; }
    const engine::Vector<engine::Label*>& getDisplayLabels() const { return _displayLabels; }
    float getCoolTimeRemain() const { return _coolTimeRemain; }
    float getPollingTime() const { return _pollingTime; }
    int getRibbonCount() const { return _ribbonCount; }
    int getTimesNo() const { return _timesNo; }
    bool isBlind() const { return _isBlind; }
    int getPickKind() const { return _pickKind; }

private:
    bool hasMovement(const std::string& name) const;
    void sendStart();
    void retention(const std::string& name) const;

    engine::Node* _contentLayer = nullptr;
    ArmatureEx* _armature = nullptr;
    engine::extension::ControlButton* _freeButton = nullptr;
    engine::extension::ControlButton* _freeWaitButton = nullptr;
    engine::Label* _coinLabel = nullptr;
    engine::Label* _cashLabel = nullptr;
    engine::Label* _giftCountLabel = nullptr;
    engine::Label* _giftMaxLabel = nullptr;
    engine::Label* _ribbonLabel = nullptr;
    engine::Label* _coolTimeLabel = nullptr;
    engine::Label* _blindLabel = nullptr;
    LotteryData _data;
    float _pollingRemain = 0;
    float _pollingTime = 0;
    float _coolTimeRemain = 0;
    std::vector<LotteryRewardData> _rewards;
    engine::Vector<engine::Label*> _displayLabels;
    std::queue<std::string> _displayQueue;
    std::vector<std::string> _displayMessages;
    bool _isFirstDisplay = true;
    std::string _displayText;
    MiniGameDelegate* _delegate = nullptr;  // not owned
    int _ribbonCount = 0;
    int _timesNo = 0;
    bool _isBlind = true;
    int _pickKind = 0;
    bool _requestSent = false;  // a start or pick is out (until the wheel goes)
    bool _onKeyBackStack = false;
    void leaveKeyBackStack();
    std::shared_ptr<LotteryGame*> _alive = std::make_shared<LotteryGame*>(this);
};
