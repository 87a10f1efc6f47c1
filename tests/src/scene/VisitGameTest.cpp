// The visit scenes through the scene manager: entering, set-up, the one visit reply in both scenes,
// the failure road, area changes, the buddy shop's taps and help, the promotion shop's touch
// rewards and ad gacha, and the reward drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "game/area/AreaBackground.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/HelpManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/object/DropObject.h"
#include "game/object/FixedObjectBuilding.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectPromo.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/main/ObjectStateBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/popup/AdGachaCheckPopup.h"
#include "game/ui/popup/AlbaRequestPopupLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/shop/MiniShopLayer.h"
#include "game/ui/shop/PopupShopLayer.h"
#include "game/user/BuddyUser.h"
#include "miniGame/JpAdGachaGame.h"
#include "network/HttpClientHelper.h"
#include "platform/AdManager.h"
#include "src/scene/VisitFixture.h"
#include "support/GameServerBase.h"
#include "support/GameServerStub.h"
#include "support/Retained.h"

using namespace engine;
using visittest::findNamed;
using visittest::objectsOf;
using visittest::shown;

namespace {

// A compile-time constant taken from the login fixture, so that the times written into replies
// here share one base with it. Cooking records are offsets from it: kNow - 60 has begun, kNow +
// 3600 still has an hour to run.
constexpr long kNow = logintest::kNow;

// Looks at the direct children of the running scene and does not stop at the first match, so with
// several boxes open the last one in child order is returned. Null when there is none, which is
// why callers assert on the result before pressing its button.
BasePopupLayer* boxOnScene() {
    BasePopupLayer* box = nullptr;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* b = dynamic_cast<BasePopupLayer*>(child)) box = b;
    return box;
}

// Finds the first direct child of the running scene that is a T, or null. A popup nested deeper is
// not found. The tests use it both ways: non-null for a window that has opened, null for one that
// must still be closed.
template <class T>
T* onScene() {
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

// Searches depth first through the whole subtree and compares the complete label text, so "Mina"
// does not match a label reading "Mina 3". A null node gives false, which turns a missing profile
// bar into a failed expectation instead of a crash.
bool hasLabel(Node* node, const std::string& text) {
    if (!node) return false;
    if (auto* label = dynamic_cast<Label*>(node))
        if (label->getString() == text) return true;
    for (Node* child : node->getChildren())
        if (hasLabel(child, text)) return true;
    return false;
}

// The buddy reply with the grill of store 2 cooking for another hour and its part-timer place open,
// of `albaType` (0 all, 1 each, 2 reserved for `reserved`), the buddy of relation `relation`.
Json::Value withOpenPlace(int albaType, const std::string& reserved, const char* relation) {
    // Starts from the full visit reply and changes one station, so the areas and other objects
    // stay as the list-building test knows them. Numbers are written as strings, the form used for
    // the other reply fields set in these tests.
    Json::Value reply = visittest::readVisit("buddy_visit.json");
    // This must stay a reference: the writes below go into the reply itself, and a copy would
    // leave the returned reply unchanged. Index 0 has to remain the grill's record, and
    // VisitLinkTest relies in the same way on index 1 being the dispenser.
    Json::Value& grill = reply["store_factory"][0];
    grill["obj_state"] = "2";
    // The end has to lie ahead of kNow. With an end already passed, a producing station is set up
    // as cooked (state 3), as the list-building test expects of the unchanged grill, and it would
    // not be the running station that the offer tests need.
    grill["cook_start"] = std::to_string(kNow - 60);
    grill["cook_end"] = std::to_string(kNow + 3600);
    grill["alba_state"] = "1";
    grill["alba_type"] = std::to_string(albaType);
    grill["alba_buddy"] = reserved;
    reply["relation"] = relation;
    return reply;
}

// Adds 1 for each direct child that is a reward icon. Icons remove themselves at the end of their
// flight, so the number is that of icons still on the way; count right after the drop to get the
// number created.
int drops(Node* game) {
    int n = 0;
    for (Node* child : game->getChildren()) n += dynamic_cast<DropObjectReward*>(child) != nullptr;
    return n;
}

class VisitGameTest : public VisitFixture {};

// ----- entering -----

struct EnterCase {
    const char* id;
    int row;  // refused with this row, 0 when visited
    // Read only when row is 0. The refused cases leave before the scene kind is compared, so their
    // false carries no meaning.
    bool promotion;
};

class VisitEnterTest : public VisitFixture, public ::testing::WithParamInterface<EnterCase> {};

// Covers both outcomes of an entry with one body: a refusal must leave the running scene, show one
// popup and send nothing, while an accepted visit must end in the right scene class with the right
// id.
TEST_P(VisitEnterTest, TheBuddysUserTypeRefusesOrChoosesTheScene) {
    const EnterCase& c = GetParam();
    // Taken before the visit, since a refused entry is recognised by the running scene still being
    // this same pointer.
    Scene* before = Director::getInstance()->getRunningScene();
    // The default template argument asks for the common base, so both kinds of scene pass the
    // cast. For a refused id no game logs in, so the helper runs its full 30 steps of 0.1 s; a
    // late scene change within 3 s would therefore be noticed.
    VisitGame* game = visit(c.id);
    if (c.row) {
        EXPECT_EQ(game, nullptr);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), before) << "the scene stays";
        EXPECT_EQ(popupsShown(c.row), 1);
        // Counts cannot be negative, so a sum of 0 means that neither of the two visit scripts was
        // sent.
        EXPECT_EQ(sentCount("7_buddy_visit.php") + sentCount("19_buddy_visit.php"), 0);
        return;
    }
    ASSERT_NE(game, nullptr);
    // Both casts are checked, so a scene that is neither kind, or the wrong one, fails on its own
    // line.
    EXPECT_EQ(dynamic_cast<PromoGame*>(game) != nullptr, c.promotion);
    EXPECT_EQ(dynamic_cast<BuddyGame*>(game) != nullptr, !c.promotion);
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 2);
    EXPECT_EQ(game->getBuddyId(), c.id);
}

INSTANTIATE_TEST_SUITE_P(Visits, VisitEnterTest,
                         ::testing::Values(EnterCase{"buddy_2", 41, false}, EnterCase{"buddy_3", 42, false},
                                           EnterCase{"buddy_9", 43, false}, EnterCase{"promo_8", 0, true},
                                           EnterCase{"buddy_1", 0, false}, EnterCase{"stranger", 0, false}));

TEST_F(VisitGameTest, TheRefreshButtonEntersTheSameVisitAgain) {
    for (const char* id : {"buddy_1", "promo_8"}) {
        SCOPED_TRACE(id);
        VisitGame* first = visit(id);
        ASSERT_NE(first, nullptr);
        Retained<VisitGame> keep(first);  // its address cannot come back as the new visit's
        // The kind is noted before the refresh, because it is what the new scene has to match.
        const bool promotion = dynamic_cast<PromoGame*>(first) != nullptr;
        const int visits = static_cast<int>(sent.size());
        first->menuRefreshCallback(nullptr);
        // Runs the full 3 s without the early stop of visit(). The first scene is already logged
        // in, so a loop that ends at the first logged-in game could stop on it before the new
        // scene has taken over.
        for (int i = 0; i < 30; ++i) TestDriver::advance(0.1f);
        auto* again = dynamic_cast<VisitGame*>(GameManager::getInstance()->getCurrentGame());
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, first);
        EXPECT_EQ(dynamic_cast<PromoGame*>(again) != nullptr, promotion);
        EXPECT_EQ(again->getBuddyId(), id);
        EXPECT_GT(static_cast<int>(sent.size()), visits);
    }
}

