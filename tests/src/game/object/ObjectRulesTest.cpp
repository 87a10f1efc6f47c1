// The producing and serving objects' rules: outputs, prices, state steps, tiles and sides.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/util/Edition.h"
#include "game/object/ObjectRules.h"

namespace {

using engine::Size;
using engine::Vec2;

// Turns a tile into text so that an empty optional compares equal to "none" and a failed check
// prints readable coordinates. Fractions are cut off by the int conversion.
std::string tileText(const std::optional<Vec2>& t) {
    return t ? "(" + std::to_string(int(t->x)) + ", " + std::to_string(int(t->y)) + ")" : "none";
}

// Used in failure messages, where an empty optional has to print as something.
std::string stateText(const std::optional<int>& s) {
    return s ? std::to_string(*s) : "none";
}

// A 600 s recipe of output 10, started at 1000.
struct CookCase {
    // Object state: in the cases below 2 is a running recipe, 3 a finished one, 1 idle and 0 under
    // construction.
    int state;
    int64_t remain;
    int output, produceTime;
    int count, ruby;
};

TEST(ObjectRulesCook, OutputGrowsWithElapsedTimeAndPriceWithStartedFiveMinutes) {
    const CookCase cases[] = {
        {2, 90, 10, 600, 8, 1},   // 510 s of 600 elapsed
        {2, 301, 10, 600, 4, 2},  // one second over a ruby's worth
        {2, 300, 10, 600, 5, 1},  // exactly one ruby's worth
        {2, 600, 10, 600, 0, 2},  // just started
        {2, 0, 10, 600, 10, 0},   // nothing left
        {2, 90, 10, 0, 0, 1},     // a recipe without produce time counts nothing
        {3, 0, 10, 600, 10, 0},   // done: the whole output
        {1, 0, 10, 600, 0, 0},    // idle
        {0, 0, 10, 600, 0, 0},    // under construction
        {2, -5, 10, 600, 10, 0},  // an unclamped overrun never costs
    };
    for (const CookCase& c : cases) {
        // Start and end are fixed and only the remaining time varies, so elapsed time is 600 -
        // remain. With 90 left, 510 * 10 / 600 = 8.5 is cut to 8; with 301 left, 299 * 10 / 600
        // gives 4.
        const int64_t start = 1000, end = start + 600;
        EXPECT_EQ(objrule::cookOutputCount(c.state, start, end, c.remain, c.output, c.produceTime), c.count)
            << "state " << c.state << " remain " << c.remain;
        // The price rounds up to whole rubies of 300 s: 300 costs 1 and 301 costs 2, while zero or
        // negative time costs nothing.
        EXPECT_EQ(objrule::instantCostRuby(c.remain, objrule::kCookSecondsPerRuby), c.ruby)
            << "remain " << c.remain;
    }
}

TEST(ObjectRulesCook, DividesByTheRecipeTimeNotTheRunLength) {
    // A 300 s run (a shortened one) of a 600 s recipe: after 300 s half the output.
    EXPECT_EQ(objrule::cookOutputCount(2, 0, 300, 0, 10, 600), 5);
}

TEST(ObjectRulesProduction, CompletePercentTruncatesAndSurvivesZeroTotal) {
    EXPECT_EQ(objrule::completePercent(8, 10), 80);
    // 200 / 3 is 66.67, and the fraction is dropped, not rounded up to 67.
    EXPECT_EQ(objrule::completePercent(2, 3), 66);
    EXPECT_EQ(objrule::completePercent(5, 0), 0);
}

// Part-timer state after the station's object state changes, by (object state, part-timer state).
struct AlbaObjectCase {
    int objectState, albaState;
    // Empty means the part-timer's state is left as it is, which differs from moving to state 0.
    std::optional<int> next;
};

TEST(ObjectRulesAlba, ObjectStateMovesThePartTimer) {
    // Object state 1 resets the part-timer to 0 and object state 2 opens the station with 1. At
    // object state 3 a requested part-timer (2) stays at 2, a working one (3) becomes 4, and the
    // other listed states give no move.
    const AlbaObjectCase cases[] = {
        {1, 3, 0},  {1, 0, 0},  {2, 0, 1},  {2, 2, 1},  {3, 2, 2},  {3, 3, 4},
        {3, 1, {}}, {3, 6, {}}, {3, 0, {}}, {0, 3, {}}, {4, 1, {}},
    };
    for (const AlbaObjectCase& c : cases) {
        EXPECT_EQ(objrule::albaStateForObjectState(c.objectState, c.albaState), c.next)
            << "object " << c.objectState << " alba " << c.albaState << " gave "
            << stateText(objrule::albaStateForObjectState(c.objectState, c.albaState));
    }
}

TEST(ObjectRulesAlba, RejectReopensOnlyWhileCooking) {
    // Indexed by object state 0 to 4. After a rejection a cooking station (2) goes back to open
    // (1), states 1 and 3 close it with 0, and states 0 and 4 give no change.
    const std::optional<int> expected[] = {{}, 0, 1, 0, {}};
    for (int state = 0; state <= 4; ++state) {
        EXPECT_EQ(objrule::albaStateAfterReject(state), expected[state]) << "object state " << state;
    }
}

struct EnableCase {
    bool enabled;
    int state;
    // Empty when the switch changes nothing, so that a caller can tell this from a real move.
    std::optional<int> next;
};

TEST(ObjectRulesAlba, HiringSwitchMovesOnlyOpenStations) {
    // The switch moves 1 to 6 when turned off and 6 to 1 when turned on. Switching to the setting
    // already in force gives no move, nor do the other states listed.
    const EnableCase cases[] = {
        {false, 1, 6},  {true, 6, 1},  {true, 1, {}},  {false, 6, {}},
        {false, 2, {}}, {true, 3, {}}, {false, 0, {}},
    };
    for (const EnableCase& c : cases) {
        EXPECT_EQ(objrule::stateAfterRequestEnable(c.enabled, c.state, objrule::AlbaOpen,
                                                   objrule::AlbaOpenDisabled),
                  c.next)
            << "enabled " << c.enabled << " state " << c.state;
    }
}

TEST(ObjectRulesAlba, ParticlesAtWorkAndFinished) {
    // Indexed by part-timer state 0 to 6: work in state 3 has particle 402, the finished state 4
    // has 403, and 0 stands for no particle.
    const int expected[] = {0, 0, 0, 402, 403, 0, 0};
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(objrule::albaParticle(s), expected[s]) << "alba state " << s;
}

struct AlbaBalloonCase {
    const char* what;
    objrule::AlbaBalloonInput in;
    int tag;
};

// A baseline that meets all the conditions for an open balloon, so each case below can break or
// change one of them and show its effect. The part-timer's type is left to the caller because it
// selects the tag.
objrule::AlbaBalloonInput openInVisit(int albaType) {
    objrule::AlbaBalloonInput in;
    in.albaState = 1;
    in.gameType = 2;
    in.objectState = 2;
    in.albaType = albaType;
    in.albaEnable = true;
    in.requestEnable = true;
    in.buddyRelation = 1;
    in.albaProduceTime = 100;
    // One second more than the part-timer needs, the smallest remainder that still shows the
    // balloon. The "too little left" case lowers it to 100, equal to the need, and gets 0.
    in.produceRemain = 101;
    return in;
}

// The input is taken by value, so the change touches a copy and cases cannot affect one another.
// The lambdas capture nothing and therefore convert to the plain function pointer.
objrule::AlbaBalloonInput with(objrule::AlbaBalloonInput in, void (*change)(objrule::AlbaBalloonInput&)) {
    change(in);
    return in;
}

TEST(ObjectRulesAlba, BalloonByStateGameTypeAndConditions) {
    const AlbaBalloonCase cases[] = {
        {"open to all", openInVisit(0), 8},
        {"open to each", openInVisit(1), 9},
        {"reserved", openInVisit(2), 10},
        {"another type", openInVisit(3), 0},
        {"following each other",
         with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.buddyRelation = 3; }), 8},
        {"not following", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.buddyRelation = 2; }), 0},
        {"own shop", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.gameType = 1; }), 0},
        {"requests off", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.requestEnable = false; }),
         0},
        {"no part-timers", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.albaEnable = false; }),
         0},
        {"too little left", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.produceRemain = 100; }),
         0},
        {"requested, own, cooking",
         with(openInVisit(0),
              [](objrule::AlbaBalloonInput& i) {
                  // A requested part-timer shows tag 11 in one's own shop while the object state
                  // is still the baseline's 2.
                  i.albaState = 2;
                  i.gameType = 1;
              }),
         11},
        {"requested, own, done",
         with(openInVisit(0),
              [](objrule::AlbaBalloonInput& i) {
                  // The same request with the object state at 3 shows nothing in one's own shop.
                  i.albaState = 2;
                  i.gameType = 1;
                  i.objectState = 3;
              }),
         0},
        {"requested, visit, done",
         with(openInVisit(0),
              [](objrule::AlbaBalloonInput& i) {
                  // With game type left at 2, the finished object keeps tag 11, unlike in one's
                  // own shop.
                  i.albaState = 2;
                  i.objectState = 3;
              }),
         11},
        {"requested, promotion",
         with(openInVisit(0),
              [](objrule::AlbaBalloonInput& i) {
                  // Game type 3 has a tag of its own, 19, for a requested part-timer.
                  i.albaState = 2;
                  i.gameType = 3;
              }),
         19},
        {"working, visit", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.albaState = 3; }), 12},
        {"working, own",
         with(openInVisit(0),
              [](objrule::AlbaBalloonInput& i) {
                  // Work in progress shows tag 12 on a visit but nothing in one's own shop.
                  i.albaState = 3;
                  i.gameType = 1;
              }),
         0},
        {"finished", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.albaState = 4; }), 0},
        {"disabled", with(openInVisit(0), [](objrule::AlbaBalloonInput& i) { i.albaState = 6; }), 0},
    };
    for (const AlbaBalloonCase& c : cases) EXPECT_EQ(objrule::albaBalloonTag(c.in), c.tag) << c.what;
}

