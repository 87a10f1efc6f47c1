// The farm: an area whose whole tile map is inside.
#pragma once

#include "game/area/Area.h"

class FarmArea : public Area {
public:
    // Null when the area cannot be built (no area or expansion row, no map it can hold).
    static FarmArea* create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                            long backgroundEndTime);

    int getOuterTileCount() override { return 0; }
    void resetPasserby() override;

protected:
    FarmArea() = default;
};
