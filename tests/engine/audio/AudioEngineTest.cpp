/*
 * Calls the audio engine and checks both the state it reports and the "audio" journal of the calls
 * it received. Music is followed through play, pause, resume and stop, effects through the ids
 * that playEffect returns, and volumes through their limits. The engine is one shared instance, so
 * state would carry over between tests without the reset that comes first in each.
 */
#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "engine/audio/AudioEngine.h"

using namespace engine;

namespace {
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { TestDriver::reset(); }
    // Taken before SetUp runs and used across resets, so a reset has to keep the same instance
    // alive.
    AudioEngine* audio = AudioEngine::getInstance();
};
}  // namespace

TEST_F(AudioEngineTest, MusicStateFollowsTheCalls) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sound/bgm_main.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bgm_main.ogg");
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bgm_main.ogg");  // data kept
    audio->resumeBackgroundMusic();                                    // nothing to resume after a stop
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_EQ(audio->getBackgroundMusicFile(), "");

    // The journal records calls, not their outcome: the second resume is listed although it
    // started nothing. The order and the full list must match.
    EXPECT_EQ(
        TestDriver::journal("audio"),
        (std::vector<std::string>{"playBackgroundMusic sound/bgm_main.ogg loop=1", "pauseBackgroundMusic",
                                  "resumeBackgroundMusic", "stopBackgroundMusic release=0",
                                  "resumeBackgroundMusic", "stopBackgroundMusic release=1"}));
}

TEST_F(AudioEngineTest, EffectsGetIdsAndStopAllEndsThem) {
    unsigned a = audio->playEffect("sound/click.ogg");
    unsigned b = audio->playEffect("sound/coin.ogg", true, 1.0f, 0.0f, 0.5f);
    // The test takes 0 as an id that no started effect may have.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio->isEffectPlaying(a));
    EXPECT_EQ(audio->getEffectFile(b), "sound/coin.ogg");
    // Stopping by id ends that one effect; the looping one plays on until stopAllEffects.
    audio->stopEffect(a);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    audio->stopAllEffects();
    EXPECT_TRUE(audio->getPlayingEffects().empty());
    EXPECT_TRUE(TestDriver::journalContains(
        "audio", "playEffect sound/coin.ogg loop=1 pitch=1.00 pan=0.00 gain=0.50"));
    EXPECT_TRUE(TestDriver::journalContains("audio", "stopAllEffects"));
}

TEST_F(AudioEngineTest, VolumesStayBetweenZeroAndOne) {
    audio->setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    audio->setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    // A value inside the range is kept as given. It also differs from the default, so the 1.0 read
    // after the reset shows that the volume was really put back.
    audio->setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.25f);
    TestDriver::reset();
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_TRUE(TestDriver::journal("audio").empty());
}
