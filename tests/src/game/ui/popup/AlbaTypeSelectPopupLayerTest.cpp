// The part-timer type select popup: tap sequences against the assignment sent (or nothing), the
// reserve cost question and the ruby shortage, the reply's cost taken once for a reservation, the
// station and delegate told only on success, the toggles' arrangement by edition, and a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Log.h"
#include "game/manager/ConstValueManager.h"
#include "game/ui/popup/AlbaTypeSelectPopupLayer.h"
#include "game/ui/popup/BuddySelectPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/popup/AlbaPopupTestSupport.h"

using namespace engine;

namespace {

// Records each call as station number, type and id separated by spaces, with 0 for a null station.
// An empty id leaves the separator at the end, so type 1 on station N reads "N 1 " with a trailing
// space.
struct Told : AlbaTypeSelectDelegate {
    std::vector<std::string> calls;
    void onAlbaTypeSelected(FixedObjectCook* s, int type, const std::string& id) override {
        calls.push_back(std::to_string(s ? s->getNo() : 0) + " " + std::to_string(type) + " " + id);
    }
};

// Tests set the station's assignment, open the popup on it, play a sequence of taps and compare
// the recorded requests, the station, the rubies and the delegate's calls. The station and its
// assignment live on between rounds, so each round assigns before it opens.
class AlbaTypeSelectPopupLayerTest : public albapopuptest::AlbaPopupFixture {
protected:
    void SetUp() override {
        AlbaPopupFixture::SetUp();
        addBuddy("buddy-a", "Anna", 3);
        addBuddy("buddy-b", "Bert", 3);
        PlayerUser::getInstance()->setRuby(100);
        // Result 0 is the success the tests count on unless they set another answer.
        answer(0, 3);
    }
    // Every assignment answered with that result and cost.
    void answer(int result, int cost) {
        // The answer ignores path and body, so it holds for every request until it is replaced.
        // The two numbers are captured by value because they are gone once this function returns,
        // and they are sent as strings.
        server->setAnswer([result, cost](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = std::to_string(result);
            reply["cost"] = std::to_string(cost);
            return reply;
        });
    }
    AlbaTypeSelectPopupLayer* open(AlbaTypeSelectDelegate* delegate = nullptr) {
        // The station's present type and reserved id go in as the starting choice, and OK later
        // sends only what differs from it. A change to the station after this call would not reach
        // the popup.
        return showPopup(AlbaTypeSelectPopupLayer::create(delegate, station, station->getAlbaTaye(),
                                                          station->getAlbaReservedUserInfo().id));
    }
    // Runs one step of a tap sequence.
    void run(AlbaTypeSelectPopupLayer* p, const std::string& step) {
        SCOPED_TRACE(step);
        // The cast is required because isdigit is undefined for negative char values.
        if (step.size() == 1 && isdigit(static_cast<unsigned char>(step[0]))) {
            const size_t i = static_cast<size_t>(step[0] - '0');
            ASSERT_LT(i, p->getToggles().size());
            tap(p->getToggles()[i]);
        } else if (step == "yes" || step == "no") {
            MenuItem* b = boxButton(top<BasePopupLayer>(), step == "yes" ? "popup_btn_yes" : "popup_btn_no");
            ASSERT_NE(b, nullptr) << "the cost question is open";
            tap(b);
        } else if (step == "cancel" || step == "nobody" || step.rfind("pick ", 0) == 0) {
            BuddySelectPopupLayer* b = top<BuddySelectPopupLayer>();
            ASSERT_NE(b, nullptr) << "the buddy select popup is open";
            if (step == "cancel") {
                tap(b->getCancelButton());
            } else {
                // "pick buddy-a" gives "buddy-a" from position 5 on, which is the name of that
                // row's toggle. "nobody" goes through the same loop and compares "y", which is no
                // buddy's id here, so the selection is completed with nothing chosen.
                for (BuddySelectListItem* row : b->getRows())
                    if (step.size() > 5 && row->getToggle()->getName() == step.substr(5))
                        row->getToggle()->activate();
                tap(b->getCompleteButton());
            }
        } else if (step == "ok") {
            tap(p->getOkButton());
        }
        settle();
    }
    // The type whose toggle is on, or -1 when none is. It also checks that at most one is on and
    // that the popup's own record of the selected toggle agrees with what the toggles show.
    int selectedType(AlbaTypeSelectPopupLayer* p) const {
        const auto& toggles = p->getToggles();
        int on = -1;
        for (size_t i = 0; i < toggles.size(); ++i) {
            if (toggles[i]->getSelectedIndex() != 1) continue;
            EXPECT_EQ(on, -1) << "a second toggle on";
            on = static_cast<int>(i);
        }
        EXPECT_EQ(p->getSelectedToggle(), on < 0 ? nullptr : toggles[static_cast<size_t>(on)]);
        return on;
    }
};

// OK sends only when type and id differ from those at opening; how often the player tapped does
// not matter, so 1 and then 0 on a type 0 station sends nothing. Picking the buddy already
// reserved also sends nothing. Each round ends with the popup closed and the station either at the
// sent values or untouched.
TEST_F(AlbaTypeSelectPopupLayerTest, TapSequencesAgainstTheAssignmentSent) {
    struct Case {
        int type;
        const char* id;
        std::vector<std::string> steps;  // before OK
        int selected;                    // the toggle on when OK is pressed
        bool sends;
        int sentType;
        const char* sentId;
    };
    // The first groups start from types 0 and 1, the last from an existing reservation. There,
    // tapping 2 and answering no leaves type 2 with an emptied id; OK then sends nothing and the
    // old reservation stays, so no reservation without a buddy can go out.
    const Case cases[] = {
        {0, "", {}, 0, false, 0, ""},
        {0, "", {"1", "0"}, 0, false, 0, ""},
        {1, "", {"0", "1"}, 1, false, 0, ""},
        {0, "", {"1"}, 1, true, 1, ""},
        {1, "", {"0"}, 0, true, 0, ""},
        // The reserved toggle is never left on by a tap: the previous one comes back.
        {0, "", {"2", "no"}, 0, false, 0, ""},
        {1, "", {"2", "no"}, 1, false, 0, ""},
        {0, "", {"2", "yes", "pick buddy-a"}, 2, true, 2, "buddy-a"},
        {1, "", {"2", "yes", "pick buddy-a", "2", "yes", "pick buddy-b"}, 2, true, 2, "buddy-b"},
        // Cancelling or choosing nobody selects type 0 whatever was on before.
        {1, "", {"2", "yes", "cancel"}, 0, true, 0, ""},
        {1, "", {"2", "yes", "nobody"}, 0, true, 0, ""},
        // A reserved station: every tap empties the id; the reserved toggle stays on.
        {2, "buddy-a", {"2", "no"}, 2, false, 0, ""},
        {2, "buddy-a", {"2", "yes", "cancel"}, 0, true, 0, ""},
        {2, "buddy-a", {"0"}, 0, true, 0, ""},
        {2, "buddy-a", {"1"}, 1, true, 1, ""},
        {2, "buddy-a", {"2", "yes", "pick buddy-b"}, 2, true, 2, "buddy-b"},
        {2, "buddy-a", {"2", "yes", "pick buddy-a"}, 2, false, 0, ""},
    };
    for (const Case& c : cases) {
        std::string trace = std::to_string(c.type) + " " + c.id + ":";
        for (const std::string& s : c.steps) trace += " " + s;
        SCOPED_TRACE(trace);
        station->assignAlba(c.type, c.id);
        // The server keeps the bodies of earlier rounds, so each round counts from here.
        const size_t before = bodies("17_alba_assign.php").size();
        AlbaTypeSelectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        // The popup removes itself on OK, and its parent is still read afterwards; the reference
        // is given back right after that check.
        p->retain();
        EXPECT_EQ(selectedType(p), c.type);
        for (const std::string& s : c.steps) run(p, s);
        EXPECT_EQ(selectedType(p), c.selected);
        run(p, "ok");
        // Runs the reply in only where one is due; without a request the popup just closes.
        if (c.sends) pump();
        const std::vector<Json::Value> sent = bodies("17_alba_assign.php");
        ASSERT_EQ(sent.size(), before + (c.sends ? 1 : 0));
        if (c.sends) {
            Json::Value body(Json::objectValue);
            body["user_id"] = "player-1";
            body["session"] = "sess-1";
            body["area_no"] = station->getArea()->getNo();
            body["x_no"] = 4;
            body["y_no"] = 7;
            body["obj_no"] = station->getNo();
            body["type"] = c.sentType;
            body["assign_id"] = c.sentId;
            // The whole object is compared, so an extra or missing field fails as well as a wrong
            // value. For types 0 and 1 the assign id is present and empty.
            EXPECT_EQ(sent.back(), body);
            EXPECT_EQ(station->getAlbaTaye(), c.sentType);
            EXPECT_EQ(station->getAlbaReservedUserInfo().id, c.sentId);
        } else {
            EXPECT_EQ(station->getAlbaTaye(), c.type) << "the station keeps its assignment";
            EXPECT_EQ(station->getAlbaReservedUserInfo().id, c.id);
        }
        settle();
        EXPECT_EQ(p->getParent(), nullptr) << "closed";
        p->release();
        // Nothing may stay open, or the next round's search for the top popup could find a
        // leftover.
        EXPECT_EQ(top<BasePopupLayer>(), nullptr);
        EXPECT_EQ(top<BuddySelectPopupLayer>(), nullptr);
    }
}

TEST_F(AlbaTypeSelectPopupLayerTest, TheCostQuestionNamesTheReserveCostAndAShortageStopsThere) {
    const int cost = ConstValueManager::getInstance()->getAlbaReserveCostRuby();
    // The test goes on to set cost - 1 rubies, which has to be a possible amount.
    ASSERT_GT(cost, 0);
    AlbaTypeSelectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    run(p, "2");
    BasePopupLayer* question = top<BasePopupLayer>();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->getMsgLabel()->getString().find(std::to_string(cost)), std::string::npos)
        << question->getMsgLabel()->getString();
    EXPECT_EQ(popupsShown(23), 0);
    // Changed while the question is already open: the amount is compared at the yes, not when the
    // toggle is tapped. One ruby less than the cost is a shortage, exactly the cost is enough.
    PlayerUser::getInstance()->setRuby(cost - 1);
    run(p, "yes");
    EXPECT_EQ(popupsShown(23), 1) << "the ruby shortage box";
    EXPECT_EQ(top<BuddySelectPopupLayer>(), nullptr);
    // After a shortage the earlier toggle is on again, as after a no.
    EXPECT_EQ(selectedType(p), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), cost - 1) << "nothing taken while asking";
    // The shortage box would otherwise be taken for the cost question by the next "yes".
    top<BasePopupLayer>()->removeFromParent();
    // With enough ruby the buddy popup opens over this one; still nothing taken.
    PlayerUser::getInstance()->setRuby(cost);
    run(p, "2");
    run(p, "yes");
    EXPECT_NE(top<BuddySelectPopupLayer>(), nullptr);
    EXPECT_EQ(p->getParent(), scene);
    // Opening the buddy list is still free; the rubies go only when a reservation has been
    // accepted.
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), cost);
}

