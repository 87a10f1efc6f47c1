// The lottery window over the loopback server: the start, the gold and ruby picks with their charge
// and prizes, the crane through to the reward popup, the display poll, the cool time, the ribbon
// counter, and the close that waits for the window's own request.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "MiniGameReplies.h"
#include "adaptor/GameAdaptor.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/FileManager.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/ui/Control.h"
#include "game/manager/InvenItemManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "host/ScriptedHost.h"
#include "miniGame/GiftRewardButton.h"
#include "miniGame/LotteryGame.h"
#include "miniGame/LotteryRewardPopUp.h"
#include "miniGame/MiniGameDelegate.h"
#include "platform/AdManager.h"
#include "platform/ProgressManager.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/InkColumns.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

// Journal lines without the running sound ids, which count every sound since the start.
std::vector<std::string> withoutSoundIds(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        const size_t id = line.rfind(" id=");
        if (id != std::string::npos) line.erase(id);
    }
    return lines;
}

using engine::extension::ControlButton;
using EventType = engine::extension::Control::EventType;
using Key = engine::EventKeyboard::KeyCode;

using minigametest::replyText;

class LotteryGameTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        PlayerUser::getInstance()->setGold(5000);
        PlayerUser::getInstance()->setRuby(100);
        answerJson("23_start_giftbox.php", replyText("lottery_start.json"));
        answerJson("23_play_giftbox.php", replyText("lottery_pick_gold.json"));
        answerJson("23_get_giftbox_display.php", replyText("lottery_display.json"));
    }
    LotteryGame* open() {
        LotteryGame* game = LotteryGame::create(nullptr);
        EXPECT_NE(game, nullptr);
        scene->addChild(game);
        deliver();  // start
        deliver();  // first poll
        return game;
    }
    static ControlButton* pickButton(LotteryGame* game, int kind) {
        for (engine::Node* n : game->getContentLayer()->getChildren())
            if (auto* b = dynamic_cast<ControlButton*>(n))
                if (b->getTag() == kind && b != game->getFreeWaitButton()) return b;
        return nullptr;
    }
    static void press(LotteryGame* game, int kind) {
        ControlButton* b = pickButton(game, kind);
        ASSERT_NE(b, nullptr);
        game->clickPick(b, EventType::TOUCH_UP_INSIDE);
    }
    static int retentions(const std::string& name) {
        int n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += !call.args.empty() && call.args[0].s == name;
        return n;
    }
    static std::string movement(LotteryGame* game) {
        return game->getArmature()->getAnimation()->getCurrentMovementID();
    }
    LotteryRewardPopUp* rewardPopup(LotteryGame* game) {
        return testsupport::findNode<LotteryRewardPopUp>(game);
    }
};

