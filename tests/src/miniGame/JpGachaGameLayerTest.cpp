// The card gacha screen over the loopback game server: the ten-card and single rounds with their
// charge, the shuffle, the deal and the opening, the grid, the retry and OK, the back key by state,
// failed and empty replies, the retention names, and a screenshot of the dealt cards and the bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MiniGameReplies.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/armature/ArmatureData.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "host/ScriptedHost.h"
#include "miniGame/JpGachaGameLayer.h"
#include "src/game/ui/control/ShopWindowFixture.h"

namespace {

// Journal lines without the running sound ids, which count every sound since the start.
std::vector<std::string> withoutSoundIds(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        // Cuts from the last " id=" to the end of the line, so a line ending in " id=12" loses
        // those six characters. Lines without it stay as they are.
        const size_t id = line.rfind(" id=");
        if (id != std::string::npos) line.erase(id);
    }
    return lines;
}

using Key = engine::EventKeyboard::KeyCode;

using minigametest::replyText;

// The first n prizes of the ten-card round's reply (grades 1, 2, 3, 1, ...; gold 100, 200, ...).
std::string prizes(size_t n) {
    Json::Value reply;
    engine::parseJson(replyText("gacha_play_ten.json"), &reply);
    Json::Value list(Json::arrayValue);
    // The second condition stops at the end of the stored list, so asking for more prizes than it
    // holds gives the whole list. The reply's other fields are kept.
    for (Json::ArrayIndex i = 0; i < n && i < reply["reward"].size(); ++i) list.append(reply["reward"][i]);
    reply["reward"] = list;
    return Json::writeString(Json::StreamWriterBuilder(), reply);
}

