// Host answers of the wrong shape: texts the JSON reader refuses or throws on are refused without
// an exception, the owned-purchase list and the purchase answers keep only what describes a
// product, and wrong-typed members read as empty texts.
#include "PlatformTestUtil.h"
#include "platform/JsonRead.h"
#include "platform/PushDelegate.h"
#include "platform/PushManager.h"

namespace {

using host::ScriptedHost;

class PurchaseAnswerMalformedInput : public PlatformTest {};

TEST_F(PurchaseAnswerMalformedInput, OwnListKeepsOnlyProductObjects) {
    // Each row pairs one host answer with the pids that survive, in list order. An answer whose
    // "value" is no array gives an empty list, even when it is one product object or a text
    // holding valid JSON.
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
        // The reply is scripted anew for each row, so the next getOwnList call reads this row's
        // text.
        host::Reply r;
        r.result = host::HostValue::ofString(c.text);
        ScriptedHost::onCall(host::classes::kIap, "getOwnList", r);
        std::vector<std::string> pids;
        for (const IAPProduct& p : IAPManager::getInstance()->getOwnList()) {
            pids.push_back(p.pid);
            // An orderId that is absent or an object reads as the empty text. In the row with pid
            // 7 the number becomes "7", and the empty object still counts as a product with an
            // empty pid.
            EXPECT_EQ(p.orderId, "") << c.text;
        }
        EXPECT_EQ(pids, c.pids) << c.text;
    }
}

TEST_F(PurchaseAnswerMalformedInput, AnswersThatAreNotObjectsAreDropped) {
    std::vector<std::string> events;
    IAPManager* m = IAPManager::getInstance();
    // One purchase stays open for the whole test. The callbacks write down which of them ran and
    // with what, so an answer that slips through shows up in events.
    m->purchase(
        3, "ruby_100", [&](const IAPProduct& p) { events.push_back("success:" + p.pid + ":" + p.orderId); },
        [&](const IAPProduct& p, const std::string&) { events.push_back("fail:" + p.pid); },
        [&](const IAPProduct& p) { events.push_back("cancel:" + p.pid); });
    // Each text goes to all three answer methods. The array that wraps a matching product is
    // dropped too, as the product is not looked for inside it.
    const char* dropped[] = {"", "[]", "[{\"pid\":\"ruby_100\"}]", "\"ruby_100\"", "7", "null", "{broken"};
    for (const char* text : dropped) {
        m->purchaseSuccess(text);
        m->purchaseFail(text, "m");
        m->purchaseCanceled(text);
    }
    EXPECT_TRUE(events.empty());
    // A dropped answer must not close the purchase, or the valid answer below would find nothing
    // waiting for it.
    EXPECT_TRUE(m->isPurchasing());
    // Wrong-typed members read as empty texts or as their decimal text.
    m->purchaseSuccess(R"({"pid":"ruby_100","orderId":12345,"data":[1],"sign":{"a":1}})");
    EXPECT_EQ(events, std::vector<std::string>{"success:ruby_100:12345"});
    EXPECT_FALSE(m->isPurchasing());
}

// Builds an object whose member "a" holds arrays inside arrays: nested(2, true) gives {"a":[[]]}.
// With closed false the brackets stay open before the final brace, so the text is broken as well
// as deep.
std::string nested(int depth, bool closed) {
    return "{\"a\":" + std::string(static_cast<size_t>(depth), '[') +
           (closed ? std::string(static_cast<size_t>(depth), ']') : std::string()) + "}";
}

TEST(HostAnswerMalformedInput, TextsTheReaderRefusesOrThrowsOnAreRefused) {
    const std::string refused[] = {
        "",
        "[]",
        "7",
        "\"text\"",
        "null",
        "{",
        "{\"a\":}",
        nested(1200, true),      // nesting past the reader's depth limit
        nested(5000, false),     //
        std::string(3000, '['),  //
    };
    for (const std::string& text : refused) {
        for (bool comments : {false, true}) {
            // The output starts with a member of its own, so a refusal that clears it or writes
            // part of a result is noticed.
            Json::Value out(Json::objectValue);
            out["kept"] = 1;
            // Starts as true so that a call which throws before assigning it also fails the check
            // below.
            bool ok = true;
            EXPECT_NO_THROW(ok = jsonread::parseObject(text, &out, comments)) << text.substr(0, 40);
            EXPECT_FALSE(ok) << text.substr(0, 40);
            EXPECT_EQ(out["kept"], 1) << "the output is left as it was";
        }
    }
    Json::Value out;
    // Depth 100 must still be read, which keeps the limit from being met by refusing all nesting.
    EXPECT_TRUE(jsonread::parseObject(nested(100, true), &out));
    EXPECT_TRUE(out["a"].isArray());
}

class PushAnswerMalformedInput : public PlatformTest {};

struct PushRecorder : PushDelegate {
    std::vector<Json::Value> messages;
    void pushData(const Json::Value& message) override { messages.push_back(message); }
};

TEST_F(PushAnswerMalformedInput, DeeplyNestedPushIsDroppedAndTheNextOneArrives) {
    PushRecorder d;
    PushManager* m = PushManager::getInstance();
    m->setDelegate(&d);
    // Both forms count here: the first is deep and unclosed, the second well formed and merely too
    // deep.
    EXPECT_NO_THROW(m->receivePushData(nested(3000, false)));
    EXPECT_NO_THROW(m->receivePushData(nested(1500, true)));
    m->receivePushData(R"({"type":"2"})");
    engine::TestDriver::step();
    // Exactly one message shows that both deep ones were dropped and that they did not block the
    // queue for the one after them.
    ASSERT_EQ(d.messages.size(), 1u);
    EXPECT_EQ(d.messages[0]["type"].asString(), "2");
    // The delegate lives on this stack frame, while TearDown still runs a frame before it destroys
    // the managers, so the pointer has to be cleared here.
    m->setDelegate(nullptr);
}

}  // namespace
