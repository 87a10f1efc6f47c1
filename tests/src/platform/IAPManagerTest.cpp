// The purchase state machine: success, failure, cancel, consume, the owned list, the Japanese
// purchase check, and the time-out after which a purchase without an answer no longer blocks.
#include "PlatformTestUtil.h"
#include "engine/Random.h"
#include "game/ui/popup/PurchaseCheckLayerJp.h"

namespace {

using host::PurchaseOutcome;
using host::ScriptedHost;

// Fixture whose callbacks write what they receive into events as short texts, so a test can
// compare the whole sequence of answers in one step. The helper callbacks hold a pointer to the
// fixture, so they may run only while the test is alive. The tag in front tells apart the
// callbacks of several purchases in one test.
class IAPManagerTest : public PlatformTest {
protected:
    // Grows in call order and is not emptied between steps; a test that checks several rounds has
    // to clear it itself.
    std::vector<std::string> events;
    // Gives "tag:pid:orderId". A product without an order id leaves a bare colon at the end, as in
    // "success:p:".
    IAPManager::Success success(const std::string& tag = "success") {
        return [this, tag](const IAPProduct& p) { events.push_back(tag + ":" + p.pid + ":" + p.orderId); };
    }
    // Gives "tag:pid:message". When the product handed over has no pid, two colons meet, as in
    // "consumeFail::busy".
    IAPManager::Failure failure(const std::string& tag = "fail") {
        return [this, tag](const IAPProduct& p, const std::string& m) {
            events.push_back(tag + ":" + p.pid + ":" + m);
        };
    }
    // A cancel carries neither message nor order id, so the event ends with the pid.
    IAPManager::Cancel cancel(const std::string& tag = "cancel") {
        return [this, tag](const IAPProduct& p) { events.push_back(tag + ":" + p.pid); };
    }
};

// One scripted store answer and the single event it must produce.
struct OutcomeCase {
    PurchaseOutcome outcome;
    const char* event;
};

// The rounds share one manager, so each round also depends on the one before: had the previous
// purchase not ended, the next purchase() would be refused and no event would follow.
TEST_F(IAPManagerTest, EachAnswerCallsItsCallbackAndEndsThePurchase) {
    const OutcomeCase cases[] = {
        {PurchaseOutcome::Success, "success:ruby_100:GPA.1"},
        {PurchaseOutcome::Fail, "fail:ruby_100:card declined"},
        {PurchaseOutcome::Cancel, "cancel:ruby_100"},
    };
    for (const auto& c : cases) {
        events.clear();
        // The order id and the message are scripted for every outcome, but just the one that fits
        // the outcome shows up: Success gives "GPA.1", Fail gives "card declined", Cancel gives
        // neither.
        ScriptedHost::purchaseAnswers(c.outcome, "GPA.1", "card declined");
        IAPManager* m = IAPManager::getInstance();
        m->purchase(3, "ruby_100", success(), failure(), cancel());
        EXPECT_TRUE(m->isPurchasing());
        auto sent = calls(host::classes::kIap, "purchase");
        // The recorded calls pile up over the rounds, so the check reads the last one. The
        // assertion guards back() against an empty list.
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().args[0].s, "ruby_100");
        // The store's answer waits for the next step; no callback runs inside purchase().
        EXPECT_TRUE(events.empty());
        engine::TestDriver::step();
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_FALSE(m->isPurchasing());
    }
}

// The failure and cancel callbacks are null here, which is allowed for a purchase that succeeds.
TEST_F(IAPManagerTest, SuccessCarriesTheReceipt) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.7");
    // Captured by reference, so the step that runs the callback has to come before this variable
    // leaves scope.
    IAPProduct got;
    IAPManager::getInstance()->purchase(
        1, "pkg", [&](const IAPProduct& p) { got = p; }, nullptr, nullptr);
    engine::TestDriver::step();
    EXPECT_EQ(got.pid, "pkg");
    EXPECT_EQ(got.orderId, "GPA.7");
    EXPECT_FALSE(got.data.empty());
    // The scripted store builds the signature from the order id, so this also shows that receipt
    // and signature belong to the same sale.
    EXPECT_EQ(got.sign, "sign-GPA.7");
}

