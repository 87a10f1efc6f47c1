// The social hubs of the four editions: made by the adaptor, opened on the friends tab with one list
// request or where the create argument asks, tab switches, and the close rules of the button and
// the keys.
#include <cstdlib>
#include <functional>
#include <string>

#include "GCPacketTestSupport.h"
#include "adaptor/GameCenterAdaptor.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/GCFriendsManagerBody.h"
#include "gamecenter/layer/RankingLayer.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerJp.h"
#include "gamecenter/layer/SocialLayerKrFree.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerGl/SocialLayerGl.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

// Instances of this template are stored in kHubs as plain function pointers, which lets the table
// name the expected classes without the tests knowing them. A null node gives false, because a
// dynamic_cast of null is null.
template <class T>
bool isA(engine::Node* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

// One row of the parameter table: which edition to set, how to make the hub, and what the result
// must turn out to be.
struct HubCase {
    // Becomes the end of the test's name, so it must be unique among the rows and hold only
    // characters Google Test accepts there.
    const char* name;
    edition::Type edition;
    // Kept as a callable and not as a ready node, because the hub may only be made after SetUp has
    // set the edition.
    std::function<engine::Node*()> make;
    // Expected in the log once a key reaches the hub after the list reply, even a key the hub
    // ignores. It must be missing while the list is outstanding or while another layer takes the
    // keys.
    const char* logLine;
    bool (*isHub)(engine::Node*);
    bool (*isFriends)(engine::Node*);
};

// The two rows that pass 2 to create go through the same tests as the adaptor rows, so that
// argument must also open the hub on the friends tab.
const HubCase kHubs[] = {
    {"RidivByAdaptor", edition::Korea, [] { return GameCenterAdaptor::createSocial(); }, "SocialLayer 1",
     isA<SocialLayer>, isA<FriendsManagerLayer>},
    {"KrFreeByAdaptor", edition::KoreaFree, [] { return GameCenterAdaptor::createSocial(); },
     "SocialLayerKrFree 1", isA<SocialLayerKrFree>, isA<FriendsManagerLayerKrFree>},
    {"KrFreeBoardArgument", edition::KoreaFree, [] { return SocialLayerKrFree::create(2); },
     "SocialLayerKrFree 1", isA<SocialLayerKrFree>, isA<FriendsManagerLayerKrFree>},
    {"JapanByAdaptor", edition::Japan, [] { return GameCenterAdaptor::createSocial(); }, "SocialLayerJp 1",
     isA<SocialLayerJp>, isA<FriendsManagerLayerJp>},
    {"GlobalByAdaptor", edition::Global, [] { return GameCenterAdaptor::createSocial(); }, "SocialLayerGl 1",
     isA<SocialLayerGl>, isA<FriendsManagerLayerGl>},
    {"GlobalArgumentTwo", edition::Global, [] { return SocialLayerGl::create(2); }, "SocialLayerGl 1",
     isA<SocialLayerGl>, isA<FriendsManagerLayerGl>},
};

// Titles are compared with the text database by number and not with literal wording, so the checks
// follow whatever text is loaded.
std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

}  // namespace

// Six parameterised tests run over the six rows of kHubs, which makes 36 runs, each with its own
// SetUp.
class SocialHubTest : public GCPacketTest, public ::testing::WithParamInterface<HubCase> {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        // Must come before the hub is made, since the same adaptor call yields a different class
        // for each edition.
        edition::set(GetParam().edition);
        // Both list scripts get an answer whichever edition runs, so a hub that asks the other
        // edition's script fails on the request check and not on a lack of reply.
        answerJson("7_buddy_list_type.php", R"({"result":"0","today_count":"0","buddy_list":[]})");
        answerJson("107_buddy_list_type.php", R"({"result":"0","today_count":"0","buddy_list":[]})");
        answerJson("22_rank_week.php",
                   R"({"result":"0","rank":"3","nick":"me","level":"5","point":"70","rank_list":[]})");
    }
    // Returns null after a non-fatal failure when the made node is not a hub; the fatal ASSERT
    // macros cannot be used in a function that returns a value. The scene holds the hub
    // afterwards, so a test that reads it once it has closed must retain it first.
    GCSocialHubBody* open() {
        auto* hub = dynamic_cast<GCSocialHubBody*>(GetParam().make());
        EXPECT_NE(hub, nullptr);
        if (hub) scene->addChild(hub);
        return hub;
    }
    // Counts requests to both list scripts, because "107_buddy_list_type.php" contains
    // "7_buddy_list_type.php" as a substring.
    size_t lists() {
        size_t n = 0;
        for (const gcpackettest::Seen& s : seen())
            n += s.path.find("7_buddy_list_type.php") != std::string::npos;
        return n;
    }
    // Hands the tab bar the toggle item of the wanted tab, the way a click callback would, without
    // going through touch positions.
    static void tap(GCSocialHubBody* hub, int tab) {
        hub->getTabBar()->clickTap(hub->getTabBar()->getToggleLayerIndex(tab)->getToggleItem());
    }
    // Calls the hub's key handler directly, past the back-key stack. Use key() instead where it
    // matters which layer receives the key.
    static void press(GCSocialHubBody* hub, int code) {
        hub->onKeyReleased(static_cast<engine::EventKeyboard::KeyCode>(code), nullptr);
    }
    // Sends the key through the engine, so the back-key stack decides who gets it.
    static void key(int code) {
        engine::TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(code));
    }
};

