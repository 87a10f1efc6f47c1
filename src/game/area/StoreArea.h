// The store: an area whose tile map keeps a ring of two tiles outside the shop.
#pragma once

#include "game/area/Area.h"

class StoreArea : public Area {
public:
    // Null when the area cannot be built (no area or expansion row, no map it can hold).
    static StoreArea* create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                             long backgroundEndTime);

    int getOuterTileCount() override { return 2; }
    void resetPasserby() override;

    virtual bool getIsGuestInsertEnable() const { return isGuestInsertEnable; }
    virtual void setIsGuestInsertEnable(bool enable) { isGuestInsertEnable = enable; }

protected:
    StoreArea() = default;
    bool isGuestInsertEnable = true;
};
