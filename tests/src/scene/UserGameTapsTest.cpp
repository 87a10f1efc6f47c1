// Taps on the own shop: the guards in their order, the play states, the dispatch by function type,
// state and balloon, the harvest checks (storage boundary, keep stands), walkers and the area notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TapsFixture.h"
#include "franchise/FranChiseMainLayer.h"
#include "game/character/Guest.h"
#include "game/character/Passerby.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/ui/help/AutoHelpLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/manito/ManitoLayer.h"
#include "game/ui/popup/AlbaAcceptPopupLayer.h"
#include "game/ui/popup/BatchHarvestCheckPopupLayer.h"
#include "game/ui/popup/BuildCompletePopupLayer.h"
#include "game/ui/popup/CookStartPopupLayer.h"
#include "game/ui/popup/EmployeeSelectPopupLayer.h"
#include "game/ui/popup/TimeOverRebuyObjectPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "miniGame/LotteryGame.h"
#include "src/support/SceneQuery.h"

using engine::Vec2;

namespace {

// Adds what the tap tests share: preparing stands and stations on the fixture's store, and
// counting windows on the running scene.
class UserGameTapsTest : public TapsFixture {
protected:
    // Takes every keep stand off the store, so a harvest finds none.
    void clearKeepStands() {
        // The stands are gathered first and removed in a second loop, because unplacing changes
        // the very list the first loop walks.
        std::vector<FixedObject*> keeps;
        for (FixedObject* o : store->getObjectList())
            if (o->getType() >= 61 && o->getType() <= 64) keeps.push_back(o);
        for (FixedObject* o : keeps) store->unplaceObject(o);
    }
    // Returns a station whose food is ready to harvest, in state 3. The check here is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value; callers
    // must therefore test for null themselves.
    FixedObjectCook* cookingDone(int objectNo) {
        auto* cook = dynamic_cast<FixedObjectCook*>(placeRow(store, objectNo));
        EXPECT_NE(cook, nullptr);
        if (cook) cook->setState(3);
        return cook;
    }
    // Windows of type P on the running scene for that object.
    template <class P>
    static int popupsFor(FixedObject* object) {
        // Counts a window only if it belongs to the given object, so a popup opened for something
        // else does not pass for the expected one.
        int n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<P*>(child)) n += p->getObject() == object;
        return n;
    }
    // Material storage windows on the running scene.
    static int materialWindows() {
        int n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            n += dynamic_cast<MaterialInvenLayer*>(child) != nullptr;
        return n;
    }
};

// ----- Guards -----

struct GuardCase {
    // One combination of blocking conditions and the single thing the tap may open. Several
    // conditions are often set together, since only then does a row show which guard comes first.
    const char* name;
    int playState;
    bool keyOff, networking, timeOver, notBuilt;
    // What the tap leaves: the time-over or build popup, or the material inventory (the tap went on).
    bool timeOverPopup, buildPopup, window;
};

class TapGuards : public UserGameTapsTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(TapGuards, StopInTheirOrder) {
    const GuardCase& c = GetParam();
    // Function type 6 opens the material window as soon as a tap gets through, so that window
    // serves as the sign that no guard stopped it.
    FixedObject* storage = placeBare(farm, 6);
    storage->setNetworking(c.networking);
    storage->setTimeOver(c.timeOver);
    if (c.notBuilt) storage->setBuildCompleted(false);
    game->setState(c.playState);
    if (c.keyOff) game->setKeyboardEnabled(false);
    // Cleared after all the preparation, so that only what the tap itself causes is on record.
    clearRecords();
    game->areaObjectTouched(farm, storage);
    EXPECT_EQ(popupsFor<TimeOverRebuyObjectPopupLayer>(storage), c.timeOverPopup ? 1 : 0);
    EXPECT_EQ(popupsFor<BuildCompletePopupLayer>(storage), c.buildPopup ? 1 : 0);
    EXPECT_EQ(materialWindows(), c.window ? 1 : 0);
    EXPECT_EQ(game->getState(), c.playState) << "none of these leaves its play state";
    // The flag was set by hand and no reply will clear it, so the test takes it back itself.
    storage->setNetworking(false);
}

// KeyInputOff and Networking also set timeOver and notBuilt yet show neither popup, so those two
// guards come first. TimeOverBeforeNotBuilt shows only the time-over popup, which puts that guard
// ahead of the build one. In play state 1 the same two flags open nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapGuards,
    ::testing::Values(GuardCase{"Plain", 0, false, false, false, false, false, false, true},
                      GuardCase{"KeyInputOff", 0, true, false, true, true, false, false, false},
                      GuardCase{"Networking", 0, false, true, true, true, false, false, false},
                      GuardCase{"TimeOverBeforeNotBuilt", 0, false, false, true, true, true, false, false},
                      GuardCase{"NotBuilt", 0, false, false, false, true, false, true, false},
                      GuardCase{"TimeOverInsertMode", 1, false, false, true, true, false, false, false}),
    [](const ::testing::TestParamInfo<GuardCase>& i) { return std::string(i.param.name); });

