// Background music and sound effects with a silent back end: every call is journalled (channel
// "audio") and the playing state is tracked so tests and the game can read it back.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    static AudioEngine* getInstance();

    // Music: one track at a time; playing a new one replaces the old.
    void playBackgroundMusic(const char* file, bool loop = false);
    // The track's data stays loaded unless releaseData is set.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return _musicPlaying && !_musicPaused; }
    bool willPlayBackgroundMusic() const { return true; }
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume);
    const std::string& getBackgroundMusicFile() const { return _musicFile; }
    bool isBackgroundMusicLooping() const { return _musicLoop; }

    // Effects: returns the id of the playing effect (ids start at 1 and are never reused).
    unsigned int playEffect(const char* file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);
    // One-shot effects count as playing until stopped, as the silent back end has no length.
    bool isEffectPlaying(unsigned int id) const { return _effects.count(id) != 0; }
    std::vector<unsigned int> getPlayingEffects() const;
    std::string getEffectFile(unsigned int id) const;

    // Driver use: everything stopped, volumes 1, ids restart.
    void reset();

private:
    AudioEngine() = default;
    struct Effect {
        std::string file;
        bool loop = false;
    };
    std::string _musicFile;
    bool _musicLoop = false;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned int _nextEffectId = 1;
    std::map<unsigned int, Effect> _effects;
};

}  // namespace engine
