// The auto-help and manito windows against the loopback game server: the columns, the list filter,
// several helps out at once, the result codes, the manito list and request, lost replies ending the
// wait, the analytics events, and screenshots.
#include <gtest/gtest.h>

#include "base/ui/GridView.h"
#include "engine/2d/Image.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/help/AutoHelpLayer.h"
#include "game/ui/manito/ManitoLayer.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "network/HttpClientHelper.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "support/GameServerBase.h"

using namespace engine;

namespace {

// Adds buddies, a window opener and small probes to the shop fixture. The tests call a card's help
// callback, hold or release the stub server's replies, and then read the cards, the pending count
// and the player's gold.
class BuddyHelpWindowsTest : public ShopWindowFixture {
protected:
    // BuddyManager is a singleton that outlives a test, so buddies left by the one before are
    // cleared.
    void SetUp() override {
        ShopWindowFixture::SetUp();
        BuddyManager::getInstance()->clear();
    }
    // Buddies as (id, user type, help flag).
    static void setBuddies(std::initializer_list<std::tuple<const char*, int, bool>> rows) {
        // The rows replace the whole buddy list. Apart from the id, the nick made from it, the
        // type and the help flag, the buddies are alike, so a difference between cards comes from
        // those.
        std::vector<BuddyInfo*> list;
        for (const auto& [id, type, help] : rows)
            list.push_back(BuddyInfo::create(id, std::string("nick-") + id, type, 2, 10, help, false, false,
                                             "", 0, 0, 0, false));
        BuddyManager::getInstance()->setBuddyList(list);
    }
    template <class W>
    W* openWindow() {
        // Waits 0.1 s where show waits 0.5 s, and gives null back after recording the failure, so
        // callers that go on to use the window assert on it first.
        W* w = W::create();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        TestDriver::advance(0.1f);
        return w;
    }
    // Keeps the order of the cards, so comparing the result checks the sorting as well as the
    // filter.
    static std::vector<std::string> ids(BuddyHelpLayer* w) {
        std::vector<std::string> out;
        for (BuddyHelpLayerItem* c : w->getItems()) out.push_back(c->getUserId());
        return out;
    }
    // Counts the recorded calls whose description contains the event name, since the last
    // clearCalls. It is a substring match: an event whose name contains another's would be counted
    // for both.
    int retentions(const char* event) const {
        int n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += call.describe().find(event) != std::string::npos;
        return n;
    }
    static bool closeShown(BuddyHelpLayer* w) { return w->getCloseMenu()->isVisible(); }
    // The rising drop icon is found by its node name, so a renamed node would make this false even
    // while the icon shows.
    static bool rising(BuddyHelpLayer* w) { return w->getChildByName("reward_effect") != nullptr; }
};

TEST_F(BuddyHelpWindowsTest, ColumnsByWidth) {
    struct Case {
        float width;
        int columns;
        float x;
    };
    // Four columns of 422 take 1688, and (1920 - 1688) / 2 gives the x of 116. Five take 2110, and
    // 2342 is the first width that leaves the same 232 beside them, so 2341 still has four. An x
    // of -1 means the position is not compared.
    for (const Case& c : {Case{1920, 4, 116}, Case{2341, 4, -1}, Case{2342, 5, -1}}) {
        // Dropped before the frame changes, so that nothing this singleton holds from the previous
        // width carries over.
        GCInfo::destroyInstance();
        TestDriver::setFrameSize(c.width, 1080);
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(c.width, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
        AutoHelpLayer* w = AutoHelpLayer::create();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getGrid()->getColNum(), c.columns) << c.width;
        EXPECT_EQ(w->getGrid()->getViewSize(), Size(422.f * c.columns, 728)) << c.width;
        if (c.x >= 0) {
            EXPECT_FLOAT_EQ(w->getGrid()->getPositionX(), c.x);
        }
    }
}

TEST_F(BuddyHelpWindowsTest, ListsHelpableBuddiesOfType1InOrder) {
    // Forgets earlier host calls, so that the single open event counted below belongs to this
    // window.
    host::ScriptedHost::clearCalls();
    // Buddy b falls out by its type 8 and c by its help flag, which leaves a and d in list order.
    setBuddies({{"a", 1, true}, {"b", 8, true}, {"c", 1, false}, {"d", 1, true}});
    AutoHelpLayer* w = openWindow<AutoHelpLayer>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ids(w), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(w->numberOfCellsInTableView(w->getGrid()), 2);
    EXPECT_EQ(retentions("autohelp_open"), 1);
    w->removeFromParent();

    BuddyManager::getInstance()->clear();
    AutoHelpLayer* empty = openWindow<AutoHelpLayer>();
    EXPECT_TRUE(ids(empty).empty());
}

TEST_F(BuddyHelpWindowsTest, ThreeHelpsOutTheCloseButtonBackAfterTheLast) {
    setBuddies({{"a", 1, true}, {"b", 1, true}, {"c", 1, true}});
    server->setAnswer([](const std::string&, const Json::Value& body) {
        Json::Value r;
        r["result"] = "0";
        // Buddy b gets drop type 0 and the others type 2, all with a quantity of 50, so the gold
        // shows whether the type is respected.
        r["drop_type"] = body["buddy_id"].asString() == "b" ? "0" : "2";
        r["drop_no"] = "0";
        r["drop_qty"] = "50";
        return r;
    });
    host::ScriptedHost::clearCalls();
    AutoHelpLayer* w = openWindow<AutoHelpLayer>();
    ASSERT_NE(w, nullptr);
    const int gold = PlayerUser::getInstance()->getGold();
    // With the replies held back, the state with three helps out can be looked at for as long as
    // needed.
    server->hold();
    for (BuddyHelpLayerItem* c : w->getItems()) w->helpCallback(c);
    EXPECT_EQ(w->getPendingCount(), 3);
    EXPECT_FALSE(closeShown(w));
    for (BuddyHelpLayerItem* c : w->getItems()) EXPECT_FALSE(c->getHelpButton()->isEnabled());
    w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_TRUE(onScene(w)) << "the back key does nothing while replies are owed";
    EXPECT_EQ(retentions("autohelp_run"), 3);
    server->release();
    pump();
    TestDriver::step();
    EXPECT_EQ(w->getPendingCount(), 0);
    EXPECT_TRUE(closeShown(w));
    EXPECT_EQ(bodies("16_help_auto.php").size(), 3u);
    // Two drops of type 2 give 2 x 50 = 100. The 50 in b's reply adds nothing, because its type is
    // 0.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 100);
    for (BuddyHelpLayerItem* c : w->getItems()) {
        EXPECT_TRUE(c->getCheckMark()->isVisible()) << c->getUserId();
        // A help that succeeds also clears the flag on the buddy itself, beyond the mark on its
        // card.
        EXPECT_FALSE(BuddyManager::getInstance()->getBuddy(c->getUserId())->getIsHelp());
    }
}

TEST_F(BuddyHelpWindowsTest, ResultCodes) {
    struct Case {
        const char* result;
        bool enabled;
        bool completed;
        bool flagCleared;
        int popupRow;
    };
    // The three 40x codes use up the help: the button stays off and the buddy's flag is cleared,
    // yet no check mark appears. After 507 or a reply without a result the buddy can be helped
    // again. The popup row equals the code, and is row 1 when the result is missing.
    const Case cases[] = {{"401", false, false, true, 401},
                          {"402", false, false, true, 402},
                          {"404", false, false, true, 404},
                          {"507", true, false, false, 507},
                          {nullptr, true, false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result ? c.result : "missing");
        setBuddies({{"a", 1, true}});
        // A null value makes the server leave the result member out of its reply.
        answerResult(c.result ? Json::Value(c.result) : Json::Value());
        // The popup count reads the whole journal, so the popups of earlier rows must go first.
        TestDriver::clearJournal();
        AutoHelpLayer* w = openWindow<AutoHelpLayer>();
        ASSERT_EQ(w->getItems().size(), 1u);
        BuddyHelpLayerItem* card = w->getItems().at(0);
        w->helpCallback(card);
        pump();
        EXPECT_EQ(card->getHelpButton()->isEnabled(), c.enabled);
        EXPECT_EQ(card->getCheckMark()->isVisible(), c.completed);
        EXPECT_EQ(BuddyManager::getInstance()->getBuddy("a")->getIsHelp(), !c.flagCleared);
        EXPECT_EQ(popupsShown(c.popupRow), 1);
        EXPECT_TRUE(closeShown(w));
        EXPECT_FALSE(rising(w));
        w->removeFromParent();
    }
}

TEST_F(BuddyHelpWindowsTest, ADropRisesAndABuddyGoneBeforeItsReply) {
    setBuddies({{"a", 1, true}});
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value r;
        r["result"] = "0";
        r["drop_type"] = "2";
        r["drop_qty"] = "30";
        return r;
    });
    AutoHelpLayer* w = openWindow<AutoHelpLayer>();
    BuddyHelpLayerItem* card = w->getItems().at(0);
    server->hold();
    w->helpCallback(card);
    // The buddy goes while its reply is held, so the reply finds a card but no buddy. The card
    // must still be marked and the 30 gold paid.
    BuddyManager::getInstance()->removeBuddyById("a");
    const int gold = PlayerUser::getInstance()->getGold();
    server->release();
    pump();
    EXPECT_TRUE(card->getCheckMark()->isVisible());
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 30);
    EXPECT_TRUE(rising(w));
    TestDriver::advance(0.5f);
    EXPECT_FALSE(rising(w)) << "the icon goes after 0.4 s";
}

