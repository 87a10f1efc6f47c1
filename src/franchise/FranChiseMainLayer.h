// The franchise window: title, close button and four tabs (ranking, recommendations, search, own
// franchise). It builds the four content layers once, shows the chosen one and asks it to load.
#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class FranChiseInfoLayer;
class FranChiseRankingLayer;
class FranChiseRecommendLayer;
class FranChiseSearchLayer;
class GCTapLayer;

class FranChiseMainLayer : public GCModalLayer, public GCCloseDelegate {
public:
    static FranChiseMainLayer* create(const std::string& userId);
    ~FranChiseMainLayer() override;

    bool init() override;
    void setImage();
    void clickClose(engine::Ref* sender, engine::extension::Control::EventType event);
    void clickTap(engine::Ref* sender);
    virtual void close() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

    const std::string& getUserId() const { return _userId; }
    FranChiseInfoLayer* getInfoLayer() const { return _infoLayer; }
    FranChiseRankingLayer* getRankingLayer() const { return _rankingLayer; }
    FranChiseSearchLayer* getSearchLayer() const { return _searchLayer; }
    FranChiseRecommendLayer* getRecommendLayer() const { return _recommendLayer; }
    GCTapLayer* getTapLayer() const { return _tapLayer; }

private:
    // Off the back-key stack once, silently when it is no longer there.
    void leaveKeyBackStack();

    std::string _userId;
    engine::Label* _title = nullptr;
    FranChiseInfoLayer* _infoLayer = nullptr;
    FranChiseRankingLayer* _rankingLayer = nullptr;
    FranChiseSearchLayer* _searchLayer = nullptr;
    FranChiseRecommendLayer* _recommendLayer = nullptr;
    GCTapLayer* _tapLayer = nullptr;
    bool _onKeyBackStack = false;
};
