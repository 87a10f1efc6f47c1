// The message and gift page of the Ridiv friends window: the paged list of Ridiv friends who play,
// each offered a gift or a come-back message, and the day's message limit.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layer/RidivFriendsListPage.h"

namespace engine {
class Label;
}

class RidivFriendsGiftListNode : public RidivFriendsListRow {
public:
    static RidivFriendsGiftListNode* create(const RidivGiftListData& data, const Callback& callback) {
        return make<RidivFriendsGiftListNode>(data, callback);
    }
    void setImage(const RidivGiftListData& data);
    const RidivGiftListData& getData() const { return _data; }
    // Opens the friend's mini profile.
    void clickPicture(engine::Ref* sender) override;

private:
    friend class RidivFriendsListRow;
    RidivFriendsGiftListNode() = default;
    RidivGiftListData _data;
};

class RidivFriendsGiftLayer : public RidivFriendsListPage {
public:
    static RidivFriendsGiftLayer* create();

    void setImage();
    void createAddListButton();
    void setTodaySendMax(int n);

    void clickAddList(engine::Ref* sender);
    void clickGift(engine::Ref* row);
    void requestGift(const std::string& uuid, const std::string& userId);
    void requestComeback(const std::string& uuid, const std::string& userId);

    // Replies: the window's friend list (76), a further page (79), a gift (82), a come-back (83).
    virtual void setJsonData(const Json::Value& reply);
    virtual void setJsonGiftListData(const Json::Value& reply);
    virtual void setJsonGiftData(const Json::Value& reply);
    virtual void setJsonComebackData(const Json::Value& reply);

    int getTodaySendMax() const { return _todaySendMax; }
    engine::Label* getTodaySendMaxLabel() const { return _todaySendMaxLabel; }
    RidivFriendsGiftListNode* getSelectedListNode() const {
        return static_cast<RidivFriendsGiftListNode*>(rememberedRow());
    }

private:
    friend class RidivFriendsListPage;
    RidivFriendsGiftLayer() = default;
    void appendRegistered(const Json::Value& reply);

    int _todaySendMax = 0;
    engine::Label* _todaySendMaxLabel = nullptr;
};
