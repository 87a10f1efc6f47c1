// The paged web-page windows and their page area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;
using EventType = GCListWebView::EventType;

const std::vector<std::string> kThree = {"https://example.com/n1.html", "https://example.com/n2.html",
                                         "http://example.com/n3.html"};

// The tests open real windows in the scene inherited from GCSceneTest and judge page loads by the
// driver's "webview" journal. That journal shows which addresses were requested and in what order.
class ListWebViewTest : public GCSceneTest {
protected:
    // Window cannot be deduced from the arguments, so a caller names it:
    // open<GCQnaWebViewLayer>({url}). The scene holds the returned window, so a test that reads
    // the window after it has left the scene must retain it first.
    template <class Window>
    Window* open(const std::vector<std::string>& urls) {
        Window* w = Window::create(urls);
        scene->addChild(w);
        // One frame runs before the caller looks, so the window is checked as part of a running
        // scene and not just as built by create.
        TestDriver::step();
        return w;
    }
    static std::vector<std::string> loads() { return TestDriver::journal("webview"); }
};

TEST_F(ListWebViewTest, OnePageShowsNoArrowsAndNoCounter) {
    auto* w = open<GCEventNoticeWebViewLayer>({kThree[0]});
    ASSERT_NE(w->getWebView(), nullptr);
    EXPECT_FALSE(w->getLeftArrow()->isVisible());
    EXPECT_FALSE(w->getRightArrow()->isVisible());
    EXPECT_FALSE(w->getPageLabel()->isVisible());
    EXPECT_EQ(loads(), (std::vector<std::string>{"load " + kThree[0]}));
    EXPECT_EQ(w->getTitle(), GCTextDb::getInstance()->getGameCenterText(626));
    // The comparison above would also pass if the text lookup gave an empty string on both sides,
    // so the title is checked for content separately.
    EXPECT_FALSE(w->getTitle().empty());
}

