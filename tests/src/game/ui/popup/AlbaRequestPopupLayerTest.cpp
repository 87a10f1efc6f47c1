// The part-timer request popup of a buddy visit: the job shown (work time, reward bars, reduction mark,
// enchant line), the employee and its bonus panel, the request by slot or by ticket with row 5603,
// the body sent, every reply code, the "alba_request" retention; and the limit popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlbaPopupFixture.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/CharacterRecords.h"
#include "engine/2d/Scale9Sprite.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/popup/AlbaRequestPopupLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "host/ScriptedHost.h"
#include "scene/BuddyGame.h"
#include "src/support/SceneQuery.h"

namespace {

constexpr const char* kBuddy = "buddy-7";

// Each test opens the request popup on the grill of the own shop, with one known buddy, requests
// enabled and one piece of employee 11003 in hand. Presses are made by calling the menu callbacks
// directly, and the effects are read from the recorded requests, popups and host calls and from
// the player, item and employee managers.
class AlbaRequestPopupLayerTest : public AlbaPopupFixture {
protected:
    void SetUp() override {
        AlbaPopupFixture::SetUp();
        station = grill();
        ASSERT_NE(station, nullptr);
        BuddyManager::getInstance()->addBuddy(
            BuddyInfo::create(kBuddy, "Seven", 1, 3, 9, false, true, false, "", 0, 0, 0, false));
        // A successful request switches this off and a refusal leaves it on, so every test has to
        // start from on for either outcome to show.
        AlbaManager::getInstance()->setRequestEnable(true);
        // One piece of 11003 with end time 0. The same pair of number and end time is the key with
        // which the tests later read the count, and one successful request brings it down to 0.
        holdEmployees({{11003, 0, 1}});
    }
    void TearDown() override {
        // The own shop becomes current again before the visit scene is released, so that the
        // manager is not left pointing at a visit which that release may destroy.
        GameManager::getInstance()->setCurrentGame(game);
        if (visitScene) visitScene->release();
        AlbaPopupFixture::TearDown();
    }
    // The two rates are separate: view is the percentage printed on the reduction mark, real is
    // the one taken off the work time. Both default to 0, which gives a job without a mark and
    // with its full time.
    AlbaRequestPopupLayer* openOn(FixedObject* s, int view = 0, int real = 0) {
        return open(AlbaRequestPopupLayer::create(kBuddy, s, view, real));
    }
    // Slots used and their maximum, tickets held.
    static void hold(int used, int max, int tickets) {
        PlayerUser::getInstance()->setMaxAlba(max);
        PlayerUser::getInstance()->setAlba(used);
        InvenItemManager::getInstance()->setNum(AlbaRequestPopupLayer::kTicketItem, 0, tickets);
    }
    // Counts only the retention calls whose first argument is "alba_request"; other retention
    // events do not disturb the number. The empty check comes first because args[0] must not be
    // read on a call without arguments.
    int retentions() const {
        int n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += !call.args.empty() && call.args[0].s == "alba_request";
        return n;
    }
    // A visit scene made current, as while visiting the buddy.
    BuddyGame* visiting() {
        // Call this at most once in a test: visitScene holds a single scene, and TearDown gives
        // back just the one reference taken here. The retain is needed because the scene is never
        // run, so no director keeps it alive.
        visitScene = BuddyGame::createScene(kBuddy);
        visitScene->retain();
        BuddyGame* visit = nullptr;
        // The game layer is looked up by type among the direct children. If there is none, the
        // expectation below fails and null is returned, which callers have to check before using
        // the visit.
        for (engine::Node* child : visitScene->getChildren())
            if (auto* g = dynamic_cast<BuddyGame*>(child)) visit = g;
        EXPECT_NE(visit, nullptr);
        GameManager::getInstance()->setCurrentGame(visit);
        return visit;
    }
    // The visit entered beside the own shop: its set-up half a second later builds its refresh bar
    // (and forgets the own shop's areas, which stay on the scene).
    BuddyGame* enteredVisit() {
        BuddyGame* visit = visiting();
        if (!visit) return nullptr;
        // The parent's reference goes away with removeFromParent, so the visit is held across the
        // move and let go once the running scene owns it. Without this pair it could be destroyed
        // between the two calls.
        visit->retain();
        visit->removeFromParent();
        engine::Director::getInstance()->getRunningScene()->addChild(visit);
        visit->release();
        // 0.6 s is just past the half second after which the set-up runs; with a shorter wait the
        // refresh bar would not exist yet.
        engine::TestDriver::advance(0.6f);
        // Set once more after those frames, so the reply is handled with the visit as the current
        // game whatever the set-up did in between.
        GameManager::getInstance()->setCurrentGame(visit);
        return visit;
    }
    // Null when no box is open, which the send test uses as the sign that no question was asked.
    BasePopupLayer* confirmation() { return testsupport::findInRunningScene<BasePopupLayer>(); }