// Plays the screen against a scripted server. A test may set play, opens the screen, buys through
// the shop, steps the shuffle and then opens the cards. Clicks are direct calls to the handlers,
// and time moves only when a test advances it.
class JpGachaGameLayerTest : public ShopWindowFixture {
protected:
    void SetUp() override {
        ShopWindowFixture::SetUp();
        // Clears the recorded platform calls, so the retention counts start from nothing.
        host::ScriptedHost::reset();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_popupetc.plist")));
        // A known balance makes each charge readable: ten cards leave 730, a single card leaves
        // 970.
        PlayerUser::getInstance()->setRuby(1000);
        info = replyText("gacha_info.json");
        play = prizes(10);
        // The answer looks at play and info when a request arrives, not now. That is why a test
        // can change play halfway and have the next round answered differently. Requests to any
        // other script receive the info reply.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            Json::Value v;
            engine::parseJson(script.find("61_gacha_play.php") != std::string::npos ? play : info, &v);
            return v;
        });
    }
    // Opens the screen; the shop comes 0.1 s later and lists its gachas.
    JpGachaGameLayer* open() {
        JpGachaGameLayer* game = JpGachaGameLayer::create();
        EXPECT_NE(game, nullptr);
        scene->addChild(game);
        // Runs well past the shop's 0.1 s delay. The shop has to exist before pump() brings in the
        // list it shows.
        engine::TestDriver::advance(0.6f);
        EXPECT_NE(game->getShopLayer(), nullptr);
        pump();
        return game;
    }
    // Buys gacha 1 through its shop item (1 upper button, 2 lower) and the Yes of box 5201.
    void buyFromShop(JpGachaGameLayer* game, int buyType) {
        JpGachaShopLayer* shop = game->getShopLayer();
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(shop->getListView()->getItems().empty());
        JpGachaShopItem* item = nullptr;
        // The shop item is a child of the list's row, not the row itself, so it is found by type.
        for (engine::Node* child : shop->getListView()->getItems().at(0)->getChildren())
            if (auto* i = dynamic_cast<JpGachaShopItem*>(child)) item = i;
        ASSERT_NE(item, nullptr);
        (buyType == 1 ? item->getBuyItem1() : item->getBuyItem2())->activate();
        // Buying opens a question first. The play request goes out after the Yes, and pump() then
        // brings its reply.
        pressYes();
        pump();
    }
    void pressYes() {
        BasePopupLayer* box = topBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getButton2(), nullptr);
        box->getButton2()->activate();  // Yes
    }
    BasePopupLayer* topBox() const {
        // Searches from the last child backwards, so of several boxes the one latest in the list
        // is taken. Counting i down to 1 and using i - 1 keeps the unsigned index from wrapping,
        // also when the scene is empty.
        const auto& children = scene->getChildren();
        for (size_t i = children.size(); i > 0; --i)
            if (auto* hit = dynamic_cast<BasePopupLayer*>(children.at(i - 1))) return hit;
        return nullptr;
    }
    // The shuffle's three movements of 0.5 s each.
    static void stepShuffle() { engine::TestDriver::advance(1.6f); }
    static int retentions(const std::string& name) {
        int n = 0;
        // The argument list is tested for emptiness before its first entry is read.
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += !call.args.empty() && call.args[0].s == name;
        return n;
    }
    static engine::MenuItem* firstItem(engine::Menu* menu) {
        for (engine::Node* child : menu->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) return item;
        return nullptr;
    }
    // Looks for a parent and nothing more. The node is dereferenced, so it must still be alive.
    bool onSceneAnywhere(engine::Node* node) const { return node->getParent() != nullptr; }
    // Counts by type and needs no pointer to a screen, so it can be used after the screen has been
    // freed.
    int screensOnScene() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren())
            n += dynamic_cast<JpGachaGameLayer*>(child) != nullptr;
        return n;
    }
    // Renders the scene into the build tree and keeps the image for probing.
    void shoot(const std::string& name) {
        screenshot(name);
        // The image is reference counted, so the shared pointer gives up its reference with
        // release() instead of deleting the object.
        shot.reset(new engine::Image(), [](engine::Image* i) { i->release(); });
        ASSERT_TRUE(shot->initWithImageFile(screenshotPath(name))) << name;
    }
    // World y grows upwards while image rows count down from the top. In an image 1080 high, y =
    // 20 becomes row 1059.
    engine::Color3B shotAt(const engine::Vec2& w) const {
        const engine::Color4B c =
            shot->getPixel(static_cast<int>(w.x), shot->getHeight() - 1 - static_cast<int>(w.y));
        return engine::Color3B(c.r, c.g, c.b);
    }

    // The replies currently served. Tests assign play to choose the next round's outcome.
    std::string info, play;
    std::shared_ptr<engine::Image> shot;
};

