// The ranking tab of the franchise window: a size-class bar, the player's own franchise pinned
// above the list when the reply has it, and the ranked franchises; a row opens its profile.
#pragma once

#include <json/json.h>

#include <memory>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

class GCScrollView;

class FranChiseRankingLayer : public engine::LayerColor {
public:
    using EventType = engine::extension::Control::EventType;

    // Made, it asks at once for size type 0.
    static FranChiseRankingLayer* create();
    ~FranChiseRankingLayer() override = default;

    void setImage();
    virtual void requestRankData();
    virtual void setJsonData(const Json::Value& reply);
    void refreshFranchiseSizeImage(const Json::Value& sizeList);
    void clickSize(engine::Ref* sender, EventType event);
    engine::Node* addRankNode(bool own, const Json::Value& entry);
    void clickFranChise(engine::Ref* sender);
    virtual void setFranChiseVisible(bool visible);

    int getSizeType() const { return sizeType; }
    engine::LayerColor* getOwnRankLayer() const { return ownRankLayer; }
    engine::LayerColor* getSizeBarLayer() const { return sizeBarLayer; }
    GCScrollView* getRankScrollView() const { return rankScrollView; }

protected:
    friend FranChiseRankingLayer* engine::createWithInit<FranChiseRankingLayer>();
    FranChiseRankingLayer() = default;
    // The transparent full-window layer, built and anchored at its own origin.
    bool init() override;

private:
    int sizeType = 0;
    engine::LayerColor* ownRankLayer = nullptr;
    engine::LayerColor* sizeBarLayer = nullptr;
    GCScrollView* rankScrollView = nullptr;
    // Expires with the tab: a profile popup that outlives it asks for nothing.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
