// The dinner play over the loopback game server: a whole round from the fixtures, the layout, the
// guest's states and countdown, the help-send lock, the info reply's food list, the cool-time
// clear, and the food and guest actions with and without the server's points.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "JpEventDinnerFixture.h"
#include "base/ui/ArmatureEx.h"
#include "base/ui/UserPhoto.h"
#include "engine/2d/Texture2D.h"
#include "engine/Director.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/text/Label.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventDinnerHelpLayer.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

namespace {

// Plays the dinner tab against scripted replies. A test sets the reply for a script with answer(),
// presses a button or calls a callback, and lets pump() carry the exchange through; then it checks
// the request bodies, the tab's state, the rubies and the boxes. A reply has to be set before the
// action that asks for it. The helpers read the tab's points, cards and overlay and close its
// boxes.
class JpEventDinnerPlayTest : public JpEventDinnerFixture {
protected:
    static std::string points(Sub* tab) { return tab->getPointLabel()->getString(); }
    static Card* cardOf(Sub* tab, int slot) { return tab->getCards().at(static_cast<size_t>(slot)); }
    // Gives the shown overlay as the guest state it belongs to: 2 failed, 3 satisfied, 4 rewarded,
    // 0 for none and -1 if more than one is up. The layers are listed in that order, so the
    // success layer at index 1 gives 1 + 2 = 3.
    static int shownOverlay(Sub* tab) {
        const Layer* layers[] = {tab->getFailLayer(), tab->getSuccessLayer(), tab->getRewardLayer()};
        int shownCount = 0, which = 0;
        for (int i = 0; i < 3; ++i)
            if (layers[i]->isVisible()) {
                ++shownCount;
                which = i + 2;
            }
        return shownCount > 1 ? -1 : which;
    }
    // The last box's message, then the box closed by its first button (OK, or No of a yes/no box) or
    // its second (Yes).
    std::string answerBox(int button = 1) {
        BasePopupLayer* box = lastBox();
        EXPECT_NE(box, nullptr);
        // A text instead of a crash: the caller's search for a number in the message then fails as
        // well.
        if (!box) return "<no box>";
        // The message is copied before the button is pressed, since the press closes the box and
        // its label may go with it.
        const std::string msg = box->getMsgLabel() ? box->getMsgLabel()->getString() : "";
        if (button == 1)
            box->menuCallback1(nullptr);
        else
            box->menuCallback2(nullptr);
        // Gives the box time to close, so the next lastBox() does not find it again.
        TestDriver::advance(0.2f);
        return msg;
    }
};

TEST_F(JpEventDinnerPlayTest, ADinnerRoundOverTheLoopbackServer) {
    // The stock is read before the round and compared at the end, because serving from stock must
    // not reduce the client's own count.
    const int stock = AreaManager::getInstance()->getFoodNum(101);
    ASSERT_EQ(stock, 3);
    Sub* tab = open();
    ASSERT_NE(tab, nullptr);
    // 1. The guest (1, 1) with points 120.
    EXPECT_EQ(tab->getGuestDay(), 1);
    EXPECT_EQ(tab->getGuestIndex(), 1);
    EXPECT_EQ(tab->getEventPoint(), 120);
    EXPECT_EQ(points(tab), "120 점");
    EXPECT_EQ(tab->getGuestState(), 1);
    EXPECT_EQ(states(tab), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(bodies(script("event_info")).at(0)["event_no"].asInt(), 2);

    // 2. Serve food 101 from stock: +10 and box 6001.
    answer(script("dinner_reward"), reply("dinner_serve.json"));
    ASSERT_TRUE(cardOf(tab, 0)->getServeButton()->isVisible());
    press(cardOf(tab, 0)->getServeButton());
    pump();
    // Requests count foods from 0, unlike the info reply, whose food_index starts at 1.
    EXPECT_EQ(bodies(script("dinner_reward")).at(0)["food_index"].asInt(), 0);
    // 120 + 10 = 130.
    EXPECT_EQ(tab->getEventPoint(), 130);
    EXPECT_NE(answerBox().find("10"), std::string::npos);
    EXPECT_EQ(cardOf(tab, 0)->getHelpState(), 4);

    // 3. Skip food 103: box 5202 with "2", then -2 rubies and +5 from the data.
    answer(script("dinner_clear"), reply("dinner_skip_nopoint.json"));
    press(cardOf(tab, 1)->getSkipButton());
    // The skip costs rubies, so nothing may go out until the box is answered with Yes.
    EXPECT_EQ(sent(script("dinner_clear")), 0) << "asked first";
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 50);
    EXPECT_NE(answerBox(2).find("2"), std::string::npos);
    pump();
    EXPECT_EQ(bodies(script("dinner_clear")).at(0)["food_index"].asInt(), 1);
    // The price comes off only after the reply: 50 - 2 = 48 rubies, and the points go from 130 to
    // 135.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 48);
    EXPECT_EQ(tab->getEventPoint(), 135);
    answerBox();

    // 4. Ask for help with food 105: the wish plays.
    answer(script("dinner_request"), reply("dinner_request.json"));
    press(cardOf(tab, 2)->getHelpRequestButton());
    pump();
    EXPECT_EQ(bodies(script("dinner_request")).at(0)["food_index"].asInt(), 2);
    EXPECT_EQ(cardOf(tab, 2)->getHelpState(), 2);
    EXPECT_TRUE(cardOf(tab, 2)->getWish()->isVisible());
    EXPECT_TRUE(cardOf(tab, 2)->getWish()->getAnimation()->isPlaying());

    // 5. A refresh brings it by "buddy_7": the photo, then serve.
    answer(script("event_info"), reply("dinner_info_refresh.json"));
    // The refresh uses the same script as the first info request, so its new reply had to be set
    // just before.
    tab->sendDataInfoUpdate();
    pump();
    EXPECT_EQ(cardOf(tab, 2)->getHelpState(), 3);
    EXPECT_EQ(cardOf(tab, 2)->getHelpUserId(), "buddy_7");
    EXPECT_EQ(cardOf(tab, 2)->getBuddyPlate()->getChildren().size(), 1u);
    EXPECT_EQ(tab->getEventPoint(), 135) << "a refresh leaves the points";
    EXPECT_EQ(tab->getGuestDay(), 1) << "and the guest";
    answer(script("dinner_reward"), reply("dinner_serve_nopoint.json"));
    press(cardOf(tab, 2)->getServeButton());
    pump();
    // 135 + 5 = 140; the reply carries no points, so the gain comes from the data.
    EXPECT_EQ(tab->getEventPoint(), 140);
    answerBox();

    // 6. Skip food 102 (-5): the success overlay shows without a new request.
    answer(script("dinner_clear"), reply("dinner_skip.json"));
    // The count is taken before the last food is cleared, to show that the tab works out the
    // success by itself and does not ask for the info again.
    const int infos = sent(script("event_info"));
    press(cardOf(tab, 3)->getSkipButton());
    answerBox(2);
    pump();
    // 48 - 5 = 43 rubies, and the points go from 140 to 160.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 43);
    EXPECT_EQ(tab->getEventPoint(), 160);
    answerBox();
    // All four foods are in state 4 now, which moves the guest from waiting to satisfied.
    EXPECT_EQ(tab->getGuestState(), 3);
    EXPECT_EQ(shownOverlay(tab), 3);
    EXPECT_FALSE(tab->getCardLayer()->isVisible());
    EXPECT_EQ(sent(script("event_info")), infos);

    // 7. The guest reward: the window with "*100".
    answer(script("char_reward"), reply("dinner_guest_reward.json"));
    tab->guestRewardCallback(nullptr);
    pump();
    const Json::Value rewardBody = bodies(script("char_reward")).at(0);
    EXPECT_EQ(rewardBody["char_day"].asInt(), 1);
    EXPECT_EQ(rewardBody["char_idx"].asInt(), 1);
    // 160 + 100 = 260. The points are added when the reward reply arrives, before the window's
    // button is pressed.
    EXPECT_EQ(tab->getEventPoint(), 260);
    auto* window = lastOnScene<JpEventDinnerGuestRewardLayer>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPointLabel()->getString(), "*100");

