// One shop on a zoomable franchise map: its tappable armature and an information panel above it
// that keeps its on-screen size while the map zooms (base mode: points, licences, level and name;
// started mode: name, progress and gauge).
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/text/Label.h"

class ArmatureEx;
class GCZoomMenu;
namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class FranChiseMapShop : public engine::LayerColor {
public:
    using Callback = std::function<void(const std::string& key)>;

    static FranChiseMapShop* create(const std::string& key, const std::string& armatureFile,
                                    const std::string& armatureName, const std::string& animationName,
                                    const Callback& callback);
    ~FranChiseMapShop() override;

    void setImage(const std::string& armatureName, const std::string& animationName);
    void refreshBase(int point, int license, int level, const std::string& shopName);
    void refreshStart(const std::string& shopName, int done, int goal);
    void refreshStart(int done, int goal);
    void dontClickShop();
    void clickMapShop(engine::Ref* sender);

    bool isClickable() const { return clickable; }
    ArmatureEx* getArmature() const { return armature; }
    engine::Node* getPanel() const { return panel; }
    GCZoomMenu* getZoomMenu() const { return zoomMenu; }
    engine::Sprite* getGaugeBackground() const { return gaugeBackground; }
    engine::ProgressTimer* getGauge() const { return gauge; }
    engine::Label* getLicenseLabel() const { return licenseLabel; }
    engine::Label* getPointLabel() const { return pointLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getShopLabel() const { return shopLabel; }

private:
    FranChiseMapShop() = default;
    // Stacks the nodes from the panel's bottom up, each directly above the one before.
    static void stack(engine::Node* const* nodes, int count);

    bool clickable = true;
    std::string key;
    std::string armatureFile;
    Callback callback;
    ArmatureEx* armature = nullptr;
    GCZoomMenu* zoomMenu = nullptr;
    engine::Node* panel = nullptr;
    engine::Sprite* gaugeBackground = nullptr;
    engine::ProgressTimer* gauge = nullptr;
    engine::Label* licenseLabel = nullptr;
    engine::Label* pointLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* shopLabel = nullptr;
};
