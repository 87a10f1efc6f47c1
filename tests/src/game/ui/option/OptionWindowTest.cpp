// The settings windows of the four editions against the loopback game server: the tabs by edition
// and coupon event, switching tabs, the Japanese questions tab, the closing rule with the option
// request and its reply, the back key, the sheets held while open, and screenshots with probes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OptionTestSupport.h"
#include "engine/2d/Menu.h"
#include "engine/Random.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/option/OptionAppInfoLayer.h"
#include "game/ui/option/OptionCommunityLayerKrFree.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionCouponLayer.h"
#include "game/ui/option/OptionLayer.h"
#include "game/ui/option/OptionLayerGl.h"
#include "game/ui/option/OptionLayerJp.h"
#include "game/ui/option/OptionLayerKrFree.h"
#include "game/ui/option/OptionNoticeLayer.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "game/ui/option/OptionSoundLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "network/HttpClientHelper.h"
#include "platform/MyDevice.h"
#include "src/support/LocalTime.h"
#include "src/support/SceneQuery.h"
#include "test/TestServer.h"

using namespace engine;

namespace {

// Drives the settings windows of four editions from opening to closing against a loopback server
// whose received requests can be read back. A WindowCase pairs an edition with a factory, so one
// test body can run on several windows. The tests act through tabs, switches, the close button and
// the back key, then read the window's state, the journal and the request bodies. Closing sends
// the options only after a notification switch was changed, and the window then stays until a
// reply of 0. OptionWindowPushTest adds a farm and a store to check the production notifications
// set again on that same path.
struct WindowCase {
    const char* name;
    edition::Type edition;
    std::function<OptionWindow*()> create;
};
// The factory runs only when open calls it, after the edition is set. Tests also tell the windows
// apart by the address of these constants, so cases point to them and do not copy them.
const WindowCase kRidiv{"Ridiv", edition::Korea,
                        [] { return static_cast<OptionWindow*>(OptionLayer::create()); }};
const WindowCase kGlobal{"global", edition::Global,
                         [] { return static_cast<OptionWindow*>(OptionLayerGl::create()); }};
const WindowCase kJapan{"Japanese", edition::Japan,
                        [] { return static_cast<OptionWindow*>(OptionLayerJp::create()); }};
const WindowCase kKrFree{"stand-alone", edition::KoreaFree,
                         [] { return static_cast<OptionWindow*>(OptionLayerKrFree::create()); }};

// A derived class passes too, and null does not. A check for the plain Layer therefore accepts any
// layer, while one for a edition's own class also proves that the right variant was built.
template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

class OptionWindowTest : public OptionFixture {
protected:
    // The windows must bring their own sheets: SheetsAreHeldWhileTheWindowLives expects the frames
    // to be missing until one opens. The flag is set here because the base SetUp runs after the
    // constructor.
    OptionWindowTest() { sheetsByFixture = false; }
    void SetUp() override {
        OptionFixture::SetUp();
        // Tests start without a coupon event; one that needs it must call couponEvent(true) before
        // open, as the tab row depends on it.
        couponEvent(false);
        answerResult(Json::Value("0"));
    }
    static void couponEvent(bool running) {
        // Both spans are built around the present clock value: a running event began 100 ago and
        // has 3600 left, a finished one ended 100 ago.
        const long now = static_cast<long>(Clock::now());
        if (running)
            EventCouponManager::getInstance()->set(now - 100, now + 3600);
        else
            EventCouponManager::getInstance()->set(now - 3600, now - 100);
    }
    OptionWindow* open(const WindowCase& c) {
        edition::set(c.edition);
        OptionWindow* w = c.create();
        // Recorded with EXPECT because an ASSERT cannot stand in a function returning a value;
        // callers stop on the null themselves.
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        TestDriver::advance(0.5f);
        return w;
    }
    static std::vector<MenuItemToggle*> buttons(OptionWindow* w) {
        std::vector<MenuItemToggle*> out;
        // Children come in row order, left to right, which lets the caller compare places and
        // tags. A child that is not a toggle would give a null entry.
        for (Node* child : w->getTabMenu()->getChildren())
            out.push_back(dynamic_cast<MenuItemToggle*>(child));
        return out;
    }
    static MenuItemToggle* button(OptionWindow* w, int tag) {
        return dynamic_cast<MenuItemToggle*>(w->getTabMenu()->getChildByTag(tag));
    }
    static void tapTab(OptionWindow* w, int tag) { tap(button(w, tag)); }
    // A hidden tab layer is taken out of the window but stays in getTabLayers, so its parent, not
    // a visibility flag, tells whether it is shown.
    static bool shown(OptionWindow* w, Node* layer) { return layer && layer->getParent() == w; }
    // Changes one notification switch on the notification tab.
    static void changeANotification(OptionWindow* w) {
        tapTab(w, 1);
        // activate flips the switch, so what it is set to depends on the setting the window opened
        // with. Either direction counts as a change.
        w->getNoticeTab()->groupSwitch(0)->activate();
    }
    static Node* closeButton(OptionWindow* w) { return named(w, "btn_close"); }
};

TEST_F(OptionWindowTest, TabsByEditionAndCouponEvent) {
    struct Case {
        const WindowCase* window;
        bool coupon;
        // A tag is also the index of the layer its button opens, but there can be fewer buttons
        // than layers. The global window without an event has four buttons and five layers: the
        // coupon layer exists, yet no button has tag 2.
        std::vector<int> tags;  // in row order
        size_t layers;
        std::vector<std::function<bool(Node*)>> kinds;  // by layer index
    };
    const auto sound = is<OptionSoundLayer>, coupon = is<OptionCouponLayer>, appInfo = is<OptionAppInfoLayer>;
    // The Ridiv window renumbers its tabs instead of leaving a gap: app info is tag 2 without an
    // event, and tag 3 once the coupon tab takes tag 2.
    const Case cases[] = {
        {&kRidiv, false, {0, 1, 2}, 3, {sound, is<OptionNoticeLayer>, appInfo}},
        {&kRidiv, true, {0, 1, 2, 3}, 4, {sound, is<OptionNoticeLayer>, coupon, appInfo}},
        {&kGlobal,
         false,
         {0, 1, 3, 4},
         5,
         {sound, is<OptionNoticeLayerGl>, coupon, is<OptionSocialLayerGl>, appInfo}},
        {&kGlobal,
         true,
         {0, 1, 2, 3, 4},
         5,
         {sound, is<OptionNoticeLayerGl>, coupon, is<OptionSocialLayerGl>, appInfo}},
        {&kJapan,
         false,
         {0, 1, 3, 4},
         5,
         {sound, is<OptionNoticeLayerJp>, coupon, is<Layer>, is<OptionAppInfoLayerJp>}},
        {&kKrFree,
         true,
         {0, 1, 2, 3, 4},
         5,
         {sound, is<OptionNoticeLayerKrFree>, coupon, is<OptionConnectLayerKrFree>,
          is<OptionCommunityLayerKrFree>}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window->name) + (c.coupon ? " with coupons" : ""));
        // Must come before open, since the row of the window is checked against the event as it
        // stood at creation.
        couponEvent(c.coupon);
        OptionWindow* w = open(*c.window);
        ASSERT_NE(w, nullptr);
        const std::vector<MenuItemToggle*> row = buttons(w);
        ASSERT_EQ(row.size(), c.tags.size());
        for (size_t p = 0; p < row.size(); ++p) {
            EXPECT_EQ(row[p]->getTag(), c.tags[p]) << p;
            // The place follows the position in the row, not the tag. In the global window without
            // an event, tag 3 is third and stands at 170 * 2 = 340, so no hole is left for the
            // coupon tab.
            EXPECT_FLOAT_EQ(row[p]->getPositionX(), 170.0f * static_cast<float>(p)) << p;
            EXPECT_EQ(row[p]->getSelectedIndex(), p == 0 ? 1u : 0u) << p;
        }
        ASSERT_EQ(w->getTabLayers().size(), c.layers);
        for (size_t i = 0; i < c.layers; ++i) {
            EXPECT_TRUE(c.kinds[i](w->getTabLayers().at(i))) << i;
            // This origin centres a 1002 x 768 window on the screen: (1920 - 1002) / 2 = 459 and
            // (1080 - 768) / 2 = 156.
            EXPECT_EQ(w->getTabLayers().at(i)->getPosition(), Vec2(459, 156)) << "at the window origin";
        }
        EXPECT_EQ(w->getShownTabLayer(), w->getTabLayers().at(0));
        EXPECT_TRUE(shown(w, w->getTabLayers().at(0)));
        EXPECT_EQ(w->getNoticeTab(), w->getTabLayers().at(1));
        // Each tag opens its own layer.
        for (int tag : c.tags) {
            // The Japanese tag 3 opens a web page and leaves the shown layer as it was, so it has
            // a test of its own.
            if (c.window == &kJapan && tag == 3) continue;
            tapTab(w, tag);
            EXPECT_EQ(w->getShownTabLayer(), w->getTabLayers().at(static_cast<size_t>(tag))) << tag;
            EXPECT_EQ(w->getSelectedTabItem(), button(w, tag));
        }
        // Removed directly, without the closing path, so that the next case starts with no window
        // on the scene.
        w->removeFromParent();
        TestDriver::step();
    }
}

