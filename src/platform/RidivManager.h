// Ridiv platform login: login, log-out, login check and the message-block setting through the
// host class "gamecenter/jni/RidivJNI"; keeps the Ridiv profile, token and header.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

// Holds the last login's profile together with one pending pair of callbacks. Requests store the
// pair and call the host; the inherited queue brings the answer back to the step, which updates
// the fields before calling the success callback. The getters therefore read current values inside
// that callback, while before the first login answer they give empty texts, zeros and false.
class RidivManager : public ScheduleManager, public engine::Singleton<RidivManager> {
    friend class engine::Singleton<RidivManager>;

public:
    using Success = std::function<void(const Json::Value&)>;
    using Failure = std::function<void()>;

    void login(const Success& success, const Failure& failure);
    void logOut(const Success& success, const Failure& failure);
    void checkLogin(const Success& success, const Failure& failure);
    void showMessageBlockDialog(const Success& success, const Failure& failure);

    // Called with the host's answer text; it only queues, so callbacks run later from
    // checkSchedule.
    void complete(const std::string& text);
    void checkSchedule(float seconds) override;

    // Runs an ordinary login and then sends the certify request, if the answer is of type 1.
    void loginWithCertify();
    void completeLoginWithCertify(const Json::Value& data);

    std::string getUserId() const { return userId; }
    std::string getUserUuid() const { return userUuid; }
    std::string getNickName() const { return nickName; }
    std::string getThumbnailImagePath() const { return thumbnailImagePath; }
    std::string getProfileImagePath() const { return profileImagePath; }
    std::string getAccessToken() const { return accessToken; }
    std::string getRidivHeader() const { return ridivHeader; }
    int getRemainingInviteCount() const { return remainingInviteCount; }
    int getRemainingGroupMsgCount() const { return remainingGroupMsgCount; }
    bool isMsgBlocked() const { return msgBlocked; }
    // Changes the kept count until the next type 1 answer overwrites it.
    void setRemainingInviteCount(int count) { remainingInviteCount = count; }
    void setRemainingGroupMsgCount(int count) { remainingGroupMsgCount = count; }

private:
    RidivManager() = default;
    void loginRidiv();
    void logOutRidiv();
    void checkLoginRidiv();
    void showMessageBlockDialogRidiv();
    void save(const Success& s, const Failure& f) {
        success = s;
        failure = f;
    }

    // Moved out and emptied when called, so it runs at most once per request.
    Success success;
    Failure failure;
    std::string userId;
    std::string userUuid;
    std::string nickName;
    std::string thumbnailImagePath;
    std::string profileImagePath;
    int remainingInviteCount = 0;
    int remainingGroupMsgCount = 0;
    bool msgBlocked = false;
    std::string accessToken;
    std::string ridivHeader;
};