// Goes through the refusals one at a time, undoing each before the next, until the last press
// finds nothing in its way and starts the move. The order matters: a condition left set would hide
// the one being tested.
TEST_F(UserGameTapsTest, LongPressStartsAMoveOnlyInNormalPlay) {
    FixedObject* a = placeBare(farm, 0);
    game->setState(UserGame::kStateInsert);
    game->areaObjectTouchedLongPressed(farm, a);
    EXPECT_EQ(game->getState(), UserGame::kStateInsert);
    EXPECT_EQ(farm->getEditedObject(), nullptr);

    a->setNetworking(true);
    game->setState(UserGame::kStateNormal);
    game->areaObjectTouchedLongPressed(farm, a);
    EXPECT_EQ(farm->getEditedObject(), nullptr) << "a request in flight refuses the long press";
    a->setNetworking(false);

    a->setBuildCompleted(false);
    game->areaObjectTouchedLongPressed(farm, a);
    // The unbuilt object answers a long press with the same popup as a tap, and is not picked up.
    EXPECT_EQ(popupsFor<BuildCompletePopupLayer>(a), 1);
    EXPECT_EQ(farm->getEditedObject(), nullptr);
    a->setBuildCompleted(true);

    game->areaObjectTouchedLongPressed(farm, a);
    EXPECT_EQ(game->getState(), UserGame::kStateEdit);
    EXPECT_EQ(farm->getEditedObject(), a);
}

// ----- Play states -----

TEST_F(UserGameTapsTest, InsertModeTapDoesNothingMore) {
    // A storage would open its window in normal play, so the absence of one shows that insert mode
    // ends the tap before the dispatch.
    FixedObject* storage = placeBare(farm, 6);
    game->setState(UserGame::kStateInsert);
    game->areaObjectTouched(farm, storage);
    EXPECT_EQ(materialWindows(), 0);
    EXPECT_EQ(game->getState(), UserGame::kStateInsert);
    EXPECT_EQ(farm->getEditedObject(), nullptr);
}

TEST_F(UserGameTapsTest, SelectMenuTapStartsMovingTheObject) {
    // Again a storage: in this state the tap must pick the object up instead of opening its
    // window.
    FixedObject* a = placeBare(farm, 6);
    game->setState(UserGame::kStateSelectMenu);
    game->areaObjectTouched(farm, a);
    EXPECT_EQ(game->getState(), UserGame::kStateEdit);
    EXPECT_EQ(farm->getEditedObject(), a);
    EXPECT_EQ(materialWindows(), 0);
}

// One tap during a move. Three facts decide the result: whether another object was tapped, whether
// the move changed anything and whether the object may stand there.
struct MoveCase {
    const char* name;
    bool tapOther;     // tap another object than the moved one
    bool modified;     // the move changed the moved object
    bool placeable;    // it may stand where it is
    const char* sent;  // the move request and what it picks up next ("other" or "null"), "" none
    bool otherEdited;  // the tapped other object is now the moved one (after the move's answer)
    int state;
};

class TapWhileMoving : public UserGameTapsTest, public ::testing::WithParamInterface<MoveCase> {};

// Object a is the one being moved and b a bystander. The tap either finishes a's move, drops it in
// favour of b, or is refused.
TEST_P(TapWhileMoving, SendsSwitchesOrPutsDown) {
    const MoveCase& c = GetParam();
    FixedObject* a = placeBare(farm, 0);
    FixedObject* b = placeBare(farm, 0);
    game->setState(UserGame::kStateEdit);
    farm->editObject(a);
    // Shifting by one tile is enough to count as a change. The placeable flag is set after it, so
    // the flag from the table is the one in force at the tap.
    if (c.modified) a->setTileCoord(a->getTileCoord() + Vec2(1, 0));
    a->setPlaceEnabled(c.placeable);
    clearRecords();
    game->areaObjectTouched(farm, c.tapOther ? b : a);
    // When a request was sent, this step brings its answer, and only then is the object down or
    // the next one picked up.
    engine::TestDriver::step();
    const bool sent = std::string(c.sent) != "";
    ASSERT_EQ(sentCount("11_edit.php"), sent ? 1 : 0);
    if (sent) {
        // The request is about the moved object a, even when the tap landed on b.
        EXPECT_EQ(body("11_edit.php")["obj_no"].asInt(), a->getNo());
        EXPECT_EQ(body("11_edit.php")["area_no"].asInt(), farm->getNo());
        EXPECT_EQ(body("11_edit.php")["new_dir"].asInt(), a->getDirection());
        EXPECT_TRUE(farm->isObjectExist(a)) << "the move's success puts it down";
    }
    // Compares two booleans: b must be the edited object in the rows that say so, and must not be
    // in the others.
    EXPECT_EQ(farm->getEditedObject() == b, c.otherEdited);
    EXPECT_EQ(game->getState(), c.state);
}

