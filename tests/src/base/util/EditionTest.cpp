// One edition switch reaches every reader: the game manager, the settings' default language, the
// text formatters, the framework info and the ad cool-downs.
#include <gtest/gtest.h>

#include <string>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/GameManager.h"
#include "gamecenter/GCInfo.h"
#include "src/common/AppCoreFixture.h"

namespace {

// Switches the edition within a test and restores Korea afterwards, so the next test does not
// inherit it.
class EditionTest : public AppCoreFixture {
protected:
    // The two managers are destroyed along with the reset, so that none built under another
    // edition is left over.
    void TearDown() override {
        ConfigManager::destroyInstance();
        CoolTimeAdCookItemManager::destroyInstance();
        edition::set(edition::Korea);
        AppCoreFixture::TearDown();
    }
};

TEST_F(EditionTest, OneSwitchReachesEveryReader) {
    struct Case {
        int type;
        const char* language;
        int platformType;
        int nickNameMax;
        bool ads;
    };
    const Case cases[] = {
        {edition::Korea, "ko", 0, 0, false},
        {edition::Japan, "ja", 0, 0, false},
        {edition::Global, "en", 6, 0, false},
        {edition::KoreaFree, "ko", 6, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        edition::set(c.type);
        EXPECT_EQ(edition::current(), c.type);
        EXPECT_EQ(GameManager::getInstance()->getLocaleType(), c.type);
        // Destroyed first so that the next getInstance builds a new one under the edition just
        // set; the ad cool-down manager below is treated the same way.
        ConfigManager::destroyInstance();
        EXPECT_EQ(ConfigManager::getInstance()->getLanguageCode(), c.language);
        EXPECT_EQ(GCInfo::getInstance()->getDefaultPlatformType(), c.platformType);
        EXPECT_EQ(GCInfo::getInstance()->getNickNameMaxLength(), c.nickNameMax);
        // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, so each unit is present. Japan's
        // text for it is the one that differs from Korea's.
        EXPECT_EQ(timeStr(90061), textfmt::timeStr(90061, c.type));
        EXPECT_EQ(timeStr(90061) == textfmt::timeStr(90061, edition::Korea), c.type != edition::Japan);
        EXPECT_EQ(rankStr(3), textfmt::rankStr(3, c.type));
        CoolTimeAdCookItemManager::destroyInstance();
        EXPECT_EQ(CoolTimeAdCookItemManager::getInstance()->isEnable(), c.ads);
    }
}

TEST_F(EditionTest, TheGameManagersSetterIsTheSameSwitch) {
    GameManager::getInstance()->setLocaleType(edition::Japan);
    EXPECT_EQ(edition::current(), edition::Japan);
    EXPECT_TRUE(edition::is(edition::Japan));
    // The value lives in the edition switch and not in the manager, so it outlasts the instance.
    GameManager::destroyInstance();
    EXPECT_EQ(GameManager::getInstance()->getLocaleType(), edition::Japan) << "a new game manager keeps it";
}

}  // namespace