TEST_F(JpGachaGameLayerTest, TenCardRoundChargesOnceDealsAGridAndReachesTheResult) {
    JpGachaGameLayer* game = open();
    EXPECT_EQ(game->getState(), 1);
    EXPECT_EQ(bodies("61_gacha_info.php").size(), 1u);
    // Noted before the purchase, to show at the end that the client adds no prize to the inventory
    // itself.
    const int items = InvenItemManager::getInstance()->getSum();
    buyFromShop(game, 2);
    ASSERT_EQ(bodies("61_gacha_play.php").size(), 1u);
    EXPECT_EQ(bodies("61_gacha_play.php")[0]["gacha_no"].asInt(), 1);
    EXPECT_EQ(bodies("61_gacha_play.php")[0]["type"].asInt(), 2);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 1000 - 270);
    EXPECT_EQ(game->getShopLayer(), nullptr);
    EXPECT_EQ(retentions("gacha_1_10_run"), 1);
    EXPECT_EQ(game->getState(), 2);
    // The cards already exist during the shuffle but stay hidden. stepShuffle() has to pass before
    // they can be seen and opened.
    ASSERT_EQ(game->getCards().size(), 10u);
    for (JpGachaCard* card : game->getCards()) EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(game->getShuffleArmature()->isVisible());

    stepShuffle();
    EXPECT_EQ(game->getState(), 3);
    EXPECT_FALSE(game->getShuffleArmature()->isVisible());
    EXPECT_TRUE(game->getOpenAllMenu()->isVisible());
    for (JpGachaCard* card : game->getCards()) EXPECT_TRUE(card->isVisible());
    // The back key is ignored while the cards lie dealt.
    engine::TestDriver::keyRelease(Key(6));
    EXPECT_TRUE(onSceneAnywhere(game));

    // Skip with no card opening changes nothing.
    game->clickSkipCardOpenAnimation(nullptr);
    EXPECT_EQ(game->getCardNumByState(1), 10);
    game->clickOpenCardAll(nullptr);
    EXPECT_EQ(game->getCardNumByState(2), 10);
    EXPECT_FALSE(game->getOpenAllMenu()->isVisible());
    EXPECT_TRUE(game->getSkipMenu()->isVisible());
    // The three movements of a card take 1.5 s, so 2 s brings all ten to the open state and the
    // screen to its result.
    engine::TestDriver::advance(2.0f);
    EXPECT_EQ(game->getCardNumByState(3), 10);
    EXPECT_EQ(game->getState(), 4);
    EXPECT_FALSE(game->getSkipMenu()->isVisible());
    EXPECT_TRUE(game->getResultMenu()->isVisible());
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 1000 - 270) << "charged once";
    EXPECT_EQ(InvenItemManager::getInstance()->getSum(), items) << "the server delivers the prizes";

    // The back key on the result closes the screen without the shop.
    engine::TestDriver::keyRelease(Key(6));
    engine::TestDriver::advance(0.5f);
    EXPECT_EQ(screensOnScene(), 0);
}

// The server draws: the ten-card round plays alike whatever the generator's seed.
TEST_F(JpGachaGameLayerTest, TheTenCardRoundPlaysAlikeUnderSeedsOneAndTwo) {
    // What is compared between two rounds: the journals, the balance, the request body and a few
    // pixels of the result.
    struct Round {
        std::vector<std::vector<std::string>> journals;
        long ruby;
        std::string body;
        std::vector<engine::Color3B> probes;
    };
    auto playRound = [this](long seed) {
        Round r;
        // Seed, balance and journal are set before the screen opens, so the comparison also covers
        // everything done while opening.
        engine::seedRandom(seed);
        PlayerUser::getInstance()->setRuby(1000);
        engine::TestDriver::clearJournal();
        JpGachaGameLayer* game = open();
        buyFromShop(game, 2);
        stepShuffle();
        game->clickOpenCardAll(nullptr);
        engine::TestDriver::advance(2.0f);
        EXPECT_EQ(game->getState(), 4) << seed;
        shoot("jpgacha_seed_" + std::to_string(seed));
        // The first point is the centre of the first card, the second that of the last card, and
        // the third lies between the two rows.
        for (const engine::Vec2& at :
             {engine::Vec2(279, 817), engine::Vec2(1643, 413), engine::Vec2(960, 614)})
            r.probes.push_back(shotAt(at));
        for (const char* channel : {"audio", "log", "popup", "host"})
            r.journals.push_back(withoutSoundIds(engine::TestDriver::journal(channel)));
        r.ruby = PlayerUser::getInstance()->getRuby();
        const auto plays = bodies("61_gacha_play.php");
        // Requests of earlier rounds are still in the list, so the last one belongs to this round.
        if (!plays.empty()) r.body = plays.back().toStyledString();
        // Takes the screen away so that the next round starts without it.
        game->removeFromParent();
        engine::TestDriver::step();
        return r;
    };
    playRound(1);  // first uses (the sound settings, the text database) out of the way
    const Round one = playRound(1), two = playRound(2);
    EXPECT_EQ(one.ruby, 1000 - 270);
    EXPECT_EQ(two.ruby, one.ruby);
    // Two missing requests would also compare equal, so the first body must be shown to exist.
    EXPECT_FALSE(one.body.empty());
    EXPECT_EQ(two.body, one.body);
    EXPECT_EQ(two.journals, one.journals);
    EXPECT_EQ(two.probes, one.probes);
}

