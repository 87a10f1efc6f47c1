// The step gacha screen over the loopback game server: a round from the shop through the retry on
// the next step to OK, with each step row's price, the step label, the bonus boxes and the retention
// names; a next step without a row offers no retry; the lower first row; a screenshot of the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "MiniGameReplies.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "host/ScriptedHost.h"
#include "miniGame/JpStepGachaGameLayer.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using Key = engine::EventKeyboard::KeyCode;

using minigametest::replyText;

// Builds a play reply with the given number of identical rewards. The text in next is spliced in
// as it stands between "result" and "reward", so it must be empty or end with a comma: next
// "next_step":"2", with cards 0 gives {"result":"0","next_step":"2","reward":[]}.
std::string playReply(const std::string& next, int cards = 10) {
    std::string list;
    for (int i = 0; i < cards; ++i)
        list += std::string(i ? "," : "") + R"({"grade":"2","type":"2","object":"0","qty":"50"})";
    return R"({"result":"0",)" + next + R"("reward":[)" + list + "]}";
}

// Fixture that answers the two gacha scripts from its own members: the play script takes its
// replies from plays in turn, and other scripts get info. The helpers drive the screen through the
// same buttons a player presses.
class JpStepGachaGameLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        host::ScriptedHost::reset();
        useEdition(edition::Japan);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
        // The starting balance behind the later sums: step 101 takes 200 (1000 to 800) and step
        // 102 takes 250 (800 to 550).
        PlayerUser::getInstance()->setRuby(1000);
        plays = {replyText("stepgacha_play_next_2.json"), replyText("stepgacha_play_next_3.json")};
        info = replyText("stepgacha_info.json");
        // The answer reads plays, played and info when a request arrives, not when it is
        // installed, so a test may replace plays between rounds.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            Json::Value v;
            if (script.find("161_gacha_play.php") == std::string::npos) {
                engine::parseJson(info, &v);
            } else {
                // Once the list is used up its last reply repeats: with two replies and played at
                // 2, min(2, 1) picks index 1. plays must hold at least one entry, since size() - 1
                // wraps round on an empty list.
                engine::parseJson(plays[std::min(played, plays.size() - 1)], &v);
                ++played;
            }
            return v;
        });
    }
    // Creates the screen and waits until its shop is up. It uses EXPECT because gtest's fatal
    // assertions only compile in functions returning void; a caller therefore gets the pointer
    // even after a failed check.
    JpStepGachaGameLayer* open() {
        JpStepGachaGameLayer* game = JpStepGachaGameLayer::create();
        EXPECT_NE(game, nullptr);
        scene->addChild(game);
        engine::TestDriver::advance(0.6f);
        EXPECT_NE(game->getShopLayer(), nullptr);
        pump();
        return game;
    }
    // Buys through the first row of the shop and confirms. A failed ASSERT leaves only this
    // helper, so the calling test goes on to its own checks.
    void buyFromShop(JpStepGachaGameLayer* game) {
        JpStepGachaShopLayer* shop = game->getShopLayer();
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(shop->getListView()->getItems().empty());
        JpStepGachaShopItem* item = nullptr;
        // The row also holds children of other kinds, so the cast picks the shop item; with
        // several of them the last one would win.
        for (engine::Node* child : shop->getListView()->getItems().at(0)->getChildren())
            if (auto* i = dynamic_cast<JpStepGachaShopItem*>(child)) item = i;
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->getBuyItem1(), nullptr);
        item->getBuyItem1()->activate();
        BasePopupLayer* box = topBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getButton2(), nullptr);
        box->getButton2()->activate();  // Yes
        pump();
    }
    // Finds the last added popup among the scene's direct children. The index runs from size()
    // down to 1 and reads i - 1, so the unsigned counter never drops below zero and an empty scene
    // gives null.
    BasePopupLayer* topBox() const {
        const auto& children = scene->getChildren();
        for (size_t i = children.size(); i > 0; --i)
            if (auto* hit = dynamic_cast<BasePopupLayer*>(children.at(i - 1))) return hit;
        return nullptr;
    }
    // Presses button 1, the OK of the reward boxes; the shop's confirmation is answered with
    // button 2 instead.
    void pressTopBox() {
        BasePopupLayer* box = topBox();
        ASSERT_NE(box, nullptr);
        box->getButton1()->activate();
    }
    // Shuffle, open all, and the cards' opening.
    static void openAll(JpStepGachaGameLayer* game) {
        // 1.6 s takes the draw to state 3, where the cards can be opened; the 2 s after the click
        // take it to state 4, the result.
        engine::TestDriver::advance(1.6f);
        game->clickOpenCardAll(nullptr);
        engine::TestDriver::advance(2.0f);
    }
    // Counts the retention calls whose first argument is the name. The emptiness test comes first
    // so that args[0] is not read on a call without arguments; each match adds 1.
    static int retentions(const std::string& name) {
        int n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += !call.args.empty() && call.args[0].s == name;
        return n;
    }

    std::vector<std::string> plays;
    std::string info;
    // Number of play requests answered so far, which is also the index of the next reply in plays.
    size_t played = 0;
};

