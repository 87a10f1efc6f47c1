// Advertising: the edition's networks and their ids from the packaged settings, the interstitial
// rules, and rewarded videos whose rewards reach only a receiver and object still in place.
#include <cstdlib>

#include "PlatformTestUtil.h"
#include "base/util/MyUtil.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "platform/AdManager.h"
#include "support/TestPaths.h"

namespace {

class RewardScene : public engine::Layer, public AdManagerRewardVideoAdDelegate {
public:
    static RewardScene* create() {
        auto* s = new RewardScene();
        s->init();
        s->autorelease();
        return s;
    }
    void adManagerRewardVideoAdRewarded(int type, FixedObject* object) override {
        rewards.push_back(type);
        objects.push_back(object);
    }
    std::vector<int> rewards;
    std::vector<FixedObject*> objects;
};

FixedObject* makeObject() {
    auto* o = new FixedObject();
    o->init();
    o->autorelease();
    return o;
}

class AdManagerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        ServerManager::getInstance()->setInappCount(0);
        writeDictionary({{"krfree_interstitialad_level", "5"}, {"krfree_interstitialad_pct", "0"}});
    }
    void TearDown() override {
        AdManager::forgetRewardDelegate(AdManager::getInstance()->getRewardDelegate());
        PlatformTest::TearDown();
    }
    static int interstitials() {
        int n = 0;
        for (const auto& l : engine::TestDriver::journal("log"))
            if (l.find("[AdMobManager] showInterstitialAd") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(AdManagerTest, NetworkIdsAreThePackagedSettings) {
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(AdManager::kSettingsFile);
    Json::Value s = parse(text);
    const std::pair<const char*, const char*> expected[] = {
        {"jp_admob_application_id", "ca-app-pub-4829105736291847~5610293847"},
        {"krfree_admob_application_id", "ca-app-pub-7364819205537281~3948571026"},
        {"krfree_admob_ad_unit_id", "ca-app-pub-9182736450918273/6473829105"},
        {"krfree_mobvista_app_id", "418205"},
        {"krfree_mobvista_app_key", "7e3b9f02c6d14a58b0e92f7d3c61a4e8"},
        {"krfree_mobvista_unit_id", "73916"},
        {"krfree_unityads_game_id", "2958031"},
    };
    for (const auto& e : expected) EXPECT_EQ(s[e.first].asString(), e.second) << e.first;
}

// The settings are a handful of ids: a file past 64 KiB is refused unread, its reason logged.
TEST_F(AdManagerTest, ASettingsFilePastItsBoundIsNotRead) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string front = engine::TestDriver::writablePath() + "front/";
    ASSERT_TRUE(fu->createDirectory(front + "settings"));
    const std::string settings = R"({"krfree_admob_application_id":"padded"})";
    ASSERT_TRUE(
        fu->writeStringToFile(std::string(64 * 1024, ' ') + settings, front + AdManager::kSettingsFile));
    fu->addSearchPath(front, true);
    edition::set(edition::KoreaFree);
    AdManager::getInstance()->initialize();
    EXPECT_TRUE(engine::TestDriver::journalContains(
        "log",
        std::string("AdManager - cannot read ") + AdManager::kSettingsFile + " (larger than 65536 bytes)"));
}

TEST_F(AdManagerTest, InitializeStartsTheEditionsNetworksInOrder) {
    struct Case {
        int locale;
        std::vector<std::string> lines;
    } cases[] = {
        {2, {"[AdMobManager] initialize", "[MaioManager] initialize"}},
        {4, {"[AdMobManager] initialize", "[MobvistaManager] initialize", "[UnityAdsManager] initialize"}},
        {1, {}},
        {3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        engine::Journal::instance().clear("log");
        edition::set(c.locale);
        AdManager::getInstance()->initialize();
        std::vector<std::string> got;
        for (const auto& l : engine::TestDriver::journal("log"))
            if (l.find("] initialize") != std::string::npos) got.push_back(l);
        EXPECT_EQ(got, c.lines);
    }
    EXPECT_TRUE(host::ScriptedHost::calls().empty()) << "the adapters reach no host method";
}

TEST_F(AdManagerTest, InterstitialRules) {
    edition::set(edition::KoreaFree);
    AdManager* a = AdManager::getInstance();
    a->showInterstitialAd(AdManager::WILL_ENTER_FOREGROUND);
    EXPECT_EQ(interstitials(), 1) << "type 0 shows below the minimum level and at 0 percent";
    a->showInterstitialAd(AdManager::LEVEL);
    a->showInterstitialAd(AdManager::LEVEL_UP_POPUP);
    a->showInterstitialAd(static_cast<AdManager::InterstitialAdType>(10));
    EXPECT_EQ(interstitials(), 1);

    ServerManager::getInstance()->setInappCount(1);
    a->showInterstitialAd(AdManager::WILL_ENTER_FOREGROUND);
    EXPECT_EQ(interstitials(), 1) << "a paying player never sees one";
    ServerManager::getInstance()->setInappCount(0);

    edition::set(edition::Japan);
    a->showInterstitialAd(AdManager::WILL_ENTER_FOREGROUND);
    EXPECT_EQ(interstitials(), 1) << "only the Korean stand-alone edition";

    edition::set(edition::KoreaFree);
    writeDictionary({{"krfree_interstitialad_level", "1"}, {"krfree_interstitialad_pct", "99"}});
    for (int t = 1; t <= 9; ++t) a->showInterstitialAd(static_cast<AdManager::InterstitialAdType>(t));
    EXPECT_EQ(interstitials(), 10) << "at the minimum level and 99 percent every type shows";
}

TEST_F(AdManagerTest, LevelRuleBelowTheMinimumDrawsNoRandomNumber) {
    edition::set(edition::KoreaFree);
    writeDictionary({{"krfree_interstitialad_level", "5"}, {"krfree_interstitialad_pct", "99"}});
    engine::seedRandom(7);
    AdManager::getInstance()->showInterstitialAd(AdManager::LEVEL_UP_POPUP);
    int next = MyUtil::Rand();
    engine::seedRandom(7);
    EXPECT_EQ(next, MyUtil::Rand());
    EXPECT_EQ(interstitials(), 0);
}

TEST_F(AdManagerTest, ChanceRuleFollowsTheDraw) {
    edition::set(edition::KoreaFree);
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "40"}});
    engine::seedRandom(3);
    int expected = 0;
    for (int k = 0; k < 50; ++k) expected += MyUtil::Rand() % 100 <= 40 ? 1 : 0;
    engine::seedRandom(3);
    for (int k = 0; k < 50; ++k) AdManager::getInstance()->showInterstitialAd(AdManager::SHOP_CLOSE);
    EXPECT_EQ(interstitials(), expected);
    EXPECT_GT(expected, 0);
    EXPECT_LT(expected, 50);
}

