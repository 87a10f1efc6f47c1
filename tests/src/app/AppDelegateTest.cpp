// The application object: launch set-up, background and foreground hand-over of the time away.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppDelegate.h"
#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/audio/AudioEngine.h"
#include "game/manager/GameManager.h"
#include "scene/Logo.h"
#include "scene/MyGame.h"
#include "scene/VideoLogo.h"
#include "src/support/SceneQuery.h"
#include "src/support/TestGame.h"

using namespace engine;

namespace {

// A game scene that records what the foreground handler hands it.
class SpyGame : public TestGame {
public:
    // Records the call before passing it to MyGame, so the normal handling still runs and a test
    // can tell "not called" (calls is 0) from "called with 0 seconds".
    void setElapsedTime(long seconds) override {
        ++calls;
        last = seconds;
        MyGame::setElapsedTime(seconds);
    }
    int calls = 0;
    long last = 0;
};

// The background flag and time are static members of AppDelegate and the current game is held by a
// singleton, so all three outlive a test and are reset in SetUp. A typical test launches app,
// registers a SpyGame, sends the background and foreground events through TestDriver and reads
// what the spy recorded.
class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        AudioEngine::getInstance()->reset();
        AppDelegate::wentToBackground = false;
        AppDelegate::backgroundTime = 0;
        GameManager::getInstance()->setCurrentGame(nullptr);
    }
    // The manager lets go of the game before the fixture releases it, so that it is not left
    // pointing at a freed object.
    void TearDown() override {
        GameManager::getInstance()->setCurrentGame(nullptr);
        if (spy) spy->release();
    }
    // The fixture owns the spy through the reference taken by new and gives it up in TearDown.
    // Call this at most once in a test: a second call would overwrite the pointer and the first
    // spy would not be released.
    SpyGame* makeCurrentGame() {
        spy = new SpyGame();
        spy->init();
        GameManager::getInstance()->setCurrentGame(spy);
        return spy;
    }
    AppDelegate app;
    SpyGame* spy = nullptr;
};

// The first pair is the frame of the device, the second the design resolution that launch should
// request for it.
struct FrameCase {
    float fw, fh, w, h;
};

// Joins the fixture's clean state and app object with a frame size as the parameter.
class AppLaunchResolution : public AppDelegateTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AppLaunchResolution, SetsTheFixedWidthDesignResolution) {
    const auto& c = GetParam();
    // The frame has to be set before launch, which works out the design resolution from it.
    TestDriver::setFrameSize(c.fw, c.fh);
    ASSERT_TRUE(app.launch());
    GLView* view = Director::getInstance()->getOpenGLView();
    // Under the fixed-width policy the view keeps the requested width and lets the height follow the
    // frame; the requested height is checked on the computation itself.
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.w);
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FIXED_WIDTH);
    Size requested = designResolutionForFrame(Size(c.fw, c.fh));
    EXPECT_FLOAT_EQ(requested.width, c.w);
    EXPECT_FLOAT_EQ(requested.height, c.h);
}

// The shape of the frame decides the row. 2960 x 1440 at a height of 1080 gives 1080 * 2960 / 1440
// = 2220, which is wide enough to keep. 1280 x 800 would give only 1728, so the width becomes 1920
// and the matching height of 1200 is cut to 1080.
INSTANTIATE_TEST_SUITE_P(Frames, AppLaunchResolution,
                         ::testing::Values(FrameCase{1920, 1080, 1920, 1080},
                                           FrameCase{2560, 1080, 2560, 1080},
                                           FrameCase{2960, 1440, 2220, 1080},
                                           FrameCase{1280, 800, 1920, 1080},
                                           FrameCase{1024, 768, 1920, 1080}));

TEST_F(AppDelegateTest, LaunchRunsTheLogoAt60FramesASecond) {
    // Starts from a different interval, so that 1/60 can only have been set by launch.
    Director::getInstance()->setAnimationInterval(0.5);
    ASSERT_TRUE(app.launch());
    EXPECT_DOUBLE_EQ(Director::getInstance()->getAnimationInterval(), 1.0 / 60);
    // The scene that launch asks for becomes the running one on the next step.
    TestDriver::step();
    EXPECT_NE(testsupport::findInRunningScene<Logo>(), nullptr) << "the first scene is the logo";
}

