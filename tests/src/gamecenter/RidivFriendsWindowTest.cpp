// The Ridiv friends window over the loopback server: the friend-list reply fills the invite and
// gift pages, their reward steps, rows, paging, sends and toasts; picture addresses; screenshots.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "GCPacketTestSupport.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/FileUtils.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/RidivFriendsGiftLayer.h"
#include "gamecenter/layer/RidivFriendsInviteLayer.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/RidivManager.h"
#include "platform/ToastManager.h"
#include "src/game/manager/ManagerTestSupport.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// `n` invitable friends "i0".. and `n` registered friends "g0".., each accepting messages.
Json::Value friendEntries(const char* prefix, int n, int from = 0) {
    Json::Value list(Json::arrayValue);
    // `from` continues the numbering for a later page: friendEntries("i", 2, 3) gives i3 and i4.
    for (int i = from; i < from + n; ++i) {
        Json::Value f;
        const std::string id = prefix + std::to_string(i);
        f["uuid"] = "uu-" + id;
        f["nickname"] = "nick-" + id;
        f["thumbnail"] = "";
        // With allowed_msg and is_msg both "1" a row shows an enabled button. Tests change these
        // two, or msg_type, to reach the other states. The values are strings, as in the other
        // replies here.
        f["allowed_msg"] = "1";
        f["is_msg"] = "1";
        f["impression_id"] = "imp-" + id;
        f["user_id"] = "user-" + id;
        f["msg_type"] = "1";
        list.append(f);
    }
    return list;
}

// Holds the two friend arrays and none of the optional keys, such as signup_count, the daily
// limits or the next-page flags. A test adds those it needs, and the defaults can be checked by
// leaving them out.
Json::Value friendList(int invitable, int registered) {
    Json::Value r;
    r["result"] = "0";
    r["invitable"] = friendEntries("i", invitable);
    r["registered"] = friendEntries("g", registered);
    return r;
}

// Opens the window on a prepared friend list and reads its state back in short forms: rows by
// type, a row's button and check mark, the reward steps as words. Each test sets an answer before
// the action that asks for it.
class RidivFriendsWindowTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        // The remaining count lives in a singleton, so it is set for each test. With 5 left, an
        // invite is not turned away unless the test lowers the count.
        RidivManager::getInstance()->setRemainingInviteCount(5);
    }
    void reply(const std::string& script, const Json::Value& v) { answerJson(script, jsonwire::compact(v)); }
    // The request itself is answered; the failure lies in the non-zero result.
    void fail(const std::string& script) { answerJson(script, R"({"result":"1"})"); }

    // The answer is in place before the window is created, because the window asks for its list on
    // its own. On return the reply has been handled and both pages are filled. The scene holds the
    // window.
    RidivFriendsManagerLayer* open(const Json::Value& list) {
        reply("41_buddy_list.php", list);
        RidivFriendsManagerLayer* w = RidivFriendsManagerLayer::create();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        deliver();
        return w;
    }
    // The requests to one script, in order.
    std::vector<gcpackettest::Seen> to(const std::string& script) {
        std::vector<gcpackettest::Seen> out;
        // Matches the whole path, so picture downloads and other scripts are left out.
        for (const gcpackettest::Seen& s : seen())
            if (s.path == "/game/" + script) out.push_back(s);
        return out;
    }
    // Looks up the toast by its tag among the scene's children and then for the text inside it;
    // with no toast on show the answer is false.
    bool toastShows(const std::string& t) {
        engine::Node* toast = scene->getChildByTag(ToastManager::kToastTag);
        return toast && gctest::hasLabel(toast, t);
    }
    // Compares addresses and never reads through the pointer, so it can still be asked about a
    // window that has been closed.
    bool onScene(engine::Node* n) const {
        for (engine::Node* child : scene->getChildren())
            if (child == n) return true;
        return false;
    }
    template <class Row>
    static std::vector<Row*> rows(RidivFriendsListPage* page) {
        // The "more" item sits among the same items but is not a Row, so the cast drops it and the
        // result holds friends only.
        std::vector<Row*> out;
        for (engine::Node* item : page->getScrollView()->getItems())
            if (auto* r = dynamic_cast<Row*>(item)) out.push_back(r);
        return out;
    }
    // Checks the place as well as the presence: the "more" item has to be the last one. An empty
    // list has none.
    static bool moreLast(RidivFriendsListPage* page) {
        auto& items = page->getScrollView()->getItems();
        return !items.empty() && items.back() == page->getAddListButton();
    }
    static void tab(RidivFriendsManagerLayer* w, int index) {
        GCTapLayer* bar = w->getTapLayer();
        bar->clickTap(bar->getToggleLayerIndex(index)->getToggleItem());
    }
    // Button shown (and enabled), check mark shown.
    static std::pair<int, bool> rowState(RidivFriendsListRow* row) {
        engine::MenuItem* b = row->getButton();
        // 0 is hidden, 1 shown but disabled, 2 shown and enabled. Visibility is tested first, so a
        // hidden button gives 0 whether or not it is enabled.
        const int button = !b->isVisible() ? 0 : b->isEnabled() ? 2 : 1;
        return {button, row->getCheckMark()->isVisible()};
    }
    // One word for each step, in page order. The mark is looked at first, so a step with its mark
    // on show reads "mark" whatever its button does.
    static std::vector<std::string> stepStates(RidivFriendsInviteLayer* page) {
        std::vector<std::string> out;
        for (RidivFriendsInviteRewardNode* s : page->getRewardNodes())
            out.push_back(s->getCompleteMark()->isVisible() ? "mark"
                          : s->getButton()->isVisible()     ? "claim"
                                                            : "-");
        return out;
    }
};

