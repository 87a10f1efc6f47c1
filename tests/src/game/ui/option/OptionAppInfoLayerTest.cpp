// The app information tabs: the lines and versions, the account buttons by edition and platform
// type with the screens they open, and the Japanese rubies asked from the loopback game server each
// time the tab shows (a refusal, a reply after the tab has gone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionTestSupport.h"
#include "common/DownDic.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/option/OptionAppInfoLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layerUtil/GCLogOutPopUp.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

std::string text(const char* key) {
    return DownDic::getInstance()->get(key);
}
// Builds a line as the tabs do, caption, " : " and value. An empty value leaves the caption with
// its trailing separator, which is how a ruby line looks before the server has answered.
std::string line(const char* key, const std::string& value) {
    return text(key) + " : " + value;
}
// Takes direct children only, in child order, so captions inside buttons are left out and the
// tests can address a line by its index.
std::vector<std::string> labels(Node* parent) {
    std::vector<std::string> out;
    for (Node* child : parent->getChildren())
        if (auto* l = dynamic_cast<Label*>(child)) out.push_back(l->getString());
    return out;
}

class OptionAppInfoLayerTest : public OptionFixture {
protected:
    void SetUp() override {
        OptionFixture::SetUp();
        // Differs from the current version 1.0.0, so a tab that swapped the latest and current
        // lines would fail.
        GCInfo::getInstance()->setLastAppVersion("1.2.0");
    }
    void answerInfo(const Json::Value& reply) {
        // The reply is captured by value because the server calls this function long after the
        // argument has gone. Every request gets the same body, whatever its path.
        server->setAnswer([reply](const std::string&, const Json::Value&) { return reply; });
    }
};

TEST_F(OptionAppInfoLayerTest, LinesShowIdsAndVersionsWithDataVersionZero) {
    OptionAppInfoLayer* tab = showTab<OptionAppInfoLayer>();
    ASSERT_NE(tab, nullptr);
    const std::vector<std::string> expected = {
        line("option_appinfo_customer", text("option_appinfo_customer_address")),
        line("option_appinfo_user_id", "gc-user-1"),
        text("option_appinfo_app_ver"),
        line("option_appinfo_latest_ver", "1.2.0"),
        line("option_appinfo_curr_ver", "1.0.0"),
        text("option_appinfo_data_ver"),
        line("option_appinfo_latest_ver", "0"),
        line("option_appinfo_curr_ver", "0"),
    };
    EXPECT_EQ(labels(tab), expected);
    // The first line 60 below the panel's top (166 + 472), headers at 52, values at 92 from its edge.
    std::vector<Label*> lines;
    for (Node* child : tab->getChildren())
        if (auto* l = dynamic_cast<Label*>(child)) lines.push_back(l);
    ASSERT_EQ(lines.size(), 8u);
    // The first line is at 166 + 472 - 60 = 578. A step to a customer, user id or header line is
    // 64 and a step to a version value 41, so 450 is followed by 409 and 368 and then by 304. The
    // panel's left edge is at 30, which gives 30 + 52 = 82 and 30 + 92 = 122.
    const float ys[] = {578, 514, 450, 409, 368, 304, 263, 222};
    const float xs[] = {82, 82, 82, 122, 122, 82, 122, 122};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i]->getPositionY(), ys[i]) << i;
        EXPECT_FLOAT_EQ(lines[i]->getPositionX(), xs[i]) << i;
        EXPECT_EQ(lines[i]->getAnchorPoint(), Vec2(0, 0.5f));
    }
}

TEST_F(OptionAppInfoLayerTest, StoredDataVersionShowsOnBothLines) {
    // One stored number feeds both data version lines; without it both show 0.
    UserDefault::getInstance()->setIntegerForKey("downLoadKey", 42);
    OptionAppInfoLayer* tab = showTab<OptionAppInfoLayer>();
    ASSERT_NE(tab, nullptr);
    const std::vector<std::string> got = labels(tab);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[6], line("option_appinfo_latest_ver", "42"));
    EXPECT_EQ(got[7], line("option_appinfo_curr_ver", "42"));
}