struct KeepCase {
    int foodNo, count;
    // Seconds per portion sold; a float, so the total can have a fraction to cut off.
    float interval;
    int remainSec, ruby;
};

TEST(ObjectRulesKeep, SaleTimeAndPrice) {
    const KeepCase cases[] = {
        {1001, 12, 7.5f, 90, 1}, {1001, 41, 7.5f, 307, 2}, {1001, 40, 7.5f, 300, 1}, {0, 12, 7.5f, 0, 0},
        {1001, 0, 7.5f, 0, 0},   {1001, -3, 7.5f, 0, 0},   {1001, 5, 0.0f, 0, 0},
    };
    for (const KeepCase& c : cases) {
        // The time is count * interval cut to whole seconds: 41 * 7.5 = 307.5 gives 307. No food,
        // no portions, a negative count or a zero interval all give 0.
        const int sec = objrule::keepSellRemainSec(c.foodNo, c.count, c.interval);
        EXPECT_EQ(sec, c.remainSec) << c.count << " portions";
        // The price is taken from the truncated seconds, rounding up: 307 costs 2 rubies and 300
        // costs 1.
        EXPECT_EQ(objrule::instantCostRuby(sec, objrule::kKeepSecondsPerRuby), c.ruby)
            << c.count << " portions";
    }
}

