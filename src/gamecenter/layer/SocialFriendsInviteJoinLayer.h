// The global edition's one-time sign-up screen that asks for the nickname of the player who sent
// the invitation; done, skipped or closed, it is not shown again on this device.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Control.h"
#include "gamecenter/layer/GCKeyBackModal.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class LabelSprite;
namespace engine {
class Label;
}

class SocialFriendsInviteJoinLayer : public GCKeyBackModal, public GCEditBoxLayerDelegate {
public:
    static constexpr const char* kPlayedKey = "invitejoin_played";

    // Whether the screen was already done with on this device.
    static bool IsPlayed();
    static SocialFriendsInviteJoinLayer* create(const std::function<void()>& next);
    bool init() override;
    void setImage();

    void clickViisibleNickName(engine::Ref* sender);
    void clickSubMit(engine::Ref* sender, engine::extension::Control::EventType event);
    void clickSkip(engine::Ref* sender, engine::extension::Control::EventType event);
    void clickClose(engine::Ref* sender, engine::extension::Control::EventType event);
    // Reply of the join request (87).
    virtual void successNetwork();
    // Marks the screen as shown, runs the next step once and closes.
    void next();
    void cancel();

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    LabelSprite* getNameField() const { return _nameField; }
    engine::Label* getSpeechLabel() const { return _speechLabel; }

protected:
    void backKey() override { cancel(); }

private:
    friend class GCKeyBackModal;
    SocialFriendsInviteJoinLayer() = default;

    std::function<void()> _next;
    LabelSprite* _nameField = nullptr;
    engine::Label* _speechLabel = nullptr;
    bool _done = false;
};