TEST_F(RidivFriendsWindowTest, OpeningAsksTheListAndTheReplyFillsBothPagesShowingTheInvitePage) {
    // Set before the window asks: the server may read the request at once. The answer comes only
    // with a frame.
    reply("41_buddy_list.php", friendList(3, 2));
    RidivFriendsManagerLayer* w = RidivFriendsManagerLayer::create();
    ASSERT_NE(w, nullptr);
    scene->addChild(w);
    // These checks run before any frame: until the reply arrives both pages stay hidden and the
    // counts in their labels read 0.
    EXPECT_FALSE(w->getInviteLayer()->isVisible());
    EXPECT_FALSE(w->getGiftLayer()->isVisible());
    EXPECT_EQ(w->getInviteLayer()->getJoinCountLabel()->getString(), fmtChecked(text(531).c_str(), 0));
    EXPECT_EQ(w->getInviteLayer()->getTodayMaxLabel()->getString(), fmtChecked(text(532).c_str(), 0));
    // The window is on top of the back key's stack as soon as it is in the scene, without waiting
    // for its list.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), w);
    deliver();
    const std::vector<gcpackettest::Seen> asked = to("41_buddy_list.php");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body["user_id"], "u-1");
    EXPECT_EQ(asked[0].body["session"], "s-1");
    // Both keys must be sent, but their values are not compared here.
    EXPECT_TRUE(asked[0].body.isMember("access_token") && asked[0].body.isMember("ridiv_header"));
    EXPECT_TRUE(w->getInviteLayer()->isVisible());
    EXPECT_FALSE(w->getGiftLayer()->isVisible());
    EXPECT_EQ(rows<RidivFriendsInviteListNode>(w->getInviteLayer()).size(), 3u);
    EXPECT_EQ(rows<RidivFriendsGiftListNode>(w->getGiftLayer()).size(), 2u);
    EXPECT_TRUE(gctest::hasLabel(w, text(528)));

    // Drops the sounds of opening, so that the two counted below belong to the two tab changes.
    TestDriver::clearJournal();
    tab(w, 1);
    EXPECT_FALSE(w->getInviteLayer()->isVisible());
    EXPECT_TRUE(w->getGiftLayer()->isVisible());
    tab(w, 0);
    EXPECT_TRUE(w->getInviteLayer()->isVisible());
    EXPECT_FALSE(w->getGiftLayer()->isVisible());
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 2u);
}