TEST(ObjectRulesKeep, IncomeThresholdByEdition) {
    // Only the global edition differs here, with 50 sales instead of 10 before the income balloon
    // shows.
    EXPECT_EQ(objrule::keepIncomeThreshold(edition::Korea), 10);
    EXPECT_EQ(objrule::keepIncomeThreshold(edition::Japan), 10);
    EXPECT_EQ(objrule::keepIncomeThreshold(edition::KoreaFree), 10);
    EXPECT_EQ(objrule::keepIncomeThreshold(edition::Global), 50);
}

struct IncomeCase {
    int gameType, sold, threshold, foodNo, count;
    bool shows;
};

TEST(ObjectRulesKeep, IncomeBalloonFromThresholdOrSoldOut) {
    // In game type 1 the balloon shows once sold reaches the threshold, equality included, or when
    // the count is 0 while a food number is still set. An empty display with food 0 shows nothing,
    // and game types 2 and 3 show nothing even when one of those conditions holds.
    const IncomeCase cases[] = {
        {1, 9, 10, 1001, 3, false},  {1, 10, 10, 1001, 3, true}, {1, 49, 50, 1001, 3, false},
        {1, 50, 50, 1001, 3, true},  {1, 0, 10, 1001, 0, true},  {1, 0, 10, 0, 0, false},
        {2, 10, 10, 1001, 3, false}, {3, 0, 10, 1001, 0, false},
    };
    for (const IncomeCase& c : cases) {
        EXPECT_EQ(objrule::keepShowsIncome(c.gameType, c.sold, c.threshold, c.foodNo, c.count), c.shows)
            << "game " << c.gameType << " sold " << c.sold << "/" << c.threshold << " food " << c.foodNo
            << " x" << c.count;
    }
}