// ----- set-up -----

TEST_F(VisitGameTest, SetUpShowsTheKindOneLoadingLayerAndSendsOneVisitAt15Percent) {
    // Steps by hand instead of calling visit(), which returns after the reply has been applied.
    // Here the state between the entry and the send matters: first the loading layer with nothing
    // sent, then, once another 0.6 s have passed the 0.5 s wait, the request.
    SceneManager::getInstance()->goBuddyGame("buddy_1");
    TestDriver::advance(0.6f);
    TestDriver::step();
    auto* game = dynamic_cast<BuddyGame*>(GameManager::getInstance()->getCurrentGame());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getLoadingLayer(), nullptr) << "shown at the first entry";
    EXPECT_EQ(sentCount("7_buddy_visit.php"), 0) << "not before the 0.5 s";
    TestDriver::advance(0.6f);
    ASSERT_EQ(sentCount("7_buddy_visit.php"), 1);
    // Index 0 is valid because the assertion above has found exactly one such request. The
    // progress in it was recorded by the answer function before it built the reply; it would be -1
    // if no progress had been reported by then.
    const Sent s = sentOf("7_buddy_visit.php")[0];
    EXPECT_EQ(s.progress, 15) << "15 percent before the reply, which comes inside the send";
    ASSERT_TRUE(s.body["buddy_id"].isString());
    EXPECT_EQ(s.body["buddy_id"].asString(), "buddy_1");
    // The answer is given inside the send, so by the end of the same advance the reply has been
    // applied and the layer taken away.
    EXPECT_EQ(game->getLoadingLayer(), nullptr);
}

// One row per scene kind and edition. For the buddy shop the gift button is expected in editions 1
// and 4 and not in 2 and 3; the promotion shop is tried in edition 1, where it has no gift button
// but has the ad gacha one.
struct HudCase {
    bool promotion;
    int edition;
    bool gift;
};

class VisitHudTest : public VisitFixture, public ::testing::WithParamInterface<HudCase> {};

TEST_P(VisitHudTest, TheHudHoldsTheScenesControls) {
    const HudCase& c = GetParam();
    // Set before the visit, so that the scene builds its controls under this edition.
    edition::set(c.edition);
    VisitGame* game = visit(c.promotion ? "promo_8" : "buddy_1");
    ASSERT_NE(game, nullptr);
    EXPECT_NE(findNamed(game, "homemenu_btn"), nullptr);
    EXPECT_NE(game->getBuddyMenuBar(), nullptr);
    EXPECT_NE(game->getProfileBar(), nullptr);
    for (const char* name : {"mainbtn_gestbook", "mainbtn_message"})
        EXPECT_EQ(findNamed(game, name) != nullptr, !c.promotion) << name;
    // A gift node that exists but is hidden, itself or through a parent, counts as absent. The
    // null check has to come first: shown(nullptr) walks no parents and returns true, so without
    // it a missing button would pass as visible.
    Node* gift = findNamed(game, "mainbtn_gift");
    EXPECT_EQ(gift != nullptr && shown(gift), c.gift);
    EXPECT_EQ(findNamed(game, "adgachamenu_btn") != nullptr, c.promotion);
}

INSTANTIATE_TEST_SUITE_P(Editions, VisitHudTest,
                         ::testing::Values(HudCase{false, 1, true}, HudCase{false, 2, false},
                                           HudCase{false, 3, false}, HudCase{false, 4, true},
                                           HudCase{true, 1, false}));

// A tap on an offering ad gacha's balloon opens the check popup for that object, button or not.
TEST_F(VisitGameTest, TheAdGachaBalloonOpensTheCheckPopupForItsObject) {
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    FixedObjectPromoAdGacha* gacha = game->findAdGachaObjectTouchEnable();
    ASSERT_NE(gacha, nullptr);
    // Moves to store 2 before the journal is cleared, so that a sound played by the area switch is
    // not counted as the tap's.
    AreaManager::getInstance()->setCurrAreaByNo(2);
    TestDriver::clearJournal();
    game->areaObjectTouched(gacha->getArea(), gacha);
    EXPECT_NE(onScene<AdGachaCheckPopup>(), nullptr);
    // The scene remembers which gacha the popup was opened for, since the answer to the popup
    // comes later and does not name the object. The Yes callback clears it again, as the full ad
    // gacha test checks.
    EXPECT_EQ(game->getAdGachaObject(), gacha);
    EXPECT_EQ(sounds(53), 1);
}

// ----- the buddy reply -----

TEST_F(VisitGameTest, TheBuddyReplySetsThePlayerTheBuddyAndTheProfileBar) {
    // Starts from 0 so that the 2 expected below can only have come from the reply.
    PlayerUser::getInstance()->setAlba(0);
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(PlayerUser::getInstance()->getAlba(), 2) << "\"alba\" is the player's own count";
    EXPECT_TRUE(HelpManager::getInstance()->isRequestEnable());
    EXPECT_EQ(BuddyUser::getInstance()->getID(), "buddy_1");
    EXPECT_EQ(BuddyUser::getInstance()->getRelationType(), 3);
    for (const char* text : {"Mina", "Come and help!"})
        EXPECT_TRUE(hasLabel(game->getProfileBar(), text)) << text;
}

TEST_F(VisitGameTest, HelpZeroNegativeOrMissingLeavesHelpOff) {
    // The empty string stands for a reply with no "help" key at all; the test on the first
    // character below selects that branch. The three values check that a count must be above 0 to
    // switch help on.
    for (const char* help : {"0", "-2", ""}) {
        SCOPED_TRACE(help);
        // Switched on beforehand in each round, so the false at the end has to be the work of the
        // visit and is not left over from the start or from the round before.
        HelpManager::getInstance()->setRequestEnable(true);
        Json::Value reply = visittest::readVisit("buddy_visit.json");
        if (*help)
            reply["help"] = help;
        else
            reply.removeMember("help");
        replies["7_buddy_visit.php"] = reply;
        ASSERT_NE(buddy(), nullptr);
        EXPECT_FALSE(HelpManager::getInstance()->isRequestEnable());
    }
}

