// Stand-in: the friends screens not built yet (the Japanese and global editions), with only what the
// packet router calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

// The friends screens of every edition take the same replies.
template <class Self>
class GCFriendsManagerSeam : public GCSeamScreen<Self> {
public:
    virtual void setJsonFriendsListData(const Json::Value& reply) {
        this->note("setJsonFriendsListData", reply);
    }
    virtual void setJsonRecommendListData(const Json::Value& reply) {
        this->note("setJsonRecommendListData", reply);
    }
    virtual void setJsonNickNameListData(const Json::Value& reply) {
        this->note("setJsonNickNameListData", reply);
    }
    virtual void createFriendsBlockList(const Json::Value& reply) {
        this->note("createFriendsBlockList", reply);
    }
    virtual void resetNewList(const Json::Value& reply) { this->note("resetNewList", reply); }
    virtual void requestFriendsList() { this->note("requestFriendsList"); }
    virtual void completeAddFriend() { this->note("completeAddFriend"); }
    virtual void clearReset() { this->note("clearReset"); }
    virtual void facebookLogout() { this->note("facebookLogout"); }
    virtual void setJsonShareData(const Json::Value& reply) { this->note("setJsonShareData", reply); }
    virtual void setJsonSocialFriendsListDataByServer(const Json::Value& reply) {
        this->note("setJsonSocialFriendsListDataByServer", reply);
    }
    virtual void setJsonSocialFriendsListDataByClient(const Json::Value& reply) {
        this->note("setJsonSocialFriendsListDataByClient", reply);
    }
    // The relation of the selected list tab.
    virtual int getNetWorkFriendsType() const { return networkFriendsType; }
    void setNetWorkFriendsType(int type) { networkFriendsType = type; }

private:
    int networkFriendsType = 1;
};
