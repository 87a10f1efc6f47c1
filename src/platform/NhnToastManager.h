// NHN Toast analytics through the host class "gamecenter/jni/NhnToastJNI": the player's id and
// each real-money purchase.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

// Offers public calls that forward unchanged to private methods holding the host calls, so callers
// depend on this class and not on host names or signatures. No state is kept, so the calls need no
// order among themselves.
class NhnToastManager : public engine::Ref, public engine::Singleton<NhnToastManager> {
    friend class engine::Singleton<NhnToastManager>;

public:
    // Does no work and cannot fail.
    bool init() { return true; }

    void setUserId(const std::string& id) { setUserIdNhnToast(id); }
    void tracePurchase(const std::string& pid, float price, float price2, const std::string& currency,
                       int level) {
        tracePurchaseNhnToast(pid, price, price2, currency, level);
    }

private:
    NhnToastManager() = default;
    void setUserIdNhnToast(const std::string& id);
    void tracePurchaseNhnToast(const std::string& pid, float price, float price2, const std::string& currency,
                               int level);
};
