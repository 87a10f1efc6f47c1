// The start-up scenes on the virtual clock with the generated pictures and armatures: the logo
// sequence of each edition, the intro's two ways out, the video logo by the sound option and across
// a return from the background, and the fake video logo.
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "base/ui/PreLoadingLayer.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/VideoPlayer.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "scene/Intro.h"
#include "scene/Logo.h"
#include "scene/LogoScenes.h"
#include "scene/VideoLogo.h"
#include "scene/VideoLogoFake.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;
using testsupport::findNode;

namespace {

// The tests put scenes up through the director and then tell where the flow stands by what the
// running scene contains: a Logo, an Intro, a video logo, or one of the two loading layers. Timing
// is counted from the moment run() returns, so added steps or advances shift the checks that
// follow.
class StartupScenesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The audio engine is reached through a shared instance, so music or an effect left from
        // an earlier test would upset the checks on what is playing.
        AudioEngine::getInstance()->reset();
    }
    // Makes the scene the running one: the step after replaceScene completes the switch, and
    // without it the searches of the running scene could still see the old one.
    static void run(Scene* scene) {
        Director::getInstance()->replaceScene(scene);
        TestDriver::step();
    }
    static bool stored(const char* key) { return UserDefault::getInstance()->getBoolForKey(key, false); }
    // The move to login shows the pre-login layer first, the move to the own shop the pre-loading one.
    static bool wentToLogin() { return findInRunningScene<PreLoginLayer>() != nullptr; }
    static bool wentToOwnShop() { return findInRunningScene<PreLoadingLayer>() != nullptr; }
};

TEST_F(StartupScenesTest, EachEditionShowsItsOwnLogos) {
    struct Case {
        edition::Type edition;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {edition::Korea, {"images/logo_ridiv.png", "images/logo_1.png"}},
        {edition::Japan, {"images/logo_jp.png", "images/logo_1.png"}},
        {edition::Global, {}},
        {edition::KoreaFree, {"images/logo_1.png"}},
    };
    const Size visible = Director::getInstance()->getVisibleSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // Has to come before create(), which picks the Logo subclass and its file list from the
        // current edition.
        edition::set(c.edition);
        Logo* logo = Logo::create();
        ASSERT_NE(logo, nullptr);
        // Only the clause of the case's own edition can hold, so a logo of another edition's class
        // makes this false.
        const bool rightClass = (c.edition == edition::Korea && dynamic_cast<RidivLogo*>(logo)) ||
                                (c.edition == edition::Japan && dynamic_cast<JpLogo*>(logo)) ||
                                (c.edition == edition::Global && dynamic_cast<GlLogo*>(logo)) ||
                                (c.edition == edition::KoreaFree && dynamic_cast<KrFreeLogo*>(logo));
        EXPECT_TRUE(rightClass);
        EXPECT_EQ(logo->getFiles(), c.files);
        // An assertion rather than an expectation, since the loop below would pass without
        // checking anything if no picture had loaded. For the global edition both counts are 0 and
        // the loop is rightly empty.
        ASSERT_EQ(logo->getSprites().size(), c.files.size()) << "every generated picture loads";
        for (Sprite* sprite : logo->getSprites()) {
            EXPECT_FALSE(sprite->isVisible()) << "hidden until its turn";
            EXPECT_EQ(sprite->getParent(), logo);
            // The bounding box includes the scale, so this checks the size on screen and not that
            // of the picture file. Width and height are both matched exactly, so the picture is
            // stretched to the visible area.
            EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, visible.width);
            EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.height, visible.height);
            EXPECT_EQ(sprite->getPosition(), Vec2(visible.width / 2, visible.height / 2));
        }
        // The logo was never put into a running scene, so its sequence has not begun.
        EXPECT_EQ(logo->getNextIndex(), 0u);
    }
}

