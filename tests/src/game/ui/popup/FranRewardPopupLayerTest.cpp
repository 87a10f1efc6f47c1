// The franchise reward pick: OK disabled until a card is chosen, one checked card, the choice sent as
// "type", the reply's amounts paid, a refusal keeping the popup and its choice.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "game/ui/popup/FranRewardPopupLayer.h"

using engine::TestDriver;

namespace {

// Drives the franchise reward popup through its cards and OK item against a scripted server. A
// test sets the reply with answer(), opens the popup, activates a card and OK, then pumps the
// request through and reads the sent bodies, the player's gold and ruby, and whether the popup is
// still on the scene. The card index, the choice and the sent type are one number, 0 for gold and
// 1 for ruby. Checks that the popup has gone come after settle(), which gives the closing time to
// finish.
class FranRewardPopupLayerTest : public NoticePopupFixture {
protected:
    FranRewardPopupLayer* open(int gold = 500, int ruby = 5) {
        return show(FranRewardPopupLayer::create("fr-9", "1699990000", gold, ruby));
    }
    // Answers the reward script with this reply.
    void answer(const Json::Value& reply) {
        // The reply is captured by copy, because callers pass a temporary that is gone before the
        // request arrives.
        server->setAnswer([reply](const std::string&, const Json::Value&) { return reply; });
    }
    static Json::Value reply(const char* result, const char* gold, const char* cash) {
        Json::Value r(Json::objectValue);
        // A null result leaves the key out altogether, which gives the reply without a result used
        // by the refusal test.
        if (result) r["result"] = result;
        r["gold"] = gold;
        r["cash"] = cash;
        return r;
    }
};

TEST_F(FranRewardPopupLayerTest, OkDisabledUntilACardIsChosen) {
    FranRewardPopupLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sounds(37), 1) << "the opening sound";
    EXPECT_FALSE(popup->getOkItem()->isEnabled());
    EXPECT_EQ(popup->getChoice(), -1);
    EXPECT_FALSE(popup->isChecked(0));
    EXPECT_FALSE(popup->isChecked(1));
    // The callback is called directly, past the disabled item, so it is the handler itself that
    // must hold the request back.
    popup->menuOkCallback(nullptr);
    TestDriver::step();
    EXPECT_TRUE(server->received().empty()) << "nothing is sent without a choice";
    EXPECT_TRUE(onScene(popup));
}

TEST_F(FranRewardPopupLayerTest, TheLastChosenCardIsSent) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        int type;
    };
    // The last tap decides: taps 1, 0 send type 0. Tapping gold twice must leave it checked, so a
    // second tap is no toggle.
    const Case cases[] = {
        {"gold then ruby", {0, 1}, 1},
        {"ruby then gold", {1, 0}, 0},
        {"gold twice", {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(reply("0", "0", "0"));
        FranRewardPopupLayer* popup = open();
        ASSERT_NE(popup, nullptr);
        for (int tap : c.taps) popup->getCard(tap)->activate();
        EXPECT_TRUE(popup->getOkItem()->isEnabled());
        EXPECT_EQ(popup->isChecked(c.type), true);
        EXPECT_EQ(popup->isChecked(1 - c.type), false) << "only the chosen card is checked";
        // The server keeps the bodies of earlier rounds, so each round expects one more than
        // before: 1, then 2, then 3.
        const size_t before = server->received().size();
        popup->getOkItem()->activate();
        pump();
        const std::vector<Json::Value> sent = bodies("31_quest_reward.php");
        ASSERT_EQ(sent.size(), before + 1);
        const Json::Value& body = sent.back();
        EXPECT_EQ(body["type"].asInt(), c.type);
        EXPECT_EQ(body["frn_id"].asString(), "fr-9");
        EXPECT_EQ(body["quest_time"].asString(), "1699990000");
        EXPECT_EQ(body["user_id"].asString(), "player-1");
        EXPECT_EQ(body["session"].asString(), "sess-1");
        settle();
        EXPECT_FALSE(onScene(popup)) << "closed on success";
    }
}

TEST_F(FranRewardPopupLayerTest, TheReplysAmountsArePaid) {
    struct Case {
        const char* gold;
        const char* cash;
        int goldPaid, rubyPaid;
    };
    // Gold is chosen in every case, yet "0"/"5" pays 5 ruby: the choice does not limit what is
    // paid. Negative amounts pay nothing rather than taking from the player.
    const Case cases[] = {{"0", "5", 0, 5}, {"700", "0", 700, 0}, {"-3", "-4", 0, 0}, {"12", "3", 12, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gold) + "/" + c.cash);
        PlayerUser* player = PlayerUser::getInstance();
        const int gold = player->getGold(), ruby = player->getRuby();
        answer(reply("0", c.gold, c.cash));
        // The card amounts 500 and 50 occur in none of the replies, so a payment taken from the
        // cards would show.
        FranRewardPopupLayer* popup = open(500, 50);
        ASSERT_NE(popup, nullptr);
        popup->getCard(FranRewardPopupLayer::kChoiceGold)->activate();
        popup->getOkItem()->activate();
        pump();
        EXPECT_EQ(player->getGold() - gold, c.goldPaid) << "the reply's amounts, not the cards'";
        EXPECT_EQ(player->getRuby() - ruby, c.rubyPaid);
        settle();
        EXPECT_FALSE(onScene(popup));
    }
}

