// The social hubs of the Ridiv and stand-alone editions: made by the adaptor, opened on the friends
// tab with one list request, tab switches, and the close rules of the button and the keys.
#include <functional>
#include <string>

#include "GCPacketTestSupport.h"
#include "adaptor/GameCenterAdaptor.h"
#include "engine/2d/MenuItem.h"
#include "engine/text/Label.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/RankingLayer.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerKrFree.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

struct HubCase {
    const char* name;
    edition::Type edition;
    std::function<engine::Node*()> make;
    const char* logLine;
};

const HubCase kHubs[] = {
    {"RidivByAdaptor", edition::Korea, [] { return GameCenterAdaptor::createSocial(); }, "SocialLayer 1"},
    {"KrFreeByAdaptor", edition::KoreaFree, [] { return GameCenterAdaptor::createSocial(); },
     "SocialLayerKrFree 1"},
    {"KrFreeBoardArgument", edition::KoreaFree, [] { return SocialLayerKrFree::create(2); },
     "SocialLayerKrFree 1"},
};

std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

}  // namespace

class SocialHubTest : public GCPacketTest, public ::testing::WithParamInterface<HubCase> {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        edition::set(GetParam().edition);
        answerJson("7_buddy_list_type.php", R"({"result":"0","today_count":"0","buddy_list":[]})");
    }
    GCSocialHubBody* open() {
        auto* hub = dynamic_cast<GCSocialHubBody*>(GetParam().make());
        EXPECT_NE(hub, nullptr);
        if (hub) scene->addChild(hub);
        return hub;
    }
    size_t lists() {
        size_t n = 0;
        for (const gcpackettest::Seen& s : seen())
            n += s.path.find("7_buddy_list_type.php") != std::string::npos;
        return n;
    }
    static void tap(GCSocialHubBody* hub, int tab) {
        hub->getTabBar()->clickTap(hub->getTabBar()->getToggleLayerIndex(tab)->getToggleItem());
    }
    static void key(int code) {
        engine::TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(code));
    }
};

TEST_P(SocialHubTest, OpensOnTheFriendsTabWithOneListRequest) {
    GCSocialHubBody* hub = open();
    ASSERT_NE(hub, nullptr);
    if (GetParam().edition == edition::Korea) {
        EXPECT_NE(dynamic_cast<SocialLayer*>(hub), nullptr);
        EXPECT_NE(dynamic_cast<FriendsManagerLayer*>(hub->getFriendsManager()), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<SocialLayerKrFree*>(hub), nullptr);
        EXPECT_NE(dynamic_cast<FriendsManagerLayerKrFree*>(hub->getFriendsManager()), nullptr);
    }
    GCSceneTest::deliver();
    EXPECT_EQ(lists(), 1u);
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(110));
    EXPECT_TRUE(hub->getFriendsManager()->isVisible());
    EXPECT_FALSE(hub->getBoardLayer()->isVisible());
    EXPECT_FALSE(hub->getRankingLayer()->isVisible());
}

TEST_P(SocialHubTest, TheRankingLoadsOncePerChoiceAndTheOtherTabsSendNothing) {
    GCSocialHubBody* hub = open();
    GCSceneTest::deliver();
    tap(hub, 1);
    tap(hub, 1);
    EXPECT_EQ(SeamLog::getInstance()->count("RankingLayer::requestRankingList()"), 1);
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(108));
    EXPECT_TRUE(hub->getRankingLayer()->isVisible());
    EXPECT_FALSE(hub->getFriendsManager()->isVisible());
    tap(hub, 2);
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(109));
    EXPECT_TRUE(hub->getBoardLayer()->isVisible());
    tap(hub, 1);
    EXPECT_EQ(SeamLog::getInstance()->count("RankingLayer::requestRankingList()"), 2);
    tap(hub, 0);
    GCSceneTest::deliver();
    EXPECT_EQ(hub->getTitleLabel()->getString(), text(110));
    EXPECT_TRUE(hub->getFriendsManager()->isVisible());
    EXPECT_EQ(lists(), 1u) << "back to friends sends nothing";
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 4u);
}

TEST_P(SocialHubTest, NeitherButtonNorKeysCloseWhileTheListIsOutstanding) {
    GCSocialHubBody* hub = open();
    hub->retain();
    ASSERT_TRUE(hub->getFriendsManager()->isReset());
    hub->clickClose(nullptr, GCSocialHubBody::EventType::TOUCH_UP_INSIDE);
    key(6);
    key(47);
    EXPECT_EQ(hub->getParent(), scene);
    EXPECT_FALSE(logged(GetParam().logLine));
    GCSceneTest::deliver();
    key(5);
    EXPECT_EQ(hub->getParent(), scene) << "other keys are ignored";
    EXPECT_TRUE(logged(GetParam().logLine));
    key(47);
    EXPECT_EQ(hub->getParent(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    hub->release();
}

TEST_P(SocialHubTest, AnErrorResultLetsTheHubClose) {
    answerJson("7_buddy_list_type.php", R"({"result":"777"})");
    GCSocialHubBody* hub = open();
    hub->retain();
    GCSceneTest::deliver();
    EXPECT_FALSE(hub->getFriendsManager()->isReset());
    hub->clickClose(nullptr, GCSocialHubBody::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(hub->getParent(), nullptr);
    hub->release();
}

TEST_P(SocialHubTest, ALayerPushedAboveTakesTheKeys) {
    GCSocialHubBody* hub = open();
    GCSceneTest::deliver();
    auto* above = engine::Layer::create();
    scene->addChild(above);
    GCKeyBackManager::getInstance()->addKeyBackLayer(above);
    key(6);
    EXPECT_EQ(hub->getParent(), scene);
    GCKeyBackManager::getInstance()->popKeyBackLayer(above);
    key(6);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u) << "the hub closed once it was on top";
}

INSTANTIATE_TEST_SUITE_P(Editions, SocialHubTest, ::testing::ValuesIn(kHubs),
                         [](const ::testing::TestParamInfo<HubCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(GCPacketTest, TheLinkedHubsAreOnlyTheJapaneseEditions) {
    for (edition::Type e : {edition::Korea, edition::Global, edition::KoreaFree}) {
        edition::set(e);
        EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkShare(), nullptr);
        EXPECT_EQ(GameCenterAdaptor::createSocialWithLinkBoard(), nullptr);
    }
}
