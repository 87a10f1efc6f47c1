// The sound tab: the switches show the stored settings, a tap stores at once, starts or stops the
// music, and the click plays before the setting changes; the rows' places.
#include <gtest/gtest.h>

#include "OptionTestSupport.h"
#include "engine/2d/Menu.h"
#include "engine/audio/AudioEngine.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/option/OptionSoundLayer.h"

using namespace engine;

namespace {

class OptionSoundLayerTest : public OptionFixture {
protected:
    // Tag 0 is the music switch and tag 1 the effects switch.
    static Node* toggle(OptionSoundLayer* tab, int tag) { return tab->getToggleMenu()->getChildByTag(tag); }
};

TEST_F(OptionSoundLayerTest, SwitchesShowTheStoredSettings) {
    // With -1 the setter is not called for that case, so the value given to both settings at the
    // start of the loop stands.
    struct Case {
        const char* name;
        int music, effects;  // -1 absent
        bool musicOn, effectsOn;
    };
    const Case cases[] = {
        {"both absent", -1, -1, true, true}, {"music off", 0, -1, false, true},
        {"effects off", -1, 0, true, false}, {"both off", 0, 0, false, false},
        {"both on", 1, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager* config = ConfigManager::getInstance();
        // Both settings go back to on first, since the config manager is shared and would carry an
        // earlier case's off into the next. They have to be set before the tab is built.
        config->setSoundBGM(true);
        config->setSoundEffect(true);
        if (c.music >= 0) config->setSoundBGM(c.music == 1);
        if (c.effects >= 0) config->setSoundEffect(c.effects == 1);
        OptionSoundLayer* tab = showTab<OptionSoundLayer>();
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(c.musicOn ? showsOn(toggle(tab, 0)) : showsOff(toggle(tab, 0)));
        EXPECT_TRUE(c.effectsOn ? showsOn(toggle(tab, 1)) : showsOff(toggle(tab, 1)));
        tab->removeFromParent();
    }
}

TEST_F(OptionSoundLayerTest, MusicSwitchStoresAndStartsOrStopsTheGameMusic) {
    OptionSoundLayer* tab = showTab<OptionSoundLayer>();
    ASSERT_NE(tab, nullptr);
    AudioEngine* audio = AudioEngine::getInstance();
    // Cleared once the tab stands, so the audio lines below come from the tap and not from opening
    // the page.
    TestDriver::clearJournal();
    tap(toggle(tab, 0));
    EXPECT_EQ(state(toggle(tab, 0)), 0);
    EXPECT_FALSE(ConfigManager::getInstance()->isSoundBGM());
    EXPECT_TRUE(TestDriver::journalContains("audio", "stopBackgroundMusic"));
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    // Without this second clearing the click of the first tap would be counted too, and the sound
    // count at the end would be two.
    TestDriver::clearJournal();
    tap(toggle(tab, 0));
    EXPECT_TRUE(showsOn(toggle(tab, 0)));
    EXPECT_TRUE(ConfigManager::getInstance()->isSoundBGM());
    EXPECT_TRUE(TestDriver::journalContains("audio", "playBackgroundMusic sound/bgm/bgm_game.ogg loop=1"));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(sounds(21), 1) << "the click, whatever the music";
}

TEST_F(OptionSoundLayerTest, ClickPlaysBeforeTheEffectsSettingChanges) {
    OptionSoundLayer* tab = showTab<OptionSoundLayer>();
    ASSERT_NE(tab, nullptr);
    TestDriver::clearJournal();
    // The click is played while the old setting still holds. Switching off is therefore heard, and
    // switching on further down is silent, because effects are still off at that moment. Changing
    // the setting first would turn both results round.
    tap(toggle(tab, 1));
    EXPECT_FALSE(ConfigManager::getInstance()->isSoundEffect());
    EXPECT_TRUE(showsOff(toggle(tab, 1)));
    EXPECT_EQ(sounds(21), 1) << "turning effects off is still heard";
    // Music and effects are separate settings, so this switch must neither start nor stop the
    // music.
    EXPECT_FALSE(TestDriver::journalContains("audio", "playBackgroundMusic")) << "the music is not touched";
    EXPECT_FALSE(TestDriver::journalContains("audio", "stopBackgroundMusic"));

    TestDriver::clearJournal();
    tap(toggle(tab, 1));
    EXPECT_TRUE(ConfigManager::getInstance()->isSoundEffect());
    EXPECT_EQ(sounds(21), 0) << "turning effects on is silent";
}

TEST_F(OptionSoundLayerTest, RowsStandOnTheirLinesInsideThePanel) {
    OptionSoundLayer* tab = showTab<OptionSoundLayer>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getContentSize(), Size(1002, 768));
    // The heights of the two row centres by tag, music above effects and 138 apart.
    const float lines[] = {503, 365};
    for (int tag = 0; tag < 2; ++tag) {
        SCOPED_TRACE(tag);
        Node* sw = toggle(tab, tag);
        const Rect box = sw->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMidY(), lines[tag]);
        // The panel begins at 30 and is 942 wide, so it ends at 972, and the switches stop 90
        // short of that, at 882.
        EXPECT_FLOAT_EQ(box.getMaxX(), 30 + 942 - 90);
    }
    // Counts the tab's direct children that are menus. One shared menu is what lets both switches
    // be found by tag through getToggleMenu.
    int menus = 0;
    for (Node* child : tab->getChildren()) menus += dynamic_cast<Menu*>(child) != nullptr;
    EXPECT_EQ(menus, 1) << "both switches in the one menu";
    EXPECT_EQ(tab->getToggleMenu()->getChildrenCount(), 2u);
}

}  // namespace
