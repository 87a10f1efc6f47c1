/*
 * Takes a purchase from request to answer through the host's store class, with one purchase open
 * at a time. purchase keeps the callbacks and calls the host, in the Japan edition only after
 * PurchaseCheckLayerJp has confirmed; the answer comes back through one of the native functions,
 * is read into an IAPProduct and handed to the matching callback. A request without an answer for
 * too long is given up and its product id remembered, so that its late answer is not taken for a
 * newer one. Consuming has callbacks of its own and is apart from this.
 */
#include "platform/IAPManager.h"

#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/ui/popup/PurchaseCheckLayerJp.h"
#include "platform/JniBridge.h"
#include "platform/JsonRead.h"

using namespace engine;

namespace {
const std::string classNameOfIapJNI = "gamecenter/jni/IapJNI";

bool parse(const std::string& text, Json::Value* v) {
    return jsonread::parseObject(text, v);
}
}  // namespace

void IAPManager::purchase(int chargeNo, const std::string& productId, const Success& success,
                          const Failure& failure, const Cancel& cancel) {
    if (isPurchasing()) {
        int64_t waited = Clock::now() - purchaseStartedAt;
        // Still within the limit: the new request is dropped and none of its callbacks is called.
        // acceptsPurchase tells a caller this beforehand; both treat a wait of exactly
        // kPurchaseTimeoutSeconds as over.
        if (waited < kPurchaseTimeoutSeconds) return;
        log("IAPManager::purchase() - no answer for pid:%s after %lld s; released", pid.c_str(),
            static_cast<long long>(waited));
        // Marks the old product before pid is overwritten below; its callbacks are then let go
        // without being called.
        abandonedPids.insert(pid);
        clearLive();
    }
    // Gives each accepted purchase its own number, by which the answer handlers notice that a
    // callback has started another.
    ++purchaseGeneration;
    pid = productId;
    purchaseSuccessCallback = success;
    purchaseFailCallback = failure;
    purchaseCancelCallback = cancel;
    purchaseStartedAt = Clock::now();
    if (edition::is(edition::Japan)) {
        // Set aside while the check is on screen, so the live slots do not show a purchase the
        // store has not been asked for; internalPurchase moves them back.
        heldSuccessCallback = std::move(purchaseSuccessCallback);
        heldFailCallback = std::move(purchaseFailCallback);
        heldCancelCallback = std::move(purchaseCancelCallback);
        // A moved-from std::function has no guaranteed content, so the live slots are emptied
        // explicitly.
        clearLive();
        PurchaseCheckLayerJp* check =
            PurchaseCheckLayerJp::create(chargeNo, [this]() { internalPurchase(); });
        Scene* scene = Director::getInstance()->getRunningScene();
        if (check && scene) scene->addChild(check);
        return;
    }
    purchaseIap(pid);
}

bool IAPManager::acceptsPurchase() const {
    return !isPurchasing() || Clock::now() - purchaseStartedAt >= kPurchaseTimeoutSeconds;
}

void IAPManager::internalPurchase() {
    log("IAPManager::purchase() - pid:%s", pid.c_str());
    purchaseSuccessCallback = std::move(heldSuccessCallback);
    purchaseFailCallback = std::move(heldFailCallback);
    purchaseCancelCallback = std::move(heldCancelCallback);
    heldSuccessCallback = nullptr;
    heldFailCallback = nullptr;
    heldCancelCallback = nullptr;
    // The clock starts again here, so the time spent at the check does not count: confirmed after
    // 40 seconds, the wait for the store begins at 0.
    purchaseStartedAt = Clock::now();
    purchaseIap(pid);
}

void IAPManager::consume(const std::string& text, const Success& success, const Failure& failure) {
    log("IAPManager::consume() - pid:%s", text.c_str());
    consumeSuccessCallback = success;
    consumeFailCallback = failure;
    consumeIap(text);
}

std::vector<IAPProduct> IAPManager::getOwnList() {
    std::vector<IAPProduct> list;
    std::string text = getOwnListIap();
    Json::Value root;
    if (!jsonread::parseObject(text, &root, true)) return list;
    const Json::Value& value = jsonval::member(root, "value");
    if (!value.isArray()) return list;
    for (const auto& item : value) {
        // Only an object describes a product; any other entry is not one.
        if (!item.isObject()) continue;
        IAPProduct p = json2Product(item);
        log("IAPManager::getOwnList() - pid:%s", p.pid.c_str());
        list.push_back(p);
    }
    return list;
}

IAPProduct IAPManager::json2Product(const Json::Value& v) {
    IAPProduct p;
    p.pid = hostval::textOf(v, "pid");
    p.orderId = hostval::textOf(v, "orderId");
    p.data = hostval::textOf(v, "data");
    p.sign = hostval::textOf(v, "sign");
    return p;
}

void IAPManager::clearLive() {
    purchaseSuccessCallback = nullptr;
    purchaseFailCallback = nullptr;
    purchaseCancelCallback = nullptr;
}