TEST_F(LotteryGameTest, GoldPickChargesPaysPlaysTheCraneAndReturnsToWaiting) {
    LotteryGame* game = open();
    ASSERT_NE(game->getArmature(), nullptr);
    EXPECT_EQ(game->getRibbonLabel()->getString(), "12");
    EXPECT_EQ(game->getCoinLabel()->getString(), "3,400");
    EXPECT_EQ(game->getCashLabel()->getString(), "120");
    EXPECT_EQ(game->getGiftMaxLabel()->getString(), "50");
    EXPECT_EQ(game->getGiftCountLabel()->getString(), "?");
    EXPECT_TRUE(game->getBlindLabel()->isVisible());
    EXPECT_EQ(retentions("mini_visit"), 1);
    EXPECT_EQ(retentions("mini_ribon_visit"), 1);
    // The first poll carries times_no 0 alone; the display reply makes three ticker labels.
    ASSERT_EQ(sent("23_get_giftbox_display.php").size(), 1u);
    const Json::Value poll = sent("23_get_giftbox_display.php")[0].body;
    EXPECT_EQ(poll["times_no"].asInt(), 0);
    EXPECT_FALSE(poll.isMember("user_id"));
    EXPECT_EQ(game->getTimesNo(), 7);
    EXPECT_EQ(game->getDisplayLabels().size(), 3u);
    EXPECT_EQ(game->getGiftCountLabel()->getString(), "?");

    const int items = InvenItemManager::getInstance()->getNum(1001, 0);
    press(game, 1);
    EXPECT_EQ(retentions("mini_coin_run"), 1);
    deliver();  // pick
    ASSERT_EQ(sent("23_play_giftbox.php").size(), 1u);
    EXPECT_EQ(sent("23_play_giftbox.php")[0].body["cost_type"].asInt(), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 5000 - 1000 + 500);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(1001, 0), items + 2);
    EXPECT_EQ(game->getGiftCountLabel()->getString(), "36");
    EXPECT_FALSE(game->getBlindLabel()->isVisible());
    EXPECT_FALSE(game->getContentLayer()->isVisible());
    EXPECT_EQ(movement(game), "event_2");
    EXPECT_EQ(game->getRewards().size(), 2u);
    // The poll after the pick echoes the last times_no.
    deliver();
    ASSERT_GE(sent("23_get_giftbox_display.php").size(), 2u);
    EXPECT_EQ(sent("23_get_giftbox_display.php")[1].body["times_no"].asInt(), 7);

    // The back key does nothing while the crane moves.
    engine::TestDriver::keyRelease(Key(6));
    engine::TestDriver::step();
    EXPECT_EQ(game->getParent(), scene);
    engine::TestDriver::advance(1.05f - 1.0f / 60);
    EXPECT_EQ(movement(game), "3");
    EXPECT_EQ(rewardPopup(game), nullptr);
    engine::TestDriver::advance(1.05f);
    LotteryRewardPopUp* popup = rewardPopup(game);
    ASSERT_NE(popup, nullptr);
    popup->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    EXPECT_TRUE(game->getRewards().empty());
    EXPECT_TRUE(game->getContentLayer()->isVisible());
    EXPECT_EQ(movement(game), "ready_1");
    // Charged and paid once only.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 4500);
}

TEST_F(LotteryGameTest, APollDuringThePickKeepsTheCraneAndWaitsWithTheNewMovementAfter) {
    LotteryGame* game = open();
    press(game, 1);
    deliver();  // pick
    ASSERT_EQ(movement(game), "event_2");
    answerJson("23_get_giftbox_display.php",
               R"({"result":"0","wating_ani":"3","times_no":"8","display_list":[]})");
    game->startPolling();
    deliver();
    EXPECT_EQ(game->getData().wating_ani, 3);
    EXPECT_EQ(movement(game), "event_2");
    for (int frame = 0; frame < 4 * 60 && !rewardPopup(game); ++frame) engine::TestDriver::step();
    ASSERT_NE(rewardPopup(game), nullptr);
    rewardPopup(game)->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    EXPECT_EQ(movement(game), "ready_3");
}

// The server draws: the gold round plays alike whatever the generator's seed.
TEST_F(LotteryGameTest, TheGoldRoundPlaysAlikeUnderSeedsOneAndTwo) {
    struct Round {
        std::vector<std::vector<std::string>> journals;
        long gold;
        int items;
        std::string body;
        std::vector<engine::Color4B> probes;
    };
    auto playRound = [this](long seed) {
        Round r;
        engine::seedRandom(seed);
        PlayerUser::getInstance()->setGold(5000);
        InvenItemManager::getInstance()->setNum(1001, 0, 0);
        engine::TestDriver::clearJournal();
        LotteryGame* game = open();
        press(game, 1);
        deliver();  // pick
        deliver();  // poll
        engine::TestDriver::advance(2.1f);
        EXPECT_NE(rewardPopup(game), nullptr) << seed;
        engine::TestDriver::screenshot(engine::TestDriver::writablePath() + "seed.png");
        for (const engine::Vec2& at :
             {engine::Vec2(960, 540), engine::Vec2(202, 530), engine::Vec2(1708, 316)})
            r.probes.push_back(engine::TestDriver::pixelAt(at));
        if (LotteryRewardPopUp* popup = rewardPopup(game))
            popup->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
        for (const char* channel : {"audio", "log", "popup", "host"})
            r.journals.push_back(withoutSoundIds(engine::TestDriver::journal(channel)));
        r.gold = PlayerUser::getInstance()->getGold();
        r.items = InvenItemManager::getInstance()->getNum(1001, 0);
        r.body = sent("23_play_giftbox.php").back().body.toStyledString();
        game->clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
        return r;
    };
    playRound(1);  // first uses (the sound settings, the text database) out of the way
    const Round one = playRound(1), two = playRound(2);
    EXPECT_EQ(one.gold, 5000 - 1000 + 500);
    EXPECT_EQ(one.items, 2);
    EXPECT_EQ(two.gold, one.gold);
    EXPECT_EQ(two.items, one.items);
    EXPECT_EQ(two.body, one.body);
    EXPECT_EQ(two.journals, one.journals);
    EXPECT_EQ(two.probes, one.probes);
}