TEST_F(RidivFriendsWindowTest, BackKeysAndTheCloseButtonCloseATapOutsideDoesNot) {
    // The ways of closing, one per round: the back key, F1 and the close button. Every round first
    // tries an outside tap and an unrelated key, after which the window must still be there.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        RidivFriendsManagerLayer* w = open(friendList(1, 1));
        ASSERT_NE(w, nullptr);
        TestDriver::tap(Vec2(20, 20));
        TestDriver::keyRelease(Key::KEY_NONE);
        TestDriver::step();
        ASSERT_TRUE(onScene(w)) << "outside taps and other keys leave the window";
        if (way == 0) TestDriver::keyRelease(Key::KEY_BACK);
        if (way == 1) TestDriver::keyRelease(Key::KEY_F1);
        if (way == 2) w->clickClose(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
        TestDriver::step();
        EXPECT_FALSE(onScene(w));
        // Closing also takes the window off the back key's stack, so the next round starts with an
        // empty one.
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    }
}

TEST_F(RidivFriendsWindowTest, AFailedListLeavesBothPagesHiddenAndEmpty) {
    fail("41_buddy_list.php");
    // Created by hand and not by open(), since open() would set a successful answer over the
    // failing one.
    RidivFriendsManagerLayer* w = RidivFriendsManagerLayer::create();
    scene->addChild(w);
    deliver();
    EXPECT_FALSE(w->getInviteLayer()->isVisible());
    EXPECT_FALSE(w->getGiftLayer()->isVisible());
    EXPECT_EQ(w->getInviteLayer()->getScrollView()->getItemSize(), 0);
    // A tab tap still shows its page after a failure. The send limit then reads 0 and not 30,
    // because that default is applied when a successful reply lacks the key.
    tab(w, 1);
    EXPECT_TRUE(w->getGiftLayer()->isVisible());
    EXPECT_EQ(w->getGiftLayer()->getTodaySendMax(), 0);
}