TEST(ObjectRulesKeep, GoldOfStockAndOfSales) {
    // Stock is worth count times unit gold, 12 * 30 = 360, as long as a food number is set.
    EXPECT_EQ(objrule::keepFoodGold(1001, 12, 30), 360);
    EXPECT_EQ(objrule::keepFoodGold(1001, 0, 30), 0);
    EXPECT_EQ(objrule::keepFoodGold(0, 12, 30), 0);
    EXPECT_EQ(objrule::keepSoldGold(1001, 7, 30), 210);
    // Sales stay counted after the food is removed, but are worth nothing then.
    EXPECT_EQ(objrule::keepSoldGold(0, 7, 30), 0);
}

// A 600 s run with a unit time of 60 s and a maximum of 10, started at 0.
struct FieldCase {
    int state;
    int64_t remain;
    int unitTime;
    int count;
};

TEST(ObjectRulesField, OutputCountsWholeUnits) {
    // Elapsed time is divided by the unit time and cut: 241 left means 359 / 60 = 5 units, and one
    // second later 360 / 60 = 6. State 3 gives the maximum whatever remains, state 1 gives 0, and
    // a unit time of 0 gives 0 instead of a division by zero.
    const FieldCase cases[] = {
        {2, 300, 60, 5}, {2, 600, 60, 0},  {2, 241, 60, 5}, {2, 240, 60, 6},
        {2, 0, 60, 10},  {3, 300, 60, 10}, {1, 300, 60, 0}, {2, 300, 0, 0},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(objrule::fieldOutputCount(c.state, 0, 600, c.remain, c.unitTime, 10), c.count)
            << "state " << c.state << " remain " << c.remain << " unit " << c.unitTime;
    }
}

struct FieldPriceCase {
    int edition;
    int64_t remain;
    int ruby;
};

TEST(ObjectRulesField, PricePerFiveMinutesOrTenInTheGlobalEdition) {
    const FieldPriceCase cases[] = {
        {edition::Korea, 301, 2},   {edition::Korea, 300, 1},  {edition::Japan, 301, 2},
        {edition::KoreaFree, 1, 1}, {edition::Global, 301, 1}, {edition::Global, 600, 1},
        {edition::Global, 601, 2},  {edition::Global, 0, 0},
    };
    for (const FieldPriceCase& c : cases) {
        // The edition picks the seconds per ruby, and instantCostRuby rounds up as for cooking:
        // 301 s costs 2 at 300 s a ruby but 1 at 600, and 601 s costs 2 in the global edition.
        EXPECT_EQ(objrule::instantCostRuby(c.remain, objrule::fieldSecondsPerRuby(c.edition)), c.ruby)
            << "edition " << c.edition << " remain " << c.remain;
    }
}

struct GrowCase {
    int subState;
    int64_t remain;
    objrule::FieldStep step;
};