TEST_F(LotteryGameTest, RubyPickAsksFirstAndACancelSendsNothing) {
    answerJson("23_play_giftbox.php", replyText("lottery_pick_ruby.json"));
    LotteryGame* game = open();
    press(game, 2);
    GCPopUp* confirm = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(sent("23_play_giftbox.php").empty());
    confirm->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
    deliver();
    ASSERT_EQ(sent("23_play_giftbox.php").size(), 1u);
    EXPECT_EQ(sent("23_play_giftbox.php")[0].body["cost_type"].asInt(), 2);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 80);
    EXPECT_EQ(retentions("mini_ruby_run"), 1);
    // Through the crane to OK (the pick waits for the end of the waiting loop, at most 1 s), then
    // once more with cancel.
    for (int frame = 0; frame < 4 * 60 && !rewardPopup(game); ++frame) engine::TestDriver::step();
    ASSERT_NE(rewardPopup(game), nullptr);
    rewardPopup(game)->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    press(game, 2);
    confirm = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(confirm, nullptr);
    confirm->clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
    EXPECT_EQ(sent("23_play_giftbox.php").size(), 1u);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 80);
}

TEST_F(LotteryGameTest, CloseWaitsForTheWindowsOwnRequest) {
    LotteryGame* game = LotteryGame::create(nullptr);
    ASSERT_NE(game, nullptr);
    scene->addChild(game);
    // The start is out and its wheel is up: close and the back key do nothing.
    EXPECT_TRUE(ProgressManager::getInstance()->isProgressWheelShown());
    EXPECT_TRUE(game->isRequestOut());
    game->clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::keyRelease(Key(47));
    engine::TestDriver::step();
    EXPECT_EQ(game->getParent(), scene);
    EXPECT_TRUE(sent("23_play_giftbox.php").empty());
    deliver();
    EXPECT_FALSE(ProgressManager::getInstance()->isProgressWheelShown());
    EXPECT_FALSE(game->isRequestOut());
    EXPECT_EQ(game->getCoinLabel()->getString(), "3,400");
    engine::TestDriver::keyRelease(Key(6));
    engine::TestDriver::step();
    EXPECT_EQ(testsupport::findNode<LotteryGame>(scene), nullptr);
}

TEST_F(LotteryGameTest, AFailedStartHidesTheWheelSoTheWindowCanClose) {
    answerWith("23_start_giftbox.php", LoopbackServer::Reply{500, "broken"});
    LotteryGame* game = LotteryGame::create(nullptr);
    ASSERT_NE(game, nullptr);
    scene->addChild(game);
    deliver();
    EXPECT_FALSE(game->isRequestOut());
    EXPECT_EQ(game->getCoinLabel()->getString(), "");
    // The wheel went with the failed reply, so the close button closes the window.
    game->clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    EXPECT_EQ(testsupport::findNode<LotteryGame>(scene), nullptr);
}