// The amount in the reply is what is taken, even where it differs from the constant shown in the
// question. With constant + 2 the player pays constant + 2 and an assertion is logged. For types 0
// and 1 the reply's cost of 7 is ignored and 50 rubies stay 50.
TEST_F(AlbaTypeSelectPopupLayerTest, TheReplyCostIsTakenOnceForAReservationOnly) {
    const int constant = ConstValueManager::getInstance()->getAlbaReserveCostRuby();
    struct Case {
        std::vector<std::string> steps;
        int replyCost;
        int rubyTaken;
        bool asserted;
    };
    const Case cases[] = {
        {{"2", "yes", "pick buddy-a"}, constant, constant, false},
        {{"2", "yes", "pick buddy-a"}, constant + 2, constant + 2, true},
        {{"1"}, 7, 0, false},
        {{"2", "yes", "cancel"}, 7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.size());
        // Type 3 is none of the types chosen in the cases, so each choice is a change and is sent.
        // Starting from 0, the cancelled reservation would end where it began and no reply would
        // come.
        station->assignAlba(3, "");
        answer(0, c.replyCost);
        PlayerUser::getInstance()->setRuby(50);
        // Assertions are counted per round, so those of the round before must be gone.
        TestDriver::clearJournal();
        AlbaTypeSelectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        for (const std::string& s : c.steps) run(p, s);
        run(p, "ok");
        pump();
        EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 50 - c.rubyTaken);
        // The assertion names the code's own place.
        int message = 0, place = 0;
        // The text and the place are counted separately: the assertion must carry the right
        // message and also report the reply handler as its origin. Each matching line adds 1.
        for (const std::string& l : TestDriver::journal("assert")) {
            message += l.find("the reserve cost charged differs") != std::string::npos;
            place += l.find("AlbaTypeSelectPopupLayer.cpp function:onObjectRecvDataAlbaAssign") !=
                     std::string::npos;
        }
        EXPECT_EQ(message, c.asserted ? 1 : 0);
        EXPECT_EQ(place, c.asserted ? 1 : 0);
        settle();
    }
}

