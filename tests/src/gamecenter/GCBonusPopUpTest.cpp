// The login chain's questions, the bonus cards and the chain of the day's entry popups, with a
// screenshot per popup family checked by pixel probes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "base/util/Edition.h"
#include "engine/2d/Image.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/Control.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"
#include "gamecenter/layerUtil/GCCombackBonusPopUp.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCTodayManager.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/support/InkOverlap.h"
#include "support/GameServerBase.h"
#include "support/LoopbackServer.h"

namespace {

using engine::Size;
using engine::TestDriver;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;
using Button = engine::extension::ControlButton;

std::string text(int number) {
    return GCTextDb::getInstance()->getGameCenterText(number);
}

// Every node below `root` (depth first) of the type, optionally showing the picture file.
template <class T>
std::vector<T*> findAll(engine::Node* root, const std::string& picture = "") {
    std::vector<T*> found;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (engine::Node* c : n->getChildren()) {
            if (auto* t = dynamic_cast<T*>(c)) {
                bool match = picture.empty();
                if (!match)
                    if (auto* s = dynamic_cast<engine::Sprite*>(c))
                        match = s->getTexture() && s->getTexture()->getPath().size() >= picture.size() &&
                                s->getTexture()->getPath().compare(
                                    s->getTexture()->getPath().size() - picture.size(), picture.size(),
                                    picture) == 0;
                if (match) found.push_back(t);
            }
            walk(c);
        }
    };
    walk(root);
    return found;
}

engine::Sprite* sprite(engine::Node* root, const std::string& picture) {
    std::vector<engine::Sprite*> all = findAll<engine::Sprite>(root, picture);
    return all.empty() ? nullptr : all.front();
}

Vec2 worldCentre(engine::Node* n) {
    const Size s = n->getContentSize();
    return n->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

::testing::AssertionResult near(const engine::Color4B& c, int r, int g, int b) {
    const int tolerance = 24;
    if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(c.r) << "," << int(c.g) << "," << int(c.b)
                                         << " is not near " << r << "," << g << "," << b;
}

// The yellow face of the framework button picture; the dimmed layer darkens nothing above it.
constexpr int kButton[] = {250, 194, 56};

class BonusPopUpTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
        // The game server answers every request the popups send with a plain success.
        game = std::make_unique<LoopbackServer>([](const LoopbackServer::Request&) {
            return LoopbackServer::Reply{200, gcpackettest::replyLine(R"({"result":"0"})")};
        });
        gametest::nameGameServer(game->url("/game/"));
    }
    void TearDown() override {
        GCSceneTest::TearDown();
        game.reset();
    }
    // Waits for every exchange out and runs the frame that delivers the replies.
    static void deliver() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
        TestDriver::step();
    }
    std::unique_ptr<LoopbackServer> game;
    static void press(Key key) {
        TestDriver::keyRelease(key);
        TestDriver::step();
    }
    static Json::Value json(const std::string& source) {
        Json::Value v;
        EXPECT_TRUE(engine::parseJson(source, &v)) << source;
        return v;
    }
    // A week of `days` rewards (gold, count = day) and one daily reward unless `noDaily`.
    static void setDaily(int days, int weeklyCount, bool noDaily = false) {
        std::string weekly;
        for (int d = 1; d <= days; ++d)
            weekly += (d > 1 ? "," : "") + std::string("{\"type\":2,\"object\":0,\"qty\":") +
                      std::to_string(100 * d) + ",\"count\":" + std::to_string(d) + "}";
        const std::string daily = noDaily ? "" : "{\"type\":4,\"object\":0,\"qty\":5,\"count\":1}";
        GCInfo::getInstance()->setDailyData(
            json("{\"continue_count\":3,\"weekly_count\":" + std::to_string(weeklyCount) + ",\"weekly\":[" +
                 weekly + "],\"daily_count\":4,\"daily\":[" + daily + "]}"));
    }
    static void setComeBack(int rewards) {
        std::string list;
        for (int i = 0; i < rewards; ++i)
            list +=
                (i ? "," : "") + std::string("{\"type\":") + (i ? "4" : "2") + ",\"object\":0,\"qty\":1500}";
        GCInfo::getInstance()->setComeBackInfo(json("[" + list + "]"));
    }
    template <class T>
    std::vector<T*> onScene() const {
        std::vector<T*> found;
        for (engine::Node* n : scene->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) found.push_back(t);
        return found;
    }
};