// After a failed start the network box tops the back-key stack, above the window: its one button
// ends the game, and the back key acts as that button does (a one-button popup's rule).
TEST_F(LotteryGameTest, AfterAFailedStartTheBackKeyReachesTheNetworkBoxNotTheWindow) {
    answerWith("23_start_giftbox.php", LoopbackServer::Reply{500, "broken"});
    LotteryGame* game = LotteryGame::create(nullptr);
    ASSERT_NE(game, nullptr);
    scene->addChild(game);
    deliver();
    GCPopUp* box = testsupport::findNode<GCPopUp>(scene);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), box);
    engine::TestDriver::keyRelease(Key(6));
    engine::TestDriver::step();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(testsupport::findNode<GCPopUp>(scene), nullptr);
    EXPECT_EQ(testsupport::findNode<LotteryGame>(scene), game);
}

TEST_F(LotteryGameTest, AWindowTakenAwayWithoutCloseLeavesTheBackKeyStack) {
    auto* below = engine::Layer::create();
    scene->addChild(below);
    GCKeyBackManager::getInstance()->addKeyBackLayer(below);
    LotteryGame* game = open();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), game);
    game->retain();  // still alive when it has left the scene
    game->removeFromParent();
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), below);
    game->release();
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), below);
    GCKeyBackManager::getInstance()->popKeyBackLayer(below);
    below->removeFromParent();
}

// Crane and reveal numbers outside the armature's movements: the stage is skipped, not stuck.
struct StageCase {
    const char* name;
    const char* crane;
    const char* grade;
    const char* firstMovement;  // after the pick reply
};

class LotteryStageTest : public LotteryGameTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(LotteryStageTest, AStageThatCannotPlayGoesStraightOn) {
    const StageCase& c = GetParam();
    answerJson("23_play_giftbox.php", std::string(R"({"result":"0","crane_ani":")") + c.crane +
                                          R"(","high_grade":")" + c.grade +
                                          R"(","reward_list":[{"type":"2","qty":"7","object":"0"}]})");
    LotteryGame* game = open();
    press(game, 1);
    deliver();
    EXPECT_EQ(movement(game), c.firstMovement);
    engine::TestDriver::advance(2.1f);
    LotteryRewardPopUp* popup = rewardPopup(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 5007);
    popup->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    EXPECT_TRUE(game->getContentLayer()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rows, LotteryStageTest,
                         ::testing::Values(StageCase{"NoCrane", "9", "2", "2"},
                                           StageCase{"NoReveal", "3", "0", "event_3"},
                                           StageCase{"Neither", "0", "7", "ready_1"}),
                         [](const ::testing::TestParamInfo<StageCase>& info) { return info.param.name; });

TEST_F(LotteryGameTest, CoolTimeCountsDownToTheFreeButton) {
    answerJson("23_start_giftbox.php", R"({"result":"0","cool_time":"2"})");
    LotteryGame* game = open();
    EXPECT_FALSE(game->getFreeButton()->isVisible());
    EXPECT_TRUE(game->getFreeWaitButton()->isVisible());
    engine::TestDriver::advance(1.1f);
    EXPECT_FALSE(game->getFreeButton()->isVisible());
    EXPECT_FALSE(game->getCoolTimeLabel()->getString().empty());
    engine::TestDriver::advance(1.0f);
    EXPECT_TRUE(game->getFreeButton()->isVisible());
    EXPECT_FALSE(game->getFreeWaitButton()->isVisible());
    // A huge cool time shows whole seconds within the int range.
    game->startCoolTime(1e30f);
    engine::TestDriver::advance(1.1f);
    EXPECT_FALSE(game->getFreeButton()->isVisible());
}

