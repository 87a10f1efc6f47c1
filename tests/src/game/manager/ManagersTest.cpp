/*
 * Exercises the small shared managers: observer lists, game state, logout notices, server time,
 * constants, stored options, sound and the armature pool. Most tests fetch a singleton, drive it,
 * and check the result in a log, in the option store or in the engine object behind it. Since that
 * state outlives a test, the common fixture resets it before and after. Several tests depend on
 * order, such as writing a dictionary before its first reader or fixing the clock before a file is
 * added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "engine/armature/ArmatureData.h"
#include "engine/audio/AudioEngine.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/ConstValueManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/LogoutManager.h"
#include "game/manager/ObserverList.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"

namespace {

using Log = std::vector<std::string>;

class ManagersTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::resetState(); }
    void TearDown() override { gametest::resetState(); }
};

// --- Observer lists: changes made while a notification is delivered ---

struct Listener {
    // The destructor below is protected and not virtual, so a listener cannot be deleted through
    // this interface. The probes live on the stack of each test and the list holds their
    // addresses.
    virtual void onEvent(int value) = 0;

protected:
    ~Listener() = default;
};

struct Probe : Listener {
    std::string name;
    Log* log;
    std::function<void()> action;
    Probe(const std::string& n, Log* l) : name(n), log(l) {}
    void onEvent(int value) override {
        // Logged before the action runs, so a probe that detaches itself or clears the list still
        // shows that it was told. Probes share one log, which therefore also records their order.
        log->push_back(name + std::to_string(value));
        if (action) action();
    }
};

// In the first round a is told and leaves, b is told and removes c, and c is dropped before its
// turn. The log is therefore a1, b1 and never c1.
TEST(ObserverListTest, DetachDuringNotificationIsSafe) {
    Log log;
    ObserverList<Listener> list;
    Probe a("a", &log), b("b", &log), c("c", &log);
    list.attach(&a);
    list.attach(&b);
    list.attach(&c);
    a.action = [&] { list.detachAll(&a); };    // detaches itself
    b.action = [&] { list.detachFirst(&c); };  // detaches an observer not yet told
    list.notify([](Listener* l) { l->onEvent(1); });
    EXPECT_EQ(log, (Log{"a1", "b1"}));
    // Only b is left. Its action asks again to detach c, which matches nothing and leaves the size
    // at 1.
    list.notify([](Listener* l) { l->onEvent(2); });
    EXPECT_EQ(log, (Log{"a1", "b1", "b2"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(ObserverListTest, AttachDuringNotificationCountsFromTheNextOne) {
    Log log;
    ObserverList<Listener> list;
    Probe a("a", &log), late("late", &log);
    a.action = [&] {
        list.attach(&late);
        // Without this the second round would attach the late probe once more. It is the last
        // statement because it replaces the function being run.
        a.action = nullptr;
    };
    list.attach(&a);
    list.notify([](Listener* l) { l->onEvent(1); });
    list.notify([](Listener* l) { l->onEvent(2); });
    // The late probe is in the list before the first round ends, yet there is no late1: a round
    // tells those attached when it began.
    EXPECT_EQ(log, (Log{"a1", "a2", "late2"}));
}

TEST(ObserverListTest, ClearDuringNotificationStopsTheRest) {
    Log log;
    ObserverList<Listener> list;
    Probe a("a", &log), b("b", &log);
    a.action = [&] { list.clear(); };
    list.attach(&a);
    list.attach(&b);
    // The action of a empties the list while b is still waiting, so b is not told even in the
    // round already under way.
    list.notify([](Listener* l) { l->onEvent(1); });
    EXPECT_EQ(log, (Log{"a1"}));
    EXPECT_TRUE(list.empty());
}

// --- Game manager ---

struct ControlSpy : IControlObserver, IAreaTouchedObserver {
    Log log;
    GameManager* gm = nullptr;
    // When set, the spy detaches itself from inside the notice. It goes through gm, which must be
    // assigned first.
    bool detachOnControl = false;
    void onControlUpdate(engine::Node* control) override {
        log.push_back(control ? "control" : "control null");
        if (detachOnControl) gm->detachControl(this);
    }
    void onAreaTouchedUpdate(bool a, bool b, bool c) override {
        log.push_back(std::string("touched ") + (a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0"));
    }
};

TEST_F(ManagersTest, GameManagerStartsInTheKoreanEditionOutsideAnyGame) {
    GameManager* gm = GameManager::getInstance();
    EXPECT_EQ(gm->getLocaleType(), 1);
    EXPECT_EQ(gm->getGameType(), 0);
    EXPECT_FALSE(gm->isPlayerGame());
    EXPECT_EQ(gm->getCurrentGame(), nullptr);
    // Type 2 with a buddy id set does not count as a player game; type 1 with an empty buddy id
    // does.
    gm->setGameType(2);
    gm->setVisitBuddyId("b1");
    EXPECT_FALSE(gm->isPlayerGame());
    gm->setGameType(1);
    gm->setVisitBuddyId("");
    EXPECT_TRUE(gm->isPlayerGame());
}

TEST_F(ManagersTest, GameManagerListsRemoveEveryEntryAndSurviveSelfDetach) {
    GameManager* gm = GameManager::getInstance();
    ControlSpy a, b;
    a.gm = gm;
    gm->attachControl(&a);
    gm->attachControl(&a);
    gm->attachControl(&b);
    gm->notifyControl(nullptr);
    EXPECT_EQ(a.log.size(), 2u);
    // One call removes both entries of a, so its log stays at 2, while b has been told in both
    // rounds.
    gm->detachControl(&a);
    gm->notifyControl(nullptr);
    EXPECT_EQ(a.log.size(), 2u);
    EXPECT_EQ(b.log.size(), 2u);

    b.gm = gm;
    b.detachOnControl = true;
    // The first of these notices gives b its third entry and detaches it during delivery. The
    // second finds it gone, so the log stays at 3.
    gm->notifyControl(nullptr);
    gm->notifyControl(nullptr);
    EXPECT_EQ(b.log.size(), 3u);

    gm->attachAreaTouched(&a);
    gm->notifyAreaTouched(false, true, false);
    gm->notifyAreaTouched(false, false, true);
    gm->detachAreaTouched(&a);
    gm->notifyAreaTouched(true, true, true);
    // The first two entries of a are control notices and are skipped. The three flags are logged
    // as digits in argument order, and the notice sent after the detach leaves no entry.
    EXPECT_EQ(Log(a.log.begin() + 2, a.log.end()), (Log{"touched 010", "touched 001"}));
}

// --- Logout notice ---

struct LogoutSpy : ILogoutObserver {
    int count = 0;
    void onLogout() override { ++count; }
};

TEST_F(ManagersTest, LogoutIsToldOncePerAttachment) {
    LogoutManager* lm = LogoutManager::getInstance();
    LogoutSpy spy;
    lm->attach(&spy);
    lm->attach(&spy);
    lm->notifyLogout();
    EXPECT_EQ(spy.count, 2);
    // Unlike detachControl above, this removes a single entry, so the spy attached twice is still
    // told once more: 2 + 1 = 3.
    lm->detach(&spy);
    lm->notifyLogout();
    EXPECT_EQ(spy.count, 3);
    lm->detach(&spy);
    lm->detach(&spy);
    lm->notifyLogout();
    EXPECT_EQ(spy.count, 3);
}

// --- Server time ---

TEST_F(ManagersTest, ServerTimeConvertsBothWaysAndKeepsZero) {
    ServerManager* sm = ServerManager::getInstance();
    EXPECT_EQ(sm->getTime(1700000500), 1700000500) << "no offset before the first server time";
    sm->setServerTime(1700000000 + 120);  // the server is 120 s ahead of the fixed device clock
    const long t = 1800000000;
    EXPECT_EQ(sm->getTime(t), t - 120);
    // The two conversions undo each other: 1800000000 - 120 on the device, then + 120 for the
    // server.
    EXPECT_EQ(sm->getTimeForServer(sm->getTime(t)), t);
    // Zero is passed through unshifted. Treated as an ordinary time it would become -120 here.
    EXPECT_EQ(sm->getTime(0), 0);
    EXPECT_EQ(sm->getTimeForServer(0), 0);
    // Now the server is 50 s behind, so the offset is negative and converting to device time adds
    // 50.
    sm->setServerTime(1700000000 - 50);
    EXPECT_EQ(sm->getTime(t), t + 50);
    EXPECT_EQ(sm->getTime(0), 0);
    EXPECT_EQ(sm->getTimeForServer(0), 0);
}

// --- Tunable constants ---

TEST_F(ManagersTest, ConstantsAreReadOnceFromTheDictionary) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string folder = gametest::writableDir() + "files/gm/code_fix/text/";
    fu->createDirectory(folder);
    // Written before the constants are first asked for, since that first use decides their values.
    // The entry is a string, and the getter returns it as the number 30.
    fu->writeStringToFile(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>constvalue_alba_reserve</key><string>30</string></dict></plist>\n",
        folder + "text.plist");
    EXPECT_EQ(ConstValueManager::getInstance()->getAlbaReserveCostRuby(), 30);
    EXPECT_EQ(ConstValueManager::getInstance()->getBatchHarvestDelayTimeSec(), 0) << "a missing key gives 0";
    // With the file and the loaded dictionary both gone, the 30 below can come only from what
    // ConstValueManager kept.
    fu->removeFile(folder + "text.plist");
    DownDic::destroyInstance();
    EXPECT_EQ(ConstValueManager::getInstance()->getAlbaReserveCostRuby(), 30) << "read once at first use";
}

// --- Stored options ---

TEST_F(ManagersTest, FreshOptionsHaveTheirDefaults) {
    // The store is fresh after the reset, so the getters return their fallback values. Switches
    // differ in direction: sounds and pushes start on, while night mode, the Facebook link, the
    // intro flag and the four "not see again" flags start off.
    ConfigManager* c = ConfigManager::getInstance();
    EXPECT_TRUE(c->isSoundBGM());
    EXPECT_TRUE(c->isSoundEffect());
    EXPECT_FALSE(c->isNightMode());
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

TEST_F(ManagersTest, OptionsAreWrittenUnderTheirKeysAndSurviveARestart) {
    ConfigManager* c = ConfigManager::getInstance();
    c->setSoundBGM(false);
    c->setPushJpFavoriteBuddy(false);
    c->setFacebookConnect(true);
    c->setNotSeeAgain(3, true);
    c->setLanguageCode("ja");
    // A restart: the store is read back from its file.
    engine::UserDefault::getInstance()->reset();
    // The manager is dropped after the store has been reloaded, so the new instance can only see
    // what reached the file.
    ConfigManager::destroyInstance();
    c = ConfigManager::getInstance();
    EXPECT_FALSE(c->isSoundBGM());
    EXPECT_FALSE(c->isPushJpFavoriteBuddy());
    EXPECT_TRUE(c->isFacebookConnect());
    EXPECT_TRUE(c->isNotSeeAgain(3));
    // Flag 3 was set and flag 4 was not, which shows that each number has its own entry.
    EXPECT_FALSE(c->isNotSeeAgain(4));
    EXPECT_EQ(c->getLanguageCode(), "ja");
    auto* ud = engine::UserDefault::getInstance();
    // The fallback passed here is the opposite of the expected value, as in the two checks below.
    // A missing key would therefore fail the test instead of passing by accident.
    EXPECT_FALSE(ud->getBoolForKey("gm_conf_sound_bgm", true));
    EXPECT_TRUE(ud->getBoolForKey("gm_conf_notseeagain_3", false));
    EXPECT_TRUE(ud->getBoolForKey("gm_conf_facebook_connect", false));
    EXPECT_EQ(ud->getStringForKey("gm_conf_lang_code"), "ja");
}

// Reads the fields as local time on 15 June 2026 with 0 seconds; months count from 0, and -1
// leaves daylight saving to mktime.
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

// The start hour belongs to the night and the end hour does not: 6:59 is night, 7:00 is day.
TEST_F(ManagersTest, NightIsMidnightToSevenLocalTime) {
    ConfigManager* c = ConfigManager::getInstance();
    struct Case {
        int hour, minute;
        bool night;
    } cases[] = {{0, 0, true}, {6, 59, true}, {7, 0, false}, {12, 0, false}, {23, 59, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(c->isNightTime(localTime(k.hour, k.minute)), k.night) << k.hour << ":" << k.minute;
    }
    EXPECT_FALSE(c->isNightMode()) << "the night time does not look at the switch";
    // The manager has already answered with the default hours, so the change shows that they are
    // read from the store on each call. With 22 to 24, hour 23 lies inside and hour 3 outside.
    engine::UserDefault::getInstance()->setIntegerForKey("gm_conf_nightmode_shour", 22);
    engine::UserDefault::getInstance()->setIntegerForKey("gm_conf_nightmode_ehour", 24);
    EXPECT_TRUE(c->isNightTime(localTime(23, 0)));
    EXPECT_FALSE(c->isNightTime(localTime(3, 0)));
}

// --- Sound ---

TEST_F(ManagersTest, SoundFollowsTheSwitches) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Both volumes are moved off 1.0 so that the checks below can show that creating the
    // SoundManager sets them to full.
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(0.5f);
    SoundManager* s = SoundManager::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);

    s->playMusic("sound/bgm/bgm_game.ogg", true);
    EXPECT_TRUE(s->isMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    // The switch is consulted when music starts. Turning it off leaves the running track alone, so
    // the file and the playing state both stay as they were.
    ConfigManager::getInstance()->setSoundBGM(false);
    s->playMusic("sound/bgm/bgm_intro.ogg", true);
    EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bgm/bgm_game.ogg") << "music off starts nothing";
    EXPECT_TRUE(s->isMusicPlaying()) << "and stops nothing";

    // The number is looked up to find the file, and the engine receives the full path that
    // DownFileUtils gives for it.
    s->playSoundByNo(32, false);
    const auto effects = audio->getPlayingEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(audio->getEffectFile(effects[0]),
              DownFileUtils::getInstance()->getFullPath("sound/effect/button.ogg"));
    ConfigManager::getInstance()->setSoundEffect(false);
    s->playSound("x.ogg", false);
    s->playSoundByNo(999, false);  // no row: nothing plays, the lookup logs
    // Still the one effect started before the switch went off: neither the named sound nor the
    // unknown number added another, and the switch did not stop it.
    EXPECT_EQ(audio->getPlayingEffects().size(), 1u);
    s->stopSound();
    EXPECT_TRUE(audio->getPlayingEffects().empty());
    s->stopMusic();
    EXPECT_FALSE(s->isMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicFile(), "sound/bgm/bgm_game.ogg") << "stopping keeps the music's data";
}

// --- Armature data pool ---

// Armature files copied from the fixture under several names; each is loaded into the engine's
// armature data cache on its first use.
class ArmaturePoolTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        auto* fu = engine::FileUtils::getInstance();
        dir = gametest::writableDir() + "anim/";
        fu->createDirectory(dir);
        const std::string src = std::string(TEST_DATA_DIR) + "/armature/";
        // Each copy below has the same JSON text, so one sheet and picture beside them serve them
        // all.
        for (const char* sheet : {"hero_sheet.plist", "hero_sheet.png"}) {
            fu->writeDataToFile(fu->getDataFromFile(src + sheet), dir + sheet);
        }
        const std::string json = fu->getStringFromFile(src + "hero.ExportJson");
        for (const char* name : {"a",  "b",  "c",  "d",  "e",    "f0",   "f1",  "f2",  "f3", "f4", "f5",
                                 "f6", "f7", "f8", "f9", "used", "idle", "old", "new", "x",  "y"}) {
            fu->writeStringToFile(json, dir + name + ".ExportJson");
        }
    }
    ArmatureDataPoolManager* pool() { return ArmatureDataPoolManager::getInstance(); }
    std::string path(const std::string& name) { return dir + name + ".ExportJson"; }
    void add(const std::string& name) { pool()->addArmatureFileInfo(path(name)); }
    void remove(const std::string& name) { pool()->removeArmatureFileInfo(path(name)); }
    // Asks the engine's cache and not the pool, so the tests see whether the data is really
    // loaded.
    bool loaded(const std::string& name) {
        return engine::ArmatureDataManager::getInstance()->isArmatureFileLoaded(path(name));
    }
    std::string dir;
};

// The first add counts 2, one for the user and one for the pool, and the remove leaves 1. Two adds
// make 3, two removes bring it back to 1, and one more reaches 0 and unloads the file.
TEST_F(ArmaturePoolTest, FirstUseLoadsAndThePoolHoldsOneCount) {
    ASSERT_FALSE(loaded("a"));
    add("a");
    EXPECT_TRUE(loaded("a"));
    remove("a");
    EXPECT_TRUE(loaded("a")) << "still loaded with the pool's hold";
    add("a");
    add("a");
    remove("a");
    remove("a");
    EXPECT_TRUE(loaded("a"));
    remove("a");
    EXPECT_FALSE(loaded("a")) << "count 0 unloads";
    // Removing a file that is already unloaded, or a path the pool has never seen, has no effect
    // on later use.
    remove("a");
    pool()->removeArmatureFileInfo("never.ExportJson");
    add("a");
    EXPECT_TRUE(loaded("a")) << "a new first use loads it anew";
}

// The number removed is entries * percent / 100, rounded down: 3 at 50 gives 1, and 10 at 25 gives
// 2. An empty pool, 0 percent and a negative percent remove nothing.
TEST_F(ArmaturePoolTest, EvictionTakesTheLeastRecentlyUsedPercent) {
    struct Case {
        int entries, percent, removed;
    } cases[] = {{3, 50, 1}, {10, 25, 2}, {0, 50, 0}, {4, 0, 0}, {4, -10, 0}};
    for (const Case& c : cases) {
        ArmatureDataPoolManager::destroyInstance();
        for (int i = 0; i < c.entries; ++i) {
            // Each file gets a later time than the one before, so f0 is the oldest. Eviction then
            // takes the lowest indexes, which is why a file must still be loaded when i >=
            // c.removed.
            engine::Clock::setFixed(1000 + i);
            add("f" + std::to_string(i));
            remove("f" + std::to_string(i));  // only the pool holds it
        }
        // Cleared so that the summary line looked for below must come from this eviction and not
        // from an earlier case.
        engine::Journal::instance().clear();
        pool()->removeArmatureFileInfosByPercent(c.percent);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(loaded("f" + std::to_string(i)), i >= c.removed)
                << "f" << i << " with " << c.entries << " entries at " << c.percent << "%";
        }
        char line[96];
        snprintf(line, sizeof(line), "ArmatureDataPoolManager - total: %d, remove: %d", c.entries, c.removed);
        EXPECT_TRUE(engine::Journal::instance().contains("log", line)) << line;
    }
}

TEST_F(ArmaturePoolTest, FullEvictionUnloadsIdleFilesAndReleasesThePoolHoldOfUsedOnes) {
    engine::Clock::setFixed(100);
    add("used");
    engine::Clock::setFixed(50);
    add("idle");
    remove("idle");
    // Both files lose the pool's count. That was the last one for the idle file, which unloads,
    // while the used file keeps the count of its user and stays loaded until that is removed.
    pool()->removeArmatureFileInfosByPercent(100);
    EXPECT_FALSE(loaded("idle"));
    EXPECT_TRUE(loaded("used"));
    remove("used");
    EXPECT_FALSE(loaded("used")) << "unloaded when its last user leaves";
    add("used");
    EXPECT_TRUE(loaded("used"));
}

// The second use moves the time of old from 10 to 30, behind new at 20. After the removes only the
// pool holds either file, and 50 percent of 2 entries evicts one, the file with time 20.
TEST_F(ArmaturePoolTest, ReusedFileMovesToTheBackOfTheEvictionOrder) {
    engine::Clock::setFixed(10);
    add("old");
    engine::Clock::setFixed(20);
    add("new");
    engine::Clock::setFixed(30);
    add("old");
    remove("old");
    remove("old");
    remove("new");
    pool()->removeArmatureFileInfosByPercent(50);
    EXPECT_FALSE(loaded("new"));
    EXPECT_TRUE(loaded("old"));
}

TEST_F(ArmaturePoolTest, DestroyingTheManagerUnloadsEverything) {
    add("x");
    add("y");
    // Neither file was removed by its user, so each still has a count besides the pool's.
    // Destroying the manager unloads them regardless.
    ArmatureDataPoolManager::destroyInstance();
    EXPECT_FALSE(loaded("x"));
    EXPECT_FALSE(loaded("y"));
}

}  // namespace