    FixedObjectCook* station = nullptr;
    engine::Scene* visitScene = nullptr;
};

TEST_F(AlbaRequestPopupLayerTest, WorkTimeTakesTheRealRateOffAndRoundsHalfDown) {
    const struct {
        int time, rate, expected;
    } cases[] = {{3600, 25, 2700}, {3600, 0, 3600}, {300, 100, 0},  {3, 50, 1},
                 {5, 50, 2},       {7, 50, 3},      {1801, 50, 900}};
    for (const auto& c : cases) {
        EXPECT_EQ(AlbaRequestPopupLayer::workTime(c.time, c.rate), c.expected)
            << c.time << " s less " << c.rate << "%";
    }
}

TEST_F(AlbaRequestPopupLayerTest, ShowsTheJobWithItsMarksOnlyWhereTheyApply) {
    auto* plain = openOn(station, 0, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->getNamed("reward_gold"), nullptr) << "100 gold";
    EXPECT_NE(plain->getNamed("reward_xp"), nullptr) << "10 experience";
    EXPECT_EQ(plain->getNamed("time_reduce_mark"), nullptr) << "shown rate 0";
    EXPECT_EQ(plain->getNamed("enchant_level"), nullptr) << "enchant level 0";
    EXPECT_EQ(text(plain->getNamed("work_time")),
              std::string(DownDic::getInstance()->get("albarequest_popup_albatime")) + " : " + timeStr(300));

    FixedObjectCook* enchanted = dynamic_cast<FixedObjectCook*>(placeRow(store, 510030100));
    ASSERT_NE(enchanted, nullptr);
    // The two rates differ on purpose, 20 shown and 50 real, so a popup that mixed them up would
    // fail on the mark or on the time.
    auto* marked = openOn(enchanted, 20, 50);
    ASSERT_NE(marked, nullptr);
    engine::Node* mark = marked->getNamed("time_reduce_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(text(mark->getChildByName("rate")), "-20%");
    // 135 s is half of 270 s. The plain grill's 300 s would give 150 s at the same rate, so the
    // enchanted station's shorter time is what the real rate is applied to.
    EXPECT_EQ(text(marked->getNamed("work_time")),
              std::string(DownDic::getInstance()->get("albarequest_popup_albatime")) + " : " + timeStr(135));
    EXPECT_EQ(text(marked->getNamed("enchant_level")),
              std::string(DownDic::getInstance()->get("enchant_level")) + " : 1");
}

// Visibility and the three values are checked separately, because the values are written even when
// the panel stays hidden: 11005 is type 3, so nothing is shown, yet value 0 already reads "+5%".
// The popup starts on the basic employee, whose panel exists but is invisible.
TEST_F(AlbaRequestPopupLayerTest, TheBonusPanelFollowsTheChosenEmployee) {
    auto* popup = openOn(station);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getBonusTable().getPanel(), nullptr);
    EXPECT_FALSE(popup->getBonusTable().getPanel()->isVisible()) << "the basic employee has no bonus";
    popup->employeeSelected(11003, 0);
    EXPECT_EQ(popup->getEmployeeNo(), 11003);
    EXPECT_TRUE(popup->getBonusTable().getPanel()->isVisible()) << "type 2 with a cooking rate";
    EXPECT_EQ(text(popup->getBonusTable().getValue(0)), "+0%");
    EXPECT_EQ(text(popup->getBonusTable().getValue(1)), "+0%");
    EXPECT_EQ(text(popup->getBonusTable().getValue(2)), "+10%");
    // The end time travels with the number, since the two together tell which held employee will
    // be sent and spent.
    popup->employeeSelected(11005, 1700000600);
    EXPECT_FALSE(popup->getBonusTable().getPanel()->isVisible()) << "type 3";
    EXPECT_EQ(text(popup->getBonusTable().getValue(0)), "+5%");
    EXPECT_EQ(popup->getEmployeeEndTime(), 1700000600);
}

// Type 2 with at least one of the three rates above 0 shows the panel. The table raises each rate
// alone to prove that one is enough, and gives types 1 and 3 all three rates to prove that rates
// cannot make up for the type.
TEST_F(AlbaRequestPopupLayerTest, TheBonusRuleNeedsTypeTwoAndARate) {
    const struct {
        int type, xp, gold, food;
        bool shows;
    } cases[] = {{2, 0, 0, 0, false}, {2, 1, 0, 0, true},  {2, 0, 1, 0, true},
                 {2, 0, 0, 1, true},  {1, 5, 5, 5, false}, {3, 5, 5, 5, false}};
    for (const auto& c : cases) {
        CostumeData costume(1, "c", false, false, false, 0, 0, c.xp, c.gold, c.food, "", "", 1, c.type);
        EXPECT_EQ(albapopup::BonusTable::shows(&costume), c.shows)
            << c.type << " " << c.xp << c.gold << c.food;
    }
    // A missing costume row must answer false and not be dereferenced.
    EXPECT_FALSE(albapopup::BonusTable::shows(nullptr));
}

TEST_F(AlbaRequestPopupLayerTest, TheEmployeeButtonOpensTheSelectWithThePopupAsDelegate) {
    auto* popup = openOn(station);
    ASSERT_NE(popup, nullptr);
    popup->menuEmployeeSelectCallback(nullptr);
    settle();
    auto* select = testsupport::findInRunningScene<EmployeeSelectPopupLayerAlba>();
    ASSERT_NE(select, nullptr);
    // Index 1 is tapped below, so two rows are the least the list may have. That second row is the
    // 11003 given in SetUp, as the popup's employee number shows afterwards.
    ASSERT_GE(select->getRows().size(), 2u);
    select->menuListItemCallback(select->getRows().at(1));
    settle();
    EXPECT_EQ(popup->getEmployeeNo(), 11003);
    // Choosing closes nothing but the select popup's business; the request popup must still be
    // there to send the request.
    EXPECT_TRUE(onScene(popup));
}

// One starting stock and the way the request should be paid from it. The type is the value sent in
// the body: 0 uses a slot, 1 uses a ticket.
struct SendCase {
    const char* name;
    int used, max, tickets;
    bool confirm;  // row 5603 first
    int type;
};

class AlbaRequestSend : public AlbaRequestPopupLayerTest, public ::testing::WithParamInterface<SendCase> {};

// Follows one request from the press through the optional question and the body to the state after
// success. Slots are preferred: with 1 of 3 used and 2 tickets held, the slot count becomes 2 and
// both tickets stay. Only with 3 of 3 used is the ticket asked for and spent, 1 becoming 0 while
// the slots remain at 3.
TEST_P(AlbaRequestSend, UsesASlotElseATicketAndSpendsItOnSuccess) {
    const SendCase& c = GetParam();
    hold(c.used, c.max, c.tickets);
    // Read before the request, because the basic employee is spent too: number 0 with end time 0
    // is counted like any other and must be one lower afterwards.
    const int basic = InvenEmployeeManager::getInstance()->getNum(0, 0);
    auto* popup = openOn(station);
    ASSERT_NE(popup, nullptr);
    // Cleared after the popup is open, so that the counts below contain only what the press
    // caused.
    clearRecords();
    popup->menuRequestCallback(nullptr);
    settle();
    BasePopupLayer* box = confirmation();
    EXPECT_EQ(box != nullptr, c.confirm);
    if (box) {
        ASSERT_NE(box->getMsgLabel(), nullptr);
        EXPECT_EQ(box->getMsgLabel()->getString(),
                  DataDB::getInstance()->getPopupData(AlbaRequestPopupLayer::kRowTicketConfirm)->getMsg());
        EXPECT_EQ(sentCount("17_alba_request.php"), 0) << "nothing before the answer";
        ASSERT_NE(box->getButton2(), nullptr) << "yes";
        box->menuCallback2(box->getButton2());
        settle();
    }
    // A few frames let the request go out. The body is checked here, before settle lets the popup
    // finish closing.
    engine::TestDriver::step(2);
    ASSERT_EQ(sentCount("17_alba_request.php"), 1);
    const Json::Value b = body("17_alba_request.php");
    expectObjectBody(b, station);
    EXPECT_EQ(b["buddy_id"].asString(), kBuddy);
    EXPECT_EQ(b["type"].asInt(), c.type);
    EXPECT_EQ(b["costume"].asInt(), 0) << "no employee chosen: the basic one";
    EXPECT_EQ(b["costume_time"].asInt64(), 0);
    EXPECT_EQ(retentions(), 1);
    settle();
    EXPECT_FALSE(onScene(popup));
    EXPECT_EQ(PlayerUser::getInstance()->getAlba(), c.used + (c.type == 0 ? 1 : 0));
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(AlbaRequestPopupLayer::kTicketItem, 0),
              c.tickets - (c.type == 1 ? 1 : 0));
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(0, 0), basic - 1);
    // Success is visible on three sides: the station carries the player as its part-timer, the
    // buddy's flag is off, and further requests are disabled.
    EXPECT_EQ(station->getAlbaUserInfo().id, PlayerUser::getInstance()->getID());
    EXPECT_FALSE(BuddyManager::getInstance()->getBuddy(kBuddy)->getIsAlba());
    EXPECT_FALSE(AlbaManager::getInstance()->isRequestEnable());
}

