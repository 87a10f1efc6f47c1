// The farm: an area whose whole tile map is inside, with a crowd of passers-by that walk from one
// random goal to the next.
#pragma once

#include <list>
#include <vector>

#include "game/area/Area.h"
#include "game/area/FarmPasserbyDelegate.h"

class FarmPasserby;

class FarmArea : public Area, public FarmPasserbyDelegate {
public:
    // Null when the area cannot be built (no area or expansion row, no map it can hold).
    static FarmArea* create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                            long backgroundEndTime);
    ~FarmArea() override;

    int getOuterTileCount() override { return 0; }
    void resetPasserby() override;
    void step(float dt) override;
    void refreshArea() override;
    bool setLevel(int level) override;

    void farmPasserbyStateEnded(FarmPasserby* passerby) override;

    // The ingredients the fields would yield if harvested now, bonuses included.
    int getMaterialOutputTotal() const;
    // Moves one passer-by to a random free tile and starts it again; removes it without one.
    void resetPasserby(FarmPasserby* passerby);
    void clearPasserby();
    void insertPasserby(const engine::Vec2& tile);
    void removePasserby(FarmPasserby* passerby);
    // The next walk, from the passer-by's tile to a random goal (as far as the finder gets).
    std::vector<engine::Vec2> getPasserbyPath(FarmPasserby* passerby) const;

    const std::list<FarmPasserby*>& getPasserbyList() const { return passerbyList; }

protected:
    FarmArea() = default;
    // Passers-by are made by their class; tests put doubles in their place.
    virtual FarmPasserby* createPasserby(int kind);

private:
    std::vector<engine::Vec2> freeTiles() const;
    // Walks the next path, or stands when there is none.
    void start(FarmPasserby* passerby);

    std::vector<int> passerbyNoList;
    std::vector<int> passerbyNoPool;
    std::list<FarmPasserby*> passerbyList;
};