TEST_F(RidivFriendsWindowTest, StepsFollowTheJoinedCountAndTheRewardedList) {
    struct Case {
        const char* name;
        Json::Value signup;  // null: absent
        std::vector<std::string> rewarded;
        std::vector<std::string> steps;
    };
    // The three steps have the targets 1, 3 and 5. A joined count of 3 reaches the first two; 7
    // reaches all three, and the rewarded "3" turns the second into a mark. A rewarded step is
    // marked even above the count, as with 1 joined and "5" rewarded, while entries that match no
    // target, such as "9" and "2", change nothing.
    const std::vector<Case> cases = {
        {"below every target", "0", {}, {"-", "-", "-"}},
        {"absent count", Json::Value(), {}, {"-", "-", "-"}},
        {"equal to the second", "3", {}, {"claim", "claim", "-"}},
        {"above all", "7", {"3"}, {"claim", "mark", "claim"}},
        {"rewarded below its target", "1", {"5"}, {"claim", "-", "mark"}},
        {"unmatched entry ignored", "1", {"9", "2"}, {"claim", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value list = friendList(0, 0);
        // A null signup leaves the key out altogether, which must give the same steps as a count
        // of 0.
        if (!c.signup.isNull()) list["signup_count"] = c.signup;
        for (const std::string& r : c.rewarded) list["invite_list"].append(r);
        RidivFriendsManagerLayer* w = open(list);
        ASSERT_NE(w, nullptr);
        RidivFriendsInviteLayer* page = w->getInviteLayer();
        EXPECT_EQ(stepStates(page), c.steps);
        EXPECT_EQ(page->getJoinCountLabel()->getString(),
                  fmtChecked(text(531).c_str(), page->getTotalCount()));
        w->close();
    }
}

TEST_F(RidivFriendsWindowTest, TwoStepsOfOneTargetTheCountReachesBothTheListMarksTheFirst) {
    // Lowers the second step's target to 1, so the first two steps share it. A joined count of 1
    // reaches both, but the single rewarded "1" is matched to the first alone, and the second can
    // still be claimed.
    GCTextDb::getInstance()->getRidivInviteData(2)->target_count = 1;
    Json::Value list = friendList(0, 0);
    list["signup_count"] = "1";
    list["invite_list"].append("1");
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(stepStates(w->getInviteLayer()), (std::vector<std::string>{"mark", "claim", "-"}));
    // The lookup by target returns the earliest step that has it.
    EXPECT_EQ(w->getInviteLayer()->getRewardNode(1), w->getInviteLayer()->getRewardNodes()[0]);
}

TEST_F(RidivFriendsWindowTest, DailyLimitsReadTheirDefaultsWhenAbsent) {
    RidivFriendsManagerLayer* w = open(friendList(0, 0));
    ASSERT_NE(w, nullptr);
    // The reply was successful but named no limits, so the pages use 40 invites and 30 gifts, in
    // the stored values and in the labels alike.
    EXPECT_EQ(w->getInviteLayer()->getTodayMax(), 40);
    EXPECT_EQ(w->getInviteLayer()->getTodayMaxLabel()->getString(), fmtChecked(text(532).c_str(), 40));
    EXPECT_EQ(w->getGiftLayer()->getTodaySendMax(), 30);
    EXPECT_EQ(w->getGiftLayer()->getTodaySendMaxLabel()->getString(), fmtChecked(text(538).c_str(), 30));
    w->close();
    Json::Value list = friendList(0, 0);
    // Limits that are sent arrive as strings and replace the defaults.
    list["invite_daily"] = "12";
    list["msg_daily"] = "7";
    w = open(list);
    EXPECT_EQ(w->getInviteLayer()->getTodayMax(), 12);
    EXPECT_EQ(w->getGiftLayer()->getTodaySendMax(), 7);
}

TEST_F(RidivFriendsWindowTest, RowsShowByAllowedAndSentOnBothPages) {
    // allowed_msg, is_msg -> button (0 hidden, 1 disabled, 2 enabled), check mark
    struct Case {
        bool allowed, isMsg;
        std::pair<int, bool> shows;
    };
    // A friend who does not allow messages has a disabled button whatever is_msg says. One who
    // does has an enabled button while is_msg is 1; with 0 the message counts as sent, so the
    // button gives way to the check mark.
    const Case cases[] = {{false, true, {1, false}},
                          {false, false, {1, false}},
                          {true, true, {2, false}},
                          {true, false, {0, true}}};
    Json::Value list = friendList(4, 4);
    for (int i = 0; i < 4; ++i)
        for (const char* key : {"invitable", "registered"}) {
            // The same four combinations go to both lists, so row i of either page answers to case
            // i.
            list[key][i]["allowed_msg"] = cases[i].allowed ? "1" : "0";
            list[key][i]["is_msg"] = cases[i].isMsg ? "1" : "0";
        }
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    auto invite = rows<RidivFriendsInviteListNode>(w->getInviteLayer());
    auto gift = rows<RidivFriendsGiftListNode>(w->getGiftLayer());
    ASSERT_EQ(invite.size(), 4u);
    ASSERT_EQ(gift.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowState(invite[i]), cases[i].shows);
        EXPECT_EQ(rowState(gift[i]), cases[i].shows);
    }
    // Reads the second row's data and its label, to show that rows keep the order of the reply.
    EXPECT_EQ(invite[1]->getData().nickname, "nick-i1");
    EXPECT_TRUE(gctest::hasLabel(invite[1], "nick-i1"));
}

TEST_F(RidivFriendsWindowTest, TheMoreItemAsksWithTheRowsShownOnBothPages) {
    // What differs between the two pages: the script asked, the key of the rows, the key that
    // announces more, and which layer is clicked.
    struct Page {
        const char* script;
        const char* rowsKey;
        const char* nextKey;
        bool gift;
    };
    for (const Page& p : {Page{"41_invite_list.php", "invitable", "invite_next", false},
                          Page{"41_gift_list.php", "registered", "register_next", true}}) {
        SCOPED_TRACE(p.script);
        Json::Value list = friendList(3, 3);
        // Both flags are set in either round, so each page starts with its "more" item while just
        // one of them is tested.
        list["invite_next"] = "1";
        list["register_next"] = "1";
        RidivFriendsManagerLayer* w = open(list);
        ASSERT_NE(w, nullptr);
        // The pages are read through their common base; the casts are needed because the two
        // branches of the conditional have different types.
        RidivFriendsListPage* page = p.gift ? static_cast<RidivFriendsListPage*>(w->getGiftLayer())
                                            : static_cast<RidivFriendsListPage*>(w->getInviteLayer());
        EXPECT_TRUE(moreLast(page));
        EXPECT_EQ(page->rowCount(), 3);
        Json::Value next;
        next["result"] = "0";
        // Two further friends, numbered 3 and 4. The same pair is served in both rounds, and since
        // rows are added without comparing ids the page ends with 3 + 2 + 2 = 7.
        next[p.rowsKey] = friendEntries(p.gift ? "g" : "i", 2, 3);
        next[p.nextKey] = "1";
        reply(p.script, next);
        for (int round = 0; round < 2; ++round) {
            if (p.gift)
                w->getGiftLayer()->clickAddList(nullptr);
            else
                w->getInviteLayer()->clickAddList(nullptr);
            deliver();
            // The first round's reply announced more. From here on the answer says there is none,
            // which the second round receives as the last page.
            next[p.nextKey] = "0";
            reply(p.script, next);
        }
        const std::vector<gcpackettest::Seen> asked = to(p.script);
        ASSERT_EQ(asked.size(), 2u);
        // idx_no is the number of friends already listed, without the "more" item: 3 at first,
        // then 3 + 2 = 5.
        EXPECT_EQ(asked[0].body["idx_no"], 3);
        EXPECT_EQ(asked[1].body["idx_no"], 5);
        EXPECT_EQ(page->rowCount(), 7);
        EXPECT_FALSE(moreLast(page)) << "no more item after the last page";
        // The item count equals the row count, so nothing but friends is left in the list.
        EXPECT_EQ(page->getScrollView()->getItemSize(), 7);
        w->close();
    }
}

TEST_F(RidivFriendsWindowTest, InvitingSendsTheRowChecksItAndCountsTheRemainingInvitesDown) {
    Json::Value list = friendList(2, 0);
    // A limit of 15, unlike the default of 40, so the toast further down shows that it quotes the
    // value from the reply.
    list["invite_daily"] = "15";
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    RidivFriendsInviteLayer* page = w->getInviteLayer();
    auto row = rows<RidivFriendsInviteListNode>(page);
    // One invite left: the successful send below uses it up, and the second row then meets an
    // empty allowance.
    RidivManager::getInstance()->setRemainingInviteCount(1);

    // A failure keeps the button and the count.
    fail("41_invite.php");
    row[0]->getButton()->activate();
    deliver();
    EXPECT_EQ(rowState(row[0]), std::make_pair(2, false));
    EXPECT_EQ(RidivManager::getInstance()->getRemainingInviteCount(), 1);

    answerJson("41_invite.php", R"({"result":"0"})");
    TestDriver::clearJournal();
    row[0]->getButton()->activate();
    // The clicked row is remembered from the click until the reply, which is how the reply finds
    // the row to check. It is cleared again once the reply has been handled.
    EXPECT_EQ(page->getSelectedListNode(), row[0]);
    deliver();
    const std::vector<gcpackettest::Seen> asked = to("41_invite.php");
    // The failed attempt also reached the server, so the successful one is the second entry.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].body["uuid"], "uu-i0");
    EXPECT_EQ(asked[1].body["impression_id"], "imp-i0");
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    EXPECT_EQ(rowState(row[0]), std::make_pair(0, true));
    EXPECT_EQ(page->getSelectedListNode(), nullptr);
    EXPECT_EQ(RidivManager::getInstance()->getRemainingInviteCount(), 0);
    EXPECT_TRUE(toastShows(text(541)));

    // None left: toast 543 with the day's limit, nothing sent, no sound.
    TestDriver::clearJournal();
    // With the allowance at 0 the click ends in the toast. The request count stays at 2 and the
    // row keeps its enabled button.
    row[1]->getButton()->activate();
    TestDriver::step();
    EXPECT_TRUE(toastShows(fmtChecked(text(543).c_str(), 15)));
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u);
    EXPECT_EQ(to("41_invite.php").size(), 2u);
    EXPECT_EQ(rowState(row[1]), std::make_pair(2, false));
}

