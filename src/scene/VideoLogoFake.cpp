/*
 * Ties the armature data to the layer's lifetime: the constructor registers it, onEnter plays it
 * by name together with the sound, and the destructor removes it. The movement's end event leads
 * through next to the logo sequence.
 */
#include "scene/VideoLogoFake.h"

#include "app/SceneManager.h"
#include "engine/armature/Armature.h"
#include "game/manager/SoundManager.h"
#include "scene/LogoScenes.h"

using namespace engine;

namespace {
// A plain path, not resolved through the resource tree.
constexpr const char* kArmatureFile = "videofake/ridiv_splash_w_1280_720_android.ExportJson";
constexpr const char* kArmatureName = "ridiv_splash_w_1280_720_android";
constexpr const char* kSound = "videofake/studio_logo_1280_720.ogg";
}  // namespace

Scene* VideoLogoFake::createScene() {
    return startup::sceneWith(create());
}

VideoLogoFake* VideoLogoFake::create() {
    return createWithInit<VideoLogoFake>();
}

VideoLogoFake::VideoLogoFake() {
    ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
}

// Must name the same file as the constructor, or the registered data would outlive the layer.
VideoLogoFake::~VideoLogoFake() {
    ArmatureDataManager::getInstance()->removeArmatureFileInfo(kArmatureFile);
}

bool VideoLogoFake::init() {
    return Layer::init();
}

void VideoLogoFake::onEnter() {
    Layer::onEnter();
    // Passes the armature's name alone, so its data must already be registered by the constructor.
    startup::playCoverArmature(this, kArmatureName, 0,
                               [this](Armature* a, MovementEventType type, const std::string& movement) {
                                   onPlayAnimationEvent(a, type, movement);
                               });
    SoundManager::getInstance()->playSound(kSound, false);
}

void VideoLogoFake::onPlayAnimationEvent(Armature*, MovementEventType type, const std::string&) {
    // A looping movement counts as done after its first pass, so leaving does not wait for a
    // COMPLETE.
    if (type == MovementEventType::COMPLETE || type == MovementEventType::LOOP_COMPLETE) next();
}

void VideoLogoFake::next() {
    SceneManager::getInstance()->goLogo();
}
