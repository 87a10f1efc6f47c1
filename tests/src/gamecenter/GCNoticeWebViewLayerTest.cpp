// The system page of the start-up and the daily notice pages with their "not again today" box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "RecordingLoginLayer.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "platform/MyDevice.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using EventType = GCNoticeWebViewLayer::EventType;

// Local time in a zone nine hours east of UTC (no daylight saving).
int64_t at(int year, int month, int day, int hour, int minute) {
    // The tm fields count years from 1900 and months from 0, so 2026 and 12 are stored as 126 and
    // 11. mktime reads them as local time, which makes the result depend on the TZ value set in
    // SetUp: noon on 21 December 2026 comes out as 03:00 UTC of that day.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value leaves it to mktime to decide whether daylight saving applies; zero or one
    // would state it outright.
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

// Pins the time zone, builds the notice list and keeps what the tests look at afterwards: the
// number of callback runs and the pages that were opened. A test fixes the clock first, then sets
// the notices and ticks, then opens a page, because the choice of the first page depends on all
// three.
class NoticePageTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        // getenv returns null for an unset variable, and a std::string can't be built from null.
        // The value is copied because setenv may invalidate the pointer. An unset and an empty TZ
        // both end up as the empty string here.
        oldTz = std::getenv("TZ") ? std::getenv("TZ") : "";
        // The sign in a POSIX TZ value is the offset to add to reach UTC, so KST-9 means nine
        // hours ahead of it. KST+9 would move the four o'clock boundary by eighteen hours.
        setenv("TZ", "KST-9", 1);
        tzset();
    }
    void TearDown() override {
        // Removing the variable is not the same as setting it to an empty text, which C libraries
        // commonly read as UTC instead of the system's own zone.
        if (oldTz.empty())
            unsetenv("TZ");
        else
            setenv("TZ", oldTz.c_str(), 1);
        tzset();
        // The tests freeze the clock with setFixed; going back to live time keeps the frozen
        // moment from reaching whatever runs next.
        engine::Clock::setLive();
        GCSceneTest::TearDown();
    }
    // Stores a reply with count notices, numbered from 1, with the numbers as JSON strings. A
    // count of 0 gives an empty array, the case of the empty-list test. The function has to return
    // void because ASSERT_TRUE leaves it with a plain return; a failed assertion ends this helper,
    // not the calling test.
    static void notices(int count) {
        std::string json = "{\"notify\":[";
        for (int i = 1; i <= count; ++i)
            json += std::string(i > 1 ? "," : "") + "{\"notify_no\":\"" + std::to_string(i) +
                    "\",\"notify_url\":\"https://example.com/notice" + std::to_string(i) + ".html\"}";
        json += "]}";
        Json::Value reply;
        ASSERT_TRUE(engine::parseJson(json, &reply));
        GCInfo::getInstance()->setNoticeInfo(reply);
    }
    // The stored flag means "show this notice", so ticking the box is written as false. For notice
    // 1 the key is gc_notice_1, as the four o'clock test reads it.
    static void tick(int notifyNo) {
        engine::UserDefault::getInstance()->setBoolForKey(GCNoticeWebViewLayer::flagKey(notifyNo).c_str(),
                                                          false);
    }
    // Opens a page as the game would and runs one frame. The extra retain keeps the page alive
    // after it has removed itself from the scene, so that a test can still ask for its parent or
    // call next on it. Each test that opens a page gives these references back with release().
    GCNoticeWebViewLayer* open(bool force) {
        GCNoticeWebViewLayer* page = GCNoticeWebViewLayer::create([this] { ++callbacks; }, force);
        scene->addChild(page, 1000);
        page->retain();
        opened.push_back(page);
        TestDriver::step();
        return page;
    }
    // The newest web view entry of the journal, or an empty text when nothing was loaded, so that
    // a comparison fails instead of reading back() of an empty vector.
    static std::string lastLoad() {
        const std::vector<std::string> j = TestDriver::journal("webview");
        return j.empty() ? "" : j.back();
    }
    // Clearing the list after the releases makes a second call harmless, since no page is released
    // twice.
    void release() {
        for (engine::Node* n : opened) n->release();
        opened.clear();
    }
    // Counts the runs of the closure given to each page. Pages opened in one test share it, so a
    // test that opens several sets it back to 0 in between.
    int callbacks = 0;
    std::vector<engine::Node*> opened;
    std::string oldTz;
};

