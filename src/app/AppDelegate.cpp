/*
 * Sets up the display and the first scene at launch, then carries the game through pauses.
 * Entering the background stores a flag and the time in two static fields, and the next foreground
 * call consumes both to work out the seconds away. Those seconds go to the current game scene,
 * unless the logo video was playing, in which case the video scene is built anew.
 */
#include "app/AppDelegate.h"

#include <cstdlib>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/audio/AudioEngine.h"
#include "game/manager/GameManager.h"
#include "game/manager/PictureDB.h"
#include "platform/AdManager.h"
#include "platform/AdjustManager.h"
#include "scene/Logo.h"
#include "scene/MyGame.h"
#include "scene/VideoLogo.h"

using namespace engine;

bool AppDelegate::wentToBackground = false;
int32_t AppDelegate::backgroundTime = 0;

namespace {

int32_t nowSeconds() {
    return static_cast<int32_t>(Clock::now());
}
}  // namespace

// Raises the width to at least 1920, then derives the height and caps it at 1080. A 2400 x 1080
// frame gives 2400 x 1080. A 1024 x 768 frame gives a width of 1440, raised to 1920, and a height
// of 1440, cut to 1080.
engine::Size designResolutionForFrame(const engine::Size& frame) {
    float fw = frame.width;
    float fh = frame.height;
    float w = fw * 1080.0f / fh;
    if (!(w > 1920.0f)) w = 1920.0f;
    float h = fh * w / fw;
    if (h > 1080.0f) h = 1080.0f;
    return engine::Size(w, h);
}

engine::Application* createGameApplication() {
    return new AppDelegate();
}

AppDelegate::AppDelegate() = default;

// The picture store is torn down together with the application object, so this runs when the owner
// of that object deletes it.
AppDelegate::~AppDelegate() {
    PictureDB::destroyInstance();
}

void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    // A host may have set a view already; it is then kept and a new one is made only when there is
    // none.
    if (!view) {
        view = GLView::create("My Game");
        director->setOpenGLView(view);
    }
    director->setAnimationInterval(1.0 / 60);

    Size design = designResolutionForFrame(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::FIXED_WIDTH);

    // Seeded before the first scene starts, so that drand48-style draws made from there on do not
    // repeat the same sequence at each launch.
    srand48(static_cast<long>(Clock::now()));

    director->runWithScene(Logo::createScene());

    if (edition::is(edition::Japan) || edition::is(edition::KoreaFree))
        AdManager::getInstance()->initialize();
    AdjustManager::getInstance()->start();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioEngine::getInstance()->pauseBackgroundMusic();
    AdjustManager::getInstance()->onPause();
    wentToBackground = true;
    backgroundTime = nowSeconds();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioEngine::getInstance()->resumeBackgroundMusic();
    AdjustManager::getInstance()->onResume();
    // A foreground call with no background before it stops here, since backgroundTime would be 0
    // and the difference would be the whole Unix time.
    if (!wentToBackground) return;

    int elapsed = nowSeconds() - backgroundTime;
    // Both fields are cleared before the branches below, so each absence is counted once even when
    // the video branch returns early.
    wentToBackground = false;
    backgroundTime = 0;

    if (VideoLogo::IsPlaying()) {
        Director::getInstance()->replaceScene(VideoLogo::createScene());
        return;
    }
    // The current game is null while SceneManager is between scenes, and the seconds away are then
    // dropped.
    if (MyGame* game = GameManager::getInstance()->getCurrentGame()) game->setElapsedTime(elapsed);
}