// The plain message boxes: the lone OK button and the two buttons 200 apart.
TEST_F(BonusPopUpTest, MessageBoxShots) {
    GCPopUp* one = GCPopUp::create("한 버튼", nullptr);
    scene->addChild(one);
    TestDriver::step();
    std::vector<Button*> buttons = findAll<Button>(one->getBackground());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(worldCentre(buttons[0]), Vec2(960, 241.5f));
    engine::Image image;
    ASSERT_TRUE(shoot("popup_message_one.png", image));
    EXPECT_TRUE(near(pixel(image, 960 - 120, 241), kButton[0], kButton[1], kButton[2]));
    one->close();

    GCPopUp* two = GCPopUp::create("두 버튼", nullptr, [] {});
    scene->addChild(two);
    TestDriver::step();
    buttons = findAll<Button>(two->getBackground());
    ASSERT_EQ(buttons.size(), 2u);
    const float gap = (worldCentre(buttons[1]).x - buttons[1]->getContentSize().width / 2) -
                      (worldCentre(buttons[0]).x + buttons[0]->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(gap, 200);
    ASSERT_TRUE(shoot("popup_message_two.png", image));
    // Inside each button face, and the gap between them shows the frame.
    EXPECT_TRUE(
        near(pixel(image, int(worldCentre(buttons[0]).x) - 120, 241), kButton[0], kButton[1], kButton[2]));
    EXPECT_TRUE(
        near(pixel(image, int(worldCentre(buttons[1]).x) + 120, 241), kButton[0], kButton[1], kButton[2]));
    EXPECT_FALSE(near(pixel(image, 960, 241), kButton[0], kButton[1], kButton[2]));
}

TEST_F(BonusPopUpTest, AppVersionPopUp) {
    int oks = 0, closes = 0;
    GCAppVersionPopUp* bare = GCAppVersionPopUp::create(
        "업데이트", "확인", "", [&] { ++oks; }, [&] { ++closes; });
    ASSERT_NE(bare, nullptr);
    // An empty second caption: one button, an empty heading; the frame takes the title's width.
    EXPECT_EQ(findAll<Button>(bare->getBackground()).size(), 1u);
    EXPECT_EQ(bare->getBackground()->getContentSize().width, 1000);
    EXPECT_NE(sprite(bare->getBackground(), "woman.png"), nullptr);

    GCAppVersionPopUp* p = GCAppVersionPopUp::create(
        "업데이트가 필요합니다", "종료", "업데이트", [&] { ++oks; }, [&] { ++closes; });
    scene->addChild(p);
    TestDriver::step();
    EXPECT_TRUE(gctest::hasLabel(p->getBackground(), "업데이트"));
    engine::Image image;
    ASSERT_TRUE(shoot("popup_app_version.png", image));
    engine::Sprite* woman = sprite(p->getBackground(), "woman.png");
    ASSERT_NE(woman, nullptr);
    const Vec2 w = woman->getParent()->convertToWorldSpace(woman->getPosition());
    // The host standing in the picture: her pink top at its middle.
    EXPECT_TRUE(near(pixel(image, int(w.x), int(w.y)), 242, 115, 153));
    // The back key runs the close callback (the store page), silently.
    press(Key::KEY_BACK);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(sounds("fx_ui_button"), 0u);
}

TEST_F(BonusPopUpTest, PushConsent) {
    GCPacketUtil* packets = GCPacketUtil::getInstance();
    int completes = 0;
    GCEventPushAcceptPopUp* p = GCEventPushAcceptPopUp::create([&] { ++completes; });
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    TestDriver::step();
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(packets->journal().empty());
    engine::Image image;
    ASSERT_TRUE(shoot("popup_push_consent.png", image));
    std::vector<Button*> buttons = findAll<Button>(p->getBackground());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(
        near(pixel(image, int(worldCentre(buttons[0]).x) - 120, 241), kButton[0], kButton[1], kButton[2]));

    // The back key declines, with the negative sound; the popup waits for the reply (held until
    // the checks are done, so a fast answer cannot come in the same frame).
    game->hold();
    press(Key::KEY_BACK);
    ASSERT_EQ(packets->journal().size(), 1u);
    EXPECT_EQ(packets->journal()[0].function, "requestEventPushAccept");
    EXPECT_EQ(packets->journal()[0].args, std::vector<std::string>{"0"});
    EXPECT_EQ(packets->journal()[0].target, p);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
    EXPECT_EQ(p->getParent(), scene);
    EXPECT_EQ(completes, 0);
    // The server's answer: the chain goes on and the popup closes.
    p->retain();
    game->release();
    deliver();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    p->release();

    // The accept button sends "1" and waits for its answer in the same way.
    GCEventPushAcceptPopUp* q = GCEventPushAcceptPopUp::create([&] { ++completes; });
    ASSERT_NE(q, nullptr);
    scene->addChild(q);
    TestDriver::step();
    std::vector<Button*> again = findAll<Button>(q->getBackground());
    ASSERT_EQ(again.size(), 2u);
    game->hold();
    TestDriver::tap(worldCentre(again[0]));
    const std::vector<GCPacketUtil::Request> sent = packets->requestsOf("requestEventPushAccept");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].args[0], "1");
    EXPECT_EQ(sent[1].target, q);
    EXPECT_EQ(completes, 1);
    game->release();
    deliver();
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(q->getParent(), nullptr);
}

