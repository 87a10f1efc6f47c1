// Adjust attribution facade: receives the same reports as the analytics service; no effect.
#pragma once

#include <string>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

// Accepts attribution reports and drops them: the bodies are empty, no state is kept, and
// checkSchedule overrides the scheduled hook with nothing to do. Callers can therefore report in
// any order, even before start, and get the same result.
class AdjustManager : public ScheduleManager, public engine::Singleton<AdjustManager> {
    friend class engine::Singleton<AdjustManager>;

public:
    void start() {}
    void onPause() {}
    void onResume() {}
    void setUserId(const std::string&) {}
    void enablePushService(bool) {}
    void firstTimeExperience(const std::string&) {}
    void retention(const std::string&) {}
    void retentionProductBuy(int) {}
    void retentionProductRebuy(int) {}
    void purchase(const std::string&, const std::string&, const std::string&, double, double, int,
                  const std::string&, const std::string&) {}
    void checkSchedule(float) override {}

private:
    AdjustManager() = default;
};
