// The invite page of the Ridiv friends window: how many invited friends joined, three reward
// steps, the joined-friends list button, the day's invite limit and the paged list of friends who
// can be invited.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layer/GCInviteRewardStep.h"
#include "gamecenter/layer/RidivFriendsListPage.h"

namespace engine {
class Label;
}

// A row hands itself to its callback, not the pressed menu item, so the page's handler can cast
// the Ref back to this type and read the friend with getData().
class RidivFriendsInviteListNode : public RidivFriendsListRow {
public:
    // Null when the node's own init fails, in which case make() has already deleted the row. A
    // returned row is autoreleased, so a parent has to take it to keep it alive.
    static RidivFriendsInviteListNode* create(const RidivInviteListData& data, const Callback& callback) {
        return make<RidivFriendsInviteListNode>(data, callback);
    }
    void setImage(const RidivInviteListData& data);
    const RidivInviteListData& getData() const { return _data; }

private:
    // make() in the base runs new Row(), which needs access to the private constructor.
    friend class RidivFriendsListRow;
    RidivFriendsInviteListNode() = default;
    RidivInviteListData _data;
};

class RidivFriendsInviteLayer : public RidivFriendsListPage {
public:
    static RidivFriendsInviteLayer* create();

    void setImage();
    // Hides the base overload that takes a handler; code in this class has to write
    // RidivFriendsListPage:: to reach that one.
    void createAddListButton();
    void setTodayMax(int n);
    void setTotalCount(int n);
    void setRewardComplete(int targetCount, bool done);
    RidivFriendsInviteRewardNode* getRewardNode(int targetCount) const;

    void clickAddList(engine::Ref* sender);
    void clickInvite(engine::Ref* row);
    void clickInviteReward(engine::Ref* step);
    void clickInviteJoinList(engine::Ref* sender);
    void requestInvite(const std::string& uuid, const std::string& impressionId);
    void requestInviteReward(int targetCount);

    // Replies: the window's friend list (76), a further page (77), an invite (80), a claim (81).
    virtual void setJsonData(const Json::Value& reply);
    virtual void setJsonInviteListData(const Json::Value& reply);
    virtual void setJsonInviteData(const Json::Value& reply);
    virtual void setJsonRewardData(const Json::Value& reply);

    int getTodayMax() const { return _todayMax; }
    int getTotalCount() const { return _totalCount; }
    const std::vector<RidivFriendsInviteRewardNode*>& getRewardNodes() const { return _rewardNodes; }
    // The cast is unchecked: it holds as long as this page remembers no other row type. Null when
    // no row is remembered, as after succeedRow().
    RidivFriendsInviteListNode* getSelectedListNode() const {
        return static_cast<RidivFriendsInviteListNode*>(rememberedRow());
    }
    RidivFriendsInviteRewardNode* getSelectedRewardNode() const { return _selectedRewardNode; }
    engine::Label* getJoinCountLabel() const { return _joinCountLabel; }
    engine::Label* getTodayMaxLabel() const { return _todayMaxLabel; }

private:
    // makePage() in the base needs the private constructor. It calls setImage() on the concrete
    // page type, so setImage() need not be virtual.
    friend class RidivFriendsListPage;
    RidivFriendsInviteLayer() = default;
    void appendInvitable(const Json::Value& reply);

    int _todayMax = 0;
    int _totalCount = 0;
    std::vector<RidivFriendsInviteRewardNode*> _rewardNodes;
    RidivFriendsInviteRewardNode* _selectedRewardNode = nullptr;
    engine::Label* _joinCountLabel = nullptr;
    engine::Label* _todayMaxLabel = nullptr;
    Json::Value _jsonData;
};