TEST_F(AlbaTypeSelectPopupLayerTest, ARefusalKeepsThePopupAndTheStationAsTheyWere) {
    answer(505, 3);
    Told told;
    station->assignAlba(0, "");
    AlbaTypeSelectPopupLayer* p = open(&told);
    ASSERT_NE(p, nullptr);
    run(p, "2");
    run(p, "yes");
    run(p, "pick buddy-a");
    run(p, "ok");
    pump();
    settle();
    EXPECT_EQ(p->getParent(), scene) << "open to choose again";
    // Rows 505 and 1 are added up, so either may be the one shown, but exactly one box must
    // appear.
    EXPECT_EQ(popupsShown(505) + popupsShown(1), 1) << "the error row of the code";
    EXPECT_EQ(station->getAlbaTaye(), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), 100);
    EXPECT_TRUE(told.calls.empty());
    // The choice survives the refusal, so the player can press OK again without another question
    // or pick.
    EXPECT_EQ(p->getType(), 2);
    EXPECT_EQ(p->getUserId(), "buddy-a");
}

// With the cook start popup's delegate and without (the object state bar): the station changes,
// sound 32 plays and the popup closes either way; only a delegate is told.
TEST_F(AlbaTypeSelectPopupLayerTest, SuccessTellsTheDelegateWhenThereIsOne) {
    // The delegate is optional. Without one, told stays empty, while the station, the sound and
    // the closing must be the same as with one.
    for (bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate);
        Told told;
        station->assignAlba(0, "");
        TestDriver::clearJournal();
        AlbaTypeSelectPopupLayer* p = open(withDelegate ? &told : nullptr);
        ASSERT_NE(p, nullptr);
        p->retain();
        run(p, "1");
        // Tapping a toggle alone does not play 32; the one play counted at the end belongs to the
        // confirmation.
        EXPECT_EQ(sounds(32), 0);
        server->hold();  // the reply may not come within the tap's frames
        run(p, "ok");
        EXPECT_TRUE(told.calls.empty()) << "nothing before the reply";
        server->release();
        pump();
        settle();
        EXPECT_EQ(station->getAlbaTaye(), 1);
        EXPECT_EQ(sounds(32), 1);
        // Type 1 carries no buddy, so the expected call ends in the space before the empty id.
        EXPECT_EQ(told.calls, withDelegate
                                  ? std::vector<std::string>{std::to_string(station->getNo()) + " 1 "}
                                  : std::vector<std::string>{});
        EXPECT_EQ(p->getParent(), nullptr);
        p->release();
    }
}