TEST_F(AppDelegateTest, LaunchCreatesTheViewWhenTheEngineHasNone) {
    // Takes the view away first, so the named view found afterwards must have been made by launch.
    Director::getInstance()->setOpenGLView(nullptr);
    ASSERT_TRUE(app.launch());
    GLView* view = Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "My Game");
}

TEST_F(AppDelegateTest, LaunchSeedsTheRandomSequenceWithTheClock) {
    Clock::setFixed(1712345678);
    ASSERT_TRUE(app.launch());
    // This draw must equal the first draw after seeding with the same clock value. It therefore
    // also fails if launch itself draws from the sequence after seeding it.
    long drawn = lrand48();
    srand48(1712345678);
    EXPECT_EQ(drawn, lrand48());
}

TEST_F(AppDelegateTest, ContextAttributesAreEightBitColourWithDepthAndStencil) {
    GLContextAttrs zero;
    // The attributes are static and may already hold the expected values. Zeroing them first shows
    // that the call sets every one of them.
    zero.redBits = zero.greenBits = zero.blueBits = zero.alphaBits = zero.depthBits = zero.stencilBits = 0;
    GLView::setGLContextAttrs(zero);
    app.initGLContextAttrs();
    GLContextAttrs a = GLView::getGLContextAttrs();
    EXPECT_EQ(a.redBits, 8);
    EXPECT_EQ(a.greenBits, 8);
    EXPECT_EQ(a.blueBits, 8);
    EXPECT_EQ(a.alphaBits, 8);
    EXPECT_EQ(a.depthBits, 24);
    EXPECT_EQ(a.stencilBits, 8);
}

TEST_F(AppDelegateTest, BackgroundStopsTheLoopAndMusicForegroundRestartsThem) {
    ASSERT_TRUE(app.launch());
    // Music has to be playing beforehand, or the checks that it stops and comes back would prove
    // nothing.
    AudioEngine::getInstance()->playBackgroundMusic("bgm.ogg", true);
    TestDriver::enterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_TRUE(AppDelegate::wentToBackground);
    // The clock is not moved between the event and this check, so the stored time can be compared
    // exactly, in the 32-bit width of the field.
    EXPECT_EQ(AppDelegate::backgroundTime, static_cast<int32_t>(Clock::now()));
    TestDriver::enterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_FALSE(AppDelegate::wentToBackground);
    EXPECT_EQ(AppDelegate::backgroundTime, 0);
}

TEST_F(AppDelegateTest, TheSecondsAwayGoToTheCurrentGameOnlyOnce) {
    ASSERT_TRUE(app.launch());
    SpyGame* game = makeCurrentGame();
    TestDriver::enterBackground();
    // Moving the fixed clock while the game is in the background stands for 321 seconds away.
    Clock::setFixed(Clock::now() + 321);
    TestDriver::enterForeground();
    EXPECT_EQ(game->calls, 1);
    EXPECT_EQ(game->last, 321);
    // A second foreground without a background only resumes.
    Director::getInstance()->stopAnimation();
    // The loop was stopped by hand just above, so that the resume is visible, while the call count
    // must stay at 1.
    TestDriver::enterForeground();
    EXPECT_EQ(game->calls, 1);
    EXPECT_TRUE(Director::getInstance()->isAnimating());
}

TEST_F(AppDelegateTest, ForegroundWithoutBackgroundHandsNothingOn) {
    ASSERT_TRUE(app.launch());
    SpyGame* game = makeCurrentGame();
    // The background flag is still false here, so there is no time away to work out and the game
    // is not called.
    TestDriver::enterForeground();
    EXPECT_EQ(game->calls, 0);
}

