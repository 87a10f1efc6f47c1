// The game adaptor: buddy text, names and icons of the sample data, reply checks, costs, rewards
// and scene moves.
#include <gtest/gtest.h>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/audio/AudioEngine.h"
#include "engine/text/Label.h"
#include "game/manager/AwardManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/JpEvent.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/ui/shop/PopupShopLayerRibbon.h"
#include "game/user/PlayerObserver.h"
#include "game/user/PlayerUser.h"
#include "scene/Intro.h"
#include "scene/Logo.h"
#include "src/support/DataFolder.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Calls the static functions of GameAdaptor and checks their effect on the managers, the player,
// the running scene and the driver's journal. Most of that state lives in singletons that outlast
// a test, so SetUp and TearDown drop the buddies, missions and loaded records, and a test that
// moves the server time, the edition or an option puts it back itself. Tests that look for a popup
// or a scene change start a scene first, since the search goes through the running one.
class GameAdaptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned folder is used as a prefix by plain joining, as in packaged + "pkg/", so it
        // has to end with a slash.
        packaged = TestDriver::reset();
        testsupport::keepFileManagerFolder();
        FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        // Icons of the records are looked up as packaged files: put some under a search path that
        // comes before the packaged tree, which has pictures of its own at those paths.
        FileUtils::getInstance()->addSearchPath(packaged + "pkg/", true);
        // Dropped before the test as well as after it, so that a record, buddy or mission left by
        // other tests cannot answer a lookup here.
        DataDB::destroyInstance();
        BuddyManager::getInstance()->clear();
        LevelMissionManager::destroyInstance();
    }
    void TearDown() override {
        BuddyManager::getInstance()->clear();
        LevelMissionManager::destroyInstance();
        DataDB::destroyInstance();
    }
    // Saves an opaque white picture of w by h pixels below the search path that SetUp put in
    // front. The path given is relative to download/files/gm/, so callers strip that prefix first.
    // The function returns void because ASSERT_TRUE can only be used in such a function.
    void writeIcon(const std::string& relative, int w, int h) {
        std::string path = packaged + "pkg/download/files/gm/" + relative;
        // The folder is the path up to its last slash; it is made first so that the save has
        // somewhere to write.
        FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        // Four bytes a pixel, all 255. The cast comes first so that the whole product is worked
        // out in size_t.
        std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 255);
        auto* image = new Image();
        image->initWithRawData(rgba.data(), w, h);
        ASSERT_TRUE(image->saveToFile(path));
        image->release();
    }
    std::string packaged;
};

// Each kind of thing has its own lookup by record number, and the expected names are those of the
// sample data, so a change to these records has to be made here too.
TEST_F(GameAdaptorTest, NamesComeFromTheRecords) {
    EXPECT_EQ(GameAdaptor::GetFoodName(101), "햄버거");
    EXPECT_EQ(GameAdaptor::GetItemName(1001), "요리 시간 단축권");
    EXPECT_EQ(GameAdaptor::GetGiftboxName(1401), "골드 상자");
    EXPECT_EQ(GameAdaptor::GetBackgroundName(101), "기본 농장 배경");
    EXPECT_EQ(GameAdaptor::GetCostumeName(11001), "기본 유니폼");
    // An object is named after its property record.
    EXPECT_EQ(GameAdaptor::GetObjectName(110010101), "밀밭");
}

// An unknown number is an ordinary input: names come back as empty strings and icons as nullptr,
// so a caller must check an icon before using it.
TEST_F(GameAdaptorTest, NumbersWithoutARecordGiveEmptyNamesAndNoIcon) {
    EXPECT_EQ(GameAdaptor::GetFoodName(999999), "");
    EXPECT_EQ(GameAdaptor::GetItemName(999999), "");
    EXPECT_EQ(GameAdaptor::GetGiftboxName(999999), "");
    EXPECT_EQ(GameAdaptor::GetBackgroundName(999999), "");
    EXPECT_EQ(GameAdaptor::GetCostumeName(999999), "");
    EXPECT_EQ(GameAdaptor::GetObjectName(999999), "");
    EXPECT_EQ(GameAdaptor::GetFoodIcon(999999, Size(10, 10)), nullptr);
    EXPECT_EQ(GameAdaptor::GetObjectIcon(999999, Size(10, 10)), nullptr);
}