TEST_P(SocialHubTest, OpensOnTheFriendsTabWithOneListRequest) {
    GCSocialHubBody* hub = open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(GetParam().isHub(hub));
    EXPECT_TRUE(GetParam().isFriends(hub->getFriendsManager()));
    GCSceneTest::deliver();
    EXPECT_EQ(lists(), 1u);
    // lists() shows that one list request went out in total; this shows that it went to the script
    // of the edition under test. Japan alone uses the 107 script.
    const std::vector<gcpackettest::Seen> own =
        sent(GetParam().edition == edition::Japan ? "107_buddy_list_type.php" : "7_buddy_list_type.php");
    ASSERT_EQ(own.size(), 1u) << "the edition's own list script";
    EXPECT_EQ(own[0].body["page_no"], 0);
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(110));
    EXPECT_TRUE(hub->getFriendsManager()->isVisible());
    EXPECT_FALSE(hub->getBoardLayer()->isVisible());
    EXPECT_FALSE(hub->getRankingLayer()->isVisible());
}

TEST_P(SocialHubTest, TheRankingLoadsOncePerChoiceAndTheOtherTabsSendNothing) {
    GCSocialHubBody* hub = open();
    GCSceneTest::deliver();
    // The second tap lands on the tab that is already selected and must not ask for the ranking
    // again.
    tap(hub, 1);
    tap(hub, 1);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("22_rank_week.php").size(), 1u);
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(108));
    EXPECT_TRUE(hub->getRankingLayer()->isVisible());
    EXPECT_FALSE(hub->getFriendsManager()->isVisible());
    tap(hub, 2);
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(109));
    EXPECT_TRUE(hub->getBoardLayer()->isVisible());
    // Coming back from the board tab is a new choice, so the ranking is fetched a second time and
    // not kept from the first visit.
    tap(hub, 1);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("22_rank_week.php").size(), 2u);
    tap(hub, 0);
    GCSceneTest::deliver();
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(110));
    EXPECT_TRUE(hub->getFriendsManager()->isVisible());
    EXPECT_EQ(lists(), 1u) << "back to friends sends nothing";
    // Five taps were made (1, 1, 2, 1, 0) but only four changed the tab; the repeated tap on 1 is
    // silent.
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 4u);
}

TEST_P(SocialHubTest, NeitherButtonNorKeysCloseWhileTheListIsOutstanding) {
    GCSocialHubBody* hub = open();
    // Closing takes the hub off the scene, which could free it; this reference keeps it readable
    // for the parent checks below.
    hub->retain();
    // isReset() is true from the opening until the list reply has been handled, and it marks the
    // time in which the hub refuses to close.
    ASSERT_TRUE(hub->getFriendsManager()->isReset());
    hub->clickClose(nullptr, GCSocialHubBody::EventType::TOUCH_UP_INSIDE);
    press(hub, 6);
    press(hub, 47);
    EXPECT_EQ(hub->getParent(), scene);
    EXPECT_FALSE(logged(GetParam().logLine));
    GCSceneTest::deliver();
    // The reply is in, so the handler now gets as far as writing its log line, yet this key still
    // does not close the hub.
    press(hub, 5);
    EXPECT_EQ(hub->getParent(), scene) << "other keys are ignored";
    EXPECT_TRUE(logged(GetParam().logLine));
    press(hub, 47);
    EXPECT_EQ(hub->getParent(), nullptr);
    // Closing must also take the hub off the back-key stack, or the manager would keep an entry
    // for a layer that has left the scene.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    hub->release();
}

