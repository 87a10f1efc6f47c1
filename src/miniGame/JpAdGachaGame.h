// The ad gacha's reveal: a black screen plays the box's movement once, then shows popup row 6002,
// whose OK (or the back key) takes the reveal away. The prize was granted by the server; the reveal
// neither grants nor shows it.
#pragma once

#include <memory>
#include <string>

#include "base/ui/TouchBlockLayer.h"
#include "common/RewardInfo.h"
#include "engine/armature/ArmatureAnimation.h"

class ArmatureEx;

class JpAdGachaGame : public TouchBlockLayer {
public:
    static constexpr int kPopupRow = 6002;

    static JpAdGachaGame* create(const RewardInfo& reward) {
        return engine::createWithInit<JpAdGachaGame>(reward);
    }
    JpAdGachaGame();
    ~JpAdGachaGame() override;
    using TouchBlockLayer::init;
    bool init(const RewardInfo& reward);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    int getState() const { return _state; }
    void setState(int state);
    void onOpenAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movementId);
    void rewardPopupOkCallback(engine::Ref* sender);
    ArmatureEx* getArmature() const { return _armature; }

    static std::string armatureFile();

private:
    int _state = 0;
    ArmatureEx* _armature = nullptr;
    // The box outlives a reveal taken away by the back key; its OK then finds nothing.
    std::shared_ptr<JpAdGachaGame*> _alive = std::make_shared<JpAdGachaGame*>(this);
};