// The refused call must leave the first one's callbacks in place. If it replaced them, the answer
// would be recorded as "b:..." although the store was asked for "first".
TEST_F(IAPManagerTest, PurchaseWhileOneIsInProgressChangesNothing) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.1");
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "first", success("a"), nullptr, nullptr);
    m->purchase(2, "second", success("b"), nullptr, nullptr);
    EXPECT_EQ(m->getProductInProgress(), "first");
    EXPECT_EQ(calls(host::classes::kIap, "purchase").size(), 1u);
    engine::TestDriver::step();
    EXPECT_EQ(events, std::vector<std::string>{"a:first:GPA.1"});
}

// While the success callback runs, its purchase still counts as in progress, so a purchase started
// from inside it is dropped without reaching the host. Once the step is over the manager accepts
// purchases again.
TEST_F(IAPManagerTest, CallbackStartingAPurchaseIsRefusedThenTheNextIsAccepted) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.1");
    IAPManager* m = IAPManager::getInstance();
    m->purchase(
        1, "first", [&](const IAPProduct&) { m->purchase(2, "nested", success("nested"), nullptr, nullptr); },
        nullptr, nullptr);
    // The second frame gives a nested purchase time to be answered, had it been accepted; with one
    // frame its absence from events would prove little.
    engine::TestDriver::step(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(calls(host::classes::kIap, "purchase").size(), 1u);
    m->purchase(3, "third", success("third"), nullptr, nullptr);
    engine::TestDriver::step();
    // The suffix counts sales: "first" was sold as GPA.1 and "third" as GPA.1-2. The nested
    // attempt used up no number because it never got to the store.
    EXPECT_EQ(events, std::vector<std::string>{"third:third:GPA.1-2"}) << "the store's second sale";
}

// The store is told to stay silent, and the test hands answers to the manager directly. Those
// entries act at once, so the events are checked without a step. Text that cannot be parsed must
// leave the purchase open, because a proper answer may still follow.
TEST_F(IAPManagerTest, AnswerThatIsNotJsonCallsAndClearsNothing) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "p", success(), failure(), cancel());
    m->purchaseSuccess("not json");
    m->purchaseFail("", "x");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(m->isPurchasing());
    // A purchase answer lacking "orderId" still reaches the callback.
    m->purchaseSuccess(R"({"pid":"p"})");
    // The part after the last colon is the order id, empty here because the answer had none.
    EXPECT_EQ(events, std::vector<std::string>{"success:p:"});
    EXPECT_FALSE(m->isPurchasing());
}

// The purchase of "p" is kept open by a silent store, so that a consume which wrongly ended it
// would show in isPurchasing().
TEST_F(IAPManagerTest, ConsumeLeavesThePurchaseStateAlone) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    Json::Value owned(Json::arrayValue);
    for (const char* id : {"order-9", "order-10"}) {
        Json::Value p;
        p["pid"] = "ruby_100";
        p["orderId"] = id;
        owned.append(p);
    }
    ScriptedHost::ownList(owned);
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "p", success(), nullptr, nullptr);
    // The event names ruby_100, not "p": the product given to the callback is the owned entry
    // whose order id matches, not the one being purchased.
    m->consume("order-9", success("consumed"), failure("consumeFail"));
    EXPECT_EQ(calls(host::classes::kIap, "consume").at(0).args[0].s, "order-9");
    engine::TestDriver::step();
    EXPECT_EQ(events, std::vector<std::string>{"consumed:ruby_100:order-9"});
    EXPECT_TRUE(m->isPurchasing());

    ScriptedHost::consumeFails("busy");
    m->consume("order-10", success("consumed"), failure("consumeFail"));
    engine::TestDriver::step();
    // The failure callback gets a product with an empty pid, hence the two colons; the order id
    // that was asked for is not in the event.
    EXPECT_EQ(events.back(), "consumeFail::busy");
    EXPECT_TRUE(m->isPurchasing());
    // The log line prints the text given to consume(), which is an order id here.
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "IAPManager::consume() - pid:order-10"));
}