TEST_F(AdManagerTest, RewardedVideoPicksTheEditionsNetwork) {
    RewardScene* s = RewardScene::create();
    scene->addChild(s);
    edition::set(edition::Japan);
    AdManager::getInstance()->showRewardVideoAd(s, AdManager::COOK_ITEM, nullptr);
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "[MaioManager] showRewardVideoAd"));
    edition::set(edition::KoreaFree);
    AdManager::getInstance()->initialize();
    AdManager::getInstance()->showRewardVideoAd(s, AdManager::LOTTERY_FREE, nullptr);
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "[UnityAdsManager] isReady : false"));
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "[MobvistaManager] showRewardVideoAd"));
    EXPECT_EQ(countOnScene<BasePopupLayer>(), 0);
    // The watched video's reward reaches the scene once.
    MobvistaManager::getInstance()->rewardPlayer("coin", 1);
    MobvistaManager::getInstance()->rewardPlayer("coin", 1);
    EXPECT_EQ(s->rewards, std::vector<int>{AdManager::LOTTERY_FREE});
}

TEST_F(AdManagerTest, RewardCarriesTheObjectAndTypeOfTheRequest) {
    edition::set(edition::Japan);
    RewardScene* s = RewardScene::create();
    scene->addChild(s);
    FixedObject* o = makeObject();
    s->addChild(o);
    AdManager::getInstance()->showRewardVideoAd(s, AdManager::INSTANT_SALE, o);
    AdManager::getInstance()->maioManagerRewardPlayer("x", 1);
    ASSERT_EQ(s->rewards.size(), 1u);
    EXPECT_EQ(s->rewards[0], AdManager::INSTANT_SALE);
    EXPECT_EQ(s->objects[0], o);
    EXPECT_EQ(AdManager::getInstance()->getRewardDelegate(), nullptr);
}

TEST_F(AdManagerTest, LateRewardSkipsAReplacedScene) {
    edition::set(edition::Japan);
    RewardScene* s = RewardScene::create();
    s->retain();
    scene->addChild(s);
    AdManager::getInstance()->showRewardVideoAd(s, AdManager::COOK_ITEM, nullptr);
    s->removeFromParent();
    AdManager::getInstance()->adMobManagerRewardPlayer("x", 1);
    EXPECT_TRUE(s->rewards.empty());
    s->release();
}

TEST_F(AdManagerTest, DestroyedReceiverWithdrawsItsRequest) {
    edition::set(edition::Japan);
    {
        RewardScene* s = RewardScene::create();
        scene->addChild(s);
        AdManager::getInstance()->showRewardVideoAd(s, AdManager::COOK_ITEM, nullptr);
        EXPECT_EQ(AdManager::getInstance()->getRewardDelegate(), s);
        s->removeFromParent();
    }
    engine::TestDriver::step();  // the pool drain destroys the scene
    EXPECT_EQ(AdManager::getInstance()->getRewardDelegate(), nullptr);
    AdManager::getInstance()->maioManagerRewardPlayer("x", 1);  // nothing to reach; must not crash
}

TEST_F(AdManagerTest, LateRewardSkipsAnObjectTakenOffItsArea) {
    edition::set(edition::Japan);
    RewardScene* s = RewardScene::create();
    scene->addChild(s);
    FixedObject* o = makeObject();
    s->addChild(o);
    AdManager::getInstance()->showRewardVideoAd(s, AdManager::INSTANT_COMPLETE, o);
    o->removeFromParent();
    engine::TestDriver::step();  // the object is kept alive by the request only
    AdManager::getInstance()->maioManagerRewardPlayer("x", 1);
    EXPECT_TRUE(s->rewards.empty());
}

TEST_F(AdManagerTest, OtherEditionsShowNoVideoAndKeepTheRequest) {
    edition::set(edition::Korea);
    RewardScene* s = RewardScene::create();
    scene->addChild(s);
    AdManager::getInstance()->showRewardVideoAd(s, AdManager::COOK_ITEM, nullptr);
    EXPECT_EQ(countOnScene<BasePopupLayer>(), 0) << "other editions show nothing";
    AdManager::getInstance()->rewardVideoAdRewarded();
    EXPECT_EQ(s->rewards.size(), 1u) << "the request stays remembered";
}

}  // namespace
