#include "game/ui/award/AwardCompleteEffectLayer.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "factory/ParticleFactory.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {
constexpr const char* kMainKey = "AwardCompleteEffectLayer::mainStep";
constexpr const char* kBurstKey = "AwardCompleteEffectLayer::effectStep";
}  // namespace

AwardCompleteEffectLayer* AwardCompleteEffectLayer::create() {
    return createWithInit<AwardCompleteEffectLayer>();
}

bool AwardCompleteEffectLayer::init() {
    return Layer::init();
}

void AwardCompleteEffectLayer::onEnter() {
    Layer::onEnter();
    SoundManager::getInstance()->playSoundByNo(kSoundEnter, false);
    schedule([this](float dt) { mainStep(dt); }, kLifetime, kMainKey);
    scheduleBurst();
}

void AwardCompleteEffectLayer::scheduleBurst() {
    schedule([this](float dt) { effectStep(dt); }, 0.2f + rand_0_1() * 0.3f, kBurstKey);
}

void AwardCompleteEffectLayer::mainStep(float) {
    removeFromParentAndCleanup(true);
}

void AwardCompleteEffectLayer::effectStep(float) {
    const Size win = Director::getInstance()->getWinSize();
    if (ParticleSystemQuad* burst = ParticleFactory::create(kParticleBurst)) {
        const float x = rand_0_1() * win.width;
        const float y = rand_0_1() * win.height;
        burst->setPosition(Vec2(x, y));
        addChild(burst);
        burst->runAction(Sequence::create(DelayTime::create(kBurstSeconds), RemoveSelf::create()));
    }
    SoundManager::getInstance()->playSoundByNo(kSoundBurst, false);
    unschedule(kBurstKey);
    scheduleBurst();
}