TEST_F(OptionWindowTest, TabRowStandsByEdition) {
    for (const auto& c : {std::make_pair(&kRidiv, 71.0f), std::make_pair(&kGlobal, 71.0f),
                          std::make_pair(&kJapan, 71.0f), std::make_pair(&kKrFree, 46.0f)}) {
        SCOPED_TRACE(c.first->name);
        OptionWindow* w = open(*c.first);
        ASSERT_NE(w, nullptr);
        // The height is 156 + 768 - 17 = 907 for each window. Only the start differs: 459 + 71 =
        // 530 for three of them, and 459 + 46 = 505 for the stand-alone one.
        EXPECT_EQ(w->getTabMenu()->getPosition(), Vec2(459 + c.second, 156 + 768 - 17));
        Node* closeItem = closeButton(w);
        ASSERT_NE(closeItem, nullptr);
        // The button's position lies 21 outside the window's top right corner in both directions,
        // at (1482, 945).
        EXPECT_EQ(closeItem->getPosition(), Vec2(459 + 1002 + 21, 156 + 768 + 21));
        w->removeFromParent();
        TestDriver::step();
    }
}

TEST_F(OptionWindowTest, SwitchingTabsKeepsLayersAndTheirState) {
    OptionWindow* w = open(kGlobal);
    ASSERT_NE(w, nullptr);
    Layer* soundTab = w->getTabLayers().at(0);
    // Emptied just before the tap, so that the count of sound 23 below covers this one switch of
    // tabs.
    TestDriver::clearJournal();
    tapTab(w, 1);
    EXPECT_FALSE(shown(w, soundTab));
    EXPECT_EQ(button(w, 0)->getSelectedIndex(), 0u);
    EXPECT_EQ(button(w, 1)->getSelectedIndex(), 1u);
    EXPECT_EQ(sounds(23), 1);
    // The change is made on the open tab, which is then left and opened again. Both the modified
    // mark and the switch at index 0 must survive, because the closing rule relies on them later.
    w->getNoticeTab()->groupSwitch(3)->activate();
    tapTab(w, 0);
    tapTab(w, 1);
    EXPECT_TRUE(w->getNoticeTab()->getIsModified()) << "the tab kept its state while hidden";
    EXPECT_EQ(w->getNoticeTab()->groupSwitch(3)->getSelectedIndex(), 0u);

    // The selected tab tapped again stays selected; its layer leaves and comes back.
    TestDriver::clearJournal();
    // A toggle moves to its other face when tapped, so the window has to set the selected tab back
    // to 1; without that the open tab would look unselected.
    tapTab(w, 1);
    EXPECT_EQ(button(w, 1)->getSelectedIndex(), 1u);
    EXPECT_EQ(w->getSelectedTabItem(), button(w, 1));
    EXPECT_TRUE(shown(w, w->getNoticeTab()));
    EXPECT_EQ(sounds(23), 1);
}