TEST_F(AlbaTypeSelectPopupLayerTest, ThreeTogglesInAColumnFourInAGridInTheJapaneseEdition) {
    struct Case {
        edition::Type edition;
        size_t toggles;
        const char* first;
    };
    const Case cases[] = {{edition::Korea, 3, "popup_checkbtn_albaselect_"},
                          {edition::Global, 3, "popup_checkbtn_albaselect_"},
                          {edition::KoreaFree, 3, "popup_checkbtn_albaselect_"},
                          {edition::Japan, 4, "popup_checkbtn_albaselect2_"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        edition::set(c.edition);
        // Only the Japanese edition has a fourth toggle for type 3. There it must be on; in the
        // other editions the same station opens with no toggle on, which selectedType reports as
        // -1.
        station->assignAlba(3, "");
        AlbaTypeSelectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->getToggles().size(), c.toggles);
        const Rect r = p->getTableRect();
        const float midX = r.getMidX();
        std::vector<Vec2> centres;
        for (MenuItemToggle* t : p->getToggles()) {
            centres.push_back(centreOf(t));
            // The size is read after the push, so size - 1 is the index of the current toggle: the
            // first must have z-order 0, the second 1.
            EXPECT_EQ(t->getLocalZOrder(), static_cast<int>(centres.size()) - 1) << "the type is the z-order";
        }
        if (c.toggles == 4) {
            // Types run left to right and then down: 0 and 1 above, 2 and 3 below. The columns
            // stand 238 to either side of the middle and the rows 509 - 341 = 168 apart.
            const Vec2 want[] = {{midX - 238, r.origin.y + 509},
                                 {midX + 238, r.origin.y + 509},
                                 {midX - 238, r.origin.y + 341},
                                 {midX + 238, r.origin.y + 341}};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(centres[i].x, want[i].x, 0.5f) << i;
                EXPECT_NEAR(centres[i].y, want[i].y, 0.5f) << i;
            }
            EXPECT_EQ(selectedType(p), 3) << "type 3, bottom right";
        } else {
            const float h = p->getToggles()[0]->getContentSize().height;
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(centres[i].x, midX, 0.5f) << i;
                // Type 1 sits at 400 above the table's bottom, type 0 one toggle height plus 17
                // higher and type 2 the same distance lower. The 1.0f makes this a float
                // subtraction; with unsigned i, 1 - 2 would wrap around to a huge number.
                EXPECT_NEAR(centres[i].y, r.origin.y + 400 + (1.0f - i) * (h + 17), 0.5f) << i;
            }
            EXPECT_EQ(selectedType(p), -1) << "type 3 has no toggle here";
        }
        MenuItem* ok = p->getOkButton();
        EXPECT_NEAR(ok->getBoundingBox().getMinY(), r.origin.y + 26, 0.5f);
        // Removed directly, so that the next edition's popup is alone on the scene.
        p->removeFromParent();
    }
}