INSTANTIATE_TEST_SUITE_P(Cases, AlbaRequestSend,
                         ::testing::Values(SendCase{"SlotAndTicket", 1, 3, 2, false, 0},
                                           SendCase{"SlotOnly", 0, 1, 0, false, 0},
                                           SendCase{"TicketOnly", 3, 3, 1, true, 1}),
                         [](const ::testing::TestParamInfo<SendCase>& i) {
                             // The case name becomes part of the test name, so it has to be unique
                             // in the list and made of letters and digits, as googletest requires.
                             return std::string(i.param.name);
                         });

TEST_F(AlbaRequestPopupLayerTest, NoToTheTicketConfirmationSendsNothing) {
    // No free slot and one ticket, the one situation in which the question comes up.
    hold(2, 2, 1);
    auto* popup = openOn(station);
    ASSERT_NE(popup, nullptr);
    clearRecords();
    popup->menuRequestCallback(nullptr);
    settle();
    BasePopupLayer* box = confirmation();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getButton1(), nullptr) << "no";
    box->menuCallback1(box->getButton1());
    settle();
    // Gives a request sent by mistake the same frames as in the send test, so that the count of 0
    // means something.
    engine::TestDriver::step(2);
    EXPECT_EQ(sentCount("17_alba_request.php"), 0);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(AlbaRequestPopupLayer::kTicketItem, 0), 1);
    EXPECT_TRUE(onScene(popup));
    // The retention event belongs to a request that is really sent, not to the press on the
    // button.
    EXPECT_EQ(retentions(), 0);
}

