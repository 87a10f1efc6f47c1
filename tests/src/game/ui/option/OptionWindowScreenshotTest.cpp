// Screenshots of the settings windows at 1920 x 1080, each checked by probes at the points the
// layout fixes: a switch on against one off, the selected tab's face against the others, the
// centred withdraw button, the community buttons' centres.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OptionTestSupport.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/Random.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/ui/option/OptionAppInfoLayer.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionCouponLayer.h"
#include "game/ui/option/OptionLayer.h"
#include "game/ui/option/OptionLayerGl.h"
#include "game/ui/option/OptionLayerJp.h"
#include "game/ui/option/OptionLayerKrFree.h"
#include "game/ui/option/OptionNoticeLayer.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "game/ui/option/OptionSoundLayer.h"

using namespace engine;

namespace {

// Opens a settings window on a given tab, checks it by pixels and saves a picture of it. A test
// goes through open, which sets the edition, builds the window and lets half a second pass, then
// through showTab when the tab is not the first. The face checks all rest on visibleAt, which ties
// the colour on the screen to the node that should have drawn it. SetUp gives every test the same
// start: a coupon event in progress and a server that answers 0. Settings, dictionary texts and
// special answers are put in place before open.
class OptionWindowScreenshotTest : public OptionFixture {
protected:
    // Set in the constructor because SetUp, which runs after it, belongs to the base fixture and
    // must already find the flag.
    OptionWindowScreenshotTest() { sheetsByFixture = false; }
    void SetUp() override {
        OptionFixture::SetUp();
        const long now = static_cast<long>(Clock::now());
        // The event began 100 before the current clock value and ends 3600 after it, so it runs
        // for the whole test. The global window has its coupon button (tag 2) only while an event
        // runs.
        EventCouponManager::getInstance()->set(now - 100, now + 3600);
        answerResult(Json::Value("0"));
    }
    template <class W>
    W* open(edition::Type e) {
        // The edition comes before create, so whatever the window reads from it while building is
        // already right.
        edition::set(e);
        W* w = W::create();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null goes back for the caller's ASSERT_NE to stop the test.
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        TestDriver::advance(0.5f);
        return w;
    }
    static MenuItemToggle* tabButton(OptionWindow* w, int tag) {
        // The tag must belong to a button in the row of the open edition; for another tag the
        // result is null.
        return dynamic_cast<MenuItemToggle*>(w->getTabMenu()->getChildByTag(tag));
    }
    void showTab(OptionWindow* w, int tag) {
        tap(tabButton(w, tag));
        pump();
    }
    // The screen shows the node's own pixel at its centre: nothing covers it.
    static Color4B visibleAt(Node* node) {
        const Vec2 c = centreOf(node);
        EXPECT_EQ(TestDriver::pixelAt(c), TestDriver::nodePixelAt(node, c));
        return TestDriver::pixelAt(c);
    }
    // The selected tab shows a face of its own, the others one different from it.
    static void expectSelectedTab(OptionWindow* w, int selected, int other) {
        // getSelectedItem is the face a toggle shows at the moment, so for the other tab it gives
        // the unselected face. Comparing the two proves that the row marks the open tab.
        const Color4B on = visibleAt(tabButton(w, selected)->getSelectedItem());
        const Color4B off = visibleAt(tabButton(w, other)->getSelectedItem());
        EXPECT_NE(on, off);
    }
    // A switch on and one off show different faces.
    static void expectSwitches(Node* onSwitch, Node* offSwitch) {
        // A failed ASSERT leaves only this helper, before the casts below are used; the calling
        // test still goes on to its later checks.
        ASSERT_TRUE(showsOn(onSwitch));
        ASSERT_TRUE(showsOff(offSwitch));
        const Color4B on = visibleAt(dynamic_cast<MenuItemToggle*>(onSwitch)->getSelectedItem());
        const Color4B off = visibleAt(dynamic_cast<MenuItemToggle*>(offSwitch)->getSelectedItem());
        EXPECT_NE(on, off);
    }
};

TEST_F(OptionWindowScreenshotTest, RidivWindowOnTheSoundTab) {
    // Turning the effect off before the window opens gives one switch in each state: tag 0 stays
    // on and tag 1 shows off.
    ConfigManager::getInstance()->setSoundEffect(false);
    OptionLayer* w = open<OptionLayer>(edition::Korea);
    ASSERT_NE(w, nullptr);
    auto* sound = dynamic_cast<OptionSoundLayer*>(w->getShownTabLayer());
    ASSERT_NE(sound, nullptr);
    expectSwitches(sound->getToggleMenu()->getChildByTag(0), sound->getToggleMenu()->getChildByTag(1));
    expectSelectedTab(w, 0, 1);
    screenshot("option_ridiv_sound");
}

TEST_F(OptionWindowScreenshotTest, JapaneseWindowOnTheNotificationTab) {
    // Group switch 0 stands for this setting, so it opens as off while group switch 1 stays on for
    // the comparison.
    ConfigManager::getInstance()->setPushMaterialComplete(false);
    OptionLayerJp* w = open<OptionLayerJp>(edition::Japan);
    ASSERT_NE(w, nullptr);
    showTab(w, 1);
    OptionNoticePage* notice = w->getNoticeTab();
    expectSwitches(notice->groupSwitch(1), notice->groupSwitch(0));
    expectSelectedTab(w, 1, 0);
    screenshot("option_jp_notice");
}

TEST_F(OptionWindowScreenshotTest, StandAloneWindowOnTheCommunityTab) {
    // The title is read from the present dictionary and handed over again with the three
    // addresses, so the window keeps its title text.
    useDictionary({{"option_title", DownDic::getInstance()->get("option_title")},
                   {"krfree_navercafe_url", "https://cafe.example.com/r"},
                   {"krfree_facebook_url", "https://facebook.example.com/r"},
                   {"krfree_moregame_url_aos", "https://games.example.com/r"}});
    OptionLayerKrFree* w = open<OptionLayerKrFree>(edition::KoreaFree);
    ASSERT_NE(w, nullptr);
    showTab(w, 4);
    const char* names[] = {"krfreeoption_btn_community_navercafe", "krfreeoption_btn_community_facebook",
                           "krfreeoption_btn_community_moregame"};
    // Heights are relative to the window's origin at (459, 156): the first button is expected at
    // 156 + 523 = 679 on the screen, and each next one 185 lower. Across, 459 + 501 = 960 is the
    // middle of the screen.
    const float ys[] = {523, 338, 153};
    for (int i = 0; i < 3; ++i) {
        Node* b = named(w->getShownTabLayer(), names[i]);
        ASSERT_NE(b, nullptr);
        const Vec2 c = centreOf(b);
        EXPECT_FLOAT_EQ(c.x, 459 + 501);
        EXPECT_FLOAT_EQ(c.y, 156 + ys[i]);
        visibleAt(b);
    }
    expectSelectedTab(w, 4, 3);
    screenshot("option_krfree_community");
}

TEST_F(OptionWindowScreenshotTest, GlobalWindowOnTheAppInfoTab) {
    OptionLayerGl* w = open<OptionLayerGl>(edition::Global);
    ASSERT_NE(w, nullptr);
    showTab(w, 4);
    Node* withdraw = named(w->getShownTabLayer(), "popup_btn_withdraw");
    ASSERT_NE(withdraw, nullptr);
    EXPECT_FLOAT_EQ(centreOf(withdraw).x, 960) << "centred";
    visibleAt(withdraw);
    expectSelectedTab(w, 4, 0);
    screenshot("option_global_appinfo");
}

TEST_F(OptionWindowScreenshotTest, GlobalWindowOnTheCouponTab) {
    OptionLayerGl* w = open<OptionLayerGl>(edition::Global);
    ASSERT_NE(w, nullptr);
    showTab(w, 2);
    auto* coupon = dynamic_cast<OptionCouponLayer*>(w->getShownTabLayer());
    ASSERT_NE(coupon, nullptr);
    // No code is typed or sent here; the test calls complete itself, so the probe and the picture
    // show the tab as that call leaves it.
    coupon->complete(0, "SPRING-2024");
    visibleAt(named(coupon, "popup_btn_coupon_trade"));
    expectSelectedTab(w, 2, 1);
    screenshot("option_global_coupon");
}

TEST_F(OptionWindowScreenshotTest, GlobalWindowOnTheAccountTab) {
    // Gives the comparison its switch that is on; the game centre switch is the one that is off,
    // as there is no login.
    ConfigManager::getInstance()->setPictureVisible(true);
    OptionLayerGl* w = open<OptionLayerGl>(edition::Global);
    ASSERT_NE(w, nullptr);
    showTab(w, 3);
    for (int i = 0; i < 3; ++i) TestDriver::step();  // the platforms answer: no live login
    auto* account = dynamic_cast<OptionSocialLayerGl*>(w->getShownTabLayer());
    ASSERT_NE(account, nullptr);
    expectSwitches(account->getPictureSwitch(), account->getGameCenterSwitch());
    Node* gameCenterRow = account->getGameCenterSwitch()->getParent()->getParent();
    Sprite* icon = nullptr;
    // The last direct child that is a Sprite is kept, so a Sprite added to the row after the icon
    // would be probed in its place.
    for (Node* child : gameCenterRow->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child)) icon = s;
    ASSERT_NE(icon, nullptr) << "the Google Play games icon";
    visibleAt(icon);
    expectSelectedTab(w, 3, 0);
    screenshot("option_global_account");
}