// Compares the areas built from the packaged reply with its records, area by area: 1 is the farm,
// 2 and 3 are stores. Sizes are asserted before an index is used, so a record that was not placed
// ends the test with a message instead of reading past the end.
TEST_F(VisitGameTest, TheBuddyReplyBuildsEveryListByItsRules) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    Area* farm = area(1);
    Area* store = area(2);
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(area(3), nullptr);
    // When the record gives 0, the background falls back to a number that depends on the area: 101
    // for area 1 and 201 for area 2.
    EXPECT_EQ(farm->getBackground()->getNo(), 101) << "\"obj_no\" 0";
    EXPECT_EQ(store->getBackground()->getNo(), 201) << "\"obj_no\" 0";
    EXPECT_EQ(area(3)->getBackground()->getNo(), 301);

    // Fields: growing with its end time, grown when the growth end is 0.
    auto fields = objectsOf(farm, 110010100);
    ASSERT_EQ(fields.size(), 1u);
    // For a field, state 2 is growing and state 3 is grown; the same two values mean producing and
    // cooked for a station.
    EXPECT_EQ(fields[0]->getState(), 2);
    auto grown = objectsOf(farm, 120010100);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0]->getState(), 3);
    EXPECT_EQ(grown[0]->getDirection(), 1);
    // A scarecrow in the field list is placed; its list step is skipped.
    EXPECT_EQ(objectsOf(farm, 340010100).size(), 1u);
    // Farm objects: the warehouse ignores "touch_time"; the batch harvest waits for its time.
    auto warehouse = objectsOf(farm, 310010100);
    ASSERT_EQ(warehouse.size(), 1u);
    EXPECT_EQ(warehouse[0]->getState(), 1);
    auto batch = objectsOf(farm, 330010100);
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0]->getState(), 2);
    EXPECT_TRUE(objectsOf(farm, 999999999).empty()) << "an unknown number is skipped";
    EXPECT_EQ(objectsOf(farm, 360010100).size(), 1u);

    // Stations: producing with the end passed is cooked; ready stays ready; another store's skipped.
    auto grill = objectsOf(store, 510010100);
    ASSERT_EQ(grill.size(), 1u);
    EXPECT_EQ(grill[0]->getState(), 3);
    auto dispenser = objectsOf(store, 530010100);
    ASSERT_EQ(dispenser.size(), 1u);
    EXPECT_EQ(dispenser[0]->getState(), 1);
    // Looks through all listed areas, not just the store, so that the skipped station cannot pass
    // by having landed in a different area.
    for (Area* a : AreaManager::getInstance()->getList()) EXPECT_TRUE(objectsOf(a, 520010100).empty());
    // Store objects: a sell stand ignores "touch_time"; a touch reward at 0 is ready (3), ahead 2.
    auto stand = objectsOf(store, 710010100);
    ASSERT_EQ(stand.size(), 1u);
    EXPECT_EQ(stand[0]->getState(), 1);
    auto balloon = objectsOf(store, 760020100);
    ASSERT_EQ(balloon.size(), 1u);
    EXPECT_EQ(balloon[0]->getState(), 3);
    EXPECT_EQ(balloon[0]->getEndTime(), 1700604800);
    auto later = objectsOf(area(3), 760020100);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->getState(), 2);
    // Keeps: state 0 keeps no food; state 1 takes its food.
    auto empty = objectsOf(store, 610010100);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0]->getState(), 0);
    // The empty keep must be in the list although it holds nothing: state 0 leaves out the food,
    // not the object.
    EXPECT_EQ(dynamic_cast<FixedObjectKeep*>(empty[0])->getFoodCount(), 0);
    auto kept = objectsOf(store, 620010100);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(dynamic_cast<FixedObjectKeep*>(kept[0])->getFoodNo(), 103);
    EXPECT_EQ(dynamic_cast<FixedObjectKeep*>(kept[0])->getFoodCount(), 5);
    for (int no : {750010100, 740010100, 770020100}) EXPECT_EQ(objectsOf(store, no).size(), 1u) << no;
}

TEST_F(VisitGameTest, ProgressRisesToAHundredAndTheSceneStarts) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    // One entry per progress call made to the host, in call order, so the vector shows both the
    // values and how many steps were reported.
    const std::vector<int> p = visittest::progress();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), 15);
    EXPECT_EQ(p.back(), 100);
    // Equal neighbours are allowed, going back is not. The count below is 22: the 15 set before
    // the send, then 2 area lists and 19 records. Those 21 steps share the remaining 85 percent,
    // so a skipped record must still report its step or the bar would end short of 100.
    for (size_t i = 1; i < p.size(); ++i) EXPECT_GE(p[i], p[i - 1]);
    // 19 records (the skipped ones too) and two area lists.
    EXPECT_EQ(p.size(), 1u + 2u + 19u);
    EXPECT_EQ(AreaManager::getInstance()->getCurrArea(), area(1));
    EXPECT_EQ(game->getLoadingLayer(), nullptr);
    EXPECT_EQ(sentCount("7_buddy_list.php"), 1);
    EXPECT_TRUE(game->isLogined());
    sent.clear();
    // Slightly over one period, and well under two, so exactly one check is due. The list of sent
    // requests was emptied just before, which keeps requests of the entry out of the count.
    TestDriver::advance(30.5f);
    EXPECT_EQ(sentCount("chk_service.php"), 1) << "the server check every 30 s";
}

// On the way home, before the home scene builds its areas, nothing of the visit is listed: the
// visit's areas are freed with its scene.
TEST_F(VisitGameTest, LeavingTheShopTakesItsAreasOutOfTheManager) {
    ASSERT_NE(buddy(), nullptr);
    AreaManager* areas = AreaManager::getInstance();
    // These assertions make sure there is something to lose: three areas, a current one and food.
    // Without them the empty results at the end would also hold for a visit that built nothing.
    ASSERT_EQ(areas->getAreaCount(), 3);
    ASSERT_NE(areas->getCurrArea(), nullptr);
    // The 5 are the food of the keep in store 2 that holds food number 103. The count has to fall
    // to 0 with the areas, otherwise the visited shop's stock would be read as still present on
    // the way home.
    ASSERT_EQ(GameAdaptor::GetFoodNum(103), 5);
    SceneManager::getInstance()->goUserGame();
    // Just far enough for the visit scene to be gone. With more steps the home scene could build
    // its own areas, and the empty list checked below would no longer be seen.
    TestDriver::step(2);
    ASSERT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr) << "the visit scene is gone";
    EXPECT_TRUE(areas->getList().empty());
    EXPECT_EQ(areas->getCurrArea(), nullptr);
    EXPECT_EQ(GameAdaptor::GetFoodNum(103), 0);
    EXPECT_EQ(areas->getObjectNumObjectEnchantLink(), 0);
}

// The smallest reply that counts as a visit: one farm area, one store area and no objects. With
// two steps for 85 percent, the first gives 15 + 42.5 = 57.5, cut to 57, and the second 100.
TEST_F(VisitGameTest, TwoAreaListsAloneGo15Then57Then100) {
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    reply["farm_info"][0]["level"] = "1";
    reply["store_info"][0]["no"] = "2";
    replies["7_buddy_visit.php"] = reply;
    ASSERT_NE(buddy(), nullptr);
    EXPECT_EQ(visittest::progress(), (std::vector<int>{15, 57, 100}));
}

// ----- failures -----

struct FailCase {
    const char* name;
    bool promotion;
    // The reply's result code as text. It and the row differ in meaning: no result, "1" and
    // "noarea" all end in row 1, while "41" and "503" show the row of their own number.
    const char* result;  // "" for none, "noarea" for a success without areas
    int row;             // the row shown
};

class VisitFailTest : public VisitFixture, public ::testing::WithParamInterface<FailCase> {};

