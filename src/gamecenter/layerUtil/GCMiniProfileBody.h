// The card of another player shared by both editions' mini-profiles: picture, nickname, level,
// closeness, introduction, visit and friend counters, last login, the bottom row of actions and
// block / unblock. It loads the profile itself and loads it again after every action that changes
// the relation; the close button tells the opener "<id>/<relation>". What an edition does
// differently is its row of GCMiniProfileEdition and its buttons in the top right corner.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCLevelLayer;
class GCPacketUtil;
class GCPictureLayer;
class ProfileData;
namespace engine {
class Sprite;
}

struct GCMiniProfileEdition {
    // The strip of gender, age and location under the picture (shrunk into their boxes).
    bool infoStrip;
    float countersY;
    const char* commentPicture;
    float commentY;
    void (GCPacketUtil::*requestProfile)(engine::Node* n, const std::string& buddyId);
};

class GCMiniProfileBody : public GCPopUp {
public:
    using CloseCallback = std::function<void(engine::Ref*)>;

    void setTitle(const std::string& text);
    void setBackImage();
    virtual void setButtonImage();
    void createPicture();
    void createInfoPan();
    void createVisitPan();
    void createFriendPan();
    void createCommentPan();

    // The reply router's members.
    virtual void requestProfileInfo();
    virtual void refreshData(ProfileData& profile);
    virtual void refreshButtonImage(int relation, int userType, int blocked, int favourite);

    void clickClose(engine::Ref* sender, EventType event) override;
    void clickAddFriend(engine::Ref* sender, EventType event);
    void clickRemoveFriend(engine::Ref* sender, EventType event);
    void clickRemoveFollower(engine::Ref* sender, EventType event);
    void clickSendMessage(engine::Ref* sender, EventType event);
    void goVisit(engine::Ref* sender, EventType event);
    void clickBlockFriend(engine::Ref* sender, EventType event);
    void clickUnBlockFriend(engine::Ref* sender, EventType event);

    void removeFriend();
    void removeCancelFriend() {}
    void removeFollower();
    void removeCancelFollower() {}
    void blockFriend();
    void unblockFriend();

protected:
    explicit GCMiniProfileBody(const GCMiniProfileEdition& edition) : edition(edition) {}
    // Runs init on `popup`, then the frame and the buttons; null (the popup deleted) when init fails.
    template <class P>
    static P* make(P* popup, const std::string& id, const CloseCallback& onClose) {
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->profileCloseCallback = onClose;
        popup->viewUserId = id;
        popup->setBackImage();
        popup->setButtonImage();
        popup->autorelease();
        return popup;
    }
    // The edition's buttons in the top right corner of the frame, made after block and unblock.
    virtual void addCornerButtons(const std::string& orange) = 0;
    // Shows the corner buttons by the favourite flag of a profile whose top row is offered.
    virtual void showCornerButtons(int) {}
    // Plays the negative sound and shows text 550 when the player shown may not be approached.
    bool refused();
    // A basic captioned button of the bottom row at `at`, shown; null where it cannot be made.
    engine::extension::ControlButton* addActionButton(int caption, engine::extension::Control::Handler action,
                                                      const engine::Vec2& at);
    // The dashed line 20 above the bottom row of buttons (those of `button`'s height at y 96).
    void addButtonSeparator(engine::Node* button);

    const GCMiniProfileEdition& edition;
    engine::extension::ControlButton* addFriendButton = nullptr;
    engine::extension::ControlButton* removeFriendButton = nullptr;
    engine::extension::ControlButton* removeFollowerButton = nullptr;
    engine::extension::ControlButton* sendMessageButton = nullptr;
    engine::extension::ControlButton* visitButton = nullptr;
    engine::extension::ControlButton* blockButton = nullptr;
    engine::extension::ControlButton* unblockButton = nullptr;
    std::string viewUserId;
    GCPictureLayer* pictureLayer = nullptr;
    engine::Sprite* awningSprite = nullptr;
    engine::Sprite* genderIcon = nullptr;
    engine::Label* nicknameLabel = nullptr;
    engine::Label* lastLoginLabel = nullptr;
    GCLevelLayer* levelLayer = nullptr;
    engine::Label* closenessLabel = nullptr;
    engine::Label* ageLabel = nullptr;
    engine::Label* locationLabel = nullptr;
    engine::Label* mentionLabel = nullptr;
    engine::Label* todayLabel = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Label* buddyLabel = nullptr;
    engine::Label* followingLabel = nullptr;
    engine::Label* followerLabel = nullptr;
    // The opener's callback (the frame's own close callback stays empty, so the back key skips it).
    CloseCallback profileCloseCallback;
    int viewUserType = 0;
    int viewRelation = 0;
};