    // 8. The next guest: new cards in state 1.
    answer(script("char_next"), reply("dinner_guest_next.json"));
    press(window->getNextButton());
    pump();
    const Json::Value nextBody = bodies(script("char_next")).at(0);
    // The request names the guest just finished, (1, 1); which guest follows is learnt from the
    // reply.
    EXPECT_EQ(nextBody["char_day"].asInt(), 1);
    EXPECT_EQ(nextBody["char_idx"].asInt(), 1);
    EXPECT_EQ(tab->getGuestIndex(), 2);
    EXPECT_EQ(tab->getGuestState(), 1);
    EXPECT_EQ(states(tab), (std::vector<int>{1, 1, 1, 1}));
    // The food number shows that the cards were rebuilt from the new set, not just put back to
    // state 1.
    EXPECT_EQ(cardOf(tab, 0)->getFoodNo(), 107) << "food set (2, 1)";
    EXPECT_EQ(shownOverlay(tab), 0);
    EXPECT_EQ(tab->getEventPoint(), 260);

    EXPECT_EQ(AreaManager::getInstance()->getFoodNum(101), stock) << "serving leaves the stock";
}

TEST_F(JpEventDinnerPlayTest, TheLayoutFollowsTheScreenWidth) {
    hold(dinnertest::kEventNo);
    std::vector<float> cardX, buttonX;
    for (float frame : {1920.0f, 2160.0f}) {
        SCOPED_TRACE(frame);
        TestDriver::setFrameSize(frame, 1080);
        // Both the frame and the design resolution have to change, as the tab is laid out in
        // design units.
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(frame, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
        // The shared instance is dropped after the size change and before the tab is created, so
        // the layout cannot use one that was made for the former width.
        GCInfo::destroyInstance();
        Sub* tab = Sub::create(dinnertest::kEventNo);
        ASSERT_NE(tab, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(tab->getCardPosition(i).y, 284);
            // The cards stand 271 apart, so at width 1920 they are at 860, 1131, 1402 and 1673.
            EXPECT_FLOAT_EQ(tab->getCardPosition(i).x - tab->getCardPosition(0).x, 271.0f * i);
        }
        cardX.push_back(tab->getCardPosition(0).x);
        EXPECT_FLOAT_EQ(tab->getHelpSendButton()->getPosition().y, 676);
        buttonX.push_back(tab->getHelpSendButton()->getPosition().x);
    }
    // The cards keep their distance from the middle: 960 - 100 = 860 and 1080 - 100 = 980. The
    // send button keeps its distance from the right edge instead, 1920 - 1747 = 2160 - 1987 = 173.
    EXPECT_FLOAT_EQ(cardX[0], 860);
    EXPECT_FLOAT_EQ(cardX[1], 980);
    EXPECT_FLOAT_EQ(buttonX[0], 1747);
    EXPECT_FLOAT_EQ(buttonX[1], 1987);
    // Back to the usual size, again with the shared instance dropped, so later tests do not
    // inherit the wide screen.
    TestDriver::setFrameSize(1920, 1080);
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(1920, 1080,
                                                                      ResolutionPolicy::FIXED_WIDTH);
    GCInfo::destroyInstance();
}

TEST_F(JpEventDinnerPlayTest, TheGuestsStatesFromTheInfoReply) {
    // The rows fix which fact wins. Four cleared foods beat a time that has run out, and the
    // server's char_state 3 counts only once all four are cleared: with one food still in state 2
    // the guest goes on waiting.
    const struct {
        const char* name;
        long endOffset;
        std::vector<int> foods;
        int charState;
        int guestState;
        int overlay;
    } cases[] = {
        {"waiting", 600, {1, 2, 3, 1}, 1, 1, 0},
        {"over at arrival", -5, {1, 1, 1, 1}, 1, 2, 2},
        {"all cleared though over", -5, {4, 4, 4, 4}, 1, 3, 3},
        {"all cleared and rewarded", 600, {4, 4, 4, 4}, 3, 4, 4},
        {"cleared but one", 600, {4, 4, 4, 2}, 3, 1, 0},
    };
    std::map<int, Texture2D*> pictures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh manager and no left-over replies, or it could be judged by the
        // info of the row before.
        JpEventManager::getInstance()->clear();
        clearReplies();
        Json::Value v = info(c.foods);
        // char_time is the moment the guest leaves, not a duration: an offset of 600 leaves ten
        // minutes, and -5 means it passed five seconds ago.
        v["char_time"] = std::to_string(kNow + c.endOffset);
        v["char_state"] = std::to_string(c.charState);
        Sub* tab = open(v);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getGuestState(), c.guestState);
        EXPECT_EQ(shownOverlay(tab), c.overlay);
        EXPECT_EQ(tab->getCardLayer()->isVisible(), c.guestState == 1);
        // The cards take their states from the reply even when an overlay hides their layer.
        EXPECT_EQ(states(tab), c.foods);
        // Pictures are kept by guest state and compared by texture pointer. Two rows end in state
        // 1, and the later one simply replaces the entry.
        pictures[c.guestState] = tab->getGuestPicture()->getTexture();
        EXPECT_NE(pictures[c.guestState], nullptr);
    }
    // Waiting, failed and satisfied guests wear three different faces; rewarded ones the satisfied one.
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[1], pictures[3]);
    EXPECT_NE(pictures[2], pictures[3]);
    EXPECT_EQ(pictures[3], pictures[4]);
}

