// A friends screen of any edition with the reply router's members recorded in SeamLog instead of
// run, for the router's own tests. The screen is not built: nothing is sent when it is made.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include "gamecenter/layer/GCFriendsManagerBody.h"
#include "support/SeamLog.h"

// Stands in for whichever friends screen is passed as Friends, so one recorder serves the tests of
// each edition. A reply handed to one of the overrides ends as a log entry made of the screen's
// table name, the member and its JSON, and the screen's data stays untouched. The friends type is
// the one value read back from here, so a test sets it before sending a reply that depends on it.
template <class Friends>
class RecordingFriends : public Friends {
public:
    static RecordingFriends* create() {
        auto* m = new RecordingFriends();
        // EXPECT_TRUE marks the test as failed but does not leave create(), so the object is still
        // returned after a failed init.
        EXPECT_TRUE(m->initWithColor(engine::Color4B(0, 0, 0, 0)));
        m->autorelease();
        return m;
    }
    void setJsonFriendsListData(const Json::Value& r) override { note("setJsonFriendsListData", r); }
    void setJsonRecommendListData(const Json::Value& r) override { note("setJsonRecommendListData", r); }
    void setJsonNickNameListData(const Json::Value& r) override { note("setJsonNickNameListData", r); }
    void createFriendsBlockList(const Json::Value& r) override { note("createFriendsBlockList", r); }
    void resetNewList(const Json::Value& r) override { note("resetNewList", r); }
    void setJsonShareData(const Json::Value& r) override { note("setJsonShareData", r); }
    void setJsonSocialFriendsListDataByServer(const Json::Value& r) override {
        note("setJsonSocialFriendsListDataByServer", r);
    }
    void setJsonSocialFriendsListDataByClient(const Json::Value& r) override {
        note("setJsonSocialFriendsListDataByClient", r);
    }
    void requestFriendsList() override { note("requestFriendsList"); }
    void completeAddFriend() override { note("completeAddFriend"); }
    void clearReset() override { note("clearReset"); }
    void facebookLogout() override { note("facebookLogout"); }
    int getNetWorkFriendsType() const override { return networkFriendsType; }
    void setNetWorkFriendsType(int type) { networkFriendsType = type; }

private:
    template <class... A>
    static void note(const char* member, const A&... a) {
        // The label comes from the edition's own table, so two editions stay distinct in the log.
        replyseam::note(Friends::table().name, member, a...);
    }
    int networkFriendsType = 1;
};