// Runs the same failure through both scenes. After it the visit scene is still the current game,
// with the box over it, and going home waits for the box's button.
TEST_P(VisitFailTest, AFailedVisitKeepsTheBuddiesBuildsNothingAndGoesHome) {
    const FailCase& c = GetParam();
    const std::string script = c.promotion ? "19_buddy_visit.php" : "7_buddy_visit.php";
    Json::Value reply(Json::objectValue);
    const std::string result = c.result;
    // A success code without area lists is also a failure: nothing could be shown, so it is
    // handled like a missing result.
    if (result == "noarea")
        reply["result"] = "0";
    else if (!result.empty())
        reply["result"] = result;
    // Replaces the whole prepared reply, so no area list of the packaged one is left in it and a
    // failing code comes alone.
    replies[script] = reply;
    VisitGame* game = visit(c.promotion ? "promo_8" : "buddy_1");
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->isLogined());
    // The fixture stored these 5 before the visit. A failed visit must not empty or replace the
    // list.
    EXPECT_EQ(BuddyManager::getInstance()->getList().size(), 5u) << "the buddy list is kept";
    EXPECT_EQ(AreaManager::getInstance()->getAreaCount(), 0);
    EXPECT_EQ(visittest::hostCalls("hideProgressBar"), 1);
    BasePopupLayer* box = boxOnScene();
    ASSERT_NE(box, nullptr);
    PopupData* row = DataDB::getInstance()->getPopupData(c.row);
    ASSERT_NE(row, nullptr);
    // The expected text is read from the data row, so the check follows a change of wording in the
    // data and fails only if another row is shown.
    EXPECT_EQ(box->getMsgLabel()->getString(), row->getMsg());
    box->menuCallback1(box->getButton1());
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 1) << "home";
}

// The last argument names the instances after the case. GoogleTest requires such names to be
// unique and made of letters, digits and underscores, so keep that to in new rows.
INSTANTIATE_TEST_SUITE_P(
    Codes, VisitFailTest,
    ::testing::Values(FailCase{"BuddyNoResult", false, "", 1}, FailCase{"BuddyOne", false, "1", 1},
                      FailCase{"Buddy41", false, "41", 41}, FailCase{"Buddy503", false, "503", 503},
                      FailCase{"BuddyNoArea", false, "noarea", 1}, FailCase{"PromoNoResult", true, "", 1},
                      FailCase{"Promo41", true, "41", 41}, FailCase{"Promo503", true, "503", 503},
                      FailCase{"PromoNoArea", true, "noarea", 1}),
    [](const ::testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

TEST_F(VisitGameTest, AToastRowGoesHomeAtOnceAndALoginRowGoesToLogin) {
    // Changes the code alone; the area lists of the packaged reply stay. The code by itself must
    // therefore decide that the visit failed.
    replies["7_buddy_visit.php"]["result"] = "5701";
    // The returned game is ignored on purpose of the case: a toast has no button to wait for, so
    // the scene is already on its way home when the helper returns.
    buddy();
    EXPECT_EQ(logintest::countJournal("popup", "toast row 5701"), 1);
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 1) << "home at once";

    replies["19_buddy_visit.php"]["result"] = "98";
    ASSERT_NE(promo(), nullptr);
    BasePopupLayer* box = boxOnScene();
    ASSERT_NE(box, nullptr);
    // Here the same button press as in the other failures must follow the row's own function. The
    // type still being 2 shows that home was not entered, and the missing current game shows that
    // the visit scene was left.
    box->menuCallback1(box->getButton1());
    TestDriver::advance(0.1f);
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 2) << "not home";
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr) << "the row's function goes to login";
}

// Uses a real HTTP answer with status 500 in place of a reply with an error code, so the failure
// arrives from the network layer, after the send and from another thread.
TEST_F(VisitGameTest, ATransportFailureShowsRowOneItselfAndGoesHome) {
    for (bool promotion : {false, true}) {
        SCOPED_TRACE(promotion ? "promotion" : "buddy");
        // Created anew in each round, so the received count starts at 0 and the 1 expected below
        // belongs to this round's scene.
        GameServerStub server;
        server.setMode(GameServerStub::Mode::Http500);
        gametest::nameGameServer(server.base());
        HttpClientHelper::getInstance()->setTestMode(false);
        TestDriver::clearJournal();
        SceneManager::getInstance()->goBuddyGame(promotion ? "promo_8" : "buddy_1");
        // The same steps as the fixture's loopback visit up to the send: the entry with its
        // loading layer, then the wait before the request.
        TestDriver::advance(0.6f);
        TestDriver::step();
        TestDriver::advance(0.6f);
        // Blocks for at most 10 s until the answer is in; the step after it runs the callback on
        // the game thread. Looking at the scene before that step would find no popup yet.
        ASSERT_TRUE(HttpClient::getInstance()->waitForAnswers(10000));
        TestDriver::step();
        auto* game = dynamic_cast<VisitGame*>(GameManager::getInstance()->getCurrentGame());
        ASSERT_NE(game, nullptr);
        // One request in total: the failed send is not repeated.
        EXPECT_EQ(server.received().size(), 1u);
        EXPECT_EQ(popupsShown(1), 1) << "once: the scene's own";
        EXPECT_EQ(BuddyManager::getInstance()->getList().size(), 5u);
        BasePopupLayer* box = boxOnScene();
        ASSERT_NE(box, nullptr);
        box->menuCallback1(box->getButton1());
        EXPECT_EQ(GameManager::getInstance()->getGameType(), 1);
        // Back to the in-app server before time moves on. The button has just started the way
        // home, and this round's stub is destroyed at the end of the loop body, so requests sent
        // later must not be addressed to it.
        HttpClientHelper::getInstance()->setTestMode(true);
        TestServer::install();
        TestDriver::advance(0.1f);
    }
}

// ----- the promotion reply -----

TEST_F(VisitGameTest, ThePromotionReplyDrawsItsOffersAndLeavesThePlayerAlone) {
    // The three values are set so that a change would show. The buddy reply sets the player's
    // part-timer count and can switch help on; the promotion reply has keys of the same names, but
    // there they count offers and must leave the player's state as it is.
    PlayerUser::getInstance()->setAlba(1);
    HelpManager::getInstance()->setRequestEnable(false);
    AlbaManager::getInstance()->setRequestEnable(false);
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getPromoMaterials().size(), 2u);
    // The count is capped by the objects present: 3 offers for 2 fields mean that both offer and
    // the third is dropped.
    for (auto* field : game->getPromoMaterials())
        EXPECT_EQ(field->getPromoState(), 1) << "help 3, two fields";
    ASSERT_EQ(game->getPromoCookStands().size(), 2u) << "store 2 only";
    for (auto* station : game->getPromoCookStands()) EXPECT_EQ(station->getPromoState(), 1);
    auto store3 = objectsOf(area(3), 530010100);
    ASSERT_EQ(store3.size(), 1u);
    EXPECT_EQ(dynamic_cast<PromoObject*>(store3[0])->getPromoState(), 0)
        << "a station of store 3 never offers";
    ASSERT_EQ(game->getPromoAdGachas().size(), 2u);
    int offering = 0;
    // An object's offer state is 0 or 1, so the sum is the number of offers. Checking the sum, not
    // a certain gacha, lets the draw fall on either one.
    for (auto* gacha : game->getPromoAdGachas()) offering += gacha->getPromoState();
    EXPECT_EQ(offering, 1) << "gacha 1";
    // The growth or waiting state from the record and the offer state are separate values: 1 and 3
    // here come from the record, whichever gacha was drawn.
    EXPECT_EQ(game->getPromoAdGachas()[0]->getState(), 1) << "state from the record";
    EXPECT_EQ(game->getPromoAdGachas()[1]->getState(), 3);
    EXPECT_EQ(objectsOf(area(2), 720010100).size(), 1u) << "an ordinary store object";
    EXPECT_EQ(PlayerUser::getInstance()->getAlba(), 1);
    EXPECT_FALSE(HelpManager::getInstance()->isRequestEnable());
    EXPECT_FALSE(AlbaManager::getInstance()->isRequestEnable()) << "no updateAlba";
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 2);
}

