// The pure rules of the producing and serving objects: outputs, instant prices, part-timer and help
// state steps, keep thresholds, and the tiles and sides of stands, chairs, tables and doors. The
// object classes call these; a rule that meets an impossible input gives a neutral value and the
// caller logs it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Types.h"

namespace objrule {

// Rubies to finish at once: one for every started `secondsPerRuby` still to go; 0 when nothing
// (or less than nothing) remains.
int instantCostRuby(int64_t remainSec, float secondsPerRuby);
// `output` x 100 / `total`, integer division; 0 when the total is 0 or less.
int completePercent(int output, int total);

// Cook station: the food counted by the time elapsed against the recipe's produce time (state 2), the
// recipe output once done (state 3), 0 otherwise or when the produce time is 0.
int cookOutputCount(int objectState, int64_t start, int64_t end, int64_t remain, int output, int produceTime);
constexpr float kCookSecondsPerRuby = 300.0f;

// Part-timer states of a cook station.
enum AlbaState : int {
    AlbaNone = 0,
    AlbaOpen = 1,
    AlbaRequested = 2,
    AlbaWorking = 3,
    AlbaFinished = 4,
    AlbaOpenDisabled = 6
};
// The part-timer state a station moving to `objectState` applies (a value equal to the current one
// is applied again); none when the state keeps its part-timer state.
std::optional<int> albaStateForObjectState(int objectState, int albaState);
// After a part-timer turned the job down, by the station's object state.
std::optional<int> albaStateAfterReject(int objectState);
// Hiring became possible (true) or impossible: open stations swap between 1 and 6. The same rule
// moves a field's help state between 1 and 5 (`openState`, `disabledState`).
std::optional<int> stateAfterRequestEnable(bool requestEnabled, int state, int openState, int disabledState);
// The particle a part-timer state shows: 402 at work, 403 finished, 0 none.
int albaParticle(int albaState);

// What the part-timer balloon of a station depends on.
struct AlbaBalloonInput {
    int albaState = 0;
    int gameType = 0;
    int objectState = 0;
    int albaType = 0;
    bool albaEnable = false;     // the property allows part-timers
    bool requestEnable = false;  // AlbaManager::isRequestEnable
    int buddyRelation = 0;       // the visited buddy's relation type
    int albaProduceTime = 0;     // the property's part-timer produce time
    int64_t produceRemain = 0;
};
// The balloon tag to show: 8, 9 or 10 (open, by part-timer type), 11 (requested), 19 (requested in
// a promotion shop), 12 (at work in a visit); 0 for none.
int albaBalloonTag(const AlbaBalloonInput& in);

// Keep: the sold portions from which the income balloon shows, by edition.
int keepIncomeThreshold(int edition);
// Seconds until the stock is sold at one portion per guest interval; 0 without food or stock.
int keepSellRemainSec(int foodNo, int count, float guestIntervalSec);
constexpr float kKeepSecondsPerRuby = 300.0f;
// Gold of `count` portions; 0 without food or below one portion.
int keepFoodGold(int foodNo, int count, int sellPrice);
// Gold of the sold portions; 0 without food.
int keepSoldGold(int foodNo, int soldCount, int sellPrice);
// Whether the own shop's keep shows its income balloon: the threshold reached, or a food sold out.
bool keepShowsIncome(int gameType, int soldCount, int threshold, int foodNo, int count);

// Material field: one unit per elapsed unit time (state 2), the maximum once finished (state 3), 0
// otherwise or when the unit time is 0.
int fieldOutputCount(int objectState, int64_t start, int64_t end, int64_t remain, int unitTime,
                     int maxOutput);
// Seconds one ruby buys: 600 in the global edition, 300 in the others.
float fieldSecondsPerRuby(int edition);
// What one frame of a growing field does by its growth stage.
enum class FieldStep { None, SecondStage, Finish };
FieldStep fieldGrowStep(int subState, int64_t produceRemain, int produceTotalTime);
// Help states of a material field.
enum HelpState : int {
    HelpNone = 0,
    HelpOpen = 1,
    HelpRequested = 2,
    HelpRunning = 3,
    HelpDone = 4,
    HelpOpenDisabled = 5
};
// The help balloon tag: 3 open (buddy visit, requests enabled), 4 requested (own shop or visit), 5
// running (visit); 0 for none.
int helpBalloonTag(int helpState, int gameType, bool requestEnable);
// The particle a help state shows: 400 running, 401 done, 0 none.
int helpParticle(int helpState);

// Table sides 0 top, 1 bottom, 2 left, 3 right: the bone that carries the food there ("" outside).
const char* tableSideBone(int side);
// A footprint's neighbour: direction or side 0 above (y − h), 1 below (y + h), 2 left (x − w),
// 3 right (x + w); none for another value. Chairs find their table this way, tables their chairs.
std::optional<engine::Vec2> neighbourTile(int dirOrSide, const engine::Vec2& tile, const engine::Size& size);
// The table side a chair facing `chairDirection` serves, and back: the direction a chair on `side`
// faces (the mapping is its own inverse); −1 outside 0 to 3.
int chairFoodSide(int chairDirection);
int tableChairDirection(int side);

// Sell stand: the tile in front where a guest buys (direction 1 below, 3 to the right) and the way
// the guest faces there (0, 2); none and −1 for directions 0 and 2.
std::optional<engine::Vec2> standGuestTile(int direction, const engine::Vec2& tile);
int standGuestDirection(int direction);
// Cook station: the tile where the cook character stands (direction 1 lower left, 3 right).
std::optional<engine::Vec2> cookEmployeeTile(int direction, const engine::Vec2& tile);
// Door: the way-in and way-out tiles in front of it (directions 1 and 3).
struct DoorFront {
    engine::Vec2 wayIn, wayOut;
};
std::optional<DoorFront> doorFrontTiles(int direction, const engine::Vec2& tile);
// A door stands on 4 x 4 tiles.
constexpr int kDoorSize = 4;

}  // namespace objrule