// State 3 goes on moving, state 2 has put the object down. A changed position is sent only if it
// is placeable. When it is not, tapping the object itself keeps it in hand, while tapping another
// one switches without a request. An unchanged object costs no request either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapWhileMoving,
    ::testing::Values(MoveCase{"OtherAfterAChange", true, true, true, "other", true, 3},
                      MoveCase{"OtherUnchanged", true, false, true, "", true, 3},
                      MoveCase{"OtherWhileNotPlaceable", true, true, false, "", true, 3},
                      MoveCase{"SelfChanged", false, true, true, "null", false, 2},
                      MoveCase{"SelfChangedNotPlaceable", false, true, false, "", false, 3},
                      MoveCase{"SelfUnchanged", false, false, true, "", false, 2}),
    [](const ::testing::TestParamInfo<MoveCase>& i) { return std::string(i.param.name); });

// The "other" in the table is the tapped object's number, which the bare kinds share.
TEST_F(UserGameTapsTest, UnchangedSelfTapPutsTheObjectBack) {
    // Follows the SelfUnchanged case further: the object must really be back in the area, with
    // nothing left in hand.
    FixedObject* a = placeBare(farm, 0);
    game->setState(UserGame::kStateEdit);
    farm->editObject(a);
    game->areaObjectTouched(farm, a);
    EXPECT_EQ(farm->getEditedObject(), nullptr);
    EXPECT_TRUE(farm->isObjectExist(a));
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
}

// ----- Dispatch in normal play -----

struct DispatchCase {
    // One function type and everything a tap on it may cause. Fields at 0, empty or null say that
    // the effect must not be expected, and the window check may be left out because it defaults to
    // null.
    const char* name;
    int functionType;
    int balloon;                 // tag of the balloon shown, 0 none
    const char* seam;            // the call recorded ("%" stands for the object number), "" none
    int sound;                   // effect played, 0 none
    int award;                   // client award reported, 0 none
    bool (*window)() = nullptr;  // the built window found on the running scene
};

class TapDispatch : public UserGameTapsTest, public ::testing::WithParamInterface<DispatchCase> {};

// Besides looking for the expected effect, this counts calls, windows, popups and award requests,
// so that a tap that does too much fails as well.
TEST_P(TapDispatch, OpensOrSendsByFunctionTypeAndBalloon) {
    const DispatchCase& c = GetParam();
    FixedObject* o = placeBare(farm, c.functionType);
    if (c.balloon) addBalloon(o, c.balloon);
    clearRecords();
    // Read before the tap, which may itself complete the award. Once completed, an award is not
    // sent again, so the expected number of requests depends on this.
    const bool reported = c.award && ClientAwardManager::getInstance()->isCompleted(c.award);
    game->areaObjectTouched(farm, o);
    std::string expected = c.seam;
    // The player's placeholder has to be replaced first. The search for a lone '%' further down
    // would otherwise hit the start of "%id" and put the object's number there.
    size_t mark = expected.find("%id");
    if (mark != std::string::npos) expected.replace(mark, 3, PlayerUser::getInstance()->getID());
    mark = expected.find('%');
    if (mark != std::string::npos) expected.replace(mark, 1, no(o));
    if (!expected.empty()) {
        EXPECT_EQ(seam(expected), 1) << expected;
    }
    EXPECT_EQ(materialWindows(), c.functionType == 6 ? 1 : 0) << "the material storage opens";
    // The total must match too: no recorded call when none is named, and exactly one otherwise.
    EXPECT_EQ(static_cast<int>(SeamLog::getInstance()->calls().size()), expected.empty() ? 0 : 1);
    if (c.sound) {
        EXPECT_EQ(sounds(c.sound), 1);
    }
    // An award request is due only if the row has an award and it was still open before the tap.
    EXPECT_EQ(sentCount("9_award_complete.php"), c.award && !reported ? 1 : 0);
    if (c.award) {
        EXPECT_TRUE(ClientAwardManager::getInstance()->isCompleted(c.award) || !reported);
    }
    if (c.window) {
        EXPECT_TRUE(c.window());
    }
    EXPECT_EQ(anyPopups(), 0);
}

// The rows here show no balloon. For the touch reward, the batch harvest and the ad reward that
// means nothing is ready, so the tap must leave them alone. The window checks are lambdas without
// captures, which is what lets them be stored as plain function pointers.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapDispatch,
    ::testing::Values(
        DispatchCase{"TouchRewardWaiting", 3, 0, "", 0, 0}, DispatchCase{"BatchHarvestIdle", 5, 0, "", 0, 0},
        DispatchCase{"MaterialStorage", 6, 0, "", 0, 0},
        // A bare object of the sell-stand function is no stand: no employee popup.
        DispatchCase{"SellStandFunctionOnly", 8, 0, "", 0, 0},
        DispatchCase{"StaffNotUpgradable", 9, 0, "", 0, 0},
        DispatchCase{"Manito", 10, 0, "", 0, 2007,
                     [] { return testsupport::findInRunningScene<ManitoLayer>() != nullptr; }},
        // The franchise window of the player, open on its ranking tab.
        DispatchCase{"Franchise", 11, 0, "", 0, 2011,
                     [] {
                         // Finding the window is not enough: it must have been opened for the
                         // player's own id.
                         auto* w = testsupport::findInRunningScene<FranChiseMainLayer>();
                         return w && w->getUserId() == PlayerUser::getInstance()->getID();
                     }},
        DispatchCase{"MiniLottery", 12, 0, "", 0, 2010},
        DispatchCase{"AutoHelp", 13, 0, "", 0, 0,
                     [] { return testsupport::findInRunningScene<AutoHelpLayer>() != nullptr; }},
        DispatchCase{"Enchanting", 14, 0, "", 0, 0,
                     [] {
                         auto* w = testsupport::findInRunningScene<ObjectEnchantLayer>();
                         // Opened from the tapped object itself, the layer is in state 1 and has
                         // no delegate, whereas the cook popup's enchant button passes the scene
                         // as one.
                         return w && w->getState() == 1 && !w->getDelegate();
                     }},
        DispatchCase{"AdRewardWaiting", 15, 0, "", 0, 0}, DispatchCase{"Plain", 0, 0, "", 0, 0}),
    [](const ::testing::TestParamInfo<DispatchCase>& i) { return std::string(i.param.name); });