// Follows the scripted store through sales, a refused sale and consumes. A product can be owned
// once at a time, and the order id is the key that frees it again.
TEST_F(IAPManagerTest, TheStoreKeepsWhatItSoldUntilConsumedByItsOrderId) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.S");
    IAPManager* m = IAPManager::getInstance();
    // The step belongs to the purchase: without it the answer would still be waiting, and the next
    // buy would be refused as already in progress.
    auto buy = [&](const char* pid) {
        m->purchase(1, pid, success(), failure(), nullptr);
        engine::TestDriver::step();
    };
    // Steps once for the same reason, so that events and the owned list are up to date when it
    // returns.
    auto consume = [&](const std::string& text) {
        m->consume(text, success("consumed"), failure("refused"));
        engine::TestDriver::step();
    };
    // Asks the manager for the list again at every call, so it shows the present state in the
    // host's order.
    auto owned = [&] {
        std::vector<std::string> out;
        for (const IAPProduct& p : m->getOwnList()) out.push_back(p.pid + ":" + p.orderId);
        return out;
    };
    using V = std::vector<std::string>;
    buy("ruby_1");
    buy("gold_1");
    EXPECT_EQ(events, (V{"success:ruby_1:GPA.S", "success:gold_1:GPA.S-2"})) << "each sale its own order id";
    EXPECT_EQ(owned(), (V{"ruby_1:GPA.S", "gold_1:GPA.S-2"}));
    events.clear();
    // ruby_1 has not been consumed yet, so the store refuses to sell it a second time and hands
    // out no order id.
    buy("ruby_1");
    EXPECT_EQ(events, V{"fail:ruby_1:already owned"});
    // The rows are run in order and build on each other: the third consumes GPA.S, and the fourth
    // repeats it to show that an order can be consumed once. The last member is what must still be
    // owned after the row.
    struct Case {
        const char* text;
        const char* event;
        V left;
    } cases[] = {
        {"", "refused::not owned", V{"ruby_1:GPA.S", "gold_1:GPA.S-2"}},
        {"ruby_1", "refused::not owned", V{"ruby_1:GPA.S", "gold_1:GPA.S-2"}},
        {"GPA.S", "consumed:ruby_1:GPA.S", V{"gold_1:GPA.S-2"}},
        {"GPA.S", "refused::not owned", V{"gold_1:GPA.S-2"}},
    };
    for (const Case& c : cases) {
        events.clear();
        consume(c.text);
        EXPECT_EQ(events, V{c.event}) << c.text;
        EXPECT_EQ(owned(), c.left) << c.text;
    }
    events.clear();
    buy("ruby_1");
    // Third sale, so suffix 3: ruby_1 took GPA.S, gold_1 took GPA.S-2, and the refused attempt in
    // between did not count.
    EXPECT_EQ(events, V{"success:ruby_1:GPA.S-3"}) << "sold again once consumed";
    // A script's list replaces what is owned; its entries are consumed by their "orderId".
    Json::Value list(Json::arrayValue);
    Json::Value entry;
    entry["pid"] = "pkg";
    entry["orderId"] = "GPA.script";
    list.append(entry);
    ScriptedHost::ownList(list);
    EXPECT_EQ(owned(), V{"pkg:GPA.script"});
    events.clear();
    consume("GPA.script");
    EXPECT_EQ(events, V{"consumed:pkg:GPA.script"});
    EXPECT_TRUE(owned().empty());
}