TEST_F(ListWebViewTest, ThreePagesStepOneByOneWithoutWrapping) {
    auto* w = open<GCEventNoticeWebViewLayer>(kThree);
    EXPECT_TRUE(w->getRightArrow()->isVisible());
    EXPECT_EQ(w->getPageLabel()->getString(), "1/3");
    w->prev(nullptr, EventType::TOUCH_UP_INSIDE);  // first page: the sound only
    EXPECT_EQ(w->getPageLabel()->getString(), "1/3");
    w->next(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(w->getPageLabel()->getString(), "2/3");
    w->next(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(w->getPageLabel()->getString(), "3/3");
    w->next(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(w->getPageLabel()->getString(), "3/3");
    // The index counts from zero while the label counts from one, so "3/3" goes with index 2.
    EXPECT_EQ(w->getPageIndex(), 2);
    // Four taps have been made, one left and three right. Two of them, at either end of the list,
    // moved nothing, so the sound follows the tap and not the page change.
    EXPECT_EQ(sounds("fx_ui_switch_01_arrow.ogg"), 4u);
    // There is one load per page reached. The taps refused at either end add no entry, so staying
    // on a page does not reload it.
    EXPECT_EQ(loads(),
              (std::vector<std::string>{"load " + kThree[0], "load " + kThree[1], "load " + kThree[2]}));
    w->prev(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(w->getPageLabel()->getString(), "2/3");
}

TEST_F(ListWebViewTest, NoAddressShowsTheFrameOnly) {
    // The empty braces become an empty address list. The window must still build its frame and
    // take a tap on the arrow handler with no web view behind it.
    auto* w = open<GCEventNoticeWebViewLayer>({});
    EXPECT_EQ(w->getWebView(), nullptr);
    EXPECT_NE(w->getBackground(), nullptr);
    EXPECT_FALSE(w->getRightArrow()->isVisible());
    EXPECT_FALSE(w->getPageLabel()->isVisible());
    w->next(nullptr, EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(loads().empty());
}

TEST_F(ListWebViewTest, TheBackKeyClosesAndRestoresTheStack) {
    for (Key key : {Key(6), Key(47)}) {
        engine::Layer* under = engine::Layer::create();
        scene->addChild(under);
        // A plain layer goes on the stack first, so the test can tell that closing the window
        // uncovers what was below and does not empty the stack.
        GCKeyBackManager::getInstance()->addKeyBackLayer(under);
        auto* w = open<GCQnaWebViewLayer>({kThree[0]});
        // Closing takes the window out of the scene, which gives up the scene's reference. The
        // extra reference keeps the object alive for the getParent check and is returned with
        // release below.
        w->retain();
        EXPECT_TRUE((GCKeyBackManager::getInstance()->topKeyBackLayer() == w));
        TestDriver::keyRelease(key);
        TestDriver::step();
        EXPECT_EQ(w->getParent(), nullptr);
        EXPECT_TRUE((GCKeyBackManager::getInstance()->topKeyBackLayer() == under));
        w->release();
        // The layer underneath is taken off by hand, so the pass for the second key does not start
        // with an entry left by the first.
        GCKeyBackManager::getInstance()->popKeyBackLayer(under);
    }
}

TEST_F(ListWebViewTest, AWindowLeavingTheSceneLeavesTheStack) {
    auto* w = open<GCJpEventDescViewLayer>({kThree[0]});
    w->removeFromParent();
    TestDriver::step();
    // Only the pointer's value is compared here. The window was not retained, so it may already be
    // destroyed and must not be dereferenced.
    EXPECT_FALSE((GCKeyBackManager::getInstance()->topKeyBackLayer() == w));
    // Destroyed while never shown: gone from the stack too.
    GCJpEventRewardInfoViewLayer* unshown = GCJpEventRewardInfoViewLayer::create(kThree[0]);
    // This window has not been added to any scene and is already on top, so registration with the
    // back-key stack happens in create.
    EXPECT_TRUE((GCKeyBackManager::getInstance()->topKeyBackLayer() == unshown));
    unshown->retain();
    unshown->release();
    // The retain and release pair cancels out, which leaves the autorelease pool holding the last
    // reference. Clearing the pool destroys the window, and that has to remove its stack entry.
    engine::AutoreleasePool::instance().clear();
    EXPECT_FALSE(GCKeyBackManager::getInstance()->size() != 0);
}

TEST_F(ListWebViewTest, OnlyHttpHttpsAndAboutBlankAreLoaded) {
    struct Case {
        const char* url;
        bool loaded;
        const char* scheme;
    };
    const Case cases[] = {
        {"https://example.com/a", true, ""},
        {"HTTP://example.com/b", true, ""},
        {"about:blank", true, ""},
        {"javascript:alert(1)", false, "javascript"},
        {"file:///etc/passwd", false, "file"},
        {"data:text/html,hi", false, "data"},
        {"https://", false, "https"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The journal is cleared for each row, so both the load count and the refusal message
        // belong to this row's window and not to an earlier one.
        TestDriver::clearJournal();
        auto* w = open<GCBonusEventDescViewLayer>({c.url});
        EXPECT_EQ(loads().size(), c.loaded ? 1u : 0u);
        if (!c.loaded) {
            EXPECT_TRUE(engine::Journal::instance().contains(
                "log", std::string("refused a page address of scheme \"") + c.scheme + "\""));
        }
        w->removeFromParent();
    }
}

TEST_F(ListWebViewTest, TheBonusWindowIsUntitledAndAHiddenPageHidesTheNativeView) {
    auto* w = open<GCBonusEventDescViewLayer>({kThree[0]});
    EXPECT_EQ(w->getTitle(), "");
    GCWebView* page = w->getWebView();
    EXPECT_TRUE(page->getNativeView()->isShownOnScreen());
    page->setVisible(false);
    EXPECT_FALSE(page->getNativeView()->isVisible());
    // Two answers are read from the native view: its own visible flag, and whether it actually
    // shows on screen. Hiding the page node must turn off both, and showing it again must bring
    // the view back.
    EXPECT_FALSE(page->getNativeView()->isShownOnScreen());
    page->setVisible(true);
    EXPECT_TRUE(page->getNativeView()->isShownOnScreen());
}

TEST_F(ListWebViewTest, RankingRewardsPageWithArrowsAlwaysShown) {
    struct Case {
        std::vector<std::string> urls;
        std::vector<std::string> counter;  // after opening, then after each right arrow
    };
    // With two addresses the second tap finds no further page and the counter stays at "2/2". With
    // one address the first tap already leaves "1/1" unchanged.
    const Case cases[] = {
        {{kThree[0], kThree[1]}, {"1/2", "2/2", "2/2"}},
        {{kThree[2]}, {"1/1", "1/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.urls.size());
        GCRankingRewardViewLayer* w = GCRankingRewardViewLayer::create(c.urls);
        scene->addChild(w);
        TestDriver::step();
        EXPECT_EQ(w->getTitle(), GCTextDb::getInstance()->getGameCenterText(151));
        ASSERT_NE(w->getWebView(), nullptr);
        // These hold for the single-address row too, unlike in the event notice window, which
        // hides its arrows and counter when there is one page.
        EXPECT_TRUE(w->getLeftArrow()->isVisible());
        EXPECT_TRUE(w->getRightArrow()->isVisible());
        EXPECT_TRUE(w->getPageLabel()->isVisible());
        EXPECT_EQ(w->getPageLabel()->getString(), c.counter[0]);
        for (size_t i = 1; i < c.counter.size(); ++i) {
            w->next(nullptr, EventType::TOUCH_UP_INSIDE);
            EXPECT_EQ(w->getPageLabel()->getString(), c.counter[i]);
        }
        w->retain();
        TestDriver::keyRelease(Key(6));
        TestDriver::step();
        EXPECT_EQ(w->getParent(), nullptr);
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
        w->release();
    }
}

TEST_F(ListWebViewTest, RankingRewardsOfAnEmptyListLeaveAtOnce) {
    GCRankingRewardViewLayer* w = GCRankingRewardViewLayer::create({});
    // An empty list still yields a window, not null, so a caller gets an object that then removes
    // itself. It does not register with the back-key stack, which the next check shows.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    scene->addChild(w);
    // The window leaves the scene by itself during the steps, so it is retained for the checks
    // that follow.
    w->retain();
    TestDriver::step(2);
    EXPECT_EQ(w->getParent(), nullptr);
    EXPECT_EQ(w->getWebView(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    EXPECT_TRUE(loads().empty());
    w->release();
}

TEST_F(ListWebViewTest, ScreenshotOfAPagedWindow) {
    TestDriver::setFrameSize(1920, 1080);
    auto* w = open<GCEventNoticeWebViewLayer>(kThree);
    // Page two of three has a neighbour on either side, so both arrows have a page to go to when
    // the picture is taken.
    w->next(nullptr, EventType::TOUCH_UP_INSIDE);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("list_web_view.png", image));
    auto at = [&](int x, int y) { return pixel(image, x, y); };
    // The window 1314 × 1030 around the centre: the page box (1282 × 827 at 470 from the frame's
    // bottom) lies over the frame, the arrows on its two edges.
    const Vec2 origin = w->getBackground()->convertToWorldSpace(Vec2(0, 0));
    const int left = int(origin.x), bottom = int(origin.y);
    // The box is 1282 wide in a 1314 frame, which leaves 16 at each side, and its lower edge is at
    // 470 - 413.5 = 56.5. The point (20, 20) is therefore below the box, on bare frame.
    const engine::Color4B frame = at(left + 20, bottom + 20);
    // This is the middle of the page box: 657 is half of 1314, and 470 is the height of the box's
    // centre.
    const engine::Color4B page = at(left + 657, bottom + 470);
    // The native page box is light grey, the frame cream.
    EXPECT_NEAR(page.r, 237, 4);
    EXPECT_NEAR(page.b, 237, 4);
    EXPECT_LT(frame.b, 220);
    EXPECT_GT(frame.r, 240);
    // The arrows' faces, beside the white heads in their middles.
    const engine::Color4B right = at(left + 1314, bottom + 515 + 40);
    // The sample lies on the frame's right edge, 40 above its mid-height of 515. Strong green with
    // little red tells this arrow from the left one, which is tested for blue.
    EXPECT_GT(right.g, 200);
    EXPECT_LT(right.r, 80);
    const engine::Color4B leftArrow = at(left, bottom + 515 + 40);
    EXPECT_GT(leftArrow.b, 200);
    EXPECT_LT(leftArrow.r, 80);
}

}  // namespace