TEST_F(BuddyHelpWindowsTest, LostRepliesEndTheWait) {
    setBuddies({{"a", 1, true}, {"b", 1, true}});
    AutoHelpLayer* w = openWindow<AutoHelpLayer>();
    ASSERT_EQ(w->getItems().size(), 2u);
    // A refused connection.
    gametest::nameGameServer("http://127.0.0.1:1/");
    TestDriver::clearJournal();
    w->helpCallback(w->getItems().at(0));
    // Waiting and stepping are written out here; a refused connection also counts as answered, and
    // the next frame delivers the failure.
    ASSERT_TRUE(HttpClient::getInstance()->waitForAnswers(10000));
    TestDriver::step();
    EXPECT_EQ(w->getPendingCount(), 0);
    EXPECT_TRUE(closeShown(w));
    // A failed connection gives the button back, so the same buddy can be tried again.
    EXPECT_TRUE(w->getItems().at(0)->getHelpButton()->isEnabled());
    EXPECT_EQ(popupsShown(1), 1);

    // A reply dropped as stale shows nothing.
    gametest::nameGameServer(server->base());
    // The held reply is a success, so a check mark would appear if it were handled. Its absence
    // shows that the reply was dropped.
    answerResult("0");
    server->hold();
    TestDriver::clearJournal();
    w->helpCallback(w->getItems().at(1));
    // Clearing the helper while the request is out makes its reply stale. The window must still
    // hear that the wait is over, or the close button would stay hidden.
    HttpClientHelper::getInstance()->clear();
    server->release();
    pump();
    EXPECT_EQ(w->getPendingCount(), 0);
    EXPECT_TRUE(closeShown(w));
    EXPECT_FALSE(w->getItems().at(1)->getCheckMark()->isVisible());
    EXPECT_EQ(popupsShown(1), 0);
}