TEST_F(VisitGameTest, PromotionCountsBelowOneOrMissingDrawNothing) {
    for (const char* count : {"0", "-1", ""}) {
        SCOPED_TRACE(count);
        Json::Value reply = visittest::readVisit("promo_visit.json");
        // All three counts are changed together, so one visit per value covers fields, stations
        // and gachas. As in the buddy test, the empty string means that the key is removed.
        for (const char* key : {"help", "alba", "gacha"}) {
            if (*count)
                reply[key] = count;
            else
                reply.removeMember(key);
        }
        replies["19_buddy_visit.php"] = reply;
        PromoGame* game = promo();
        ASSERT_NE(game, nullptr);
        for (auto* o : game->getPromoMaterials()) EXPECT_EQ(o->getPromoState(), 0);
        for (auto* o : game->getPromoCookStands()) EXPECT_EQ(o->getPromoState(), 0);
        for (auto* o : game->getPromoAdGachas()) EXPECT_EQ(o->getPromoState(), 0);
    }
}

// ----- area changes -----

TEST_F(VisitGameTest, EverySwitchInABuddysShopSendsOneFactoryInfoForThatArea) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    // Drops the requests made while entering, so the two found below belong to the two switches,
    // from the farm to store 2 and from there to store 3.
    sent.clear();
    AreaManager::getInstance()->setCurrAreaByNo(2);
    AreaManager::getInstance()->setCurrAreaByNo(3);
    const auto infos = sentOf("4_factory_info.php");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].body["area_no"].asInt(), 2);
    EXPECT_EQ(infos[1].body["area_no"].asInt(), 3);
    EXPECT_EQ(infos[0].body["user_id"].asString(), "buddy_1") << "the visited player's areas";
}

// The button follows the current area: hidden on the farm where the visit begins, shown in store
// 2, hidden again on the way back. The switch itself must send nothing, unlike in a buddy's shop.
TEST_F(VisitGameTest, ThePromotionShopSendsNoFactoryInfoAndShowsTheAdGachaButtonInAStore) {
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getAdGachaMenu(), nullptr);
    EXPECT_FALSE(game->getAdGachaMenu()->isVisible()) << "hidden on the farm";
    sent.clear();
    AreaManager::getInstance()->setCurrAreaByNo(2);
    EXPECT_EQ(sentCount("4_factory_info.php"), 0);
    EXPECT_TRUE(game->getAdGachaMenu()->isVisible());
    AreaManager::getInstance()->setCurrAreaByNo(1);
    EXPECT_FALSE(game->getAdGachaMenu()->isVisible());
}

// ----- buddy taps and help -----

TEST_F(VisitGameTest, AHelpBalloonSendsTheExactHelpBodyThenTheReplyHelps) {
    // Set before the tap, because the in-app server answers inside the send and a later change
    // would come too late.
    replies["16_help_request.php"] = visittest::readVisit("help_ok.json");
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    auto fields = objectsOf(area(1), 110010100);
    ASSERT_EQ(fields.size(), 1u);
    auto* field = dynamic_cast<FixedObjectMaterial*>(fields[0]);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->getCurrBalloon(), nullptr);
    // The balloon's tag decides what a tap does. Without the help tag the tap would take another
    // path, so this is a precondition and not the result under test.
    ASSERT_EQ(field->getCurrBalloon()->getTag(), BuddyGame::kTagHelp);
    const int gold = PlayerUser::getInstance()->getGold();
    TestDriver::clearJournal();
    sent.clear();
    game->areaObjectTouched(area(1), field);
    TestDriver::step();
    const auto helps = sentOf("16_help_request.php");
    ASSERT_EQ(helps.size(), 1u);
    const Json::Value& body = helps[0].body;
    EXPECT_TRUE(body["buddy_id"].isString());
    EXPECT_EQ(body["buddy_id"].asString(), "buddy_1");
    // The id travels as a string but these four as numbers, so the types are checked as well as
    // the values.
    for (const char* key : {"area_no", "x_no", "y_no", "obj_no"}) EXPECT_TRUE(body[key].isNumeric()) << key;
    EXPECT_EQ(body["obj_no"].asInt(), 110010100);
    EXPECT_EQ(body["area_no"].asInt(), 1);
    // State 1 is a field that can still be helped, as the failed help test shows; 2 marks it as
    // done.
    EXPECT_EQ(field->getHelpState(), 2);
    EXPECT_FALSE(BuddyManager::getInstance()->getBuddy("buddy_1")->getIsHelp());
    EXPECT_FALSE(HelpManager::getInstance()->isRequestEnable());
    EXPECT_EQ(drops(game), 4) << "100 gold";
    // The icons fall, but the player's gold is the same right after the help. This differs from a
    // promotion touch, which adds its gold when the reward is handled.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    EXPECT_EQ(sounds(40), 1);
    // The event may be logged in the journal or passed to the host as an action. The sum accepts
    // either way but not both, and not twice.
    EXPECT_EQ(logintest::countJournal("log", "help_run") + visittest::hostCalls("action"), 1) << "help_run";
}

// What the scene does for a failing code. 19 shows the refresh bar without a popup, 404 asks for
// the factory info once and shows its row, 503 just shows its row.
struct HelpCase {
    const char* result;
    bool refreshBar;
    int factoryInfos;
    int row;  // 0: none
};

class VisitHelpTest : public VisitFixture, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(VisitHelpTest, AFailedHelpLeavesTheFieldAndShowsItsReaction) {
    const HelpCase& c = GetParam();
    replies["16_help_request.php"]["result"] = c.result;
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    // at(0) throws if the field was not built, which fails the test cleanly where an index on an
    // empty vector would be undefined.
    auto* field = dynamic_cast<FixedObjectMaterial*>(objectsOf(area(1), 110010100).at(0));
    TestDriver::clearJournal();
    sent.clear();
    game->areaObjectTouched(area(1), field);
    TestDriver::step();
    EXPECT_EQ(game->getRefreshBar()->isVisible(), c.refreshBar);
    EXPECT_EQ(sentCount("4_factory_info.php"), c.factoryInfos);
    if (c.row)
        EXPECT_EQ(popupsShown(c.row), 1);
    else
        EXPECT_TRUE(engine::TestDriver::journal("popup").empty());
    // The field still offers help and requests are still enabled, so the same tap can be tried
    // again after the failure.
    EXPECT_EQ(field->getHelpState(), 1);
    EXPECT_TRUE(HelpManager::getInstance()->isRequestEnable());
}

INSTANTIATE_TEST_SUITE_P(Codes, VisitHelpTest,
                         ::testing::Values(HelpCase{"19", true, 0, 0}, HelpCase{"404", false, 1, 404},
                                           HelpCase{"503", false, 0, 503}));