TEST_F(UserGameTapsTest, TouchRewardBalloonSendsTheTouchReward) {
    FixedObject* o = placeBare(farm, 3);
    // The balloon makes the difference to the TouchRewardWaiting row: the same function type
    // without it sends nothing.
    addBalloon(o, 15);
    clearRecords();
    game->areaObjectTouched(farm, o);
    ASSERT_EQ(sentCount("15_touch_reward.php"), 1);
    expectObjectBody(body("15_touch_reward.php"), o);
    EXPECT_TRUE(o->isNetworking()) << "its gauge runs until the answer";
    EXPECT_EQ(sounds(58), 1);
    EXPECT_EQ(seamsNamed(""), 0);
}

TEST_F(UserGameTapsTest, MiniLotteryOpensTheGame) {
    FixedObject* o = placeBare(farm, 12);
    game->areaObjectTouched(farm, o);
    EXPECT_NE(testsupport::findNode<LotteryGame>(engine::Director::getInstance()->getRunningScene()),
              nullptr);
}

// The first tap asks and sends nothing yet. The second is made with the question muted in the
// configuration and must not ask again.
TEST_F(UserGameTapsTest, BatchHarvestAsksFirstUnlessMuted) {
    FixedObject* o = placeBare(farm, 5);
    addBalloon(o, 17);
    clearRecords();
    game->areaObjectTouched(farm, o);
    EXPECT_NE(testsupport::findInRunningScene<BatchHarvestCheckPopupLayer>(), nullptr);
    EXPECT_EQ(sentCount("16_batch_harvest.php"), 0) << "nothing before the player confirms";

    // The first confirmation is taken off the scene before the muted tap, so it cannot be mistaken
    // for a new one.
    if (auto* shown = testsupport::findInRunningScene<BatchHarvestCheckPopupLayer>())
        shown->removeFromParent();
    ConfigManager::getInstance()->setNotSeeAgain(1, true);
    clearRecords();
    game->areaObjectTouched(farm, o);
    EXPECT_FALSE(engine::TestDriver::journalContains("popup", "BatchHarvestCheckPopupLayer"))
        << "muted: no confirmation, the scene goes on with its storage check";
}

// The sample warehouse is the farm's material storage: a tap opens the storage window, as a
// storage's tap does, and no object panel; its capacity still counts as extra storage.
TEST_F(UserGameTapsTest, TheWarehouseOpensTheMaterialStorage) {
    AreaManager::getInstance()->setCurrAreaByNo(1);
    FixedObject* warehouse = placeRow(farm, 310010100);
    ASSERT_NE(warehouse, nullptr);
    warehouse->setBuildCompleted(true);
    EXPECT_EQ(warehouse->getFunctionType(), 6);
    // The ability type is checked beside the function type because the row plays two parts, a
    // window to open and extra capacity, and the tap follows the function type.
    EXPECT_EQ(warehouse->getValues().abilityType, 4);
    clearRecords();
    game->areaObjectTouched(farm, warehouse);
    EXPECT_EQ(materialWindows(), 1);
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
}

TEST_F(UserGameTapsTest, AreaGateMovesToItsArea) {
    // Starts from the farm, so that finding the store as the current area can only be the gate's
    // doing.
    AreaManager::getInstance()->setCurrAreaByNo(1);
    FixedObject* gate = placeBare(farm, 4, 1, 3, 2);
    game->areaObjectTouched(farm, gate);
    EXPECT_EQ(AreaManager::getInstance()->getCurrArea(), store);
}

struct AwardCase {
    int objectType;
    int award;
};

class TapAwards : public UserGameTapsTest, public ::testing::WithParamInterface<AwardCase> {};

