// Sound: music and effects follow the switches.
#include <gtest/gtest.h>

#include "ResetStateTest.h"
#include "base/util/DownFileUtils.h"
#include "engine/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/SoundManager.h"

namespace {

using SoundManagerTest = gametest::ResetStateTest;

TEST_F(SoundManagerTest, SoundFollowsTheSwitches) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Both volumes are lowered before the first getInstance(), so the 1.0 read afterwards shows
    // that creating the manager sets them to full.
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(0.5f);
    SoundManager* s = SoundManager::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);

    s->playMusic("sound/bgm/bgm_game.ogg", true);
    EXPECT_TRUE(s->isMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    ConfigManager::getInstance()->setSoundBGM(false);
    s->playMusic("sound/bgm/bgm_intro.ogg", true);
    EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bgm/bgm_game.ogg") << "music off starts nothing";
    EXPECT_TRUE(s->isMusicPlaying()) << "and stops nothing";

    // The number is looked up to a file, which is played under its full path from DownFileUtils,
    // so the expectation must build the same path.
    s->playSoundByNo(32, false);
    const auto effects = audio->getPlayingEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(audio->getEffectFile(effects[0]),
              DownFileUtils::getInstance()->getFullPath("sound/effect/button.ogg"));
    ConfigManager::getInstance()->setSoundEffect(false);
    // The button effect is still playing, so a count of one means that the switch blocks new
    // effects without cutting off running ones.
    s->playSound("x.ogg", false);
    s->playSoundByNo(999, false);  // no row: nothing plays, the lookup logs
    EXPECT_EQ(audio->getPlayingEffects().size(), 1u);
    // Stopping works although both switches are off by now.
    s->stopSound();
    EXPECT_TRUE(audio->getPlayingEffects().empty());
    s->stopMusic();
    EXPECT_FALSE(s->isMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bgm/bgm_game.ogg") << "stopping keeps the music's data";
}

}  // namespace
