// The Japanese edition's popup card of another player: photo, nickname, level, closeness, greeting,
// counters and last login, with every social action on that player (friend, message, visit, block,
// favourites). Each action's reply asks for the profile again; the close button tells the opener
// "<id>/<relation>".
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

class GCMiniProfilePopUpJp : public GCPopUp {
public:
    using CloseCallback = std::function<void(engine::Ref*)>;

    // Null when the frame cannot be made.
    static GCMiniProfilePopUpJp* create(const std::string& userId, const CloseCallback& onClose);

    void setTitle(const std::string& text);
    void setBackImage();
    virtual void setButtonImage();
    void createPicture();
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
    void clickAddFavotieFriend(engine::Ref* sender, EventType event);
    void clickRemoveFavotieFriend(engine::Ref* sender, EventType event);

    void removeFriend();
    void removeCancelFriend() {}
    void removeFollower();
    void removeCancelFollower() {}
    void blockFriend();
    void unblockFriend();

    const std::string& getUserId() const { return userId; }
    int getRelation() const { return relation; }
    int getUserType() const { return userType; }

protected:
    friend struct GCMiniProfilePopUpJpProbe;  // the tests read the nodes
    GCMiniProfilePopUpJp() = default;
    // Runs init on `popup`, then the frame and the buttons; null (the popup deleted) when init fails.
    template <class P>
    static P* make(P* popup, const std::string& id, const CloseCallback& onClose) {
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->profileCloseCallback = onClose;
        popup->userId = id;
        popup->setBackImage();
        popup->setButtonImage();
        popup->autorelease();
        return popup;
    }
    // A basic captioned button of the bottom row at `at`, shown; null where it cannot be made.
    engine::extension::ControlButton* addActionButton(int caption, engine::extension::Control::Handler action,
                                                      const engine::Vec2& at);
    // The dashed line 20 above the bottom row of buttons.
    void addButtonSeparator(engine::Node* button);

    engine::extension::ControlButton* addFriendButton = nullptr;
    engine::extension::ControlButton* removeFriendButton = nullptr;
    engine::extension::ControlButton* removeFollowerButton = nullptr;
    engine::extension::ControlButton* sendMessageButton = nullptr;
    engine::extension::ControlButton* visitButton = nullptr;
    engine::extension::ControlButton* blockButton = nullptr;
    engine::extension::ControlButton* unblockButton = nullptr;
    engine::extension::ControlButton* addFavoriteButton = nullptr;
    engine::extension::ControlButton* removeFavoriteButton = nullptr;
    std::string userId;
    GCPictureLayer* pictureLayer = nullptr;
    engine::Sprite* awningSprite = nullptr;
    engine::Label* nickNameLabel = nullptr;
    engine::Label* loginLabel = nullptr;
    GCLevelLayer* levelLayer = nullptr;
    engine::Label* closenessLabel = nullptr;
    engine::Label* mentionLabel = nullptr;
    engine::Label* todayLabel = nullptr;
    engine::Label* totalLabel = nullptr;
    engine::Label* buddyLabel = nullptr;
    engine::Label* followingLabel = nullptr;
    engine::Label* followerLabel = nullptr;
    // The opener's callback (the frame's own close callback stays empty, so the back key skips it).
    CloseCallback profileCloseCallback;
    int userType = 0;
    int relation = 0;
};