TEST_F(BonusPopUpTest, PushConsentDeclinesUnseenInTheGlobalEdition) {
    edition::set(edition::Global);
    int completes = 0;
    game->hold();  // the answer waits, however quick the machine
    GCEventPushAcceptPopUp* p = GCEventPushAcceptPopUp::create([&] { ++completes; });
    scene->addChild(p);
    TestDriver::step();
    EXPECT_FALSE(p->isVisible());
    const std::vector<GCPacketUtil::Request> sent =
        GCPacketUtil::getInstance()->requestsOf("requestEventPushAccept");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[0], "0");
    EXPECT_EQ(sent[0].target, p);
    EXPECT_EQ(completes, 0) << "not before the answer";
    game->release();
    deliver();
    EXPECT_EQ(completes, 1) << "the answer completes it, once";
}

TEST_F(BonusPopUpTest, ComeBackCards) {
    struct Case {
        int edition, rewards;
        bool words;
        const char* shot;
    } cases[] = {
        {edition::Global, 1, false, "popup_comeback_rewards.png"},
        {edition::Japan, 2, false, nullptr},
        {edition::Korea, 2, true, "popup_comeback_words.png"},
        {edition::KoreaFree, 1, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        edition::set(c.edition);
        setComeBack(c.rewards);
        int oks = 0;
        GCCombackBonusPopUp* p = GCCombackBonusPopUp::create([&] { ++oks; });
        ASSERT_NE(p, nullptr);
        scene->addChild(p);
        TestDriver::step();
        engine::Node* frame = p->getBackground();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getContentSize(), Size(1314, 1030));
        EXPECT_EQ(oks, 0);
        EXPECT_EQ(gctest::hasLabel(frame, text(700)), c.words);
        EXPECT_EQ(sprite(frame, "icon_gift.png") != nullptr, c.words);
        // The box of the words or the reward strip: the frame's one stretched child.
        engine::Scale9Sprite* strip = nullptr;
        for (engine::Node* n : frame->getChildren())
            if (auto* s9 = dynamic_cast<engine::Scale9Sprite*>(n)) strip = s9;
        ASSERT_NE(strip, nullptr);
        if (c.words) {
            EXPECT_EQ(strip->getContentSize(), Size(1232, 282));
        } else {
            EXPECT_EQ(strip->getContentSize(), Size(1280, 170));
            EXPECT_EQ(strip->getPosition(), Vec2(657, 330));
            // The reward items: centred alone, at x 320 and 960 for two; the note below.
            std::vector<engine::LayerColor*> items = findAll<engine::LayerColor>(strip);
            ASSERT_EQ(items.size(), size_t(c.rewards));
            if (c.rewards == 1) {
                EXPECT_EQ(items[0]->getPosition(), Vec2(640, 85));
            } else {
                EXPECT_EQ(items[0]->getPosition(), Vec2(320, 85));
                EXPECT_EQ(items[1]->getPosition(), Vec2(960, 85));
            }
            EXPECT_TRUE(gctest::hasLabel(strip, text(52)));
        }
        std::vector<Button*> ok = findAll<Button>(frame);
        ASSERT_EQ(ok.size(), 1u);
        EXPECT_EQ(ok[0]->getPosition(), Vec2(657, 96));
        if (c.shot) {
            engine::Image image;
            ASSERT_TRUE(shoot(c.shot, image));
            const Vec2 origin = frame->convertToWorldSpace(Vec2(0, 0));
            if (c.words) {
                // The present in the box (its red-orange box right of its ribbon), left of the gift text.
                EXPECT_TRUE(near(pixel(image, int(origin.x + 41 + 242 + 30), int(origin.y + 360 - 20)), 242,
                                 115, 89));
            } else {
                // The host standing on the right (a green top at the picture's middle) and the blue title
                // band.
                EXPECT_TRUE(near(pixel(image, int(origin.x + 1070), int(origin.y + 711)), 89, 166, 115));
                EXPECT_TRUE(near(pixel(image, int(origin.x + 100), int(origin.y + 987)), 51, 115, 230));
            }
        }
        // OK (the back key here) runs the callback and closes.
        p->retain();
        press(Key::KEY_BACK);
        EXPECT_EQ(oks, 1);
        EXPECT_EQ(p->getParent(), nullptr);
        p->release();
    }
}