TEST_P(SocialHubTest, AnErrorResultLetsTheHubClose) {
    // Set before open() so that they are in place when the hub sends its request. A result other
    // than "0" must still end the waiting state, otherwise the player could never leave the hub.
    answerJson("7_buddy_list_type.php", R"({"result":"777"})");
    answerJson("107_buddy_list_type.php", R"({"result":"777"})");
    GCSocialHubBody* hub = open();
    hub->retain();
    GCSceneTest::deliver();
    EXPECT_FALSE(hub->getFriendsManager()->isReset());
    hub->clickClose(nullptr, GCSocialHubBody::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(hub->getParent(), nullptr);
    hub->release();
}

// The keys as the engine delivers them: the hub is pushed on the back-key stack before it enters
// the scene, a layer pushed above takes the keys, and once it leaves the hub closes.
TEST_P(SocialHubTest, ALayerPushedAboveTakesTheKeys) {
    GCSocialHubBody* hub = open();
    hub->retain();
    GCSceneTest::deliver();
    auto* above = engine::Layer::create();
    scene->addChild(above);
    // Only the stack entry gives this plain layer the keys. It stays on the scene after it is
    // popped below, so the hub closing then shows that the stack decides and not the order of the
    // scene's children.
    GCKeyBackManager::getInstance()->addKeyBackLayer(above);
    key(6);
    // Gives the engine a frame before the check, so a close put off until the next frame would be
    // noticed too.
    engine::TestDriver::step();
    EXPECT_EQ(hub->getParent(), scene);
    EXPECT_FALSE(logged(GetParam().logLine));
    GCKeyBackManager::getInstance()->popKeyBackLayer(above);
    key(6);
    engine::TestDriver::step();
    EXPECT_EQ(hub->getParent(), nullptr) << "the hub closed once it was on top";
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    hub->release();
}

// A hub taken off the scene with its list request out takes the reply without effect.
TEST_P(SocialHubTest, AHubGoneWithItsRequestOutTakesTheReplyWithoutEffect) {
    // Three friends are needed here: with the empty list from SetUp the row count would be 0
    // whether or not the reply was applied.
    const std::string three = R"({"result":"0","today_count":"3","buddy_list":[)"
                              R"({"id":"a","nick":"a","level":"1","type":"1","relation":"1","visit":"1"},)"
                              R"({"id":"b","nick":"b","level":"1","type":"1","relation":"1","visit":"1"},)"
                              R"({"id":"c","nick":"c","level":"1","type":"1","relation":"1","visit":"1"}]})";
    answerJson("7_buddy_list_type.php", three);
    answerJson("107_buddy_list_type.php", three);
    GCSocialHubBody* hub = open();
    ASSERT_NE(hub, nullptr);
    // Without this reference the hub could be freed by removeFromParent, and the checks after the
    // reply would read a dead object.
    hub->retain();
    ASSERT_TRUE(hub->getFriendsManager()->isReset());
    // Taken off while the request is still unanswered. The reply arrives in the deliver() below,
    // when the hub has no parent.
    hub->removeFromParent();
    GCSceneTest::deliver();
    EXPECT_EQ(lists(), 1u) << "the request went out";
    EXPECT_EQ(hub->getFriendsManager()->getScrollView()->getItemSize(), 0) << "no rows from the late reply";
    // A handled reply would have turned this false, so the value still being true shows that the
    // callback was dropped.
    EXPECT_TRUE(hub->getFriendsManager()->isReset()) << "the reply did not reach the hub";
    hub->release();
}

INSTANTIATE_TEST_SUITE_P(Editions, SocialHubTest, ::testing::ValuesIn(kHubs),
                         [](const ::testing::TestParamInfo<HubCase>& i) {
                             // Without this function the runs would be numbered 0 to 5; with it a
                             // failure names the row, such as RidivByAdaptor.
                             return std::string(i.param.name);
                         });

// Where the create argument opens a hub.
TEST_F(GCPacketTest, TheCreateArgumentChoosesWhereTheHubOpens) {
    // With the connection off, the Facebook side tab must show its message and neither ask the
    // host for a login state nor send a packet.
    ConfigManager::getInstance()->setFacebookConnect(false);
    edition::set(edition::Global);
    SocialLayerGl* gl = SocialLayerGl::create(1);
    scene->addChild(gl);
    GCSceneTest::deliver();
    EXPECT_EQ(gl->getFriendsManager()->getCurrentTab(), 5) << "the Facebook side tab";
    EXPECT_EQ(gl->getFriendsManager()->getMessageLabel()->getString(), text(703));
    EXPECT_TRUE(host::ScriptedHost::callsTo(host::classes::kFacebook, "checkFacebookLogin").empty());
    EXPECT_TRUE(seen().empty());
    // Each hub is closed before the next edition is set, so no two hubs are on the scene together.
    gl->close();

    edition::set(edition::Japan);
    SocialLayerJp* share = dynamic_cast<SocialLayerJp*>(GameCenterAdaptor::createSocialWithLinkShare());
    ASSERT_NE(share, nullptr);
    scene->addChild(share);
    GCSceneTest::deliver();
    EXPECT_EQ(share->getFriendsManager()->getCurrentTab(), 6) << "the share side tab";
    EXPECT_TRUE(seen().empty());
    EXPECT_TRUE(share->getFriendsManager()->isVisible());
    share->close();

    // The share hub above had to send nothing, so it needed no answer. This one has a list answer
    // ready, and its requests are not counted.
    answerJson("107_buddy_list_type.php", R"({"result":"0","today_count":"0","buddy_list":[]})");
    SocialLayerJp* board = dynamic_cast<SocialLayerJp*>(GameCenterAdaptor::createSocialWithLinkBoard());
    ASSERT_NE(board, nullptr);
    scene->addChild(board);
    GCSceneTest::deliver();
    EXPECT_EQ(board->getTitleLabel()->getString(), text(109));
    EXPECT_TRUE(board->getBoardLayer()->isVisible());
    EXPECT_FALSE(board->getFriendsManager()->isVisible());
    // The tab bar is checked apart from the visible layer, since opening on the board has to
    // switch both: index 1 is the toggle's selected state.
    EXPECT_EQ(board->getTabBar()->getToggleLayerIndex(2)->getToggleItem()->getSelectedIndex(), 1u);
    board->close();
}

// In the other three editions the linked factories return null, so a caller has to check the
// result before adding it to a scene.
TEST_F(GCPacketTest, TheLinkedHubsAreOnlyTheJapaneseEditions) {
    for (edition::Type e : {edition::Korea, edition::Global, edition::KoreaFree}) {
        edition::set(e);
        EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkShare(), nullptr);
        EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkBoard(), nullptr);
    }
}

