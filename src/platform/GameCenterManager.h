// Google Play games sign-in through the host class "gamecenter/jni/GooglePlusJNI": sign-in,
// sign-out, check, scores, achievements and their screens; keeps the Google user id.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

// Offers sign-in and game services as asynchronous requests, each with a success and a failure
// callback, and keeps the id of the signed-in user. The requests return before an answer is known;
// complete takes the answer in and checkSchedule delivers it. getUserId is empty until the first
// type 1 answer has been delivered this way.
class GameCenterManager : public ScheduleManager, public engine::Singleton<GameCenterManager> {
    friend class engine::Singleton<GameCenterManager>;

public:
    using Success = std::function<void(const Json::Value&)>;
    using Failure = std::function<void()>;

    void login(const Success& success, const Failure& failure);
    void logOut(const Success& success, const Failure& failure);
    void checkLogin(const Success& success, const Failure& failure);
    void submitScore(int score, const Success& success, const Failure& failure);
    void unAchievements(int number, const Success& success, const Failure& failure);
    void showAchievments(const Success& success, const Failure& failure);
    void showLeaderBoards(const Success& success, const Failure& failure);

    void complete(const std::string& text);
    void checkSchedule(float seconds) override;

    std::string getUserId() const { return userId; }

    void loginWithCertify();
    void completeLoginWithCertify(const Json::Value& data);
    void logOutWithDeletePlatformData();
    // Takes the answer to fit the callback but does not read it; the platform type in GCInfo
    // decides what is reset.
    void completeLogOutWithDeletePlatformData(const Json::Value& data);

private:
    GameCenterManager() = default;
    void loginGameCenter();
    void logOutGameCenter();
    void checkLoginGameCenter();
    void submitScoreGameCenter(int score);
    void unAchievementsGameCenter(int number);
    void showAchievmentsGameCenter();
    void showLeaderBoardsGameCenter();
    // Overwrites both callbacks together, so that a success never pairs with the failure of an
    // earlier request.
    void save(const Success& s, const Failure& f) {
        success = s;
        failure = f;
    }

    Success success;
    Failure failure;
    std::string userId;
};