// The scale is worked out for each axis on its own, so the picture is stretched to the size asked
// for and its proportions are not kept.
TEST_F(GameAdaptorTest, IconsFillTheGivenSizeExactly) {
    // Pictures where the records say their icons are (packaged paths under a search path).
    const std::string prefix = "download/files/gm/";
    FoodData* food = DataDB::getInstance()->getFoodData(101);
    ObjectData* object = DataDB::getInstance()->getObjectData(110010101);
    ASSERT_TRUE(food && object);
    // The prefix is checked before it is cut off below: writeIcon adds the same prefix again, and
    // a record path that began otherwise would put the picture where the lookup does not go.
    ASSERT_EQ(food->getIconFullPath().rfind(prefix, 0), 0u);
    ASSERT_EQ(object->getIconFullPath().rfind(prefix, 0), 0u);
    writeIcon(food->getIconFullPath().substr(prefix.size()), 64, 32);
    writeIcon(object->getIconFullPath().substr(prefix.size()), 50, 100);
    Sprite* foodIcon = GameAdaptor::GetFoodIcon(101, Size(128, 128));
    ASSERT_NE(foodIcon, nullptr);
    // The 64 by 32 picture asked for at 128 by 128 gives 128/64 = 2 across and 128/32 = 4 down.
    EXPECT_FLOAT_EQ(foodIcon->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(foodIcon->getScaleY(), 4.0f);
    Sprite* objectIcon = GameAdaptor::GetObjectIcon(110010101, Size(25, 25));
    ASSERT_NE(objectIcon, nullptr);
    // Shrinking works the same way: 25/50 = 0.5 across and 25/100 = 0.25 down.
    EXPECT_FLOAT_EQ(objectIcon->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(objectIcon->getScaleY(), 0.25f);
}

// Every value in this entry is text, numbers and flags included, and has to be converted. Only the
// login time is moved to the device's clock; the photo time is stored as it came.
TEST_F(GameAdaptorTest, AddBuddyReadsEveryKeyAsText) {
    // The server is set 100 seconds ahead of the device, so a login at 1700000500 on the server is
    // 1700000400 on the device.
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + 100);
    GameAdaptor::AddBuddy(
        R"({"id":"b1","nick":"Kim","type":"5","level":"12","relation":"3","point":"77",)"
        R"("login_time":"1700000500","visit":"0","help":"2","alba":"1","minigame":"0","photo_time":"1699999999"})");
    BuddyInfo* b = BuddyManager::getInstance()->getBuddy("b1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getNickName(), "Kim");
    EXPECT_EQ(b->getUserType(), 5);
    EXPECT_EQ(b->getLevel(), 12);
    EXPECT_EQ(b->getRelationType(), 3);
    EXPECT_EQ(b->getCloseness(), 77);
    EXPECT_EQ(b->getLoginTime(), 1700000400) << "server time turned into device time";
    EXPECT_FALSE(b->getIsVisit()) << "\"visit\" \"0\" is a buddy not yet visited";
    EXPECT_TRUE(b->getIsHelp()) << "\"help\" \"2\" is greater than 0";
    EXPECT_TRUE(b->getIsAlba());
    EXPECT_FALSE(b->getIsMini());
    EXPECT_EQ(b->getPictureTime(), 1699999999);
    EXPECT_EQ(b->getFranchiseName(), "");
    // Setting the server time to the device's own removes the 100 second difference, which would
    // otherwise shift the login times of later tests.
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()));
}

