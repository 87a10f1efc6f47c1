// The dimmed full-screen layer that takes every touch while shown; a tap on it does nothing,
// removes it, or hides it (the last two only outside its children). And the busy indicator.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Singleton.h"

class GCModalLayer : public engine::LayerColor {
public:
    GCModalLayer();
    // Black at alpha 150; autoreleased, or null.
    static GCModalLayer* create(bool clickRemove, bool clickVisible);

    void setClickAllRemove(bool on) { clickAllRemove = on; }
    void setClickRemove(bool on) { clickRemove = on; }
    void setClickVisible(bool on) { clickVisible = on; }

    // Claims every touch while the layer and its parent are visible.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // True when the point lies outside the box of at least one child.
    bool checkChildNode(const engine::Vec2& point) const;

protected:
    void setValue();

    bool clickAllRemove = false;
    bool clickRemove = false;
    bool clickVisible = false;
};

class GCLoadingManager : public engine::Node, public engine::Singleton<GCLoadingManager> {
public:
    static constexpr int kTag = 10000000;
    static constexpr int kZOrder = 9999999;

    // Puts the spinner (mode 0 mid-screen, 1 near the bottom) with its caption on the running
    // scene, unless one is there already.
    void showLoadingImage(int mode, const std::string& caption);
    void removeLoadingImage();
};
