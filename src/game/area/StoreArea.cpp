#include "game/area/StoreArea.h"

StoreArea* StoreArea::create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                             long backgroundEndTime) {
    auto* area = new StoreArea();
    if (!area->init(delegate, areaNo, level, backgroundNo, backgroundEndTime)) {
        area->release();
        return nullptr;
    }
    area->autorelease();
    return area;
}

// Passers-by walk the street on the passer-by layer; a reset takes every one of them away.
void StoreArea::resetPasserby() {
    if (passerbyLayer) passerbyLayer->removeAllChildren();
}