// Guards against a list that is cut short on its way from the host. A cut would break the JSON
// text or lose the last entries, so the count and both ends are checked.
TEST_F(IAPManagerTest, OwnListIsReadWholeInTheHostsOrder) {
    Json::Value list(Json::arrayValue);
    for (int k = 0; k < 400; ++k) {
        Json::Value p;
        p["pid"] = "product_" + std::to_string(k);
        p["orderId"] = "GPA." + std::to_string(k);
        // These two fields alone give 80 characters an entry, or 32,000 for 400 entries, well
        // above the 10,240 asked for below.
        p["data"] = std::string(40, 'd');
        p["sign"] = std::string(40, 's');
        list.append(p);
    }
    ScriptedHost::ownList(list);
    // Checks the test's own input: with a shorter list the checks after it would pass without
    // proving anything.
    ASSERT_GT(json(list).size(), 10240u) << "longer than the old fixed buffer";
    auto owned = IAPManager::getInstance()->getOwnList();
    ASSERT_EQ(owned.size(), 400u);
    EXPECT_EQ(owned.front().pid, "product_0");
    EXPECT_EQ(owned.back().pid, "product_399");
    EXPECT_EQ(owned.back().orderId, "GPA.399");
}

TEST_F(IAPManagerTest, OwnListEdgeCases) {
    // An object without "value", an empty list, text that is not JSON, no text, and JSON whose top
    // level is an array instead of an object. All five must read as an empty list.
    const char* empties[] = {"{}", R"({"value":[]})", "not json", "", "[1]"};
    for (const char* text : empties) {
        host::Reply r;
        r.result = host::HostValue::ofString(text);
        ScriptedHost::onCall(host::classes::kIap, "getOwnList", r);
        EXPECT_TRUE(IAPManager::getInstance()->getOwnList().empty()) << text;
    }
    host::Reply withComment;
    // The reader accepts a comment ahead of the object, and an entry with nothing but a pid still
    // counts.
    withComment.result = host::HostValue::ofString("// kept\n{\"value\":[{\"pid\":\"a\"}]}");
    ScriptedHost::onCall(host::classes::kIap, "getOwnList", withComment);
    EXPECT_EQ(IAPManager::getInstance()->getOwnList().size(), 1u);
    // With the method gone from the host the call has no result to read, and the list comes back
    // empty.
    ScriptedHost::removeMethod(host::classes::kIap, "getOwnList");
    EXPECT_TRUE(IAPManager::getInstance()->getOwnList().empty());
}

// In this edition a purchase has two stages. purchase() stores the product and callbacks and opens
// the check layer; internalPurchase() then asks the store. Until the second stage isPurchasing()
// stays false, which is why another purchase() can still take over.
TEST_F(IAPManagerTest, JapaneseEditionAsksTheStoreOnlyAfterTheCheck) {
    edition::set(edition::Japan);
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.3");
    IAPManager* m = IAPManager::getInstance();
    m->purchase(5, "jp_a", success("a"), nullptr, nullptr);
    EXPECT_EQ(countOnScene<PurchaseCheckLayerJp>(), 1);
    EXPECT_TRUE(calls(host::classes::kIap, "purchase").empty());
    EXPECT_FALSE(m->isPurchasing()) << "checking, not purchasing";
    // A second purchase while the check is open replaces the held callbacks and the product.
    m->purchase(6, "jp_b", success("b"), nullptr, nullptr);
    EXPECT_EQ(m->getProductInProgress(), "jp_b");
    // This log line belongs to the second stage, so its absence shows that neither product has
    // gone to the store.
    EXPECT_FALSE(engine::TestDriver::journalContains("log", "IAPManager::purchase() - pid:"));
    // Called directly here, without going through the layer. It takes no arguments and works with
    // what the latest purchase() stored.
    m->internalPurchase();
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "IAPManager::purchase() - pid:jp_b"));
    ASSERT_EQ(calls(host::classes::kIap, "purchase").size(), 1u);
    engine::TestDriver::step();
    EXPECT_EQ(events, std::vector<std::string>{"b:jp_b:GPA.3"});
}

