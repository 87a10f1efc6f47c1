// The notice of a newly opened store area: its name, the installed object's icon and the part-timer and
// cook-table limits of the area's first expansion row. Sound 46 each time it enters the scene.
#pragma once

#include "game/ui/popup/PopupLayer.h"

class StoreOpenPopupLayer : public PopupLayer {
public:
    // Null only when the frame fails.
    static StoreOpenPopupLayer* create(int areaNo, int objectNo);

    void onEnter() override;
    // Sound 32, then the close.
    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(int areaNo, int objectNo);
};
