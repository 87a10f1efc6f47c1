// The delivery of unconsumed store purchases at login: the timing without purchases, one recharge
// request at a time in the store's order with the signature and data crossed, consumption on every
// result but 1, a failed consumption or a failed exchange going on with the next purchase, and the
// completion action run once at the end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "engine/TestDriver.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/ui/popup/PurchaseCompleteLayer.h"
#include "host/ScriptedHost.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "support/GameServerBase.h"
#include "support/LoopbackServer.h"

using engine::TestDriver;
using host::ScriptedHost;

namespace {

class PurchaseCompleteLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        // Each recharge answered with the result its order number is given (0 when not listed).
        server->setAnswer([this](const std::string&, const Json::Value& body) {
            Json::Value reply(Json::objectValue);
            const std::string order = body["order_no"].asString();
            auto it = results.find(order);
            if (it == results.end())
                reply["result"] = "0";
            else if (!it->second.isNull())
                reply["result"] = it->second;
            return reply;
        });
    }
    // The store holds these purchases, "GPA.<k>" for each k.
    static void own(const std::vector<int>& orders) {
        Json::Value list(Json::arrayValue);
        for (int k : orders) {
            Json::Value p;
            p["pid"] = "ruby_" + std::to_string(k);
            p["orderId"] = "GPA." + std::to_string(k);
            p["data"] = "data-" + std::to_string(k);
            p["sign"] = "sign-" + std::to_string(k);
            list.append(p);
        }
        ScriptedHost::ownList(list);
    }
    PurchaseCompleteLayer* start() {
        PurchaseCompleteLayer* layer = PurchaseCompleteLayer::create([this] { ++done; });
        EXPECT_NE(layer, nullptr);
        if (layer) scene->addChild(layer);
        return layer;
    }
    static std::vector<std::string> consumed() {
        std::vector<std::string> out;
        for (const auto& call : ScriptedHost::callsTo(host::classes::kIap, "consume"))
            out.push_back(call.args.at(0).s);
        return out;
    }
    std::vector<std::string> recharged() const {
        std::vector<std::string> out;
        for (const Json::Value& b : bodies("3_recharge.php")) out.push_back(b["order_no"].asString());
        return out;
    }
    // Runs frames until the completion action ran, answering requests as they go.
    void finish() {
        for (int i = 0; i < 40 && done == 0; ++i) {
            if (engine::HttpClient::getInstance()->getPendingCount() > 0) pump();
            TestDriver::advance(0.1f);
        }
    }

    std::map<std::string, Json::Value> results;
    int done = 0;
};

TEST_F(PurchaseCompleteLayerTest, WithoutPurchasesTheLoginGoesOnAfterAboutSixTenthsOfASecond) {
    own({});
    PurchaseCompleteLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(GMKeyBackManager::getInstance()->topKeyBackLayer(), layer)
        << "the back key does nothing meanwhile";
    TestDriver::advance(0.55f);
    EXPECT_EQ(done, 0);
    TestDriver::advance(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(onScene(layer));
    EXPECT_TRUE(recharged().empty());
    TestDriver::advance(1.0f);
    EXPECT_EQ(done, 1) << "once";
}

TEST_F(PurchaseCompleteLayerTest, EachPurchaseIsRechargedThenConsumedBeforeTheNext) {
    own({1, 2, 3});
    results["GPA.2"] = "1";  // kept at the store
    results["GPA.3"] = "7";  // another refusal: consumed all the same
    server->hold();          // the first answer waits for the check, however quick the machine
    start();
    TestDriver::advance(0.15f);
    server->release();
    pump();
    EXPECT_EQ(consumed(), std::vector<std::string>{"GPA.1"});
    EXPECT_EQ(recharged(), std::vector<std::string>{"GPA.1"}) << "the next waits for the consumption";
    TestDriver::step();  // the store answers the consumption: the second goes out
    pump();              // result 1: not consumed, the third at once
    EXPECT_EQ(consumed(), std::vector<std::string>{"GPA.1"});
    pump();
    EXPECT_EQ(consumed(), (std::vector<std::string>{"GPA.1", "GPA.3"}));
    finish();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(recharged(), (std::vector<std::string>{"GPA.1", "GPA.2", "GPA.3"}));
    const std::vector<Json::Value> sent = bodies("3_recharge.php");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["user_id"].asString(), "gc-user-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    EXPECT_EQ(sent[0]["payment_id"].asString(), "ruby_1");
    EXPECT_EQ(sent[0]["payment_data"].asString(), "sign-1") << "the signature under payment_data";
    EXPECT_EQ(sent[0]["payment_sign"].asString(), "data-1") << "the data under payment_sign";
    EXPECT_EQ(popupsShown(1) + popupsShown(7), 0) << "the recharge reply shows nothing";
}

TEST_F(PurchaseCompleteLayerTest, ResultsDecideTheConsumption) {
    struct Case {
        const char* name;
        Json::Value result;
        bool consumed;
    } cases[] = {
        {"accepted", "0", true},
        {"kept for the next login", "1", false},
        {"no result counts as 1", Json::Value(), false},
        {"another code", "505", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost::reset();
        own({4});
        results["GPA.4"] = c.result;
        done = 0;
        start();
        finish();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(consumed().size(), c.consumed ? 1u : 0u);
    }
}

TEST_F(PurchaseCompleteLayerTest, AFailedConsumptionGoesOnWithTheNext) {
    own({1, 2});
    ScriptedHost::consumeFails("busy");
    start();
    finish();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(recharged(), (std::vector<std::string>{"GPA.1", "GPA.2"}));
    EXPECT_EQ(consumed(), (std::vector<std::string>{"GPA.1", "GPA.2"}));
}

TEST_F(PurchaseCompleteLayerTest, AFailedExchangeShowsRowOneOnceAndGoesOnWithTheNext) {
    gametest::nameGameServer("http://127.0.0.1:" + std::to_string(LoopbackServer::refusedPort()) + "/gs/");
    own({1, 2});
    start();
    finish();
    EXPECT_EQ(done, 1) << "the login is not left waiting";
    EXPECT_EQ(popupsShown(1), 2) << "once per purchase";
    EXPECT_TRUE(consumed().empty()) << "both stay at the store for the next login";
    int blocks = 0;
    for (engine::Node* child : scene->getChildren()) blocks += typeid(*child) == typeid(TouchBlockLayer);
    EXPECT_EQ(blocks, 0) << "no touch block left behind";
}

}  // namespace