TEST_F(OptionAppInfoLayerTest, AccountButtonsByEditionAndPlatformType) {
    struct Case {
        const char* name;
        edition::Type edition;
        int platform;
        const char* logout;  // null: no logout shown
        float withdrawX;
    };
    // Logout needs the Korean edition and a platform type of 4 or 2. It then shares the row with
    // withdraw, each 208 from the middle: 501 - 208 = 293 and 501 + 208 = 709. Alone, withdraw
    // sits at 501, half of the tab's width.
    const Case cases[] = {
        {"Ridiv login", edition::Korea, 4, "popup_btn_logout_ridiv", 709},
        {"Google login", edition::Korea, 2, "popup_btn_logout", 709},
        {"guest", edition::Korea, 0, nullptr, 501},
        {"device", edition::Korea, 6, nullptr, 501},
        {"global, Ridiv type", edition::Global, 4, nullptr, 501},
        {"global, Google", edition::Global, 2, nullptr, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edition::set(c.edition);
        GCInfo::getInstance()->setPlatformType(c.platform);
        OptionAppInfoLayer* tab = showTab<OptionAppInfoLayer>();
        ASSERT_NE(tab, nullptr);
        Node* withdraw = named(tab, "popup_btn_withdraw");
        ASSERT_NE(withdraw, nullptr);
        EXPECT_EQ(withdraw->getPosition(), Vec2(c.withdrawX, 28));
        EXPECT_EQ(withdraw->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(withdraw->getTag(), 1);
        Node* logout = named(tab, c.logout ? c.logout : "popup_btn_logout");
        if (c.logout) {
            ASSERT_NE(logout, nullptr);
            EXPECT_TRUE(logout->isVisible());
            EXPECT_EQ(logout->getPosition(), Vec2(293, 28));
            EXPECT_EQ(logout->getTag(), 0);
        } else {
            // Both a missing and a hidden logout button count as not shown, so the tab is free to
            // do either.
            EXPECT_TRUE(logout == nullptr || !logout->isVisible());
        }
        tab->removeFromParent();
    }
}

TEST_F(OptionAppInfoLayerTest, ButtonsOpenTheirScreensWithSound28) {
    // Type 4 decides which logout button exists, so it has to be set before the tab is created.
    GCInfo::getInstance()->setPlatformType(4);
    OptionAppInfoLayer* tab = showTab<OptionAppInfoLayer>();
    ASSERT_NE(tab, nullptr);
    tap(named(tab, "popup_btn_logout_ridiv"));
    EXPECT_NE(testsupport::findNode<GCLogOutPopUp>(scene), nullptr);
    EXPECT_EQ(testsupport::findNode<GCWithDrawPopUp>(scene), nullptr);
    EXPECT_EQ(sounds(28), 1);
    // Clears the first popup away before the second button is tried.
    testsupport::findNode<GCLogOutPopUp>(scene)->removeFromParent();
    // The callback goes by the sender's tag, here 1 for withdraw; logout has 0.
    tab->menuCallback(named(tab, "popup_btn_withdraw"));
    EXPECT_NE(testsupport::findNode<GCWithDrawPopUp>(scene), nullptr);
    EXPECT_EQ(sounds(28), 2);
    Node* stray = Node::create();
    stray->setTag(7);
    // With an unknown tag not even the sound is played, unlike in the account tabs, where the
    // click comes regardless.
    tab->menuCallback(stray);
    EXPECT_EQ(sounds(28), 2) << "another tag does nothing";
}

class OptionAppInfoLayerJpTest : public OptionAppInfoLayerTest {
protected:
    void SetUp() override {
        OptionAppInfoLayerTest::SetUp();
        edition::set(edition::Japan);
        GCInfo::getInstance()->setPlatformId("jp-platform-9");
        Json::Value reply;
        reply["result"] = "0";
        // One amount comes as text and the other as a number, so the tab has to read both forms.
        // c_cash ends up on the bought line, grouped as 1,234,567, and r_cash on the acquired
        // line.
        reply["c_cash"] = "1234567";
        reply["r_cash"] = 0;
        answerInfo(reply);
    }
};

TEST_F(OptionAppInfoLayerJpTest, RubiesAreAskedEachTimeTheTabShows) {
    OptionAppInfoLayerJp* tab = OptionAppInfoLayerJp::create(Size(1002, 768));
    ASSERT_NE(tab, nullptr);
    // The test's own reference lets the tab leave the scene and come back; the release at the end
    // balances it.
    tab->retain();
    EXPECT_EQ(tab->getRubyBoughtLabel()->getString(), line("jpoption_appinfo_ruby_buy", ""));
    // Entering the scene is what sends the request. Creating the tab does not, which is why the
    // line above still has no amount.
    scene->addChild(tab);
    pump();
    ASSERT_EQ(bodies("114_get_info.php").size(), 1u);
    EXPECT_EQ(bodies("114_get_info.php")[0]["session"].asString(), "sess-1");
    EXPECT_EQ(tab->getRubyBoughtLabel()->getString(), line("jpoption_appinfo_ruby_buy", "1,234,567"));
    EXPECT_EQ(tab->getRubyAcquiredLabel()->getString(), line("jpoption_appinfo_ruby_acquired", "0"));

    tab->removeFromParent();
    // The second showing is refused. The request count still rises to 2 and popup 3 appears, but
    // the amounts from the first reply stay on the lines.
    answerResult(Json::Value("3"));
    TestDriver::clearJournal();
    scene->addChild(tab);
    pump();
    EXPECT_EQ(bodies("114_get_info.php").size(), 2u) << "asked again";
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(tab->getRubyBoughtLabel()->getString(), line("jpoption_appinfo_ruby_buy", "1,234,567"))
        << "a refusal keeps the lines";
    tab->release();
}

TEST_F(OptionAppInfoLayerJpTest, ContentLinesAndThePasswordEdit) {
    OptionAppInfoLayerJp* tab = showTab<OptionAppInfoLayerJp>();
    ASSERT_NE(tab, nullptr);
    pump();
    extension::ScrollView* view = tab->getScrollView();
    EXPECT_EQ(view->getViewSize(), Size(942, 456));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(942, 502));
    // The content is 46 taller than the view, 502 against 456, so it has to be scrolled to its
    // minimum offset for the first line to be seen.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset()) << "opened at the top";
    const std::vector<std::string> got = labels(view->getContainer());
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[0], line("platform_id", "jp-platform-9"));
    EXPECT_EQ(got[7], text("jpoption_appinfo_ruby_curr"));
    Node* edit = named(tab, "popup_btn_userinfo_edit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getPosition(), Vec2(501, 28));
    tap(edit);
    EXPECT_NE(testsupport::findNode<PasswordEditLayer>(scene), nullptr);
    EXPECT_EQ(sounds(28), 1);
}

TEST_F(OptionAppInfoLayerJpTest, InfoReplyAfterTheTabHasGoneIsDropped) {
    // Has to come before the tab is shown, because showing it sends the request at once and the
    // reply could arrive before the removal.
    server->hold();
    OptionAppInfoLayerJp* tab = showTab<OptionAppInfoLayerJp>();
    ASSERT_NE(tab, nullptr);
    tab->removeFromParent();
    TestDriver::step();
    // Leaves just what is logged after the release, so the message belongs to the held reply.
    TestDriver::clearJournal();
    server->release();
    pump();
    EXPECT_TRUE(TestDriver::journalContains("log", "has gone, the answer is dropped"));
}

}  // namespace