// ---- manito ----

Json::Value manitoList() {
    Json::Value r;
    r["result"] = "0";
    // The second value is the state: m2 with 1 is listed with its check mark showing, m1 with 0
    // without it.
    const char* rows[][2] = {{"m1", "0"}, {"m2", "1"}};
    for (auto& row : rows) {
        Json::Value e;
        e["id"] = row[0];
        e["nick"] = std::string("nick-") + row[0];
        e["type"] = "1";
        e["level"] = "5";
        e["relation"] = "2";
        e["state"] = row[1];
        r["manito"].append(e);
    }
    return r;
}

TEST_F(BuddyHelpWindowsTest, ManitoListsAndRequests) {
    Json::Value list = manitoList();
    Json::Value request;
    request["result"] = "0";
    // The server clock runs 500 s ahead of the device, so a mix-up of the two shows in the
    // reward's end time.
    const long serverNow = static_cast<long>(Clock::now()) + 500;
    ServerManager::getInstance()->setServerTime(serverNow);
    request["reward_time"] = std::to_string(serverNow + 3600);
    // Both replies are captured by reference, so assigning to list later in the test changes what
    // the server answers next.
    server->setAnswer([&](const std::string& script, const Json::Value&) {
        return script == "17_manito_list.php" ? list : request;
    });
    host::ScriptedHost::clearCalls();
    ManitoLayer* w = ManitoLayer::create();
    // Keeps the window alive while it is off the scene further down.
    w->retain();
    scene->addChild(w);
    pump();
    EXPECT_EQ(ids(w), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_FALSE(w->getItems().at(0)->getCheckMark()->isVisible());
    EXPECT_TRUE(w->getItems().at(1)->getCheckMark()->isVisible());
    EXPECT_EQ(retentions("manito_visit"), 1);

    // The reward ends at serverNow + 3600 on the server's clock. Taking off the 500 s lead gives
    // the same moment on the device's clock, 3600 s from now, and the item must be stored under
    // that time.
    const long deviceEnd = serverNow + 3600 - 500;
    const int before = InvenItemManager::getInstance()->getNum(5003, deviceEnd);
    w->helpCallback(w->getItems().at(0));
    // Refreshing is hidden while a request is out and comes back with the reply.
    EXPECT_FALSE(w->getRefreshMenu()->isVisible());
    pump();
    EXPECT_EQ(bodies("17_manito_request.php").back()["buddy_id"].asString(), "m1");
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(5003, deviceEnd), before + 1);
    EXPECT_TRUE(rising(w));
    EXPECT_TRUE(w->getRefreshMenu()->isVisible());
    EXPECT_EQ(retentions("manito_run"), 1);

    // A failed refresh keeps the cards.
    list = Json::Value(Json::objectValue);
    list["result"] = "2";
    w->refreshCallback(nullptr);
    pump();
    EXPECT_EQ(ids(w).size(), 2u);

    // The window the scene keeps lists again each time it is shown.
    list = manitoList();
    list["manito"].resize(1);
    // Taken off without cleanup, as a scene does with a window it means to show again. Adding it
    // back must send a new list request.
    w->removeFromParentAndCleanup(false);
    scene->addChild(w);
    pump();
    EXPECT_EQ(ids(w), (std::vector<std::string>{"m1"}));
    // Three list requests: the first showing, the failed refresh and the second showing.
    EXPECT_EQ(bodies("17_manito_list.php").size(), 3u);
    w->removeFromParent();
    w->release();
}

