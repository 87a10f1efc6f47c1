/*
 * Moves two kinds of passer-by. The farm one alternates between move and stop as its delegate
 * decides, since both end in tellDelegate; the store one has no delegate and takes itself off its
 * parent when its route ends.
 */
#include "game/character/Passerby.h"

#include <cstdlib>

#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/area/FarmPasserbyDelegate.h"

using namespace engine;

FarmPasserby* FarmPasserby::create(FarmPasserbyDelegate* delegate, int no) {
    return createWithInit<FarmPasserby>(delegate, no);
}

bool FarmPasserby::init(FarmPasserbyDelegate* d, int no) {
    if (!Character::init(no)) return false;
    delegate = d;
    return true;
}

void FarmPasserby::refreshAnim() {
    applyLook(CharacterLook::FarmPasserby, state);
}

void FarmPasserby::touchReaction() {
    if (state == 0) {
        reaction(501, false);
    } else if (state == 1) {
        reaction(502, false);
    }
}

void FarmPasserby::move(const std::vector<Vec2>& p) {
    if (p.empty()) {
        GAME_ASSERT(false, "a passer-by sent on an empty path");
        return;
    }
    // Set after the empty check, so a rejected path leaves the walker's state as it was.
    setState(1);
    walkPath(
        p, true, kSecondsPerTile, [this](const Vec2& tile) { tileCoord = tile; }, [this] { tellDelegate(); });
}

void FarmPasserby::stop() {
    setState(0);
    setDirection(1);
    // The remainder is 0 to 4, so the pause is 1 to 5: a draw of 13 leaves 3 and gives 4 seconds.
    stopSeconds = static_cast<int>(lrand48() % 5) + 1;
    pauseThen(static_cast<float>(stopSeconds), [this] { tellDelegate(); });
}

void FarmPasserby::tellDelegate() {
    if (delegate) delegate->farmPasserbyStateEnded(this);
}

StorePasserby* StorePasserby::create(int no) {
    return createWithInit<StorePasserby>(no);
}

bool StorePasserby::init(int no) {
    return Character::init(no);
}

void StorePasserby::refreshAnim() {
    applyLook(CharacterLook::StorePasserby, state);
}

void StorePasserby::touchReaction() {
    reaction(401, true);
}

void StorePasserby::move(const std::vector<Vec2>& p) {
    if (p.empty()) {
        // An empty route has ended before it began.
        GAME_ASSERT(false, "a passer-by sent on an empty route");
        // No walk will end to remove the walker, so it is done here. Removal may destroy this
        // object, so no member is touched afterwards.
        removeFromParent();
        return;
    }
    setState(1);
    walkPath(p, false, kSecondsPerTile, nullptr, [this] { removeFromParent(); });
}