// The label counts positions in the full list, not among the notices shown: with 2 of 3 ticked,
// next goes from "1/3" straight to "3/3". Forcing the page stops at "2/3" as well.
TEST_F(NoticePageTest, ATickedNoticeIsSkippedUnlessForced) {
    engine::Clock::setFixed(at(2026, 12, 21, 12, 0));
    notices(3);
    // Today's reset has run; the second notice was ticked after it.
    engine::UserDefault::getInstance()->setStringForKey("gc_today", "20261221");
    // The stored day already equals the day of the clock, so opening the page doesn't start a new
    // day and the tick survives. With another day stored, the reset would bring the notice back.
    tick(2);
    GCNoticeWebViewLayer* page = open(false);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getPageLabel()->getString(), "1/3");
    EXPECT_EQ(lastLoad(), "load https://example.com/notice1.html");
    EXPECT_FALSE(page->getCheckMark()->isVisible());
    page->next(page, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(page->getPageLabel()->getString(), "3/3");
    // Going past the last notice runs the callback at once, while the detachment from the scene is
    // checked one frame later.
    page->next(page, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(callbacks, 1);
    TestDriver::step();
    EXPECT_EQ(page->getParent(), nullptr);
    // A late touch on a page that has already closed must not run the callback a second time. The
    // page can still be called because open() retained it.
    page->next(page, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(callbacks, 1);

    GCNoticeWebViewLayer* forced = open(true);
    EXPECT_EQ(forced->getPageLabel()->getString(), "1/3");
    forced->next(forced, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(forced->getPageLabel()->getString(), "2/3");
    EXPECT_TRUE(forced->getCheckMark()->isVisible());  // its stored tick shows
    forced->next(forced, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(forced->getPageLabel()->getString(), "3/3");
    release();
}

// With nothing left to show, the callback already runs while the page opens, so the start-up goes
// on without a touch. The web view gets about:blank instead of a notice, and the page leaves no
// entry with the back key manager.
TEST_F(NoticePageTest, AllTickedRunsTheCallbackOnceAndShowsNothing) {
    engine::Clock::setFixed(at(2026, 12, 21, 12, 0));
    notices(2);
    engine::UserDefault::getInstance()->setStringForKey("gc_today", "20261221");
    tick(1);
    tick(2);
    GCNoticeWebViewLayer* page = open(false);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(lastLoad(), "load about:blank");
    TestDriver::step();
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    release();
}

TEST_F(NoticePageTest, ATickLastsUntilFourOClockNextDay) {
    notices(1);
    struct Case {
        int day, hour, minute;
        bool shown;
    };
    // Ticked at 23:00 on the 21st, after that day's reset.
    engine::Clock::setFixed(at(2026, 12, 21, 23, 0));
    {
        GCNoticeWebViewLayer* page = open(false);
        EXPECT_EQ(page->getPageLabel()->getString(), "1/1");
        page->clickCheckBox(nullptr);
        EXPECT_TRUE(page->getCheckMark()->isVisible());
        // The default of true makes the check meaningful: if the tick had not been stored, the
        // missing key would read as true and the test would fail.
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("gc_notice_1", true));
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("gc_today"), "20261221");
    }
    // One minute on either side of the boundary. The order matters, since both rows work on the
    // same stored state: 03:59 must leave the tick and the day text alone, so that 04:00 still
    // finds the 21st stored and clears the tick.
    const Case cases[] = {{22, 3, 59, false}, {22, 4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        engine::Clock::setFixed(at(2026, 12, c.day, c.hour, c.minute));
        // A hidden page runs the callback while opening, so the count has to start from 0 for each
        // row.
        callbacks = 0;
        GCNoticeWebViewLayer* page = open(false);
        EXPECT_EQ(page->isVisible(), c.shown);
        EXPECT_EQ(callbacks, c.shown ? 0 : 1);
    }
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("gc_today"), "20261222");
    release();
}

// Before four o'clock the stored day stays empty, and notices without a stored flag count as not
// ticked. The clock then moves to 04:00 while the page is open: next alone writes the day text, so
// the day check also runs on paging, not just on opening.
TEST_F(NoticePageTest, AFreshInstallAtTwoDoesNotResetAndShowsEverything) {
    engine::Clock::setFixed(at(2026, 2, 11, 2, 0));
    notices(2);
    GCNoticeWebViewLayer* page = open(false);
    EXPECT_EQ(page->getPageLabel()->getString(), "1/2");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("gc_today"), "");
    // From 4 o'clock the day text is written as year, month 1 to 12 and day, zero-padded.
    engine::Clock::setFixed(at(2026, 2, 11, 4, 0));
    page->next(page, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("gc_today"), "20260211");
    release();
}

// An empty list differs from a fully ticked one: the page closes in the same way, but the callback
// doesn't run and no web view is made.
TEST_F(NoticePageTest, AnEmptyListClosesWithoutTheCallback) {
    engine::Clock::setFixed(at(2026, 12, 21, 12, 0));
    notices(0);
    GCNoticeWebViewLayer* page = open(false);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(page->getWebView(), nullptr);
    TestDriver::step();
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    release();
}

// Leaving with the back key is not the same as paging past the last notice, which would run the
// callback. The manager must also have dropped its entry, or a later key press would still be
// meant for a closed page.
TEST_F(NoticePageTest, TheBackKeyClosesWithoutTheCallback) {
    engine::Clock::setFixed(at(2026, 12, 21, 12, 0));
    notices(2);
    GCNoticeWebViewLayer* page = open(false);
    TestDriver::keyRelease(engine::EventKeyboard::KeyCode(6));
    TestDriver::step(2);
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    release();
}

TEST_F(NoticePageTest, ScreenshotOfTheNoticePage) {
    TestDriver::setFrameSize(1920, 1080);
    engine::Clock::setFixed(at(2026, 12, 21, 12, 0));
    notices(3);
    GCNoticeWebViewLayer* page = open(false);
    // The tick has to be set before the picture is taken, because the green pixel checked below
    // belongs to the check mark.
    page->clickCheckBox(nullptr);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("notice_page.png", image));
    // The page box above the 120-high bar, the dark bar, the green tick on the box at x 100.
    const engine::Color4B box = pixel(image, 960, 600);
    // The tolerance accepts 233 to 241, enough for small rounding differences in drawing. Heights
    // count from the bottom edge, so y 600 lies above the bar while y 20 and y 70 lie within it.
    EXPECT_NEAR(box.r, 237, 4);
    EXPECT_NEAR(box.b, 237, 4);
    const engine::Color4B barPixel = pixel(image, 700, 20);
    EXPECT_LT(barPixel.r, 90);
    const engine::Color4B tickPixel = pixel(image, 100, 70);
    EXPECT_GT(tickPixel.g, 150);
    EXPECT_LT(tickPixel.r, 80);
    release();
}

