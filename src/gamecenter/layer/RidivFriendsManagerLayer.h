// The Ridiv edition's friends window: a framed window over a dimmed screen with an invite page and
// a message and gift page switched by two tabs; one friend-list request fills both pages.
#pragma once

#include <json/json.h>

#include "engine/ui/Control.h"
#include "gamecenter/layer/GCKeyBackModal.h"

class GCTapLayer;
class RidivFriendsGiftLayer;
class RidivFriendsInviteLayer;

class RidivFriendsManagerLayer : public GCKeyBackModal {
public:
    static RidivFriendsManagerLayer* create();
    bool init() override;

    void setImage();
    // Reply of the friend list (76): both pages filled, the invite page shown.
    virtual void setJsonData(const Json::Value& reply);
    void clickTap(engine::Ref* sender);
    void clickClose(engine::Ref* sender, engine::extension::Control::EventType event);

    RidivFriendsInviteLayer* getInviteLayer() const { return _inviteLayer; }
    RidivFriendsGiftLayer* getGiftLayer() const { return _giftLayer; }
    GCTapLayer* getTapLayer() const { return _tapLayer; }
    engine::Node* getBackground() const { return _background; }

private:
    friend class GCKeyBackModal;
    RidivFriendsManagerLayer() = default;

    RidivFriendsInviteLayer* _inviteLayer = nullptr;
    RidivFriendsGiftLayer* _giftLayer = nullptr;
    GCTapLayer* _tapLayer = nullptr;
    engine::Node* _background = nullptr;
};
