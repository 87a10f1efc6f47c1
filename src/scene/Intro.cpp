/*
 * Plays the story animation with looping music and then hands over to the player's own game.
 * onEnter starts play, and the skip button and the animation's end both lead to next, the single
 * way out. The constructor and play load the resources, and the destructor drops the armature data
 * again.
 */
#include "scene/Intro.h"

#include "app/SceneManager.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "game/manager/SoundManager.h"
#include "scene/LogoScenes.h"

using namespace engine;

namespace {
constexpr const char* kPlayedKey = "gm_intro_played";
constexpr const char* kArmatureFile = "intro_anim/Intro_Total_12.ExportJson";
constexpr const char* kArmatureName = "Intro_Total_12";
constexpr const char* kSheet = "ui_image/ui_share.plist";
constexpr const char* kMusic = "sound/bgm/bgm_intro.ogg";
constexpr float kSkipInset = 16;

std::string armaturePath() {
    return DownFileUtils::getInstance()->getUiPath(kArmatureFile);
}
}  // namespace

Scene* Intro::createScene() {
    return startup::sceneWith(create());
}

Intro* Intro::create() {
    return createWithInit<Intro>();
}

bool Intro::IsPlayed() {
    // On a first start the key is missing and the default false makes the intro count as not
    // played.
    return UserDefault::getInstance()->getBoolForKey(kPlayedKey, false);
}

Intro::Intro() {
    // Loaded in the constructor so that the frames are there before init builds the skip button.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(DownFileUtils::getInstance()->getUiPath(kSheet));
}

Intro::~Intro() {
    // Must use the same path as play, or the armature data would stay loaded.
    ArmatureDataManager::getInstance()->removeArmatureFileInfo(armaturePath());
}

bool Intro::init() {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    MenuItemSprite* skipButton =
        SpriteMenuItem("share_btn_skip", [this](Ref* sender) { menuSkipCallback(sender); });
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    // Without the button the intro still runs and ends by itself.
    if (skipButton) {
        // The anchor is the top right corner: in a window 960 wide the button's right edge lies at
        // 944.
        skipButton->setAnchorPoint(Vec2(1, 1));
        skipButton->setPosition(Vec2(window.width - kSkipInset, window.height - kSkipInset));
        menu->addChild(skipButton);
    }
    addChild(menu, 1);
    return true;
}

void Intro::onEnter() {
    Layer::onEnter();
    play();
}

void Intro::play() {
    // The data has to be registered before the armature can be built by its name.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(armaturePath());
    startup::playCoverArmature(this, kArmatureName, 0,
                               [this](Armature* a, MovementEventType type, const std::string& movement) {
                                   onPlayAnimationEvent(a, type, movement);
                               });
    SoundManager::getInstance()->playMusic(kMusic, true);
}

void Intro::menuSkipCallback(Ref*) {
    skip();
}

void Intro::onPlayAnimationEvent(Armature*, MovementEventType type, const std::string&) {
    if (type == MovementEventType::LOOP_COMPLETE) next();
}

void Intro::skip() {
    next();
}

void Intro::next() {
    SoundManager::getInstance()->stopMusic();
    UserDefault::getInstance()->setBoolForKey(kPlayedKey, true);
    // Written out before the scene changes, so the flag survives if the app is closed soon after.
    UserDefault::getInstance()->flush();
    SceneManager::getInstance()->goUserGame();
}
