// A kit for map-like screens: a layer panned with one finger and zoomed with two (scale 1 to 4,
// always covering the window), a menu whose press a pinch cancels, and the registry of those menus
// and of nodes that keep their on-screen size whatever the zoom.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"

namespace engine {
class EventListenerTouchOneByOne;
}

// Carried as a fixed-scale node's user object: where the node stood when registered.
class PositionNode : public engine::Node {
public:
    static PositionNode* create();
    engine::Vec2 position;
};

class GCZoomMenu : public GCCancelMenu<GCZoomMenu> {
public:
    void setZooming() { zooming = true; }
    bool isZooming() const { return zooming; }
    bool& cancelFlag() { return zooming; }

private:
    bool zooming = false;
};

class GCZoomDataManager : public engine::Node, public engine::Singleton<GCZoomDataManager> {
public:
    void addZoomMenu(GCZoomMenu* menu) { zoomMenus.pushBack(menu); }
    void removeZoomMenu(GCZoomMenu* menu) { zoomMenus.eraseObject(menu); }
    void addZoomFixedScale(engine::Node* node);
    void removeZoomFixedScale(engine::Node* node) { fixedScaleNodes.eraseObject(node); }
    void clearData();
    // Every fixed-scale node at scale s, its registered position lowered by half its lost height.
    void setZoomFixedScale(float s);
    void setZooming();

private:
    engine::Vector<GCZoomMenu*> zoomMenus;
    engine::Vector<engine::Node*> fixedScaleNodes;
};

class GCZoomLayer : public engine::LayerColor {
public:
    // The finger's travel before a one-finger drag pans.
    static constexpr float kPanSlopInch = 0.04375f;

    ~GCZoomLayer() override;
    static GCZoomLayer* create();
    void setValue();
    void onExit() override;

    using engine::LayerColor::setScale;
    void setScale(float s) override;
    // Zooms about a world point, the scale held in 1 to 4.
    void scaleWithCenter(float s, const engine::Vec2& centre);
    // The position clamped so the scaled layer still covers the window.
    engine::Vec2 getPositionInViewRect(engine::Vec2 position) const;
    static float convertDistanceFromPointToInch(float distance);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void forgetTouches();
    void dropTouch(engine::Touch* touch);

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    std::vector<engine::Touch*> touches;
    engine::Vec2 touchStartPoint;
    bool moved = false;
    bool pinched = false;
    bool panning = false;
    float minScale = 1.0f;
    float maxScale = 4.0f;
};