// The store answers the requests of one product in the order it was given them: while a given-up
// request of this product is still unanswered, an answer for the product is that request's, even
// when the same product is being bought again.
bool IAPManager::acceptsAnswer(const IAPProduct& product) {
    auto it = abandonedPids.find(product.pid);
    if (it == abandonedPids.end()) return true;
    // One mark is used up by one answer: give up on a, buy a again, and the first answer for a is
    // ignored while the second is accepted.
    abandonedPids.erase(it);
    log("IAPManager - late answer for pid:%s ignored; the store keeps it for the next login",
        product.pid.c_str());
    return false;
}

void IAPManager::purchaseSuccess(const std::string& json) {
    Json::Value v;
    // Text that does not parse ends here, with no callback run and the live callbacks left as they
    // were.
    if (!parse(json, &v)) return;
    IAPProduct p = json2Product(v);
    if (!acceptsAnswer(p)) return;
    log("IAPManager::purchaseComplete() - pid:%s", p.pid.c_str());
    // Copied so that the function stays alive while it runs, even if it starts a purchase that
    // replaces the member.
    Success cb = purchaseSuccessCallback;
    uint64_t generation = purchaseGeneration;
    if (cb) cb(p);
    // Clears only if the callback started nothing new. With generation 4 saved and a purchase
    // accepted inside the callback, the counter is 5 and the new callbacks stay.
    if (generation == purchaseGeneration) clearLive();
}

void IAPManager::purchaseFail(const std::string& json, const std::string& message) {
    Json::Value v;
    if (!parse(json, &v)) return;
    IAPProduct p = json2Product(v);
    if (!acceptsAnswer(p)) return;
    log("IAPManager::purchaseFail() - pid:%s", p.pid.c_str());
    Failure cb = purchaseFailCallback;
    uint64_t generation = purchaseGeneration;
    if (cb) cb(p, message);
    if (generation == purchaseGeneration) clearLive();
}

void IAPManager::purchaseCanceled(const std::string& json) {
    Json::Value v;
    if (!parse(json, &v)) return;
    IAPProduct p = json2Product(v);
    if (!acceptsAnswer(p)) return;
    log("IAPManager::purchaseCanceled() - pid:%s", p.pid.c_str());
    Cancel cb = purchaseCancelCallback;
    uint64_t generation = purchaseGeneration;
    if (cb) cb(p);
    if (generation == purchaseGeneration) clearLive();
}

void IAPManager::consumeSuccess(const std::string& json) {
    Json::Value v;
    if (!parse(json, &v)) return;
    IAPProduct p = json2Product(v);
    log("IAPManager::consumeComplete() - pid:%s", p.pid.c_str());
    // The member is not cleared afterwards; it stays until the next consume replaces it. The copy
    // lets the callback call consume itself.
    Success cb = consumeSuccessCallback;
    if (cb) cb(p);
}

void IAPManager::consumeFail(const std::string& json, const std::string& message) {
    Json::Value v;
    if (!parse(json, &v)) return;
    IAPProduct p = json2Product(v);
    log("IAPManager::consumeFail() - pid:%s", p.pid.c_str());
    Failure cb = consumeFailCallback;
    if (cb) cb(p, message);
}

void IAPManager::purchaseIap(const std::string& productId) {
    jnibridge::callVoid(classNameOfIapJNI.c_str(), "purchase", "(Ljava/lang/String;)V", productId);
}

void IAPManager::consumeIap(const std::string& text) {
    jnibridge::callVoid(classNameOfIapJNI.c_str(), "consume", "(Ljava/lang/String;)V", text);
}

std::string IAPManager::getOwnListIap() {
    std::string text;
    bool isNull = false;
    if (!jnibridge::callText(&text, &isNull, classNameOfIapJNI.c_str(), "getOwnList", "()Ljava/lang/String;"))
        return std::string();
    return text;
}

namespace {
std::string text(host::jstring s) {
    return host::JniHelper::jstring2string(s);
}
}  // namespace

extern "C" {
void Java_gamecenter_jni_IapJNI_nativePurchaseSuccess(host::JNIEnv*, host::jobject, host::jstring json) {
    IAPManager::getInstance()->purchaseSuccess(text(json));
}
void Java_gamecenter_jni_IapJNI_nativePurchaseFail(host::JNIEnv*, host::jobject, host::jstring json,
                                                   host::jstring msg) {
    IAPManager::getInstance()->purchaseFail(text(json), text(msg));
}
// JNI binds these functions by exported name, so the spelling here has to equal that of the host's
// method.
void Java_gamecenter_jni_IapJNI_nativePurcaseCanceled(host::JNIEnv*, host::jobject, host::jstring json) {
    IAPManager::getInstance()->purchaseCanceled(text(json));
}
void Java_gamecenter_jni_IapJNI_nativeConsumeSuccess(host::JNIEnv*, host::jobject, host::jstring json) {
    IAPManager::getInstance()->consumeSuccess(text(json));
}
void Java_gamecenter_jni_IapJNI_nativeConsumeFail(host::JNIEnv*, host::jobject, host::jstring json,
                                                  host::jstring msg) {
    IAPManager::getInstance()->consumeFail(text(json), text(msg));
}
}
