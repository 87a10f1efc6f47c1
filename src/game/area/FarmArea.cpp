#include "game/area/FarmArea.h"

FarmArea* FarmArea::create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                           long backgroundEndTime) {
    auto* area = new FarmArea();
    if (!area->init(delegate, areaNo, level, backgroundNo, backgroundEndTime)) {
        area->release();
        return nullptr;
    }
    area->autorelease();
    return area;
}

// Passers-by are not built yet: the farm has nobody to send away.
void FarmArea::resetPasserby() {}
