// In-app billing through the host class "gamecenter/jni/IapJNI": starts a purchase, consumes a
// credited one and lists the unconsumed ones. Store answers reach the saved callbacks at once,
// inside the native entry. A purchase whose answer has not come after kPurchaseTimeoutSeconds no
// longer blocks a new purchase.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "platform/IAPProduct.h"

class IAPManager : public engine::Ref, public engine::Singleton<IAPManager> {
    friend class engine::Singleton<IAPManager>;

public:
    using Success = std::function<void(const IAPProduct&)>;
    using Failure = std::function<void(const IAPProduct&, const std::string&)>;
    using Cancel = std::function<void(const IAPProduct&)>;

    static constexpr int64_t kPurchaseTimeoutSeconds = 600;

    bool init() { return true; }

    void purchase(int chargeNo, const std::string& pid, const Success& success, const Failure& failure,
                  const Cancel& cancel);
    void internalPurchase();
    void consume(const std::string& text, const Success& success, const Failure& failure);
    std::vector<IAPProduct> getOwnList();

    void purchaseSuccess(const std::string& json);
    void purchaseFail(const std::string& json, const std::string& message);
    void purchaseCanceled(const std::string& json);
    void consumeSuccess(const std::string& json);
    void consumeFail(const std::string& json, const std::string& message);

    static IAPProduct json2Product(const Json::Value& value);

    bool isPurchasing() const {
        return purchaseSuccessCallback || purchaseFailCallback || purchaseCancelCallback;
    }
    const std::string& getProductInProgress() const { return pid; }
    // False while a purchase is pending and its time-out has not passed: purchase would ignore a new one.
    bool acceptsPurchase() const;

private:
    IAPManager() = default;
    void purchaseIap(const std::string& productId);
    void consumeIap(const std::string& text);
    std::string getOwnListIap();
    void clearLive();
    // False for a late answer of a purchase that was given up after its time-out: the oldest
    // unanswered request of a product takes the next answer for it.
    bool acceptsAnswer(const IAPProduct& product);

    std::string pid;
    Success purchaseSuccessCallback;
    Failure purchaseFailCallback;
    Cancel purchaseCancelCallback;
    Success consumeSuccessCallback;
    Failure consumeFailCallback;
    Success heldSuccessCallback;
    Failure heldFailCallback;
    Cancel heldCancelCallback;
    int64_t purchaseStartedAt = 0;
    uint64_t purchaseGeneration = 0;
    std::multiset<std::string> abandonedPids;
};
