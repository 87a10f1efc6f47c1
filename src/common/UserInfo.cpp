/*
 * Builds, copies and assigns the description of a player, with each path going through one setter.
 */
#include "common/UserInfo.h"

// Built at run time, since the constructor is not constexpr: static initialisers in other files
// must not count on it being ready.
const UserInfo UserInfo::ZERO;

// The three ints have no default of their own and would be indeterminate without this.
UserInfo::UserInfo() {
    setUserInfo(std::string(), std::string(), 0, 0, 0);
}

UserInfo::UserInfo(const std::string& id_, const std::string& nickName_, int type_, int relationType_,
                   int level_) {
    setUserInfo(id_, nickName_, type_, relationType_, level_);
}

UserInfo::UserInfo(const UserInfo& o) {
    setUserInfo(o.id, o.nickName, o.type, o.relationType, o.level);
}

UserInfo& UserInfo::operator=(const UserInfo& o) {
    if (this != &o) setUserInfo(o.id, o.nickName, o.type, o.relationType, o.level);
    return *this;
}

void UserInfo::setUserInfo(const std::string& id_, const std::string& nickName_, int type_, int relationType_,
                           int level_) {
    id = id_;
    nickName = nickName_;
    type = type_;
    relationType = relationType_;
    level = level_;
}