TEST_F(BuddyHelpWindowsTest, Screenshots) {
    setBuddies({{"a", 1, true}, {"b", 1, true}});
    answerResult("0");
    AutoHelpLayer* w = openWindow<AutoHelpLayer>();
    w->helpCallback(w->getItems().at(0));
    pump();
    TestDriver::advance(0.5f);
    screenshot("autohelp_window");
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(screenshotPath("autohelp_window")));
    // Reads the colour at a point given in a node's own space. Image rows count from the top and
    // world y from the bottom, hence the flip. The image pointer is captured by reference, so the
    // same lambda reads the second screenshot once image is reassigned.
    auto pixel = [&](Node* n, const Vec2& p) {
        const Vec2 world = n->convertToWorldSpace(p);
        const Color4B c =
            image->getPixel(static_cast<int>(world.x), image->getHeight() - 1 - static_cast<int>(world.y));
        return Color3B(c.r, c.g, c.b);
    };
    BuddyHelpLayerItem* done = w->getItems().at(0);
    BuddyHelpLayerItem* ready = w->getItems().at(1);
    // The same point on two cards, so apart from the cards' own state the two pixels should match.
    EXPECT_NE(pixel(done, Vec2(324, 142)), pixel(ready, Vec2(324, 142)))
        << "the check mark against the button";
    image->release();
    w->removeFromParent();

    server->setAnswer([](const std::string&, const Json::Value&) { return manitoList(); });
    ManitoLayer* m = ManitoLayer::create();
    scene->addChild(m);
    pump();
    TestDriver::advance(0.3f);
    screenshot("manito_window");
    image = new Image();
    ASSERT_TRUE(image->initWithImageFile(screenshotPath("manito_window")));
    // Card 1 is m2, already marked by its state, and card 0 is m1, which is not.
    EXPECT_NE(pixel(m->getItems().at(1), Vec2(324, 142)), pixel(m->getItems().at(0), Vec2(324, 142)));
    image->release();
}

}  // namespace