// Column and grid at 1920 x 1080, probed at the faces (beside the captions) of the selected toggle,
// another toggle and the OK button.
TEST_F(AlbaTypeSelectPopupLayerTest, Screenshots) {
    for (edition::Type e : {edition::Korea, edition::Japan}) {
        SCOPED_TRACE(e);
        edition::set(e);
        // Type 1 exists in both arrangements, so toggle 1 is the selected one and toggle 0 a plain
        // one in either picture.
        station->assignAlba(1, "");
        AlbaTypeSelectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        const std::string name = e == edition::Japan ? "alba_type_select_grid" : "alba_type_select_column";
        // The picture is taken before anything is probed, under a different name for each
        // arrangement.
        shoot(name);
        MenuItemToggle* on = p->getToggles()[1];
        MenuItemToggle* off = p->getToggles()[0];
        EXPECT_EQ(shotAt(faceOf(on)), alone(on->getSelectedItem(), faceOf(on)))
            << "the selected toggle shows its _p frame";
        // Guards the check above: the two states have to differ at the probed point, or matching
        // the selected frame would prove nothing.
        EXPECT_NE(shotAt(faceOf(on)), shotAt(faceOf(off)));
        MenuItem* ok = p->getOkButton();
        EXPECT_EQ(shotAt(faceOf(ok)), alone(ok, faceOf(ok))) << "the OK button";
        p->removeFromParent();
    }
}

}  // namespace