TEST_F(AlbaRequestPopupLayerTest, TheChosenEmployeeIsSentAndSpent) {
    hold(0, 1, 0);
    auto* popup = openOn(station);
    ASSERT_NE(popup, nullptr);
    popup->employeeSelected(11003, 0);
    clearRecords();
    popup->menuRequestCallback(nullptr);
    engine::TestDriver::step(2);
    EXPECT_EQ(body("17_alba_request.php")["costume"].asInt(), 11003);
    // The only piece from SetUp is gone, 1 to 0, and already after the two steps: spending does
    // not wait for the popup's closing.
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11003, 0), 0);
}

// A refusal code, the game current when it arrives, and what must follow. refreshBar is the
// visit's bar turning visible, reread is a new request for the shop's information.
struct ReplyCase {
    const char* name;
    const char* result;
    int visit;  // 0 the own shop current, 1 the visit scene current, 2 the visit entered and set up
    bool closed;
    int row;  // the error row shown, 0 for none
    bool refreshBar, reread;
};

class AlbaRequestReply : public AlbaRequestPopupLayerTest, public ::testing::WithParamInterface<ReplyCase> {};

// Code 19 closes the popup without an error row and shows the refresh bar if an entered visit is
// current. Code 505 closes it, shows its row and reads the shop again. Code 3 shows its row and
// leaves the popup open. None of them spends a slot or disables requests.
TEST_P(AlbaRequestReply, EachCodeByItsRule) {
    const ReplyCase& c = GetParam();
    hold(0, 2, 0);
    auto* popup = openOn(station);
    ASSERT_NE(popup, nullptr);
    // The popup is opened first and the visit made current afterwards, so the current game is
    // looked at when the reply comes, not when the popup was created.
    BuddyGame* visit = c.visit == 2 ? enteredVisit() : c.visit == 1 ? visiting() : nullptr;
    if (c.visit == 2) {
        ASSERT_NE(visit, nullptr);
        ASSERT_NE(visit->getRefreshBar(), nullptr);
        // Hidden beforehand, so a visible bar after the reply can only come from the reply.
        EXPECT_FALSE(visit->getRefreshBar()->isVisible());
    }
    ASSERT_NE(game->getRefreshBar(), nullptr);
    // The scripted result has to be in place before the press, as the answer arrives within the
    // next steps.
    replies["17_alba_request.php"]["result"] = c.result;
    clearRecords();
    popup->menuRequestCallback(nullptr);
    engine::TestDriver::step(2);
    settle();
    EXPECT_EQ(onScene(popup), !c.closed);
    // All three rows are counted in every case: the expected one must appear exactly once and the
    // others not at all. With row 0 none matches, so no error box may appear.
    for (int row : {19, 505, 3}) {
        EXPECT_EQ(popups(row), row == c.row ? 1 : 0) << "row " << row;
    }
    if (c.visit == 2) {
        EXPECT_EQ(visit->getRefreshBar()->isVisible(), c.refreshBar);
    }
    EXPECT_FALSE(game->getRefreshBar()->isVisible()) << "the own shop's bar is not the visit's";
    EXPECT_EQ(sentCount("4_factory_info.php"), c.reread ? 1 : 0);
    EXPECT_EQ(PlayerUser::getInstance()->getAlba(), 0) << "a refusal spends nothing";
    EXPECT_TRUE(AlbaManager::getInstance()->isRequestEnable());
}

