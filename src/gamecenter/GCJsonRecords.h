// The framework's reply records: profiles, list rows, invite and gift rows. Each is a value with
// public fields named by their reply keys, filled by the one table-driven reader (JsonRecord.h).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "gamecenter/BaseJsonData.h"

// Overrides both the object and the array form of setJsonData, so neither is hidden and no
// using-declaration is needed. The two forms treat missing keys differently, so they are not
// interchangeable on a record that already holds data.
class ProfileData : public BaseJsonData {
public:
    void setJsonData(const Json::Value& object) override;
    // Reads element `index` of an array: eleven keys always, the others only when present.
    void setJsonData(const Json::Value& array, int index) override;

    // The zeros matter beyond construction: a member whose row is kept when absent, such as
    // social_point, still shows its initializer if no reply has carried the key.
    int level = 0, gender = 0, age = 0, today = 0, total = 0, buddy = 0, following = 0, follower = 0;
    int relation = 0, user_type = 0, block = 0, new_msg = 0, new_guest = 0, hotlist = 0, social_point = 0;
    std::string nickname, user_id, location, login_time, mention, birth, frn_id;
};

// The using-declaration keeps the base's other setJsonData overloads callable on this type, since
// declaring one overload in a derived class hides all the inherited ones of that name. The records
// below repeat it for the same reason.
class InfoListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    int msg_no = 0;
    std::string id, nick, content;
    int isread = 0;
    std::string date;
    // block_flag keeps its value when a reply lacks the key; del_flag and type fall back to 0.
    int del_flag = 0, block_flag = 0, type = 0;
};

class InfoBlockListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string id, nick, date;
};

class TalkListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    int msg_no = 0, type = 0;
    std::string content, date;
    int from_to = 0;
};

class GroupNotListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string id;
    int level = 0;
    std::string nick;
    int point = 0;
};

class FriendsListNodeData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string id;
    int level = 0;
    std::string nick;
    int type = 0, point = 0, visit = 0, help = 0, alba = 0, relation = 0;
};

class FriendAddListNodeData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    int idx = 0;
    std::string id, nick;
    // buddy, like idx above, is left alone by a read whose object lacks the key, while level is
    // reset to 0.
    int level = 0, buddy = 0;
};

class FriendSocialListNodeData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string uid, fid, nick;
    // type is 0 until the first read, but a read without the key sets it to 1, so the two states
    // can be told apart.
    int level = 0, type = 0, relation = 0;
};

class RankNodeData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    int myRank = 0;  // 1 on the row built for the player; never read from a reply
    int rank = 0;
    std::string id, nick;
    int level = 0;
    // Must stay int64_t to match its row in the rank table, whose member pointer would not compile
    // against an int.
    int64_t point = 0;
};

class BoardData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    BoardData() = default;
    // Declaring the destructor, even as defaulted, stops the compiler from generating move
    // operations, so moving a BoardData copies its four strings.
    ~BoardData() override = default;
    void setJsonData(const Json::Value& object) override;

    int idx_no = 0, msg_count = 0, del_flag = 0;
    std::string id, nick, contents, date;
};

class BoardCommentData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    int idx_no = 0, msg_type = 0, msg_main = 0, del_flag = 0;
    std::string id, nick, contents, date;
};

class RidivInviteListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string uuid, nickname, thumbnail;
    // Both become false again on a read that lacks their keys; an earlier true is not kept.
    bool allowed_msg = false, is_msg = false;
    std::string impression_id;
};

class RidivGiftListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string uuid, nickname, thumbnail;
    bool allowed_msg = false;
    std::string user_id;
    int msg_type = 0;
    bool is_msg = false;
};

class RidivInviteSignUpListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string uuid, nickname, thumbnail, user_id;
};

class SocialInviteSignUpListData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& object) override;

    std::string user_id, nickname;
};
