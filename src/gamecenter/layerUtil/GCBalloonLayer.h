// A help balloon over a dimmed screen: title and text in a nine-slice balloon whose tail points at
// what it explains; it zooms open and any tap removes it.
#pragma once

#include <string>

#include "engine/Types.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

class GCBalloonLayer : public GCModalLayer {
public:
    // Tail sides.
    enum Direction { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
    static constexpr float kWrapInset = 36;
    static constexpr float kMargin = 30;
    static constexpr float kTextGap = 25;

    // `offset` places the balloon's top centre from the layer's centre; `arrowPercent` places the
    // tail along its side (0 or less: the middle).
    static GCBalloonLayer* create(const std::string& title, const std::string& text, int direction,
                                  float width, const engine::Vec2& offset, int arrowPercent);
    void setImage(const std::string& title, const std::string& text, int direction, float width,
                  const engine::Vec2& offset, int arrowPercent);
    void runBgAnimation();
    static float calArrowPercent(float length, int percent) { return percent * 0.01f * length; }

    engine::Node* getBalloon() const { return balloonSprite; }

private:
    engine::Node* balloonSprite = nullptr;
};