TEST_F(BonusPopUpTest, NothingToShowRunsTheCallbackInsideCreate) {
    int oks = 0;
    GCCombackBonusPopUp* p = GCCombackBonusPopUp::create([&] { ++oks; });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    p->retain();
    scene->addChild(p);
    TestDriver::step(2);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
    GCDailyBonusPopUp* d = GCDailyBonusPopUp::create([&] { ++oks; });
    EXPECT_EQ(oks, 2);
    scene->addChild(d);
    TestDriver::step(2);
    EXPECT_TRUE(onScene<GCPopUp>().empty());
}

TEST_F(BonusPopUpTest, AWeekOfFiveAndTodaysStamp) {
    setDaily(5, 3);
    int oks = 0;
    GCDailyBonusPopUp* p = GCDailyBonusPopUp::create([&] { ++oks; });
    ASSERT_NE(p, nullptr);
    // Nothing of the card before it enters.
    EXPECT_EQ(sprite(p->getBackground(), "06_daily_base.png"), nullptr);
    EXPECT_TRUE(gctest::hasLabel(p->getBackground(), "3일 연속 출석"));
    scene->addChild(p);
    TestDriver::step();
    engine::Sprite* base = sprite(p->getBackground(), "06_daily_base.png");
    ASSERT_NE(base, nullptr);
    std::vector<engine::Sprite*> cards;
    for (engine::Node* c : base->getChildren()) {
        auto* s = dynamic_cast<engine::Sprite*>(c);
        if (s && s->getTexture() && s->getTexture()->getPath().find("_daily_") != std::string::npos &&
            s->getTexture()->getPath().find("spring") == std::string::npos &&
            s->getTexture()->getPath().find("insignia") == std::string::npos)
            cards.push_back(s);
    }
    ASSERT_EQ(cards.size(), 5u);
    const Vec2 at[] = {{363, 420}, {598, 420}, {133, 161}, {368, 161}, {603, 161}};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(cards[i]->getPosition(), at[i]) << i;
    EXPECT_NE(cards[4]->getTexture()->getPath().find("04_daily_5th.png"), std::string::npos);
    EXPECT_NE(cards[3]->getTexture()->getPath().find("03_daily_first.png"), std::string::npos);
    // Stamps on days 1 to 3; only day 3's lands from scale 4 to 1 after 0.2 s, over 1 s.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(sprite(cards[i], "dailybonus_check.png") != nullptr, i < 3) << i;
    engine::Sprite* today = sprite(cards[2], "dailybonus_check.png");
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(sprite(cards[0], "dailybonus_check.png")->getScale(), 1);
    EXPECT_EQ(today->getScale(), 4);
    TestDriver::advance(0.15f);
    EXPECT_EQ(today->getScale(), 4);
    TestDriver::advance(0.3f);
    EXPECT_LT(today->getScale(), 4);
    TestDriver::advance(1.0f);
    EXPECT_FLOAT_EQ(today->getScale(), 1);
    // The day label: number, then text 277.
    EXPECT_TRUE(gctest::hasLabel(cards[0], "1"));
    // The record is cleared: a second popup shows nothing and runs its callback.
    EXPECT_FALSE(GCInfo::getInstance()->isDailyData());
    engine::Image image;
    ASSERT_TRUE(shoot("popup_daily_bonus.png", image));
    const Vec2 stamp = today->getParent()->convertToWorldSpace(today->getPosition());
    EXPECT_TRUE(near(pixel(image, int(stamp.x) + 22, int(stamp.y)), 230, 13, 26));
    // The day labels along a card's top read on their card.
    for (engine::Sprite* card : {cards[3], cards[4]}) {
        for (engine::Label* l : findAll<engine::Label>(card)) {
            if (l->getPositionY() > card->getContentSize().height / 2) {
                EXPECT_GE(testsupport::textContrast(l, TestDriver::writablePath()), 3) << l->getString();
            }
        }
    }
    int seconds = 0;
    GCDailyBonusPopUp::create([&] { ++seconds; });
    EXPECT_EQ(seconds, 1);
    press(Key::KEY_BACK);
    EXPECT_EQ(oks, 1);
}