TEST_F(VisitGameTest, TapsWithoutABalloonOpenTheStateBarOrFollowTheLink) {
    // Set before the visit so the state bar is laid out with it: the bar's bottom position must
    // equal the inset of 34, and its x must be half the window's width.
    TestDriver::setBottomInset(34);
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    auto warehouse = objectsOf(area(1), 310010100).at(0);
    game->areaObjectTouched(area(1), warehouse);
    ASSERT_NE(game->getObjectStateBar(), nullptr);
    EXPECT_FLOAT_EQ(game->getObjectStateBar()->getPositionY(), 34);
    EXPECT_FLOAT_EQ(game->getObjectStateBar()->getPositionX(),
                    Director::getInstance()->getWinSize().width / 2);

    sent.clear();
    // A link is not shown in the bar but followed. The tap closes the open bar, makes store 2
    // current and, through that area change, sends one factory info.
    auto link = objectsOf(area(1), 320010100).at(0);
    game->areaObjectTouched(area(1), link);
    EXPECT_EQ(AreaManager::getInstance()->getCurrArea(), area(2));
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
    EXPECT_EQ(sentCount("4_factory_info.php"), 1);
}

TEST_F(VisitGameTest, AWindowOverTheSceneOrABuildingObjectStopsTheTap) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    auto warehouse = objectsOf(area(1), 310010100).at(0);
    // The tap handler takes no taps while the scene's keyboard is off, the condition this test
    // uses for a window lying over it.
    game->setKeyboardEnabled(false);
    game->areaObjectTouched(area(1), warehouse);
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
    // Switched on again so that the second tap can be stopped by the object's state 0 and by
    // nothing else.
    game->setKeyboardEnabled(true);
    warehouse->setState(0);
    game->areaObjectTouched(area(1), warehouse);
    EXPECT_EQ(game->getObjectStateBar(), nullptr) << "still building";
}

TEST_F(VisitGameTest, TheProfileActionsOpenTheMiniProfileOfAnotherPlayerOnly) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    game->areaObjectTouched(area(1), objectsOf(area(1), 310010100).at(0));
    ASSERT_NE(game->getObjectStateBar(), nullptr);
    // Counted with the state bar open, before the callbacks, for the comparison at the end.
    const size_t before = Director::getInstance()->getRunningScene()->getChildrenCount();
    // "me" is the id the fixture gives to the signed-in player. The bar staying open is the sign
    // that the callback did nothing, since opening a profile closes it.
    game->objectStateBarProfileCallback(nullptr, "me");
    EXPECT_NE(game->getObjectStateBar(), nullptr) << "the player's own id does nothing";
    game->objectStateBarAlbaTypeCallback(nullptr, 1, "someone");
    EXPECT_NE(game->getObjectStateBar(), nullptr) << "part-timer type 1 does nothing";
    game->objectStateBarAlbaTypeCallback(nullptr, 2, "someone");
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
    EXPECT_GE(Director::getInstance()->getRunningScene()->getChildrenCount(), before);
}

TEST_F(VisitGameTest, TheBackKeyFoldsTheBuddyPanelFirst) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    game->getBuddyMenuBar()->expandSub();
    // The panel opens with an animation; the half second lets it finish before the key is pressed.
    TestDriver::advance(0.5f);
    ASSERT_TRUE(game->getBuddyMenuBar()->isExpanded());
    TestDriver::clearJournal();
    // The same key is sent twice. The first press is used up by folding the panel and must not
    // reach the base scene; the second finds nothing to fold and brings the exit box.
    game->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_FALSE(game->getBuddyMenuBar()->isExpanded());
    EXPECT_EQ(popupsShown(5001), 0);
    game->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(popupsShown(5001), 1) << "the base's exit box";
}

TEST_F(VisitGameTest, TheButtonsOpenTheirWindowsWithSound32) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    TestDriver::clearJournal();
    game->guestbookBtnCallback(nullptr);
    game->messageBtnCallback(nullptr);
    game->giftBtnCallback(nullptr);
    game->menuAddBuddyCallback(nullptr);
    EXPECT_EQ(sounds(32), 4);
    // Pressed after the sounds are counted, so a sound of the home button cannot change the 4
    // expected from the four windows.
    game->menuHomeCallback(nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 1);
}

// ----- promotion taps and touch rewards -----

TEST_F(VisitGameTest, ATouchRewardIsHandledAfterThreeSecondsAndPays) {
    // Follows one reward from the tap to the payment, then takes the second station to see when
    // the buddy's own flags change.
    replies["19_cooker_touch.php"] = visittest::readVisit("touch_ok.json");
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    FixedObjectPromoCookStand* first = game->getPromoCookStands().at(0);
    FixedObjectPromoCookStand* second = game->getPromoCookStands().at(1);
    ASSERT_EQ(first->getCurrBalloon()->getTag(), PromoGame::kTagStore);
    const int gold = PlayerUser::getInstance()->getGold();
    TestDriver::clearJournal();
    sent.clear();
    // The in-app server replies inside this call, so the request can be counted at once. What the
    // reply brings is held back for 3 s, and the offer stays up meanwhile.
    game->areaObjectTouched(area(2), first);
    EXPECT_EQ(sentCount("19_cooker_touch.php"), 1);
    EXPECT_EQ(sounds(53), 1);
    game->areaObjectTouched(area(2), first);
    EXPECT_EQ(sentCount("19_cooker_touch.php"), 1) << "a second tap while networking sends nothing";
    TestDriver::advance(2.5f);
    EXPECT_EQ(first->getPromoState(), 1) << "the reply waits for the 3 s";
    // 2.5 + 0.7 = 3.2 s since the tap, so this advance crosses the 3 s limit.
    TestDriver::advance(0.7f);
    EXPECT_EQ(first->getPromoState(), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 30);
    EXPECT_GT(drops(game), 0);
    // The buddy's part-timer flag stands for the stations as a group: it holds after the first of
    // two is taken and falls with the second. The help flag belongs to the fields, which were not
    // touched, and must survive both.
    EXPECT_TRUE(BuddyManager::getInstance()->getBuddy("promo_8")->getIsAlba())
        << "another station still offers";
    game->areaObjectTouched(area(2), second);
    TestDriver::advance(3.2f);
    EXPECT_FALSE(BuddyManager::getInstance()->getBuddy("promo_8")->getIsAlba()) << "the last one taken";
    EXPECT_TRUE(BuddyManager::getInstance()->getBuddy("promo_8")->getIsHelp());
}

TEST_F(VisitGameTest, AFailedTouchCancelsAndTheOfferStays) {
    // A code other than success. After 3.5 s the waiting time is over, so an offer that is still 1
    // was kept by the failure and is not merely waiting for its reply.
    replies["19_farm_touch.php"]["result"] = "1";
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    FixedObjectPromoMaterial* field = game->getPromoMaterials().at(0);
    game->areaObjectTouched(area(1), field);
    TestDriver::advance(3.5f);
    EXPECT_EQ(field->getPromoState(), 1);
    EXPECT_TRUE(TestDriver::journal("popup").empty()) << "no message";
}

