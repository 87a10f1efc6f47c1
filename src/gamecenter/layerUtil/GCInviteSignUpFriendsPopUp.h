// The friends who joined through the player's invitations, as cards two to a row, paged by a "more"
// item; a picture tap opens that friend's mini-profile. One template serves the Ridiv pair (first
// page given by the invite screen) and the social pair (every page asked here); the traits hold
// their differences.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Layer.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"

class GCPictureLayer;
class GCScrollMenu;
class GCScrollView;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The Ridiv pair's differences.
struct RidivSignUpTraits {
    using Record = RidivInviteSignUpListData;
    static constexpr const char* kEntries = "signup";
    static constexpr int kTitle = 559;
    static constexpr int kEmptyText = 560;
    static constexpr int kCardCategory = 15;
    // The invite screen hands over the first page.
    static constexpr bool kAsksFirstPage = false;
    static void request(engine::Node* popup, int index);
    static bool moreRemain(const Json::Value& page, int shown);
    static GCPictureLayer* picture(const Record& record);
};

// The social pair's differences.
struct SocialSignUpTraits {
    using Record = SocialInviteSignUpListData;
    static constexpr const char* kEntries = "buddy";
    static constexpr int kTitle = 716;
    static constexpr int kEmptyText = 717;
    static constexpr int kCardCategory = 14;
    static constexpr bool kAsksFirstPage = true;
    static void request(engine::Node* popup, int index);
    static bool moreRemain(const Json::Value& page, int shown);
    static GCPictureLayer* picture(const Record& record);
};

template <class Traits>
class GCSignUpFriendsNode : public engine::LayerColor {
public:
    using Record = typename Traits::Record;
    static constexpr float kWidth = 583;
    static constexpr float kHeight = 148;

    bool initWithRecord(const Record& record);
    void clickPicture(engine::Ref* sender);
    const std::string& getUserId() const { return userId; }

private:
    std::string userId;
};

template <class Traits>
class GCSignUpFriendsPopUp : public GCBigPopUp {
public:
    using Record = typename Traits::Record;
    ~GCSignUpFriendsPopUp() override;

    // A page (request type 78 or 86); the first page shows the empty state or the list.
    void setJsonListData(const Json::Value& page);
    void clickAddList(engine::Ref* sender);
    // The next page's index: the friend cards shown so far.
    int nextIndex() const { return shownCount; }

    GCScrollView* getScrollView() const { return scrollView; }
    GCScrollMenu* getMoreItem() const { return moreItem; }
    engine::Sprite* getEmptyPicture() const { return emptyPicture; }
    engine::Label* getEmptyText() const { return emptyText; }

protected:
    GCSignUpFriendsPopUp() = default;
    void buildLayout();
    void fill(const Json::Value& page, bool first);
    void createAddListButton();
    virtual engine::Node* makeCard(const Record& record) = 0;

    engine::Sprite* emptyPicture = nullptr;
    engine::Label* emptyText = nullptr;
    engine::Node* listFrame = nullptr;
    GCScrollView* scrollView = nullptr;
    GCScrollMenu* moreItem = nullptr;
    int shownCount = 0;
    bool firstPage = true;
};

class GCInviteSignUpFriendsNode : public GCSignUpFriendsNode<RidivSignUpTraits> {
public:
    static GCInviteSignUpFriendsNode* create(const std::string& uuid, const std::string& nickname,
                                             const std::string& thumbnail, const std::string& userId);
};

class GCSocialInviteSignUpFriendsNode : public GCSignUpFriendsNode<SocialSignUpTraits> {
public:
    static GCSocialInviteSignUpFriendsNode* create(const std::string& userId, const std::string& nickname);
};

class GCInviteSignUpFriendsPopUp : public GCSignUpFriendsPopUp<RidivSignUpTraits> {
public:
    // The first page is the reply the invite screen was filled with.
    static GCInviteSignUpFriendsPopUp* create(const Json::Value& firstPage);
    void setImage(const Json::Value& firstPage);
    void setJsonData(const Json::Value& firstPage);

private:
    GCInviteSignUpFriendsPopUp() = default;
    using GCPopUp::setImage;
    engine::Node* makeCard(const Record& record) override;
};

class GCSocialInviteSignUpFriendsPopUp : public GCSignUpFriendsPopUp<SocialSignUpTraits> {
public:
    // Asks the first page itself.
    static GCSocialInviteSignUpFriendsPopUp* create();
    void setImage();
    void requestList(int index);

private:
    GCSocialInviteSignUpFriendsPopUp() = default;
    using GCPopUp::setImage;
    engine::Node* makeCard(const Record& record) override;
};
