// The profile tab of the player-info window, one body for both editions: the player's card, the
// counter plates and the row of action buttons the relation allows. What the Japanese tab does
// differently is one row of Edition.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "gamecenter/layer/GCProfileCard.h"

class ProfileData;

class GCProfileTabLayer : public engine::LayerColor {
public:
    using EventType = engine::extension::Control::EventType;
    using Button = engine::extension::ControlButton;

    // What sets the two editions' tabs apart.
    struct Edition {
        bool widens;     // right-hand widgets and stretchable panels follow the additional width
        bool infoPanel;  // gender, age and location strip
        bool franchise;  // the franchise buttons
        bool japanese;   // the Japanese profile request and editor
    };

    bool init() override;
    void setImage();
    void setButtonImage();
    void createPicture();
    void createInfoPan();
    void createCommentPan();
    void createVisitPan();
    void createFriendPan();

    // The reply router's members.
    virtual void requestProfileInfo();
    virtual void refreshData(ProfileData& data);
    virtual void refreshButtonImage(int relation, int userType);

    void clickAddFriend(engine::Ref* sender, EventType event);
    void clickSendMessage(engine::Ref* sender, EventType event);
    void clickRemoveFriend(engine::Ref* sender, EventType event);
    void clickRemoveFollower(engine::Ref* sender, EventType event);
    void clickProfileEdit(engine::Ref* sender, EventType event);
    void clickFranchiseInfo(engine::Ref* sender, EventType event);
    void removeFriend();
    void removeCancelFriend() {}
    void removeFollower();
    void removeCancelFollower() {}

    const std::string& getUserId() const { return userId; }
    const std::string& getFranchiseId() const { return franchiseId; }

protected:
    friend struct GCProfileTabProbe;  // the tests read the nodes
    explicit GCProfileTabLayer(const Edition& edition) : edition(edition) {}
    // Stores the id and asks for the profile; the owner places the tab by its anchor point.
    void start(const std::string& id);
    float extraWidth() const;

    const Edition& edition;
    Button* addFriendButton = nullptr;
    Button* removeFriendButton = nullptr;
    Button* removeFollowerButton = nullptr;
    Button* sendMessageButton = nullptr;
    Button* profileEditButton = nullptr;
    Button* franchiseButtonOwn = nullptr;
    Button* franchiseButtonOther = nullptr;
    std::string userId;
    std::string franchiseId;
    // The card: awning, photo, gender icon, nickname, login text, level, age, location, greeting and
    // the visit and friend counters.
    gcprofilecard::Widgets card;
};

// Makes one edition's tab: null when the layer cannot be made.
template <class Tab>
Tab* makeProfileTab(const std::string& userId) {
    Tab* tab = new Tab();
    if (!tab->init()) {
        delete tab;
        return nullptr;
    }
    tab->start(userId);
    tab->autorelease();
    return tab;
}