// A missing nickname reads as empty text, a missing number as 0 and a missing flag as false. The
// level is a JSON number here, not text, and is read just the same.
TEST_F(GameAdaptorTest, AddBuddyMissingKeysReadAsZeroAndNumbersAreAccepted) {
    GameAdaptor::AddBuddy(R"({"id":"b2","level":7})");
    BuddyInfo* b = BuddyManager::getInstance()->getBuddy("b2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getNickName(), "");
    EXPECT_EQ(b->getLevel(), 7);
    EXPECT_EQ(b->getUserType(), 0);
    EXPECT_EQ(b->getLoginTime(), 0) << "0 stays 0";
    EXPECT_FALSE(b->getIsHelp());
}

// Both times are above 2147483647, the largest signed 32-bit value, so they survive only if
// parsing, the clock shift and the stored field are all wider. The login time again loses 100
// seconds: 4102444800 becomes 4102444700.
TEST_F(GameAdaptorTest, AddBuddyKeepsTimesPastTheThirtyTwoBitRange) {
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + 100);
    GameAdaptor::AddBuddy(R"({"id":"b5","login_time":"4102444800","photo_time":"4102444801"})");
    BuddyInfo* b = BuddyManager::getInstance()->getBuddy("b5");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getLoginTime(), int64_t{4102444700}) << "server time turned into device time";
    EXPECT_EQ(b->getPictureTime(), int64_t{4102444801});
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()));
}

// The id is the key. A second entry with the same id neither adds a row nor updates the first, so
// fresh data for a known buddy needs a removal before the add.
TEST_F(GameAdaptorTest, AddBuddyForAKnownIdKeepsTheExistingEntry) {
    GameAdaptor::AddBuddy(R"({"id":"b3","nick":"first","level":"1"})");
    GameAdaptor::AddBuddy(R"({"id":"b3","nick":"second","level":"9"})");
    ASSERT_EQ(BuddyManager::getInstance()->getList().size(), 1u);
    EXPECT_EQ(BuddyManager::getInstance()->getBuddy("b3")->getNickName(), "first");
}

// Text that does not parse adds no buddy and throws nothing; the trace it leaves is an assert line
// in the journal naming the source file and the function.
TEST_F(GameAdaptorTest, AddBuddyOfBrokenTextOnlyLogs) {
    GameAdaptor::AddBuddy("{not json");
    EXPECT_TRUE(BuddyManager::getInstance()->getList().empty());
    EXPECT_TRUE(TestDriver::journalContains("assert", "src/adaptor/GameAdaptor.cpp function:AddBuddy line:"));
}

// The new mark is the reverse of the visit flag: clearing the marks of relation 1 sets the flag on
// "a" and "c" and leaves "b", of relation 2, alone.
TEST_F(GameAdaptorTest, RemoveBuddyAndClearNewMarksOfOneRelation) {
    GameAdaptor::AddBuddy(R"({"id":"a","relation":"1","visit":"0"})");
    GameAdaptor::AddBuddy(R"({"id":"b","relation":"2","visit":"0"})");
    GameAdaptor::AddBuddy(R"({"id":"c","relation":"1","visit":"0"})");
    GameAdaptor::RemoveBuddyNewMarkAll(1);
    EXPECT_TRUE(BuddyManager::getInstance()->getBuddy("a")->getIsVisit());
    EXPECT_FALSE(BuddyManager::getInstance()->getBuddy("b")->getIsVisit());
    EXPECT_TRUE(BuddyManager::getInstance()->getBuddy("c")->getIsVisit());
    GameAdaptor::RemoveBuddy("b");
    EXPECT_EQ(BuddyManager::getInstance()->getBuddy("b"), nullptr);
    EXPECT_EQ(BuddyManager::getInstance()->getList().size(), 2u);
    // Removing an id that is not in the list is allowed and leaves the two remaining buddies in
    // place.
    GameAdaptor::RemoveBuddy("nobody");
    EXPECT_EQ(BuddyManager::getInstance()->getList().size(), 2u);
}

// Builds a reply with one level quest whose values are all text. A null result leaves the "result"
// key out altogether, which is a different case from a result of "0".
Json::Value replyWithLevelQuest(const char* result) {
    Json::Value reply(Json::objectValue);
    if (result) reply["result"] = result;
    Json::Value quest;
    quest["quest_no"] = "110001";
    quest["state"] = "1";
    quest["rate_no"] = "3";
    quest["reward"] = "0";
    // The key does not exist yet; appending to the null value it yields turns it into an array of
    // one.
    reply["level_quest"].append(quest);
    return reply;
}