INSTANTIATE_TEST_SUITE_P(Cases, AlbaRequestReply,
                         ::testing::Values(ReplyCase{"ResyncVisiting", "19", 2, true, 0, true, false},
                                           ReplyCase{"ResyncElsewhere", "19", 0, true, 0, false, false},
                                           ReplyCase{"RereadVisiting", "505", 1, true, 505, false, true},
                                           ReplyCase{"OtherVisiting", "3", 2, false, 3, false, false},
                                           ReplyCase{"Other", "3", 1, false, 3, false, false}),
                         [](const ::testing::TestParamInfo<ReplyCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(AlbaRequestPopupLayerTest, TheLimitPopupShowsRow507AndActsOnce) {
    for (int e : {1, 2}) {
        edition::set(e);
        // A fresh list for each edition. The callback holds a reference to it, so it must live as
        // long as the popup, which is gone by the end of the round.
        std::vector<engine::Ref*> calls;
        auto* limit =
            open(AlbaRequestOverPopupLayer::create([&calls](engine::Ref* p) { calls.push_back(p); }));
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(popups(AlbaRequestOverPopupLayer::kRow), 1);
        ASSERT_NE(limit->getMessageLabel(), nullptr);
        EXPECT_EQ(text(limit->getMessageLabel()), DataDB::getInstance()->getPopupData(507)->getMsg());
        // The row names an icon, but the close button covers the corner where a row's icon stands.
        EXPECT_FALSE(DataDB::getInstance()->getPopupData(507)->getIconFullPath().empty());
        EXPECT_EQ(limit->getChildByName("row_icon"), nullptr);
        EXPECT_EQ(limit->getMessageLabel()->getHorizontalAlignment(),
                  e == 2 ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
        clearRecords();
        limit->menuOkCallback(limit->getBuyItem());
        // The first press disables the button and the second, made before the popup has closed,
        // must do nothing: one call, one sound. The callback receives the popup itself.
        limit->menuOkCallback(limit->getBuyItem());
        EXPECT_EQ(calls.size(), 1u);
        // The empty check keeps a missing call a plain failure where reading calls[0] would be
        // undefined.
        EXPECT_EQ(calls.empty() ? nullptr : calls[0], limit);
        EXPECT_EQ(sounds(32), 1);
        EXPECT_FALSE(limit->getBuyItem()->isEnabled());
        settle();
        EXPECT_FALSE(onScene(limit));
    }
    // The edition is global, so it is put back for the tests that follow.
    edition::set(edition::Korea);
}

}  // namespace
