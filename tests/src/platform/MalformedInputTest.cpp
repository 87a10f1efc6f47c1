// Host answers of the wrong shape: the owned-purchase list and the purchase answers keep only
// what describes a product, and wrong-typed members read as empty texts.
#include "PlatformTestUtil.h"

namespace {

using host::ScriptedHost;

class PurchaseAnswerMalformedInput : public PlatformTest {};

TEST_F(PurchaseAnswerMalformedInput, OwnListKeepsOnlyProductObjects) {
    struct Case {
        const char* text;
        std::vector<std::string> pids;
    } cases[] = {
        {R"({"value":[1, null, "p", true, [], {"pid":"a"}]})", {"a"}},
        {R"({"value":[[{"pid":"nested"}]]})", {}},
        {R"({"value":[{"pid":"a"}, 2.5, {"pid":"b"}]})", {"a", "b"}},
        {R"({"value":[{"pid":7, "orderId":{}}, {}]})", {"7", ""}},
        {R"({"value":{"pid":"a"}})", {}},
        {R"({"value":"[{\"pid\":\"a\"}]"})", {}},
        {R"({"value":null})", {}},
    };
    for (const Case& c : cases) {
        host::Reply r;
        r.result = host::HostValue::ofString(c.text);
        ScriptedHost::onCall(host::classes::kIap, "getOwnList", r);
        std::vector<std::string> pids;
        for (const IAPProduct& p : IAPManager::getInstance()->getOwnList()) {
            pids.push_back(p.pid);
            EXPECT_EQ(p.orderId, "") << c.text;
        }
        EXPECT_EQ(pids, c.pids) << c.text;
    }
}

TEST_F(PurchaseAnswerMalformedInput, AnswersThatAreNotObjectsAreDropped) {
    std::vector<std::string> events;
    IAPManager* m = IAPManager::getInstance();
    m->purchase(
        3, "ruby_100", [&](const IAPProduct& p) { events.push_back("success:" + p.pid + ":" + p.orderId); },
        [&](const IAPProduct& p, const std::string&) { events.push_back("fail:" + p.pid); },
        [&](const IAPProduct& p) { events.push_back("cancel:" + p.pid); });
    const char* dropped[] = {"", "[]", "[{\"pid\":\"ruby_100\"}]", "\"ruby_100\"", "7", "null", "{broken"};
    for (const char* text : dropped) {
        m->purchaseSuccess(text);
        m->purchaseFail(text, "m");
        m->purchaseCanceled(text);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(m->isPurchasing());
    // Wrong-typed members read as empty texts or as their decimal text.
    m->purchaseSuccess(R"({"pid":"ruby_100","orderId":12345,"data":[1],"sign":{"a":1}})");
    EXPECT_EQ(events, std::vector<std::string>{"success:ruby_100:12345"});
    EXPECT_FALSE(m->isPurchasing());
}

}  // namespace
