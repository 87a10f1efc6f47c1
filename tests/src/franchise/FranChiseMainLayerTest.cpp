// The franchise window: built on the ranking tab with its one request, tab switches and the loads
// they ask for, the back key and the close button, the retention event and the progress wheel, and
// its screenshot with the selected tab face against the others.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseMainLayer.h"
#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "host/ScriptedHost.h"
#include "src/gamecenter/GCPacketTestSupport.h"

namespace {

using engine::TestDriver;
using engine::Vec2;

class FranChiseMainLayerTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
        answerJson("30_rank_list.php", R"({"result":"0","size_list":["S"],"rank_list":[]})");
        answerJson("30_frn_rc.php", R"({"result":"0","rc_list":[]})");
    }
    FranChiseMainLayer* open() {
        FranChiseMainLayer* w = FranChiseMainLayer::create("u-7");
        EXPECT_NE(w, nullptr);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        w->setPosition(Vec2(win.width / 2, win.height / 2));
        scene->addChild(w);
        TestDriver::step();
        return w;
    }
    // The requests of one list script the server read so far.
    size_t requests(const char* script) {
        GCSceneTest::deliver();
        return sent(script).size();
    }
    // The own-franchise tab's info requests the server read so far.
    size_t infoRequests() {
        GCSceneTest::deliver();
        return sent("30_frn_info.php").size();
    }
    static void tapTab(FranChiseMainLayer* w, int index) {
        GCToggleLayer* tab = w->getTapLayer()->getToggleLayerIndex(index);
        ASSERT_NE(tab, nullptr);
        tab->clickToggle(tab->getToggleItem());
    }
    // Which content layers are visible: ranking, recommendation, search, own franchise.
    static std::vector<bool> visible(FranChiseMainLayer* w) {
        return {w->getRankingLayer()->isVisible(), w->getRecommendLayer()->isVisible(),
                w->getSearchLayer()->isVisible(), w->getInfoLayer()->isVisible()};
    }
};

TEST_F(FranChiseMainLayerTest, OpensOnTheRankingWithItsOneRequest) {
    FranChiseMainLayer* w = open();
    EXPECT_EQ(w->getUserId(), "u-7");
    EXPECT_EQ(visible(w), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(w->getTapLayer()->getToggleCount(), 4);
    // The retention event once, after the window was built (the wheel shown and hidden before; the
    // ranking's reply hides it again later).
    size_t wheelShown = 0, wheelHidden = 0, retention = 0, order = 0, retentionAt = 0, hiddenAt = 0;
    for (const host::HostCall& c : host::ScriptedHost::calls()) {
        ++order;
        if (c.classPath == host::classes::kProgress && c.method == "showProgressWheel") ++wheelShown;
        if (c.classPath == host::classes::kProgress && c.method == "hideProgressWheel" && !retention) {
            ++wheelHidden;
            hiddenAt = order;
        }
        if (c.classPath == host::classes::kIgaw && c.method == "retention" && !c.args.empty() &&
            c.args[0].s == "frn_visit") {
            ++retention;
            retentionAt = order;
        }
    }
    EXPECT_EQ(wheelShown, 1u);
    EXPECT_EQ(wheelHidden, 1u);
    EXPECT_EQ(retention, 1u);
    EXPECT_GT(retentionAt, hiddenAt);
    // On the back-key stack.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), w);
    // The ranking tab's one request, for size type 0.
    ASSERT_EQ(requests("30_rank_list.php"), 1u);
    EXPECT_EQ(sent("30_rank_list.php")[0].body["size_type"], Json::Value(0));
    EXPECT_EQ(sent("30_frn_rc.php").size() + sent("30_frn_serach.php").size(), 0u);
}

TEST_F(FranChiseMainLayerTest, TabsShowTheirLayerAndAskForTheirData) {
    FranChiseMainLayer* w = open();
    ASSERT_EQ(requests("30_rank_list.php"), 1u) << "the tab's own first request";
    // The ranking tab right after opening counts as a change: it asks again; a second tap does not.
    tapTab(w, 0);
    EXPECT_EQ(requests("30_rank_list.php"), 2u);
    tapTab(w, 0);
    EXPECT_EQ(requests("30_rank_list.php"), 2u);
    EXPECT_EQ(sounds("gamecenter/sound/fx_ui_switch_02_1depth.ogg"), 1u);

    // Own franchise twice: one load; then another tab and back: a second one.
    tapTab(w, 3);
    tapTab(w, 3);
    EXPECT_EQ(infoRequests(), 1u);
    EXPECT_EQ(visible(w), (std::vector<bool>{false, false, false, true}));
    tapTab(w, 0);
    tapTab(w, 3);
    EXPECT_EQ(infoRequests(), 2u);
    EXPECT_EQ(requests("30_rank_list.php"), 3u);

    // The search tab asks for nothing; the recommendations load. Each list shows with its tab.
    tapTab(w, 2);
    EXPECT_EQ(visible(w), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(requests("30_frn_serach.php") + sent("30_frn_rc.php").size(), 0u);
    EXPECT_FALSE(w->getRankingLayer()->getRankScrollView()->isVisible());
    EXPECT_FALSE(w->getRecommendLayer()->getListScrollView()->isVisible());
    EXPECT_TRUE(w->getSearchLayer()->getListScrollView()->isVisible());
    tapTab(w, 1);
    EXPECT_EQ(visible(w), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(requests("30_frn_rc.php"), 1u);
    EXPECT_TRUE(w->getRecommendLayer()->getListScrollView()->isVisible());

    // A sender with another tag changes nothing.
    engine::Node* stranger = engine::Node::create();
    stranger->setTag(7);
    const size_t before = seen().size();
    w->clickTap(stranger);
    GCSceneTest::deliver();
    EXPECT_EQ(seen().size(), before);
    EXPECT_EQ(visible(w), (std::vector<bool>{false, true, false, false}));
}

TEST_F(FranChiseMainLayerTest, KeysSixAndFortySevenCloseIt) {
    const struct {
        int key;
        bool closes;
    } cases[] = {{6, true}, {47, true}, {5, false}, {7, false}, {46, false}};
    for (const auto& c : cases) {
        engine::Layer* below = engine::Layer::create();
        scene->addChild(below);
        GCKeyBackManager::getInstance()->addKeyBackLayer(below);
        FranChiseMainLayer* w = open();
        w->retain();
        TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(c.key));
        TestDriver::step();
        EXPECT_EQ(w->getParent() == nullptr, c.closes) << c.key;
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), c.closes ? below : w) << c.key;
        if (!c.closes) w->close();
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), below) << c.key;
        w->release();
        GCKeyBackManager::getInstance()->popKeyBackLayer(below);
        below->removeFromParent();
    }
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());
}