namespace {

// Whether a pixel is the colour within a few steps on each channel.
::testing::AssertionResult near(const engine::Color4B& c, int r, int g, int b) {
    // The limit of 8 is inclusive: for a wanted 255, a channel of 247 passes and 246 fails.
    if (std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8)
        return ::testing::AssertionSuccess();
    // The casts make the channels print as numbers; streamed as bytes they would come out as
    // characters.
    return ::testing::AssertionFailure() << "pixel " << int(c.r) << "," << int(c.g) << "," << int(c.b)
                                         << " wanted " << r << "," << g << "," << b;
}

// Searches depth first, starting with the node itself, and returns the first match or null when
// the name is nowhere below.
engine::Node* namedBelow(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = namedBelow(child, name)) return found;
    return nullptr;
}

}  // namespace

// The Ridiv hub's friends tab as the player sees it: the selected side tab, the awnings, the medals
// and the more item after a full page.
TEST_F(GCPacketTest, TheRidivHubsFriendsTabOnScreen) {
    GCInfo::getInstance()->setPlatformType(4);
    Json::Value reply;
    reply["result"] = "0";
    reply["today_count"] = "12";
    // Both tables repeat every six friends, which is one row of cards. The first four cards cover
    // the four awning colours; card 0 and card 3 share relation 1 and differ in type, so type 9 is
    // what changes the colour.
    const int types[] = {9, 1, 1, 1, 1, 1};
    const int relations[] = {1, 4, 7, 1, 2, 3};
    // Sixty friends at six cards a row fill ten rows; the more item that follows a full page makes
    // the eleventh.
    for (int i = 0; i < 60; ++i) {
        Json::Value e;
        e["id"] = "f-" + std::to_string(i);
        e["nick"] = "player" + std::to_string(i);
        e["level"] = std::to_string(10 + i);
        e["type"] = std::to_string(types[i % 6]);
        e["relation"] = std::to_string(relations[i % 6]);
        e["visit"] = i == 4 ? "0" : "1";
        reply["buddy_list"].append(e);
    }
    answerJson("7_buddy_list_type.php", jsonwire::compact(reply));
    SocialLayer* hub = SocialLayer::create();
    scene->addChild(hub);
    GCSceneTest::deliver();
    engine::TestDriver::step(2);
    GCFriendsManagerBody* friends = hub->getFriendsManager();
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->getScrollView()->getItemSize(), 11) << "ten rows and the more item";

    engine::Image image;
    ASSERT_TRUE(shoot("social_ridiv_friends.png", image));
    // Takes a point in the node's own coordinates, turns it into a world position and reads the
    // screenshot there, so the checks follow a node when the layout moves.
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    GCTapLayer* tabs = friends->getSideTabs();
    GCToggleLayer* selected = tabs->getToggleLayerIndex(0);
    GCToggleLayer* other = tabs->getToggleLayerIndex(1);
    // Both tabs are sampled at the same spot, so the differing colours come from the selected
    // state alone.
    EXPECT_TRUE(near(at(selected, selected->getContentSize().width - 20, 12), 255, 237, 178))
        << "selected face";
    EXPECT_TRUE(near(at(other, other->getContentSize().width - 20, 12), 224, 207, 173)) << "unselected face";

    engine::Node* firstRow = friends->getScrollView()->getItemIndex(0);
    ASSERT_EQ(firstRow->getChildrenCount(), 6u);
    const struct {
        // In card order: type 9, then type 1 with relations 4, 7 and 1.
        int r, g, b;
    } awnings[] = {{140, 51, 204}, {230, 20, 20}, {140, 140, 140}, {255, 140, 13}};
    for (size_t i = 0; i < 4; ++i) {
        engine::Node* cover = namedBelow(firstRow->getChildren().at(i), "awning");
        ASSERT_NE(cover, nullptr) << i;
        EXPECT_TRUE(
            near(at(cover, 20, cover->getContentSize().height / 2), awnings[i].r, awnings[i].g, awnings[i].b))
            << "awning " << i;
    }
    engine::Node* medal = namedBelow(firstRow->getChildren().at(0), "medal");
    ASSERT_NE(medal, nullptr);
    // Its gold beside the place it carries in the middle.
    EXPECT_TRUE(near(at(medal, medal->getContentSize().width * 0.22f, medal->getContentSize().height / 2),
                     255, 217, 0))
        << "the first medal";
}

