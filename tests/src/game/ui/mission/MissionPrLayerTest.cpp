// The promotion layer: its report over the loopback game server and over the in-app test server
// (the reply at the next frame), the page it opens, and every end of the exchange taking it away so
// touches reach the scene again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "MissionReplies.h"
#include "app/AppDelegate.h"
#include "game/ui/mission/MissionPrLayer.h"
#include "network/HttpClientHelper.h"
#include "src/platform/PlatformTestUtil.h"
#include "test/TestServer.h"

using namespace engine;

namespace {

// Both tests that open the page compare the whole "url" journal with this single address, so a
// page opened twice fails them as well as a wrong one.
constexpr const char* kPage = "https://cdn.shop-krfree.example.com/noti/mission_pr.htm";

// A layer of the scene beneath that counts the touches it gets.
class CountingLayer : public Layer {
public:
    int touches = 0;
    bool onTouchBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
};

// The layer is expected to take itself off the scene, so the fixture keeps its own reference and
// can still ask it for its parent afterwards. Each putUp() is paired with a release(), also inside
// the loops, where the next pass overwrites the pointer.
class MissionPrLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        app = std::make_unique<AppDelegate>();  // the open-URL service
        beneath = new CountingLayer();
        beneath->init();
        beneath->autorelease();
        beneath->setTouchEnabled(true);
        scene->addChild(beneath);
    }
    void TearDown() override {
        // The in-app server is a singleton that outlives the test, and its answer may refer to a
        // test's local, so the answer is dropped first.
        TestServer::getInstance()->setAnswer(nullptr);
        HttpClientHelper::getInstance()->setTestMode(false);
        app.reset();
        ShopWindowFixture::TearDown();
    }
    void answer(const Json::Value& reply) {
        // The reply is captured by value, so it stays valid after the caller's own is gone.
        server->setAnswer([reply](const std::string&, const Json::Value&) { return reply; });
    }
    // Puts the layer up; it sends its report on entering.
    MissionPrLayer* putUp() {
        layer = MissionPrLayer::create();
        EXPECT_NE(layer, nullptr);
        layer->retain();
        scene->addChild(layer);
        return layer;
    }
    // False as well once release() has cleared the pointer, so a check that the layer has gone
    // means something only before release().
    bool up() const { return layer && layer->getParent() != nullptr; }
    int touchBeneath() {
        // Returns the running total, not the result of this tap: in the first test a swallowed tap
        // gives 0 and the next one, after the layer has gone, gives 1.
        TestDriver::tap(Vec2(960, 540));
        return beneath->touches;
    }
    void release() {
        if (layer) layer->release();
        layer = nullptr;
    }
    std::unique_ptr<AppDelegate> app;
    CountingLayer* beneath = nullptr;
    MissionPrLayer* layer = nullptr;
};

TEST_F(MissionPrLayerTest, ASuccessfulReportOpensThePageAndTheLayerGoes) {
    answer(missiontest::readReply("shop_pr.json"));
    putUp();
    // Tapped before pump(), while the reply has not been handled yet.
    EXPECT_EQ(touchBeneath(), 0) << "every touch is swallowed while the report is out";
    pump();
    EXPECT_FALSE(up());
    EXPECT_EQ(Journal::instance().lines("url"), std::vector<std::string>{kPage});
    EXPECT_EQ(touchBeneath(), 1) << "touches reach the scene again";
    const auto sent = bodies("6_set_shop_pr.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["user_id"], "player-1");
    EXPECT_EQ(sent[0]["session"], "sess-1");
    release();
}

TEST_F(MissionPrLayerTest, ARefusalOrAMissingResultShowsItsRowAndOpensNothing) {
    const struct {
        const char* name;
        Json::Value result;  // null: no "result"
        // A refusal shows the row of its own number, "905" giving row 905; a reply without a
        // result falls back to row 1.
        int row;
    } cases[] = {{"905", "905", 905}, {"no result", Json::Value(), 1}, {"refused", "3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal carries over from pass to pass, so it is cleared for the count of 1 to
        // belong to this case.
        Journal::instance().clear("popup");
        Journal::instance().clear("url");
        answerResult(c.result);
        putUp();
        pump();
        EXPECT_FALSE(up());
        EXPECT_EQ(popupsShown(c.row), 1);
        EXPECT_TRUE(Journal::instance().lines("url").empty());
        release();
    }
}

TEST_F(MissionPrLayerTest, ATransportFailureShowsRowOneAndTheLayerGoes) {
    // An error status and a body that does not parse end alike, on the same row 1 as a missing
    // result.
    for (GameServerStub::Mode mode : {GameServerStub::Mode::Http500, GameServerStub::Mode::InvalidJson}) {
        Journal::instance().clear("popup");
        server->setMode(mode);
        putUp();
        pump();
        EXPECT_FALSE(up());
        EXPECT_EQ(popupsShown(1), 1);
        EXPECT_TRUE(Journal::instance().lines("url").empty());
        release();
    }
}

TEST_F(MissionPrLayerTest, AnAddressThatIsNotAWebPageIsNotOpenedAndTheLayerStillGoes) {
    writeDictionary({{"krfree_mission_pr_url", "javascript:alert(1)"}});
    Json::Value ok(Json::objectValue);
    // The report itself succeeds, so only the address can be what keeps the page closed.
    ok["result"] = "0";
    answer(ok);
    putUp();
    pump();
    EXPECT_FALSE(up());
    EXPECT_TRUE(Journal::instance().lines("url").empty());
    EXPECT_TRUE(TestDriver::journalContains("log", "not a web address"));
    release();
}

TEST_F(MissionPrLayerTest, TheBackKeyIsIgnoredUntilTheReply) {
    Json::Value ok(Json::objectValue);
    ok["result"] = "0";
    answer(ok);
    // The reply is held back so that the key arrives while the report is still out; half a second
    // later the layer must still be there, and only the released reply ends it.
    server->hold();
    putUp();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.5f);
    EXPECT_TRUE(up());
    server->release();
    pump();
    EXPECT_FALSE(up());
    release();
}

TEST_F(MissionPrLayerTest, TheInAppServersReplyEndsTheLayerAtTheNextFrame) {
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    int reports = 0;
    TestServer::getInstance()->setAnswer([&reports](const std::string& url, const std::string&) {
        // The comparison adds 1 for a request to the report script and 0 for another one.
        reports += url.find("6_set_shop_pr.php") != std::string::npos;
        return std::string("{\"result\":\"0\"}");
    });
    putUp();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(up()) << "not answered inside the send";
    TestDriver::step();
    EXPECT_FALSE(up());
    EXPECT_EQ(Journal::instance().lines("url"), std::vector<std::string>{kPage});
    TestDriver::step();
    EXPECT_EQ(touchBeneath(), 1);
    release();
}

}  // namespace