// Sets no edition and so relies on the fixture leaving the Korean one, whose two pictures it
// expects. The first picture starts at 0 s, the second at 1.5 s, and login follows at 3.0 s; the
// advances stop shortly before and after those moments.
TEST_F(StartupScenesTest, TwoLogosTakeOnePointFiveSecondsEachThenLogin) {
    run(Logo::createScene());
    TestDriver::step();  // the tick after the scene came up starts the first picture
    Logo* logo = findInRunningScene<Logo>();
    ASSERT_NE(logo, nullptr);
    ASSERT_EQ(logo->getSprites().size(), 2u);
    Sprite* first = logo->getSprites()[0];
    Sprite* second = logo->getSprites()[1];
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // Shows that the texture was cached under this key, so its absence at the end means it was
    // released and not that it was never loaded.
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey("images/logo_ridiv.png"), nullptr);

    TestDriver::advance(0.6f);
    EXPECT_EQ(first->getOpacity(), 255) << "faded in over 0.5 s";
    TestDriver::advance(0.8f);  // 1.4 s
    EXPECT_FALSE(second->isVisible());
    TestDriver::advance(0.15f);  // 1.55 s
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(first->isVisible()) << "nothing fades out";
    // About 0.05 s into its own 0.5 s fade, the second picture is visible but still mostly
    // transparent.
    EXPECT_LT(second->getOpacity(), 255);

    TestDriver::advance(1.35f);  // 2.9 s
    // Gives a scene change that was already requested the chance to show up; otherwise the checks
    // for "not yet at login" could pass just because the switch was pending.
    TestDriver::step();
    EXPECT_FALSE(wentToLogin());
    EXPECT_FALSE(Logo::IsPlayed());
    TestDriver::advance(0.15f);  // past 3.0 s
    TestDriver::step();
    EXPECT_TRUE(wentToLogin());
    EXPECT_TRUE(Logo::IsPlayed());
    EXPECT_EQ(findInRunningScene<Logo>(), nullptr);
    // The textures are looked up one step after login has appeared, which leaves the old scene
    // time to go.
    TestDriver::step();
    for (const char* file : {"images/logo_ridiv.png", "images/logo_1.png"}) {
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(file), nullptr) << file << " released";
    }
}

// An empty file list leaves nothing to wait for, so no clock advance is needed: the step inside
// run() brings the scene up and the next one moves on to login.
TEST_F(StartupScenesTest, GlobalEditionGoesToLoginAtOnceAndStoresTheFlag) {
    edition::set(edition::Global);
    run(Logo::createScene());
    TestDriver::step();
    EXPECT_TRUE(wentToLogin());
    EXPECT_TRUE(Logo::IsPlayed());
}

TEST_F(StartupScenesTest, LogoScreenshotShowsTheFirstPicture) {
    run(Logo::createScene());
    // At 1.0 s the first picture has finished its 0.5 s fade and the second, due at 1.5 s, has not
    // started, so the pixels belong to one fully opaque picture.
    TestDriver::advance(1.0f);
    screenshot("logo_ridiv");
    const Size visible = Director::getInstance()->getVisibleSize();
    const Color4B corner = TestDriver::pixelAt(Vec2(40, 40));
    const Color4B panel = TestDriver::pixelAt(Vec2(visible.width * 0.35f, visible.height / 2));
    // Yellow means high red and green with low blue. Bounds are used instead of exact values, so
    // small differences from scaling the picture do not fail the test.
    EXPECT_GT(corner.r, 230);
    EXPECT_GT(corner.g, 200);
    EXPECT_LT(corner.b, 40) << "the Ridiv logo's yellow fills the screen";
    EXPECT_LT(panel.r, 80);
    EXPECT_GT(panel.b, 80) << "its dark blue panel in the middle";
}

TEST_F(StartupScenesTest, IntroLaysOutTheSkipButtonOverTheAnimation) {
    run(Intro::createScene());
    Intro* intro = findInRunningScene<Intro>();
    ASSERT_NE(intro, nullptr);
    Armature* armature = findNode<Armature>(intro);
    ASSERT_NE(armature, nullptr) << "the generated intro armature";
    EXPECT_EQ(armature->getArmatureName(), "Intro_Total_12");
    EXPECT_EQ(armature->getLocalZOrder(), 0);
    const Size window = Director::getInstance()->getWinSize();
    // This repeats the scene's own formula, so it would not notice a wrong formula; the two
    // bounding box checks below show independently that the window is covered.
    EXPECT_FLOAT_EQ(armature->getScale(), startup::coverScale(window, armature->getContentSize()));
    EXPECT_GE(armature->getBoundingBox().size.width, window.width);
    EXPECT_GE(armature->getBoundingBox().size.height, window.height);
    Menu* menu = findNode<Menu>(intro);
    ASSERT_NE(menu, nullptr);
    // Above the armature's order 0, so the button is drawn over the animation.
    EXPECT_EQ(menu->getLocalZOrder(), 1);
    ASSERT_EQ(menu->getChildren().size(), 1u);
    Node* skip = menu->getChildren().front();
    const Rect box = skip->getBoundingBox();
    // The button's far edges stop 16 units short of the window's, whatever size the button picture
    // has.
    EXPECT_FLOAT_EQ(box.getMaxX(), window.width - 16);
    EXPECT_FLOAT_EQ(box.getMaxY(), window.height - 16);
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getInstance()->getBackgroundMusicFile(), "sound/bgm/bgm_intro.ogg");
    EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicLooping());
}