// Success is a "result" of "0". The two replies that must change nothing come first, because once
// the mission is stored, its absence could no longer be checked.
TEST_F(GameAdaptorTest, OnlyASuccessfulReplyUpdatesTheMissions) {
    GameAdaptor::CheckAwardAndMissionComplete(replyWithLevelQuest(nullptr));
    EXPECT_EQ(LevelMissionManager::getInstance()->getMission(110001), nullptr) << "no \"result\" reads as 1";
    GameAdaptor::CheckAwardAndMissionComplete(replyWithLevelQuest("3012"));
    EXPECT_EQ(LevelMissionManager::getInstance()->getMission(110001), nullptr);
    GameAdaptor::CheckAwardAndMissionComplete(replyWithLevelQuest("0"));
    Mission* m = LevelMissionManager::getInstance()->getMission(110001);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getState(), 1);
    // A reply that is not an object changes nothing and does not throw.
    GameAdaptor::CheckAwardAndMissionComplete(Json::Value("text"));
    GameAdaptor::CheckAwardAndMissionComplete(Json::Value());
}

// The flag counts as set when it reads as a number above 0, given as text or as a JSON number. A
// JSON true, a null and text that is no number all read as not set.
TEST_F(GameAdaptorTest, AwardFlagIsReadAsAReplyValue) {
    struct Case {
        Json::Value award;
        bool waiting;
    };
    const Case cases[] = {{"1", true},
                          {1, true},
                          {"2", true},
                          {"0", false},
                          {0, false},
                          {true, false},
                          {Json::Value(), false},
                          {"abc", false}};
    // The rows run against one manager without a reset between them, so the first "0" after the
    // "2" also shows that a later reply takes the waiting state back.
    for (const Case& c : cases) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["award"] = c.award;
        // The list stays empty so that only the flag can decide the outcome.
        reply["award_list"] = Json::Value(Json::arrayValue);
        GameAdaptor::CheckAwardAndMissionComplete(reply);
        EXPECT_EQ(AwardManager::getInstance()->isRewardWaiting(), c.waiting) << c.award.toStyledString();
    }
}

// Turning the map on stores a fixed id, and turning it off stores an empty one, which also leaves
// the shared player without a franchise for later tests.
TEST_F(GameAdaptorTest, FranchiseMapSetsOrClearsTheFranchiseId) {
    GameAdaptor::SetFranchiseMap(true);
    EXPECT_EQ(PlayerUser::getInstance()->getFranchiseId(), "999999");
    GameAdaptor::SetFranchiseMap(false);
    EXPECT_EQ(PlayerUser::getInstance()->getFranchiseId(), "");
}

TEST_F(GameAdaptorTest, FranchiseEventCheckIsFalseOutsideTheJapaneseEdition) {
    for (int type : {edition::Korea, edition::Global, edition::KoreaFree}) {
        edition::set(type);
        EXPECT_FALSE(GameAdaptor::checkJpEventFranchiseRunWithNotice()) << "edition " << type;
    }
    // The edition is global to the program, so it goes back to Korea, the one the other tests here
    // run in.
    edition::set(edition::Korea);
}