TEST_F(OptionWindowScreenshotTest, JapaneseWindowOnTheAppInfoTab) {
    Json::Value info(Json::objectValue);
    info["result"] = "0";
    info["c_cash"] = "1234567";
    info["r_cash"] = "0";
    // Replaces the plain 0 from SetUp, before the window opens, with one reply for every request.
    // The lambda holds its own copy of info. The label must then show 1234567 grouped as
    // 1,234,567.
    server->setAnswer([info](const std::string&, const Json::Value&) { return info; });
    OptionLayerJp* w = open<OptionLayerJp>(edition::Japan);
    ASSERT_NE(w, nullptr);
    showTab(w, 4);
    auto* appInfo = dynamic_cast<OptionAppInfoLayerJp*>(w->getShownTabLayer());
    ASSERT_NE(appInfo, nullptr);
    EXPECT_NE(appInfo->getRubyBoughtLabel()->getString().find("1,234,567"), std::string::npos);
    Node* edit = named(appInfo, "popup_btn_userinfo_edit");
    ASSERT_NE(edit, nullptr);
    EXPECT_FLOAT_EQ(centreOf(edit).x, 960) << "centred";
    visibleAt(edit);
    expectSelectedTab(w, 4, 0);
    screenshot("option_jp_appinfo");
}

