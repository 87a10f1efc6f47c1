// The card of another player: picture, nickname, level, gender, age, location, introduction,
// visit and friend counters, last login, and the actions the two players' relation allows. It
// loads the profile itself and loads it again after every action that changes the relation.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCLevelLayer;
class GCPictureLayer;
class ProfileData;
namespace engine {
class Sprite;
}

class GCMiniProfilePopUp : public GCPopUp {
public:
    using CloseCallback = std::function<void(engine::Ref*)>;

    // Null when the frame cannot be made.
    static GCMiniProfilePopUp* create(const std::string& userId, const CloseCallback& onClose);

    void setTitle(const std::string& text);
    void setBackImage();
    virtual void setButtonImage();
    void createPicture();
    void createInfoPan();
    void createCommentPan();
    void createVisitPan();
    void createFriendPan();

    void refreshData(ProfileData& profile);
    void refreshButtonImage(int relation, int userType, int block);
    void requestProfileInfo();

    void clickClose(engine::Ref* sender, EventType event) override;
    void goVisit(engine::Ref* sender, EventType event);
    void clickAddFriend(engine::Ref* sender, EventType event);
    void clickSendMessage(engine::Ref* sender, EventType event);
    void clickRemoveFriend(engine::Ref* sender, EventType event);
    void clickRemoveFollower(engine::Ref* sender, EventType event);
    void clickBlockFriend(engine::Ref* sender, EventType event);
    void clickUnBlockFriend(engine::Ref* sender, EventType event);
    void clickFranchiseInfo(engine::Ref* sender, EventType event);

    void removeFriend();
    void removeFollower();
    void blockFriend();
    void unblockFriend();
    void removeCancelFriend() {}
    void removeCancelFollower() {}

    const std::string& getViewUserId() const { return viewUserId; }
    const std::string& getFranchiseId() const { return franchiseId; }
    int getViewRelation() const { return viewRelation; }
    int getViewUserType() const { return viewUserType; }

protected:
    friend struct GCMiniProfilePopUpProbe;  // the tests read the nodes
    GCMiniProfilePopUp() = default;
    // Plays the negative sound and shows text 550 when the player shown may not be approached.
    bool refused();
    // A basic captioned button on the frame at `at`, shown; null where it cannot be made.
    engine::extension::ControlButton* addActionButton(int caption, engine::extension::Control::Handler action,
                                                      const engine::Vec2& at);
    // The dashed line 20 above the bottom row of buttons (those of `button`'s height at y 96).
    void addButtonSeparator(engine::Node* button);

    engine::extension::ControlButton* addFriendButton = nullptr;
    engine::extension::ControlButton* removeFriendButton = nullptr;
    engine::extension::ControlButton* removeFollowerButton = nullptr;
    engine::extension::ControlButton* sendMessageButton = nullptr;
    engine::extension::ControlButton* visitButton = nullptr;
    engine::extension::ControlButton* blockButton = nullptr;
    engine::extension::ControlButton* unblockButton = nullptr;
    engine::extension::ControlButton* franchiseInfoButton = nullptr;
    std::string viewUserId;
    std::string franchiseId;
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
    CloseCallback profileCloseCallback;
    int viewUserType = 0;
    int viewRelation = 0;
};
