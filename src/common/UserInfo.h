// A short description of another player. User types 8 and 9 are the operator's accounts; relation
// 1 following, 2 follower, 3 both ways.
#pragma once

#include <string>

class UserInfo {
public:
    UserInfo();
    UserInfo(const std::string& id, const std::string& nickName, int type, int relationType, int level);
    UserInfo(const UserInfo& other);
    UserInfo& operator=(const UserInfo& other);

    void setUserInfo(const std::string& id, const std::string& nickName, int type, int relationType,
                     int level);

    bool operator==(const UserInfo& o) const {
        return id == o.id && nickName == o.nickName && type == o.type && relationType == o.relationType &&
               level == o.level;
    }
    bool operator!=(const UserInfo& o) const { return !(*this == o); }

    std::string id;
    std::string nickName;
    int type;
    int relationType;
    int level;

    static const UserInfo ZERO;
};
