// Background music and effect sounds, by file or by number of the sound table; silent while the
// player has switched music or effects off.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class SoundManager : public engine::Ref, public engine::Singleton<SoundManager> {
    friend class engine::Singleton<SoundManager>;

public:
    // Sets the music and effect volumes to 1.0.
    virtual bool init();
    void playMusic(const char* file, bool loop);
    // Stops the music without releasing its data.
    void stopMusic();
    bool isMusicPlaying();
    // Pitch 1.0, pan 0.0, gain 1.0.
    void playSound(const char* file, bool loop);
    void playSoundByNo(int no, bool loop);
    void stopSound();
};