TEST_F(JpStepGachaGameLayerTest, PlaysAStepRetriesOnTheNextAndGoesBackToTheShop) {
    JpStepGachaGameLayer* game = open();
    EXPECT_EQ(bodies("161_gacha_info.php").size(), 1u);
    buyFromShop(game);
    // The size is asserted before the element is read, so a missing request ends the test here
    // rather than reading past the end of the list.
    ASSERT_EQ(bodies("161_gacha_play.php").size(), 1u);
    EXPECT_EQ(bodies("161_gacha_play.php")[0]["gacha_no"].asInt(), 1);
    // The request carries the gacha and the step apart, 1 and 1, while the screen joins them into
    // 101.
    EXPECT_EQ(bodies("161_gacha_play.php")[0]["step"].asInt(), 1);
    EXPECT_EQ(bodies("161_gacha_play.php")[0]["type"].asInt(), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 800) << "step 101's price";
    EXPECT_EQ(game->getStepNo(), 101);
    EXPECT_EQ(game->getNextStepNo(), 102);
    EXPECT_EQ(retentions("stepgacha_101_1_run"), 1);
    // No label shows while the cards are still being shuffled; the NOW: text arrives with state 3
    // and the NEXT: text with state 4.
    EXPECT_EQ(game->getStepLabel()->getString(), "");
    engine::TestDriver::advance(1.6f);
    ASSERT_EQ(game->getState(), 3);
    EXPECT_EQ(game->getStepLabel()->getString(), "NOW:10회 뽑기 할인");
    game->clickOpenCardAll(nullptr);
    engine::TestDriver::advance(2.0f);
    ASSERT_EQ(game->getState(), 4);
    EXPECT_EQ(game->getStepLabel()->getString(), "NEXT:10회 뽑기 + 단축권");
    EXPECT_TRUE(game->getRetryItem()->isVisible());

    // Retry: step 101 has no bonus, so box 6101; its OK plays step 102 with no confirmation.
    game->clickRetryGame(nullptr);
    ASSERT_NE(topBox(), nullptr);
    EXPECT_TRUE(gctest::hasLabel(topBox(), "보상을 받았습니다!"));
    EXPECT_TRUE(bodies("161_gacha_play.php").size() == 1u) << "nothing before the box's OK";
    pressTopBox();
    pump();
    ASSERT_EQ(bodies("161_gacha_play.php").size(), 2u);
    EXPECT_EQ(bodies("161_gacha_play.php")[1]["step"].asInt(), 2);
    // The retry charges its own row's price: 800 - 250 = 550.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 550) << "step 102's price";
    EXPECT_EQ(game->getStepNo(), 102);
    EXPECT_EQ(game->getNextStepNo(), 103);
    EXPECT_EQ(retentions("stepgacha_102_1_run"), 1);
    openAll(game);
    ASSERT_EQ(game->getState(), 4);
    EXPECT_EQ(game->getStepLabel()->getString(), "NEXT:10회 뽑기 + 희귀 카드 확정");

    // OK: step 102 has a bonus, so box 6102 with its name; then the shop again after 0.1 s.
    game->clickOk(nullptr);
    ASSERT_NE(topBox(), nullptr);
    EXPECT_TRUE(gctest::hasLabel(topBox(), "보상과 함께 보너스 [요리 시간 단축권]도 받았습니다!"));
    pressTopBox();
    EXPECT_EQ(game->getState(), 1);
    EXPECT_EQ(game->getStepLabel()->getString(), "");
    // Just past the 0.1 s delay, so the shop has been opened again by the time it is looked up.
    engine::TestDriver::advance(0.11f);
    EXPECT_NE(game->getShopLayer(), nullptr);
}