// Text 289 takes one text: the caption of the remaining time. One of two texts is shown as it
// stands, with one log line per step.
TEST_F(LotteryGameTest, ACoolTimeTextOfTwoTextsIsShownAsItStands) {
    gctest::writeDb(FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb", R"(
CREATE TABLE gameCenterText (no INTEGER PRIMARY KEY, text TEXT);
INSERT INTO gameCenterText VALUES (289, '%s left of %s');
CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
)" + std::string(gctest::kDownInviteTables));
    if (GCTextDb::hasInstance()) GCTextDb::destroyInstance();
    answerJson("23_start_giftbox.php", R"({"result":"0","cool_time":"5"})");
    LotteryGame* game = open();
    engine::TestDriver::clearJournal();
    engine::TestDriver::advance(1.02f);
    EXPECT_EQ(game->getCoolTimeLabel()->getString(), "%s left of %s");
    int logged = 0;
    for (const std::string& line : engine::TestDriver::journal("log"))
        logged += line.find("%s left of %s") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(LotteryGameTest, FreePickOutsideJapanSendsAtOnce) {
    LotteryGame* game = open();
    game->startCoolTime(0);
    engine::TestDriver::advance(1.02f);
    ASSERT_TRUE(game->getFreeButton()->isVisible());
    game->clickPick(game->getFreeButton(), EventType::TOUCH_UP_INSIDE);
    deliver();
    ASSERT_EQ(sent("23_play_giftbox.php").size(), 1u);
    EXPECT_EQ(sent("23_play_giftbox.php")[0].body["cost_type"].asInt(), 4);
    EXPECT_EQ(retentions("mini_free_run"), 1);
    // The reply's cool time starts again.
    EXPECT_FLOAT_EQ(game->getCoolTimeRemain(), 90.0f);
    // A video reward of another type reaching the window sends nothing.
    game->adManagerRewardVideoAdRewarded(2, nullptr);
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
    EXPECT_EQ(sent("23_play_giftbox.php").size(), 1u);
}

TEST_F(LotteryGameTest, JapaneseFreePickWaitsForTheRewardedVideo) {
    edition::set(edition::Japan);
    LotteryGame* game = open();
    EXPECT_FALSE(gctest::hasLabel(game, GCTextDb::getInstance()->getGameCenterText(178)));
    game->startCoolTime(0);
    engine::TestDriver::advance(1.02f);
    ASSERT_TRUE(game->getFreeButton()->isVisible());
    game->clickPick(game->getFreeButton(), EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "[MaioManager] showRewardVideoAd"));
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
    EXPECT_TRUE(sent("23_play_giftbox.php").empty());
    EXPECT_EQ(retentions("mini_free_run"), 0);
    AdManager::getInstance()->maioManagerRewardPlayer("x", 1);
    deliver();
    ASSERT_EQ(sent("23_play_giftbox.php").size(), 1u);
    EXPECT_EQ(sent("23_play_giftbox.php")[0].body["cost_type"].asInt(), 4);
    EXPECT_EQ(retentions("mini_free_run"), 1);
}

TEST_F(LotteryGameTest, RibbonShopPaymentsFloorAtZeroWithinTheIntRange) {
    LotteryGame* game = open();
    game->libonShopMinusCost(10, 5004, 5);
    EXPECT_EQ(game->getRibbonLabel()->getString(), "7");
    game->libonShopMinusCost(10, 5004, 30);
    EXPECT_EQ(game->getRibbonCount(), 0);
    EXPECT_EQ(game->getRibbonLabel()->getString(), "0");
    game->libonShopMinusCost(10, 5004, INT_MIN);
    EXPECT_EQ(game->getRibbonCount(), INT_MAX);
}

TEST_F(LotteryGameTest, TickerShowsTheMessagesInTurnAcrossPasses) {
    LotteryGame* game = open();
    const auto& labels = game->getDisplayLabels();
    ASSERT_EQ(labels.size(), 3u);
    // Gap 5 s, move 10 s: the labels start at 0, 5 and 10 s.
    engine::TestDriver::step();
    engine::TestDriver::advance(10.1f);
    EXPECT_EQ(labels.at(0)->getString(), "A won gold");
    EXPECT_EQ(labels.at(1)->getString(), "B won a box");
    EXPECT_EQ(labels.at(2)->getString(), "A won gold");
    // The second pass starts when the last label ends (20 s), with B still queued.
    engine::TestDriver::advance(10.1f);
    EXPECT_EQ(labels.at(0)->getString(), "B won a box");
}

// The window at 1920 x 1080 after its start and first poll.
// Heights follow the visible height; the gold pick and the three boxes stand where the layout
// puts them at a width of 1920.
TEST_F(LotteryGameTest, LayoutFollowsTheVisibleHeight) {
    LotteryGame* game = open();
    EXPECT_FLOAT_EQ(game->getPositionY(885), 885);
    ControlButton* gold = pickButton(game, 1);
    ASSERT_NE(gold, nullptr);
    EXPECT_FLOAT_EQ(gold->getPositionX(), 1708);
    EXPECT_NEAR(gold->getPositionY(), 316, 1e-3);
    std::vector<float> boxY;
    for (engine::Node* n : game->getContentLayer()->getChildren())
        if (auto* box = dynamic_cast<GiftRewardButton*>(n)) {
            EXPECT_FLOAT_EQ(box->getPositionX(), 202);
            boxY.push_back(box->getPositionY());
        }
    ASSERT_EQ(boxY.size(), 3u);
    const float expected[] = {820, 530, 240};  // boxes 3, 2, 1
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(boxY[i], expected[i], 1e-3) << i;
    engine::TestDriver::setFrameSize(1920, 540);
    EXPECT_FLOAT_EQ(game->getPositionY(885), 442.5f);
}

// The waiting movement is "ready_" and the poll's number; a number without a movement keeps the
// one playing.
TEST_F(LotteryGameTest, TheWaitingMovementFollowsTheDisplayReply) {
    const struct {
        const char* ani;
        const char* movement;
    } cases[] = {{"2", "ready_2"}, {"4", "ready_4"}, {"5", "ready_1"}};
    for (const auto& c : cases) {
        // The start reply waits on movement 1; the first poll names another.
        answerJson("23_get_giftbox_display.php",
                   std::string(R"({"result":"0","wating_ani":")") + c.ani + "\"}");
        LotteryGame* game = open();
        EXPECT_EQ(movement(game), c.movement) << c.ani;
        game->clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
    }
}

TEST_F(LotteryGameTest, AFailedPollStopsThePollsUntilTheNextReply) {
    answerWith("23_get_giftbox_display.php", LoopbackServer::Reply{500, "broken"});
    LotteryGame* game = open();
    ASSERT_EQ(sent("23_get_giftbox_display.php").size(), 1u);
    engine::TestDriver::advance(6.0f);  // past the polling time of 5 s
    deliver();
    EXPECT_EQ(sent("23_get_giftbox_display.php").size(), 1u);
    // The pick's reply polls again.
    press(game, 1);
    deliver();  // pick
    deliver();  // its poll
    EXPECT_EQ(sent("23_get_giftbox_display.php").size(), 2u);
}

// Closing clears the transport: the music stops, the owner is told once, and the reply of a poll
// still under way reaches no window.
TEST_F(LotteryGameTest, ClosingClearsTheTransportStopsTheMusicAndTellsTheOwnerOnce) {
    struct Owner : MiniGameDelegate {
        int closed = 0;
        void miniGameClosed() override { ++closed; }
    } owner;
    LotteryGame* game = LotteryGame::create(&owner);
    ASSERT_NE(game, nullptr);
    scene->addChild(game);
    deliver();                          // start
    deliver();                          // first poll
    engine::TestDriver::advance(5.1f);  // the next poll goes out
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
    EXPECT_EQ(sent("23_get_giftbox_display.php").size(), 2u);
    engine::TestDriver::clearJournal();
    game->clickClose(nullptr, EventType::TOUCH_UP_INSIDE);
    engine::TestDriver::step(3);
    EXPECT_EQ(owner.closed, 1);
    EXPECT_EQ(testsupport::findNode<LotteryGame>(scene), nullptr);
    EXPECT_TRUE(engine::TestDriver::journalContains("audio", "stopBackgroundMusic"));
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "HTTP - CLEAR"));
    engine::TestDriver::keyRelease(Key(6));
    engine::TestDriver::step();
    EXPECT_EQ(owner.closed, 1) << "told once";
}