TEST_F(JpEventDinnerPlayTest, TheCountdownReachingZeroFailsTheGuest) {
    Json::Value v = info();
    v["char_time"] = std::to_string(kNow + 3);
    Sub* tab = open(v);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getGuestState(), 1);
    EXPECT_FLOAT_EQ(tab->getGuestTime(), 3);
    std::string three, one;
    // The expected texts come from the same formatter the game has, so this test checks the
    // seconds left and not the wording.
    GCCommonUtil::splitRemainTimeData(3, three);
    GCCommonUtil::splitRemainTimeData(1, one);
    EXPECT_EQ(tab->getGuestTimeLabel()->getString(), three);
    // Two seconds of the three pass, which leaves 1, and the guest must still be waiting.
    for (int i = 0; i < 2; ++i) TestDriver::advance(1.0f);
    EXPECT_EQ(tab->getGuestTimeLabel()->getString(), one);
    EXPECT_EQ(tab->getGuestState(), 1);
    EXPECT_TRUE(tab->getCardLayer()->isVisible());
    // Slightly more than the last second, so that rounding in the summed steps cannot leave a
    // remainder above zero.
    TestDriver::advance(1.1f);
    EXPECT_EQ(tab->getGuestState(), 2);
    EXPECT_FALSE(tab->getCardLayer()->isVisible());
    EXPECT_EQ(shownOverlay(tab), 2);
    // About 3.1 seconds have passed in all, yet the time left stops at 0 and does not go negative.
    EXPECT_FLOAT_EQ(tab->getGuestTime(), 0);
}