TEST_F(RidivFriendsWindowTest, ClaimingAReachedStepMarksItAfterTheReply) {
    Json::Value list = friendList(0, 0);
    // Three joined friends reach the steps with targets 1 and 3, so the second step can be
    // claimed.
    list["signup_count"] = "3";
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    RidivFriendsInviteLayer* page = w->getInviteLayer();
    RidivFriendsInviteRewardNode* second = page->getRewardNodes()[1];
    fail("41_reward.php");
    second->clickButton(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    deliver();
    // The mark depends on the reply, not on the click, so a refused claim leaves the step ready
    // for another try.
    EXPECT_EQ(stepStates(page), (std::vector<std::string>{"claim", "claim", "-"})) << "a failure keeps it";
    answerJson("41_reward.php", R"({"result":"0"})");
    second->clickButton(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    deliver();
    const std::vector<gcpackettest::Seen> asked = to("41_reward.php");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].body["invite_count"], 3);
    // Only the claimed step changes; the first one is reached too and stays open.
    EXPECT_EQ(stepStates(page), (std::vector<std::string>{"claim", "mark", "-"}));
    // The step is held while its request is under way and let go after the reply.
    EXPECT_EQ(page->getSelectedRewardNode(), nullptr);
    EXPECT_TRUE(toastShows(text(545)));
}