// Adds nothing to the scene fixture; it gives these tests a suite of their own, without the fixed
// time zone and notice helpers.
class SystemPageTest : public GCSceneTest {};

TEST_F(SystemPageTest, TheSwitchesPickTheButtons) {
    struct Case {
        int close, go;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        // Names the failing pair in the output: 10 for close alone, 1 for go alone, 11 for both.
        SCOPED_TRACE(c.close * 10 + c.go);
        GCSystemWebViewLayer* page =
            GCSystemWebViewLayer::create(nullptr, "https://example.com/sys", c.close, c.go);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getCloseButton() != nullptr, c.close > 0);
        EXPECT_EQ(page->getGoGameButton() != nullptr, c.go > 0);
        // The bar (2048 wide) overhangs the 1920 window by 64 a side: R = 2048 − 64 − 300.
        const float r = 2048 - 64 - 300;
        // Here r is 1684. Adding half the width and 15 puts the left edge of a centred button at
        // 1699, whatever the width of its picture. Close keeps this place when the go button is
        // there too.
        if (c.close) {
            EXPECT_FLOAT_EQ(page->getCloseButton()->getPositionX(),
                            r + page->getCloseButton()->getContentSize().width / 2 + 15);
        }
        // Without a close button the go button moves into the same place; otherwise it stands to
        // the left of close.
        if (c.go && !c.close) {
            EXPECT_FLOAT_EQ(page->getGoGameButton()->getPositionX(),
                            r + page->getGoGameButton()->getContentSize().width / 2 + 15);
        }
        if (c.go && c.close) {
            const float gap = page->getCloseButton()->getBoundingBox().getMinX() -
                              page->getGoGameButton()->getBoundingBox().getMaxX();
            EXPECT_FLOAT_EQ(gap, 30);
        }
        // The page was created but not added to the scene, and creation alone must not register it
        // for the back key.
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    }
}