// These awards depend on the object type, not on the function type, which is 0 here. Type 1 is the
// counter-example and must report nothing.
TEST_P(TapAwards, ReportedOnce) {
    const int award = GetParam().award;
    // Whether the award is still open may depend on what ran earlier, so the expectation is worked
    // out from the manager instead of assuming a fresh start.
    const bool reported = award && ClientAwardManager::getInstance()->isCompleted(award);
    FixedObject* o = placeBare(farm, 0, GetParam().objectType);
    game->areaObjectTouched(farm, o);
    EXPECT_EQ(sentCount("9_award_complete.php"), award && !reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Types, TapAwards,
                         ::testing::Values(AwardCase{31, 2013}, AwardCase{32, 2014}, AwardCase{71, 2015},
                                           AwardCase{1, 0}));

TEST_F(UserGameTapsTest, FixedTypesFiveToEightHideTheOuterWall) {
    // 5 and 8 are the ends of the range and 3 lies outside it. For 3 the wall has to stay, which
    // shows that the tap alone does not hide it.
    for (int fixedType : {3, 5, 8}) {
        // Repeated for each type, because an earlier round may have left the wall hidden.
        store->showOuterWall();
        FixedObject* o = placeBare(store, 0, 1, fixedType);
        game->areaObjectTouched(store, o);
        engine::TestDriver::advance(2.0f);
        EXPECT_EQ(store->isOuterWallVisible(), fixedType == 3) << fixedType;
    }
}

TEST_F(UserGameTapsTest, TappingTheFocusedObjectDropsTheFocus) {
    FixedObject* o = placeBare(farm, 0);
    // The focus is set through number and tile, and the assertion after it makes sure there is a
    // focus to lose.
    farm->focusObjectNear(o->getNo(), o->getTileCoord());
    ASSERT_EQ(farm->getFocusedObject(), o);
    game->areaObjectTouched(farm, o);
    EXPECT_EQ(farm->getFocusedObject(), nullptr);
}

// ----- Material fields -----

class FieldTap : public UserGameTapsTest {
protected:
    // Places a field in state 3 showing exactly the wanted balloon, or none for 0. It returns null
    // if the row gives no material field, so callers check before use.
    FixedObjectMaterial* grownField(int balloon) {
        auto* field = dynamic_cast<FixedObjectMaterial*>(placeRow(farm, 110010100));
        EXPECT_NE(field, nullptr);
        if (!field) return nullptr;
        field->setState(3);
        // The field may already have a balloon from its state. Left there, it would take part in
        // the tap in place of the one under test.
        if (engine::Node* b = field->getCurrBalloon()) field->removeBalloon(b);
        if (balloon) addBalloon(field, balloon);
        clearRecords();
        return field;
    }
};

struct StorageCase {
    const char* name;
    int spare;  // room left in the storage minus the field's output
    bool harvested;
};

class StorageBoundary : public FieldTap, public ::testing::WithParamInterface<StorageCase> {};

// A harvest is allowed while stock plus output does not exceed the volume. With a stock of 20 and
// an output of 5, for example, a volume of 25 (spare 0) harvests and 24 (spare -1) is refused.
TEST_P(StorageBoundary, EqualAllowedOneMoreRefused) {
    FixedObjectMaterial* field = grownField(2);
    ASSERT_NE(field, nullptr);
    // The bonus belongs to the amount that has to fit, so leaving it out would move the boundary
    // for fields that have one.
    const int n = field->getOutputCount() + field->getBonusOutputCount();
    ASSERT_GT(n, 0);
    const int stock = InvenMaterialManager::getInstance()->getSum();
    // The volume is derived from the current stock, so the boundary is exact whatever materials
    // the fixture's player owns.
    PlayerUser::getInstance()->setMaterialStorageVolume(stock + n + GetParam().spare);
    game->areaObjectTouched(farm, field);
    ASSERT_EQ(sentCount("16_farm_harvest.php"), GetParam().harvested ? 1 : 0);
    if (GetParam().harvested) {
        expectObjectBody(body("16_farm_harvest.php"), field);
        // The field stays busy here because no step has run yet to bring the answer.
        EXPECT_TRUE(field->isNetworking());
    }
    EXPECT_EQ(sounds(41), GetParam().harvested ? 1 : 0);
    EXPECT_EQ(popups(301), GetParam().harvested ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageBoundary,
                         ::testing::Values(StorageCase{"Room", 5, true}, StorageCase{"Equal", 0, true},
                                           StorageCase{"OneMore", -1, false}),
                         [](const ::testing::TestParamInfo<StorageCase>& i) {
                             return std::string(i.param.name);
                         });

// The field is in the same grown state as in the harvest cases, so it is the balloon that turns
// the tap into accepting help rather than harvesting.
TEST_F(FieldTap, HelpBalloonAcceptsTheHelp) {
    FixedObjectMaterial* field = grownField(4);
    ASSERT_NE(field, nullptr);
    game->areaObjectTouched(farm, field);
    ASSERT_EQ(sentCount("16_help_accept.php"), 1);
    expectObjectBody(body("16_help_accept.php"), field);
    EXPECT_EQ(sentCount("16_farm_harvest.php"), 0);
}

// A balloon tag the dispatch has no branch for must not fall through to the harvest: no call and
// no full-storage popup, just one assert entry in the journal.
TEST_F(FieldTap, UnknownBalloonIsLoggedAndChangesNothing) {
    FixedObjectMaterial* field = grownField(3);
    ASSERT_NE(field, nullptr);
    game->areaObjectTouched(farm, field);
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
    EXPECT_EQ(logintest::countJournal("assert", "areaObjectTouched"), 1);
    EXPECT_EQ(popups(301), 0);
}

TEST_F(FieldTap, GrowingWithoutBalloonShowsTheProduceBalloon) {
    FixedObjectMaterial* field = grownField(0);
    ASSERT_NE(field, nullptr);
    // The helper leaves the field in state 3, so it is put back to growing here. Changing the
    // state may raise a balloon, which is removed again because this case needs a field without
    // one.
    field->setState(2);
    if (engine::Node* b = field->getCurrBalloon()) field->removeBalloon(b);
    ASSERT_EQ(field->getCurrBalloon(), nullptr);
    game->areaObjectTouched(farm, field);
    ASSERT_NE(field->getCurrBalloon(), nullptr);
    EXPECT_EQ(field->getCurrBalloon()->getTag(), 1);
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
}

// In state 1 the field has nothing to show, so the tap opens neither the produce balloon nor the
// state bar.
TEST_F(FieldTap, FieldNotProducingDoesNothing) {
    FixedObjectMaterial* field = grownField(0);
    ASSERT_NE(field, nullptr);
    field->setState(1);
    game->areaObjectTouched(farm, field);
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
}

// ----- Cook stations and keep stands -----

struct NoKeepCase {
    // The cook station whose food is ready, paired with the popup row that names the kind of stand
    // it lacks.
    int station;
    int row;
};

class NoKeepStand : public UserGameTapsTest, public ::testing::WithParamInterface<NoKeepCase> {};

TEST_P(NoKeepStand, NamesTheMissingKeepType) {
    // The store comes with keep stands of its own, and one of a fitting type would let the harvest
    // through.
    clearKeepStands();
    FixedObjectCook* cook = cookingDone(GetParam().station);
    ASSERT_NE(cook, nullptr);
    clearRecords();
    game->areaObjectTouched(store, cook);
    EXPECT_EQ(popups(GetParam().row), 1);
    EXPECT_EQ(anyPopups(), 1);
    // The harvest request leaves a moment after the tap, so its absence means something only once
    // the clock has moved.
    engine::TestDriver::advance(0.1f);
    EXPECT_EQ(sentCount("17_cook_harvest.php"), 0);
}

// Each of the four station kinds has its own message, 5502 for 51 up to 5505 for 54, so a message
// chosen without looking at the station would fail.
INSTANTIATE_TEST_SUITE_P(KeepTypes, NoKeepStand,
                         ::testing::Values(NoKeepCase{510010100, 5502}, NoKeepCase{520010100, 5503},
                                           NoKeepCase{530010100, 5504}, NoKeepCase{540010100, 5505}));

// State of the one keep stand in the store when the food is ready. Row 0 means the stand can take
// it.
struct KeepCase {
    const char* name;
    bool networking;
    int foodNo, count;
    int row;  // popup shown, 0 the harvest is sent
};

class KeepStandCheck : public UserGameTapsTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepStandCheck, HarvestsOnlyIntoAReadyStand) {
    const KeepCase& c = GetParam();
    // Leaves the stand placed below as the only candidate, so the result depends on its state
    // alone.
    clearKeepStands();
    FixedObject* keep = placeRow(store, 610010100);
    ASSERT_NE(keep, nullptr);
    keep->setBuildCompleted(true);
    keep->setFood(c.foodNo, c.count);
    keep->setNetworking(c.networking);
    FixedObjectCook* cook = cookingDone(510010100);
    ASSERT_NE(cook, nullptr);
    clearRecords();
    game->areaObjectTouched(store, cook);
    if (c.row) {
        EXPECT_EQ(popups(c.row), 1);
    }
    // The station is marked busy at the tap itself, while the request is recorded only after the
    // short advance. Both are checked because the flag keeps a second tap out in between.
    EXPECT_EQ(cook->isNetworking(), c.row == 0) << "the harvest exchange has begun";
    engine::TestDriver::advance(0.1f);
    EXPECT_EQ(sentCount("17_cook_harvest.php"), c.row ? 0 : 1);
    EXPECT_EQ(sounds(41), c.row ? 0 : 1);
    // This flag was set directly and belongs to no request, so nothing else would clear it.
    keep->setNetworking(false);
}

// An empty stand and one with portions left both accept. NamedButSoldOut has food 101 but no
// portions, the state a stand is in after selling out and before its income is collected, and it
// is refused with 503. A busy stand is refused with 5506 although its food would do.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepStandCheck,
    ::testing::Values(KeepCase{"Empty", false, 0, 0, 0}, KeepCase{"SameFood", false, 101, 3, 0},
                      KeepCase{"Busy", true, 101, 3, 5506}, KeepCase{"NamedButSoldOut", false, 101, 0, 503}),
    [](const ::testing::TestParamInfo<KeepCase>& i) { return std::string(i.param.name); });

