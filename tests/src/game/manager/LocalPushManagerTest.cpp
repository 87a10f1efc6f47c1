/*
 * Checks which notifications LocalPushManager hands to the device layer, and with what texts. The
 * tests switch options through ConfigManager, ask for a notification under a fixed id, and then
 * read the pending state of that id from MyDevice. The last test goes one step further: it writes
 * a dictionary file and inspects the recorded host call. Managers are reset around every test
 * because the options and pending ids live in singletons.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "ManagerTestSupport.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/LocalPushManager.h"
#include "host/ScriptedHost.h"
#include "platform/MyDevice.h"

namespace {

// A device time at the given local hour of some day.
long localTimeAt(int hour) {
    // The braces zero the fields not set below, so the seconds are 0. Years count from 1900 and
    // months from 0, which makes this 10 May 2024, half past the hour. With tm_isdst at -1, mktime
    // works out daylight saving itself, so the hour holds in any time zone.
    struct tm t {};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 10;
    t.tm_hour = hour;
    t.tm_min = 30;
    t.tm_isdst = -1;
    return static_cast<long>(mktime(&t));
}

class LocalPushManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetManagers();
        // These are the ids the tests use. Unsetting them keeps a notification from an earlier
        // test from making isLocalPush true here.
        for (int id : {1, 2, 3, 10001, 10002}) device()->unsetLocalPush(id);
    }
    void TearDown() override { gametest::resetManagers(); }
    MyDevice* device() { return MyDevice::getInstance(); }
    LocalPushManager* mgr() { return LocalPushManager::getInstance(); }
    ConfigManager* config() { return ConfigManager::getInstance(); }
};

TEST_F(LocalPushManagerTest, CompletionsAreScheduledWhileTheirOptionIsOn) {
    mgr()->setGrowComplete(1, localTimeAt(12), "Tomato");
    mgr()->setCookComplete(2, localTimeAt(12), "Burger");
    EXPECT_TRUE(device()->isLocalPush(1));
    EXPECT_TRUE(device()->isLocalPush(2));
}

TEST_F(LocalPushManagerTest, AnOptionSwitchedOffStillCancelsTheEarlierNotification) {
    mgr()->setGrowComplete(1, localTimeAt(12), "Tomato");
    mgr()->setCookComplete(2, localTimeAt(12), "Burger");
    config()->setPushMaterialComplete(false);
    // Id 1 is still pending for 12:30 here. The call must drop that entry as well as decline the
    // new time, or the next check would still find it.
    mgr()->setGrowComplete(1, localTimeAt(13), "Tomato");
    EXPECT_FALSE(device()->isLocalPush(1));
    EXPECT_TRUE(device()->isLocalPush(2)) << "the food option is separate";
    config()->setPushFoodComplete(false);
    mgr()->setCookComplete(2, localTimeAt(13), "Burger");
    EXPECT_FALSE(device()->isLocalPush(2));
}

TEST_F(LocalPushManagerTest, NightModeHoldsBackNotificationsDueInTheNightOnly) {
    struct Case {
        bool nightMode;
        int hour;
        bool scheduled;
    };
    // localTimeAt adds 30 minutes, so hour 6 means 6:30, still night, and hour 7 means 7:30,
    // already day. 23:30 is scheduled because the night starts at midnight. The last row repeats
    // 3:30 with the mode off.
    const Case cases[] = {{true, 3, false}, {true, 0, false}, {true, 6, false},
                          {true, 7, true},  {true, 23, true}, {false, 3, true}};
    for (const auto& c : cases) {
        config()->setNightMode(c.nightMode);
        // The noon call leaves id 1 pending, so a false result below shows that a held-back call
        // also cancels what was there.
        mgr()->setGrowComplete(1, localTimeAt(12), "Tomato");
        mgr()->setGrowComplete(1, localTimeAt(c.hour), "Tomato");
        mgr()->setCookComplete(2, localTimeAt(c.hour), "Burger");
        EXPECT_EQ(device()->isLocalPush(1), c.scheduled)
            << "night mode " << c.nightMode << ", hour " << c.hour;
        EXPECT_EQ(device()->isLocalPush(2), c.scheduled)
            << "night mode " << c.nightMode << ", hour " << c.hour;
    }
}

TEST_F(LocalPushManagerTest, AbsenceRemindersIgnoreEveryOption) {
    config()->setNightMode(true);
    config()->setPushMaterialComplete(false);
    config()->setPushFoodComplete(false);
    // 3:30 is an hour at which night mode holds back completions, so a pending reminder shows that
    // neither the hour nor the two switches are consulted.
    mgr()->setNoLoginA(10001, localTimeAt(3));
    mgr()->setNoLoginB(10002, localTimeAt(3));
    EXPECT_TRUE(device()->isLocalPush(10001));
    EXPECT_TRUE(device()->isLocalPush(10002));
    mgr()->unset(10001);
    EXPECT_FALSE(device()->isLocalPush(10001));
    EXPECT_TRUE(device()->isLocalPush(10002));
}

}  // namespace

TEST_F(LocalPushManagerTest, TheHostGetsTheDictionaryTextsWithTheName) {
    struct Case {
        const char* message;  // the downloaded dictionary's text
        const char* shown;    // what the notification says
    } cases[] = {
        {"%s 수확할 시간이에요!", "Tomato 수확할 시간이에요!"},
        {"100%% %s", "100% Tomato"},
        {"%s%n%d", "%s%n%d"},  // conversions that do not fit the name: shown as written
        {"이름 없음", "이름 없음"},
    };
    auto* fu = engine::FileUtils::getInstance();
    const std::string folder = engine::TestDriver::writablePath() + "files/gm/code_fix/text/";
    fu->createDirectory(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        engine::ValueMap dic;
        dic["localpush_grow_complete_msg"] = engine::Value(c.message);
        dic["localpush_grow_complete_title"] = engine::Value("수확 완료");
        ASSERT_TRUE(fu->writeValueMapToFile(dic, folder + "text.plist"));
        // Dropping the dictionary instance makes the next lookup load the file just written.
        // Otherwise a later case could be answered with the text of an earlier one.
        DownDic::destroyInstance();
        host::ScriptedHost::clearCalls();
        const long when = localTimeAt(12);
        mgr()->setGrowComplete(1, when, "Tomato");
        const auto calls = host::ScriptedHost::callsTo(host::classes::kMyDevice, "setLocalPush");
        // The calls were cleared for this case, so one entry means one request to the host. The
        // assertion also guards the index below.
        ASSERT_EQ(calls.size(), 1u);
        const auto& args = calls[0].args;
        ASSERT_EQ(args.size(), 5u);
        EXPECT_EQ(args[0].i, 1);  // id
        EXPECT_EQ(args[1].i, 0);  // grown
        EXPECT_EQ(args[2].i, when);
        EXPECT_EQ(args[3].s, c.shown);
        EXPECT_EQ(args[4].s, "수확 완료");
    }
    DownDic::destroyInstance();
}