TEST_F(BonusPopUpTest, DailyCardVariants) {
    // weekly_count 0: no stamp. Global: text 277 before the number.
    edition::set(edition::Global);
    setDaily(2, 0);
    GCDailyBonusPopUp* p = GCDailyBonusPopUp::create(nullptr);
    scene->addChild(p);
    TestDriver::step();
    EXPECT_TRUE(findAll<engine::Sprite>(p->getBackground(), "dailybonus_check.png").empty());
    engine::Sprite* card = sprite(p->getBackground(), "03_daily_first.png");
    ASSERT_NE(card, nullptr);
    std::vector<engine::Label*> labels = findAll<engine::Label>(card);
    ASSERT_GE(labels.size(), 3u);
    // icon has no label; quantity, then the two day labels
    EXPECT_EQ(labels[1]->getString(), text(277));
    EXPECT_EQ(labels[2]->getString(), "1");
    EXPECT_LT(labels[1]->getPositionX(), labels[2]->getPositionX());
    EXPECT_TRUE(gctest::hasLabel(p->getBackground(), "5"));  // the daily reward's quantity
    p->close();

    // An empty daily list: the daily half without icon and quantity; the weekly half as usual.
    edition::set(edition::Korea);
    setDaily(2, 1, true);
    GCDailyBonusPopUp* empty = GCDailyBonusPopUp::create(nullptr);
    scene->addChild(empty);
    TestDriver::step();
    EXPECT_FALSE(gctest::hasLabel(empty->getBackground(), "5"));
    EXPECT_NE(sprite(empty->getBackground(), "08_accrue_reward_bg.png"), nullptr);
    EXPECT_TRUE(gctest::hasLabel(empty->getBackground(), "4회"));
    EXPECT_EQ(findAll<engine::Sprite>(empty->getBackground(), "dailybonus_check.png").size(), 1u);
    labels = findAll<engine::Label>(sprite(empty->getBackground(), "03_daily_first.png"));
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[1]->getString(), "1");
    EXPECT_EQ(labels[2]->getString(), text(277));
}