// Three replies that lead to no next step: no next_step at all, step 9, which would be number 109,
// and step 100, which getNo turns into 0 because a step has two digits.
TEST_F(JpStepGachaGameLayerTest, ANextStepWithoutARowOffersNoRetry) {
    for (const char* next : {"", R"("next_step":"9",)", R"("next_step":"100",)"}) {
        plays = {playReply(next)};
        played = 0;
        JpStepGachaGameLayer* game = open();
        buyFromShop(game);
        openAll(game);
        ASSERT_EQ(game->getState(), 4) << next;
        EXPECT_EQ(game->getStepLabel()->getString(), "") << next;
        EXPECT_FALSE(game->getRetryItem()->isVisible()) << next;
        // OK still returns to the shop.
        game->clickOk(nullptr);
        pressTopBox();
        EXPECT_EQ(game->getState(), 1) << next;
        // The finished screen leaves the scene before the next pass opens its own.
        game->removeFromParent();
        engine::TestDriver::advance(0.5f);
    }
}

// A state change made inside a state's entry ends that entry: the label belongs to the state the
// draw ends in, with or without the shuffle and with or without a prize dealt.
TEST_F(JpStepGachaGameLayerTest, TheLabelNamesTheStateTheDrawEndsIn) {
    // One draw: whether the shuffle armature can load, how many prizes the reply deals, and the
    // state and label expected at the end. With no card to open, state 3 is passed over and the
    // draw ends in 4.
    struct Case {
        bool shuffle;
        int cards;
        int state;
        const char* label;
    } cases[] = {
        // Without the shuffle first: a present one stays in the armature cache after its screen.
        {false, 10, 3, "NOW:10회 뽑기 할인"},
        {false, 0, 4, "NEXT:10회 뽑기 + 단축권"},
        {true, 10, 3, "NOW:10회 뽑기 할인"},
        {true, 0, 4, "NEXT:10회 뽑기 + 단축권"},
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + "files/gm/code_fix/jpgacha/jpgacha_anim/";
    ASSERT_TRUE(files->createDirectory(folder));
    // Each pass pays 200 from the 1000 set in SetUp, so the four passes leave 800, 600, 400 and
    // 200. More passes need more ruby.
    for (const Case& c : cases) {
        const std::string where = (c.shuffle ? "shuffle " : "no shuffle ") + std::to_string(c.cards);
        // A downloaded copy without armature data takes the packaged one's place.
        if (c.shuffle) {
            files->removeFile(folder + "Shuffle.ExportJson");
        } else {
            // The temporary stream closes at the end of the statement, so the file is complete
            // before open() loads it.
            std::ofstream(folder + "Shuffle.ExportJson") << "{}";
        }
        plays = {playReply(R"("next_step":"2",)", c.cards)};
        played = 0;
        JpStepGachaGameLayer* game = open();
        // Confirms that the file swap took effect; otherwise the case would test the wrong path.
        ASSERT_EQ(game->getShuffleArmature() != nullptr, c.shuffle) << where;
        buyFromShop(game);
        // Without the shuffle no time has to pass: the final state is already reached when the
        // play reply has been handled.
        if (c.shuffle) engine::TestDriver::advance(1.6f);
        EXPECT_EQ(game->getState(), c.state) << where;
        EXPECT_EQ(game->getStepLabel()->getString(), c.label) << where;
        EXPECT_EQ(game->getResultMenu()->isVisible(), c.state == 4) << where;
        game->removeFromParent();
        engine::TestDriver::advance(0.5f);
    }
}

TEST_F(JpStepGachaGameLayerTest, ALackingNextPriceShowsTheCostLackBoxAndSendsNothing) {
    JpStepGachaGameLayer* game = open();
    buyFromShop(game);
    openAll(game);
    // Less than the 250 that step 102 costs. It is set after the first draw, so that purchase
    // still goes through.
    PlayerUser::getInstance()->setRuby(100);
    game->clickRetryGame(nullptr);
    pressTopBox();
    engine::TestDriver::step();
    EXPECT_EQ(popupsShown(BasePopupLayer::kRowRubyLack), 1);
    EXPECT_EQ(bodies("161_gacha_play.php").size(), 1u);
    // The refused retry leaves the result of step 101 standing, with neither the state nor the
    // step moved on.
    EXPECT_EQ(game->getState(), 4);
    EXPECT_EQ(game->getStepNo(), 101);
}

// A step number is gacha * 100 + step, so 12 and 3 give 1203, and dividing by 100 gives back 12
// with remainder 3. Input that does not fit gives 0: 30000000 * 100 exceeds the int range, and
// step 100 of gacha 1 would become 200, a number of gacha 2.
TEST_F(JpStepGachaGameLayerTest, StepNumbersRowsAndNames) {
    EXPECT_EQ(JpStepGachaGameLayer::getNo(12, 3), 1203);
    EXPECT_EQ(JpStepGachaGameLayer::getGachaNo(1203), 12);
    EXPECT_EQ(JpStepGachaGameLayer::getGachaStep(1203), 3);
    EXPECT_EQ(JpStepGachaGameLayer::getNo(30000000, 1), 0);
    EXPECT_EQ(JpStepGachaGameLayer::getNo(1, 100), 0);
    EXPECT_EQ(JpStepGachaGameLayer::retentionName(1203, 1), "stepgacha_1203_1_run");
    EXPECT_EQ(JpStepGachaGameLayer::retentionName(1203, 2), "stepgacha_1203_10_run");
    EXPECT_EQ(JpStepGachaGameLayer::retentionName(1203, 3), "stepgacha_1203_ticket_run");
    EXPECT_EQ(JpStepGachaGameLayer::retentionName(1203, 0), "");

    JpStepGachaGameLayer* game = JpStepGachaGameLayer::create();
    ASSERT_NE(game, nullptr);
    // This screen is never added to the scene, so the size the card positions are checked against
    // is set by hand.
    game->setContentSize(engine::Size(1920, 1080));
    std::vector<JpStepGachaCard*> cards;
    for (int i = 0; i < 10; ++i) cards.push_back(JpStepGachaCard::create(game, 1, RewardInfo(2, 0, 10)));
    game->resetCards(cards);
    EXPECT_EQ(game->getCards()[0]->getPosition(), engine::Vec2(279, 790));
    EXPECT_EQ(game->getCards()[9]->getPosition(), engine::Vec2(1643, 386));
    // A new deal replaces the ten cards, and a single card stands in the middle of the width, 1920
    // / 2 = 960, at a height between the two checked above.
    game->resetCards({JpStepGachaCard::create(game, 1, RewardInfo(2, 0, 10))});
    EXPECT_EQ(game->getCards()[0]->getPosition(), engine::Vec2(960, 614));
}

TEST_F(JpStepGachaGameLayerTest, ScreenshotOfTheResultWithTheNextStep) {
    JpStepGachaGameLayer* game = open();
    buyFromShop(game);
    openAll(game);
    ASSERT_EQ(game->getState(), 4);
    screenshot("jpstepgacha_result");
    // The image is reference counted, so the deleter gives up its reference with release() instead
    // of using delete.
    std::unique_ptr<engine::Image, void (*)(engine::Image*)> shot(new engine::Image(),
                                                                  [](engine::Image* i) { i->release(); });
    ASSERT_TRUE(shot->initWithImageFile(screenshotPath("jpstepgacha_result")));
    // Scene heights count from the bottom and image rows from the top, so y is flipped: in a shot
    // 1080 high, y 1070 is row 9. The point must lie inside the picture.
    const auto at = [&shot](float x, float y) {
        return shot->getPixel(static_cast<int>(x), shot->getHeight() - 1 - static_cast<int>(y));
    };
    // The label's text differs from the black dim and from the dark background behind it; the
    // corner stays black.
    engine::Label* label = game->getStepLabel();
    const engine::Rect box = label->getBoundingBox();
    bool lit = false;
    // Samples every second pixel in both directions and stops at the first one that can only be
    // text.
    for (float x = box.getMinX(); x < box.getMaxX() && !lit; x += 2)
        for (float y = std::max(box.getMinY(), 996.0f); y < box.getMaxY() && !lit; y += 2) {
            const engine::Color4B c = at(x, y);
            const int black = c.r + c.g + c.b;
            // Distance from the background colour, summed over the channels. The test against
            // black is not enough alone: the background itself sums to 41 + 26 + 77 = 144, above
            // 90.
            const int bg = std::abs(c.r - 41) + std::abs(c.g - 26) + std::abs(c.b - 77);
            lit = black > 90 && bg > 90;
        }
    EXPECT_TRUE(lit) << "the NEXT: label";
    const engine::Color4B corner = at(10, 1070);
    // Bare background would sum to 144 here, so the limit of 60 also shows that the dim reaches
    // the corner.
    EXPECT_LT(corner.r + corner.g + corner.b, 60);
}

}  // namespace