TEST_F(StartupScenesTest, CoverScaleTakesTheLargerRatio) {
    // Both ratios agree here: 1920 / 1024 and 1080 / 576 are 1.875, and the extra factor 1.23
    // makes about 2.306.
    EXPECT_FLOAT_EQ(startup::coverScale(Size(1920, 1080), Size(1024, 576)), 1.875f * 1.23f);
    // The ratios are 1920 / 1920 = 1 and 1080 / 540 = 2. The larger one wins, giving 2.46; taking
    // the smaller would leave the height uncovered.
    EXPECT_FLOAT_EQ(startup::coverScale(Size(1920, 1080), Size(1920, 540)), 2 * 1.23f);
    EXPECT_FLOAT_EQ(startup::coverScale(Size(1920, 1080), Size(0, 0)), 1) << "nothing divides by zero";
}

// The intro ends only on LOOP_COMPLETE, whereas the fake video logo ends on COMPLETE as well. The
// handlers are called directly, so the outcome depends on the event type and not on how far an
// animation has run.
TEST_F(StartupScenesTest, MovementEventsThatEndEachScene) {
    struct Case {
        MovementEventType type;
        bool endsIntro, endsFake;
    };
    const Case cases[] = {{MovementEventType::START, false, false},
                          {MovementEventType::COMPLETE, false, true},
                          {MovementEventType::LOOP_COMPLETE, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The flag is stored and would carry over from a case that ended the intro, making
        // IsPlayed() true for one that did not.
        UserDefault::getInstance()->setBoolForKey("gm_intro_played", false);
        run(Intro::createScene());
        // The armature argument is null, so the handler must decide from the event type without
        // touching the armature.
        findInRunningScene<Intro>()->onPlayAnimationEvent(nullptr, c.type, "story");
        TestDriver::step();
        EXPECT_EQ(wentToOwnShop(), c.endsIntro);
        EXPECT_EQ(Intro::IsPlayed(), c.endsIntro);
        // The music is tied to the ending: an ignored event must leave it playing.
        EXPECT_EQ(AudioEngine::getInstance()->isBackgroundMusicPlaying(), !c.endsIntro);

        run(VideoLogoFake::createScene());
        findInRunningScene<VideoLogoFake>()->onPlayAnimationEvent(nullptr, c.type, "splash");
        TestDriver::step();
        EXPECT_EQ(findInRunningScene<Logo>() != nullptr, c.endsFake);
    }
}

TEST_F(StartupScenesTest, IntroEndsAtTheEndOfItsFirstLoop) {
    run(Intro::createScene());
    // Still running at 3.5 s and over at 4.1 s, which fits 240 frames at 60 a second, 4.0 s.
    TestDriver::advance(3.5f);  // the movement is 240 frames
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
    EXPECT_FALSE(Intro::IsPlayed());
    TestDriver::advance(0.6f);
    TestDriver::step();
    EXPECT_TRUE(wentToOwnShop());
    EXPECT_TRUE(Intro::IsPlayed());
    EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(StartupScenesTest, SkipStoresTheFlagStopsTheMusicAndOpensTheOwnShop) {
    run(Intro::createScene());
    Menu* menu = findNode<Menu>(findInRunningScene<Intro>());
    ASSERT_NE(menu, nullptr);
    // Without music playing beforehand, the check that it has stopped would prove nothing.
    ASSERT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // A tap on the button's centre goes through layout and touch handling, so a covered or
    // misplaced button fails here too.
    TestDriver::tap(centreOf(menu->getChildren().front()));
    TestDriver::step();
    EXPECT_TRUE(wentToOwnShop());
    EXPECT_TRUE(Intro::IsPlayed());
    EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(StartupScenesTest, IntroMusicFollowsTheMusicOption) {
    // Set before the intro is created, because the intro starts its music as it comes up.
    ConfigManager::getInstance()->setSoundBGM(false);
    run(Intro::createScene());
    EXPECT_FALSE(AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(StartupScenesTest, VideoFileFollowsTheEffectSoundOption) {
    struct Case {
        bool effects;
        const char* file;
    };
    const Case cases[] = {{true, "video/studio_logo_1334_750.mp4"},
                          {false, "video/studio_logo_1334_750_nosound.mp4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ConfigManager::getInstance()->setSoundEffect(c.effects);
        run(VideoLogo::createScene());
        VideoLogo* logo = findInRunningScene<VideoLogo>();
        ASSERT_NE(logo, nullptr);
        // The edition is the fixture's Korean one, the only edition here for which
        // VideoLogo::create() gives an object.
        EXPECT_NE(dynamic_cast<RidivVideoLogo*>(logo), nullptr);
        ui::VideoPlayer* player = findNode<ui::VideoPlayer>(logo);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getFileName(), c.file);
        EXPECT_TRUE(player->isPlaying());
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_FLOAT_EQ(player->getContentSize().width, visible.width);
        // The height follows from the width by the video's 1334 x 750 shape: a visible width of
        // 1920 gives about 1079.5.
        EXPECT_FLOAT_EQ(player->getContentSize().height, visible.width * 750 / 1334);
        EXPECT_EQ(logo->getColor(), Color3B(250, 225, 0));
    }
}

TEST_F(StartupScenesTest, VideoLogoExistsOnlyInTheRidivEdition) {
    for (edition::Type e : {edition::Japan, edition::Global, edition::KoreaFree}) {
        edition::set(e);
        // Null is the normal answer in these editions, so a caller has to be ready for it; the
        // playing flag must also stay down.
        EXPECT_EQ(VideoLogo::create(), nullptr) << e;
        EXPECT_FALSE(VideoLogo::IsPlaying());
    }
}

TEST_F(StartupScenesTest, VideoLogoEndsOnlyWhenTheVideoCompletes) {
    run(VideoLogo::createScene());
    VideoLogo* logo = findInRunningScene<VideoLogo>();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(VideoLogo::IsPlaying());
    // STOPPED is among the events that must not end the scene: being stopped is not the same as
    // having played to the end.
    for (auto type : {ui::VideoPlayer::EventType::PLAYING, ui::VideoPlayer::EventType::PAUSED,
                      ui::VideoPlayer::EventType::STOPPED}) {
        logo->videoEventCallback(nullptr, type);
    }
    TestDriver::step();
    EXPECT_TRUE(VideoLogo::IsPlaying());
    // The same pointer as before, so the scene was neither left nor rebuilt.
    EXPECT_EQ(findInRunningScene<VideoLogo>(), logo);
    TestDriver::endVideo();
    // The flag drops as soon as the video completes, while the change to the logo scene needs the
    // step below.
    EXPECT_FALSE(VideoLogo::IsPlaying());
    TestDriver::step();
    EXPECT_NE(findInRunningScene<Logo>(), nullptr) << "the logo sequence follows";
}

TEST_F(StartupScenesTest, ReturnDuringTheVideoRestartsItAndAfterItDoesNot) {
    // Not used by name, but it has to live through the test so that the background and foreground
    // events have an application to reach.
    AppDelegate app;
    TestDriver::setVideoDuration(3);
    run(VideoLogo::createScene());
    TestDriver::advance(2.0f);
    // Only its presence matters. The return replaces the scene, so this pointer must not be used
    // afterwards.
    ui::VideoPlayer* first = findNode<ui::VideoPlayer>(findInRunningScene<VideoLogo>());
    ASSERT_NE(first, nullptr);
    TestDriver::enterBackground();
    TestDriver::enterForeground();
    TestDriver::step();
    VideoLogo* restarted = findInRunningScene<VideoLogo>();
    ASSERT_NE(restarted, nullptr);
    ui::VideoPlayer* second = findNode<ui::VideoPlayer>(restarted);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isPlaying());
    // The 3 s video had already played 2 s. Had it merely resumed, it would end 1 s into this
    // advance; started afresh, it is at 2 s and still playing.
    TestDriver::advance(2.0f);
    EXPECT_TRUE(VideoLogo::IsPlaying()) << "played from its beginning again";
    // Now 3.2 s after the restart, just past the video's length.
    TestDriver::advance(1.2f);
    EXPECT_FALSE(VideoLogo::IsPlaying());
    TestDriver::step();
    ASSERT_NE(findInRunningScene<Logo>(), nullptr);
    // The second return happens with the logo sequence running, where the video must not come
    // back.
    TestDriver::enterBackground();
    TestDriver::enterForeground();
    TestDriver::step();
    EXPECT_EQ(findInRunningScene<VideoLogo>(), nullptr) << "a finished video is not played again";
}

TEST_F(StartupScenesTest, FakeVideoLogoPlaysItsSoundAndEndsOnComplete) {
    run(VideoLogoFake::createScene());
    VideoLogoFake* fake = findInRunningScene<VideoLogoFake>();
    ASSERT_NE(fake, nullptr);
    Armature* armature = findNode<Armature>(fake);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getArmatureName(), "ridiv_splash_w_1280_720_android");
    std::vector<unsigned int> effects = AudioEngine::getInstance()->getPlayingEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(AudioEngine::getInstance()->getEffectFile(effects[0]), "videofake/studio_logo_1280_720.ogg");
    TestDriver::advance(1.5f);
    EXPECT_EQ(findInRunningScene<VideoLogoFake>(), fake);
    // 2.2 s in total, past the 2.0 s that 120 frames take at 60 a second. As the movement does not
    // loop, it is COMPLETE that ends the scene.
    TestDriver::advance(0.7f);  // the movement is 120 frames and does not loop
    TestDriver::step();
    EXPECT_NE(findInRunningScene<Logo>(), nullptr);
}

}  // namespace
