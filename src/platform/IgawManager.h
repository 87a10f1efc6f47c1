// IGAWorks analytics and deep links through the host class "gamecenter/jni/IgawJNI": analytics
// events, the notice pop-up, offer wall and ending ad; completion answers and LiveOps deep links
// arrive through the answer queue and are carried out in the next frame.
#pragma once

#include <string>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

class IgawManager : public ScheduleManager, public engine::Singleton<IgawManager> {
    friend class engine::Singleton<IgawManager>;

public:
    void setUserId(const std::string& id) { setUserIdIgaw(id); }
    void enablePushService(bool on) { enablePushServiceIgaw(on); }
    void firstTimeExperience(const std::string& name) { firstTimeExperienceIgaw(name); }
    void retention(const std::string& name) { retentionIgaw(name); }
    void purchase(const std::string& orderId, const std::string& pid, const std::string& name, double price,
                  double second, int quantity, const std::string& currency, const std::string& category) {
        purchaseIgaw(orderId, pid, name, price, second, quantity, currency, category);
    }
    void protectSessionTracking() { protectSessionTrackingIgaw(); }
    void showPopup() { showPopupIgaw(); }
    void showOfferWall() { showOfferWallIgaw(); }
    void showEndingAd() { showEndingAdIgaw(); }

    void retentionProductBuy(int productNo);
    void retentionProductRebuy(int productNo);

    bool isAd() const { return ad; }
    void setAd(bool on) { ad = on; }
    void showExitPopup();

    void complete(const std::string& text);
    void parseLiveOpsDeepLink(const std::string& text);
    void checkSchedule(float seconds) override;

    // The retention event name of a product (empty: no event for that reward kind).
    static std::string productEventName(bool rebuy, int productNo, int rewardKind, int objectType);

private:
    IgawManager() = default;
    void retentionProduct(int productNo, bool rebuy);
    void runDeepLink(int type);

    void setUserIdIgaw(const std::string& id);
    void enablePushServiceIgaw(bool on);
    void firstTimeExperienceIgaw(const std::string& name);
    void retentionIgaw(const std::string& name);
    void purchaseIgaw(const std::string& orderId, const std::string& pid, const std::string& name,
                      double price, double second, int quantity, const std::string& currency,
                      const std::string& category);
    void protectSessionTrackingIgaw();
    void showPopupIgaw();
    void showOfferWallIgaw();
    void showEndingAdIgaw();

    bool ad = false;
};
