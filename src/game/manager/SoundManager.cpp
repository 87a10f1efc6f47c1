#include "game/manager/SoundManager.h"

#include "db/DataDB.h"
#include "engine/audio/AudioEngine.h"
#include "game/manager/ConfigManager.h"

namespace {

// The engine's audio player, reached through this one place.
engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}

}  // namespace

bool SoundManager::init() {
    audio()->setBackgroundMusicVolume(1.0f);
    audio()->setEffectsVolume(1.0f);
    return true;
}

void SoundManager::playMusic(const char* file, bool loop) {
    if (ConfigManager::getInstance()->isSoundBGM()) audio()->playBackgroundMusic(file, loop);
}

void SoundManager::stopMusic() {
    audio()->stopBackgroundMusic(false);
}

bool SoundManager::isMusicPlaying() {
    return audio()->isBackgroundMusicPlaying();
}

void SoundManager::playSound(const char* file, bool loop) {
    if (ConfigManager::getInstance()->isSoundEffect()) audio()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

// A number without a row in the sound table plays nothing (the lookup logs it).
void SoundManager::playSoundByNo(int no, bool loop) {
    SoundData* data = DataDB::getInstance()->getSoundData(no);
    if (!data) return;
    playSound(data->getFullPath().c_str(), loop);
}

void SoundManager::stopSound() {
    audio()->stopAllEffects();
}