// The chain of the day's entry popups: which popup each OK opens.
TEST_F(BonusPopUpTest, TodayChain) {
    // The recommended friends get their list from the test below, never from the server: an answer
    // arriving between the frames would close them before the chain is read.
    game = std::make_unique<LoopbackServer>([](const LoopbackServer::Request& request) {
        LoopbackServer::Reply reply{200, gcpackettest::replyLine(R"({"result":"0"})")};
        reply.hang = request.path.find("5_today_buddy.php") != std::string::npos;
        return reply;
    });
    gametest::nameGameServer(game->url("/game/"));
    GCTodayManager* today = GCTodayManager::getInstance();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // What is on the scene now, as a word.
    auto shown = [&]() -> std::string {
        std::vector<GCPopUp*> popups = onScene<GCPopUp>();
        if (popups.empty()) return "none";
        GCPopUp* top = popups.back();
        if (dynamic_cast<GCCombackBonusPopUp*>(top)) return "comeback";
        if (dynamic_cast<GCDailyBonusPopUp*>(top)) return "daily";
        if (dynamic_cast<GCTodayRecommendFriendPopUp*>(top)) return "friend";
        if (gctest::hasLabel(top, text(284))) return "284";
        if (gctest::hasLabel(top, "4일째 출석했습니다.")) return "285";
        return "other";
    };
    auto run = [&]() {
        std::vector<std::string> seen;
        TestDriver::step();
        for (int i = 0; i < 8 && shown() != "none"; ++i) {
            seen.push_back(shown());
            // The recommended friends wait hidden for their list: an empty one closes them and
            // ends the chain.
            if (auto* friends = dynamic_cast<GCTodayRecommendFriendPopUp*>(onScene<GCPopUp>().back()))
                friends->setData(Json::Value(Json::arrayValue));
            else
                press(Key::KEY_BACK);
            TestDriver::step();
        }
        return seen;
    };
    using List = std::vector<std::string>;

    // Comeback and an empty daily list: no text-285 note; the first chain ever stores the flag.
    setComeBack(1);
    setDaily(2, 1, true);
    today->start();
    EXPECT_EQ(run(), (List{"comeback", "284", "daily"}));
    EXPECT_FALSE(today->isRunning());
    EXPECT_TRUE(settings->getBoolForKey("gm_first_todayfriend", false));

    // Comeback and a daily reward: the note carries the count the daily card showed.
    setDaily(2, 1);
    today->start();
    EXPECT_EQ(run(), (List{"comeback", "284", "daily", "285", "friend"})) << "the recommended friends last";
    EXPECT_FALSE(today->isRunning());

    // Daily data only.
    GCInfo::getInstance()->setComeBackInfo(json("[]"));
    setDaily(3, 2);
    today->start();
    EXPECT_EQ(run(), (List{"daily", "285", "friend"}));

    // Comeback and no daily data at all.
    setComeBack(2);
    today->start();
    EXPECT_EQ(run(), (List{"comeback", "284", "friend"}));

    // Neither: nothing; next after end does nothing.
    GCInfo::getInstance()->setComeBackInfo(json("[]"));
    today->start();
    EXPECT_FALSE(today->isRunning());
    today->next();
    TestDriver::step();
    EXPECT_EQ(shown(), "none");
}

}  // namespace