TEST_F(JpEventDinnerPlayTest, TheHelpSendLockFollowsNextHelp) {
    // next_help is a point in time as well. The fixture's clock stands at 1700000000, so the last
    // row locks for 3 seconds, and a missing or past time means no lock.
    const struct {
        const char* name;
        const char* nextHelp;  // null: missing
        bool locked;
    } cases[] = {{"missing", nullptr, false}, {"past", "1699999000", false}, {"future", "1700000003", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JpEventManager::getInstance()->clear();
        clearReplies();
        Json::Value v = info();
        // Removed first, so that the "missing" row really has no such field whatever info() fills
        // in.
        v.removeMember("next_help");
        if (c.nextHelp) v["next_help"] = c.nextHelp;
        Sub* tab = open(v);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getLockSprite()->isVisible(), c.locked);
        EXPECT_EQ(tab->getCoolTimeLabel()->isVisible(), c.locked);
        if (!c.locked) continue;
        std::string shortText;
        GCCommonUtil::splitRemainTimeDataShort(3, shortText);
        EXPECT_EQ(tab->getCoolTimeLabel()->getString(), shortText);
        // 3 x 1.05 = 3.15 seconds, just past the lock's 3. No new reply is needed to open it.
        for (int i = 0; i < 3; ++i) TestDriver::advance(1.05f);
        EXPECT_FALSE(tab->getLockSprite()->isVisible()) << "the lock opens itself";
        EXPECT_FLOAT_EQ(tab->getHelpSendCoolTime(), 0);
    }
}

