// The bounds on the lists of the before-login, game-login and visit replies: a reply with a list at
// its bound is applied, one with a list a row past it is refused whole with popup row 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UserDefault.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ServerManager.h"
#include "game/user/BuddyUser.h"
#include "game/user/PlayerUser.h"
#include "scene/GameLoginObjects.h"
#include "scene/ReplyBounds.h"
#include "src/scene/VisitFixture.h"

namespace {

const char* const kBeforeLogin = "4_before_login.php";
const char* const kGameLogin = "4_game_login.php";
const char* const kVisit = "7_buddy_visit.php";

// Anything that is neither login script counts as a visit, so a script added to the tables below
// needs its own branch here or its lists are measured against the visit bounds.
replybound::Reply kindOf(const std::string& script) {
    if (script == kBeforeLogin) return replybound::BeforeLogin;
    if (script == kGameLogin) return replybound::GameLogin;
    return replybound::Visit;
}

// `list` made `rows` long: its own rows first, then copies of `pad` (of its first row when null).
void resize(Json::Value& list, std::size_t rows, const Json::Value& pad) {
    // Copied out before the list is touched, because the next lines may replace or cut the list
    // that row 0 lives in. With no pad and an empty or absent list the row is null, and the list
    // is then filled with null rows.
    const Json::Value row = pad.isNull() && list.isArray() && list.size() > 0 ? list[0] : pad;
    if (!list.isArray()) list = Json::Value(Json::arrayValue);
    if (list.size() > rows) list.resize(static_cast<Json::ArrayIndex>(rows));
    while (list.size() < rows) list.append(row);
}

// Values are stored as JSON strings, numbers included: {"no", "3"} becomes "3", not 3.
Json::Value record(std::initializer_list<std::pair<const char*, const char*>> members) {
    Json::Value v(Json::objectValue);
    for (const auto& m : members) v[m.first] = m.second;
    return v;
}

// Compares the whole journal line, so a popup of row 10 or of another layer class is not counted.
int rowOnePopups() {
    int n = 0;
    for (const std::string& line : engine::Journal::instance().lines("popup"))
        n += line == "BasePopupLayer row 1";
    return n;
}

// ----- every list the appliers read has a bound -----

struct ListCase {
    const char* script;
    const char* key;
};

// Builds the script and key pairs in four steps: 5 lists of the before login, 13 of the game
// login, the 5 forwarded ones for each of the three scripts, then the two info lists and the
// placed-object lists for game login and visit. That gives 37 pairs plus twice kListCount. A list
// missing here is not tested for having a bound.
std::vector<ListCase> everyList() {
    std::vector<ListCase> out;
    const char* forwarded[] = {"award_list", "level_quest", "daily_quest", "event_quest", "jp_quest"};
    for (const char* key : {"push", "object", "object_date", "package", "award_client"})
        out.push_back({kBeforeLogin, key});
    for (const char* key :
         {"costume", "costume_date", "bgimg", "bgimg_date", "item", "ingredient", "to_costume", "to_bgimg",
          "jp_event", "jp_group", "frn_reward", "follower", "hotlist"})
        out.push_back({kGameLogin, key});
    for (const char* script : {kBeforeLogin, kGameLogin, kVisit})
        for (const char* key : forwarded) out.push_back({script, key});
    for (const char* script : {kGameLogin, kVisit}) {
        out.push_back({script, "farm_info"});
        out.push_back({script, "store_info"});
        // The case keeps the key's pointer, not its text, so the strings behind placedobj::lists()
        // must outlive the returned vector.
        for (std::size_t i = 0; i < placedobj::kListCount; ++i)
            out.push_back({script, placedobj::lists()[i].key});
    }
    return out;
}

class ReplyBoundsTest : public VisitFixture {
protected:
    // Returns a copy, so a test can stretch or strip the reply while the stored one keeps its
    // fixture rows.
    Json::Value fixtureOf(const std::string& script) { return replies[script]; }
};

TEST_F(ReplyBoundsTest, EveryListHasABoundTheFixturesKeepWithinAndOneRowMoreIsNamed) {
    for (const ListCase& c : everyList()) {
        SCOPED_TRACE(std::string(c.script) + " " + c.key);
        Json::Value reply = fixtureOf(c.script);
        ASSERT_TRUE(replybound::check(kindOf(c.script), reply).empty())
            << "the fixture is within every bound";
        // Asked before the list is resized, because a bound may depend on the reply's own content,
        // as the store lists do on store_info.
        const std::size_t bound = replybound::boundOf(kindOf(c.script), c.key, reply);
        ASSERT_NE(bound, replybound::kUnbounded);
        const Json::Value& own = reply[c.key];
        // An empty or absent list still needs a bound of at least 1; otherwise a fixture without
        // rows would let a bound of 0 pass unnoticed.
        EXPECT_GE(bound, own.isArray() ? std::max<std::size_t>(own.size(), 1) : 1);
        resize(reply[c.key], bound, Json::Value());
        EXPECT_EQ(replybound::check(kindOf(c.script), reply), "");
        // A null row is enough, since the row count alone causes the refusal. With a bound of 5
        // the expected text for push would be "push: 6 rows, at most 5".
        reply[c.key].append(Json::Value());
        EXPECT_EQ(replybound::check(kindOf(c.script), reply), std::string(c.key) + ": " +
                                                                  std::to_string(bound + 1) +
                                                                  " rows, at most " + std::to_string(bound));
    }
}

TEST_F(ReplyBoundsTest, TheBoundsComeFromTheGridTheAreaTableAndTheReplysStores) {
    const std::size_t tiles = static_cast<std::size_t>(Area::kGridSize) * Area::kGridSize;
    const std::size_t areaRows = DataDB::getInstance()->getRowCount(DataDB::Table::AreaData);
    ASSERT_GT(areaRows, 0u);
    Json::Value reply = fixtureOf(kVisit);
    // The 2 * tiles expected below rests on the fixture having exactly two stores.
    ASSERT_EQ(reply["store_info"].size(), 2u);
    EXPECT_EQ(replybound::boundOf(replybound::Visit, "farm_tile", reply), tiles);
    EXPECT_EQ(replybound::boundOf(replybound::Visit, "store_tile", reply), 2 * tiles) << "two stores";
    EXPECT_EQ(replybound::boundOf(replybound::Visit, "store_info", reply), areaRows);
    reply.removeMember("store_info");
    // A bound of 0 differs from kUnbounded: the list is known, but not even one row is allowed.
    EXPECT_EQ(replybound::boundOf(replybound::Visit, "store_tile", reply), 0u) << "no store, no store piece";
    EXPECT_EQ(replybound::boundOf(replybound::GameLogin, "costume", reply),
              DataDB::getInstance()->getRowCount(DataDB::Table::CostumeData));
    EXPECT_EQ(replybound::boundOf(replybound::BeforeLogin, "costume", reply), replybound::kUnbounded)
        << "not a list of that reply";
}

// ----- a reply at its bound and one row past it -----

struct BoundCase {
    const char* name;
    const char* script;
    const char* key;
    // Needed where copies of the list's first row would not do as filler.
    Json::Value pad;  // the rows added after the list's own (null: copies of its first row)
};

// gtest calls this while registering the tests, before any SetUp, so it must not read the replies
// or ask for a bound; the test body does that.
std::vector<BoundCase> boundCases() {
    const Json::Value noObject = record({{"obj_no", "0"}, {"x_no", "0"}, {"y_no", "0"}});
    const Json::Value noStore = record({{"store_no", "999"}, {"obj_no", "0"}});
    const Json::Value unknownArea =
        record({{"no", "999"}, {"level", "1"}, {"obj_no", "0"}, {"obj_date", "0"}});
    return {
        {"BeforeLoginPush", kBeforeLogin, "push", record({{"no", "3"}, {"state", "1"}})},
        {"BeforeLoginObject", kBeforeLogin, "object", record({{"obj_no", "340010100"}, {"count", "7"}})},
        {"BeforeLoginAwardList", kBeforeLogin, "award_list", Json::Value()},
        {"GameLoginCostume", kGameLogin, "costume", Json::Value()},
        {"GameLoginFranchiseReward", kGameLogin, "frn_reward", Json::Value()},
        {"GameLoginFarmTile", kGameLogin, "farm_tile", noObject},
        {"GameLoginStoreObject", kGameLogin, "store_object", noStore},
        {"GameLoginStoreInfo", kGameLogin, "store_info", unknownArea},
        {"VisitFarmObject", kVisit, "farm_object", noObject},
        {"VisitStoreInfo", kVisit, "store_info", unknownArea},
    };
}

class ReplyBoundCaseTest : public ReplyBoundsTest,
                           public ::testing::WithParamInterface<std::tuple<BoundCase, bool>> {};

TEST_P(ReplyBoundCaseTest, AtTheBoundAppliedOneRowPastRefusedWithRowOneAndNothingApplied) {
    const BoundCase& c = std::get<0>(GetParam());
    const bool past = std::get<1>(GetParam());
    // A reference, unlike fixtureOf: the resize must change the stored reply, or the fixture's own
    // length would be sent.
    Json::Value& reply = replies[c.script];
    const std::size_t bound = replybound::boundOf(kindOf(c.script), c.key, reply);
    ASSERT_NE(bound, replybound::kUnbounded);
    ASSERT_GT(bound, 0u);
    // A bound of 40 sends 40 rows or 41. The list's own rows stay in front, so the values expected
    // from the fixture still hold after padding.
    resize(reply[c.key], bound + (past ? 1 : 0), c.pad);

    // Marker values that differ from what the fixtures bring (60, true, 35000, "buddy_1"), so an
    // applied reply and an untouched holder can be told apart.
    ServerManager::getInstance()->setMaxLevel(77);
    ConfigManager::getInstance()->setPushGift(false);
    PlayerUser::getInstance()->setGold(999);
    BuddyUser::getInstance()->setID("nobody");
    // Read after the setters above, so a write they cause is not blamed on the reply.
    const unsigned long writes = engine::UserDefault::getInstance()->getWriteCount();
    engine::Journal::instance().clear();

    const bool visit = kindOf(c.script) == replybound::Visit;
    MyGame* game = nullptr;
    if (visit) {
        game = buddy();
    } else {
        engine::Scene* scene = UserGame::createScene();
        engine::Director::getInstance()->replaceScene(scene);
        engine::TestDriver::advance(1.0f);
        // The scene's child is the shop itself; game stays null if none is found and the assertion
        // below ends the test.
        for (engine::Node* child : scene->getChildren())
            if (auto* own = dynamic_cast<UserGame*>(child)) game = own;
    }
    ASSERT_NE(game, nullptr);
    // The game object exists in both outcomes; only the login flag tells a refused reply from an
    // applied one.
    EXPECT_EQ(game->isLogined(), !past);
    EXPECT_EQ(rowOnePopups(), past ? 1 : 0);
    if (!past) {
        EXPECT_GT(AreaManager::getInstance()->getAreaCount(), 0);
        if (visit) {
            EXPECT_EQ(BuddyUser::getInstance()->getID(), "buddy_1");
        } else {
            EXPECT_EQ(ServerManager::getInstance()->getMaxLevel(), 60);
            EXPECT_TRUE(ConfigManager::getInstance()->isPushGift());
            EXPECT_EQ(PlayerUser::getInstance()->getGold(), 35000);
            EXPECT_EQ(InvenItemManager::getInstance()->getNum(5006, 0), 2);
        }
        return;
    }
    EXPECT_EQ(AreaManager::getInstance()->getAreaCount(), 0) << "no area built";
    if (visit) {
        EXPECT_EQ(BuddyUser::getInstance()->getID(), "nobody");
        // The visit leaves the player's gold marker alone, so the exact 999 can be expected here,
        // while the own shop can only rule out 35000.
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), 999);
        return;
    }
    // The shop's set-up empties the holders before it sends; the refused reply fills none of them.
    EXPECT_NE(PlayerUser::getInstance()->getGold(), 35000);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(5006, 0), 0);
    // Only for a refused first reply: when the game login is refused, the before-login reply ahead
    // of it was within its bounds and has already been accepted, so the markers and the write
    // count may have moved.
    if (kindOf(c.script) == replybound::BeforeLogin) {
        EXPECT_EQ(sentCount(kGameLogin), 0) << "the chain stops";
        EXPECT_EQ(ServerManager::getInstance()->getMaxLevel(), 77);
        EXPECT_FALSE(ConfigManager::getInstance()->isPushGift());
        EXPECT_EQ(engine::UserDefault::getInstance()->getWriteCount(), writes)
            << "the settings file untouched";
    }
}

// Ten cases times two outcomes make 20 tests. The suffix must be unique and alphanumeric for
// gtest, for example BeforeLoginPushOneRowPast.
INSTANTIATE_TEST_SUITE_P(Lists, ReplyBoundCaseTest,
                         ::testing::Combine(::testing::ValuesIn(boundCases()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<BoundCase, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "OneRowPast" : "AtTheBound");
                         });

}  // namespace
