// The global edition's invite screen: the player's comment that heads the shared invitation, the
// share button, the count of players who signed up through it, three reward steps and the list of
// those players.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "gamecenter/layer/GCInviteRewardStep.h"
#include "gamecenter/layer/GCKeyBackModal.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class TextBalloon;
namespace engine {
class Label;
}

class SocialFriendsInviteLayer : public GCKeyBackModal, public GCEditBoxLayerDelegate {
public:
    static constexpr const char* kCommentKey = "gc_social_invite_comment";

    static SocialFriendsInviteLayer* create();
    bool init() override;
    void setImage();

    void requestInviteInfo();
    void requestInviteReward(int inviteCount);
    // Replies: the invite info (85) and a claimed reward (88).
    virtual void setJsonDataInviteInfo(const Json::Value& reply);
    virtual void setJsonDataInviteReward(const Json::Value& reply);
    SocialFriendsInviteRewardNode* getRewardNode(int inviteCount) const;
    // The edit mark on a node's lower right corner, insetX and insetY inside it.
    void createEditImage(engine::Node* node, float insetX, float insetY);

    void clickClose(engine::Ref* sender, engine::extension::Control::EventType event);
    void clickComment(engine::Ref* sender);
    void clickInvite(engine::Ref* sender);
    void clickInviteReward(engine::Ref* step);
    void clickJoinList(engine::Ref* sender);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    // The text handed to the share sheet: the comment, then the four fixed parts.
    std::string inviteText() const;

    TextBalloon* getBalloon() const { return _balloon; }
    engine::Label* getCountLabel() const { return _countLabel; }
    const std::vector<SocialFriendsInviteRewardNode*>& getRewardNodes() const { return _rewardNodes; }
    SocialFriendsInviteRewardNode* getClaimedStep() const { return _claimedStep; }
    engine::Node* getFrame() const { return _frame; }

private:
    friend class GCKeyBackModal;
    SocialFriendsInviteLayer() = default;

    TextBalloon* _balloon = nullptr;
    engine::Label* _countLabel = nullptr;
    std::vector<SocialFriendsInviteRewardNode*> _rewardNodes;
    SocialFriendsInviteRewardNode* _claimedStep = nullptr;
    engine::Node* _frame = nullptr;
};