TEST_F(JpEventDinnerPlayTest, DuringTheLockHelpSendOpensTheCoolTimeWindow) {
    Json::Value v = info();
    v["next_help"] = std::to_string(kNow + 600);
    Sub* tab = open(v);
    ASSERT_NE(tab, nullptr);
    tab->menuHelpSendCallback(nullptr);
    EXPECT_EQ(sounds(32), 1);
    // One callback serves both cases: while the lock runs it opens the cool-time window in place
    // of the help window.
    EXPECT_EQ(countOnScene<JpEventDinnerHelpLayer>(), 0);
    auto* window = lastOnScene<JpEventDinnerHelpSendCoolTimeLimitLayer>();
    ASSERT_NE(window, nullptr);
    // The window starts from the time the tab has left, here the full 600 seconds.
    EXPECT_FLOAT_EQ(window->getRemainTime(), 600);
    ASSERT_NE(window->getSkipButton(), nullptr) << "the fixture's price is 5";

    // Skip: the clear request, the server's charge, the lock gone.
    answer(script("dinner_help_clear"), reply("dinner_cooltime_clear.json"));
    press(window->getSkipButton());
    pump();
    EXPECT_EQ(sent(script("dinner_help_clear")), 1);
    // 50 - 5 = 45. The charge equals the price the client knew, so the cost message checked next
    // must not appear.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 45);
    EXPECT_FALSE(TestDriver::journalContains("msgbox", "Cooltime skip cost"));
    EXPECT_FALSE(tab->getLockSprite()->isVisible());

    // Unlocked, the button opens the help window.
    answer(script("dinner_help_list"), reply("dinner_help_list.json"));
    tab->menuHelpSendCallback(nullptr);
    pump();
    EXPECT_EQ(countOnScene<JpEventDinnerHelpLayer>(), 1);
}

TEST_F(JpEventDinnerPlayTest, TheClearPaysTheServersCostAndKeepsAMissingPrice) {
    Json::Value v = info();
    v.removeMember("cooltime_cost");
    v["next_help"] = std::to_string(kNow + 600);
    hold(dinnertest::kEventNo);
    // Two replies in order: the first visit gets the price, and the second gets an info without
    // cooltime_cost.
    setReplies(script("event_info"), {info(), v});
    Sub* tab = enter(Sub::create(dinnertest::kEventNo));
    ASSERT_NE(tab, nullptr);
    reenter(tab);
    EXPECT_EQ(tab->getCoolTimeSkipCost(), 5) << "a reply without the price keeps it";

    Json::Value clear = reply("dinner_cooltime_clear.json");
    // A charge of 7 against the known price of 5 forces the two sides to differ.
    clear["cost_cash"] = "7";
    answer(script("dinner_help_clear"), clear);
    tab->helpSendCoolTimeSkip();
    pump();
    // The difference is reported but does not stop the payment: 50 - 7 = 43, and the lock opens
    // all the same.
    EXPECT_TRUE(TestDriver::journalContains("msgbox", "Cooltime skip cost"));
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 43) << "the server's charge is paid";
    EXPECT_FALSE(tab->getLockSprite()->isVisible());
}

TEST_F(JpEventDinnerPlayTest, ReentryAsksAgainAndTheNewMarkClearsOnce) {
    // Counts only the notices whose third event is set; the comparison adds 1 or 0.
    struct Spy : IJpEventObserver {
        int modified = 0;
        void onJpEventUpdate(JpEvent*, JpEvent*, JpEvent* m) override { modified += m != nullptr; }
    } spy;
    // Attached before the tab opens, because the notice that clears the new mark comes during the
    // opening.
    JpEventManager::getInstance()->attach(&spy);
    Sub* tab = open(info(), true);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(JpEventManager::getInstance()->getJpEvent(2)->getIsNew());
    EXPECT_EQ(spy.modified, 1);
    // The second reply differs in its first food, so the states below can only come from the
    // request made on re-entry.
    Json::Value second = info({4, 1, 1, 1});
    answer(script("event_info"), second);
    reenter(tab);
    EXPECT_EQ(sent(script("event_info")), 2);
    EXPECT_EQ(states(tab), (std::vector<int>{4, 1, 1, 1})) << "the fresh reply's state";
    EXPECT_EQ(spy.modified, 1) << "one notice";
    // The spy lives on this test's stack, so the manager must let go of it before the test
    // returns.
    JpEventManager::getInstance()->detach(&spy);
}