// The stand-alone edition's hub as the player sees it: its friends tab selected, no Ridiv button,
// the cards' awnings by type and relation.
TEST_F(GCPacketTest, TheStandAloneHubOnScreen) {
    // Has to be set before the hub is made, so that the layers are built for this edition.
    edition::set(edition::KoreaFree);
    GCInfo::getInstance()->setPlatformType(4);
    Json::Value reply;
    reply["result"] = "0";
    reply["today_count"] = "3";
    // The relations that gave the second to fourth awnings in the Ridiv test, here with type 1
    // throughout; the colours expected below are the same three.
    const int relations[] = {4, 7, 1};
    for (int i = 0; i < 3; ++i) {
        Json::Value e;
        e["id"] = "k-" + std::to_string(i);
        e["nick"] = "free" + std::to_string(i);
        e["level"] = "8";
        e["type"] = "1";
        e["relation"] = std::to_string(relations[i]);
        e["visit"] = "1";
        reply["buddy_list"].append(e);
    }
    answerJson("7_buddy_list_type.php", jsonwire::compact(reply));
    SocialLayerKrFree* hub = SocialLayerKrFree::create(0);
    scene->addChild(hub);
    GCSceneTest::deliver();
    engine::TestDriver::step(2);
    GCFriendsManagerBody* friends = hub->getFriendsManager();
    ASSERT_NE(friends, nullptr);
    // Three friends make one short row, and a page that is not full brings no more item.
    ASSERT_EQ(friends->getScrollView()->getItemSize(), 1);
    engine::Image image;
    ASSERT_TRUE(shoot("social_krfree_hub.png", image));
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    GCTapLayer* tabs = friends->getSideTabs();
    GCToggleLayer* selected = tabs->getToggleLayerIndex(0);
    GCToggleLayer* other = tabs->getToggleLayerIndex(1);
    EXPECT_TRUE(near(at(selected, selected->getContentSize().width - 20, 12), 255, 237, 178))
        << "selected face";
    EXPECT_TRUE(near(at(other, other->getContentSize().width - 20, 12), 224, 207, 173)) << "unselected face";
    EXPECT_EQ(friends->getRidivButton(), nullptr) << "no Ridiv button in this copy";
    engine::Node* row = friends->getScrollView()->getItemIndex(0);
    // A short row holds only the cards it has friends for and is not filled up to six.
    ASSERT_EQ(row->getChildrenCount(), 3u);
    const struct { int r, g, b; } awnings[] = {{230, 20, 20}, {140, 140, 140}, {255, 140, 13}};
    for (size_t i = 0; i < 3; ++i) {
        engine::Node* cover = namedBelow(row->getChildren().at(i), "awning");
        ASSERT_NE(cover, nullptr) << i;
        EXPECT_TRUE(
            near(at(cover, 20, cover->getContentSize().height / 2), awnings[i].r, awnings[i].g, awnings[i].b))
            << "awning " << i;
    }
}