TEST_F(FranRewardPopupLayerTest, ARefusalKeepsThePopupAndItsChoice) {
    // The cast gives both list elements the type const char*; a bare nullptr would stop the list
    // type from being deduced.
    for (const char* result : {"3", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(result ? result : "no result");
        TestDriver::clearJournal();
        PlayerUser* player = PlayerUser::getInstance();
        const int gold = player->getGold(), ruby = player->getRuby();
        // The refused reply still carries 500 and 5, so an unchanged balance shows that the
        // amounts are ignored on a refusal.
        answer(reply(result, "500", "5"));
        FranRewardPopupLayer* popup = open();
        ASSERT_NE(popup, nullptr);
        popup->getCard(FranRewardPopupLayer::kChoiceRuby)->activate();
        popup->getOkItem()->activate();
        pump();
        settle();
        EXPECT_TRUE(onScene(popup)) << "kept open";
        EXPECT_EQ(popupsShown(result ? 3 : 1), 1) << "the row of the code";
        EXPECT_EQ(player->getGold(), gold);
        EXPECT_EQ(player->getRuby(), ruby);
        EXPECT_TRUE(popup->isChecked(FranRewardPopupLayer::kChoiceRuby));
        // OK again sends the same choice.
        answer(reply("0", "0", "5"));
        popup->getOkItem()->activate();
        pump();
        const std::vector<Json::Value> sent = bodies("31_quest_reward.php");
        // The second round also finds the two bodies of the first, hence a lower bound and a
        // comparison of the last two.
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[sent.size() - 2]["type"], sent.back()["type"]);
        EXPECT_EQ(sent.back()["type"].asInt(), 1);
        // The ruby count was taken before the refusal, so a difference of exactly 5 covers both
        // replies.
        EXPECT_EQ(player->getRuby() - ruby, 5);
        settle();
        EXPECT_FALSE(onScene(popup));
    }
}

TEST_F(FranRewardPopupLayerTest, BackKeyClosesWithoutARequest) {
    FranRewardPopupLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    // A card is chosen first, so OK is ready and the empty request list shows that the back key
    // does not submit the choice.
    popup->getCard(0)->activate();
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    settle();
    EXPECT_FALSE(onScene(popup));
    EXPECT_TRUE(server->received().empty());
}

TEST_F(FranRewardPopupLayerTest, CardsAndMarks) {
    FranRewardPopupLayer* popup = open(500, 5);
    ASSERT_NE(popup, nullptr);
    const engine::Rect t = popup->getTableRect();
    const engine::Vec2 at[] = {{t.getMidX() - 234, t.origin.y + 407}, {t.getMidX() + 234, t.origin.y + 407}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItem* card = popup->getCard(i);
        EXPECT_EQ(card->getPosition(), at[i]);
        EXPECT_EQ(card->getContentSize(), engine::Size(408, 368));
        EXPECT_EQ(card->getLocalZOrder(), i) << "the choice is the card's order";
        engine::Node* mark = named(card, "unchecked");
        ASSERT_NE(mark, nullptr);
        // With the anchor at its top left, the mark sits 10 in from the card's left edge and 368 -
        // 358 = 10 below its top.
        EXPECT_EQ(mark->getPosition(), engine::Vec2(10, 358));
        EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_NE(named(card, "reward"), nullptr);
    }
    EXPECT_EQ(popup->getReward(0).type, 2);
    EXPECT_EQ(popup->getReward(0).count, 500);
    EXPECT_EQ(popup->getReward(1).type, 4);
    EXPECT_EQ(popup->getReward(1).count, 5);
    EXPECT_EQ(popup->getOkItem()->getPosition(), engine::Vec2(t.getMidX(), t.origin.y + 36));
}

}  // namespace
