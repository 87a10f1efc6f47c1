// Stand-in: the dinner event's play sub-tab, an empty tab page until the dinner play is built; the
// dinner window's info tab creates it with the event number while the event runs.
#pragma once

#include "game/ui/jpevent/JpEventTabLayer.h"

class JpEventSubTabLayerDinnerFoodInfo : public JpEventTabLayer {
public:
    static JpEventSubTabLayerDinnerFoodInfo* create(int eventNo) {
        return jpevent::createNode<JpEventSubTabLayerDinnerFoodInfo>(eventNo);
    }
};