TEST_F(RidivFriendsWindowTest, GiftsAndComeBacksGoByMessageKindAndEndInOneToast) {
    Json::Value list = friendList(0, 3);
    // The rows now carry the kinds 1, 2 and 3 in order: the first sends a gift, the second a
    // come-back message, and the third has no request of its own.
    list["registered"][1]["msg_type"] = "2";
    list["registered"][2]["msg_type"] = "3";
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    RidivFriendsGiftLayer* page = w->getGiftLayer();
    auto row = rows<RidivFriendsGiftListNode>(page);
    ASSERT_EQ(row.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const char* script = i == 0 ? "41_gift.php" : "41_comeback.php";
        row[i]->getButton()->activate();
        deliver();
        const std::vector<gcpackettest::Seen> asked = to(script);
        ASSERT_EQ(asked.size(), 1u);
        // Both scripts take the friend's uuid and also the user id, under the key buddy_id.
        EXPECT_EQ(asked[0].body["uuid"], "uu-g" + std::to_string(i));
        EXPECT_EQ(asked[0].body["buddy_id"], "user-g" + std::to_string(i));
        EXPECT_EQ(rowState(row[i]), std::make_pair(0, true));
        EXPECT_TRUE(toastShows(text(542)));
        // Both kinds end in the same text, so the first toast is removed; otherwise it could
        // satisfy the check of the second round.
        scene->removeChildByTag(ToastManager::kToastTag);
    }
    // Kind 3: a button without a handler, and the row's callback sends nothing either.
    const size_t before = seen().size();
    // The third row is tried in two ways, by its button and by calling the page's handler
    // directly. Neither may send a request or change the row.
    row[2]->getButton()->activate();
    page->clickGift(row[2]);
    TestDriver::step();
    EXPECT_EQ(seen().size(), before);
    EXPECT_EQ(rowState(row[2]), std::make_pair(2, false));
}