// Row 6004 is the franchise screens' refusal while a franchise event runs: the guard shows it only
// then, and its words say so.
TEST_F(GameAdaptorTest, FranchiseEventCheckShowsTheRunningEventRefusal) {
    edition::set(edition::Japan);
    // Records are dropped at each change of edition, here and at the end, so that none loaded
    // under one edition is used under the other.
    DataDB::destroyInstance();
    Director::getInstance()->runWithScene(Scene::create());
    TestDriver::step();
    const long now = static_cast<long>(Clock::now());
    JpEventManager* manager = JpEventManager::getInstance();
    manager->clear();
    struct Case {
        long end;
        // Both events began 100 seconds ago. The first ended 10 seconds ago and must let the
        // player through; the second has an hour left and must be refused.
        bool refused;
    } cases[] = {{now - 10, false}, {now + 3600, true}};
    for (const Case& c : cases) {
        manager->clear();
        JpEvent* event = JpEvent::create(4, now - 100, c.end, now + 7200, false);
        ASSERT_NE(event, nullptr);
        // The event is updated before the manager gets it, so that its state already reflects the
        // current time when the check asks.
        event->update();
        manager->addJpEvent(event);
        TestDriver::clearJournal();
        EXPECT_EQ(GameAdaptor::checkJpEventFranchiseRunWithNotice(), c.refused) << "end " << c.end;
        auto* box = testsupport::findInRunningScene<BasePopupLayer>();
        // A box has to be there exactly when the check refused. A false answer with a box, or a
        // refusal without one, stops the test.
        ASSERT_EQ(box != nullptr, c.refused);
        if (!box) continue;
        PopupData* row = DataDB::getInstance()->getPopupData(6004);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(box->getMsgLabel()->getString(), row->getMsg());
        // The Korean words mean "a franchise event is in progress". Comparing the label with the
        // row alone would still pass if the row held some other message.
        EXPECT_NE(row->getMsg().find("프랜차이즈 이벤트가 진행 중"), std::string::npos) << row->getMsg();
        // Taken off the scene so that a later search cannot find this box again.
        box->removeFromParent();
    }
    manager->clear();
    edition::set(edition::Korea);
    DataDB::destroyInstance();
}

// Type 2 is gold, so a cost of 300 leaves 700 of the 1000.
TEST_F(GameAdaptorTest, MinusCostSpendsFromThePlayer) {
    PlayerUser::getInstance()->setGold(1000);
    GameAdaptor::MinusCost(2, 0, 300);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 700);
}

// The reward is added to what the player has, 10 + 90 = 100. A scene is running because AddReward
// can put a popup on it, as the level-up test shows.
TEST_F(GameAdaptorTest, AddRewardAddsToThePlayer) {
    Director::getInstance()->runWithScene(Logo::createScene());
    TestDriver::step();
    PlayerUser::getInstance()->setGold(10);
    GameAdaptor::AddReward(2, 0, 0, 90);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 100);
}

// Counts the photo notices it receives, so a test can tell none, one and several apart.
class PhotoSpy : public IPlayerPhotoObserver {
public:
    void onPlayerPhotoUpdate() override { ++count; }
    int count = 0;
};

TEST_F(GameAdaptorTest, ProfilePictureChangeTellsThePhotoObserversOnlyWhenChanged) {
    PhotoSpy spy;
    PlayerUser::getInstance()->attachPhoto(&spy);
    GameAdaptor::ChangeProfilePicture(false);
    EXPECT_EQ(spy.count, 0);
    GameAdaptor::ChangeProfilePicture(true);
    EXPECT_EQ(spy.count, 1);
    // The spy lives on the stack, so it is detached before the test returns; the player outlives
    // it and would be left with a dangling pointer.
    PlayerUser::getInstance()->detachPhoto(&spy);
}

// The message box is a native one, so it is looked for in the driver's journal and not in the
// scene.
TEST_F(GameAdaptorTest, OptionRefreshShowsTheNativeMessageBox) {
    GameAdaptor::RefreshOptionMenu();
    EXPECT_TRUE(TestDriver::journalContains("msgbox", "GameAdaptor : Option changed"));
}

// The stored flag "gm_intro_played" decides where GoGame leads. The first half depends on the flag
// being absent, so it has to run before the flag is set.
TEST_F(GameAdaptorTest, GoGameGoesToTheIntroUntilItWasPlayed) {
    Director::getInstance()->runWithScene(Logo::createScene());
    TestDriver::step();
    GameAdaptor::GoGame();
    TestDriver::step();
    EXPECT_NE(testsupport::findInRunningScene<Intro>(), nullptr) << "\"gm_intro_played\" never stored";
    UserDefault::getInstance()->setBoolForKey("gm_intro_played", true);
    GameAdaptor::GoGame();
    // The game type is already set when GoGame returns, so no frame is stepped before the check.
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 1) << "on to the own shop";
}