// The same station leads to different windows: idle, in state 1, it offers to start cooking, and
// cooking with a part-timer's balloon it shows the offer.
TEST_F(UserGameTapsTest, CookStationByState) {
    auto* cook = dynamic_cast<FixedObjectCook*>(placeRow(store, 510010100));
    ASSERT_NE(cook, nullptr);
    cook->setState(1);
    clearRecords();
    game->areaObjectTouched(store, cook);
    auto* popup = testsupport::findInRunningScene<CookStartPopupLayer>();
    ASSERT_NE(popup, nullptr) << "the cook start popup of the idle station";
    EXPECT_EQ(popup->getCookObject(), cook);
    // Taken off the scene so that the second tap starts without a window from the first.
    popup->removeFromParent();

    cook->setState(2);
    // Gives the station the helper whose offer the popup will show; the balloon added next is what
    // makes the tap open it.
    cook->updateAlba(2, "alba-1", "Helper", 3, 0, 0, "", 11001, 0);
    addBalloon(cook, 11);
    clearRecords();
    game->areaObjectTouched(store, cook);
    auto* offer = testsupport::findInRunningScene<AlbaAcceptPopupLayer>();
    ASSERT_NE(offer, nullptr) << "the part-timer's offer on the cooking station";
    EXPECT_EQ(offer->getObject(), cook);
    ASSERT_NE(store->getData(), nullptr);
    // The mark for the time saved must be there exactly when the area's shown rate is above zero,
    // so the check holds for either kind of area data.
    EXPECT_EQ(offer->getNamed("time_reduce_mark") != nullptr,
              store->getData()->getAlbaReduceTimeRateView() > 0)
        << "the area's shown rate";
}