TEST_F(JpEventDinnerPlayTest, FoodIndexesCountFromOneAndMismatchesAreSkipped) {
    Json::Value v = info();
    v["food"] = Json::Value(Json::arrayValue);
    // Numbers are sent as strings here, as in the other replies these tests build.
    auto food = [](const char* index, const char* no, const char* state) {
        Json::Value f;
        f["food_index"] = index;
        f["food_no"] = no;
        f["state"] = state;
        f["help_id"] = "";
        return f;
    };
    // Indexes 0 and 5 lie outside 1 to 4 and are dropped, although their food numbers exist. Index
    // 1 clears slot 0, and index 4 puts slot 3 in state 2. Index 3 points at slot 2, which holds
    // 105 and not 104, so it is reported and its state ignored.
    v["food"].append(food("0", "101", "4"));
    v["food"].append(food("1", "101", "4"));
    v["food"].append(food("4", "102", "2"));
    v["food"].append(food("5", "102", "4"));
    v["food"].append(food("3", "104", "4"));
    Sub* tab = open(v);
    ASSERT_NE(tab, nullptr);
    // Slot 1 has no entry at all and so keeps state 1, just like slot 2 after its mismatch.
    EXPECT_EQ(states(tab), (std::vector<int>{4, 1, 1, 2}));
    EXPECT_TRUE(TestDriver::journalContains("msgbox", "Missmatch foodNo - client:105, server:104"));
}

TEST_F(JpEventDinnerPlayTest, ServeSkipAndRewardTakeTheServersPointsOrTheData) {
    // Each action runs twice: with 77 in the reply, a value unlike any gain in the data, and
    // without it, when the data's 10, 5 or 100 must be taken.
    const struct {
        const char* name;
        const char* script;
        int slot;  // -1: the guest reward
        bool withPoint;
        int gain;
    } cases[] = {
        {"serve with point", "dinner_reward", 0, true, 77}, {"serve without", "dinner_reward", 0, false, 10},
        {"skip with point", "dinner_clear", 1, true, 77},   {"skip without", "dinner_clear", 1, false, 5},
        {"reward with point", "char_reward", -1, true, 77}, {"reward without", "char_reward", -1, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JpEventManager::getInstance()->clear();
        clearReplies();
        Json::Value r = result("0");
        if (c.withPoint) r["point"] = "77";
        answer(script(c.script), r);
        // The guest reward needs a satisfied guest, hence four cleared foods; serve and skip need
        // open ones.
        Sub* tab = open(c.slot < 0 ? info({4, 4, 4, 4}) : info());
        ASSERT_NE(tab, nullptr);
        if (c.slot < 0) {
            ASSERT_EQ(tab->getGuestState(), 3);
            tab->guestRewardCallback(nullptr);
        } else if (std::string(c.script) == "dinner_clear") {
            press(cardOf(tab, c.slot)->getSkipButton());
            lastBox()->menuCallback2(nullptr);
        } else {
            press(cardOf(tab, c.slot)->getServeButton());
        }
        pump();
        // For example 120 + 77 = 197 when the server names the points, and 120 + 10 = 130 for a
        // serve when it does not.
        EXPECT_EQ(tab->getEventPoint(), 120 + c.gain);
        if (c.slot >= 0) {
            EXPECT_EQ(cardOf(tab, c.slot)->getHelpState(), 4);
            // A successful reply lets go of the selected card; after a failed one it stays
            // selected.
            EXPECT_EQ(tab->getSelectedCard(), nullptr);
            EXPECT_NE(lastBox()->getMsgLabel()->getString().find(std::to_string(c.gain)), std::string::npos);
            EXPECT_EQ(tab->getGuestState(), 1) << "not the last food";
        } else {
            auto* w = lastOnScene<JpEventDinnerGuestRewardLayer>();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->getPointLabel()->getString(), "*" + std::to_string(c.gain));
            // The reward alone does not move the guest on; that takes the next-guest request from
            // the window.
            EXPECT_EQ(tab->getGuestState(), 3) << "until the next guest";
        }
        // Clears the row's tab and windows so that lastBox() and lastOnScene() cannot find them in
        // the next row. held forgets the tab before its reference is released here.
        scene->removeAllChildren();
        held.clear();
        tab->release();
    }
}