TEST_F(RidivFriendsWindowTest, ThePictureOpensTheMiniProfileOfTheEdition) {
    for (edition::Type e : {edition::Korea, edition::Japan, edition::Global}) {
        SCOPED_TRACE(static_cast<int>(e));
        // The edition is chosen before the window is opened and decides which popup class a tap on
        // the picture creates.
        edition::set(e);
        RidivFriendsManagerLayer* w = open(friendList(0, 1));
        ASSERT_NE(w, nullptr);
        rows<RidivFriendsGiftListNode>(w->getGiftLayer())[0]->clickPicture(nullptr);
        engine::Node* jp = testsupport::findNode<GCMiniProfilePopUpJp>(scene);
        engine::Node* framework = testsupport::findNode<GCMiniProfilePopUp>(scene);
        // Each popup is checked for presence and for absence, so a second one opened beside the
        // right one would fail as well.
        EXPECT_EQ(jp != nullptr, e == edition::Japan);
        EXPECT_EQ(framework != nullptr, e != edition::Japan);
        // The popup is taken off before the next edition, since the search covers the whole scene
        // and would find it again.
        if (jp) jp->removeFromParent();
        if (framework) framework->removeFromParent();
        w->close();
    }
}

TEST_F(RidivFriendsWindowTest, OnlyWebThumbnailsAreFetchedAndAUuidNamesNoFile) {
    // Pictures have to be switched on in the settings, or the list would stay without downloads
    // and the check below would say nothing about the addresses.
    ConfigManager::getInstance()->setPictureVisible(true);
    const std::vector<unsigned char> png = gametest::pngBytes(40, 40, 200);
    answerWith("t.png", Reply{200, std::string(png.begin(), png.end())});
    Json::Value list = friendList(4, 0);
    // Four kinds of address: a local file, a bare path, a web address on the test server and a
    // script. Just the third may be fetched, and its friend has a uuid full of parent-folder
    // steps.
    list["invitable"][0]["thumbnail"] = "file:///x";
    list["invitable"][1]["thumbnail"] = "/p.png";
    list["invitable"][2]["thumbnail"] = server->url("/thumb/t.png");
    list["invitable"][2]["uuid"] = "../../x";
    list["invitable"][3]["thumbnail"] = "javascript:alert(1)";
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    // open() has already delivered the friend list; this second round brings in the picture that
    // the new rows asked for.
    deliver();
    std::vector<std::string> fetched;
    // Whatever was asked outside "/game/" counts as a picture download.
    for (const gcpackettest::Seen& s : seen())
        if (s.path.rfind("/game/", 0) != 0) fetched.push_back(s.path);
    EXPECT_EQ(fetched, std::vector<std::string>{"/thumb/t.png"});
    const std::string root = engine::FileUtils::getInstance()->getWritablePath();
    // Places the uuid could lead to if it were used as a path, from the writable folder itself or
    // from a pictures folder inside it. None of them may hold a file.
    for (const char* up : {"x", "../x", "../../x", "pictures/../../x"})
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(root + up)) << up;
    EXPECT_FALSE(rows<RidivFriendsInviteListNode>(w->getInviteLayer())[2]->getPicture()->isEmpty())
        << "the picture arrived under its texture key";
}

TEST_F(RidivFriendsWindowTest, TheJoinedFriendsButtonOpensTheListWithTheKeptReply) {
    Json::Value list = friendList(0, 0);
    Json::Value joined;
    // One friend under "signup", the array the popup lists. It is separate from signup_count,
    // which stays absent here.
    joined["uuid"] = "uu-j";
    joined["nickname"] = "joined-nick";
    joined["thumbnail"] = "";
    joined["user_id"] = "user-j";
    list["signup"].append(joined);
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    w->getInviteLayer()->clickInviteJoinList(nullptr);
    // The popup and its row are looked for right after the click, with no reply delivered in
    // between, so the names must come from the friend list received earlier.
    auto* popup = testsupport::findNode<GCInviteSignUpFriendsPopUp>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gctest::hasLabel(popup, "joined-nick"));
}

