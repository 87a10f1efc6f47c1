/*
 * Computes the numbers, tags, tiles and next states that the shop objects act on, from plain
 * arguments alone. Nothing here keeps state or touches a scene, so the order of calls does not
 * matter and equal input gives equal output. State rules return an empty optional for "leave it as
 * it is", which differs from returning a state equal to the current one. Tag and particle rules
 * use 0 for none, and direction rules use -1 or an empty optional. Callers must test for these
 * before using a result.
 */
#include "game/object/ObjectRules.h"

#include "base/util/Edition.h"
#include "base/util/MyUtil.h"

namespace objrule {

int instantCostRuby(int64_t remainSec, float secondsPerRuby) {
    if (remainSec <= 0 || secondsPerRuby <= 0.0f) return 0;
    // A started interval costs a full ruby: 301 seconds at 300 per ruby give 1.003, rounded up to
    // 2.
    return MyUtil::RoundUp(static_cast<float>(remainSec) / secondsPerRuby);
}

int completePercent(int output, int total) {
    return total > 0 ? output * 100 / total : 0;
}

namespace {

// Whole units of `unitTime` in the time elapsed of a run, in 32-bit as the panel reads it.
int elapsedUnits(int64_t start, int64_t end, int64_t remain, int64_t perUnitNumerator, int unitTime) {
    // Elapsed time is the run's length minus what remains. A run from 1000 to 1600 with 200 left
    // has 400 elapsed; with numerator 5 and unit time 600 that is 2000 / 600 = 3. Multiplying
    // before dividing keeps the fraction until the end, and the 64-bit product cannot overflow for
    // 32-bit factors. The result is not capped here.
    if (unitTime <= 0) return 0;
    const int32_t elapsed = static_cast<int32_t>((end - start) - remain);
    return static_cast<int>(static_cast<int64_t>(elapsed) * perUnitNumerator / unitTime);
}

}  // namespace

int cookOutputCount(int objectState, int64_t start, int64_t end, int64_t remain, int output,
                    int produceTime) {
    if (objectState == 3) return output;
    if (objectState != 2) return 0;
    // The output is the numerator, so the count rises evenly and reaches the full recipe output
    // when the elapsed time equals the produce time.
    return elapsedUnits(start, end, remain, output, produceTime);
}

std::optional<int> albaStateForObjectState(int objectState, int albaState) {
    switch (objectState) {
        case 1:
            return AlbaNone;
        case 2:
            // Starting to cook opens the job whatever the part-timer state was before.
            return AlbaOpen;
        case 3:
            // When the food is done, a pending request survives and a working part-timer becomes
            // finished. Any other state is kept, which the empty result tells the caller.
            if (albaState == AlbaRequested) return AlbaRequested;
            if (albaState == AlbaWorking) return AlbaFinished;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<int> albaStateAfterReject(int objectState) {
    if (objectState == 1 || objectState == 3) return AlbaNone;
    // Only a station still cooking can offer the job again; an idle or finished one drops it.
    if (objectState == 2) return AlbaOpen;
    return std::nullopt;
}

// Only the open and disabled states swap. With 1 and 6, state 1 becomes 6 when requests stop,
// while a station in state 3 keeps its part-timer.
std::optional<int> stateAfterRequestEnable(bool requestEnabled, int state, int openState, int disabledState) {
    if (requestEnabled && state == disabledState) return openState;
    if (!requestEnabled && state == openState) return disabledState;
    return std::nullopt;
}

int albaParticle(int albaState) {
    if (albaState == AlbaWorking) return 402;
    if (albaState == AlbaFinished) return 403;
    return 0;
}

int albaBalloonTag(const AlbaBalloonInput& in) {
    switch (in.albaState) {
        case AlbaOpen: {
            const bool following = in.buddyRelation == 1 || in.buddyRelation == 3;
            // The job must end strictly before the food does: a part-timer time of 600 shows the
            // balloon with 601 seconds left but not with 600.
            if (in.gameType != 2 || !in.albaEnable || !in.requestEnable || !following ||
                !(in.albaProduceTime < in.produceRemain))
                return 0;
            // The range check keeps the sum within tags 8 to 10, as an unknown type would
            // otherwise run into the tags of other balloons.
            if (in.albaType >= 0 && in.albaType <= 2) return 8 + in.albaType;
            return 0;
        }
        case AlbaRequested:
            if ((in.gameType == 1 && in.objectState == 2) || in.gameType == 2) return 11;
            if (in.gameType == 3) return 19;
            return 0;
        case AlbaWorking:
            return in.gameType == 2 ? 12 : 0;
        default:
            return 0;
    }
}

int keepIncomeThreshold(int ed) {
    return ed == edition::Global ? 50 : 10;
}

int keepSellRemainSec(int foodNo, int count, float guestIntervalSec) {
    if (foodNo == 0 || count <= 0) return 0;
    // The fraction is cut off: 3 portions at 2.5 seconds give 7.
    return static_cast<int>(static_cast<float>(count) * guestIntervalSec);
}

int keepFoodGold(int foodNo, int count, int sellPrice) {
    return (foodNo == 0 || count < 1) ? 0 : count * sellPrice;
}

int keepSoldGold(int foodNo, int soldCount, int sellPrice) {
    return foodNo == 0 ? 0 : soldCount * sellPrice;
}

bool keepShowsIncome(int gameType, int soldCount, int threshold, int foodNo, int count) {
    // Selling out counts only with a food set, so a keep that holds no food shows income only
    // through the threshold.
    return gameType == 1 && (soldCount >= threshold || (foodNo != 0 && count <= 0));
}

int fieldOutputCount(int objectState, int64_t start, int64_t end, int64_t remain, int unitTime,
                     int maxOutput) {
    if (objectState == 3) return maxOutput;
    if (objectState != 2) return 0;
    // With numerator 1 this counts whole unit times: 650 seconds at 300 each give 2. The maximum
    // plays no part while the field is still growing.
    return elapsedUnits(start, end, remain, 1, unitTime);
}

float fieldSecondsPerRuby(int ed) {
    return ed == edition::Global ? 600.0f : 300.0f;
}

// One call gives at most one step. A field in stage 0 with no time left first gets SecondStage,
// and Finish only on a call made with stage 1. Half is an integer division: for a total of 601 the
// change comes at 299 seconds left, not at 300.
FieldStep fieldGrowStep(int subState, int64_t produceRemain, int produceTotalTime) {
    if (subState == 0) return produceRemain < produceTotalTime / 2 ? FieldStep::SecondStage : FieldStep::None;
    if (subState == 1) return produceRemain < 1 ? FieldStep::Finish : FieldStep::None;
    return FieldStep::None;
}

int helpBalloonTag(int helpState, int gameType, bool requestEnable) {
    switch (helpState) {
        case HelpOpen:
            return (gameType == 2 && requestEnable) ? 3 : 0;
        case HelpRequested:
            return (gameType == 1 || gameType == 2) ? 4 : 0;
        case HelpRunning:
            return gameType == 2 ? 5 : 0;
        default:
            return 0;
    }
}

int helpParticle(int helpState) {
    if (helpState == HelpRunning) return 400;
    if (helpState == HelpDone) return 401;
    return 0;
}

const char* tableSideBone(int side) {
    static const char* const bones[4] = {"food_t", "food_b", "food_l", "food_r"};
    return (side >= 0 && side <= 3) ? bones[side] : "";
}

// Steps by the footprint's own size, so the result is the origin of an equally sized neighbour. A
// 2 x 2 footprint at (4, 6) gives (4, 4) for 0 and (6, 6) for 3.
std::optional<engine::Vec2> neighbourTile(int dirOrSide, const engine::Vec2& t, const engine::Size& s) {
    switch (dirOrSide) {
        case 0:
            return engine::Vec2(t.x, t.y - s.height);
        case 1:
            return engine::Vec2(t.x, t.y + s.height);
        case 2:
            return engine::Vec2(t.x - s.width, t.y);
        case 3:
            return engine::Vec2(t.x + s.width, t.y);
        default:
            return std::nullopt;
    }
}

int chairFoodSide(int chairDirection) {
    // Opposite sides are paired: a chair facing up (0) stands below the table and so serves its
    // bottom side (1).
    static const int sides[4] = {1, 0, 3, 2};
    return (chairDirection >= 0 && chairDirection <= 3) ? sides[chairDirection] : -1;
}

int tableChairDirection(int side) {
    // Swapping twice gives the start value, so one table serves both ways; the -1 for a bad side
    // passes through as well.
    return chairFoodSide(side);
}

std::optional<engine::Vec2> standGuestTile(int direction, const engine::Vec2& t) {
    if (direction == 1) return engine::Vec2(t.x, t.y + 1);
    if (direction == 3) return engine::Vec2(t.x + 1, t.y);
    return std::nullopt;
}

// The guest looks back at the stand: standing below it means facing up (0), standing to its right
// means facing left (2).
int standGuestDirection(int direction) {
    if (direction == 1) return 0;
    if (direction == 3) return 2;
    return -1;
}

std::optional<engine::Vec2> cookEmployeeTile(int direction, const engine::Vec2& t) {
    // The step is diagonal here but straight in direction 3, so one cannot be derived from the
    // other by turning.
    if (direction == 1) return engine::Vec2(t.x - 1, t.y + 1);
    if (direction == 3) return engine::Vec2(t.x + 1, t.y);
    return std::nullopt;
}

std::optional<DoorFront> doorFrontTiles(int direction, const engine::Vec2& t) {
    // For a door at (10, 10), direction 1 gives way in (8, 10) and way out (9, 10); direction 3
    // gives (10, 9) and (10, 8). The way in is the farther tile in the first case and the nearer
    // in the second.
    if (direction == 1) return DoorFront{engine::Vec2(t.x - 2, t.y), engine::Vec2(t.x - 1, t.y)};
    if (direction == 3) return DoorFront{engine::Vec2(t.x, t.y - 1), engine::Vec2(t.x, t.y - 2)};
    return std::nullopt;
}

}  // namespace objrule