TEST_F(JpGachaGameLayerTest, SingleRoundRetryPaysAgainAndOkBringsTheShopBack) {
    play = prizes(1);
    JpGachaGameLayer* game = open();
    buyFromShop(game, 1);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 970);
    EXPECT_EQ(retentions("gacha_1_1_run"), 1);
    ASSERT_EQ(game->getCards().size(), 1u);
    // A single card lies in the middle instead of in the grid's first place.
    EXPECT_EQ(game->getCards()[0]->getPosition(), engine::Vec2(960, 614));
    stepShuffle();
    // With one card there is no button for opening them all.
    EXPECT_FALSE(game->getOpenAllMenu()->isVisible());
    game->getCards()[0]->open();
    engine::TestDriver::advance(2.0f);
    ASSERT_EQ(game->getState(), 4);

    // Retry asks again, then plays the same gacha and buy type and pays again.
    game->clickRetryGame(nullptr);
    pressYes();
    pump();
    ASSERT_EQ(bodies("61_gacha_play.php").size(), 2u);
    EXPECT_EQ(bodies("61_gacha_play.php")[1]["type"].asInt(), 1);
    // Each single round costs 30: 1000, then 970, then 940.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 940);
    EXPECT_EQ(game->getState(), 2);
    stepShuffle();
    game->getCards()[0]->open();
    engine::TestDriver::advance(2.0f);
    ASSERT_EQ(game->getState(), 4);

    // OK removes the cards; the shop comes back 0.1 s later.
    game->clickOk(nullptr);
    EXPECT_EQ(game->getState(), 1);
    EXPECT_TRUE(game->getCards().empty());
    EXPECT_EQ(game->getShopLayer(), nullptr);
    // Just past the 0.1 s delay. The check before it shows that the shop does not return at once.
    engine::TestDriver::advance(0.11f);
    EXPECT_NE(game->getShopLayer(), nullptr);
}

TEST_F(JpGachaGameLayerTest, AFailedReplayKeepsTheCardsAndTheBar) {
    // The number of cards follows the reply and not the buy type: a single purchase answered with
    // two prizes deals two cards.
    play = prizes(2);
    JpGachaGameLayer* game = open();
    buyFromShop(game, 1);
    stepShuffle();
    game->clickOpenCardAll(nullptr);
    engine::TestDriver::advance(2.0f);
    ASSERT_EQ(game->getState(), 4);
    // Keeps the pointers, so the comparison below proves that the very same cards remain and not
    // merely as many.
    const std::vector<JpGachaCard*> before = game->getCards();
    // One reply carries an error result, the other has no result at all and an empty list. Both
    // must leave the finished round untouched.
    for (const char* failed : {R"({"result":"99"})", R"({"reward":[]})"}) {
        play = failed;
        game->clickRetryGame(nullptr);
        pressYes();
        pump();
        EXPECT_EQ(game->getState(), 4) << failed;
        EXPECT_EQ(game->getCards(), before) << failed;
        EXPECT_TRUE(game->getResultMenu()->isVisible()) << failed;
    }
    // Only the first purchase was charged: 1000 - 30 = 970.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 970);
    // The error result raises its box once, and the reply without a result does not raise it
    // again.
    EXPECT_EQ(popupsShown(99), 1);
}

TEST_F(JpGachaGameLayerTest, AnEmptyRewardReachesTheResultAfterTheCharge) {
    // Here the result is "0", so the round counts as played and is charged, unlike the replies
    // without it in the failed replay.
    play = R"({"result":"0","reward":[]})";
    JpGachaGameLayer* game = open();
    buyFromShop(game, 1);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 970);
    stepShuffle();
    // With no card to open, the end of the shuffle leads straight to the result.
    EXPECT_EQ(game->getState(), 4);
    EXPECT_TRUE(game->getResultMenu()->isVisible());
}