TEST_F(RidivFriendsWindowTest, ScreenshotsOfTheInviteAndGiftPages) {
    Json::Value list = friendList(3, 3);
    // Three joined and "1" rewarded puts the steps into three different states: marked, claimable
    // and pending. The second invite row is set as already sent to show its check mark, and the
    // second gift row becomes a come-back.
    list["signup_count"] = "3";
    list["invite_list"].append("1");
    list["invitable"][1]["is_msg"] = "0";
    list["invite_next"] = "1";
    list["registered"][1]["msg_type"] = "2";
    RidivFriendsManagerLayer* w = open(list);
    ASSERT_NE(w, nullptr);
    TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("ridiv_invite_page.png", shot));
    // Refers to the image by reference, so after the second screenshot it reads the gift page's
    // pixels. Points are given in the node's own coordinates.
    auto colourAt = [&](engine::Node* node, const Vec2& local) {
        const Vec2 p = node->convertToWorldSpace(local);
        return pixel(shot, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    RidivFriendsInviteLayer* page = w->getInviteLayer();
    // Step 1 claimed (gold mark), step 2 reached (green claim button), step 3 pending (the table).
    engine::Node* mark = page->getRewardNodes()[0]->getCompleteMark();
    const engine::Color4B gold = colourAt(mark, Vec2(mark->getContentSize().width / 2, 20));
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 80);
    engine::Node* claim = page->getRewardNodes()[1]->getButton();
    // Read 12 units in from the button's left edge. The colours are checked as ranges, which
    // leaves room for shading.
    const engine::Color4B green = colourAt(claim, Vec2(12, claim->getContentSize().height / 2));
    EXPECT_LT(green.r, 90);
    EXPECT_GT(green.g, 150);
    engine::Sprite* check = rows<RidivFriendsInviteListNode>(page)[1]->getCheckMark();
    const engine::Color4B checkColour = colourAt(check, Vec2(check->getContentSize().width / 2, 10));
    EXPECT_GT(checkColour.g, 150);
    EXPECT_LT(checkColour.b, 100);
    // Selected tab blue, unselected grey.
    GCToggleLayer* first = w->getTapLayer()->getToggleLayerIndex(0);
    GCToggleLayer* second = w->getTapLayer()->getToggleLayerIndex(1);
    const engine::Color4B selected = colourAt(first, Vec2(20, 30));
    const engine::Color4B unselected = colourAt(second, Vec2(20, 30));
    // The selected tab must have clearly more blue than red, by over 80. In the grey one the two
    // channels lie within 30 of each other.
    EXPECT_GT(selected.b, selected.r + 80);
    EXPECT_LT(std::abs(unselected.b - unselected.r), 30);

    // The gift page needs its tab and a frame before it can be photographed. The new picture
    // replaces the old one in `shot`, so every reading of the invite page has to come before this.
    tab(w, 1);
    TestDriver::step();
    ASSERT_TRUE(shoot("ridiv_gift_page.png", shot));
    auto gifts = rows<RidivFriendsGiftListNode>(w->getGiftLayer());
    // The button's colour follows the message kind: pink for the gift row, purple for the
    // come-back row next to it.
    const engine::Color4B pink = colourAt(gifts[0]->getButton(), Vec2(12, 30));
    const engine::Color4B purple = colourAt(gifts[1]->getButton(), Vec2(12, 30));
    EXPECT_GT(pink.r, 180);
    EXPECT_LT(pink.g, 100);
    EXPECT_GT(purple.b, 150);
    EXPECT_LT(purple.g, 120);
}

}  // namespace