// A cool time of 0 still shows the waiting button until the first step of the count.
TEST_F(LotteryGameTest, ACoolTimeOfZeroShowsTheWaitingButtonForOneStep) {
    LotteryGame* game = open();
    game->startCoolTime(0);
    engine::TestDriver::step();
    EXPECT_TRUE(game->getFreeWaitButton()->isVisible());
    EXPECT_FALSE(game->getFreeButton()->isVisible());
    engine::TestDriver::advance(1.02f);
    EXPECT_FALSE(game->getFreeWaitButton()->isVisible());
    EXPECT_TRUE(game->getFreeButton()->isVisible());
}

TEST_F(LotteryGameTest, Screenshot) {
    LotteryGame* game = open();
    engine::TestDriver::advance(0.5f);
    engine::Image image;
    ASSERT_TRUE(shoot("lottery_game.png", image));
    // The gold pick button (light yellow) on the right, the cabinet (dark red) in the middle, black
    // between the gift boxes and the cabinet.
    const engine::Color4B gold = pixel(image, 1708 + 150, 316);
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 180);
    EXPECT_LT(gold.b + 60, gold.r);
    // The ruby picks carry the ruby at their left end, before their price.
    for (int y : {194, 72}) {
        const engine::Color4B gem = pixel(image, 1708 - 170 + 49, y), fill = pixel(image, 1708 + 150, y);
        EXPECT_LT(gem.g + 80, fill.g) << "the ruby of the pick at " << y;
    }
    const engine::Color4B cabinet = pixel(image, 675, 540);
    EXPECT_GT(cabinet.r, cabinet.g + 30);
    const engine::Color4B black = pixel(image, 560, 650);
    EXPECT_LT(black.r + black.g + black.b, 30);
    EXPECT_TRUE(game->getContentLayer()->isVisible());
    // Each pick's caption begins right of its price and ends clear of the button's edge; the shot
    // shows the plain button between the two.
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        ControlButton* button = pickButton(game, kind);
        ASSERT_NE(button, nullptr);
        engine::Label* caption = dynamic_cast<engine::Label*>(button->getChildByTag(1));
        engine::Label* price = nullptr;
        for (engine::Node* child : button->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(child))
                if (l != caption) price = l;
        ASSERT_TRUE(caption && price);
        const std::string base = std::string(TEST_BUILD_DIR) + "/lottery_pick_" + std::to_string(kind);
        const testsupport::InkColumns captionInk =
            testsupport::InkColumns::of(caption, base + "_caption.png");
        const testsupport::InkColumns priceInk = testsupport::InkColumns::of(price, base + "_price.png");
        const testsupport::ColumnRun c = captionInk.span(), p = priceInk.span();
        ASSERT_GT(c.width(), 0);
        ASSERT_GT(p.width(), 0);
        EXPECT_GE(c.from, p.to + 8) << caption->getString() << " runs into " << price->getString();
        const float right = button->convertToWorldSpace(engine::Vec2(button->getContentSize().width, 0)).x;
        EXPECT_LE(c.to + 12, right) << caption->getString() << " reaches the button's edge";
        EXPECT_GE(testsupport::textContrast(caption, engine::TestDriver::writablePath()), 3)
            << caption->getString() << " reads on its button";
        const int between = (c.from + p.to) / 2;
        // The button's fill right of its caption (its left end carries the currency).
        const int plain = static_cast<int>(button->convertToWorldSpace(engine::Vec2(322, 0)).x);
        for (int y = std::min(captionInk.bottom, priceInk.bottom); y < std::max(captionInk.top, priceInk.top);
             ++y) {
            const engine::Color4B at = pixel(image, between, y), fill = pixel(image, plain, y);
            ASSERT_LE(std::abs(at.r - fill.r) + std::abs(at.g - fill.g) + std::abs(at.b - fill.b), 24)
                << "text between caption and price at (" << between << ", " << y << ")";
        }
    }
}

}  // namespace