TEST_F(JpGachaGameLayerTest, ALackingPriceOnRetrySendsNothing) {
    play = prizes(1);
    JpGachaGameLayer* game = open();
    buyFromShop(game, 1);
    stepShuffle();
    game->getCards()[0]->open();
    engine::TestDriver::advance(2.0f);
    // 10 is below the price of 30. The lack is found after the Yes and before anything is sent.
    PlayerUser::getInstance()->setRuby(10);
    game->clickRetryGame(nullptr);
    pressYes();
    EXPECT_EQ(popupsShown(BasePopupLayer::kRowRubyLack), 1);
    engine::TestDriver::step();
    // The one request is that of the first purchase.
    EXPECT_EQ(bodies("61_gacha_play.php").size(), 1u);
    EXPECT_EQ(game->getState(), 4);
}

TEST_F(JpGachaGameLayerTest, TheShopsCloseClosesTheScreen) {
    JpGachaGameLayer* game = open();
    // Closing takes the screen off its parent, which could free it. The extra reference keeps the
    // pointer valid for the two checks and is given back afterwards.
    game->retain();
    game->getShopLayer()->menuCloseCallback(nullptr);
    engine::TestDriver::advance(0.5f);
    EXPECT_EQ(game->getParent(), nullptr);
    EXPECT_EQ(game->getShopLayer(), nullptr);
    game->release();
    EXPECT_EQ(screensOnScene(), 0);
}

// One layout check: the screen's width, how many cards are dealt, which one is looked at and where
// it must lie.
struct GridCase {
    float width;
    int cards;
    int index;
    float x, y;
};

TEST_F(JpGachaGameLayerTest, CardsAreDealtOnAGridOfFive) {
    // Columns are 341 apart and rows 404, starting at (279, 817). Index 9 is column 4 of row 1:
    // 279 + 4 * 341 = 1643 and 817 - 404 = 413. Index 10 starts a third row at 9. A width of 2160
    // is 240 wider and shifts the grid by half of that, to 399. At 1921 the half unit is dropped,
    // leaving 620.
    const GridCase cases[] = {{1920, 10, 0, 279, 817},  {1920, 10, 4, 1643, 817}, {1920, 10, 5, 279, 413},
                              {1920, 10, 9, 1643, 413}, {2160, 10, 0, 399, 817},  {1920, 11, 10, 279, 9},
                              {1921, 2, 1, 620, 817}};
    for (const GridCase& c : cases) {
        JpGachaGameLayer* game = JpGachaGameLayer::create();
        ASSERT_NE(game, nullptr);
        // Sets the width by hand, since the grid is centred on the layer's own size. The screen is
        // not added to the scene for this.
        game->setContentSize(engine::Size(c.width, 1080));
        std::vector<JpGachaCard*> cards;
        for (int i = 0; i < c.cards; ++i) cards.push_back(JpGachaCard::create(game, 1, RewardInfo(2, 0, 10)));
        game->resetCards(cards);
        ASSERT_EQ(game->getCards().size(), static_cast<size_t>(c.cards));
        EXPECT_EQ(game->getCards()[c.index]->getPosition(), engine::Vec2(c.x, c.y))
            << c.width << " " << c.index;
        EXPECT_FALSE(game->getCards()[c.index]->isVisible());
    }
}

TEST_F(JpGachaGameLayerTest, RetentionNamesFollowTheBuyType) {
    EXPECT_EQ(JpGachaGameLayer::retentionName(1, 1), "gacha_1_1_run");
    // Buy type 2 is written as 10, the number of cards, and type 3 as "ticket". Types outside 1 to
    // 3 give an empty name.
    EXPECT_EQ(JpGachaGameLayer::retentionName(12, 2), "gacha_12_10_run");
    EXPECT_EQ(JpGachaGameLayer::retentionName(3, 3), "gacha_3_ticket_run");
    EXPECT_EQ(JpGachaGameLayer::retentionName(3, 0), "");
    EXPECT_EQ(JpGachaGameLayer::retentionName(3, 4), "");
}