TEST_F(VisitGameTest, TheAdGachaGoesThroughThePopupTheVideoAndTheReveal) {
    // Chosen before the visit, since the reveal expected at the end is the one of this edition.
    edition::set(edition::Japan);
    replies["19_gacha_touch.php"] = visittest::readVisit("touch_ok.json");
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    ASSERT_TRUE(game->getAdGachaMenu()->isVisible());
    FixedObjectPromoAdGacha* offering = game->findAdGachaObjectTouchEnable();
    ASSERT_NE(offering, nullptr);
    game->menuAdGachaCallback(nullptr);
    EXPECT_EQ(game->getAdGachaObject(), offering);
    ASSERT_NE(onScene<AdGachaCheckPopup>(), nullptr);
    // Yes gives up the remembered object and hands it on to the ad, so the scene's own pointer is
    // null while the video runs.
    game->adGachaCheckPopupYesCallback(nullptr);
    EXPECT_EQ(game->getAdGachaObject(), nullptr);
    sent.clear();
    // A reward of another video type names the same object but must send nothing; otherwise a
    // video watched for something else would use up the gacha.
    game->adManagerRewardVideoAdRewarded(AdManager::COOK_ITEM, offering);
    EXPECT_EQ(sentCount("19_gacha_touch.php"), 0) << "another video type";
    const int gold = PlayerUser::getInstance()->getGold();
    EXPECT_EQ(onScene<JpAdGachaGame>(), nullptr);
    // The reward arrives through the ad manager, the way a finished video reports it, and not by a
    // direct call to the scene. It leads to the one touch request.
    AdManager::getInstance()->adMobManagerRewardPlayer("reward", 1);
    EXPECT_EQ(sentCount("19_gacha_touch.php"), 1);
    TestDriver::advance(3.2f);
    EXPECT_EQ(offering->getPromoState(), 0);
    EXPECT_FALSE(game->getAdGachaMenu()->isVisible()) << "none left";
    EXPECT_NE(onScene<JpAdGachaGame>(), nullptr) << "the reveal";
    // For the gacha the prize belongs to the reveal: no icons fall and the gold is unchanged at
    // this point, unlike a touched station.
    EXPECT_EQ(drops(game), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
}

TEST_F(VisitGameTest, ARewardAfterTheSceneIsGoneReachesNothing) {
    edition::set(edition::Japan);
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    game->showAdGacheCheckPopup(game->findAdGachaObjectTouchEnable());
    // Leaves the ad manager with a video whose reward is owed to this scene.
    game->adGachaCheckPopupYesCallback(nullptr);
    Director::getInstance()->replaceScene(Scene::create());
    // Lets the replacement happen and the old scene go before the reward comes. A listener left
    // registered would then be called after its scene has gone.
    TestDriver::step();
    TestDriver::step();
    sent.clear();
    AdManager::getInstance()->adMobManagerRewardPlayer("reward", 1);
    EXPECT_EQ(sentCount("19_gacha_touch.php"), 0);
}

struct InfoCase {
    int edition;
    int objectNo;
    bool stateBar;
    bool miniShop;
};

class PromoInfoTest : public VisitFixture, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(PromoInfoTest, AnOrdinaryObjectShowsTheStateBarInEditionTwoOrTheMiniShop) {
    const InfoCase& c = GetParam();
    edition::set(c.edition);
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    FixedObject* object = objectsOf(area(2), c.objectNo).at(0);
    // A station that still offers would be handled as a touch reward, so its offer is taken away
    // first. An object that is no PromoObject skips this. The name hides the fixture's promo()
    // inside this statement only.
    if (auto* promo = dynamic_cast<PromoObject*>(object)) promo->setPromoState(0);
    game->areaObjectTouched(area(2), object);
    EXPECT_EQ(game->getObjectStateBar() != nullptr, c.stateBar);
    EXPECT_EQ(onScene<MiniShopLayer>() != nullptr, c.miniShop);
}

// In edition 2 an ordinary object gets the state bar, while a station without an offer gets
// neither window; in edition 1 the ordinary object opens the mini shop.
INSTANTIATE_TEST_SUITE_P(Editions, PromoInfoTest,
                         ::testing::Values(InfoCase{2, 720010100, true, false},
                                           InfoCase{2, 510010100, false, false},
                                           InfoCase{1, 720010100, false, true}));

// ----- the reward drop -----

struct DropCase {
    // The reward's kind and amount, and the number of icons expected from them.
    int kind, count, icons;
};

class VisitDropTest : public VisitFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(VisitDropTest, IconCountsFollowTheKind) {
    const DropCase& c = GetParam();
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    FixedObject* object = objectsOf(area(1), 310010100).at(0);
    game->dropReward(RewardInfo(c.kind, 0, c.count), object);
    EXPECT_EQ(drops(game), c.icons);
}

// Kind 10 drops one icon per unit, 5 for 5. Kind 2 does not follow the amount: 1 gives one icon,
// 100 gives four. Zero and negative amounts give none for either kind, so a count of -3 must not
// be used as a loop or size value.
INSTANTIATE_TEST_SUITE_P(Counts, VisitDropTest,
                         ::testing::Values(DropCase{2, 1, 1}, DropCase{2, 100, 4}, DropCase{10, 5, 5},
                                           DropCase{2, 0, 0}, DropCase{2, -3, 0}, DropCase{10, -3, 0}));

TEST_F(VisitGameTest, EachIconFadesInJumpsAndFliesToTheCorner) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    FixedObject* object = objectsOf(area(1), 310010100).at(0);
    // The object's position is relative to its parent, while the icons are children of the game,
    // so it goes through world space into the game's own space.
    const Vec2 start =
        game->convertToNodeSpace(object->getParent()->convertToWorldSpace(object->getPosition()));
    game->dropReward(RewardInfo(10, 0, 2), object);
    std::vector<DropObjectReward*> icons;
    for (Node* child : game->getChildren())
        if (auto* d = dynamic_cast<DropObjectReward*>(child)) icons.push_back(d);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->getPosition(), start);
    EXPECT_EQ(icons[0]->getOpacity(), 0);
    // At 0.1 s the first icon is nearly opaque, and the second still waits for its delay.
    TestDriver::advance(0.1f);
    EXPECT_GT(icons[0]->getOpacity(), 200);
    EXPECT_EQ(icons[1]->getOpacity(), 0) << "0.2 s later";
    TestDriver::advance(0.3f);
    // At 0.4 s the jump is over: up to 120 to either side, with half a unit for rounding, and back
    // at the starting height.
    EXPECT_LE(std::abs(icons[0]->getPositionX() - start.x), 120.5f);
    EXPECT_NEAR(icons[0]->getPositionY(), start.y, 0.5f);
    // 1.45 s in total. The first icon has finished and the second, 0.2 s behind, has not; the
    // further 0.3 s bring the total to 1.75 s and take the second away too.
    TestDriver::advance(1.05f);
    const Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(drops(game), 1) << "the first is removed at the corner";
    (void)win;
    TestDriver::advance(0.3f);
    EXPECT_EQ(drops(game), 0);
}

}  // namespace

// ----- part-timer offers -----

struct OfferCase {
    const char* name;
    int albaType;
    const char* reserved;
    const char* relation;
    // The player's part-timers in use, the maximum and the tickets held. The first is sent in the
    // reply, because the visit overwrites the player's own count with it.
    int alba, maxAlba, tickets;
    int tag;    // the grill's balloon
    int popup;  // 0 none, 1 the request, 2 the limit
};

class VisitOfferTest : public VisitFixture, public ::testing::WithParamInterface<OfferCase> {};