TEST_F(FranChiseMainLayerTest, LeavingTheSceneTakesItOffTheBackKeyStack) {
    FranChiseMainLayer* w = open();
    ASSERT_EQ(GCKeyBackManager::getInstance()->size(), 1u);
    w->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());
}

TEST_F(FranChiseMainLayerTest, TheCloseButtonClosesIt) {
    FranChiseMainLayer* w = open();
    w->retain();
    TestDriver::tap(Vec2(1920 - 78, 1080 - 78));
    TestDriver::step();
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    w->release();
}

TEST_F(FranChiseMainLayerTest, Screenshot) {
    FranChiseMainLayer* w = open();
    tapTab(w, 3);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_window.png", image));
    // The selected tab (own franchise, the last) shows the orange face, the first the blue one.
    GCTapLayer* bar = w->getTapLayer();
    const engine::Size tab = bar->getToggleLayerIndex(0)->getContentSize();
    const Vec2 first = bar->convertToWorldSpace(Vec2(tab.width / 2, tab.height / 2 + 30));
    const Vec2 last = bar->convertToWorldSpace(Vec2(tab.width * 3.5f, tab.height / 2 + 30));
    const engine::Color4B selected = pixel(image, static_cast<int>(last.x), static_cast<int>(last.y));
    const engine::Color4B unselected = pixel(image, static_cast<int>(first.x), static_cast<int>(first.y));
    EXPECT_GT(selected.r, 200) << int(selected.r) << "," << int(selected.g) << "," << int(selected.b);
    EXPECT_LT(selected.b, 80);
    EXPECT_GT(unselected.b, 140) << int(unselected.r) << "," << int(unselected.g) << "," << int(unselected.b);
    EXPECT_LT(unselected.r, 150);
    // The bar's right end at 1741 (plus the extra width), standing 22 into the 918 high table.
    const engine::Rect box = bar->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMaxX(), 1741 + GCInfo::getInstance()->getAdditionalWidth());
    EXPECT_FLOAT_EQ(box.getMinY(), 918 - 22);
    const engine::Color4B rightOfBar = pixel(image, static_cast<int>(box.getMaxX()) + 30, 930);
    EXPECT_GT(rightOfBar.r, rightOfBar.b + 60) << "no tab right of the bar";
}

}  // namespace