TEST_F(JpGachaGameLayerTest, ScreenshotOfHalfOpenCardsAndOfTheResultBar) {
    JpGachaGameLayer* game = open();
    buyFromShop(game, 2);
    stepShuffle();
    // Opens the upper row and leaves the lower one closed, so both faces are in one picture.
    for (size_t i = 0; i < 5; ++i) game->getCards()[i]->open();
    engine::TestDriver::advance(2.0f);
    shoot("jpgacha_cards_half_open");
    // An open card shows its front, a face-down one its back: the two colours differ.
    const engine::Vec2 open = game->getCards()[0]->getPosition();
    const engine::Vec2 closed = game->getCards()[5]->getPosition();
    EXPECT_NE(shotAt(open), shotAt(closed));
    EXPECT_EQ(shotAt(engine::Vec2(960, 20)), engine::Color3B(0, 0, 0)) << "the dim layer";
    for (size_t i = 5; i < 10; ++i) game->getCards()[i]->open();
    engine::TestDriver::advance(2.0f);
    ASSERT_EQ(game->getState(), 4);
    shoot("jpgacha_result_bar");
    engine::MenuItem* retry = firstItem(game->getResultMenu());
    ASSERT_NE(retry, nullptr);
    // The retry button's place must differ from the dim background, which shows that the bar was
    // drawn.
    EXPECT_NE(shotAt(retry->getPosition()), shotAt(engine::Vec2(960, 20)));
}

// The screen registers its four armature files once, before any card: beside the pool's own hold it
// is their one user while it lives (two evictions of every entry unload them, with ten cards dealt),
// and closing gives that use back (one eviction then unloads them).
TEST_F(JpGachaGameLayerTest, TheFourArmatureFilesHaveTheScreenAsTheirOneUser) {
    const std::vector<std::string> files = {
        "jpgacha_anim/gotcha_1.ExportJson", "jpgacha_anim/gotcha_2.ExportJson",
        "jpgacha_anim/gotcha_3.ExportJson", "jpgacha_anim/Shuffle.ExportJson"};
    // Counts how many of the four files are loaded at the moment of the call.
    const auto loaded = [&files] {
        int n = 0;
        for (const std::string& file : files)
            n += engine::ArmatureDataManager::getInstance()->isArmatureFileLoaded(
                DownFileUtils::getInstance()->getJpGachaPath(file));
        return n;
    };
    ArmatureDataPoolManager* pool = ArmatureDataPoolManager::getInstance();
    // The counts below mean something only if no earlier test left these files loaded.
    ASSERT_EQ(loaded(), 0);

    JpGachaGameLayer* game = open();
    EXPECT_EQ(loaded(), 4);
    buyFromShop(game, 2);
    stepShuffle();
    ASSERT_EQ(game->getCards().size(), 10u);
    // Each pass takes one use from every entry. The first takes the pool's own hold and the second
    // the screen's. Had the ten cards added uses, the files would outlast the second pass.
    pool->removeArmatureFileInfosByPercent(100);
    EXPECT_EQ(loaded(), 4) << "the screen still uses them";
    pool->removeArmatureFileInfosByPercent(100);
    EXPECT_EQ(loaded(), 0) << "no card added a use";
    game->removeFromParent();  // gives back uses already taken: nothing happens

    JpGachaGameLayer* again = open();
    EXPECT_EQ(loaded(), 4);
    // This time the screen closes with its use still held and gives it back, so the pool's hold is
    // the last one and a single pass unloads the files.
    again->removeFromParent();
    engine::TestDriver::step();
    EXPECT_EQ(loaded(), 4) << "the pool keeps its own hold";
    pool->removeArmatureFileInfosByPercent(100);
    EXPECT_EQ(loaded(), 0);
}

}  // namespace