TEST_F(AppDelegateTest, AClockSetBackGivesANegativeElapsedUnchanged) {
    ASSERT_TRUE(app.launch());
    SpyGame* game = makeCurrentGame();
    TestDriver::enterBackground();
    // The elapsed time is a plain difference: 40 seconds back gives -40, which reaches the game
    // neither cut to 0 nor dropped.
    Clock::setFixed(Clock::now() - 40);
    TestDriver::enterForeground();
    EXPECT_EQ(game->calls, 1);
    EXPECT_EQ(game->last, -40);
}

TEST_F(AppDelegateTest, WithoutACurrentGameTheElapsedIsDropped) {
    ASSERT_TRUE(app.launch());
    TestDriver::enterBackground();
    Clock::setFixed(Clock::now() + 700);
    TestDriver::enterForeground();
    EXPECT_FALSE(AppDelegate::wentToBackground);
    // A game that registers later hears nothing of it.
    SpyGame* game = makeCurrentGame();
    // The first foreground already cleared the flag, so the 700 seconds are not kept for the game
    // registered since.
    TestDriver::enterForeground();
    EXPECT_EQ(game->calls, 0);
}

TEST_F(AppDelegateTest, ForegroundDuringTheVideoLogoRestartsItAndTellsNoGame) {
    ASSERT_TRUE(app.launch());
    Director::getInstance()->replaceScene(VideoLogo::createScene());
    // A replaced scene starts running only on the next step, and the test needs the video logo to
    // be playing before it goes to the background.
    TestDriver::step();
    Scene* first = Director::getInstance()->getRunningScene();
    ASSERT_TRUE(VideoLogo::IsPlaying());
    // A game is registered on purpose: its count of 0 then shows that the video logo takes
    // precedence, not that there was no one to tell.
    SpyGame* game = makeCurrentGame();
    TestDriver::enterBackground();
    TestDriver::enterForeground();
    TestDriver::step();
    Scene* second = Director::getInstance()->getRunningScene();
    EXPECT_NE(first, second) << "a new video-logo scene replaces the old one";
    EXPECT_NE(testsupport::findNode<VideoLogo>(second), nullptr);
    EXPECT_TRUE(VideoLogo::IsPlaying());
    EXPECT_EQ(game->calls, 0);
}

class AppLaunchEdition : public AppDelegateTest, public ::testing::WithParamInterface<int> {
protected:
    // The edition is a global setting, so it goes back to Korea before the base clean-up;
    // otherwise the last edition tried would carry over into later tests.
    void TearDown() override {
        edition::set(edition::Korea);
        AppDelegateTest::TearDown();
    }
};

TEST_P(AppLaunchEdition, AdvertisingStartsOnlyInEditionsTwoAndFour) {
    const int type = GetParam();
    edition::set(type);
    // Only entries written by this launch may count, as the journal is searched for the
    // advertising line.
    TestDriver::clearJournal();
    ASSERT_TRUE(app.launch());
    const bool ads = TestDriver::journalContains("log", "[AdMobManager] initialize");
    // Compares both ways: a missing start in the two advertising editions fails, and so does a
    // start in the other two.
    EXPECT_EQ(ads, type == edition::Japan || type == edition::KoreaFree) << "edition " << type;
    TestDriver::step();
    EXPECT_NE(testsupport::findInRunningScene<Logo>(), nullptr) << "every edition starts on the logo";
}

INSTANTIATE_TEST_SUITE_P(Editions, AppLaunchEdition, ::testing::Values(1, 2, 3, 4));

// Uses no fixture, because AppDelegateTest holds an AppDelegate of its own and this test checks
// which object getInstance returns. The caller owns the object made here, and deleting it must
// also clear the instance.
TEST(GameApplication, TheHostEntryMakesTheApplicationObject) {
    TestDriver::reset();
    Application* app = createGameApplication();
    ASSERT_NE(app, nullptr);
    EXPECT_NE(dynamic_cast<AppDelegate*>(app), nullptr);
    EXPECT_EQ(Application::getInstance(), app);
    delete app;
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