TEST(ObjectRulesField, SecondStageBelowHalfThenFinishBelowOneSecond) {
    using S = objrule::FieldStep;
    // The second stage needs strictly less than half of the 600 s, so 300 stays and 299 moves. One
    // call makes at most one step: sub-state 0 with nothing left goes to the second stage, and the
    // next call, with sub-state 1, finishes. Sub-state 2 has no further step.
    const GrowCase cases[] = {
        {0, 300, S::None}, {0, 299, S::SecondStage}, {0, 0, S::SecondStage},  // finishing waits a frame
        {1, 299, S::None}, {1, 1, S::None},          {1, 0, S::Finish},      {2, 0, S::None},
    };
    for (const GrowCase& c : cases) {
        EXPECT_EQ(objrule::fieldGrowStep(c.subState, c.remain, 600), c.step)
            << "sub-state " << c.subState << " remain " << c.remain;
    }
    // An odd total halves by integer division: 301 / 2 = 150.
    EXPECT_EQ(objrule::fieldGrowStep(0, 150, 301), S::None);
    // 149 is the first whole second below the halved 150.
    EXPECT_EQ(objrule::fieldGrowStep(0, 149, 301), S::SecondStage);
}

struct HelpCase {
    int helpState, gameType;
    bool requestEnable;
    int tag, particle;
};

TEST(ObjectRulesField, HelpStatesBalloonsAndParticles) {
    // An open field (1) shows tag 3 only on a visit with requests enabled. State 2 shows 4 in game
    // types 1 and 2 without looking at the switch, and state 3 shows 5 on a visit.
    const HelpCase cases[] = {
        {0, 2, true, 0, 0},   {1, 2, true, 3, 0},   {1, 2, false, 0, 0}, {1, 1, true, 0, 0},
        {2, 1, false, 4, 0},  {2, 2, false, 4, 0},  {2, 3, true, 0, 0},  {3, 2, true, 5, 400},
        {3, 1, true, 0, 400}, {4, 2, true, 0, 401}, {5, 2, true, 0, 0},
    };
    for (const HelpCase& c : cases) {
        EXPECT_EQ(objrule::helpBalloonTag(c.helpState, c.gameType, c.requestEnable), c.tag)
            << "help " << c.helpState << " game " << c.gameType << " enabled " << c.requestEnable;
        // The particle depends on the help state alone: 400 for state 3 and 401 for state 4, so it
        // runs in game type 1 too, where state 3 has no balloon.
        EXPECT_EQ(objrule::helpParticle(c.helpState), c.particle) << "help " << c.helpState;
    }
    // Requests switched off and on move open fields between 1 and 5 only.
    EXPECT_EQ(objrule::stateAfterRequestEnable(false, 1, objrule::HelpOpen, objrule::HelpOpenDisabled), 5);
    // The rule is the part-timers' one with other state numbers passed in: here the pair is 1 and
    // 5 instead of 1 and 6.
    EXPECT_EQ(objrule::stateAfterRequestEnable(true, 5, objrule::HelpOpen, objrule::HelpOpenDisabled), 1);
    EXPECT_EQ(objrule::stateAfterRequestEnable(false, 3, objrule::HelpOpen, objrule::HelpOpenDisabled),
              std::nullopt);
}

// Chairs and tables: side, bone, neighbour tile and chair direction.
struct SideCase {
    int chairDirection;
    int side;
    const char* bone;
    Vec2 tableTile;  // of a 1 x 2 chair (after its turn) on (5, 7)
};

TEST(ObjectRulesFurniture, ChairFacesTheTableSideItServes) {
    // A chair in direction 0 has its table at lower y and serves the table's "food_b" side;
    // direction 1 looks the opposite way along y, and 2 and 3 do the same along x.
    const SideCase cases[] = {
        {0, 1, "food_b", Vec2(5, 5)},
        {1, 0, "food_t", Vec2(5, 9)},
        {2, 3, "food_r", Vec2(4, 7)},
        {3, 2, "food_l", Vec2(6, 7)},
    };
    for (const SideCase& c : cases) {
        EXPECT_EQ(objrule::chairFoodSide(c.chairDirection), c.side) << "direction " << c.chairDirection;
        // This must stay the inverse of chairFoodSide, or a table would look for a chair facing
        // away from it.
        EXPECT_EQ(objrule::tableChairDirection(c.side), c.chairDirection) << "side " << c.side;
        EXPECT_STREQ(objrule::tableSideBone(c.side), c.bone);
        // The step is the footprint's length along the axis looked at: with 1 x 2 on (5, 7), y
        // changes by 2 to 5 or 9, and x by 1 to 4 or 6.
        EXPECT_EQ(tileText(objrule::neighbourTile(c.chairDirection, Vec2(5, 7), Size(1, 2))),
                  tileText(c.tableTile))
            << "direction " << c.chairDirection;
    }
    // Values outside 0 to 3 give -1, an empty bone name or an empty tile, never a wrapped-around
    // side.
    EXPECT_EQ(objrule::chairFoodSide(4), -1);
    EXPECT_EQ(objrule::chairFoodSide(-1), -1);
    EXPECT_EQ(objrule::tableChairDirection(7), -1);
    EXPECT_STREQ(objrule::tableSideBone(4), "");
    EXPECT_FALSE(objrule::neighbourTile(4, Vec2(5, 7), Size(1, 1)));
}

