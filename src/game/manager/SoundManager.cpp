#include "game/manager/SoundManager.h"

#include <cstdio>
#include <string>

#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/manager/ConfigManager.h"

namespace {

SoundManager* s_instance = nullptr;

// The engine's audio player, reached through this one place. Until the engine's audio module is in
// the tree the calls are written to the "audio" journal and the music state is kept here.
bool s_musicPlaying = false;

void audio(const char* op, const std::string& args = std::string()) {
    engine::Journal::instance().record("audio",
                                       args.empty() ? std::string(op) : std::string(op) + " " + args);
}

void audioSetVolumes(float volume) {
    char args[32];
    snprintf(args, sizeof(args), "%.1f", volume);
    audio("volume", args);
}

void audioPlayMusic(const char* file, bool loop) {
    audio("music", std::string(file ? file : "") + (loop ? " loop" : " once"));
    s_musicPlaying = true;
}

void audioStopMusic() {
    audio("stopMusic");
    s_musicPlaying = false;
}

bool audioIsMusicPlaying() {
    return s_musicPlaying;
}

void audioPlayEffect(const char* file, bool loop, float pitch, float pan, float gain) {
    char args[64];
    snprintf(args, sizeof(args), " %.1f %.1f %.1f", pitch, pan, gain);
    audio("effect", std::string(file ? file : "") + (loop ? " loop" : " once") + args);
}

void audioStopAllEffects() {
    audio("stopEffects");
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!s_instance) {
        s_instance = new SoundManager();
        s_instance->init();
    }
    return s_instance;
}

void SoundManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

bool SoundManager::init() {
    audioSetVolumes(1.0f);
    return true;
}

void SoundManager::playMusic(const char* file, bool loop) {
    if (ConfigManager::getInstance()->isSoundBGM()) audioPlayMusic(file, loop);
}

void SoundManager::stopMusic() {
    audioStopMusic();
}

bool SoundManager::isMusicPlaying() {
    return audioIsMusicPlaying();
}

void SoundManager::playSound(const char* file, bool loop) {
    if (ConfigManager::getInstance()->isSoundEffect()) audioPlayEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

// A number without a row in the sound table plays nothing (the lookup logs it).
void SoundManager::playSoundByNo(int no, bool loop) {
    SoundData* data = DataDB::getInstance()->getSoundData(no);
    if (!data) return;
    playSound(data->getFullPath().c_str(), loop);
}

void SoundManager::stopSound() {
    audioStopAllEffects();
}