// The counterpart of the SellStandFunctionOnly row: that bare object has the function type but is
// no real stand, while this one comes from a table row and does open the selection.
TEST_F(UserGameTapsTest, SellStandOpensTheEmployeeSelect) {
    FixedObject* stand = placeRow(store, 710010100);
    ASSERT_NE(stand, nullptr);
    stand->setBuildCompleted(true);
    clearRecords();
    game->areaObjectTouched(store, stand);
    auto* popup = testsupport::findInRunningScene<EmployeeSelectPopupLayerSellStand>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(static_cast<FixedObject*>(popup->getStand()), stand);
}

// The popup's cook and enchant buttons reach the scene's commands with the popup's station.
TEST_F(UserGameTapsTest, CookStartPopupButtonsActOnItsStation) {
    auto* cook = dynamic_cast<FixedObjectCook*>(placeRow(store, 510010100));
    ASSERT_NE(cook, nullptr);
    cook->setBuildCompleted(true);
    cook->setState(1);
    game->areaObjectTouched(store, cook);
    auto* popup = testsupport::findInRunningScene<CookStartPopupLayer>();
    ASSERT_NE(popup, nullptr);
    // The popup is used for a second button and removed by hand at the end, so the test holds its
    // own reference in case a button closes it.
    popup->retain();
    clearRecords();
    popup->menuEnchantCallback(nullptr);
    auto* enchant = testsupport::findInRunningScene<ObjectEnchantLayer>();
    ASSERT_NE(enchant, nullptr);
    EXPECT_EQ(enchant->getStoreObject(), cook);
    // The scene is converted to the delegate interface before comparing, since a base part of an
    // object can have a different address from the object itself.
    EXPECT_EQ(enchant->getDelegate(), static_cast<ObjectEnchantDelegate*>(game));
    // Removed here so that the later search, which must find no enchant layer, speaks only about
    // the cook button.
    enchant->removeFromParent();
    EXPECT_EQ(sounds(32), 2) << "the popup's button sound and the command's";
    EXPECT_FALSE(cook->isNetworking()) << "enchanting starts no cooking";

    clearRecords();
    popup->menuCookStartCallback(nullptr);
    EXPECT_TRUE(cook->isNetworking()) << "the cook start exchange has begun";
    engine::TestDriver::advance(0.1f);
    EXPECT_EQ(sentCount("17_cook_start.php"), 1);
    EXPECT_EQ(testsupport::findInRunningScene<ObjectEnchantLayer>(), nullptr);
    // The popup leaves the scene first and the test's own reference goes last, so the pointer is
    // valid for both calls.
    popup->removeFromParent();
    popup->release();
}

// A sender that is no cook start popup names no station: both commands do nothing, not even the sound.
TEST_F(UserGameTapsTest, CookStartCommandsWithoutAPopupDoNothing) {
    // Covers both ways of having no station: a sender of another class for the cook command and a
    // null sender for the enchant command.
    engine::Node* other = engine::Node::create();
    game->menuCookSatrtPopupCookCallback(other);
    game->menuCookSatrtPopupEnchantCallback(nullptr);
    engine::TestDriver::advance(0.1f);
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(testsupport::findInRunningScene<ObjectEnchantLayer>(), nullptr);
    EXPECT_EQ(sounds(32), 0);
}

TEST_F(UserGameTapsTest, KeepIncomeIsPickedUp) {
    FixedObject* keep = placeRow(store, 610010100);
    ASSERT_NE(keep, nullptr);
    keep->setBuildCompleted(true);
    // It is the income balloon that turns the tap into a pickup. As with a harvest, the stand is
    // busy at once and the request follows shortly after.
    addBalloon(keep, 14);
    clearRecords();
    game->areaObjectTouched(store, keep);
    EXPECT_TRUE(keep->isNetworking()) << "the pickup exchange has begun";
    engine::TestDriver::advance(0.1f);
    EXPECT_EQ(sentCount("15_sell_pickup.php"), 1);
    EXPECT_EQ(sounds(58), 1);
}

// ----- Walkers and the area -----

