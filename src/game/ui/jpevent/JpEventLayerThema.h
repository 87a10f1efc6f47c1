// The theme event's window: the point-reward and rank tabs of the theme kind, nothing of its own.
#pragma once

#include "game/ui/jpevent/JpEventLayer.h"

class JpEventLayerThema : public JpEventLayer {
public:
    // Null (logged) for an event the manager does not hold or without its info row.
    static JpEventLayerThema* create(int eventNo);
    bool init(int eventNo) override;
    using JpEventLayer::init;
};
