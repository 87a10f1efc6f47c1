// The friends screen of the social hubs, said once: side tabs over one shared list (friend cards six
// or more to a row, user cards two to a row), sort, new marks, count, nickname search,
// recommendations, add, block list, group note, and the extras some editions have (the Facebook
// friends, the share page, favourites, help). Each edition's class is a thin leaf over this body
// with its own row of GCFriendsManagerEdition; no edition class derives from another.
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine
class GCScrollMenu;
class GCScrollView;
class GCTapLayer;

// What one edition's friends screen is made of.
struct GCFriendsManagerEdition {
    enum class Page { Friends, Search, Recommend, Facebook, Share };
    struct Tab {
        int caption;                 // downloaded text, 0 none
        const char* icon;            // social picture, or empty
        Page page;                   // content layer shown
        int relation;                // sent for a friends page
        const char* face = nullptr;  // own tab pictures: face + "_inactive.png" / "_active.png"
        bool favourites = false;     // an empty list shows the favourites banner instead of text 123
    };
    const char* name;  // the class, for log lines
    std::vector<Tab> tabs;
    int (*newMarkTab)(int buddyRelation);  // side tab of a "new_list" entry, -1 ignored
    bool anyNickLength;                    // any non-empty nickname is searched (else the edition's minimum)
    bool ridivButton;                      // on platform type 4
    bool ownScripts = false;               // the list and recommendations go to the edition's own scripts
    bool helpButton = false;               // the friends page's help button
};

class GCFriendsManagerBody : public engine::LayerColor, public GCEditBoxLayerDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    ~GCFriendsManagerBody() override;

    void setFriendsManagerVisible(bool visible);
    bool isReset() const { return reset; }
    virtual void clearReset() { reset = false; }

    void setTap(int tab);
    void clickTap(engine::Ref* toggle);
    void clickAddList(engine::Ref* sender);
    void clickAllNewRemove(engine::Ref* sender, EventType event);
    void clickFriendBlockList(engine::Ref* sender, EventType event);
    void clickSendMessageGroup(engine::Ref* sender, EventType event);
    void clickSort(engine::Ref* sender, EventType event);
    void clickInputNickName(engine::Ref* sender, EventType event);
    void clickSearch(engine::Ref* sender, EventType event);
    void clickRecommendList(engine::Ref* sender, EventType event);
    void clickTapRidiv(engine::Ref* sender, EventType event);
    void clickAddFriend(engine::Ref* sender);
    void clickShare(engine::Ref* sender, EventType event);
    void clickHelp(engine::Ref* sender);

    virtual void requestFriendsList();
    void requestResetList() { requestFriendsList(); }
    void requestRecommendList();
    void reqeustNickNameSearch();
    void requestSort(int code);
    void resetSort(int code);
    void resetRecommendButton(int type);
    void requestNewReset();
    void requestBlock(engine::Ref* target, engine::Ref* userId);
    void requestUnBlock(engine::Ref* target, engine::Ref* userId);
    void setCount(int count);

    // Replies, through the packet router.
    virtual void setJsonFriendsListData(const Json::Value& reply);
    virtual void setJsonNickNameListData(const Json::Value& reply);
    virtual void setJsonRecommendListData(const Json::Value& reply);
    virtual void createFriendsBlockList(const Json::Value& reply);
    virtual void resetNewList(const Json::Value& reply);
    virtual void completeAddFriend();
    // The share page's reply: the host shares the dictionary's text and the rewards action follows.
    virtual void setJsonShareData(const Json::Value& reply);
    // The relation of the current side tab.
    virtual int getNetWorkFriendsType() const;

    void addFriendsAddList(int index, const FriendsListNodeData& record, bool last);
    void createFriendsListNode(int position, float x, engine::Node* row, const FriendsListNodeData& record);
    void addList(const FriendAddListNodeData& record, bool last);
    void createListNode(float x, engine::Node* row, const FriendAddListNodeData& record);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    // For the hub and the tests.
    GCScrollView* getScrollView() const { return scrollView; }
    GCScrollMenu* getMoreItem() const { return moreItem; }
    GCTapLayer* getSideTabs() const { return sideTabs; }
    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::extension::ControlButton* getSortButton() const { return sortButton; }
    engine::extension::ControlButton* getNickNameButton() const { return nickNameButton; }
    engine::extension::ControlButton* getRecommendButton() const { return recommendButton; }
    engine::extension::ControlButton* getRidivButton() const { return ridivButton; }
    engine::Sprite* getFavouriteBanner() const { return favouriteBanner; }
    engine::Node* getHelpItem() const { return helpItem; }
    engine::LayerColor* getShareLayer() const { return shareLayer; }
    engine::LayerColor* getFacebookLayer() const { return facebookLayer; }
    int getCurrentTab() const;
    // Friend cards in the list rows (the more item not counted).
    int getListedFriends() const;

