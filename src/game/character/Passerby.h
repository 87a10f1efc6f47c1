// Walkers that only look alive: a farm passer-by wanders from tile to tile and pauses, asking the farm
// what next at each end; a store passer-by walks a street route once and removes itself.
#pragma once

#include <vector>

#include "game/character/Character.h"

class FarmPasserbyDelegate;

class FarmPasserby : public Character {
public:
    static constexpr float kSecondsPerTile = 3;

    static FarmPasserby* create(FarmPasserbyDelegate* delegate, int no);
    void refreshAnim() override;
    // Standing: a word of event 501; walking: 502; no sound.
    void touchReaction() override;
    virtual bool init(FarmPasserbyDelegate* delegate, int no);
    using Character::init;
    virtual engine::Vec2 getTileCoord() const { return tileCoord; }
    virtual void setTileCoord(const engine::Vec2& t) { tileCoord = t; }

    // Walks the tiles (state 1), 3 s per tile width, then tells the farm. An empty path is logged.
    virtual void move(const std::vector<engine::Vec2>& path);
    // Stands facing down-left for 1 to 5 whole seconds (state 0), then tells the farm.
    virtual void stop();
    const std::vector<engine::Vec2>& getPath() const { return path; }
    // The pause `stop` chose last.
    int getStopSeconds() const { return stopSeconds; }

private:
    void tellDelegate();

    FarmPasserbyDelegate* delegate = nullptr;
    engine::Vec2 tileCoord;
    int stopSeconds = 0;
};

class StorePasserby : public Character {
public:
    static constexpr float kSecondsPerTile = 1;

    static StorePasserby* create(int no);
    bool init(int no) override;
    void refreshAnim() override;
    // A word of event 401 with its sound.
    void touchReaction() override;

    // Walks the area positions (state 1), 1 s per tile width, then leaves its parent. Nobody is told.
    void move(const std::vector<engine::Vec2>& path);
    // The street route after its start point: to the turn, then to the end.
    virtual void move(const engine::Vec2& turn, const engine::Vec2& end) { move({turn, end}); }
};
