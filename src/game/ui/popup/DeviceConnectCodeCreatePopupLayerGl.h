// The transfer code of this account: on entering, the game server is asked for a short-lived code,
// which shows in the code box with its remaining validity counting down each second; at 0 the expiry
// box (row 7008) replaces the window. A refusal shows its row and removes the window.
#pragma once

#include <string>

#include "game/ui/popup/PopupLayer.h"

class GlOptionLinkCodeHandler;

class DeviceConnectCodeCreatePopupLayerGl : public PopupLayer {
public:
    static constexpr int kRow = 7007;
    static constexpr int kRowExpired = 7008;

    static DeviceConnectCodeCreatePopupLayerGl* create();

    using PopupLayer::init;
    bool init() override;
    // The frame's entry, then the code request.
    void onEnter() override;

    void sendDataCodeCreate();
    void onRecvDataCodeCreate(GlOptionLinkCodeHandler* request);
    // Shows the code and counts down to the expiry (device time, seconds).
    void reset(const std::string& code, long expiry);
    void setRemainTimeLabel(float seconds);
    void remainTimeStep(float dt);
    void timeOver();

    engine::Node* getCodeBox() const { return _codeBox; }
    engine::Label* getCodeLabel() const { return _codeLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    float getRemainTime() const { return _remainTime; }

private:
    engine::Node* _codeBox = nullptr;
    engine::Label* _codeLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    float _remainTime = 0;
};