protected:
    explicit GCFriendsManagerBody(const GCFriendsManagerEdition& edition) : edition(edition) {}
    // Builds the screen and opens side tab `tab`.
    void setImage(int tab);
    // Friends list and recommendation requests of the edition.
    virtual void sendFriendsList(int relation, int sort, int offset);
    virtual void sendRecommend(int type);
    // Whether the tab's friends reply came back empty: text 123 by default.
    virtual void showEmptyFriends();
    // Called by setTap before the switch and by the search and recommendation replies.
    virtual void hideExtras();
    const GCFriendsManagerEdition& edition;
    engine::Label* messageLabel = nullptr;

    // The Facebook friends of the Facebook tab. Every host answer is bound through a guard: an answer
    // that comes after the screen went, or after the tab changed, does nothing.
    void createSocialFriendsLayer();
    void facebookCheckLogin();
    void facebookCheckLoginCompleted(const Json::Value& data);
    void facebookCheckLoginFailed();
    void facebookLogin();
    void facebookLoginCompleted(const Json::Value& data);
    void facebookLoginFailed();
    void facebookGetFriends();
    void facebookGetFriendsCompleted(const Json::Value& data);
    void facebookGetFriendsFailed();
    // Signs out of Facebook; once signed out, the setting goes off and text 703 shows.
    virtual void facebookLogout();
    void facebookLogoutCompleted(const Json::Value& data);
    void requestSocialFriendsListByClient(const std::vector<std::string>& ids);
    void requestSocialFriendsListByServer();
    virtual void setJsonSocialFriendsListDataByClient(const Json::Value& reply);
    virtual void setJsonSocialFriendsListDataByServer(const Json::Value& reply);
    void addSocialList(const FriendSocialListNodeData& row, bool last);
    void createSocialListNode(float x, engine::Node* row, const FriendSocialListNodeData& record);

private:
    const GCFriendsManagerEdition::Tab* tabAt(int index) const;
    void createAddListButton();
    void createFriendsLayer();
    void createNickNameLayer();
    void createRecommendFriends();
    void showPage(GCFriendsManagerEdition::Page page);
    void flushFriends();
    void flushUsers();
    void removeMoreItem();
    // Empties the list and the pending cards and raises the reset flag.
    void startFirstPage();
    // A first page's reply scrolls to the top and lowers the reset flag.
    void finishFirstPage();
    // Search or recommendation rows; a search page of 20 gets the more item.
    void fillUsers(const Json::Value& list, bool paged);
    void createShareLayer();
    void createHelpButton();
    void fillSocial(const Json::Value& reply, bool more);
    // A host callback that runs only while this screen lives in the running scene and the Facebook
    // tab it was asked from is still the one shown.
    std::function<void(const Json::Value&)> whileShown(
        void (GCFriendsManagerBody::*member)(const Json::Value&));
    std::function<void()> whileShown(void (GCFriendsManagerBody::*member)());
    bool facebookShown() const;

    GCScrollView* scrollView = nullptr;
    GCScrollMenu* moreItem = nullptr;
    GCTapLayer* sideTabs = nullptr;
    engine::LayerColor* friendsLayer = nullptr;
    engine::LayerColor* nickNameLayer = nullptr;
    engine::LayerColor* recommendLayer = nullptr;
    std::vector<FriendsListNodeData> pendingFriends;
    std::vector<FriendAddListNodeData> pendingUsers;
    engine::Label* countLabel = nullptr;
    engine::extension::ControlButton* sortButton = nullptr;
    engine::extension::ControlButton* recommendButton = nullptr;
    bool reset = false;
    engine::extension::ControlButton* nickNameButton = nullptr;
    engine::Node* pressedAddButton = nullptr;
    engine::extension::ControlButton* ridivButton = nullptr;
    int recommendType = 1;
    bool firstPage = false;  // the reply being filled answers page_no 0
    engine::LayerColor* shareLayer = nullptr;
    engine::LayerColor* facebookLayer = nullptr;
    engine::Sprite* favouriteBanner = nullptr;
    engine::Node* helpItem = nullptr;
    std::vector<FriendSocialListNodeData> pendingSocial;
    // Lowered when the screen goes; the round counts the Facebook tab's openings.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int facebookRound = 0;
};

// The leaf of an edition's class: its create, its row, and the class name in its log line.
template <class Self>
class GCFriendsManagerOf : public GCFriendsManagerBody {
protected:
    GCFriendsManagerOf() : GCFriendsManagerBody(Self::table()) {}

public:
    static Self* make(int tab) {
        auto* layer = new Self();
        if (!layer->initWithColor(engine::Color4B(0, 0, 0, 0))) {
            delete layer;
            return nullptr;
        }
        layer->setImage(tab);
        layer->setIgnoreAnchorPointForPosition(false);
        layer->autorelease();
        return layer;
    }
};