TEST_F(JpEventDinnerPlayTest, ASkipWithTooFewRubiesShowsOnlyTheCostLackBox) {
    Sub* tab = open();
    ASSERT_NE(tab, nullptr);
    // One ruby short of the 5 that slot 3 costs.
    PlayerUser::getInstance()->setRuby(4);
    press(cardOf(tab, 3)->getSkipButton());  // 5 rubies
    TestDriver::step();
    // A single box means that the lack is noticed before the question, so the player is never
    // asked to confirm a price that cannot be paid.
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(lastBox()->getPopupNo(), BasePopupLayer::kRowRubyLack);
    EXPECT_EQ(tab->getSelectedCard(), nullptr);
    EXPECT_EQ(sounds(32), 0);
    EXPECT_EQ(sent(script("dinner_clear")), 0);
    lastBox()->menuCallback1(nullptr);
    TestDriver::advance(0.2f);
    EXPECT_EQ(boxes(), 0);

    // Enough for slot 1 (2 rubies): the box names that slot's price, and the same is paid.
    press(cardOf(tab, 1)->getSkipButton());
    // The card is remembered while the question is open, as the answer has to know which food to
    // skip.
    EXPECT_EQ(tab->getSelectedCard(), cardOf(tab, 1));
    EXPECT_NE(lastBox()->getMsgLabel()->getString().find("2"), std::string::npos);
    // No: nothing sent, the card forgotten.
    lastBox()->menuCallback1(nullptr);
    EXPECT_EQ(tab->getSelectedCard(), nullptr);
    EXPECT_EQ(sent(script("dinner_clear")), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 4);
}

TEST_F(JpEventDinnerPlayTest, AFailedReplyKeepsTheSelectedCardAndChangesNothing) {
    // A refusal by code and a reply without any result must leave the tab in the same condition.
    const char* cases[] = {"9", nullptr};
    for (const char* code : cases) {
        SCOPED_TRACE(code ? code : "no result");
        JpEventManager::getInstance()->clear();
        clearReplies();
        answer(script("dinner_clear"), result(code));
        answer(script("dinner_reward"), result(code));
        answer(script("dinner_request"), result(code));
        Sub* tab = open();
        ASSERT_NE(tab, nullptr);
        press(cardOf(tab, 1)->getSkipButton());
        lastBox()->menuCallback2(nullptr);
        pump();
        // The selection survives the failure, but it does not block the next action: each press
        // below replaces it with its own card.
        EXPECT_EQ(tab->getSelectedCard(), cardOf(tab, 1));
        press(cardOf(tab, 0)->getServeButton());
        pump();
        EXPECT_EQ(tab->getSelectedCard(), cardOf(tab, 0));
        press(cardOf(tab, 2)->getHelpRequestButton());
        pump();
        EXPECT_EQ(tab->getSelectedCard(), cardOf(tab, 2));
        EXPECT_EQ(states(tab), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(tab->getEventPoint(), 120);
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 50);
        // One popup for each of the three failed requests. A reply without a result is shown under
        // code 1.
        EXPECT_EQ(popupsShown(code ? 9 : 1), 3);
        scene->removeAllChildren();
        held.clear();
        tab->release();
        // The popups are counted from the journal, so the second row has to start from an empty
        // one.
        TestDriver::clearJournal();
    }
}