// Tests both sides of the limit: one second short of it a new purchase is refused, and exactly at
// it the old one is given up.
TEST_F(IAPManagerTest, PurchaseWithoutAnswerBlocksOnlyUntilTheTimeOut) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "lost", success("lost"), nullptr, nullptr);
    engine::Clock::setFixed(engine::Clock::now() + IAPManager::kPurchaseTimeoutSeconds - 1);
    m->purchase(2, "early", success("early"), nullptr, nullptr);
    EXPECT_EQ(m->getProductInProgress(), "lost") << "still within the time-out";
    // The clock was fixed one second before the limit, so adding 1 makes the elapsed time equal to
    // kPurchaseTimeoutSeconds.
    engine::Clock::setFixed(engine::Clock::now() + 1);
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Success, "GPA.2");
    m->purchase(3, "next", success("next"), nullptr, nullptr);
    EXPECT_EQ(m->getProductInProgress(), "next");
    // "lost" and "next"; the refused "early" was never sent.
    EXPECT_EQ(calls(host::classes::kIap, "purchase").size(), 2u);
    // The late answer of the given-up purchase reaches neither purchase.
    m->purchaseSuccess(R"({"pid":"lost","orderId":"GPA.0"})");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(m->isPurchasing());
    engine::TestDriver::step();
    EXPECT_EQ(events, std::vector<std::string>{"next:next:GPA.2"});
}

// Both requests name the same product, so the pid cannot tell their receipts apart. The manager
// has to remember that one given-up request is still owed an answer and let the first receipt
// settle it.
TEST_F(IAPManagerTest, LateReceiptOfAGivenUpPurchaseIsNotCreditedToTheSameProductBoughtAgain) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "ruby_100", success("first"), failure("first"), cancel("first"));
    engine::Clock::setFixed(engine::Clock::now() + IAPManager::kPurchaseTimeoutSeconds);
    m->purchase(1, "ruby_100", success("second"), failure("second"), cancel("second"));
    // Two requests are now unanswered at the store, the given-up one and the current one.
    ASSERT_EQ(calls(host::classes::kIap, "purchase").size(), 2u);
    // The store answers in the order it was asked: the first receipt belongs to the given-up request.
    m->purchaseSuccess(R"({"pid":"ruby_100","orderId":"GPA.first"})");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(m->isPurchasing()) << "the second request still waits for its own receipt";
    m->purchaseSuccess(R"({"pid":"ruby_100","orderId":"GPA.second"})");
    // Two receipts came in and one event results: the first was used up by the given-up request,
    // the second went to the current callback.
    EXPECT_EQ(events, std::vector<std::string>{"second:ruby_100:GPA.second"});
    EXPECT_FALSE(m->isPurchasing());
    // A third purchase of the product is answered as usual: nothing given up is left.
    events.clear();
    m->purchase(1, "ruby_100", success("third"), nullptr, nullptr);
    m->purchaseSuccess(R"({"pid":"ruby_100","orderId":"GPA.third"})");
    EXPECT_EQ(events, std::vector<std::string>{"third:ruby_100:GPA.third"});
}

// Here time passes by running the driver instead of setting the clock by hand, so the time-out
// must read the same clock that the frames move. The extra second puts the second purchase clearly
// past the limit.
TEST_F(IAPManagerTest, TimeOutIsMeasuredOnTheVirtualClock) {
    ScriptedHost::purchaseAnswers(PurchaseOutcome::NoAnswer);
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "lost", nullptr, nullptr, cancel("lost"));
    engine::TestDriver::advance(static_cast<float>(IAPManager::kPurchaseTimeoutSeconds) + 1, 1.0f);
    m->purchase(2, "again", nullptr, nullptr, cancel("again"));
    EXPECT_EQ(m->getProductInProgress(), "again");
}

// Without the host class nobody can answer, and the manager does not report that as a failure: no
// callback runs and the purchase stays open, as with a silent store.
TEST_F(IAPManagerTest, MissingHostMethodKeepsThePurchaseInProgress) {
    ScriptedHost::removeClass(host::classes::kIap);
    IAPManager* m = IAPManager::getInstance();
    m->purchase(1, "p", success(), failure(), cancel());
    engine::TestDriver::step();
    EXPECT_TRUE(m->isPurchasing());
    EXPECT_TRUE(events.empty());
}

}  // namespace
