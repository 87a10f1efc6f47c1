/*
 * Keeps the state of one music track and a map of effects, and writes a journal line for each
 * play, stop, pause, resume and volume call without producing sound. Play and stop calls change
 * the fields that the getters read back, so what a caller sees is the last requested state. The
 * one instance has no lock of its own.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {
void journal(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 1023 characters is cut off by vsnprintf, which matters for long paths.
void journal(const char* format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    Journal::instance().record("audio", buf);
}
// NaN comes out as 0, because std::max keeps its first argument when the comparison is false.
float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// A null or empty path leaves nothing playing, yet still replaces the old track's name and loop
// setting.
void AudioEngine::playBackgroundMusic(const char* file, bool loop) {
    _musicFile = file ? file : "";
    _musicLoop = loop;
    _musicPlaying = !_musicFile.empty();
    _musicPaused = false;
    journal("playBackgroundMusic %s loop=%d", _musicFile.c_str(), loop ? 1 : 0);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    _musicPlaying = false;
    _musicPaused = false;
    if (releaseData) _musicFile.clear();
    journal("stopBackgroundMusic release=%d", releaseData ? 1 : 0);
}

// The pause flag is set only while a track plays, so pausing with no music has no effect on the
// next track.
void AudioEngine::pauseBackgroundMusic() {
    if (_musicPlaying) _musicPaused = true;
    journal("pauseBackgroundMusic");
}

void AudioEngine::resumeBackgroundMusic() {
    if (_musicPlaying) _musicPaused = false;
    journal("resumeBackgroundMusic");
}

void AudioEngine::rewindBackgroundMusic() {
    journal("rewindBackgroundMusic");
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = clamp01(volume);
    journal("setBackgroundMusicVolume %.2f", _musicVolume);
}

// A null file still gets an id and an entry, with an empty name.
unsigned int AudioEngine::playEffect(const char* file, bool loop, float pitch, float pan, float gain) {
    unsigned int id = _nextEffectId++;
    _effects[id] = Effect{file ? file : "", loop};
    journal("playEffect %s loop=%d pitch=%.2f pan=%.2f gain=%.2f id=%u", file ? file : "", loop ? 1 : 0,
            pitch, pan, gain, id);
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    _effects.erase(id);
    journal("stopEffect %u", id);
}

void AudioEngine::stopAllEffects() {
    _effects.clear();
    journal("stopAllEffects");
}

void AudioEngine::pauseAllEffects() {
    journal("pauseAllEffects");
}
void AudioEngine::resumeAllEffects() {
    journal("resumeAllEffects");
}

void AudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = clamp01(volume);
    journal("setEffectsVolume %.2f", _effectsVolume);
}

// The ids come out in ascending order, which is the order the effects were started, since the map
// is sorted by id.
std::vector<unsigned int> AudioEngine::getPlayingEffects() const {
    std::vector<unsigned int> ids;
    for (auto& kv : _effects) ids.push_back(kv.first);
    return ids;
}

std::string AudioEngine::getEffectFile(unsigned int id) const {
    auto it = _effects.find(id);
    return it == _effects.end() ? std::string() : it->second.file;
}

void AudioEngine::reset() {
    *this = AudioEngine();
}

}  // namespace engine