TEST_F(JpEventDinnerPlayTest, AFailedNextGuestAfterTheRewardLeavesTheRewardButton) {
    answer(script("char_reward"), reply("dinner_guest_reward.json"));
    answer(script("char_next"), result("9"));
    Sub* tab = open(info({4, 4, 4, 4}));
    ASSERT_NE(tab, nullptr);
    tab->guestRewardCallback(nullptr);
    pump();
    auto* window = lastOnScene<JpEventDinnerGuestRewardLayer>();
    ASSERT_NE(window, nullptr);
    press(window->getNextButton());
    pump();
    EXPECT_EQ(popupsShown(9), 1);
    // The guest is still satisfied and not rewarded on the client, because only a successful
    // next-guest reply moves the tab on.
    EXPECT_EQ(tab->getGuestState(), 3);
    EXPECT_EQ(shownOverlay(tab), 3) << "its reward button asks again";
    tab->guestRewardCallback(nullptr);
    pump();
    EXPECT_EQ(sent(script("char_reward")), 2);
    // The client does not hold back the second request, and both replies are credited: 120 + 100 +
    // 100 = 320.
    EXPECT_EQ(tab->getEventPoint(), 320) << "the server's answer decides";
}

TEST_F(JpEventDinnerPlayTest, PointSumsStayInTheIntRange) {
    Json::Value v = info();
    // INT_MAX - 5 plus 10 would pass the top of the range by 5, so the sum has to stop at INT_MAX.
    v["event_point"] = std::to_string(INT_MAX - 5);
    Json::Value serve = result("0");
    serve["point"] = "10";
    answer(script("dinner_reward"), serve);
    Sub* tab = open(v);
    ASSERT_NE(tab, nullptr);
    press(cardOf(tab, 0)->getServeButton());
    pump();
    EXPECT_EQ(tab->getEventPoint(), INT_MAX);
    // The help result's points may be negative. INT_MAX + INT_MIN is exactly -1, which fits, so
    // the limit must not touch it.
    tab->jpEventDinnerHelpCompleted(INT_MIN, 0);
    EXPECT_EQ(tab->getEventPoint(), -1);
    // INT_MIN + 1 - 5 would fall below the range and has to stop at INT_MIN.
    tab->setPoint(INT_MIN + 1);
    tab->jpEventDinnerHelpCompleted(-5, 0);
    EXPECT_EQ(tab->getEventPoint(), INT_MIN);
}

TEST_F(JpEventDinnerPlayTest, MissingRowsOfTheDataStillPlay) {
    // A guest without its row and a food set without its row.
    Json::Value v = info();
    // The guest and the food set are looked up separately, so both lookups are made to miss.
    v["char_day"] = "9";
    v["food_type"] = "9";
    Sub* tab = open(v);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getGuestData(), nullptr);
    EXPECT_TRUE(tab->getCards().empty());
    // A plain "are all cards cleared" would be true for no cards and would satisfy the guest at
    // once, so the empty set has to be ruled out.
    EXPECT_FALSE(tab->checkFoodsClear()) << "no reward for an empty set";
    EXPECT_EQ(tab->getGuestState(), 1);
    EXPECT_FALSE(tab->getCommentBalloon()->isVisible());
    EXPECT_EQ(tab->getGuestRewardLabel()->getString(), "0 점");

    // The reward of a guest without its row is 0 and its window shows no picture or name.
    answer(script("char_reward"), result("0"));
    // Called directly, since a guest in state 1 shows no overlay to press on.
    tab->guestRewardCallback(nullptr);
    pump();
    auto* window = lastOnScene<JpEventDinnerGuestRewardLayer>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getGuestPicture(), nullptr);
    EXPECT_EQ(window->getNameLabel(), nullptr);
    // 120 + 0: with neither points in the reply nor a row to take them from, the gain is 0.
    EXPECT_EQ(tab->getEventPoint(), 120);
}

TEST_F(JpEventDinnerPlayTest, WithoutThePriceRowASkipAsksNothingAndSendsNothing) {
    // 5202 is the box that asks about the skip price. It is removed before the tab opens.
    addDataRows("DELETE FROM t_popup WHERE no = 5202;");
    Sub* tab = open();
    ASSERT_NE(tab, nullptr);
    press(cardOf(tab, 1)->getSkipButton());
    // Without the question there can be no consent, so the skip ends here and no rubies are at
    // stake.
    EXPECT_EQ(boxes(), 0);
    EXPECT_EQ(sent(script("dinner_clear")), 0);
}

}  // namespace
