// Facebook login and friends through the host class "gamecenter/jni/FacebookJNI": keeps the
// access token, the user id, the picture address and the friend id list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

// Holds the Facebook session that the rest of the game reads, with requests that return at once
// and answer later. Results reach the getters only when checkSchedule runs, before which they give
// the previous values. loginWithCertify chains two steps: a login, then, if it succeeds, a certify
// request with the user id received.
class FacebookManager : public ScheduleManager, public engine::Singleton<FacebookManager> {
    friend class engine::Singleton<FacebookManager>;

public:
    using Success = std::function<void(const Json::Value&)>;
    using Failure = std::function<void()>;

    void login(const Success& success, const Failure& failure);
    void logOut(const Success& success, const Failure& failure);
    void checkLogin(const Success& success, const Failure& failure);
    void getFriends(const Success& success, const Failure& failure);
    void gameRequestDialog(const Success& success, const Failure& failure);

    // Entry point for the host's JSON answer; it hands the text on and changes no field itself.
    void complete(const std::string& text);
    void checkSchedule(float seconds) override;

    void loginWithCertify();
    void completeLoginWithCertify(const Json::Value& data);

    std::string getAccessToken() const { return accessToken; }
    std::string getUserId() const { return userId; }
    std::string getPictureUrl() const { return pictureUrl; }
    // A reference to the live list: a later answer of type 2 or 5 changes it under the caller, so
    // copy it to keep it.
    const std::vector<std::string>& getFriendIdList() const { return friendIdList; }
    int getFriendIdIndex(const std::string& id) const;

private:
    FacebookManager() = default;
    void loginFacebook();
    void logOutFacebook();
    void checkLoginFacebook();
    void getFriendsFacebook();
    void gameRequestDialogFacebook();
    void save(const Success& s, const Failure& f) {
        success = s;
        failure = f;
    }

    Success success;
    Failure failure;
    std::string accessToken;
    std::string userId;
    std::string pictureUrl;
    std::vector<std::string> friendIdList;
};