TEST(ObjectRulesFurniture, TableFindsItsChairsPastItsFootprint) {
    // A 2 x 3 table on (10, 10): a chair on the right stands two tiles over, one below three.
    EXPECT_EQ(tileText(objrule::neighbourTile(0, Vec2(10, 10), Size(2, 3))), "(10, 7)");
    EXPECT_EQ(tileText(objrule::neighbourTile(1, Vec2(10, 10), Size(2, 3))), "(10, 13)");
    EXPECT_EQ(tileText(objrule::neighbourTile(2, Vec2(10, 10), Size(2, 3))), "(8, 10)");
    EXPECT_EQ(tileText(objrule::neighbourTile(3, Vec2(10, 10), Size(2, 3))), "(12, 10)");
}

struct StandCase {
    int direction;
    std::optional<Vec2> guestTile;
    int guestDirection;
    std::optional<Vec2> cookTile;
};

TEST(ObjectRulesFurniture, StandGuestTilesAndCookTilesByDirection) {
    // Directions 1 and 3 have tiles; 0, 2 and the out-of-range 5 give none and a guest direction
    // of -1. From (8, 4), direction 1 puts the guest at y + 1 and the cook at x - 1, y + 1, while
    // direction 3 gives x + 1 for both.
    const StandCase cases[] = {
        {0, std::nullopt, -1, std::nullopt}, {1, Vec2(8, 5), 0, Vec2(7, 5)},
        {2, std::nullopt, -1, std::nullopt}, {3, Vec2(9, 4), 2, Vec2(9, 4)},
        {5, std::nullopt, -1, std::nullopt},
    };
    for (const StandCase& c : cases) {
        EXPECT_EQ(tileText(objrule::standGuestTile(c.direction, Vec2(8, 4))), tileText(c.guestTile))
            << "direction " << c.direction;
        EXPECT_EQ(objrule::standGuestDirection(c.direction), c.guestDirection) << "direction " << c.direction;
        EXPECT_EQ(tileText(objrule::cookEmployeeTile(c.direction, Vec2(8, 4))), tileText(c.cookTile))
            << "direction " << c.direction;
    }
}

TEST(ObjectRulesFurniture, DoorFrontTilesByDirection) {
    const auto one = objrule::doorFrontTiles(1, Vec2(20, 12));
    // The optional must hold a value before it is read through the arrow, so the test stops here
    // if it is empty.
    ASSERT_TRUE(one);
    // In direction 1 the way in is the farther tile, x - 2, and the way out the nearer, x - 1. In
    // direction 3 it is the other way round along y: in at y - 1, out at y - 2.
    EXPECT_EQ(tileText(one->wayIn), "(18, 12)");
    EXPECT_EQ(tileText(one->wayOut), "(19, 12)");
    const auto three = objrule::doorFrontTiles(3, Vec2(20, 12));
    ASSERT_TRUE(three);
    EXPECT_EQ(tileText(three->wayIn), "(20, 11)");
    EXPECT_EQ(tileText(three->wayOut), "(20, 10)");
    EXPECT_FALSE(objrule::doorFrontTiles(0, Vec2(20, 12)));
    EXPECT_FALSE(objrule::doorFrontTiles(2, Vec2(20, 12)));
}

}  // namespace