TEST_F(SystemPageTest, ItsVersionCaptionAndPage) {
    GCSystemWebViewLayer* page = GCSystemWebViewLayer::create(nullptr, "https://example.com/sys", 1, 1);
    scene->addChild(page);
    TestDriver::step();
    EXPECT_TRUE(gctest::hasLabel(page, "App " + MyDevice::getInstance()->getAppVersionName() + " g"));
    // Comparing the whole journal, not just its last entry, also proves that the page was loaded
    // exactly once.
    EXPECT_EQ(TestDriver::journal("webview"), (std::vector<std::string>{"load https://example.com/sys"}));
}

TEST_F(SystemPageTest, CloseEndsTheGameAndGoGameAsksTheLogin) {
    GCSystemWebViewLayer* quit = GCSystemWebViewLayer::create(nullptr, "https://example.com/sys", 1, 0);
    scene->addChild(quit);
    // The close path works without a login layer, which is why this page can be created with null.
    // Ending the director sets a state the test can read, so the second half can go on in the same
    // scene.
    quit->close(nullptr, GCSystemWebViewLayer::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(engine::Journal::instance().contains("log", "--Close Game--"));

    RecordingLoginLayer* login = RecordingLoginLayer::create();
    scene->addChild(login);
    GCSystemWebViewLayer* go = GCSystemWebViewLayer::create(login, "https://example.com/sys", 0, 1);
    // The page hangs below the login layer as it does in use. goGame must ask that layer for one
    // version check and take itself off its parent.
    login->addChild(go);
    go->goGame(nullptr, GCSystemWebViewLayer::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(login->appVersionChecks(), 1);
    EXPECT_EQ(go->getParent(), nullptr);
    // One confirm sound comes from close and one from goGame, so the count covers both halves of
    // the test.
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 2u);
}

TEST_F(SystemPageTest, ScreenshotOfTheSystemPage) {
    TestDriver::setFrameSize(1920, 1080);
    GCSystemWebViewLayer* page = GCSystemWebViewLayer::create(nullptr, "https://example.com/sys", 1, 1);
    scene->addChild(page);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("system_page.png", image));
    const engine::Color4B box = pixel(image, 960, 600);
    EXPECT_NEAR(box.r, 237, 4);
    // The close button (yellow) right of R on the bar.
    const Vec2 close = page->getCloseButton()->convertToWorldSpace(
        Vec2(20, page->getCloseButton()->getContentSize().height / 2));
    // The point is 20 units in from the button's left edge at half its height. World coordinates
    // can serve as pixel positions because the frame was set to 1920 by 1080 above. High red and
    // green with low blue tell the yellow button from the grey page box and the dark bar.
    const engine::Color4B button = pixel(image, int(close.x), int(close.y));
    EXPECT_GT(button.r, 200);
    EXPECT_GT(button.g, 150);
    EXPECT_LT(button.b, 120);
}

}  // namespace

namespace {

// Without the packaged pictures the pages still build: placeholder boxes, no button that has no
// picture.
TEST_F(SystemPageTest, MissingPicturesGivePlaceholdersAndNoButtons) {
    // The only search path is a folder under the writable path that holds no pictures, so picture
    // lookups fail for both pages created below.
    engine::FileUtils::getInstance()->setSearchPaths({TestDriver::writablePath() + "nothing/"});
    GCSystemWebViewLayer* page = GCSystemWebViewLayer::create(nullptr, "https://example.com/sys", 1, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCloseButton(), nullptr);
    EXPECT_EQ(page->getGoGameButton(), nullptr);
    // The bar still needs a height from its placeholder, since the page is laid out around it.
    EXPECT_GT(page->getBar()->getContentSize().height, 0);
    ASSERT_NE(page->getWebView(), nullptr);
    GCNoticeWebViewLayer* notice = GCNoticeWebViewLayer::create(nullptr, true);
    EXPECT_NE(notice, nullptr);
}

}  // namespace