TEST_F(GameAdaptorTest, ExitEndsTheDirector) {
    GameAdaptor::Exit();
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

// Type 1 is experience, and enough of it lifts the player past level 1. The gold reward goes first
// to show that a reward alone brings no popup.
TEST_F(GameAdaptorTest, ARewardThatRaisesTheLevelShowsTheLevelUpPopup) {
    Director::getInstance()->runWithScene(Logo::createScene());
    TestDriver::step();
    PlayerUser* player = PlayerUser::getInstance();
    // Level, experience and the top level are all set here, so that the player has room to rise
    // whatever the values were before.
    player->setMaxLevel(100);
    player->setLevel(1);
    player->setXp(0);
    GameAdaptor::AddReward(2, 0, 0, 5);
    EXPECT_EQ(testsupport::findInRunningScene<LevelUpPopupLayer>(), nullptr) << "gold raises no level";
    GameAdaptor::AddReward(1, 0, 0, 100000);
    EXPECT_GT(player->getLevel(), 1);
    EXPECT_NE(testsupport::findInRunningScene<LevelUpPopupLayer>(), nullptr);
}

// Both makers hand back a node without a parent. Showing it is the caller's part, by adding it to
// a scene or a layer.
TEST_F(GameAdaptorTest, RewardAndRibbonScreensAreReturnedUnshown) {
    Node* reward = GameAdaptor::createRewardLayer(2, 0, 100, 0);
    ASSERT_NE(dynamic_cast<RewardAchievePopupLayer*>(reward), nullptr);
    EXPECT_EQ(reward->getParent(), nullptr);
    Node* shop = GameAdaptor::LibonShop(nullptr);
    ASSERT_NE(dynamic_cast<PopupShopLayerRibbon*>(shop), nullptr);
    EXPECT_EQ(shop->getParent(), nullptr);
}

TEST_F(GameAdaptorTest, SoundsFollowTheOptions) {
    AudioEngine* audio = AudioEngine::getInstance();
    // Clears what was played before, so the count of one effect below is this test's own.
    audio->reset();
    ConfigManager::getInstance()->setSoundBGM(true);
    ConfigManager::getInstance()->setSoundEffect(true);
    GameAdaptor::playBackgroundMusic("bgm_main.ogg");
    GameAdaptor::playEffectSound("btn.ogg");
    EXPECT_EQ(audio->getBackgroundMusicFile(), "bgm_main.ogg");
    EXPECT_TRUE(audio->isBackgroundMusicLooping()) << "music plays in a loop";
    auto playing = audio->getPlayingEffects();
    ASSERT_EQ(playing.size(), 1u);
    // The list holds ids of playing sounds, and the file name is asked for by id.
    EXPECT_EQ(audio->getEffectFile(playing[0]), "btn.ogg");
    // With the effect option off nothing more plays.
    ConfigManager::getInstance()->setSoundEffect(false);
    GameAdaptor::playEffectSound("other.ogg");
    // The count stays at one because "btn.ogg" is still listed; a second effect would have made it
    // two.
    EXPECT_EQ(audio->getPlayingEffects().size(), 1u);
    // The option is kept by a shared manager and is turned on again for the tests that follow.
    ConfigManager::getInstance()->setSoundEffect(true);
}

// A missing key reads as visible, so pictures are hidden only by a stored false. The key is
// deleted at both ends: first to test that default, then to leave it in place.
TEST_F(GameAdaptorTest, PicturesAreVisibleUnlessTheOptionIsOff) {
    UserDefault::getInstance()->deleteValueForKey("gm_conf_picture_visible");
    EXPECT_TRUE(GameAdaptor::isPictureVisible());
    UserDefault::getInstance()->setBoolForKey("gm_conf_picture_visible", false);
    EXPECT_FALSE(GameAdaptor::isPictureVisible());
    UserDefault::getInstance()->deleteValueForKey("gm_conf_picture_visible");
}

}  // namespace