TEST_F(OptionWindowTest, JapaneseQuestionsTabOpensThePageOverTheWindow) {
    OptionWindow* w = open(kJapan);
    ASSERT_NE(w, nullptr);
    tapTab(w, 1);
    TestDriver::clearJournal();
    tapTab(w, 3);
    TestDriver::step();
    // The tapped button has to fall back to 0 while tab 1 keeps its mark: the questions button
    // never becomes the selected tab.
    EXPECT_EQ(button(w, 3)->getSelectedIndex(), 0u);
    EXPECT_EQ(button(w, 1)->getSelectedIndex(), 1u);
    EXPECT_EQ(w->getSelectedTabItem(), button(w, 1));
    EXPECT_EQ(w->getShownTabLayer(), w->getTabLayers().at(1));
    EXPECT_EQ(sounds(23), 1);
    GCQnaWebViewLayer* page = testsupport::findNode<GCQnaWebViewLayer>(scene);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), scene);
    // Among the scene's children a later index is drawn later, so the page covers the window.
    EXPECT_GT(scene->getChildren().getIndex(page), scene->getChildren().getIndex(w))
        << "above the settings window";
}

TEST_F(OptionWindowTest, QuestionsPageLoadsOnlyWebAddresses) {
    struct Case {
        const char* name;
        std::string address;
        bool loaded;
    };
    // Only http and https addresses may load, whatever the case of their letters, and they reach
    // the web view unchanged. Another scheme or an empty text must load nothing.
    const Case cases[] = {{"https", "https://qna.example.com/faq", true},
                          {"scheme in capitals", "HTTP://QNA.EXAMPLE.COM/", true},
                          {"script", "javascript:alert(1)", false},
                          {"intent", "intent://open#Intent;end", false},
                          {"empty", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDictionary({{"jpqna_url", c.address}});
        OptionWindow* w = open(kJapan);
        ASSERT_NE(w, nullptr);
        TestDriver::clearJournal();
        tapTab(w, 3);
        TestDriver::step();
        const std::vector<std::string> loads = TestDriver::journal("webview");
        // The whole list is compared, so a refused address must leave no load line at all, and an
        // accepted one exactly one.
        EXPECT_EQ(loads,
                  c.loaded ? std::vector<std::string>{"load " + c.address} : std::vector<std::string>{});
        // The page is a child of the scene, not of the window, so it would outlast the window and
        // be found in the next case.
        if (GCQnaWebViewLayer* page = testsupport::findNode<GCQnaWebViewLayer>(scene))
            page->removeFromParent();
        w->removeFromParent();
    }
}

TEST_F(OptionWindowTest, ClosingWithoutANotificationChangeSendsNothing) {
    struct Case {
        const char* name;
        std::function<void(OptionWindow*)> act;
    };
    const Case cases[] = {
        {"untouched", [](OptionWindow*) {}},
        {"sound changes only",
         [](OptionWindow* w) {
             auto* s = dynamic_cast<OptionSoundLayer*>(w->getTabLayers().at(0));
             // The layer exists before its tab is ever shown or after, so the switch can be
             // flipped directly. Sound settings are not part of the request and must not cause
             // one.
             dynamic_cast<MenuItemToggle*>(s->getToggleMenu()->getChildByTag(1))->activate();
         }},
        {"notification tab shown, untouched", [](OptionWindow* w) { tapTab(w, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionWindow* w = open(kRidiv);
        ASSERT_NE(w, nullptr);
        c.act(w);
        tap(closeButton(w));
        TestDriver::advance(0.2f);
        EXPECT_FALSE(onScene(w)) << "closed with the animation";
        // Bodies add up over the whole test, so an empty list also covers the cases before this
        // one.
        EXPECT_TRUE(bodies("4_set_option.php").empty());
    }
}

TEST_F(OptionWindowTest, OneNotificationChangeSendsEverySwitch) {
    struct Case {
        const WindowCase* window;
        int locale;
        size_t entries;
    };
    // Locale 2 adds a thirteenth entry, except in the Ridiv window: the global one sends 12 under
    // locale 3 and 13 under locale 2, while Ridiv sends 12 under both 1 and 2.
    const Case cases[] = {
        {&kRidiv, 1, 12},  {&kGlobal, 3, 12}, {&kKrFree, 4, 12}, {&kJapan, 2, 13},
        {&kGlobal, 2, 13}, {&kKrFree, 2, 13}, {&kRidiv, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window->name) + " locale " + std::to_string(c.locale));
        ConfigManager::getInstance()->setPushGift(true);
        // Requests from earlier cases stay in the list, so each case counts from here.
        const size_t before = bodies("4_set_option.php").size();
        OptionWindow* w = open(*c.window);
        ASSERT_NE(w, nullptr);
        // Changed after the window was built, which shows that the number of entries follows the
        // locale at the time of sending and the kind of window.
        edition::set(c.locale);
        changeANotification(w);  // material complete off
        // Changed behind the window's back: entry 6 must be 0 although gifts were on when the
        // window opened, so the request is built from the settings at closing.
        ConfigManager::getInstance()->setPushGift(false);
        tap(closeButton(w));
        pump();
        const std::vector<Json::Value> sent = bodies("4_set_option.php");
        ASSERT_EQ(sent.size(), before + 1);
        const Json::Value& push = sent.back()["push"];
        ASSERT_TRUE(push.isArray());
        ASSERT_EQ(push.size(), c.entries);
        for (Json::ArrayIndex i = 0; i < push.size(); ++i) {
            EXPECT_EQ(push[i]["no"].asInt(), static_cast<int>(i));
            // With material complete and gifts off, entries 0, 1 and 6 are 0 and all others 1. The
            // request carries the full list, not just the switch that was touched.
            EXPECT_EQ(push[i]["state"].asInt(), i == 0 || i == 1 || i == 6 ? 0 : 1) << i;
        }
        EXPECT_EQ(sent.back()["user_id"].asString(), "player-1");
        EXPECT_EQ(sent.back()["session"].asString(), "sess-1");
        TestDriver::advance(0.2f);
        EXPECT_FALSE(onScene(w)) << "reply 0 closes";
        // Turned on again so that the flip in the next case switches it off once more; otherwise
        // the expected states would alternate.
        ConfigManager::getInstance()->setPushMaterialComplete(true);
    }
}

TEST_F(OptionWindowTest, EventSwitchGoesToThePushServices) {
    OptionWindow* w = open(kGlobal);
    ASSERT_NE(w, nullptr);
    tapTab(w, 1);
    w->getNoticeTab()->groupSwitch(9)->activate();  // events off
    // Cleared after the flip, so the call found below can only come from closing.
    TestDriver::clearJournal();
    tap(closeButton(w));
    // Checked before pump, while the reply has not been handled: the push services do not wait for
    // the server's answer.
    EXPECT_TRUE(TestDriver::journalContains("host", "enablePushService")) << "sent right after the request";
    pump();
}

TEST_F(OptionWindowTest, FailedReplyKeepsTheWindowAndTheNextCloseSendsAgain) {
    // The null value stands for a reply without a result, which is reported like error 1; the
    // other case is a refusal with code 5.
    for (const Json::Value& result : {Json::Value(), Json::Value("5")}) {
        SCOPED_TRACE(result.isNull() ? "no result" : "refused");
        const size_t before = bodies("4_set_option.php").size();
        OptionWindow* w = open(kJapan);
        ASSERT_NE(w, nullptr);
        changeANotification(w);
        answerResult(result);
        TestDriver::clearJournal();
        tap(closeButton(w));
        pump();
        TestDriver::advance(0.2f);
        EXPECT_TRUE(onScene(w));
        EXPECT_EQ(popupsShown(result.isNull() ? 1 : 5), 1);
        answerResult(Json::Value(0));
        // Called on the window itself, as the error popup from the first try is still on the
        // scene.
        w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        pump();
        // One request was refused and one more was sent, so a failed reply must leave the change
        // marked as unsent. The second answer is the number 0 instead of the text, and it closes
        // the window as well.
        EXPECT_EQ(bodies("4_set_option.php").size(), before + 2) << "the back key sends as the close button";
        TestDriver::advance(0.2f);
        EXPECT_FALSE(onScene(w));
        // The search starts afresh after each removal, until no popup is left to disturb the next
        // case.
        for (Node* box = testsupport::findNode<BasePopupLayer>(scene); box;
             box = testsupport::findNode<BasePopupLayer>(scene))
            box->removeFromParent();
    }
}

TEST_F(OptionWindowTest, OptionRequestRunsThroughTheInAppTestServer) {
    // In test mode the request is answered inside the process by TestServer, so no pump is needed
    // and the loopback server must see nothing.
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    OptionWindow* w = open(kGlobal);
    ASSERT_NE(w, nullptr);
    changeANotification(w);
    TestDriver::clearJournal();
    tap(closeButton(w));
    TestDriver::advance(0.2f);
    EXPECT_EQ(TestDriver::journal("testserver"), std::vector<std::string>{"4_set_option.php"});
    EXPECT_FALSE(onScene(w)) << "its answer closes the window";
    EXPECT_TRUE(bodies("4_set_option.php").empty()) << "nothing reached the network";
    // The client is a singleton, so the mode would otherwise carry over into later tests.
    HttpClientHelper::getInstance()->setTestMode(false);
}

TEST_F(OptionWindowTest, BackKeyClosesAsTheCloseButton) {
    OptionWindow* w = open(kKrFree);
    ASSERT_NE(w, nullptr);
    // Sent through the driver, so the window's own key listener is tested too, not just its
    // handler. With no switch changed it closes without a request.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(0.2f);
    EXPECT_FALSE(onScene(w));
    EXPECT_TRUE(bodies("4_set_option.php").empty());
}

TEST_F(OptionWindowTest, SheetsAreHeldWhileTheWindowLives) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache->hasSpriteFrame("option_table9.png"));
    OptionWindow* w = open(kGlobal);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(cache->hasSpriteFrame("option_table9.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("option_tab_social_p.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("popup_titletable9.png"));
    tap(closeButton(w));
    TestDriver::advance(0.2f);
    // One more step after the closing time gives the window's release a frame to finish before the
    // cache is checked.
    TestDriver::step();
    EXPECT_FALSE(cache->hasSpriteFrame("option_table9.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("option_tab_social_p.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("popup_titletable9.png")) << "the popup sheet's frame stays";
}

TEST_F(OptionWindowTest, OptionReplyAfterTheWindowHasGoneIsDropped) {
    OptionWindow* w = open(kRidiv);
    ASSERT_NE(w, nullptr);
    changeANotification(w);
    // Held before the tap, so the reply cannot arrive until the window has been removed. Releasing
    // it afterwards makes the callback run with no window left, and the log line shows that it
    // noticed.
    server->hold();
    tap(closeButton(w));
    w->removeFromParent();
    TestDriver::step();
    TestDriver::clearJournal();
    server->release();
    pump();
    EXPECT_TRUE(TestDriver::journalContains("log", "has gone, the answer is dropped"));
}

// A device time at the given local time of a day in the future.
long localTimeAt(int hour, int minute = 30) {
    return static_cast<long>(testsupport::localTime(2040, 5, 10, hour, minute));
}

class OptionWindowPushTest : public OptionWindowTest {
protected:
    void SetUp() override {
        // The base comes first because the areas below are added to the scene it prepares.
        OptionWindowTest::SetUp();
        farm = FarmArea::create(nullptr, 1, 3, 101, 0);
        store = StoreArea::create(nullptr, 2, 2, 201, 0);
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(store, nullptr);
        scene->addChild(farm);
        scene->addChild(store);
        AreaManager::getInstance()->addArea(farm);
        AreaManager::getInstance()->addArea(store);
    }
    void TearDown() override {
        // The manager is a singleton; its list is emptied before the base takes down the scene
        // that holds the areas.
        AreaManager::getInstance()->clear();
        OptionWindowTest::TearDown();
    }
    template <class T>
    T* place(Area* area, int objectNo, const Vec2& tile) {
        // An object of another class than T fails the test and gives null, and is then not placed
        // in the area.
        auto* o = dynamic_cast<T*>(FixedObjectFactory::create(objectNo, 1, false, 0));
        EXPECT_NE(o, nullptr) << objectNo;
        if (o) area->placeObjectWithTileCoord(o, tile);
        return o;
    }
    static bool scheduled(FixedObject* o) {
        return MyDevice::getInstance()->isLocalPush(o->getLocalPushId());
    }
    // Opens the window, changes the gift switch and closes it.
    void closeAfterAChange() {
        OptionWindow* w = open(kRidiv);
        ASSERT_NE(w, nullptr);
        tapTab(w, 1);
        // Each call flips the gift switch again, so repeated calls always have a change to send.
        w->getNoticeTab()->groupSwitch(5)->activate();
        // Cleared last before the tap, so the journal holds only what closing does. There is no
        // pump here: the caller can look at the state before the reply is handled.
        TestDriver::clearJournal();
        tap(closeButton(w));
    }

    FarmArea* farm = nullptr;
    StoreArea* store = nullptr;
};

TEST_F(OptionWindowPushTest, ClosingAfterAChangeReschedulesRunningProductionFirst) {
    auto* wheat = place<FixedObjectMaterial>(farm, 110010101, Vec2(2, 2));
    auto* idle = place<FixedObjectMaterial>(farm, 110010101, Vec2(6, 2));
    auto* grill = place<FixedObjectCook>(store, 510010200, Vec2(3, 4));
    ASSERT_TRUE(wheat && idle && grill);
    // State 2 is running production, here from 11:30 to 12:30 by the default minute. The second
    // field never gets a start and serves as the counterexample.
    wheat->setProduce(2, localTimeAt(11), localTimeAt(12), 0, "", "", 0, 0);
    grill->startProduce(localTimeAt(11), localTimeAt(12));
    ASSERT_EQ(wheat->getState(), 2);
    ASSERT_EQ(grill->getState(), 2);
    ASSERT_NE(idle->getState(), 2);
    // The two producing objects differ in function type, so the test covers both kinds that have
    // to be set again.
    ASSERT_EQ(wheat->getFunctionType(), 1);
    ASSERT_EQ(grill->getFunctionType(), 2);
    ASSERT_EQ(AreaManager::getInstance()->getList().size(), 2u);
    ASSERT_EQ(farm->getObjectList().size(), 2u);
    // Starting production may already have set a notification. Removing them all makes sure that
    // one found later was set by closing the window.
    for (FixedObject* o : {static_cast<FixedObject*>(wheat), static_cast<FixedObject*>(idle),
                           static_cast<FixedObject*>(grill)})
        MyDevice::getInstance()->unsetLocalPush(o->getLocalPushId());
    closeAfterAChange();
    EXPECT_TRUE(scheduled(wheat));
    EXPECT_TRUE(scheduled(grill));
    EXPECT_FALSE(scheduled(idle)) << "not producing: left alone";
    // Both notifications go to the host before the request leaves, the push services right after it.
    const std::vector<std::string> host = TestDriver::journal("host");
    std::vector<std::string> order;
    // The name setLocalPush is also part of unsetLocalPush, so lines with the longer name are left
    // out. What remains must be one call for each of the two producing objects, then the push
    // services.
    for (const std::string& line : host)
        for (const char* call : {"setLocalPush", "enablePushService"})
            if (line.find(call) != std::string::npos && line.find("unsetLocalPush") == std::string::npos)
                order.push_back(call);
    EXPECT_EQ(order, (std::vector<std::string>{"setLocalPush", "setLocalPush", "enablePushService"}));
    pump();
    ASSERT_EQ(bodies("4_set_option.php").size(), 1u);
}

TEST_F(OptionWindowPushTest, NightModeKeepsANightTimeOut) {
    auto* wheat = place<FixedObjectMaterial>(farm, 110010101, Vec2(2, 2));
    ASSERT_NE(wheat, nullptr);
    ConfigManager::getInstance()->setNightMode(true);
    struct Case {
        int hour, minute;
        bool scheduled;
    };
    // The cases sit on the edges of the night: 0:00 and 6:59 are inside it, 7:00 and 23:59
    // outside. A production ending at 3:30 gets no notification.
    for (const Case& c :
         {Case{3, 30, false}, Case{0, 0, false}, Case{6, 59, false}, Case{7, 0, true}, Case{23, 59, true}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // Production starts 60 before the tested time and ends at it; the end is the time a
        // notification would be due.
        wheat->setProduce(2, localTimeAt(c.hour, c.minute) - 60, localTimeAt(c.hour, c.minute), 0, "", "", 0,
                          0);
        // Clears what the previous case or setProduce may have left, so the check sees only the
        // result of this closing.
        MyDevice::getInstance()->unsetLocalPush(wheat->getLocalPushId());
        closeAfterAChange();
        EXPECT_EQ(scheduled(wheat), c.scheduled);
        // The reply and the closing time are let through so that this window is gone before the
        // next case opens one.
        pump();
        TestDriver::advance(0.2f);
    }
}

}  // namespace