TEST_F(OptionWindowScreenshotTest, StandAloneWindowOnTheConnectTab) {
    OptionLayerKrFree* w = open<OptionLayerKrFree>(edition::KoreaFree);
    ASSERT_NE(w, nullptr);
    showTab(w, 3);
    for (int i = 0; i < 3; ++i) TestDriver::step();  // the platforms answer: no live login
    auto* connect = dynamic_cast<OptionConnectLayerKrFree*>(w->getShownTabLayer());
    ASSERT_NE(connect, nullptr);
    ASSERT_TRUE(showsOff(connect->getGameCenterSwitch()));
    visibleAt(connect->getGameCenterSwitch()->getSelectedItem());
    // The device-connect button (tag 2) stands on screen beside the switch.
    MenuItem* deviceConnect = nullptr;
    // The lambda calls itself, so it needs a named std::function captured by reference. It goes
    // depth first and keeps the first item with tag 2, even though the walk runs on to the end.
    std::function<void(Node*)> find = [&](Node* n) {
        for (Node* child : n->getChildren()) {
            if (auto* item = dynamic_cast<MenuItem*>(child))
                if (item->getTag() == 2 && !deviceConnect) deviceConnect = item;
            find(child);
        }
    };
    find(connect);
    ASSERT_NE(deviceConnect, nullptr);
    // The y axis points up, so the smaller value is the lower row.
    EXPECT_LT(centreOf(deviceConnect).y, centreOf(connect->getGameCenterSwitch()).y) << "the row below";
    visibleAt(deviceConnect);
    expectSelectedTab(w, 3, 4);
    screenshot("option_krfree_connect");
}

}  // namespace