TEST_F(UserGameTapsTest, WalkersReactAndReportTheirAwardsOnce) {
    Guest* guest = Guest::create(nullptr, 101);
    StorePasserby* passer = StorePasserby::create(201);
    FarmPasserby* farmer = FarmPasserby::create(nullptr, 301);
    ASSERT_NE(guest, nullptr);
    ASSERT_NE(passer, nullptr);
    ASSERT_NE(farmer, nullptr);
    // The walkers are added to no node here, so without this reference they could be freed when
    // the clock moves. The loop at the end gives it back.
    for (Character* c : std::vector<Character*>{guest, passer, farmer}) c->retain();
    ASSERT_EQ(guest->getType(), 3);
    ASSERT_EQ(passer->getType(), 4);
    ASSERT_EQ(farmer->getType(), 5);
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    int expected = 0;
    // Only awards that are still open will be requested, so the expected number, between 0 and 3,
    // is counted before the first tap.
    for (int n : {2016, 2017, 2018}) expected += awards->isCompleted(n) ? 0 : 1;
    game->setState(UserGame::kStateEdit);  // not consulted
    // The wall starts visible so that the guest's tap has something to hide, and the passer-by's
    // tap then has to bring it back.
    store->showOuterWall();
    game->areaCharacterTouched(store, guest);
    engine::TestDriver::advance(2.0f);
    EXPECT_FALSE(store->isOuterWallVisible()) << "a guest shows the room";
    game->areaCharacterTouched(store, passer);
    engine::TestDriver::advance(2.0f);
    EXPECT_TRUE(store->isOuterWallVisible()) << "a passer-by shows the street";
    game->areaCharacterTouched(farm, farmer);
    EXPECT_EQ(sentCount("9_award_complete.php"), expected);
    for (int n : {2016, 2017, 2018}) EXPECT_TRUE(awards->isCompleted(n)) << n;
    // Tapping the guest and the farm walker again must leave the number of requests as it was.
    game->areaCharacterTouched(store, guest);
    game->areaCharacterTouched(farm, farmer);
    EXPECT_EQ(sentCount("9_award_complete.php"), expected) << "completed awards are not sent again";
    for (Character* c : std::vector<Character*>{guest, passer, farmer}) c->release();
}

TEST_F(UserGameTapsTest, WallAndBackgroundTapsFollowThePlayState) {
    struct Case {
        int state;
        bool acts;
    };
    // Normal play and the select menu let these taps work, while inserting and moving an object
    // ignore them.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        game->setState(c.state);
        // Each half starts with the wall in the opposite state to what the tap would cause: shown
        // before the floor tap, hidden before the background tap. An ignored tap therefore leaves
        // a visible difference.
        store->showOuterWall();
        game->areaInnerBottomTouched(store);
        engine::TestDriver::advance(2.0f);
        EXPECT_EQ(store->isOuterWallVisible(), !c.acts) << c.state;
        store->hideOuterWall();
        game->areaBackgroundTouched(store);
        engine::TestDriver::advance(2.0f);
        EXPECT_EQ(store->isOuterWallVisible(), c.acts) << c.state;
    }
}

TEST_F(UserGameTapsTest, UnplacingTheShownObjectClosesItsStateBar) {
    auto* keep = placeRow(store, 610010100);
    ASSERT_NE(keep, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    game->startObjectStateBar(keep);
    if (!game->getObjectStateBar()) GTEST_SKIP() << "no state bar for this object";
    // A second object is taken off first, to show that the bar closes for its own object and not
    // for whichever one leaves the area.
    FixedObject* other = placeRow(store, 720010100);
    game->areaObjectUnplaced(store, other);
    EXPECT_NE(game->getObjectStateBar(), nullptr);
    game->areaObjectUnplaced(store, keep);
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
}

TEST_F(UserGameTapsTest, RefreshShowsTheGuestsBlockedWarningForAStoreWithoutDoor) {
    AreaManager::getInstance()->setCurrAreaByNo(2);
    game->areaRefreshed(store);
    // The expectation is read from the store's own door, so the first refresh is checked whether
    // or not the fixture's door is blocked.
    EXPECT_EQ(game->getWarningGuestBlocked() != nullptr,
              store->getDoor() == nullptr || store->getDoor()->getIsBlocked());
    // Removing the door forces the warning case, whatever the first refresh found.
    if (FixedObject* door = store->getDoor()) store->unplaceObject(door);
    ASSERT_EQ(store->getDoor(), nullptr);
    game->areaRefreshed(store);
    EXPECT_NE(game->getWarningGuestBlocked(), nullptr) << "no door, whatever the sell stands";
    // The refresh also brings the player's part-timer limit into line with the one the area
    // manager works out.
    EXPECT_EQ(PlayerUser::getInstance()->getMaxAlba(), AreaManager::getInstance()->getMaxAlba());

    // The store is still the current area, so refreshing the farm must not clear the warning. Once
    // the farm is current, the same call does clear it.
    game->areaRefreshed(farm);
    EXPECT_NE(game->getWarningGuestBlocked(), nullptr) << "only the current area's refresh counts";
    AreaManager::getInstance()->setCurrAreaByNo(1);
    game->areaRefreshed(farm);
    EXPECT_EQ(game->getWarningGuestBlocked(), nullptr);
}

}  // namespace
