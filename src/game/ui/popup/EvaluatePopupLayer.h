// The evaluate popups: an invitation to evaluate the game on its store page, with a later button on the
// left and a homepage button on the right. The rewarded one (row 5003, the ruby amount in its message)
// hands the acceptance to its opener; the one without reward (row 5004) opens the evaluation address
// itself. The back key closes either like later, without sound.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class EvaluatePopupLayer : public PopupLayer {
public:
    static constexpr int kRow = 5003;

    // Null when the row is missing or the frame fails.
    static EvaluatePopupLayer* create(int rewardRuby, const engine::ccMenuCallback& callback);

    using PopupLayer::init;
    virtual bool init(int rewardRuby, const engine::ccMenuCallback& callback);
    // Sound 28, the callback with the popup (when set), then the close.
    virtual void okCallback(engine::Ref* sender);
    // Sound 28, then the close.
    virtual void cancelCallback(engine::Ref* sender);

private:
    engine::ccMenuCallback _callback;
};

class EvaluatePopupLayerNoReward : public PopupLayer {
public:
    static constexpr int kRow = 5004;
    static const char* const kScript;

    static EvaluatePopupLayerNoReward* create();

    using PopupLayer::init;
    bool init() override;
    // Sound 28, the evaluation address in the browser, then the close.
    virtual void okCallback(engine::Ref* sender);
    virtual void cancelCallback(engine::Ref* sender);

    // The game-server base, the script, the player's id (as a query value) and the store number.
    static std::string evaluationAddress();
};
