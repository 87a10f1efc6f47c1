// Toasts drawn by the game on the running scene (one at a time, tag 1000): plain, achievement and
// reward toasts; and the host's own toasts through "util/toast/ToastJNI".
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "engine/Singleton.h"

class ToastManager : public engine::Singleton<ToastManager> {
    friend class engine::Singleton<ToastManager>;

public:
    static constexpr int kToastTag = 1000;

    void showToast(const std::string& title, const std::string& text);
    void showAchievementToast(const std::string& title, const std::string& text, int star);
    void showRewardToast(const RewardInfo& reward, long unused);
    void showToastPlatform(const std::string& title, const std::string& text);
    void showAchievementToastPlatform(const std::string& title, const std::string& text, int number);

    // The text of a reward toast; empty when the reward shows nothing.
    static std::string rewardText(const RewardInfo& reward);

private:
    ToastManager() = default;
};