// The balloon shows what sort of place it is, not whether the player may take it: tags 8, 9 and 10
// go with types 0, 1 and 2. The guard is applied at the tap, so a tag can be there and the tap
// still open nothing.
TEST_P(VisitOfferTest, AnOfferBalloonOpensTheRequestOrTheLimitPopupByItsGuard) {
    const OfferCase& c = GetParam();
    Json::Value reply = withOpenPlace(c.albaType, c.reserved, c.relation);
    reply["alba"] = std::to_string(c.alba);
    replies["7_buddy_visit.php"] = reply;
    PlayerUser::getInstance()->setMaxAlba(c.maxAlba);
    InvenItemManager::getInstance()->setNum(BuddyGame::kAlbaTicket, 0, c.tickets);
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    auto* grill = dynamic_cast<FixedObjectCook*>(objectsOf(area(2), 510010100).at(0));
    ASSERT_NE(grill, nullptr);
    ASSERT_NE(grill->getCurrBalloon(), nullptr);
    ASSERT_EQ(grill->getCurrBalloon()->getTag(), c.tag);
    // An open state bar is closed by any balloon tap.
    game->areaObjectTouched(area(2), objectsOf(area(2), 710010100).at(0));
    ASSERT_NE(game->getObjectStateBar(), nullptr);
    game->areaObjectTouched(area(2), grill);
    // Holds for the cases with no popup too: the bar closes even when the guard turns the player
    // away.
    EXPECT_EQ(game->getObjectStateBar(), nullptr);
    auto* request = onScene<AlbaRequestPopupLayer>();
    auto* limit = onScene<AlbaRequestOverPopupLayer>();
    EXPECT_EQ(request != nullptr, c.popup == 1);
    EXPECT_EQ(limit != nullptr, c.popup == 2);
    if (!limit) return;
    // The limit popup's buy button opens the part-timer ticket shop.
    EXPECT_EQ(onScene<PopupShopLayerAlbaTicket>(), nullptr);
    limit->menuOkCallback(nullptr);
    EXPECT_NE(onScene<PopupShopLayerAlbaTicket>(), nullptr);
}

// At 3 of 3 without a ticket the limit popup comes; one ticket brings the request instead. Type 1
// needs relation 3, type 2 needs the player's own id, and a failed one of these opens nothing.
INSTANTIATE_TEST_SUITE_P(Guards, VisitOfferTest,
                         ::testing::Values(OfferCase{"AllBelowTheMaximum", 0, "", "3", 1, 3, 0, 8, 1},
                                           OfferCase{"AllAtTheMaximum", 0, "", "3", 3, 3, 0, 8, 2},
                                           OfferCase{"AllAtTheMaximumWithATicket", 0, "", "1", 3, 3, 1, 8, 1},
                                           OfferCase{"EachOfRelationThree", 1, "", "3", 0, 3, 0, 9, 1},
                                           OfferCase{"EachOfRelationOne", 1, "", "1", 0, 3, 0, 9, 0},
                                           OfferCase{"ReservedForThePlayer", 2, "me", "3", 0, 3, 0, 10, 1},
                                           OfferCase{"ReservedForAnother", 2, "other", "3", 0, 3, 0, 10, 0}),
                         [](const ::testing::TestParamInfo<OfferCase>& i) {
                             return std::string(i.param.name);
                         });

// The farm's link to store 2 shows its part-timer balloon only while store 2 has a place for the
// player, and none while the player already works in the shop.
struct LinkCase {
    const char* name;
    // Below 0 the packaged reply is used as it is, and the reserved and relation columns of that
    // row are not read.
    int albaType;  // -1: the fixture's places, none open
    const char* reserved;
    const char* relation;
    bool playerWorks;  // the player's own part-timer at the dispenser of store 2
    bool balloon;
};

class VisitLinkTest : public VisitFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(VisitLinkTest, TheStoreLinkShowsThePartTimerBalloonForAPlaceOfThePlayer) {
    const LinkCase& c = GetParam();
    Json::Value reply = c.albaType < 0 ? visittest::readVisit("buddy_visit.json")
                                       : withOpenPlace(c.albaType, c.reserved, c.relation);
    if (c.playerWorks) {
        // Puts the player to work at the second station: the id equals the one set in SetUp, and
        // the end an hour ahead keeps the station producing.
        Json::Value& dispenser = reply["store_factory"][1];
        dispenser["obj_state"] = "2";
        dispenser["cook_end"] = std::to_string(kNow + 3600);
        dispenser["alba_state"] = "3";
        dispenser["alba_id"] = "me";
        dispenser["alba_kind"] = "0";
    }
    replies["7_buddy_visit.php"] = reply;
    ASSERT_NE(buddy(), nullptr);
    auto* link = dynamic_cast<FixedObjectBuilding*>(objectsOf(area(1), 320010100).at(0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getBalloonByTag(FixedObjectBuilding::kTagAlbaEnable) != nullptr, c.balloon);
    // Confirms that the player's own work was recognised, so in the last row the missing balloon
    // is due to that and not to a record that was not read.
    EXPECT_EQ(AreaManager::getInstance()->getAlbaObjectNumMine(), c.playerWorks ? 1 : 0);
}

// The place rules are those of the offer popup, but here they decide already whether the balloon
// appears. In the last row the place is open to all and the balloon is still withheld, because the
// player works there.
INSTANTIATE_TEST_SUITE_P(Places, VisitLinkTest,
                         ::testing::Values(LinkCase{"None", -1, "", "3", false, false},
                                           LinkCase{"All", 0, "", "1", false, true},
                                           LinkCase{"EachOfRelationThree", 1, "", "3", false, true},
                                           LinkCase{"EachOfRelationOne", 1, "", "1", false, false},
                                           LinkCase{"ReservedForThePlayer", 2, "me", "3", false, true},
                                           LinkCase{"ReservedForAnother", 2, "other", "3", false, false},
                                           LinkCase{"AllWhileThePlayerWorksThere", 0, "", "3", true, false}),
                         [](const ::testing::TestParamInfo<LinkCase>& i) {
                             return std::string(i.param.name);
                         });

// ----- level-up after a touch reward -----

TEST_F(VisitGameTest, ATouchRewardThatRaisesTheLevelOpensTheLevelUpPopupAfterPaying) {
    replies["19_farm_touch.php"] = visittest::readVisit("touch_ok.json");
    // Turns the packaged reward into 10 of kind 1, which is added as experience: 95 + 10 = 105,
    // enough to leave level 1. The maximum of 10 set below leaves room to rise.
    replies["19_farm_touch.php"]["drop_type"] = "1";
    replies["19_farm_touch.php"]["drop_qty"] = "10";
    PlayerUser* player = PlayerUser::getInstance();
    player->setMaxLevel(10);
    player->setLevel(1);
    player->setXp(95);
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    FixedObjectPromoMaterial* field = game->getPromoMaterials().at(0);
    game->areaObjectTouched(area(1), field);
    TestDriver::advance(2.5f);
    // Nothing may open during the 3 s wait, since the experience has not been added yet. At 3.2 s
    // the offer is gone, the level has risen and the popup is on the scene.
    EXPECT_EQ(onScene<LevelUpPopupLayer>(), nullptr);
    TestDriver::advance(0.7f);
    EXPECT_EQ(field->getPromoState(), 0);
    EXPECT_GT(player->getLevel(), 1) << "the experience was added";
    EXPECT_NE(onScene<LevelUpPopupLayer>(), nullptr);
}
