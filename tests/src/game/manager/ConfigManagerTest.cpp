// Stored options: defaults, keys, restarts and the night time.
#include <gtest/gtest.h>

#include <ctime>

#include "ResetStateTest.h"
#include "engine/UserDefault.h"
#include "game/manager/ConfigManager.h"

namespace {

using ConfigManagerTest = gametest::ResetStateTest;

TEST_F(ConfigManagerTest, FreshOptionsHaveTheirDefaults) {
    ConfigManager* c = ConfigManager::getInstance();
    EXPECT_TRUE(c->isSoundBGM());
    EXPECT_TRUE(c->isSoundEffect());
    EXPECT_FALSE(c->isNightMode());
    // The twelve push switches start on, unlike the night mode, which starts off.
    for (bool on :
         {c->isPushMaterialComplete(), c->isPushFoodComplete(), c->isPushHelp(), c->isPushAlbaRequest(),
          c->isPushAlbaComplete(), c->isPushGift(), c->isPushMessage(), c->isPushGuestBook(),
          c->isPushFollower(), c->isPushEvent(), c->isPushFranchise(), c->isPushJpFavoriteBuddy()}) {
        EXPECT_TRUE(on);
    }
    EXPECT_TRUE(c->isPictureVisible());
    EXPECT_TRUE(c->isGameCenterConnect());
    EXPECT_FALSE(c->isFacebookConnect());
    EXPECT_FALSE(c->isIntroPlayed());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(c->isNotSeeAgain(n));
    EXPECT_EQ(c->getLanguageCode(), "ko");
}

TEST_F(ConfigManagerTest, OptionsAreWrittenUnderTheirKeysAndSurviveARestart) {
    ConfigManager* c = ConfigManager::getInstance();
    c->setSoundBGM(false);
    c->setPushJpFavoriteBuddy(false);
    c->setFacebookConnect(true);
    c->setNotSeeAgain(3, true);
    c->setLanguageCode("ja");
    // A restart: the store is read back from its file.
    engine::UserDefault::getInstance()->reset();
    // The store and the manager are both dropped, so the values below can come neither from the
    // old manager's members nor from the store's memory.
    ConfigManager::destroyInstance();
    c = ConfigManager::getInstance();
    EXPECT_FALSE(c->isSoundBGM());
    EXPECT_FALSE(c->isPushJpFavoriteBuddy());
    EXPECT_TRUE(c->isFacebookConnect());
    EXPECT_TRUE(c->isNotSeeAgain(3));
    // The number is part of the key (gm_conf_notseeagain_3), so setting 3 leaves 4 at its default.
    EXPECT_FALSE(c->isNotSeeAgain(4));
    EXPECT_EQ(c->getLanguageCode(), "ja");
    auto* ud = engine::UserDefault::getInstance();
    // The fallback passed here is the opposite of the expected value; a key that was not written
    // would return it and fail the check.
    EXPECT_FALSE(ud->getBoolForKey("gm_conf_sound_bgm", true));
    EXPECT_TRUE(ud->getBoolForKey("gm_conf_notseeagain_3", false));
    EXPECT_TRUE(ud->getBoolForKey("gm_conf_facebook_connect", false));
    EXPECT_EQ(ud->getStringForKey("gm_conf_lang_code"), "ja");
}

// Seconds since the epoch for a fixed day, 15 June 2026, in the machine's own time zone. tm_mon
// counts from 0, so 5 is June, and tm_isdst of -1 lets mktime work out daylight saving, so the
// hour holds in zones with and without it.
long localTime(int hour, int minute) {
    struct tm t {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 5;
    t.tm_mday = 15;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<long>(mktime(&t));
}

TEST_F(ConfigManagerTest, NightIsMidnightToSevenLocalTime) {
    ConfigManager* c = ConfigManager::getInstance();
    struct Case {
        // The start hour belongs to the night and the end hour does not: 6:59 is still night, 7:00
        // is day.
        int hour, minute;
        bool night;
    } cases[] = {{0, 0, true}, {6, 59, true}, {7, 0, false}, {12, 0, false}, {23, 59, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(c->isNightTime(localTime(k.hour, k.minute)), k.night) << k.hour << ":" << k.minute;
    }
    EXPECT_FALSE(c->isNightMode()) << "the night time does not look at the switch";
    // The hours are changed after the manager has already answered, so they must be read from the
    // store again at a later call. With 22 to 24, 23:00 is night and 3:00 no longer is.
    engine::UserDefault::getInstance()->setIntegerForKey("gm_conf_nightmode_shour", 22);
    engine::UserDefault::getInstance()->setIntegerForKey("gm_conf_nightmode_ehour", 24);
    EXPECT_TRUE(c->isNightTime(localTime(23, 0)));
    EXPECT_FALSE(c->isNightTime(localTime(3, 0)));
}

}  // namespace
